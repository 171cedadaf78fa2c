/*
 * Holds typed text in a field to a character limit. zeichen_grenze_setzen stores one entry per
 * field and hooks the field to a single shared event filter. On a key press the filter looks the
 * field up, has laenge_nach_eingabe work out the length that would result, and swallows the key
 * with a message if that is over the limit. zeilenumbruch_einfuegen applies the same entries to
 * breaks inserted by code.
 */
#include "zeichengrenze.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/meldung.h"

namespace {
struct Grenze {
    int zeichen = 0;
    GrenzMeldung meldung;
    Zeilenende zeilenende = Zeilenende::Eins;
};

class GrenzFilter : public QObject {
public:
    using QObject::QObject;
    QHash<QObject*, Grenze> felder;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto it = felder.constFind(o);
        // An entry with a limit of 0 or less stays in the table but lets every key through.
        if (it == felder.constEnd() || it->zeichen <= 0) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return false;
        QString t = k->text();
        if (t.isEmpty()) return false;
        const bool mehrzeilig = qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o);
        // Enter in a memo adds a line break; every other control character adds nothing.
        if (mehrzeilig && (t == u'\r' || t == u'\n')) t = QStringLiteral("\n");
        else if (t.at(0).category() == QChar::Other_Control) return false;
        // With limit 10, a full field and 3 characters selected, one typed character gives 10 - 3
        // + 1 = 8 and passes; without the selection it gives 11 and is refused.
        if (laenge_nach_eingabe(static_cast<QWidget*>(o), t, it->zeilenende) <= it->zeichen) return false;
        const Grenze g = *it;  // the message may end the window and with it the entry
        if (g.meldung) g.meldung(g.zeichen);
        else meldung(zeichen_grenze_text(g.zeichen), MeldungArt::Information);
        // True stops the event here, so the field never receives the key.
        return true;
    }
};

GrenzFilter* filter() {
    static GrenzFilter* f = new GrenzFilter(QCoreApplication::instance());
    return f;
}
}  // namespace

QString zeichen_grenze_text(int grenze) {
    return QStringLiteral("\n  Es sind nur %1 Zeichen möglich.  \n").arg(grenze);
}

namespace {
// A memo's text counted as stored: a line break ("\n", or U+2029 in a selection) as one or two.
int gespeichert(const QString& t, Zeilenende zeilenende) {
    // "ab\ncd" counts 5 with Eins and 6 with CrLf. Both break characters are counted so that a
    // selection is subtracted at the same rate as the full text.
    const qsizetype umbrueche = zeilenende == Zeilenende::CrLf ? t.count(u'\n') + t.count(QChar(0x2029)) : 0;
    return int(t.size() + umbrueche);
}
}  // namespace

int laenge_nach_eingabe(const QWidget* feld, const QString& eingabe, Zeilenende zeilenende) {
    if (auto* z = qobject_cast<const QLineEdit*>(feld))
        return int(z->text().size() - z->selectedText().size() + eingabe.size());
    if (auto* m = qobject_cast<const QPlainTextEdit*>(feld))
        return gespeichert(m->toPlainText(), zeilenende) - gespeichert(m->textCursor().selectedText(), zeilenende) +
               gespeichert(eingabe, zeilenende);
    if (auto* m = qobject_cast<const QTextEdit*>(feld))
        return gespeichert(m->toPlainText(), zeilenende) - gespeichert(m->textCursor().selectedText(), zeilenende) +
               gespeichert(eingabe, zeilenende);
    return int(eingabe.size());
}

bool zeilenumbruch_einfuegen(QPlainTextEdit* memo, int grenze, Zeilenende zeilenende) {
    if (!memo) return false;
    const QString umbruch = QStringLiteral("\n");
    if (grenze > 0 && laenge_nach_eingabe(memo, umbruch, zeilenende) > grenze) return false;
    // The cursor is a copy, but it edits the memo's document and replaces the selection, as the
    // length check assumed.
    memo->textCursor().insertText(umbruch);
    return true;
}

bool zeilenumbruch_einfuegen(QPlainTextEdit* memo) {
    const auto it = filter()->felder.constFind(memo);
    if (it == filter()->felder.constEnd()) return zeilenumbruch_einfuegen(memo, 0, Zeilenende::Eins);
    return zeilenumbruch_einfuegen(memo, it->zeichen, it->zeilenende);
}

void zeichen_grenze_setzen(QWidget* feld, int grenze, GrenzMeldung meldung, Zeilenende zeilenende) {
    if (!feld) return;
    GrenzFilter* f = filter();
    // Filter and connection are set up once per field; a later call only replaces the entry.
    if (!f->felder.contains(feld)) {
        feld->installEventFilter(f);
        // The table is keyed by address, so a dead field's entry must go before a new widget can
        // reuse that address.
        QObject::connect(feld, &QObject::destroyed, f, [f](QObject* o) { f->felder.remove(o); });
    }
    f->felder.insert(feld, {grenze, std::move(meldung), zeilenende});
}
