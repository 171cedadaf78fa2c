/*
 * Builds and runs the entry window for one hospital or rehabilitation stay and hands the finished
 * stay to the book. The constructor creates the controls first, then places them on two pages, a
 * list frame and a bottom bar, and connects them. vorbereiten() has to run before the window is
 * used again, since the one instance keeps its contents. The treatment rows share the fields
 * Edit10..Edit15, so the row buttons store the old row in puffer before they show another. Saving
 * and the handover to lab values, medications and documents read the screen through eingabe().
 */
#include "visits/tkh_eingabe.h"
#include "visits/besuche_texte.h"
#include "storage/auswahl_namen.h"
#include "platform/befehl_namen.h"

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
#include "visits/beschriftung.h"
#include "visits/besuch.h"
#include "visits/besuche_haken.h"
#include "storage/buch.h"
#include "platform/datum.h"
#include "appearance/fensterfarben.h"
#include "visits/fensterteile.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_labor.h"
#include "visits/besuch_adressen.h"
#include "visits/besuch_dokumente.h"
#include "visits/kennung.h"
#include "platform/meldung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/zeichengrenze.h"

namespace {

// Headings of the list frame for ListBox1 .. ListBox13; list 4 takes visit label slot 4.
const char* const kListenTitel[] = {
    "",
    "Klinik/Reha Einrichtung",
    "Patient",
    "Eingewiesen von",
    "",
    "Chefarzt",
    "Stationsarzt",
    "Behandelnder Arzt",
    "Anwendung",
    "Art der Anwendung",
    "Wirksamkeit der Anwendung",
    "Wer behandelte Sie",
    "Erhaltene Hilfsmittel",
    "Bemerkung",
};


// Stay label slot k (1..21).
QString slot(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

// The index is not checked, so n has to stay within 1..13; entry 0 of the table only lets the list
// number serve as index.
QString listen_titel(int n) {
    if (n == 4) return daten_menue_satz.beschriftung[3].get();
    return QString::fromUtf8(kListenTitel[n]);
}

}  // namespace

// The window has no parent and is not deleted here, so texts, the remark and the row buffer
// survive closing until vorbereiten() or a save empties them.
Tkh_eingabe* Tkh_eingabe::instanz() {
    static Tkh_eingabe* fenster = nullptr;
    if (!fenster) fenster = new Tkh_eingabe;
    return fenster;
}

// Field 0 stands for the remark. Fields without a case of their own get 30: Edit13, for example,
// takes 30 characters, while its neighbours Edit12 and Edit14 take 50.
int Tkh_eingabe::zeichen_grenze(int feld) {
    switch (feld) {
        case 0: return 5000;
        case 3: return 40;
        case 10:
        case 11:
        case 12:
        case 14: return 50;
        case 15: return 80;
        default: return 30;
    }
}

// Edit8 and Edit9 have no pick list, so the numbers shift by two after them: Edit10 belongs to
// list 8 and Edit15 to list 13. ListBoxClick() does the reverse with n + 2; change both together.
int Tkh_eingabe::liste_des_felds(int feld) {
    if (feld >= 1 && feld <= 7) return feld;
    if (feld >= 10 && feld <= 15) return feld - 2;
    return 0;
}

Tkh_eingabe::Tkh_eingabe(QWidget* parent) : TEingabefenster(parent) {
    setObjectName(QStringLiteral("Tkh_eingabe"));
    setWindowTitle(QStringLiteral("Krankenhaus/Reha Daten erfassen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(3450);
    versatz_setzen(0, 0, 0);
    // Enter follows the window's own rule (eventFilter), the arrow keys its key table.
    tasten_navigation_setzen(false);

    // Has to come first: the page builders below only place labels, fields and buttons that
    // already exist, and verbindungen() in turn needs all of them.
    felder_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addLayout(seiten_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
    // The "Dateneingabe" page, then the bottom bar.
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], Edit[6], Edit[7], Edit[8], Edit[9], DateEdit3,
                      Edit[10], Edit[11], Edit[12], Edit[13], Edit[14], Edit[15], Edit[16], DateEdit1, DateEdit2,
                      CheckBox1, Button[13], Edit[17], CheckBox2, Button[1], Button[2], Button[3], Button[4],
                      Button[5], Button[14]});
    tasten_setzen();
    resize(940, 600);
}

// Left the "Dateneingabe" and "Bemerkung" pages in Panel1 (one shown), right the pick lists.
QHBoxLayout* Tkh_eingabe::seiten_bauen() {
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(6, 6, 6, 6);
    oben->setSpacing(6);
    Panel1 = panel_anlegen(this, QStringLiteral("Panel1"));
    auto* seiten = new QVBoxLayout(Panel1);
    seiten->setContentsMargins(0, 0, 0, 0);
    oben->addWidget(Panel1, 3);
    seiten->addWidget(datenseite_bauen());
    seiten->addWidget(bemerkungsseite_bauen());
    // Both pages sit in the same column of Panel1, so one of them has to be hidden; the window
    // starts on the data page.
    GroupBox4->hide();
    oben->addWidget(listen_bauen(), 1);
    return oben;
}

// The controls, placed on their pages later.
void Tkh_eingabe::felder_bauen() {
    // These are only the design captions. beschriftungen_setzen() replaces Label1..Label16 with
    // the stay labels and puts the row number into Label22; Label17..Label21 keep the text given
    // here.
    for (int i = 1; i <= 22; ++i) {
        Label[i] = new QLabel(QString::fromUtf8(kAufenthaltEntwurf[i]), this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }
    for (int n = 1; n <= 17; ++n) {
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->installEventFilter(this);
        // Edit16 and Edit17 get no limit here; zeichen_grenze() would answer 30 for them, which is
        // not meant for these two.
        if (n <= 15) zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
    }
    auto datum_feld = [this](const char* name) {
        auto* d = new TDatumEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setFixedWidth(110);
        d->installEventFilter(this);
        return d;
    };
    DateEdit1 = datum_feld("DateEdit1");
    DateEdit2 = datum_feld("DateEdit2");
    DateEdit3 = datum_feld("DateEdit3");
    SpeedButton1 = datum_loeschknopf(this, "SpeedButton1");
    SpeedButton2 = datum_loeschknopf(this, "SpeedButton2");
    SpeedButton3 = datum_loeschknopf(this, "SpeedButton3");
    CheckBox1 = new QCheckBox(kFelderNichtLoeschen, this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Stationär ?"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)}) w->installEventFilter(this);

    const char* const knopf_text[] = {"",         "Speichern", "Bemerkung", "Adressen", "Beenden",
                                      "Hilfe",    "Laborwerte", "Medikamente", "Zurück", "<<",
                                      "<",        ">",          ">>",          "Scannen", "Konfigurieren"};
    for (int i = 1; i <= 14; ++i) {
        Button[i] = new QPushButton(QString::fromUtf8(knopf_text[i]), this);
        Button[i]->setObjectName(QStringLiteral("Button%1").arg(i));
        // Push buttons in a dialog are auto-default unless told otherwise and could then take
        // Enter as a click, while Enter in this window moves to the next field.
        Button[i]->setAutoDefault(false);
    }
    // Row buttons, "Laborwerte" and "Medikamente" take no focus by Tab.
    for (int i : {6, 7, 9, 10, 11, 12}) Button[i]->setFocusPolicy(Qt::ClickFocus);
}

// "Dateneingabe": the stay's fields on the left, the treatment rows and the linked entries on
// the right.
QGroupBox* Tkh_eingabe::datenseite_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Dateneingabe"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* daten = new QHBoxLayout(GroupBox1);
    daten->setSpacing(12);
    daten->addLayout(aufenthaltsfelder_bauen(), 1);
    daten->addLayout(rechte_spalte_bauen(), 1);
    return GroupBox1;
}

QGridLayout* Tkh_eingabe::aufenthaltsfelder_bauen() {
    auto datum_zeile = [](TDatumEdit* d, QToolButton* b) {
        auto* z = new QHBoxLayout;
        z->setSpacing(2);
        z->addWidget(d);
        z->addWidget(b);
        z->addStretch(1);
        return z;
    };
    auto* kopf = new QGridLayout;
    kopf->setHorizontalSpacing(8);
    kopf->setVerticalSpacing(5);
    // r is the next free grid row. The nine text fields take rows 0 to 8, the date row 9, the
    // check box 10, Edit16 11, the two stay dates 12 and 13, the id 14; row 15 then takes the
    // spare height.
    int r = 0;
    for (int n = 1; n <= 9; ++n, ++r) {
        Edit[n]->setMinimumWidth(210);
        Label[n]->setBuddy(Edit[n]);
        kopf->addWidget(Label[n], r, 0);
        kopf->addWidget(Edit[n], r, 1);
    }
    kopf->addWidget(Label[19], r, 0);
    kopf->addLayout(datum_zeile(DateEdit3, SpeedButton3), r++, 1);
    kopf->addWidget(CheckBox2, r++, 1);
    Label[16]->setBuddy(Edit[16]);
    kopf->addWidget(Label[16], r, 0);
    kopf->addWidget(Edit[16], r++, 1);
    kopf->addWidget(Label[17], r, 0);
    // The clear buttons are crossed: SpeedButton2 stands beside DateEdit1 and SpeedButton1 beside
    // DateEdit2. Their click handlers are crossed the same way, so layout and handlers have to be
    // changed together.
    kopf->addLayout(datum_zeile(DateEdit1, SpeedButton2), r++, 1);
    kopf->addWidget(Label[18], r, 0);
    kopf->addLayout(datum_zeile(DateEdit2, SpeedButton1), r++, 1);
    // The user cannot type an id: kennung_zeigen() writes it here and eingabe() reads it back from
    // this field for the record.
    Edit[17]->setReadOnly(true);
    Edit[17]->setFixedWidth(110);
    Edit[17]->setAlignment(Qt::AlignRight);
    auto* kennung_zeile = new QHBoxLayout;
    kennung_zeile->addWidget(Edit[17]);
    kennung_zeile->addStretch(1);
    kopf->addWidget(Label[20], r, 0);
    kopf->addLayout(kennung_zeile, r++, 1);
    kopf->setRowStretch(r, 1);
    kopf->setColumnStretch(1, 1);
    return kopf;
}

QVBoxLayout* Tkh_eingabe::rechte_spalte_bauen() {
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(6);
    rechts->addWidget(behandlungen_bauen());
    auto* verknuepft = new QGridLayout;
    verknuepft->setSpacing(4);
    verknuepft->addWidget(Button[6], 0, 0);
    verknuepft->addWidget(Button[7], 0, 1);
    verknuepft->addWidget(Button[13], 1, 0);
    rechts->addLayout(verknuepft);
    rechts->addWidget(CheckBox1);
    rechts->addStretch(1);
    return rechts;
}

// "Tägliche Behandlungen": the row number with its navigation over the six row fields.
QGroupBox* Tkh_eingabe::behandlungen_bauen() {
    GroupBox3 = new QGroupBox(QStringLiteral("Tägliche Behandlungen"), GroupBox1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* zeilen = new QVBoxLayout(GroupBox3);
    zeilen->setSpacing(2);
    Panel5 = panel_anlegen(GroupBox3, QStringLiteral("Panel5"));
    auto* nav = new QHBoxLayout(Panel5);
    nav->setContentsMargins(0, 0, 0, 4);
    nav->setSpacing(3);
    nav->addWidget(Label[21]);
    Label[22]->setMinimumWidth(24);
    QFont fett = Label[22]->font();
    fett.setBold(true);
    Label[22]->setFont(fett);
    nav->addWidget(Label[22]);
    nav->addStretch(1);
    for (int i = 9; i <= 12; ++i) {
        Button[i]->setFixedWidth(34);
        nav->addWidget(Button[i]);
    }
    zeilen->addWidget(Panel5);
    for (int n = 10; n <= 15; ++n) {
        Edit[n]->setMinimumWidth(230);
        Label[n]->setBuddy(Edit[n]);
        zeilen->addWidget(Label[n]);
        zeilen->addWidget(Edit[n]);
        if (n < 15) zeilen->addSpacing(3);
    }
    return GroupBox3;
}

QGroupBox* Tkh_eingabe::bemerkungsseite_bauen() {
    const Bemerkungsfeld bemerkung = bemerkung_anlegen(Panel1);
    GroupBox4 = bemerkung.box;
    Memo1 = bemerkung.memo;
    auto* bem = bemerkung.spalte;
    Memo1->installEventFilter(this);
    zeichen_grenze_setzen(Memo1, zeichen_grenze(0), {}, Zeilenende::CrLf);  // stored with CR LF line ends
    // Mouse events of a text edit go to its viewport, not to the edit itself, so eventFilter()
    // needs this second filter to see clicks into the remark.
    Memo1->viewport()->installEventFilter(this);
    bem->addWidget(Memo1, 1);
    auto* zurueck = new QHBoxLayout;
    zurueck->addStretch(1);
    Button[8]->setFixedSize(100, 30);
    zurueck->addWidget(Button[8]);
    zurueck->addStretch(1);
    bem->addLayout(zurueck);
    return GroupBox4;
}

QFrame* Tkh_eingabe::listen_bauen() {
    Panel4 = panel_anlegen(this, QStringLiteral("Panel4"));
    auto* rechts_lay = new QVBoxLayout(Panel4);
    rechts_lay->setContentsMargins(0, 0, 0, 0);
    // picklisten_bauen() fills the ListBox array and reports a click with the list number and the
    // entry; the entry can be null, which ListBoxClick() checks.
    GroupBox2 = picklisten_bauen(Panel4, ListBox, 220, 0, [this](int n, QListWidgetItem* e) { ListBoxClick(n, e); });
    rechts_lay->addWidget(GroupBox2);
    return Panel4;
}

QFrame* Tkh_eingabe::knopfleiste_bauen() {
    const Knopfbalken balken = knopfbalken_anlegen(this);
    Panel2 = balken.panel;
    auto* leiste = balken.reihe;
    leiste->setSpacing(5);
    leiste->addStretch(1);
    for (int i : {1, 2, 3, 4, 5, 14}) {
        Button[i]->setFixedSize(100, 30);
        leiste->addWidget(Button[i]);
    }
    leiste->addStretch(1);
    return Panel2;
}

void Tkh_eingabe::verbindungen() {
    // Whether the address, document and lab buttons are enabled is decided once, while the window
    // is built, and not again at each opening.
    Button[3]->setEnabled(besuch_adressen_verfuegbar());
    // "Adressen": the address entry over this window; afterwards the lists hold the addresses.
    connect(Button[3], &QPushButton::clicked, this, [this] {
        gesperrt_erfassen(GroupBox1, Panel2, [] { besuch_adressen_erfassen(QString()); });
        listen_laden();
    });
    Button[13]->setEnabled(besuch_dokumente_verfuegbar());
    // "Scannen": the documents of this stay, under the id its save will give.
    connect(Button[13], &QPushButton::clicked, this, [this] {
        const Aufenthaltsuebergabe u = uebergabe(Uebergabeziel::Medikamente);
        besuch_dokumente_oeffnen({QString(), u.arzt, u.diagnose, u.datum, u.kennung});
    });
    Button[6]->setEnabled(besuch_labor_verfuegbar());
    // "Laborwerte": the lab entry for this stay; only its empty fields take the stay's values.
    connect(Button[6], &QPushButton::clicked, this, [this] {
        if (!besuch_labor_verfuegbar()) return;
        const Aufenthaltsuebergabe u = uebergabe(Uebergabeziel::Laborwerte);
        besuch_labor_haken().erfassen({u.fachrichtung, u.arzt, u.patient, u.diagnose, u.datum, u.kennung}, true, false);
    });

    connect(Button[1], &QPushButton::clicked, this, &Tkh_eingabe::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &Tkh_eingabe::Button2Click);
    connect(Button[4], &QPushButton::clicked, this, &Tkh_eingabe::Button4Click);
    connect(Button[5], &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button[8], &QPushButton::clicked, this, &Tkh_eingabe::Button8Click);
    connect(Button[9], &QPushButton::clicked, this, &Tkh_eingabe::Button9Click);
    connect(Button[10], &QPushButton::clicked, this, &Tkh_eingabe::Button10Click);
    connect(Button[11], &QPushButton::clicked, this, &Tkh_eingabe::Button11Click);
    connect(Button[12], &QPushButton::clicked, this, &Tkh_eingabe::Button12Click);
    connect(Button[14], &QPushButton::clicked, this, &Tkh_eingabe::Button14Click);
    connect(Button[7], &QPushButton::clicked, this, &Tkh_eingabe::Button7Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tkh_eingabe::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tkh_eingabe::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tkh_eingabe::SpeedButton3Click);
    // The row shown is kept in the row buffer as it is typed.
    for (int n = 10; n <= 15; ++n)
        connect(Edit[n], &QLineEdit::textChanged, this, [this] {
            // While dsAnzeigen() fills the fields one after another, each change would otherwise
            // write a mix of the old and the new row into the buffer.
            if (!zeile_laden_) dsSpeichern();
        });
}

// ---- Opening ----

void Tkh_eingabe::vorbereiten() {
    // Set before any field changes, because a change in Edit10..Edit15 is stored at once into the
    // row this number names.
    behandlung_nr = 1;
    setWindowTitle(kBehandlungsdatenTitel + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    DateEdit1->datum_setzen(QDate::currentDate());
    listen_laden();
    liste_zeigen(1);
    seite_daten();
    // With kh_uebernahme at 1 the texts, DateEdit2, DateEdit3 and the row buffer stay as they are,
    // so an existing stay can be carried on; any other value starts with empty fields and the
    // preset patient.
    if (kh_uebernahme != 1) {
        Edit[1]->clear();
        // Clearing Edit10..Edit15 fires textChanged, which stores the half-cleared fields into row
        // 1. The buffer is therefore emptied after this loop and not before it.
        for (int n = 3; n <= 16; ++n) Edit[n]->clear();
        Edit[2]->setText(vorgabe_patient);
        DateEdit1->leeren();
        DateEdit2->leeren();
        DateEdit3->leeren();
        // The remark keeps its text from the last use, as in the visit entry.
        puffer.leeren();
    }
    // Brings the fields in line with row 1 of the buffer, also when the buffer was kept and the
    // fields still show a later row from the last use.
    dsAnzeigen();
    beschriftungen_setzen();
    Edit[17]->setReadOnly(true);
    kennung_ermitteln();
    Edit[1]->setFocus();
}

void Tkh_eingabe::beschriftungen_setzen() {
    // The slots do not run parallel to the labels: Label1..Label9 take slots 2 to 10,
    // Label10..Label15 take 12 to 17, and Label16 takes the slot 11 left between them.
    for (int i = 1; i <= 9; ++i) Label[i]->setText(slot(i + 1));
    for (int i = 10; i <= 15; ++i) Label[i]->setText(slot(i + 2));
    Label[16]->setText(slot(11));
    Label[22]->setText(QString::number(behandlung_nr));
}

void Tkh_eingabe::listen_laden() {
    for (int n = 1; n <= kListen; ++n) {
        // The lists are refilled after every save attempt and address entry, so without clearing
        // them the entries would pile up.
        ListBox[n]->clear();
        ListBox[n]->addItems(listen_sortiert(auswahl::eintraege(auswahl::liste(auswahl::kKhEingabe, n))));
    }
}

void Tkh_eingabe::liste_zeigen(int n) {
    // The heading changes only when liste_allein_zeigen() returns true; otherwise the old one
    // stays.
    if (liste_allein_zeigen(ListBox.alle(), n)) GroupBox2->setTitle(listen_titel(n));
}

// The leading :: is needed: inside the class the plain name means this method, which hides the
// free function of the same name.
int Tkh_eingabe::gezeigte_liste() const { return ::gezeigte_liste(ListBox.alle()); }

void Tkh_eingabe::seite_daten() {
    // The flag and the visible page have to change together, since the flag decides whether Enter
    // moves to the next field or belongs to the remark.
    bemerkung_modus_ = false;
    GroupBox4->hide();
    GroupBox1->show();
}

void Tkh_eingabe::kennung_zeigen(int kennung) { Edit[17]->setText(QString::number(kennung)); }

// ---- Treatment rows ----

void Tkh_eingabe::dsSpeichern() {
    // The order of the texts is the order of the row's members as dsAnzeigen() reads them: Edit10
    // is behandlung, Edit11 art, and so on to Edit15 with bemerkung.
    puffer.zeile_setzen(behandlung_nr, {Edit[10]->text(), Edit[11]->text(), Edit[12]->text(), Edit[13]->text(),
                                        Edit[14]->text(), Edit[15]->text()});
}

void Tkh_eingabe::dsAnzeigen() {
    Label[22]->setText(QString::number(behandlung_nr));
    // The row is copied before the first field is set, so nothing that happens to the buffer
    // meanwhile can change what is shown.
    const Behandlung b = puffer.zeile(behandlung_nr);
    zeile_laden_ = true;
    Edit[10]->setText(b.behandlung);
    Edit[11]->setText(b.art);
    Edit[12]->setText(b.wirksamkeit);
    Edit[13]->setText(b.behandelt_von);
    Edit[14]->setText(b.hilfsmittel);
    Edit[15]->setText(b.bemerkung);
    zeile_laden_ = false;
}

void Tkh_eingabe::Button9Click() {
    dsSpeichern();
    behandlung_nr = 1;
    dsAnzeigen();
}

void Tkh_eingabe::Button10Click() {
    // At row 1 nothing is stored or redrawn; the typed text is in the buffer already through
    // textChanged.
    if (behandlung_nr <= 1) return;
    dsSpeichern();
    --behandlung_nr;
    dsAnzeigen();
}

void Tkh_eingabe::Button11Click() {
    if (behandlung_nr < Behandlungspuffer::kZeilen) {
        dsSpeichern();
        ++behandlung_nr;
        dsAnzeigen();
    }
    // Runs on the last row too: the row number then stays, but the cursor still goes to the first
    // treatment field and its list is shown.
    feld_betreten(10);
}

void Tkh_eingabe::Button12Click() {
    dsSpeichern();
    behandlung_nr = Behandlungspuffer::kZeilen;
    dsAnzeigen();
}

// ---- Fields and lists ----

void Tkh_eingabe::feld_betreten(int feld) {
    Edit[feld]->setFocus();
    // Called directly because a field that already has the focus gets no new FocusIn event, and
    // eventFilter() would then not switch the list.
    liste_zeigen(liste_des_felds(feld));
}

void Tkh_eingabe::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (eintrag) {
        // Maps the list to its field: list 7 fills Edit7, list 8 fills Edit10 and list 13 fills
        // Edit15. The branches below choose where the cursor goes next.
        const int feld = n <= 7 ? n : n + 2;
        Edit[feld]->setText(eintrag->text());
        if (n <= 6) {
            feld_betreten(n + 1);
        } else if (n == 7 || n == 12) {
            // The next list is shown beside the following field; the heading stays.
            const QString titel = GroupBox2->title();
            Edit[n == 7 ? 8 : 15]->setFocus();
            liste_zeigen(n + 1);
            // Has to come last: focusing Edit15 already switches list and heading through
            // eventFilter(), and liste_zeigen() sets the heading as well.
            GroupBox2->setTitle(titel);
        } else if (n == 13) {
            Edit[16]->setFocus();  // the list stays as it is
        } else {
            feld_betreten(feld + 1);
        }
    }
    // Lists 8 to 13 belong to the treatment fields, so the current row is stored and shown again,
    // even when the click hit no entry.
    if (n >= 8) {
        dsSpeichern();
        dsAnzeigen();
    }
}

void Tkh_eingabe::SpeedButton1Click() { DateEdit2->leeren(); }
void Tkh_eingabe::SpeedButton2Click() { DateEdit1->leeren(); }
void Tkh_eingabe::SpeedButton3Click() { DateEdit3->leeren(); }

Aufenthaltseingabe Tkh_eingabe::eingabe() const {
    Aufenthaltseingabe e;
    aufenthalt_texte_lesen(e, Edit.alle());
    e.datum = DateEdit3->text();
    e.aufenthalt_vom = DateEdit1->text();
    e.aufenthalt_bis = DateEdit2->text();
    e.stationaer = CheckBox2->isChecked();
    e.bemerkung = Memo1->toPlainText();
    // toInt() gives 0 when Edit17 holds no number, for instance when it is empty.
    e.kennung = Edit[17]->text().toInt();
    e.zeilen = puffer;
    return e;
}

// ---- Buttons ----

void Tkh_eingabe::Button1Click() {
    // A return inside leaves only the lambda. The book is read again and the lists are reloaded
    // after it in every case, also when the input was rejected or the save failed.
    [&] {
        naechste_kennung = 1;
        datum_text = DateEdit3->text();
        if (!datum_pruefen()) {
            meldung(kFalschesDatumMeldung, MeldungArt::Information);
            return;
        }
        // The stay's own dates may stay empty.
        if (TDatumEdit* falsch = falsches_datum({DateEdit1, DateEdit2})) {
            meldung(kFalschesDatumMeldung, MeldungArt::Information);
            falsch->setFocus();
            return;
        }
        // The comparison goes byte by byte against a blank date. A date such as 01.02.2024 starts
        // with the digit 0 (0x30), which is greater than the blank (0x20), and passes; an empty
        // text or the blank mask itself is not greater and is rejected.
        if (Edit[1]->text().isEmpty() || !(cp1252::encode(datum_text) > QByteArrayLiteral(" . .   "))) {
            meldung(kAufenthaltEingabePflichtfelder, MeldungArt::Information);
            setWindowTitle(QStringLiteral("Daten eingeben"));
            return;
        }
        // An id that could not be checked against the book is never stored.
        if (!kennung_gueltig_ && !kennung_ermitteln()) return;

        // Puts the shown row into the buffer before eingabe() takes the buffer over into the
        // record.
        dsSpeichern();
        buch_satz = aufenthalt_satz_bauen(eingabe());
        if (!buch_speichern()) return;  // the store has reported the failure

        setWindowTitle(kDatensatzGespeichert);
        buch_geaendert = 1;
        // The id just shown is used up by the saved stay, so the next one is fetched at once, even
        // when the fields are kept for another entry.
        kennung_ermitteln();
        if (!CheckBox1->isChecked()) {
            // Edit17 is left out because it already holds the id for the next stay. The row number
            // is not reset; the buffer is emptied below, so the shown row is blank like the
            // others.
            for (int n = 1; n <= 15; ++n) Edit[n]->clear();
            DateEdit1->leeren();
            DateEdit2->leeren();
            DateEdit3->leeren();
            Memo1->clear();
            puffer.leeren();
        }
    }();
    buch_lesen();
    listen_laden();
    besuch_adressen_laden();
    feld_betreten(1);
}

void Tkh_eingabe::Button2Click() {
    // From here on Enter is no longer taken as a jump to the next field, until seite_daten()
    // resets the flag.
    bemerkung_modus_ = true;
    GroupBox1->hide();
    GroupBox4->show();
    (void)zeilenumbruch_einfuegen(Memo1);  // not into a full remark, whose end the save would cut
    Memo1->setFocus();
}

void Tkh_eingabe::Button8Click() {
    seite_daten();
    feld_betreten(1);
}

void Tkh_eingabe::Button4Click() { eingabe_beenden(this); }

void Tkh_eingabe::Button14Click() {
    haupt_befehl(befehl_name::kBeschriftungenKrankenhausReha);
    // The label editor has given the main window back; this window is still open.
    haupt_zuruecktreten();
    // The new captions are taken from kor_menue_satz in memory, which the label editor has read
    // again after its save.
    beschriftungen_setzen();
}

void Tkh_eingabe::done(int r) {
    // Reset here and not in the button handlers, so closing by title bar or Escape gives the main
    // window back in the same way.
    aufruf_aus_editor = 0;
    haupt_zurueckkehren();
    TFenster::done(r);
}

// ---- Keys ----

void Tkh_eingabe::keyPressEvent(QKeyEvent* e) {
    // Catches Enter from controls without the event filter, such as a focused button. For filtered
    // fields eventFilter() has already consumed the key.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !bemerkung_modus_) {
        naechstes_feld(true);
        return;
    }
    TFenster::keyPressEvent(e);
}

// Down and Up: the chain of the fields; Up from the first treatment field skips the date of
// admission, Up from DateEdit1 goes back to the last treatment field.
void Tkh_eingabe::tasten_setzen() {
    tasten_kette_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], Edit[6], Edit[7], Edit[8], Edit[9], DateEdit3,
                         Edit[10], Edit[11], Edit[12], Edit[13], Edit[14], Edit[15], Edit[16], DateEdit1, DateEdit2});
    tasten_ziel_setzen(Edit[1], Qt::Key_Up, nullptr);
    tasten_ziel_setzen(Edit[10], Qt::Key_Up, Edit[9]);
    tasten_ziel_setzen(DateEdit1, Qt::Key_Up, Edit[15]);
    // DateEdit2 is the last link of the chain, so its Down key needs a target of its own.
    tasten_ziel_setzen(DateEdit2, Qt::Key_Down, CheckBox1);
}

bool Tkh_eingabe::eventFilter(QObject* o, QEvent* e) {
    if (!Memo1) return TFenster::eventFilter(o, e);  // still being built
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        bemerkung_modus_ = true;
        Memo1->setFocus();
        (void)zeilenumbruch_einfuegen(Memo1);  // not into a full remark, whose end the save would cut
        return false;
    }
    // Keys in the remark go straight to the text edit, past the base class filter, so Enter and
    // the arrow keys keep their editing meaning.
    if (o == Memo1 && e->type() == QEvent::KeyPress) return false;

    // 0 means the object is none of the numbered fields; liste_des_felds(0) is 0 as well, so no
    // list is switched for it.
    int feld = 0;
    for (int n = 1; n <= 17; ++n)
        if (o == Edit[n]) feld = n;

    if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries KeypadModifier and has to count like the main key;
        // combinations such as Shift+Enter are left to the base class.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !bemerkung_modus_) {
                naechstes_feld(true);
                // Consumes the key. If it went on, the line edit would pass it up to
                // keyPressEvent(), which would jump a second time and skip a field.
                return true;
            }
        }
    }
    // The mouse press is needed besides FocusIn: a click into the field that already has the focus
    // brings its list back after another one was shown.
    if (liste_des_felds(feld) > 0 && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        liste_zeigen(liste_des_felds(feld));
    return TFenster::eventFilter(o, e);
}

void Tkh_eingabe::Button7Click() {
    // The medications link to the id the next save gives this stay; the entry's fields that
    // hold something already keep it.
    const Aufenthaltsuebergabe u = uebergabe(Uebergabeziel::Medikamente);
    // Filled from what is on the screen now, so the stay need not be saved before its medications
    // are entered.
    Medikamentenaufruf a;
    a.fachrichtung = u.fachrichtung;
    a.arzt = u.arzt;
    a.patient = u.patient;
    a.mit_patient = true;
    a.diagnose = u.diagnose;
    a.datum = u.datum;
    a.kennung = QString::number(u.kennung);
    a.nur_leere = true;
    haupt_medikamente(a);
}
