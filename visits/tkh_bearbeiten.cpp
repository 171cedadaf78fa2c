/*
 * Edits one record of the book, a doctor's visit or a stay, in a modal dialog with one page for
 * each kind and a third for the remark. kh_bearbeiten_oeffnen() sets the global record number and
 * count and prepares a page; ausgeben() then reads the record into lese_satz, keeps an untouched
 * copy in gelesen_ and fills the page that fits its kind. Treatment rows are edited within
 * lese_satz, the other fields are collected on saving. Saving and deleting hand over gelesen_ with
 * the position, so a record that has changed in the file is noticed. gezeigte_kennung_ ties the
 * record to its linked lab values and medications.
 */
#include "visits/tkh_bearbeiten.h"
#include "visits/besuche_texte.h"
#include "storage/dateiarten.h"
#include "storage/auswahl_namen.h"
#include "platform/befehl_namen.h"

#include "visits/besuch_dokumente.h"

#include <QPointer>

#include "visits/besuch_labor.h"
#include "visits/besuch_termin.h"
#include "visits/besuch_adressen.h"

#include <QApplication>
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
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "storage/aktualisieren.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/einzelfenster.h"
#include "storage/auswahllisten.h"
#include "visits/beschriftung.h"
#include "visits/besuch.h"
#include "visits/besuche_haken.h"
#include "storage/buch.h"
#include "visits/buch_tabelle.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "appearance/fensterfarben.h"
#include "visits/fensterteile.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "visits/satz_aendern.h"
#include "storage/satz_datei.h"
#include "appearance/tcolorbutton.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/rueckmeldeziel.h"

// 1 while the remark page is open or the remark was clicked, 0 on the two data pages.
int bemerkung_offen = 0;
// 2 while a medication record is linked to the record shown, otherwise 1; labor_vorhanden follows
// the same rule, and labor_oeffnen() chooses by it between changing and entering.
int medi_vorhanden = 1;
int labor_vorhanden = 1;

namespace {

// Linked-record buttons: green while a record links, else the button face.
const QColor kVerknuepftGruen(0, 255, 0);
const QColor kKnopfFlaeche(240, 240, 240);


// Slots are counted from 1, the label array from 0. Visits and stays have separate label sets, so
// the same k gives different texts in the two functions.
QString besuch_slot(int k) { return daten_menue_satz.beschriftung[k - 1].get(); }
QString aufenthalt_slot(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

// Pick list of Edit n (0: none) and the field of pick list n.
int liste_von_feld(int n) {
    // Edit8, Edit9, Edit16, Edit25 and Edit26 have no list, hence the gaps: Edit10 belongs to list
    // 8, Edit15 to 13, Edit17 to 14 and Edit24 to 21.
    if (n >= 1 && n <= 7) return n;
    if (n >= 10 && n <= 15) return n - 2;
    if (n >= 17 && n <= 24) return n - 3;
    return 0;
}
int feld_von_liste(int n) {
    // The reverse of liste_von_feld() for the lists 1..21: list 8 gives Edit10, list 13 Edit15,
    // list 14 Edit17. Both functions must be changed together.
    if (n <= 7) return n;
    if (n <= 13) return n + 2;
    return n + 3;
}
// Label text of the field of pick list n.
QString listen_titel(int n) {
    // List 1 is titled by stay slot 2, list 8 by stay slot 12 and list 14 by visit slot 2, the
    // same slots that label the fields themselves.
    if (n <= 7) return aufenthalt_slot(n + 1);
    if (n <= 13) return aufenthalt_slot(n + 4);
    return besuch_slot(n - 12);
}

// Stay labels Label1..Label16 by slot: Label1..9 slots 2..10, Label16 slot 11, Label10..15 slots 12..17.
int aufenthalt_label_slot(int label) {
    if (label <= 9) return label + 1;
    if (label == 16) return 11;
    return label + 2;
}
// Visit labels in slot order 2..9.
constexpr int kBesuchLabels[] = {27, 29, 28, 31, 32, 33, 34, 35};

// Runs parallel to kBesuchLabels: index i belongs to Edit17 + i and to visit slot i + 2. These
// texts stand until the labels of the book replace them.
const char* const kBesuchDesign[] = {
    "Ärztliche Fachrichtung", "Behandelnder Arzt *", "Beschwerden",  "Was wurde gemacht ?",
    "Überwiesen zum Facharzt", "Diagnoseschlüssel",  "Sonstiges1",   "Sonstiges 2",
};

// A row of the face grids: label left, field (or a small row of controls) right.
void zeile(QGridLayout* g, int r, QLabel* l, QWidget* w, int spannweite = 3) {
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1, 1, spannweite);
}

Einzelfenster<Tkh_bearbeiten> fenster;

}  // namespace

// Greatest text length of Edit n. What neither a case nor the range 19..24 covers gets 30, for
// example Edit1, Edit13 and Edit18. The remark on further treatment (Edit16) and the two id fields
// return 0.
int Tkh_bearbeiten::zeichen_grenze(int n) {
    switch (n) {
    case 3: return 40;
    case 10: case 11: case 12: case 14: return 50;
    case 15: return 80;
    case 16: case 25: case 26: return 0;
    default: break;
    }
    if (n >= 19 && n <= 24) return 50;
    return 30;
}

Tkh_bearbeiten* Tkh_bearbeiten::instanz() { return fenster.holen(); }

void Tkh_bearbeiten::freigeben() { fenster.freigeben(); }

// Builds the controls first and the pages after them, because the pages only place what
// felder_bauen() and verknuepfungen_bauen() have created. verbindungen() needs the numbered
// buttons, which come into being with the pages and the button bar, so it runs after both.
Tkh_bearbeiten::Tkh_bearbeiten(QWidget* parent)
    : TFenster(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Tkh_bearbeiten"));
    setWindowTitle(QStringLiteral("Krankenhaus/Reha Daten bearbeiten"));
    hilfe_kontext_setzen(1200);
    versatz_setzen(0, 0, 20);

    felder_bauen();
    verknuepfungen_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(panel_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
    // The visit's face, then the stay's.
    tab_folge_setzen({Edit[17], Edit[18], Edit[19], Edit[20], Edit[21], Edit[22], Edit[23], Edit[24], DateEdit[4],
                      CurrencyEdit1, CurrencyEdit2, Edit[26]});
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], Edit[6], Edit[7], Edit[8], Edit[9], DateEdit[3],
                      CheckBox2, Edit[16], DateEdit[1], DateEdit[2], Edit[25], Edit[10], Edit[11], Edit[12], Edit[13],
                      Edit[14], Edit[15]});
    tasten_setzen();
    resize(900, 660);
}

// Panel1: left the three pages in one place (Panel3, one shown at a time), right the pick lists.
QFrame* Tkh_bearbeiten::panel_bauen() {
    Panel1 = panel_anlegen(this, QStringLiteral("Panel1"));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(6, 6, 6, 6);
    spalten->setSpacing(6);
    Panel3 = panel_anlegen(Panel1, QStringLiteral("Panel3"));
    auto* seiten = new QVBoxLayout(Panel3);
    seiten->setContentsMargins(0, 0, 0, 0);
    // All three pages sit in one column, which works as a stack because two of them are hidden at
    // any time. After building, the visit page is the one left; seite_zeigen() keeps to this
    // later.
    seiten->addWidget(besuchsseite_bauen());
    seiten->addWidget(aufenthaltsseite_bauen());
    seiten->addWidget(bemerkungsseite_bauen());
    GroupBox1->hide();
    GroupBox4->hide();
    spalten->addWidget(Panel3, 3);
    spalten->addWidget(listen_bauen(), 2);
    return Panel1;
}

// Creates a button and enters it under its number, by which the signals are connected later.
// Auto-default is turned off because a QDialog would otherwise let Enter in a text field press
// such a button.
QPushButton* Tkh_bearbeiten::knopf_anlegen(int n, const QString& text, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(n));
    b->setAutoDefault(false);
    Button[n] = b;
    return b;
}

// DateEdit n with its "X" in a row.
QHBoxLayout* Tkh_bearbeiten::datum_zeile(int n) {
    auto* z = new QHBoxLayout;
    z->setSpacing(2);
    z->addWidget(DateEdit[n]);
    z->addWidget(SpeedButton[n]);
    return z;
}

// The controls of both faces, placed on their pages later.
void Tkh_bearbeiten::felder_bauen() {
    // The controls start as children of the dialog and move to their pages later, so every number
    // exists before any page is built.
    for (int i = 1; i <= 40; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }
    for (int i = 1; i <= 22; ++i) Label[i]->setText(QString::fromUtf8(kAufenthaltEntwurf[i]));
    for (int i = 0; i < 8; ++i) Label[kBesuchLabels[i]]->setText(QString::fromUtf8(kBesuchDesign[i]));
    Label[23]->setText(QStringLiteral("Datensatz "));
    Label[26]->setText(QStringLiteral("von"));
    Label[30]->setText(QStringLiteral("Datum der Behandlung *"));
    Label[38]->setText(QStringLiteral("Kosten für den Arztbesuch"));
    Label[39]->setText(QStringLiteral("Kosten für Medikamente"));
    Label[40]->setText(QStringLiteral("Datensatz Kennung"));
    Label[36]->setText(QStringLiteral("€"));
    Label[37]->setText(QStringLiteral("€"));

    for (int n = 1; n <= kFelder; ++n) {
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        // The filter is what makes the pick lists follow the field: focus, clicks and keys of the
        // fields arrive in eventFilter().
        Edit[n]->installEventFilter(this);
        zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
    }
    for (int n = 1; n <= 4; ++n) {
        DateEdit[n] = new TDatumEdit(this);
        DateEdit[n]->setObjectName(QStringLiteral("DateEdit%1").arg(n));
        DateEdit[n]->setFixedWidth(110);
        SpeedButton[n] = datum_loeschknopf(this, QStringLiteral("SpeedButton%1").arg(n).toLatin1().constData());
    }
    CurrencyEdit1 = new TWaehrungEdit(this);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = new TWaehrungEdit(this);
    CurrencyEdit2->setObjectName(QStringLiteral("CurrencyEdit2"));
    for (TWaehrungEdit* w : {CurrencyEdit1, CurrencyEdit2}) {
        w->anzeigeformat_setzen(QStringLiteral(",0.00;-,0.00"));
        w->setFixedWidth(110);
    }
    // The two id fields are locked; Alt+F9 opens them for one editing session and
    // gemeinsam_vorbereiten() locks them again at the next opening.
    for (int n : {25, 26}) {
        Edit[n]->setReadOnly(true);
        Edit[n]->setFixedWidth(110);
    }
    CheckBox2 = new QCheckBox(QStringLiteral("Stationär ?"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
}

// The buttons of the linked entries on both faces (ColorButton1..5 visit, 6..10 stay).
void Tkh_bearbeiten::verknuepfungen_bauen() {
    // Sets the text colour through the palette and the face through setColor(), since the face
    // changes later to show a link while the text colour stays.
    auto farbknopf = [this](int n, const char* text, const QColor& schrift) {
        auto* b = new TColorButton(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("ColorButton%1").arg(n));
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, schrift);
        b->setPalette(p);
        b->setColor(kKnopfFlaeche);
        ColorButton[n] = b;
        return b;
    };
    const QColor maroon(128, 0, 0);
    farbknopf(1, "Scannen", maroon);
    farbknopf(2, "Medikamente", maroon);
    farbknopf(3, "Laborwerte", maroon);
    farbknopf(4, "Adressen", maroon);
    farbknopf(5, "Termin", maroon);
    farbknopf(6, "Scannen", Qt::black);
    farbknopf(7, "Termin", Qt::black);
    farbknopf(8, "Adressen", Qt::black);
    farbknopf(9, "Labor", Qt::black);
    farbknopf(10, "Medikament", Qt::black);
    // The medication buttons stay on from the start. The other eight are switched off and then set
    // by whether their counterpart is available.
    for (int n = 1; n <= 10; ++n)
        if (n != 2 && n != 10) ColorButton[n]->setEnabled(false);
    // "Termin" (both faces): the appointment entry over the editor, without the doctor list.
    for (int n : {5, 7}) {
        // Availability is asked once, while the window is built, and the window is kept for later
        // openings. The hook must therefore be in place before instanz() is first called.
        ColorButton[n]->setEnabled(besuch_termin_verfuegbar());
        connect(ColorButton[n], &QPushButton::clicked, this, [] { besuch_termin_erfassen(false); });
    }
    // "Adressen" (both faces): the address entry over the editor; afterwards its lists again.
    for (int n : {4, 8}) {
        ColorButton[n]->setEnabled(besuch_adressen_verfuegbar());
        connect(ColorButton[n], &QPushButton::clicked, this, [this] {
            besuch_adressen_erfassen(besuch_adressen_titel());
            // The address entry may have added values, so the lists are read again once it
            // returns.
            listen_laden();
        });
    }
    // "Scannen": the documents of the record shown (a stay has no specialty to hand over).
    for (int n : {1, 6}) {
        ColorButton[n]->setEnabled(besuch_dokumente_verfuegbar());
        connect(ColorButton[n], &QPushButton::clicked, this, [this] {
            // Without a record that was read there is no id the documents could be attached to.
            if (!gezeigte_kennung_) return;
            const bool stay = aufenthalt_gezeigt();
            // Specialty, doctor, diagnosis, date and id come from the fields as they stand, so
            // unsaved edits are handed over as well. For a stay the doctor is Edit7 and the
            // diagnosis Edit4, for a visit Edit18 and Edit19.
            besuch_dokumente_oeffnen({stay ? QString() : Edit[17]->text(), stay ? Edit[7]->text() : Edit[18]->text(),
                                      stay ? Edit[4]->text() : Edit[19]->text(),
                                      stay ? DateEdit[3]->text() : DateEdit[4]->text(), *gezeigte_kennung_});
        });
    }
    for (int n : {3, 9}) {
        ColorButton[n]->setEnabled(besuch_labor_verfuegbar());
        connect(ColorButton[n], &QPushButton::clicked, this, &Tkh_bearbeiten::labor_oeffnen);
    }
    // A lab record stored, changed or deleted elsewhere: the lab button shows the link anew.
    labor_beobachter_hinzufuegen([w = QPointer<Tkh_bearbeiten>(this)] {
        // The observer can outlive the window. The QPointer becomes null when the window is
        // deleted, for instance by freigeben(), and the call then does nothing.
        if (w) w->labor_farbe_setzen();
    });
}

// The grid rows are 0..7 for the texts, 8 for the date, 9 and 10 for the amounts, 11 for the id
// and 13 for the buttons. Row 12 is empty and takes the spare height, which keeps the buttons at
// the bottom.
QGroupBox* Tkh_bearbeiten::besuchsseite_bauen() {
    GroupBox5 = new QGroupBox(QStringLiteral("Daten ändern"), Panel3);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* g = new QGridLayout(GroupBox5);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    for (int i = 0; i < 8; ++i) {
        QLabel* l = Label[kBesuchLabels[i]];
        l->setParent(GroupBox5);
        Edit[17 + i]->setParent(GroupBox5);
        zeile(g, i, l, Edit[17 + i]);
    }
    Label[30]->setParent(GroupBox5);
    DateEdit[4]->setParent(GroupBox5);
    SpeedButton[4]->setParent(GroupBox5);
    g->addWidget(Label[30], 8, 0);
    auto* dz = datum_zeile(4);
    dz->addStretch(1);
    g->addLayout(dz, 8, 1, 1, 3);
    // An amount row: label, field and currency sign, with the stretch keeping the sign next to its
    // field.
    auto betrag = [&](int r, QLabel* l, TWaehrungEdit* f, QLabel* einheit) {
        l->setParent(GroupBox5);
        f->setParent(GroupBox5);
        einheit->setParent(GroupBox5);
        auto* z = new QHBoxLayout;
        z->setSpacing(4);
        z->addWidget(f);
        z->addWidget(einheit);
        z->addStretch(1);
        g->addWidget(l, r, 0);
        g->addLayout(z, r, 1, 1, 3);
    };
    betrag(9, Label[38], CurrencyEdit1, Label[36]);
    betrag(10, Label[39], CurrencyEdit2, Label[37]);
    Label[40]->setParent(GroupBox5);
    Edit[26]->setParent(GroupBox5);
    auto* kz = new QHBoxLayout;
    kz->addWidget(Edit[26]);
    kz->addStretch(1);
    g->addWidget(Label[40], 11, 0);
    g->addLayout(kz, 11, 1, 1, 3);
    g->setRowStretch(12, 1);
    auto* knoepfe = new QGridLayout;
    knoepfe->setSpacing(4);
    for (int n = 1; n <= 5; ++n) {
        ColorButton[n]->setParent(GroupBox5);
        knoepfe->addWidget(ColorButton[n], 0, n - 1);
    }
    g->addLayout(knoepfe, 13, 0, 1, 4);
    g->setColumnStretch(1, 1);
    return GroupBox5;
}

// The grid rows are 0..8 for Edit1..Edit9, 9 for the date, 10 for Edit16, 11 for the period, 12
// for the id, 13 for the treatment box and 15 for the buttons. Row 14 takes the spare height, so a
// new row has to shift the numbers after it.
QGroupBox* Tkh_bearbeiten::aufenthaltsseite_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Dateneingabe"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    for (int i = 1; i <= 9; ++i) {
        Label[i]->setParent(GroupBox1);
        Edit[i]->setParent(GroupBox1);
        zeile(g, i - 1, Label[i], Edit[i]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label[19], DateEdit[3], SpeedButton[3], CheckBox2}) w->setParent(GroupBox1);
    g->addWidget(Label[19], 9, 0);
    auto* dz = datum_zeile(3);
    dz->addSpacing(16);
    dz->addWidget(CheckBox2);
    dz->addStretch(1);
    g->addLayout(dz, 9, 1, 1, 3);
    Label[16]->setParent(GroupBox1);
    Edit[16]->setParent(GroupBox1);
    zeile(g, 10, Label[16], Edit[16]);
    for (QWidget* w : std::initializer_list<QWidget*>{Label[17], Label[18], DateEdit[1], DateEdit[2], SpeedButton[1],
                                                      SpeedButton[2]})
        w->setParent(GroupBox1);
    g->addWidget(Label[17], 11, 0);
    auto* az = datum_zeile(1);
    az->addSpacing(8);
    az->addWidget(Label[18]);
    az->addLayout(datum_zeile(2));
    az->addStretch(1);
    g->addLayout(az, 11, 1, 1, 3);
    Label[20]->setParent(GroupBox1);
    Edit[25]->setParent(GroupBox1);
    auto* kz = new QHBoxLayout;
    kz->addWidget(Edit[25]);
    kz->addStretch(1);
    g->addWidget(Label[20], 12, 0);
    g->addLayout(kz, 12, 1, 1, 3);

    g->addWidget(behandlungen_bauen(), 13, 0, 1, 4);
    g->setRowStretch(14, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(4);
    for (int n = 6; n <= 10; ++n) {
        ColorButton[n]->setParent(GroupBox1);
        knoepfe->addWidget(ColorButton[n]);
    }
    g->addLayout(knoepfe, 15, 0, 1, 4);
    g->setColumnStretch(1, 1);
    return GroupBox1;
}

// "Tägliche Behandlungen": the row navigation over the six row fields.
QGroupBox* Tkh_bearbeiten::behandlungen_bauen() {
    GroupBox3 = new QGroupBox(QStringLiteral("Tägliche Behandlungen"), GroupBox1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* b = new QGridLayout(GroupBox3);
    b->setHorizontalSpacing(8);
    b->setVerticalSpacing(4);
    Label[21]->setParent(GroupBox3);
    Label[22]->setParent(GroupBox3);
    auto* nav = new QHBoxLayout;
    nav->setSpacing(3);
    nav->addWidget(Label[21]);
    nav->addWidget(Label[22]);
    nav->addStretch(1);
    const char* const pfeile[] = {"<<", "<", ">", ">>"};
    for (int n = 9; n <= 12; ++n) {
        QPushButton* k = knopf_anlegen(n, QString::fromLatin1(pfeile[n - 9]), GroupBox3);
        // The arrows take no focus, so paging with the mouse leaves the cursor in the treatment
        // field.
        k->setFocusPolicy(Qt::NoFocus);
        k->setFixedWidth(34);
        nav->addWidget(k);
    }
    b->addLayout(nav, 0, 0, 1, 2);
    // Edit10 lands in row 1 and Edit15 in row 6; row 0 holds the navigation.
    for (int i = 10; i <= 15; ++i) {
        Label[i]->setParent(GroupBox3);
        Edit[i]->setParent(GroupBox3);
        b->addWidget(Label[i], i - 9, 0);
        b->addWidget(Edit[i], i - 9, 1);
    }
    b->setColumnStretch(1, 1);
    return GroupBox3;
}

QGroupBox* Tkh_bearbeiten::bemerkungsseite_bauen() {
    const Bemerkungsfeld bemerkung = bemerkung_anlegen(Panel3);
    GroupBox4 = bemerkung.box;
    Memo1 = bemerkung.memo;
    auto* v = bemerkung.spalte;
    // Two filters are needed: in a scrolling text field, mouse events go to the viewport and not
    // to the field itself.
    Memo1->installEventFilter(this);
    zeichen_grenze_setzen(Memo1, 5000, {}, Zeilenende::CrLf);  // stored with CR LF line ends
    Memo1->viewport()->installEventFilter(this);
    v->addWidget(Memo1, 1);
    Panel4 = panel_anlegen(GroupBox4, QStringLiteral("Panel4"));
    auto* z = new QHBoxLayout(Panel4);
    z->setContentsMargins(0, 4, 0, 0);
    z->addStretch(1);
    knopf_anlegen(8, QStringLiteral("Zurück"), Panel4)->setMinimumWidth(100);
    z->addWidget(Button[8]);
    z->addStretch(1);
    v->addWidget(Panel4);
    return GroupBox4;
}

// The pick lists and under them the record navigation.
QGroupBox* Tkh_bearbeiten::listen_bauen() {
    GroupBox2 = picklisten_bauen(Panel1, ListBox, 220, 1, [this](int n, QListWidgetItem* e) { ListBoxClick(n, e); });
    // The cast relies on picklisten_bauen() giving the box a vertical layout; the navigation panel
    // is added below the lists.
    auto* v = static_cast<QVBoxLayout*>(GroupBox2->layout());
    Panel6 = panel_anlegen(GroupBox2, QStringLiteral("Panel6"));
    Panel6->setFrameShape(QFrame::StyledPanel);
    auto* n = new QVBoxLayout(Panel6);
    n->setContentsMargins(6, 4, 6, 4);
    auto* zahl = new QHBoxLayout;
    zahl->addStretch(1);
    // Label24 holds the number, Label26 the word "von" and Label25 the count, so this order reads
    // "Datensatz 3 von 12".
    for (int i : {23, 24, 26, 25}) {
        Label[i]->setParent(Panel6);
        zahl->addWidget(Label[i]);
    }
    zahl->addStretch(1);
    n->addLayout(zahl);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(3);
    const char* const pfeile[] = {"<<", "<", ">", ">>"};
    for (int k = 13; k <= 16; ++k) knoepfe->addWidget(knopf_anlegen(k, QString::fromLatin1(pfeile[k - 13]), Panel6));
    n->addLayout(knoepfe);
    v->addWidget(Panel6);
    return GroupBox2;
}

QFrame* Tkh_bearbeiten::knopfleiste_bauen() {
    const Knopfbalken balken = knopfbalken_anlegen(this);
    Panel2 = balken.panel;
    auto* leiste = balken.reihe;
    leiste->setSpacing(5);
    leiste->addStretch(1);
    const char* const texte[] = {"Speichern", "Bemerkung", "Löschen !!", "Beenden", "Hilfe"};
    // The texts are in button order: Button1 saves, Button2 opens the remark, Button3 deletes,
    // Button4 ends and Button5 shows the help.
    for (int k = 1; k <= 5; ++k) {
        knopf_anlegen(k, QString::fromUtf8(texte[k - 1]), Panel2)->setMinimumWidth(100);
        leiste->addWidget(Button[k]);
    }
    leiste->addStretch(1);
    return Panel2;
}

// Connects by number, so every Button and ColorButton used here must already exist. The arrow
// buttons share two handlers and pass their own number, 9..12 for treatment rows and 13..16 for
// records.
void Tkh_bearbeiten::verbindungen() {
    connect(Button[1], &QPushButton::clicked, this, &Tkh_bearbeiten::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &Tkh_bearbeiten::Button2Click);
    connect(Button[3], &QPushButton::clicked, this, &Tkh_bearbeiten::Button3Click);
    connect(Button[4], &QPushButton::clicked, this, &Tkh_bearbeiten::Button4Click);
    connect(ColorButton[2], &QPushButton::clicked, this, &Tkh_bearbeiten::medikamente_oeffnen);
    connect(ColorButton[10], &QPushButton::clicked, this, &Tkh_bearbeiten::medikamente_oeffnen);
    connect(Button[5], &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button[8], &QPushButton::clicked, this, &Tkh_bearbeiten::Button8Click);
    for (int k = 9; k <= 12; ++k)
        connect(Button[k], &QPushButton::clicked, this, [this, k] { behandlung_blaettern(k); });
    for (int k = 13; k <= 16; ++k)
        connect(Button[k], &QPushButton::clicked, this, [this, k] { navigieren(k); });
    // SpeedButton4 empties DateEdit4, 3 DateEdit3, 2 DateEdit1, 1 DateEdit2.
    const int geleert[] = {0, 2, 1, 3, 4};
    for (int n = 1; n <= 4; ++n)
        connect(SpeedButton[n], &QToolButton::clicked, this, [this, d = geleert[n]] { DateEdit[d]->leeren(); });
    // Fires for typing as well as for setText(), so ausgeben() also sets it off when it fills the
    // date of a stay.
    connect(DateEdit[3], &QLineEdit::textChanged, this, &Tkh_bearbeiten::DateEdit3Change);
    for (int n = 10; n <= 15; ++n)
        connect(Edit[n], &QLineEdit::textChanged, this, [this] {
            // Each edit goes straight into the current row of lese_satz. While dsAnzeigen() fills
            // the fields this must be held back: on the way from row 1 to row 2 the first changed
            // field would otherwise write row 2 with texts still belonging to row 1.
            if (!zeile_anzeigen_) dsSpeichern();
        });
}

// Down and Up in both faces: the treatment fields follow straight on the stay's Edit9, the
// first field of each face and the last amount keep the focus.
void Tkh_bearbeiten::tasten_setzen() {
    // The order repeats the tab order of the visit page but leaves out the read-only id.
    tasten_kette_setzen({Edit[17], Edit[18], Edit[19], Edit[20], Edit[21], Edit[22], Edit[23], Edit[24], DateEdit[4],
                         CurrencyEdit1, CurrencyEdit2});
    tasten_ziel_setzen(Edit[17], Qt::Key_Up, nullptr);
    tasten_ziel_setzen(CurrencyEdit2, Qt::Key_Down, nullptr);
    tasten_kette_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], Edit[6], Edit[7], Edit[8], Edit[9], Edit[10],
                         Edit[11], Edit[12], Edit[13], Edit[14], Edit[15]});
    tasten_ziel_setzen(Edit[1], Qt::Key_Up, nullptr);
    // Down leads from the last treatment field to Edit16, then through DateEdit1 and DateEdit2 to
    // DateEdit3.
    tasten_ziel_setzen(Edit[15], Qt::Key_Down, Edit[16]);
    tasten_kette_setzen({Edit[16], DateEdit[1], DateEdit[2]});
    tasten_ziel_setzen(DateEdit[2], Qt::Key_Down, DateEdit[3]);
}

// ---- Opening ----

void Tkh_bearbeiten::listen_laden() {
    // Runs at each opening and after the address entry, so every list is emptied first; otherwise
    // its entries would pile up.
    for (int n = 1; n <= kListen; ++n) {
        ListBox[n]->clear();
        ListBox[n]->addItems(listen_sortiert(auswahl::eintraege(auswahl::liste(auswahl::kKhBearbeiten, n))));
    }
}

// What both faces prepare alike.
void Tkh_bearbeiten::gemeinsam_vorbereiten() {
    // A medication window may have held the editor back when it was last closed.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox5, Panel2}) w->setEnabled(true);
    // liste_zeigen(1) captions the list box with a stay label. besuch_vorbereiten() therefore sets
    // its own caption after this method has run.
    listen_laden();
    for (int n = 1; n <= 3; ++n) Edit[n]->clear();
    liste_zeigen(1);
    Button[1]->setEnabled(true);
    Button[3]->setEnabled(true);
    Label[36]->setText(stamm_satz.waehrungsbezeichnung.get());
    Label[37]->setText(stamm_satz.waehrungsbezeichnung.get());
    // Takes back an unlocking by Alt+F9 from an earlier opening, because the window object is
    // reused.
    Edit[25]->setReadOnly(true);
    Edit[26]->setReadOnly(true);
}

// Sets up the visit page before a record is read. ausgeben() chooses the page again by the kind of
// the record, so this choice holds only until then.
void Tkh_bearbeiten::besuch_vorbereiten() {
    gemeinsam_vorbereiten();
    setWindowTitle(QStringLiteral("Daten für Arztbesuch ändern"));
    seite_zeigen(GroupBox5);
    GroupBox2->setEnabled(true);
    bemerkung_offen = 0;
    for (int i = 0; i < 8; ++i) Label[kBesuchLabels[i]]->setText(besuch_slot(i + 2));
    GroupBox2->setTitle(besuch_slot(2));
}

// The counterpart for stays. The title with the name of the person is replaced by a shorter one as
// soon as ausgeben() has read a stay.
void Tkh_bearbeiten::aufenthalt_vorbereiten() {
    gemeinsam_vorbereiten();
    setWindowTitle(QStringLiteral("Behandlungsdaten ändern für ") + stamm_satz.vorname.get() + u' ' +
                   stamm_satz.name.get());
    seite_zeigen(GroupBox1);
    GroupBox2->setEnabled(true);
    bemerkung_offen = 0;
    Label[22]->setText(QStringLiteral("1"));
}

// First and back need a record before the current one, next and last one after it. At record 1 of
// 1 all four are off.
void Tkh_bearbeiten::knoepfe_setzen() {
    Button[13]->setEnabled(datensatz_nr > 1);
    Button[14]->setEnabled(datensatz_nr > 1);
    Button[15]->setEnabled(datensatz_nr < datensatz_anzahl);
    Button[16]->setEnabled(datensatz_nr < datensatz_anzahl);
}

void Tkh_bearbeiten::seite_zeigen(QGroupBox* seite) {
    // Hide first, so the window never has to hold two pages at once.
    for (QGroupBox* g : {GroupBox1, GroupBox4, GroupBox5})
        if (g != seite) g->hide();
    seite->show();
}

// Goes by the kind of the last record read and not by the visible page, so it still gives the
// right answer while the remark page covers both.
bool Tkh_bearbeiten::aufenthalt_gezeigt() const { return satz_art_ == TBuch_satz::kAufenthalt; }

// Reads record datensatz_nr and shows it. Id and copy are cleared before the read, so after a
// failed read the method returns with both empty; saving and deleting then end as "not found"
// instead of working with the previous record.
void Tkh_bearbeiten::ausgeben() {
    kor_menue_lesen();
    daten_menue_lesen();
    for (int n = 1; n <= 10; ++n) ColorButton[n]->setColor(kKnopfFlaeche);
    Label[24]->setText(QString::number(datensatz_nr));
    Label[25]->setText(QString::number(datensatz_anzahl));
    behandlung_nr_ = 1;
    medi_vorhanden = 1;
    labor_vorhanden = 1;
    knoepfe_setzen();

    gezeigte_kennung_.reset();
    gelesen_.reset();
    const SatzDatei datei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz)));
    if (!datei.existiert() || !datei.lesen(datensatz_nr, &lese_satz)) return;
    gezeigte_kennung_ = lese_satz.kennung;
    // A separate copy is needed because dsSpeichern() changes lese_satz while the user types.
    // Saving and deleting compare against the record as it was read.
    gelesen_ = std::make_shared<const TBuch_satz>(lese_satz);
    satz_art_ = lese_satz.satz_art;

    // Records of another kind than a stay are shown in the visit face; only visits and stays
    // can be stored again.
    Button[1]->setEnabled(satz_art_ == TBuch_satz::kArztbesuch || satz_art_ == TBuch_satz::kAufenthalt);
    seite_zeigen(aufenthalt_gezeigt() ? GroupBox1 : GroupBox5);
    GroupBox2->setEnabled(true);
    bemerkung_offen = 0;
    // Held for the whole fill, so that setting the treatment fields does not write back into
    // lese_satz.
    zeile_anzeigen_ = true;
    if (aufenthalt_gezeigt()) {
        for (int l = 1; l <= 16; ++l) Label[l]->setText(aufenthalt_slot(aufenthalt_label_slot(l)));
        setWindowTitle(QStringLiteral("Krankenhaus/Reha ändern."));
        liste_zeigen(1);
        const TBuch_satz& s = lese_satz;
        // The order must match Edit1..Edit9: index 0 is the clinic in Edit1, index 6 the hospital
        // doctor in Edit7.
        const QString texte[] = {s.klinik.get(),      s.patient.get(),      s.eingewiesen_von.get(),
                                 s.diagnose.get(),    s.chefarzt.get(),     s.stationsarzt.get(),
                                 s.kh_arzt.get(),     s.station.get(),      s.zimmer_nr.get()};
        for (int n = 1; n <= 9; ++n) Edit[n]->setText(texte[n - 1]);
        Edit[16]->setText(s.weiterbehandlung.get());
        DateEdit[1]->setText(s.aufenthalt_vom.get());
        DateEdit[2]->setText(s.aufenthalt_bis.get());
        DateEdit[3]->setText(s.datum.get());
        CheckBox2->setChecked(s.stationaer == 1);
        Memo1->setPlainText(bemerkung_text(s));
        Edit[25]->setText(QString::number(s.kennung));
        dsAnzeigen();
    } else {
        setWindowTitle(QStringLiteral("Daten für Arztbesuch ändern"));
        for (int i = 0; i < 8; ++i) Label[kBesuchLabels[i]]->setText(besuch_slot(i + 2));
        const TBuch_satz& s = lese_satz;
        // The order must match Edit17..Edit24, so the doctor at index 1 goes to Edit18.
        const QString texte[] = {s.fachrichtung.get(),   s.arzt.get(),        s.diagnose.get(),
                                 s.was_gemacht.get(),    s.ueberwiesen_zu.get(), s.diagnoseschluessel.get(),
                                 s.sonstiges_1.get(),    s.sonstiges_2.get()};
        for (int i = 0; i < 8; ++i) Edit[17 + i]->setText(texte[i]);
        DateEdit[4]->setText(s.datum.get());
        Edit[26]->setText(QString::number(s.kennung));
        CurrencyEdit1->setValue(s.kosten_arzt);
        CurrencyEdit2->setValue(s.kosten_medikamente);
        Memo1->setPlainText(bemerkung_text(s));
        // List 14 belongs to Edit17, the first field of the visit page.
        liste_zeigen(14);
    }
    zeile_anzeigen_ = false;
    // An empty "Aufenthalt vom" of a stay takes today's date, as a change of "Datum" does.
    if (aufenthalt_gezeigt()) DateEdit3Change();

    // Linked records: the lab and medication buttons of the face turn green.
    TColorButton* medi = aufenthalt_gezeigt() ? ColorButton[10] : ColorButton[2];
    labor_farbe_setzen();
    // Positions count from 1, so a result above 0 means that a medication record carries this id.
    if (medi_verknuepft_position(lese_satz.kennung) > 0) {
        medi->setColor(kVerknuepftGruen);
        medi_vorhanden = 2;
    }
}

// ---- Pick lists ----

void Tkh_bearbeiten::liste_zeigen(int n) {
    // The caption follows only when the call reports true, so box title and visible list stay in
    // step.
    if (liste_allein_zeigen(ListBox.alle(), n)) GroupBox2->setTitle(listen_titel(n));
}

// The leading :: is required; inside the class the member of the same name would hide the free
// function.
int Tkh_bearbeiten::gezeigte_liste() const { return ::gezeigte_liste(ListBox.alle()); }

// Puts the chosen entry into its field and moves on to the next one. List 3 fills Edit3, goes to
// Edit4 and shows list 4. List 7 goes to Edit8, which has no list, and already shows list 8. Among
// the visit lists, 15 fills Edit18, goes to Edit19 and stays open itself.
void Tkh_bearbeiten::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    const int feld = feld_von_liste(n);
    Edit[feld]->setText(eintrag->text());
    // Where the focus goes next, and whether that field's list is shown.
    QWidget* ziel = nullptr;
    int liste = 0;
    if (n <= 6) {
        ziel = Edit[feld + 1];
        liste = n + 1;
    } else if (n == 7) {
        ziel = Edit[8];
        liste = 8;
    } else if (n <= 11) {
        ziel = Edit[feld + 1];
        liste = n + 1;
    } else if (n == 12) {
        ziel = Edit[15];
        liste = 13;
    } else if (n == 13) {
        ziel = Edit[16];
        liste = 13;
    } else if (n <= 20) {
        ziel = Edit[feld + 1];
        liste = n;
    } else {
        ziel = DateEdit[4];
        liste = 21;
    }
    // Moving the focus makes eventFilter() show the list of the new field. The flag suppresses
    // that, so the list chosen above is shown without another one appearing in between.
    liste_halten_ = true;
    ziel->setFocus(Qt::OtherFocusReason);
    liste_halten_ = false;
    liste_zeigen(liste);
}

// ---- Treatment rows ----

void Tkh_bearbeiten::dsSpeichern() {
    // Writes the six fields into row behandlung_nr_ of lese_satz, in memory only. They reach the
    // file when Button1Click() builds the stay from lese_satz.
    behandlung_in_satz(lese_satz, behandlung_nr_,
                       {Edit[10]->text(), Edit[11]->text(), Edit[12]->text(), Edit[13]->text(), Edit[14]->text(),
                        Edit[15]->text()});
}

void Tkh_bearbeiten::dsAnzeigen() {
    const Behandlung b = behandlung_aus_satz(lese_satz, behandlung_nr_);
    const QString texte[] = {b.behandlung, b.art, b.wirksamkeit, b.behandelt_von, b.hilfsmittel, b.bemerkung};
    // The earlier value is restored instead of false, because ausgeben() calls this method with
    // the flag already set and still relies on it afterwards.
    const bool vorher = zeile_anzeigen_;
    zeile_anzeigen_ = true;
    for (int i = 0; i < 6; ++i)
        if (Edit[10 + i]->text() != texte[i]) Edit[10 + i]->setText(texte[i]);
    zeile_anzeigen_ = vorher;
    Label[22]->setText(QString::number(behandlung_nr_));
}

void Tkh_bearbeiten::behandlung_blaettern(int wohin) {
    // Has to happen before the row number changes, or the texts of the old row would be stored in
    // the new one.
    dsSpeichern();
    switch (wohin) {
    case 9: behandlung_nr_ = 1; break;
    case 10: if (behandlung_nr_ > 1) --behandlung_nr_; break;
    // Both ends hold: back at row 1 and forward at the last row stay where they are.
    case 11: if (behandlung_nr_ < TBuch_satz::kBehandlungszeilen) ++behandlung_nr_; break;
    case 12: behandlung_nr_ = TBuch_satz::kBehandlungszeilen; break;
    default: break;
    }
    dsAnzeigen();
    // Only ">" goes on to the first treatment field with its list, ready for entering the next
    // row.
    if (wohin == 11) {
        Edit[10]->setFocus(Qt::OtherFocusReason);
        liste_zeigen(8);
    }
}

// ---- Record navigation ----

void Tkh_bearbeiten::navigieren(int wohin) {
    // Sets the number within 1..datensatz_anzahl and lets ausgeben() read that record. Nothing is
    // saved on the way: lese_satz is overwritten, and with it the edits of the record left.
    switch (wohin) {
    case 13: datensatz_nr = 1; break;
    case 14: if (datensatz_nr > 1) --datensatz_nr; break;
    case 15: if (datensatz_nr < datensatz_anzahl) ++datensatz_nr; break;
    case 16: datensatz_nr = datensatz_anzahl; break;
    default: break;
    }
    ausgeben();
}

// ---- Remark ----

void Tkh_bearbeiten::Button2Click() {
    bemerkung_offen = 1;
    seite_zeigen(GroupBox4);
    // The pick lists write into the fields of the data pages, which are hidden now, so they are
    // switched off until Button8Click() returns.
    GroupBox2->setEnabled(false);
    (void)zeilenumbruch_einfuegen(Memo1);  // not into a full remark, whose end the save would cut
    Memo1->setFocus();
}

void Tkh_bearbeiten::Button8Click() {
    bemerkung_offen = 0;
    // Returns to the page of the record's kind; the fields kept their contents while they were
    // hidden.
    seite_zeigen(aufenthalt_gezeigt() ? GroupBox1 : GroupBox5);
    GroupBox2->setEnabled(true);
}

void Tkh_bearbeiten::DateEdit3Change() {
    // Fills the start of the stay only while it is empty, so a date already entered survives later
    // changes of "Datum".
    if (DateEdit[1]->text() != kLeeresDatum) return;
    const QDate heute = heute_setzen();
    DateEdit[1]->setText(datum_text_aus(heute));
}

// ---- Save and delete ----

bool Tkh_bearbeiten::eingaben_pruefen(double& kosten_arzt, double& kosten_medi, int& kennung) {
    // Checks in the order date, period, required field, amounts, id, and stops at the first
    // objection with a message. Amounts and id reach the caller through the references; the date
    // goes through the global datum_text, which Button1Click() stores afterwards.
    const bool aufenthalt = aufenthalt_gezeigt();
    datum_text = (aufenthalt ? DateEdit[3] : DateEdit[4])->text().left(10);
    // datum_pruefen() takes no argument and works on the global set just before, so the two lines
    // belong together.
    if (!datum_pruefen()) {
        meldung(kFalschesDatumMeldung, MeldungArt::Information);
        return false;
    }
    // The stay's own dates may stay empty.
    if (TDatumEdit* falsch = aufenthalt ? falsches_datum({DateEdit[1], DateEdit[2]}) : nullptr) {
        meldung(kFalschesDatumMeldung, MeldungArt::Information);
        falsch->setFocus();
        return false;
    }
    // One field is required besides the date: the clinic in Edit1 for a stay, the doctor in Edit18
    // for a visit.
    if ((aufenthalt ? Edit[1] : Edit[18])->text().isEmpty()) {
        meldung(aufenthalt ? kAufenthaltPflichtfelder : kBesuchPflichtfelder, MeldungArt::Information);
        return false;
    }
    // A stay has no amount fields, so both amounts remain 0 for it.
    kosten_arzt = kosten_medi = 0.0;
    if (!aufenthalt) {
        const auto arzt = betrag_aus_text(CurrencyEdit1->text());
        if (!arzt) {
            meldung(betrag_fehler_text(Label[38]->text()), MeldungArt::Information);
            CurrencyEdit1->setFocus();
            return false;
        }
        const auto medi = betrag_aus_text(CurrencyEdit2->text());
        if (!medi) {
            meldung(betrag_fehler_text(Label[39]->text()), MeldungArt::Information);
            CurrencyEdit2->setFocus();
            return false;
        }
        kosten_arzt = *arzt;
        kosten_medi = *medi;
    }
    // The id: unchanged as read, or (after Alt+F9) a positive number no other record carries.
    const auto id = kennung_aus_text((aufenthalt ? Edit[25] : Edit[26])->text());
    // An id that was not touched passes whatever its value, even 0 or below. A changed one must be
    // positive: with 12 read, 12 and 15 pass here while 0 and -3 are refused.
    if (!id || (*id != gezeigte_kennung_.value_or(0) && *id <= 0)) {
        meldung(kKennungUngueltig, MeldungArt::Information);
        return false;
    }
    // Looks for duplicates only when the id was changed, and passes the record's own position
    // along.
    if (gezeigte_kennung_ && *id != *gezeigte_kennung_ && kennung_vergeben(*id, datensatz_nr)) {
        meldung(kennung_vergeben_text(*id), MeldungArt::Information);
        return false;
    }
    kennung = *id;
    return true;
}

// Checks the input, builds the new record in buch_satz and exchanges it for the one read. An error
// leaves the dialog open for another try; a record no longer found as read closes it and opens the
// table.
void Tkh_bearbeiten::Button1Click() {
    if (aufenthalt_gezeigt()) dsSpeichern();
    double kosten_arzt = 0.0, kosten_medi = 0.0;
    int kennung = 0;
    // A refused save changes nothing and keeps the dialog with the user's edits.
    if (!eingaben_pruefen(kosten_arzt, kosten_medi, kennung)) return;

    kh_kennung = satz_art_;
    if (aufenthalt_gezeigt()) {
        Aufenthaltseingabe e;
        aufenthalt_texte_lesen(e, Edit.alle());
        e.aufenthalt_vom = DateEdit[1]->text();
        e.aufenthalt_bis = DateEdit[2]->text();
        e.datum = datum_text;
        e.stationaer = CheckBox2->isChecked();
        e.bemerkung = Memo1->toPlainText();
        e.kennung = kennung;
        // Takes lese_satz as well, because the page shows one treatment row at a time and the
        // others exist only there. For this reason the visible row is stored at the start of the
        // method.
        buch_satz = aufenthalt_mit_zeilen_bauen(e, lese_satz);
    } else {
        Besuchseingabe e;
        // The visit face's fields are Edit17 .. Edit24.
        besuch_texte_lesen(e, Edit.alle().subspan(16, 8));
        e.datum = datum_text;
        e.kosten_arzt = kosten_arzt;
        e.kosten_medikamente = kosten_medi;
        e.bemerkung = Memo1->toPlainText();
        e.kennung = kennung;
        buch_satz = besuch_satz_bauen(e);
    }

    int position = 0;
    // Hands over the record as read together with the position. Without such a copy nothing is
    // written and the result is the same as for a record that has vanished.
    const AenderErgebnis r =
        gelesen_ ? buch_satz_aendern(datensatz_nr, *gelesen_, buch_satz, &position) : AenderErgebnis::NichtVorhanden;
    if (r == AenderErgebnis::Fehler) {
        speichern_melden(false, Rueckmeldeziel::Dateneingabe);
        return;
    }
    if (r == AenderErgebnis::NichtVorhanden) {
        meldung(kDateiGeaendert, MeldungArt::Warnung);  // the table shows the file as it is
        beenden_nach_aenderung(true);
        return;
    }
    einfuege_position = position;
    speichern_melden(true, Rueckmeldeziel::Dateneingabe);
    setWindowTitle(kDatensatzGespeichert);
    buch_geaendert = 1;
    // The book is read again before the dialog closes, so the main window refreshes from the new
    // state.
    buch_lesen();
    beenden_nach_aenderung(false);
}

void Tkh_bearbeiten::Button3Click() {
    // "No" is the default answer, so a hasty Enter does not delete.
    if (frage(kDatensatzLoeschenFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) {
        hauptfenster_aktualisieren();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Deletes under the same condition as saving: position and record as read are both handed
    // over.
    const AenderErgebnis r = gelesen_ ? buch_satz_entfernen(datensatz_nr, *gelesen_) : AenderErgebnis::NichtVorhanden;
    QApplication::restoreOverrideCursor();
    if (r == AenderErgebnis::Fehler) {
        meldung(kLoeschFehlerSatz, MeldungArt::Fehler);
        return;
    }
    if (r == AenderErgebnis::NichtVorhanden) {
        meldung(kDateiGeaendert, MeldungArt::Warnung);  // the table shows the file as it is
        beenden_nach_aenderung(true);
        return;
    }

    // The first linked medication and lab-value record go with it.
    const int kennung = *gezeigte_kennung_;
    int gelesen = 0;
    const int medi = medi_verknuepft_entfernen(kennung, &gelesen);
    // Keeps the position of the removed record, or else the value from gelesen. A negative gelesen
    // means failure; it is reported, but the book record is already gone by then, so the method
    // carries on with the lab values.
    medi_satz_nr = medi > 0 ? medi : gelesen;
    if (gelesen < 0) meldung(verknuepft_loeschfehler_text(aktives_buch + endung::kMed), MeldungArt::Fehler);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int labor = labor_verknuepft_entfernen(kennung, &gelesen);
    QApplication::restoreOverrideCursor();
    labor_satz_nr = labor > 0 ? labor : gelesen;
    if (gelesen < 0) meldung(verknuepft_loeschfehler_text(aktives_buch + endung::kLab), MeldungArt::Fehler);
    // The table is opened again only when a linked lab record was removed too.
    beenden_nach_aenderung(labor > 0);
}

// Chooses the command by the record's kind, so the user gets back to the table the record belongs
// to.
void Tkh_bearbeiten::tabelle_oeffnen() {
    haupt_befehl(aufenthalt_gezeigt() ? befehl_name::kKrankenhausRehaansehenbearbeiten
                                      : befehl_name::kDatendateibearbeiten);
}

void Tkh_bearbeiten::beenden_nach_aenderung(bool tabelle) {
    // The dialog closes first and the flag is cleared before the main window refreshes; the table
    // comes last, so it opens over a finished main window.
    done(1);
    aufruf_aus_editor = 0;
    haupt_erneuern();
    if (tabelle) tabelle_oeffnen();
}

// ---- Leaving ----

void Tkh_bearbeiten::Button4Click() {
    // Ends without saving. The book is counted again before the main window refreshes.
    done(0);
    aufruf_aus_editor = 0;
    buch_pruefen();
    haupt_erneuern();
}

// Qt sends Escape here, so the flags which Button4Click() and the remark page otherwise reset have
// to be cleared in this place too.
void Tkh_bearbeiten::reject() {
    fenster_offen = 0;
    aufruf_aus_editor = 0;
    bemerkung_offen = 0;
    // The main window shows its data again (it stepped back when the table opened the editor).
    haupt_zurueckkehren();
    TFenster::reject();
}

// ---- Keys and clicks ----

void Tkh_bearbeiten::keyPressEvent(QKeyEvent* e) {
    // The keypad modifier is ignored, but Alt must be the only other one: Alt+Shift+F9 does not
    // unlock the id.
    if (e->key() == Qt::Key_F9 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        meldung(kBearbeitenKennungFrei, MeldungArt::Information);
        Edit[25]->setReadOnly(false);
        Edit[26]->setReadOnly(false);
        e->accept();
        return;
    }
    TFenster::keyPressEvent(e);
}

bool Tkh_bearbeiten::eventFilter(QObject* o, QEvent* e) {
    // The fields get their filter before the remark page is built, so events can arrive while
    // Memo1 does not exist yet.
    if (!Memo1) return TFenster::eventFilter(o, e);
    // A click into the remark prepares it for writing just as Button2Click() does. Returning false
    // lets the text field handle the click itself as well.
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        bemerkung_offen = 1;
        Memo1->setFocus();
        (void)zeilenumbruch_einfuegen(Memo1);  // not into a full remark, whose end the save would cut
        return false;
    }
    int n = 0;
    for (int i = 1; i <= kFelder; ++i)
        if (o == Edit[i]) n = i;
    if (n == 0) return TFenster::eventFilter(o, e);

    const int liste = liste_von_feld(n);
    switch (e->type()) {
    case QEvent::FocusIn:
        // Here liste_halten_ counts, below it does not. After a pick from list 15 the focus is in
        // Edit19 with list 15 still open; the first click or key in Edit19 then brings up list 16.
        if (liste && !liste_halten_) liste_zeigen(liste);
        break;
    case QEvent::MouseButtonPress:
        if (liste) liste_zeigen(liste);
        break;
    case QEvent::KeyPress:
        if (liste) liste_zeigen(liste);
        break;
    case QEvent::KeyRelease:
        // A treatment field shows its row again as stored, cut to the record's width.
        if (n >= 10 && n <= 15) {
            // The detour through lese_satz does the cutting: the text is stored in the record and
            // read back, and dsAnzeigen() replaces the field only if something was lost.
            dsSpeichern();
            dsAnzeigen();
        }
        break;
    default:
        break;
    }
    return TFenster::eventFilter(o, e);
}

// ---- The opener ----

void kh_bearbeiten_oeffnen(int nr, bool aufenthalt) {
    // Number and count must be set before ausgeben(), which reads the one and enables the
    // navigation by both. The count is taken from the file itself, so it is current at each
    // opening.
    datensatz_nr = nr;
    datensatz_anzahl = SatzDatei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz))).anzahl();
    daten_menue_lesen();
    kor_menue_lesen();
    Tkh_bearbeiten* f = Tkh_bearbeiten::instanz();
    if (aufenthalt) f->aufenthalt_vorbereiten();
    else f->besuch_vorbereiten();
    f->ausgeben();
    // Each opening starts in the first field, never on a button left focused last time ("Löschen !!").
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
        // isVisibleTo() is used because the dialog is not on screen yet and isVisible() would be
        // false for every field. Fields on hidden pages and the locked ids drop out.
        if (e->isVisibleTo(f) && e->isEnabled() && !e->isReadOnly()) {
            e->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    modal_zeigen(f);
}

// Colours the button of the current page and sets labor_vorhanden with it. The observer may call
// this when no record is shown; the button then gets its plain face.
void Tkh_bearbeiten::labor_farbe_setzen() {
    TColorButton* labor = aufenthalt_gezeigt() ? ColorButton[9] : ColorButton[3];
    const bool da = gezeigte_kennung_ && labor_verknuepft_position(*gezeigte_kennung_) > 0;
    labor->setColor(da ? kVerknuepftGruen : kKnopfFlaeche);
    labor_vorhanden = da ? 2 : 1;
}

void Tkh_bearbeiten::labor_oeffnen() {
    if (!besuch_labor_verfuegbar() || !gezeigte_kennung_) return;
    aufruf_aus_editor = 1;
    const bool stay = aufenthalt_gezeigt();
    // A linked lab record is opened for changing. If that hook is not set or returns false, the
    // method goes on and offers a new entry instead.
    if (labor_vorhanden == 2 && besuch_labor_haken().aendern &&
        besuch_labor_haken().aendern(*gezeigte_kennung_, stay ? vorgabe_patient : QString()))
        return;
    BesuchLaborKopf k;
    if (stay) {
        k.arzt = Edit[7]->text();
        k.patient = Edit[2]->text();
        k.diagnose = Edit[4]->text();
        k.datum = DateEdit[3]->text();
    } else {
        k.fachrichtung = Edit[17]->text();
        k.arzt = Edit[18]->text();
        // The visit page has no field for the patient, so the preset name is used; a stay supplies
        // its own from Edit2.
        k.patient = vorgabe_patient;
        k.diagnose = Edit[19]->text();
        k.datum = DateEdit[4]->text();
    }
    k.kennung = *gezeigte_kennung_;
    besuch_labor_haken().erfassen(k, false, stay);
}

// ---- Linked medications ----

void Tkh_bearbeiten::medikamente_oeffnen() {
    // Opens the medications linked to the record and follows them through two callbacks, one for
    // saving and one for closing. The header data comes from the fields of the page shown.
    if (!gezeigte_kennung_) return;
    const int kennung = *gezeigte_kennung_;
    const bool aufenthalt = aufenthalt_gezeigt();
    TColorButton* knopf = aufenthalt ? ColorButton[10] : ColorButton[2];
    Medikamentenaufruf a;
    a.kennung = QString::number(kennung);
    a.satz_nr = medi_verknuepft_position(kennung);
    if (aufenthalt) {
        a.arzt = Edit[7]->text();
        a.patient = Edit[2]->text();
        a.mit_patient = true;
        a.diagnose = Edit[4]->text();
        a.datum = DateEdit[3]->text();
    } else {
        a.fachrichtung = Edit[17]->text();
        a.arzt = Edit[18]->text();
        a.diagnose = Edit[19]->text();
        a.datum = DateEdit[4]->text();
    }
    a.diagnose_fokus = true;
    // The callbacks may run after the editor has been deleted. The button belongs to the editor,
    // so it may be touched only once this pointer has proved to be still set.
    QPointer<Tkh_bearbeiten> ich(this);
    // While the medications of a visit are open the editor waits for them, until a save.
    const bool sperren = !aufenthalt;
    // A save creates the link, so the button turns green and a locked editor is released at once,
    // without waiting for the medication window to close.
    a.gespeichert = [ich, knopf, sperren] {
        if (!ich) return;
        knopf->setColor(kVerknuepftGruen);
        medi_vorhanden = 2;
        if (sperren)
            for (QWidget* w : std::initializer_list<QWidget*>{ich->GroupBox1, ich->GroupBox5, ich->Panel2}) w->setEnabled(true);
    };
    // Releases the editor even if nothing was saved and looks the link up anew, because a record
    // may have been added, deleted or given another id in the meantime.
    a.geschlossen = [ich, knopf, kennung, sperren] {
        if (!ich) return;
        if (sperren)
            for (QWidget* w : std::initializer_list<QWidget*>{ich->GroupBox1, ich->GroupBox5, ich->Panel2}) w->setEnabled(true);
        // A deleted record or a changed link shows in the colour.
        const bool verknuepft = medi_verknuepft_position(kennung) > 0;
        knopf->setColor(verknuepft ? kVerknuepftGruen : kKnopfFlaeche);
        medi_vorhanden = verknuepft ? 2 : 1;
    };
    aufruf_aus_editor = 1;
    // Without an opened window neither callback would come, so the editor must not be locked in
    // that case.
    if (!haupt_medikamente(a)) return;
    if (sperren)
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox5, Panel2}) w->setEnabled(false);
}
