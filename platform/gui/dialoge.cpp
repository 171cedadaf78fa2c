/*
 * Every dialog function first looks for an installed script. With one, it records the call and
 * takes the next answer from a queue; without one, it opens the real dialog. File filters are
 * converted only on the way to Qt's dialogs, so a script records them in the Windows form. The
 * printer dialog comes from the print module, which may fail to load.
 */
#include "dialoge.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

#include "platform/gui/druck_modul.h"
#include "platform/meldung.h"

namespace {
// Returns a reference so that dialog_skript_setzen can replace the pointer; nullptr means the real
// dialogs.
DialogSkript*& skript() {
    static DialogSkript* s = nullptr;
    return s;
}

template <class T>
T naechste(std::deque<T>& schlange, T abgebrochen) {
    if (schlange.empty()) return abgebrochen;
    T a = schlange.front();
    schlange.pop_front();
    return a;
}
}  // namespace

// Takes the parts in pairs: "CSV-Dateien (*.csv)|*.CSV" loses the bracket in its description, gets
// the pattern once more in lower case and becomes "CSV-Dateien (*.CSV *.csv)".
QString qt_filter(const QString& windows_filter) {
    const QStringList teile = windows_filter.split(u'|');
    QStringList filter;
    // The bound i + 1 drops a last description that has no patterns: "a|b|c" gives only "a (b)".
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString name = teile[i].trimmed();
        static const QRegularExpression klammer(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        name.remove(klammer);
        QStringList muster;
        for (const QString& m : teile[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString t = m.trimmed();
            if (!t.isEmpty() && !muster.contains(t)) muster << t;
            if (!t.isEmpty() && !muster.contains(t.toLower())) muster << t.toLower();
        }
        filter << name + QStringLiteral(" (") + muster.join(u' ') + u')';
    }
    // A text without '|' forms no pair and is passed on unchanged, so a filter already in Qt's
    // form still works.
    if (filter.isEmpty() && !windows_filter.isEmpty()) return windows_filter;
    return filter.join(QStringLiteral(";;"));
}

QString datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter, QWidget* eltern) {
    if (DialogSkript* s = skript()) {
        s->aufrufe.push_back({QStringLiteral("oeffnen"), titel, ordner, filter});
        return naechste(s->dateien, QString());
    }
    return QFileDialog::getOpenFileName(eltern, titel, ordner, qt_filter(filter));
}

QString datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter, QWidget* eltern) {
    if (DialogSkript* s = skript()) {
        s->aufrufe.push_back({QStringLiteral("speichern"), titel, ordner, filter});
        return naechste(s->dateien, QString());
    }
    return QFileDialog::getSaveFileName(eltern, titel, ordner, qt_filter(filter));
}

std::optional<QColor> farbe_waehlen_dialog(const QColor& start, QWidget* eltern) {
    if (DialogSkript* s = skript()) {
        // The start colour is recorded in the filter place, as "#rrggbb".
        s->aufrufe.push_back({QStringLiteral("farbe"), QString(), QString(), start.name()});
        return naechste(s->farben, std::optional<QColor>());
    }
    const QColor c = QColorDialog::getColor(start, eltern);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

bool drucker_dialog(QPrinter* drucker, QWidget* eltern) {
    if (DialogSkript* s = skript()) {
        s->aufrufe.push_back({QStringLiteral("drucker"), QString(), QString(), QString()});
        return naechste(s->drucker, false);
    }
    QString fehler;
    DruckModul* m = druck_modul(&fehler);
    if (!m) {
        // The user sees the reason here; the caller gets the same false as for a cancelled dialog.
        meldung(kDruckModulFehlt.arg(fehler), MeldungArt::Fehler);
        return false;
    }
    return m->drucker_dialog(drucker, eltern);
}

// Only the pointer is kept: the script must stay alive until another one or nullptr is installed.
DialogSkript* dialog_skript_setzen(DialogSkript* neu) {
    DialogSkript* alt = skript();
    skript() = neu;
    return alt;
}
