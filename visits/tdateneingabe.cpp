/*
 * Runs the entry window for a new visit: eight text fields with a pick list each, the date, two
 * costs, a remark and the id the visit will be stored under. Field n, list n and label n belong
 * together by their index, and focus or a click in a field brings its list forward. fuellen
 * prepares the window for input; Button1Click checks it, builds the global buch_satz, stores it
 * and gets the window ready for the next visit. The linked entries (lab values, medications,
 * documents) receive the id shown in CurrencyEdit3 before the visit itself is saved.
 */
#include "visits/tdateneingabe.h"
#include "visits/besuche_texte.h"
#include "storage/auswahl_namen.h"
#include "platform/befehl_namen.h"

#include "visits/besuch_dokumente.h"
#include "visits/besuch_labor.h"
#include "visits/besuch_termin.h"
#include "visits/besuch_adressen.h"
#include "visits/besuch_zuzahlung.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/anordnung.h"
#include "storage/auswahllisten.h"
#include "visits/besuch.h"
#include "visits/besuche_haken.h"
#include "storage/buch.h"
#include "platform/datum.h"
#include "appearance/fensterfarben.h"
#include "visits/fensterteile.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/kennung.h"
#include "visits/satz_aendern.h"
#include "platform/meldung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"

namespace {

// Label n of the field Edit n (1..8), then the date, the costs and the id.
const char* const kDesignBeschriftung[] = {
    "",
    "Ärztliche Fachrichtung",     // fachrichtung
    "Behandelnder Arzt *",        // arzt
    "Diagnose",                   // diagnose
    "Was wurde gemacht ?",        // was_gemacht
    "Überwiesen zum Facharzt",    // ueberwiesen_zu
    "Diagnoseschlüssel",          // diagnoseschluessel
    "Sonstiges 1",                // sonstiges_1
    "Sonstiges 2",                // sonstiges_2
    "Datum der Behandlung *",     // datum
    "Kosten für den Arztbesuch",  // kosten_arzt
    "Kosten für Medikamente",     // kosten_medikamente
    "Datensatz Kennung   ",       // kennung
};

QString listen_name(int n) { return auswahl::liste(auswahl::kDateneingabe, n); }

// Label of visit slot k (1..21).
QString slot(int k) { return daten_menue_satz.beschriftung[k - 1].get(); }

}  // namespace

TDateneingabe* TDateneingabe::instanz() {
    // One window lives for the whole run of the program, so its fields keep their contents between
    // openings until fuellen or a save resets them.
    static TDateneingabe* fenster = nullptr;
    if (!fenster) fenster = new TDateneingabe;
    return fenster;
}

TDateneingabe::TDateneingabe(QWidget* parent) : TEingabefenster(parent) {
    setObjectName(QStringLiteral("TDateneingabe"));
    setWindowTitle(QStringLiteral("Dateneingabe"));
    hilfe_kontext_setzen(200);
    versatz_setzen(0, 0, 20);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(panel_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Needs the widgets of both building steps above, as do the tab order and the key targets that
    // follow. The remark and the buttons of the linked entries are not in the tab list.
    verbindungen();
    // The fields from top to bottom, then the bottom bar.
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], Edit[6], Edit[7], Edit[8], DateEdit1, CurrencyEdit1,
                      CurrencyEdit2, CurrencyEdit3, CheckBox1, Button1, Button2, Button3, Button9});
    tasten_setzen();
    resize(900, 640);
}

// Panel1: left the fields, right the pick lists, under both the remark.
QFrame* TDateneingabe::panel_bauen() {
    Panel1 = panel_anlegen(this, QStringLiteral("Panel1"));
    auto* oben = new QVBoxLayout(Panel1);
    oben->setContentsMargins(8, 8, 8, 8);
    auto* spalten = new QHBoxLayout;
    oben->addLayout(spalten, 1);
    // GroupBox1 and GroupBox2 are created as children of Panel1, so the panel has to exist before
    // these calls.
    spalten->addWidget(felder_bauen(), 3);
    spalten->addWidget(listen_bauen(), 2);
    oben->addWidget(bemerkung_bauen());
    return Panel1;
}

// The field record of a visit, one row each: labels Label1 .. Label12 beside Edit1 .. Edit8,
// the date, the two costs and the id; the buttons of the linked entries beside the amounts.
QGroupBox* TDateneingabe::felder_bauen() {
    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* raster = new QGridLayout(GroupBox1);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(5);
    for (int i = 1; i <= 14; ++i) {
        Label[i] = new QLabel(GroupBox1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        // Labels 1 to 12 get a starting text, with index 0 of the table left empty so that the
        // numbers match. beschriftungen_setzen later replaces them by the user's own captions.
        // Labels 13 and 14 are the currency units beside the costs and get their text in
        // betraege_bauen.
        if (i <= 12) Label[i]->setText(QString::fromUtf8(kDesignBeschriftung[i]));
    }
    for (int n = 1; n <= kTextfelder; ++n) {
        Edit[n] = new QLineEdit(GroupBox1);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(260);
        // The filter reports focus and clicks to eventFilter, which then shows the list of this
        // field.
        Edit[n]->installEventFilter(this);
        zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
        if (n == 1) erstes_feld_setzen(Edit[n]);  // Up there moves nowhere
        Label[n]->setBuddy(Edit[n]);
        // Grid rows count from 0, so field n sits in row n - 1: Edit1 in row 0, Edit8 in row 7.
        // The date follows in row 8, the amounts and the id in rows 9 to 11.
        raster->addWidget(Label[n], n - 1, 0);
        raster->addWidget(Edit[n], n - 1, 1, 1, 3);
    }
    DateEdit1 = new TDatumEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setFixedWidth(120);
    SpeedButton1 = datum_loeschknopf(GroupBox1, "SpeedButton1");
    auto* datum_zeile = new QHBoxLayout;
    datum_zeile->setSpacing(4);
    datum_zeile->addWidget(DateEdit1);
    datum_zeile->addWidget(SpeedButton1);
    datum_zeile->addStretch(1);
    raster->addWidget(Label[9], 8, 0);
    raster->addLayout(datum_zeile, 8, 1, 1, 3);

    betraege_bauen(raster);
    // Starts at row 9, column 2 and spans three rows and two columns, which is the space the
    // amounts and the id leave free to their right.
    raster->addLayout(verknuepfungen_bauen(), 9, 2, 3, 2, Qt::AlignRight | Qt::AlignVCenter);

    CheckBox1 = new QCheckBox(kFelderNichtLoeschen, GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    raster->addWidget(CheckBox1, 12, 0, 1, 4);
    raster->setColumnStretch(1, 1);
    // The row below the last widget takes the spare height, so the field rows stay close together
    // when the window grows.
    raster->setRowStretch(13, 1);
    return GroupBox1;
}

// Rows 10 .. 12: the two costs with the currency and the id.
void TDateneingabe::betraege_bauen(QGridLayout* raster) {
    CurrencyEdit1 = new TWaehrungEdit(GroupBox1);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = new TWaehrungEdit(GroupBox1);
    CurrencyEdit2->setObjectName(QStringLiteral("CurrencyEdit2"));
    CurrencyEdit3 = new TWaehrungEdit(GroupBox1);
    CurrencyEdit3->setObjectName(QStringLiteral("CurrencyEdit3"));
    for (TWaehrungEdit* w : {CurrencyEdit1, CurrencyEdit2}) {
        w->anzeigeformat_setzen(QStringLiteral(",0.00;-,0.00"));
        w->setFixedWidth(120);
    }
    // The id is a whole number, hence the format without decimals. The field is read-only because
    // its value comes from the program through kennung_zeigen and is read back when saving and
    // when a linked entry is opened.
    CurrencyEdit3->anzeigeformat_setzen(QStringLiteral(",0;-,0"));
    CurrencyEdit3->setFixedWidth(120);
    CurrencyEdit3->setReadOnly(true);
    // A starting value; fuellen puts in the currency name from stamm_satz.
    Label[13]->setText(QStringLiteral("€"));
    Label[14]->setText(QStringLiteral("€"));

    // Puts a field and its unit on one line, flush left. The id has no unit and passes nullptr.
    auto betrag_zeile = [&](TWaehrungEdit* feld, QLabel* einheit) {
        auto* z = new QHBoxLayout;
        z->setSpacing(4);
        z->addWidget(feld);
        if (einheit) z->addWidget(einheit);
        z->addStretch(1);
        return z;
    };
    raster->addWidget(Label[10], 9, 0);
    raster->addLayout(betrag_zeile(CurrencyEdit1, Label[13]), 9, 1);
    raster->addWidget(Label[11], 10, 0);
    raster->addLayout(betrag_zeile(CurrencyEdit2, Label[14]), 10, 1);
    raster->addWidget(Label[12], 11, 0);
    raster->addLayout(betrag_zeile(CurrencyEdit3, nullptr), 11, 1);
}

QGridLayout* TDateneingabe::verknuepfungen_bauen() {
    auto knopf = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        return b;
    };
    Button4 = knopf("Button4", "Laborwerte");
    Button5 = knopf("Button5", "Medikamente");
    Button6 = knopf("Button6", "Adressen");
    Button7 = knopf("Button7", "Scannen");
    Button8 = knopf("Button8", "Termin");
    auto* knoepfe = new QGridLayout;
    knoepfe->setSpacing(4);
    knoepfe->addWidget(Button4, 0, 0);
    knoepfe->addWidget(Button5, 0, 1);
    knoepfe->addWidget(Button6, 1, 0);
    knoepfe->addWidget(Button7, 1, 1);
    knoepfe->addWidget(Button8, 2, 0);
    // Availability is asked once, while the window is built. "Medikamente" has no such test and
    // stays enabled.
    Button8->setEnabled(besuch_termin_verfuegbar());
    Button6->setEnabled(besuch_adressen_verfuegbar());
    Button4->setEnabled(besuch_labor_verfuegbar());
    Button7->setEnabled(besuch_dokumente_verfuegbar());
    return knoepfe;
}

QGroupBox* TDateneingabe::listen_bauen() {
    // Fills the ListBox array and sends a click in any of the lists to ListBoxClick together with
    // the list's number, which is also the number of the field to fill.
    GroupBox2 = picklisten_bauen(Panel1, ListBox, 240, 0, [this](int n, QListWidgetItem* e) { ListBoxClick(n, e); });
    return GroupBox2;
}

QGroupBox* TDateneingabe::bemerkung_bauen() {
    const Bemerkungsfeld bemerkung = bemerkung_anlegen(Panel1);
    GroupBox4 = bemerkung.box;
    Memo1 = bemerkung.memo;
    auto* bem = bemerkung.spalte;
    Memo1->setFixedHeight(110);
    // In a text edit mouse events arrive at the viewport and not at the widget itself, so the
    // filter has to sit there.
    Memo1->viewport()->installEventFilter(this);
    bem->addWidget(Memo1);
    return GroupBox4;
}

QFrame* TDateneingabe::knopfleiste_bauen() {
    const Knopfbalken balken = knopfbalken_anlegen(this);
    Panel2 = balken.panel;
    auto* leiste = balken.reihe;
    auto unten = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), Panel2);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        return b;
    };
    Button1 = unten("Button1", "Speichern >>");
    Button2 = unten("Button2", "Beenden");
    Button3 = unten("Button3", "Hilfe");
    Button9 = unten("Button9", "Konfigurieren");
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button9}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel2;
}

void TDateneingabe::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TDateneingabe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDateneingabe::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button9, &QPushButton::clicked, this, &TDateneingabe::Button9Click);
    // "Laborwerte": the lab entry for this visit, with its header and the id it will get.
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (!besuch_labor_verfuegbar()) return;
        BesuchLaborKopf k;
        k.fachrichtung = Edit[1]->text();
        k.arzt = Edit[2]->text();
        k.diagnose = Edit[3]->text();
        k.datum = DateEdit1->text();
        // The value of the currency field is cast to int, since the lab entry is linked by a whole
        // number.
        k.kennung = static_cast<int>(CurrencyEdit3->value());
        besuch_labor_haken().erfassen(k, false, false);
    });
    // "Termin": the appointment entry over this window, with the address book's doctors.
    connect(Button8, &QPushButton::clicked, this,
            [this] { gesperrt_erfassen(GroupBox1, Panel2, [] { besuch_termin_erfassen(true); }); });
    // "Adressen": the address entry over this window; afterwards the lists hold the addresses.
    connect(Button6, &QPushButton::clicked, this, [this] {
        gesperrt_erfassen(GroupBox1, Panel2, [] { besuch_adressen_erfassen(besuch_adressen_titel()); });
        const int gezeigt = gezeigte_liste();
        listen_laden();
        // Returns to the list that was in front; 0 means none was shown, and the first one is
        // taken.
        liste_zeigen(gezeigt > 0 ? gezeigt : 1);
    });
    // "Scannen": the documents of this visit, under the id its save will give.
    connect(Button7, &QPushButton::clicked, this, [this] {
        besuch_dokumente_oeffnen({Edit[1]->text(), Edit[2]->text(), Edit[3]->text(), DateEdit1->text(),
                                  static_cast<qint64>(CurrencyEdit3->value())});
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &TDateneingabe::SpeedButton1Click);
    connect(Button5, &QPushButton::clicked, this, &TDateneingabe::Button5Click);
}

// Down in the id moves nowhere (Up in Edit1 neither: erstes_feld); the rest follow the tab order.
void TDateneingabe::tasten_setzen() { tasten_ziel_setzen(CurrencyEdit3, Qt::Key_Down, nullptr); }

void TDateneingabe::fuellen() {
    setWindowTitle(kBehandlungsdatenTitel + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    Label[13]->setText(stamm_satz.waehrungsbezeichnung.get());
    Label[14]->setText(stamm_satz.waehrungsbezeichnung.get());
    const QDate heute = heute_setzen();
    DateEdit1->datum_setzen(heute);
    listen_laden();
    for (int n = 1; n <= kTextfelder; ++n) Edit[n]->clear();
    // From here on the window is set for the first field: its list is shown, the id for the next
    // save is looked up and the cursor goes into Edit1. liste_zeigen follows the captions because
    // it writes the title above the lists.
    beschriftungen_setzen();
    liste_zeigen(1);
    kennung_ermitteln();
    Edit[1]->setFocus();
}

void TDateneingabe::beschriftungen_setzen() {
    // Caption slots run one ahead of the labels, and slot itself counts from 1: Label1 shows slot
    // 2, which is beschriftung[1], and Label12 shows slot 13, which is beschriftung[12]. The title
    // over the lists uses the same shift, so list 3 carries the caption of Label3.
    for (int i = 1; i <= 12; ++i) Label[i]->setText(slot(i + 1));
    const int n = gezeigte_liste();
    GroupBox2->setTitle(slot((n > 0 ? n : 1) + 1));
}

void TDateneingabe::listen_laden() {
    for (int n = 1; n <= kTextfelder; ++n) {
        ListBox[n]->clear();
        // Entry n of the choice lists belongs to field n. Clearing first keeps a repeated call
        // from adding the entries twice.
        ListBox[n]->addItems(listen_sortiert(auswahl::eintraege(listen_name(n))));
    }
}

void TDateneingabe::liste_zeigen(int n) {
    // The title changes only when the helper reports success, so it keeps naming the list that is
    // in front.
    if (liste_allein_zeigen(ListBox.alle(), n)) GroupBox2->setTitle(slot(n + 1));
}

// The leading :: picks the free function; without it the member would call itself.
int TDateneingabe::gezeigte_liste() const { return ::gezeigte_liste(ListBox.alle()); }

void TDateneingabe::kennung_zeigen(int kennung) { CurrencyEdit3->setValue(kennung); }

void TDateneingabe::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    Edit[n]->setText(eintrag->text());
    // A pick moves on to the next field: an entry of list 2 goes into Edit2, then Edit3 gets the
    // focus and list 3 is shown. Field 8 is the last, so its list stays.
    if (n < kTextfelder) {
        Edit[n + 1]->setFocus();
        liste_zeigen(n + 1);
    } else {
        liste_zeigen(n);
    }
}

void TDateneingabe::SpeedButton1Click() { DateEdit1->leeren(); }

void TDateneingabe::Button5Click() {
    // The medications link to the id the next save gives this visit.
    Medikamentenaufruf a;
    a.fachrichtung = Edit[1]->text();
    a.arzt = Edit[2]->text();
    a.diagnose = Edit[3]->text();
    a.datum = DateEdit1->text();
    // The cast to int comes first so that the text holds a plain whole number without decimals.
    a.kennung = QString::number(static_cast<int>(CurrencyEdit3->value()));
    haupt_medikamente(a);
}

void TDateneingabe::Button1Click() {
    // The checks and the save run in a lambda that is called at once. A return inside it leaves
    // just the lambda, so the two lines at the end of the method run after a failed check as well
    // as after a save.
    [&] {
        naechste_kennung = 1;
        // The first ten characters hold a date such as 05.03.2024. datum_pruefen takes no
        // argument, so the global has to be set before it is called.
        datum_text = DateEdit1->text().left(10);
        if (!datum_pruefen()) {
            meldung(kFalschesDatumMeldung, MeldungArt::Information);  // the caption stays as it is
            return;
        }
        // The doctor and the date are required. The date is compared byte by byte with a pattern
        // of blanks and dots: "05.03.2024" starts with 0 (0x30), which is greater than the blank
        // (0x20), and passes. An empty text, or blanks and dots like "  .  .    ", is not greater
        // and counts as missing, because its second byte is a blank where the pattern has a dot
        // (0x2E).
        if (Edit[2]->text().isEmpty() || !(cp1252::encode(datum_text) > QByteArrayLiteral(" . .   "))) {
            meldung(kBesuchPflichtfelder, MeldungArt::Information);
            setWindowTitle(QStringLiteral("Daten eingeben"));
            return;
        }
        // Both amounts are converted before either is judged. An empty result means that the text
        // could not be read as an amount.
        const auto kosten_arzt = betrag_aus_text(CurrencyEdit1->text());
        const auto kosten_medi = betrag_aus_text(CurrencyEdit2->text());
        if (!kosten_arzt || !kosten_medi) {
            TWaehrungEdit* falsch = kosten_arzt ? CurrencyEdit2 : CurrencyEdit1;
            // The message names the caption of the wrong amount. If neither can be read, the
            // doctor's costs (Label10) are reported.
            meldung(betrag_fehler_text((kosten_arzt ? Label[11] : Label[10])->text()), MeldungArt::Information);
            falsch->setFocus();
            return;
        }
        // An id that could not be checked against the book is never stored.
        if (!kennung_gueltig_ && !kennung_ermitteln()) return;

        Besuchseingabe e;
        besuch_texte_lesen(e, Edit.alle());
        e.datum = datum_text;
        e.kosten_arzt = *kosten_arzt;
        e.kosten_medikamente = *kosten_medi;
        e.bemerkung = Memo1->toPlainText();
        e.kennung = static_cast<int>(CurrencyEdit3->value());
        // buch_speichern takes no argument, so the finished record has to be in the global
        // buch_satz before the call. Nothing has been cleared up to this point, so a failed save
        // leaves the input in place for another try.
        buch_satz = besuch_satz_bauen(e);
        if (!buch_speichern()) {  // the store has reported the failure
            setWindowTitle(QStringLiteral("Daten eingeben"));
            return;
        }

        setWindowTitle(kDatensatzGespeichert);
        // Tells other windows that the book has changed; zum_editor, for instance, reads the book
        // again when it finds 1 here.
        buch_geaendert = 1;
        // Looks up the id for the next visit. The visit just saved keeps its number in e.kennung,
        // which no longer depends on the field.
        kennung_ermitteln();
        // The costs into the co-payment book, when the book is set up for it.
        besuch_kosten_uebernehmen({e.fachrichtung, e.arzt, e.diagnose, e.datum, e.kosten_arzt, e.kosten_medikamente,
                                   !CurrencyEdit1->text().trimmed().isEmpty(),
                                   !CurrencyEdit2->text().trimmed().isEmpty()});

        // With the box ticked the texts, date and remark remain, which helps when several similar
        // visits are entered in a row.
        if (!CheckBox1->isChecked()) {
            for (int n = 1; n <= kTextfelder; ++n) Edit[n]->clear();
            DateEdit1->leeren();
            Memo1->clear();
        }
        // The book is read again after the save, and the pick lists are filled after that.
        buch_lesen();
        listen_laden();
        besuch_adressen_laden();
    }();
    Edit[1]->setFocus();
    liste_zeigen(1);
}

void TDateneingabe::Button2Click() { eingabe_beenden(this); }

void TDateneingabe::Button9Click() {
    haupt_befehl(befehl_name::kBeschriftungenDateneingabe);
    // The labels may have changed.
    beschriftungen_setzen();
}

bool TDateneingabe::eventFilter(QObject* o, QEvent* e) {
    if (!Memo1) return TFenster::eventFilter(o, e);  // still being built
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // A mouse release in the remark puts a line break at the text cursor. Returning false lets
        // the text edit handle the release as well.
        Memo1->setFocus();
        Memo1->textCursor().insertText(QStringLiteral("\n"));
        return false;
    }
    int n = 0;
    // Turns the watched object into its field number. 0 means that it is none of the eight fields,
    // and the event goes to the base class unchanged.
    for (int i = 1; i <= kTextfelder; ++i)
        if (o == Edit[i]) n = i;
    if (n == 0) return TFenster::eventFilter(o, e);

    switch (e->type()) {
    // Focus alone is not enough: a click into a field that already has it sends no FocusIn, yet
    // its list should come forward again. The event is passed on afterwards, so the field still
    // reacts as usual.
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        liste_zeigen(n);
        break;
    default:
        break;
    }
    return TFenster::eventFilter(o, e);
}
