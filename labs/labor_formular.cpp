/*
 * Provides the common body of the windows that enter or change a lab record: head fields, date,
 * remark, the paged lab entries and a suggestion list for each field. The record from eintraege()
 * holds the entries, and fields 5 to 8 show the one numbered labor_nr; typing writes through at
 * once, while paging saves, moves the number and shows again. Head and remark reach a record only
 * through kopf_in_satz(). Focus or a click on a field brings up its list, and a click in the list
 * fills the field and leads on to the next. The window closes only while schliessen_ok is 1.
 */
#include "labs/labor_formular.h"

#include "platform/gui/modal.h"
#include "storage/auswahl_namen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>
#include <utility>

#include "appearance/fensterfarben.h"
#include "labs/labor_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/labor.h"

namespace {

// Indexed by list number, which is also the field number, so the unused place 0 stays empty. It
// needs a title for each number up to kListen.
const char* const kListenTitel[] = {
    "",          "Fachrichtung", "Arzt", "Patient", "Beschwerden", "Laborbezeichnung", "Referenzwert",
    "Laborwert", "Maßeinheit"};

}  // namespace

// The order matters: listen_bauen() fills the group box made by felder_bauen(), and liste_zeigen()
// needs the lists. They are still empty here until listen_laden() runs, and no entry is shown
// before eintrag_zeigen().
LaborFormular::LaborFormular(const QString& klasse, bool aendern, QWidget* parent)
    : TFenster(parent), klasse_(klasse), aendern_(aendern) {
    setObjectName(klasse);
    felder_bauen();
    listen_bauen();
    verbindungen();
    liste_zeigen(1);
    erstes_feld_setzen(Edit[1]);
}

QLineEdit* LaborFormular::edit(int n) const {
    // Number 9 is let through for the windows that add an id field as Edit9.
    if (n < 1 || n > 9) return nullptr;
    return Edit[static_cast<size_t>(n)];
}

QListWidget* LaborFormular::liste(int n) const {
    if (n < 1 || n > kListen) return nullptr;
    return ListBox[static_cast<size_t>(n)];
}

int LaborFormular::zeichen_grenze(int n) const {
    switch (n) {
        case 1:
        case 2:
        case 3:
        case 4: return 40;
        // The same field takes 40 characters when a record is changed but 20 when it is entered. A
        // field without a case, such as 6, gives 0.
        case 5: return aendern_ ? 40 : 20;
        case 7: return 10;
        case 8: return 20;
        default: return 0;
    }
}

void LaborFormular::felder_bauen() {
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(8, 8, 8, 8);
    spalten->setSpacing(8);

    GroupBox2 = new QGroupBox(
        aendern_ ? QStringLiteral("Labordaten ändern/löschen") : QStringLiteral("Labordaten erfassen"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    kopf_raster = new QGridLayout(GroupBox2);
    kopf_raster->setHorizontalSpacing(8);
    kopf_raster->setVerticalSpacing(5);

    // Puts label and field into the next free grid row. Counted from row 0, fields 1 to 4 take
    // rows 0 to 3, the date row 4, the id line row 5, the rule row 6, the paging row 7 and fields
    // 5 to 8 rows 8 to 11.
    auto feld = [&](int n, const QString& titel) {
        auto* e = new QLineEdit(GroupBox2);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setMinimumWidth(260);
        Edit[static_cast<size_t>(n)] = e;
        auto* l = new QLabel(titel, GroupBox2);
        l->setBuddy(e);
        kopf_raster->addWidget(l, naechste_kopfzeile, 0);
        kopf_raster->addWidget(e, naechste_kopfzeile, 1, 1, 2);
        ++naechste_kopfzeile;
        // The filter is what lets a field bring up its list on focus or click.
        e->installEventFilter(this);
        zeichen_grenze_setzen(e, zeichen_grenze(n));
    };
    feld(1, QStringLiteral("Ärztliche Fachrichtung"));
    feld(2, QStringLiteral("Behandelnder Arzt"));
    feld(3, QStringLiteral("Patient"));
    feld(4, aendern_ ? QStringLiteral("Beschwerden") : QStringLiteral("Diagnose"));

    DateEdit1 = new TDatumEdit(GroupBox2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->installEventFilter(this);
    SpeedButton2 = new QToolButton(GroupBox2);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("×"));
    SpeedButton2->setToolTip(QStringLiteral("Datum löschen"));
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    auto* datum_reihe = new QHBoxLayout;
    datum_reihe->addWidget(DateEdit1);
    datum_reihe->addWidget(SpeedButton2);
    datum_reihe->addStretch(1);
    kopf_raster->addWidget(new QLabel(QStringLiteral("Datum der Behandlung "), GroupBox2), naechste_kopfzeile, 0);
    kopf_raster->addLayout(datum_reihe, naechste_kopfzeile, 1, 1, 2);
    ++naechste_kopfzeile;
    // The window adds its id line here (Label6 or Edit9); the entries follow after it.
    naechste_kopfzeile += 1;

    auto* linie = new QFrame(GroupBox2);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    kopf_raster->addWidget(linie, naechste_kopfzeile + 0, 0, 1, 3);
    const int eintrag_zeile = naechste_kopfzeile + 1;

    auto* nummer = new QHBoxLayout;
    nummer->addWidget(new QLabel(QStringLiteral("Laborwert Nr."), GroupBox2));
    Label13 = new QLabel(QStringLiteral("1"), GroupBox2);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setMinimumWidth(24);
    QFont f = Label13->font();
    f.setBold(true);
    Label13->setFont(f);
    nummer->addWidget(Label13);
    nummer->addStretch(1);
    auto blaettern = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), GroupBox2);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        // Paging leaves the focus in the field being typed in; taking it away would also lose the
        // caret that eintrag_zeigen() keeps for the focused field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(36);
        nummer->addWidget(b);
        return b;
    };
    ButtonErster = blaettern("ButtonErster", "<<");
    ButtonZurueck = blaettern("ButtonZurueck", "<");
    ButtonVor = blaettern("ButtonVor", ">");
    ButtonLetzter = blaettern("ButtonLetzter", ">>");
    kopf_raster->addLayout(nummer, eintrag_zeile, 0, 1, 3);
    naechste_kopfzeile = eintrag_zeile + 1;
    feld(5, QStringLiteral("Laborbezeichnung"));
    feld(6, QStringLiteral("Referenzwerte"));
    feld(7, QStringLiteral("Laborwert"));
    feld(8, QStringLiteral("Maßeinheit"));
    kopf_raster->setColumnStretch(1, 1);
    kopf_raster->setRowStretch(naechste_kopfzeile, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(GroupBox2, 3);
    GroupBox4 = new QGroupBox(QStringLiteral("Bemerkung"), Panel1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* memo_lay = new QVBoxLayout(GroupBox4);
    Memo1 = new QPlainTextEdit(GroupBox4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Reached by a click only, so Tab passes the remark by.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setMinimumHeight(80);
    Memo1->installEventFilter(this);
    // Focus events arrive at the memo but mouse events at its viewport, so eventFilter() has to
    // watch both.
    Memo1->viewport()->installEventFilter(this);
    memo_lay->addWidget(Memo1);
    links->addWidget(GroupBox4, 1);
    spalten->addLayout(links, 3);

    GroupBox1 = new QGroupBox(QStringLiteral("Fachrichtung"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setMinimumWidth(220);
    spalten->addWidget(GroupBox1, 2);
    haupt->addWidget(Panel1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    knopfreihe = new QHBoxLayout(Panel2);
    knopfreihe->setContentsMargins(8, 8, 8, 8);
    haupt->addWidget(Panel2);
}

// Fills the bar from left to right, names the buttons Button1, Button2 and so on, and hands each
// one back through the caller's pointer; Panel2 owns them. Numbering restarts at 1 with each call,
// so a second call would repeat the names.
void LaborFormular::knopfleiste_fuellen(std::initializer_list<Leistenknopf> knoepfe) {
    int nummer = 0;
    knopfreihe->addStretch(1);
    for (const Leistenknopf& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text), Panel2);
        b->setObjectName(QStringLiteral("Button%1").arg(++nummer));
        b->setAutoDefault(false);
        b->setFixedSize(100, 30);
        knopfreihe->addWidget(b);
        *k.knopf = b;
    }
    knopfreihe->addStretch(1);
}

void LaborFormular::kennung_beschriften() {
    // Row 5 is the one felder_bauen() leaves free below the date; a further head field above it
    // would have to move this number too.
    kopf_raster->addWidget(new QLabel(QStringLiteral("Datensatz Kennung"), GroupBox2), 5, 0);
}

void LaborFormular::listen_bauen() {
    auto* lay = new QVBoxLayout(GroupBox1);
    for (int n = 1; n <= kListen; ++n) {
        auto* l = new QListWidget(GroupBox1);
        l->setObjectName(QStringLiteral("ListBox%1").arg(n));
        l->setSortingEnabled(false);
        // A click in a list leaves the focus where it is until ListBoxClick() moves it on.
        l->setFocusPolicy(Qt::NoFocus);
        ListBox[static_cast<size_t>(n)] = l;
        lay->addWidget(l);
        // The number is captured by value, so each list reports its own field.
        connect(l, &QListWidget::itemClicked, this, [this, n](QListWidgetItem* i) { ListBoxClick(n, i); });
    }
}

void LaborFormular::verbindungen() {
    connect(ButtonErster, &QPushButton::clicked, this, &LaborFormular::erster_eintrag);
    connect(ButtonZurueck, &QPushButton::clicked, this, &LaborFormular::voriger_eintrag);
    connect(ButtonVor, &QPushButton::clicked, this, &LaborFormular::naechster_eintrag);
    connect(ButtonLetzter, &QPushButton::clicked, this, &LaborFormular::letzter_eintrag);
    connect(SpeedButton2, &QToolButton::clicked, DateEdit1, &TDatumEdit::leeren);
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        // A click fills an empty date only; one already entered stays.
        if (DateEdit1->leer()) DateEdit1->datum_setzen(heute_setzen());
    });
    // The entries being typed always hold what the fields show (cut to their widths).
    for (int n = 5; n <= 8; ++n)
        connect(Edit[static_cast<size_t>(n)], &QLineEdit::textChanged, this, [this] {
            // eintrag_zeigen() sets the four fields one after another. Without this guard the
            // first change would save at once and write the old texts of the other fields into the
            // entry being shown.
            if (zeigt_) return;
            eintrag_speichern();
            eintrag_zeigen();
        });
}

void LaborFormular::eintrag_speichern() {
    TLabor_satz& s = eintraege();
    // Entry 3 goes into index 2. The clamp protects the index only; labor_nr itself is put right
    // in eintrag_zeigen().
    const int i = std::clamp(labor_nr, 1, TLabor_satz::kEintraege) - 1;
    s.laborbezeichnung[i].set(Edit[5]->text());
    s.referenzwert[i].set(Edit[6]->text());
    s.laborwert[i].set(Edit[7]->text());
    s.masseinheit[i].set(Edit[8]->text());
}

void LaborFormular::eintrag_zeigen() {
    const TLabor_satz& s = eintraege();
    // A number out of range is corrected for good here: 0 becomes 1.
    labor_nr = std::clamp(labor_nr, 1, TLabor_satz::kEintraege);
    const int i = labor_nr - 1;
    zeigt_ = true;
    Label13->setText(QString::number(labor_nr));
    const QString texte[] = {s.laborbezeichnung[i].get(), s.referenzwert[i].get(), s.laborwert[i].get(),
                             s.masseinheit[i].get()};
    for (int n = 5; n <= 8; ++n) {
        QLineEdit* e = Edit[static_cast<size_t>(n)];
        const QString& t = texte[n - 5];
        // setText() moves the caret to the end, so an unchanged field is left alone. When the
        // record has cut the text, the caret goes back to its place or to the new end: from 21 to
        // 20 if 20 characters remain.
        if (e->text() != t) {
            const int pos = std::min<int>(e->cursorPosition(), static_cast<int>(t.size()));
            e->setText(t);
            if (e->hasFocus()) e->setCursorPosition(pos);
        }
    }
    zeigt_ = false;
}

void LaborFormular::erster_eintrag() {
    // Saved before the number changes, because eintrag_speichern() takes its slot from labor_nr;
    // the other way round the texts would land in the wrong entry.
    eintrag_speichern();
    labor_nr = 1;
    eintrag_zeigen();
}

void LaborFormular::voriger_eintrag() {
    if (labor_nr > 1) {
        eintrag_speichern();
        --labor_nr;
        eintrag_zeigen();
    }
    // When changing a record, the focus goes to the label field even if the first entry was
    // already showing; when entering one, it stays where it was.
    if (aendern_) Edit5Click();
}

void LaborFormular::naechster_eintrag() {
    // At the last entry the number stays and nothing wraps round, but the focus still goes to the
    // label field.
    if (labor_nr < TLabor_satz::kEintraege) {
        eintrag_speichern();
        ++labor_nr;
        eintrag_zeigen();
    }
    Edit5Click();
}

void LaborFormular::letzter_eintrag() {
    eintrag_speichern();
    labor_nr = TLabor_satz::kEintraege;
    eintrag_zeigen();
}

void LaborFormular::liste_zeigen(int n) {
    if (n < 1 || n > kListen) return;
    // Exactly one list is left showing, which gezeigte_liste() relies on.
    for (int i = 1; i <= kListen; ++i) ListBox[static_cast<size_t>(i)]->setVisible(i == n);
    GroupBox1->setTitle(QString::fromUtf8(kListenTitel[n]));
}

int LaborFormular::gezeigte_liste() const {
    for (int i = 1; i <= kListen; ++i)
        if (!ListBox[static_cast<size_t>(i)]->isHidden()) return i;
    return 0;
}

void LaborFormular::listen_laden() {
    for (int n = 1; n <= kListen; ++n) {
        QListWidget* l = ListBox[static_cast<size_t>(n)];
        l->clear();
        // The entries depend on the window's klasse_ as well as on the number, so two windows can
        // offer different lists for the same field.
        l->addItems(auswahl::eintraege(auswahl::liste(klasse_, n)));
    }
}

void LaborFormular::Edit5Click() {
    EditClick(5);
    Edit[5]->setFocus();
}

void LaborFormular::EditClick(int n) {
    // Only a click on a field, or paging through Edit5Click(), ends the remark state; focus alone
    // changes the list but not this flag.
    bemerkung_offen_ = false;
    liste_zeigen(n);
}

void LaborFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    // For fields 5 to 8 this also writes the entry, through the textChanged connection.
    Edit[static_cast<size_t>(n)]->setText(eintrag->text());
    // The last field has no successor, so focus and list stay. Otherwise a click in list 3 fills
    // the patient, moves to field 4 and shows list 4.
    if (n == 8) {
        Edit[8]->setFocus();
        return;
    }
    if (n == 4)
        DateEdit1->setFocus();
    else
        Edit[static_cast<size_t>(n + 1)]->setFocus();
    // Needed after list 4: the date takes the focus there and brings up no list of its own, so
    // list 5 is shown from here.
    liste_zeigen(n + 1);
}

// True lets the caller go on; false means that the message has been shown and the focus is back on
// the date.
bool LaborFormular::datum_pruefen_melden() {
    if (!falsches_datum({DateEdit1})) return true;
    meldung(labor_text::kFalschesDatum, MeldungArt::Information);
    DateEdit1->setFocus();
    return false;
}

// Writes head, date and remark only; the lab entries of the given record are not touched.
void LaborFormular::kopf_in_satz(TLabor_satz& s) const {
    s.fachrichtung.set(bis(Edit[1]->text(), 80));
    s.arzt.set(bis(Edit[2]->text(), 80));
    s.patient.set(bis(Edit[3]->text(), 80));
    s.diagnose.set(bis(Edit[4]->text(), 80));
    s.datum.set(bis(DateEdit1->text(), 20));
    // The memo separates lines with one character and the record with two: "a", break, "b" is 3
    // characters here and 4 when stored. kopf_zeigen() turns this back.
    bemerkung_setzen(s, Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
}

// Fills the head and the remark; the entry fields still show the old texts until eintrag_zeigen()
// is called.
void LaborFormular::kopf_zeigen(const TLabor_satz& s) {
    Edit[1]->setText(s.fachrichtung.get());
    Edit[2]->setText(s.arzt.get());
    Edit[3]->setText(s.patient.get());
    Edit[4]->setText(s.diagnose.get());
    DateEdit1->setText(s.datum.get());
    QString b = bemerkung_lesen(s);
    b.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(b);
}

// The leading :: in the call picks the free function; without it the name would mean this method.
void LaborFormular::zeilenumbruch_einfuegen() {
    if (Memo1->textCursor().hasSelection()) return;  // a selection dragged open stays as it is
    // Stored, every line break takes two characters; a break that would push the remark's
    // end past what the record holds is not inserted.
    (void)::zeilenumbruch_einfuegen(Memo1, kBemerkungGrenze, Zeilenende::CrLf);
}

// Watches without swallowing: every path ends in the base class, so the fields still handle their
// own events.
bool LaborFormular::eventFilter(QObject* o, QEvent* e) {
    if (o == Memo1 || o == Memo1->viewport()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn) bemerkung_offen_ = true;
        if (o == Memo1->viewport()) {
            if (e->type() == QEvent::MouseButtonDblClick) {
                // Qt sends press, release, double-click, release. The first release puts in a
                // break, and this flag keeps the second from adding another.
                doppelklick_ = true;
            } else if (e->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                // A click, not the end of a double-click: the line break goes in once the
                // memo has put its caret where the click was.
                if (!std::exchange(doppelklick_, false))
                    QMetaObject::invokeMethod(this, &LaborFormular::zeilenumbruch_einfuegen, Qt::QueuedConnection);
            }
        }
        return TFenster::eventFilter(o, e);
    }
    if (o == DateEdit1) {
        // The date has no list, so releasing Arrow Down in it brings up the one of the first entry
        // field.
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) liste_zeigen(5);
        return TFenster::eventFilter(o, e);
    }
    int n = 0;
    for (int i = 1; i <= 8; ++i)
        if (o == Edit[static_cast<size_t>(i)]) n = i;
    if (n == 0) return TFenster::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::FocusIn: liste_zeigen(n); break;
        case QEvent::MouseButtonPress: EditClick(n); break;
        case QEvent::KeyPress: {
            // Arrow Down from the complaint puts today into an empty date.
            if (n == 4 && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down && DateEdit1->leer())
                DateEdit1->datum_setzen(heute_setzen());
            break;
        }
        default: break;
    }
    return TFenster::eventFilter(o, e);
}

void LaborFormular::closeEvent(QCloseEvent* e) {
    // The window has to set schliessen_ok to 1 beforehand; otherwise the close is refused and
    // nothing else happens.
    if (schliessen_ok != 1) {
        e->ignore();
        return;
    }
    // QDialog's close handling calls reject() on a visible dialog. The flag tells our reject() to
    // pass that call on instead of starting another close.
    im_schliessen_ = true;
    TFenster::closeEvent(e);
    im_schliessen_ = false;
    // Checked after the base class has run, since it may have kept the window open.
    if (!isVisible()) eigenstaendig_machen(this);  // no longer one of the record editor's windows
    schliessen_gewaehrt();
}

void LaborFormular::reject() {
    // Escape ends up here, not in closeEvent(). It is sent through close() so that both ways obey
    // schliessen_ok and run the same closing steps; the nested call then finds im_schliessen_ set
    // and reaches the base class.
    if (schliessen_ok != 1) return;
    if (!im_schliessen_) {
        close();
        return;
    }
    TFenster::reject();
}
