/*
 * Builds the settings window with its four tab pages and moves values between its fields and the
 * global records stamm_satz, haus_satz and zuza_stamm_satz. fuellen copies records into the
 * fields; werte_uebernehmen checks the fields and copies them back, and "Speichern" and
 * "Berechnen" write to disk only after it succeeds. Some handlers change a record at once instead,
 * such as those for the button width and the co-payment switch. Other windows are reached through
 * the hooks in EinstellHaken, and an unset hook is skipped. Signals are connected in the
 * constructor, so filling the fields can trigger the handlers too.
 */
#include "settings/teinstell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "settings/ordnerbaum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "platform/short_string.h"
#include "storage/aktualisieren.h"
#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/buch_texte.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/medlab.h"
#include "storage/stamm.h"
#include "storage/zuzahlung.h"

namespace {

const QString kFreibetragKinder = QStringLiteral("Anrechenbarer Freibetrag für Kinder");

// One shared set of hooks for the whole program, built on first use. Entries that nobody has set
// are empty, so callers test a hook before calling it.
EinstellHaken& haken() {
    static EinstellHaken h;
    return h;
}

constexpr int kKnopfVorgabe = 70;

// Both limits are included and match the range of RxSpinEdit4. A width outside them falls back to
// 70 and not to the nearest limit: 41 stays 41, but 40 and 120 both become 70.
int knopfbreite_gueltig(int breite) { return breite >= 41 && breite <= 119 ? breite : kKnopfVorgabe; }

QLabel* beschriftung(const QString& text, QWidget* eltern, const char* name = nullptr) {
    auto* l = new QLabel(text, eltern);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A page of the tab control with its own panel (coloured as a panel).
QWidget* seite(QTabWidget* reiter, const char* name, const QString& titel, QVBoxLayout** inhalt) {
    // Created without a parent; addTab below hands the page to the tab control, which then owns
    // it.
    auto* s = new QWidget;
    s->setObjectName(QString::fromLatin1(name));
    auto* aussen = new QVBoxLayout(s);
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* flaeche = new QFrame(s);
    flaeche->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    flaeche->setAutoFillBackground(true);
    aussen->addWidget(flaeche);
    *inhalt = new QVBoxLayout(flaeche);
    (*inhalt)->setContentsMargins(14, 12, 14, 12);
    (*inhalt)->setSpacing(10);
    reiter->addTab(s, titel);
    return s;
}

QPushButton* knopf(const char* name, const QString& text, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    // Qt makes buttons in a dialog auto-default, so without this Enter in an input field could
    // press one of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

TWaehrungEdit* betragsfeld(const char* name, int stellen, QWidget* eltern) {
    auto* e = new TWaehrungEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    // Any value of stellen other than 0 gives two decimals. The part after the semicolon is the
    // form for negative amounts.
    e->anzeigeformat_setzen(stellen == 0 ? QStringLiteral(",0;-,0") : QStringLiteral(",0.00;-,0.00"));
    e->setFixedWidth(120);
    return e;
}

TSpinEdit* zahlfeld(const char* name, int von, int bis, QWidget* eltern) {
    auto* e = new TSpinEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    // QSpinBox forces values set by code into this range. A stored value outside it therefore
    // appears as the nearest limit, and saving the window then stores that limit.
    e->setRange(von, bis);
    e->setFixedWidth(80);
    return e;
}

// The files of the three sorts.
const Dateiart* const kSortArten[] = {&dateiart::sal, &dateiart::med, &dateiart::lab};

}  // namespace

// Replaces the whole set, so a hook missing from h is gone afterwards. fuellen enables "Berechnen"
// according to the hook present at that moment, so a hook set later takes effect there only with
// the next filling.
void einstell_haken_setzen(EinstellHaken h) { haken() = std::move(h); }
const EinstellHaken& einstell_haken() { return haken(); }

// The text promises that nothing was saved, so it fits only before the first value has been taken
// over.
QString zahl_fehler_text(const QString& feld, const QString& text) {
    return QStringLiteral("\n  \"") + text + QStringLiteral("\" ist keine gültige Zahl für \"") + feld +
           QStringLiteral("\".  \n  Es wurde nichts gespeichert.  \n");
}

QString TEinstell::kinder_text(int kinder) {
    // 0 and 1 take the singular: "0 Kind", "1 Kind", "2 Kinder".
    return QString::number(kinder) + (kinder < 2 ? QStringLiteral(" Kind") : QStringLiteral(" Kinder"));
}

QStringList TEinstell::zuzahlungsbuecher() {
    QStringList r;
    for (const QString& datei : dateien_auflisten(daten_pfad, dateimaske::kZuz)) {
        // completeBaseName cuts only the last extension, so dots inside a book's name survive.
        const QString name = QFileInfo(datei).completeBaseName();
        // Blank names are dropped, and of names that differ only in upper and lower case the first
        // one found stays.
        if (!auswahl::nicht_leer_blank(name) || r.contains(name, Qt::CaseInsensitive)) continue;
        r << name;
    }
    return r;
}

TEinstell::TEinstell(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TEinstell"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    hilfe_kontext_setzen(2700);
    versatz_setzen(0, 0, 50);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(seiten_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Needs the pages and the button bar complete, because it connects through the member pointers
    // that those builders set.
    verbindungen();
    resize(760, 560);
}

QFrame* TEinstell::seiten_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* seiten = new QVBoxLayout(Panel1);
    seiten->setContentsMargins(8, 8, 8, 8);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    seiten->addWidget(PageControl1);
    // The order of these calls is the order of the tabs; each builder adds its page to
    // PageControl1, which therefore has to exist first.
    anzeige_seite_bauen();
    zuzahlung_seite_bauen();
    impfbuch_seite_bauen();
    apotheke_seite_bauen();
    return Panel1;
}

void TEinstell::anzeige_seite_bauen() {
    QVBoxLayout* s1 = nullptr;
    TabSheet1 = seite(PageControl1, "TabSheet1", QStringLiteral("Einstellungen 1"), &s1);
    auto* gruppe = new QGroupBox(QStringLiteral("Anzeige"), TabSheet1);
    auto* g = new QGridLayout(gruppe);
    g->setHorizontalSpacing(8);
    RxSpinEdit1 = zahlfeld("RxSpinEdit1", 0, 9999, gruppe);
    auto* termine = new QHBoxLayout;
    termine->setSpacing(8);
    termine->addWidget(beschriftung(QStringLiteral("Termine bis "), gruppe, "Label1"));
    termine->addWidget(RxSpinEdit1);
    termine->addWidget(
        beschriftung(QStringLiteral("Tage nach dem Termin im Datenbildschirm anzeigen."), gruppe, "Label2"));
    termine->addStretch(1);
    g->addLayout(termine, 0, 0, 1, 3);
    CheckBox1 = new QCheckBox(QStringLiteral("Termine je nach Nähe des Termins mit Farben hinterlegen."), gruppe);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, 1, 0, 1, 3);

    Label10 = beschriftung(QStringLiteral("Währungsbezeichnung"), gruppe, "Label10");
    Edit9 = new QLineEdit(gruppe);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    // Three characters is also the length that werte_uebernehmen stores and that Button4Click
    // fills.
    Edit9->setMaxLength(3);
    Edit9->setFixedWidth(60);
    Button4 = knopf("Button4", QStringLiteral("€"), gruppe);
    Button4->setFixedWidth(36);
    auto* waehrung = new QHBoxLayout;
    waehrung->addWidget(Edit9);
    waehrung->addWidget(Button4);
    waehrung->addStretch(1);
    g->addWidget(Label10, 2, 0);
    g->addLayout(waehrung, 2, 1, 1, 2);

    RxSpinEdit2 = zahlfeld("RxSpinEdit2", 1, 999, gruppe);
    g->addWidget(beschriftung(QStringLiteral("Spaltenhöhe in Tabellen"), gruppe, "Label3"), 3, 0);
    g->addWidget(RxSpinEdit2, 3, 1);

    RadioButton4 = new QRadioButton(QStringLiteral("Weite der Programmbutton anpassen."), gruppe);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RxSpinEdit4 = zahlfeld("RxSpinEdit4", 41, 119, gruppe);
    // Stays locked until RadioButton4 is chosen; RadioButton4Click opens it.
    RxSpinEdit4->setEnabled(false);
    g->addWidget(RadioButton4, 4, 0);
    g->addWidget(RxSpinEdit4, 4, 1);

    CheckBox3 = new QCheckBox(QStringLiteral("Priscus-Liste bei der Dateneingabe anzeigen."), gruppe);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    g->addWidget(CheckBox3, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    s1->addWidget(gruppe);

    auto* sort = new QGroupBox(QStringLiteral("Sortierung nach Datum"), TabSheet1);
    auto* gs = new QGridLayout(sort);
    gs->addWidget(beschriftung(QStringLiteral("Sortierrichtung"), sort, "Label29"), 0, 0);
    ComboBox1 = new QComboBox(sort);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order is tied to the stored value: index 0 is sortierung 1 and index 1 is sortierung 2.
    // fuellen, werte_uebernehmen and sortieren all convert by this offset of 1, so reordering the
    // entries would turn the direction round.
    ComboBox1->addItems({QStringLiteral("aufsteigend"), QStringLiteral("absteigend")});
    // Adding entries to an empty combo box selects the first one. Index -1 keeps "no direction
    // chosen" distinct from "aufsteigend".
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(140);
    gs->addWidget(ComboBox1, 0, 1);
    Button8 = knopf("Button8", QStringLiteral("Salvorantesbuch sortieren"), sort);
    Button9 = knopf("Button9", QStringLiteral("Medikamente sortieren"), sort);
    Button10 = knopf("Button10", QStringLiteral("Laborwerte sortieren"), sort);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(10);
    for (QPushButton* b : {Button8, Button9, Button10}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    gs->addLayout(knoepfe, 1, 0, 1, 3);
    // Empty until sortieren reports a successful run here.
    Label30 = beschriftung(QString(), sort, "Label30");
    gs->addWidget(Label30, 2, 0, 1, 3);
    gs->setColumnStretch(2, 1);
    s1->addWidget(sort);
    s1->addStretch(1);
}

void TEinstell::zuzahlung_seite_bauen() {
    QVBoxLayout* s2 = nullptr;
    TabSheet2 = seite(PageControl1, "TabSheet2", QStringLiteral("Zuzahlung"), &s2);
    auto* gruppe = new QGroupBox(QStringLiteral("Zuzahlungskriterien"), TabSheet2);
    auto* g = new QGridLayout(gruppe);
    g->setHorizontalSpacing(8);
    ToggleSwitch1 = new QCheckBox(QStringLiteral("Nein"), gruppe);
    ToggleSwitch1->setObjectName(QStringLiteral("ToggleSwitch1"));
    g->addWidget(beschriftung(QStringLiteral("Sollen diese  Zuzahlungskriterien zur Anwendung kommen"), gruppe,
                              "Label4"),
                 0, 0);
    g->addWidget(ToggleSwitch1, 0, 1, 1, 2);

    CurrencyEdit1 = betragsfeld("CurrencyEdit1", 0, gruppe);
    CurrencyEdit2 = betragsfeld("CurrencyEdit2", 0, gruppe);
    CurrencyEdit4 = betragsfeld("CurrencyEdit4", 0, gruppe);
    // The income is the one amount shown with two decimals; the two allowances and the percentage
    // are shown as whole numbers.
    CurrencyEdit3 = betragsfeld("CurrencyEdit3", 2, gruppe);
    RxSpinEdit3 = zahlfeld("RxSpinEdit3", 0, 99, gruppe);
    // These three labels stand beside the amounts and get the stored currency text in fuellen.
    Label7 = beschriftung(QString(), gruppe, "Label7");
    Label15 = beschriftung(QString(), gruppe, "Label15");
    Label16 = beschriftung(QString(), gruppe, "Label16");
    g->addWidget(beschriftung(QStringLiteral("Freibetrag für nicht mitverdienenden Ehepartner "), gruppe, "Label5"),
                 1, 0);
    g->addWidget(CurrencyEdit1, 1, 1);
    g->addWidget(Label7, 1, 2);
    g->addWidget(beschriftung(kFreibetragKinder, gruppe, "Label6"), 2, 0);
    g->addWidget(CurrencyEdit2, 2, 1);
    g->addWidget(Label15, 2, 2);
    g->addWidget(beschriftung(QStringLiteral("Maximale Zuzahlung in Prozent"), gruppe, "Label8"), 3, 0);
    g->addWidget(CurrencyEdit4, 3, 1);
    g->addWidget(beschriftung(QStringLiteral("%"), gruppe, "Label9"), 3, 2);
    g->addWidget(beschriftung(QStringLiteral("Anzahl anrechenbarer Kinder"), gruppe, "Label11"), 4, 0);
    g->addWidget(RxSpinEdit3, 4, 1);
    g->addWidget(beschriftung(QStringLiteral(" Anrechenbarer Bruttoverdienst"), gruppe, "Label12"), 5, 0);
    g->addWidget(CurrencyEdit3, 5, 1);
    g->addWidget(Label16, 5, 2);
    Button5 = knopf("Button5", QStringLiteral("Berechnen"), gruppe);
    Button6 = knopf("Button6", QStringLiteral("Freibeträge einfügen, falls nicht vorhanden"), gruppe);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(10);
    Button5->setMinimumWidth(120);
    knoepfe->addWidget(Button5);
    knoepfe->addWidget(Button6);
    knoepfe->addStretch(1);
    g->addLayout(knoepfe, 6, 0, 1, 4);
    g->setColumnStretch(3, 1);
    s2->addWidget(gruppe);

    auto* kosten = new QGroupBox(QStringLiteral("Kosten bei Arztbesuchen"), TabSheet2);
    auto* k = new QGridLayout(kosten);
    RadioButton1 = new QRadioButton(QStringLiteral("Keine Kosten bei Arztbesuchen in Zuzahlungsbuch übernehmen."), kosten);
    RadioButton2 = new QRadioButton(QStringLiteral("Kosten bei Arztbesuchen ins eigene Zuzahlungsbuch übernehmen."), kosten);
    RadioButton3 =
        new QRadioButton(QStringLiteral("Kosten bei Arztbesuchen in ein anderes Zuzahlungsbuch übernehmen."), kosten);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    k->addWidget(RadioButton1, 0, 0, 1, 3);
    k->addWidget(RadioButton2, 1, 0, 1, 3);
    k->addWidget(RadioButton3, 2, 0, 1, 3);
    Edit22 = new QLineEdit(kosten);
    Edit22->setObjectName(QStringLiteral("Edit22"));
    // The same limit of 30 characters is applied to the chosen name in Button7Click.
    Edit22->setMaxLength(30);
    Edit22->setReadOnly(true);  // a book's name, taken from the chooser only
    Edit22->setFixedWidth(220);
    Button7 = knopf("Button7", QStringLiteral("Zuzahlungsbuch auswählen"), kosten);
    k->addWidget(Edit22, 3, 0);
    k->addWidget(Button7, 3, 1);
    k->setColumnStretch(2, 1);
    // Both belong to the third choice only; ZuzahlungsartClick switches them together.
    Edit22->setEnabled(false);
    Button7->setEnabled(false);
    s2->addWidget(kosten);
    s2->addStretch(1);
    // From top to bottom, as the page shows them.
    tab_folge_setzen({ToggleSwitch1, CurrencyEdit1, CurrencyEdit2, CurrencyEdit4, RxSpinEdit3, CurrencyEdit3, Button5,
                      Button6, RadioButton1, RadioButton2, RadioButton3, Edit22, Button7});
}

void TEinstell::impfbuch_seite_bauen() {
    QVBoxLayout* s3 = nullptr;
    TabSheet3 = seite(PageControl1, "TabSheet3", QStringLiteral("Impfbuch"), &s3);
    auto* gruppe = new QGroupBox(QStringLiteral("Freie Felder im Impfbuch"), TabSheet3);
    auto* g = new QGridLayout(gruppe);
    Edit2 = new QLineEdit(gruppe);
    Edit3 = new QLineEdit(gruppe);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    for (QLineEdit* e : {Edit2, Edit3}) {
        e->setMaxLength(30);
        e->setFixedWidth(260);
    }
    g->addWidget(beschriftung(QStringLiteral("Text für Sonstiges 1 im Impfbuch"), gruppe, "Label13"), 0, 0);
    g->addWidget(Edit2, 0, 1);
    g->addWidget(beschriftung(QStringLiteral("Text für Sonstiges 2 im Impfbuch"), gruppe, "Label14"), 1, 0);
    g->addWidget(Edit3, 1, 1);
    g->setColumnStretch(2, 1);
    s3->addWidget(gruppe);
    s3->addStretch(1);
}

void TEinstell::apotheke_seite_bauen() {
    QVBoxLayout* s4 = nullptr;
    TabSheet4 = seite(PageControl1, "TabSheet4", QStringLiteral("Pfad zur Hausapotheke"), &s4);
    auto* text = beschriftung(
        QStringLiteral("Wenn Sie das Programm Pharmelune für Ihre Hausapotheke benutzen, können dessen "
                       "Medikamente\nbei der Erfassung von Medikamenten in diesem Programm zur Auswahl "
                       "angeboten werden.\nWählen Sie dazu im Verzeichnisbaum den Ordner des Programms "
                       "Pharmelune aus."),
        TabSheet4, "Label17");
    s4->addWidget(text);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(beschriftung(QStringLiteral("Pfad zur Hausapotheke:"), TabSheet4, "Label18"));
    Edit1 = new QLineEdit(TabSheet4);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Limits the typed characters, and QLineEdit also cuts a longer text set by code.
    // werte_uebernehmen checks the encoded length as well, because the path is stored in bytes.
    Edit1->setMaxLength(250);
    zeile->addWidget(Edit1, 1);
    s4->addLayout(zeile);
    CheckBox2 = new QCheckBox(QStringLiteral("Medikamente der Hausapotheke  anzeigen."), TabSheet4);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    s4->addWidget(CheckBox2);
    // A click in the tree ends in RzShellTree1Click, which copies the folder into Edit1. The tree
    // itself holds no setting; the path that gets saved is the one in Edit1.
    RzShellTree1 = ordnerbaum_erzeugen(TabSheet4, QStringLiteral("RzShellTree1"),
                                       [this](const QString& o) { RzShellTree1Click(o); });
    RzShellTree1->setMinimumHeight(180);
    s4->addWidget(RzShellTree1, 1);
}

QWidget* TEinstell::knopfleiste_bauen() {
    Button1 = knopf("Button1", QStringLiteral("Speichern"), this);
    Button2 = knopf("Button2", QStringLiteral("Beenden"), this);
    Button3 = knopf("Button3", QStringLiteral("Hilfe"), this);
    for (QPushButton* b : {Button1, Button2, Button3}) b->setMinimumWidth(100);
    Panel2 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel2"));
    Panel2->layout()->setContentsMargins(8, 8, 8, 8);
    return Panel2;
}

void TEinstell::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TEinstell::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TEinstell::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TEinstell::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TEinstell::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TEinstell::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TEinstell::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TEinstell::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TEinstell::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TEinstell::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TEinstell::Button10Click);
    // toggled also fires when a button is switched off; the test lets only the switching on
    // through.
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton4Click();
    });
    // Also fires when fuellen sets a width different from the one shown, so the stored width
    // reaches the knopfbreite hook without any input by the user.
    connect(RxSpinEdit4, &QSpinBox::valueChanged, this, &TEinstell::RxSpinEdit4Change);
    connect(ToggleSwitch1, &QCheckBox::toggled, this, &TEinstell::ToggleSwitch1Click);
    // Changing from one of these buttons to another sends two signals, one off and one on.
    // Reacting to the second alone runs ZuzahlungsartClick once, when the new choice is already in
    // place.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) ZuzahlungsartClick();
        });
    connect(CheckBox2, &QCheckBox::toggled, this, &TEinstell::CheckBox2Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TEinstell::PageControl1Change);
}

// ---- Filling ----

void TEinstell::fuellen() {
    // Only a reference, so changes that handlers make to stamm_satz during the filling are seen
    // through s as well.
    const TStamm_satz& s = stamm_satz;
    RxSpinEdit1->setValue(s.termine_behalten_tage);
    CheckBox1->setChecked(s.termin_farben == 1);
    Edit9->setText(s.waehrungsbezeichnung.get());
    RxSpinEdit2->setValue(s.spaltenhoehe);
    CheckBox3->setChecked(s.priscus_pruefung == 1);
    // Stored 1 selects index 0 and stored 2 selects index 1; any other value leaves the box
    // without a choice.
    ComboBox1->setCurrentIndex(s.sortierung == 1 ? 0 : s.sortierung == 2 ? 1 : -1);
    Label30->clear();
    // "Berechnen" works only once the income calculation window is there.
    Button5->setEnabled(static_cast<bool>(haken().einkommen_berechnen));

    ToggleSwitch1->setChecked(s.zuzahlung_kriterien == 1);
    // setChecked sends toggled only when the state changes, so the text is set here too and agrees
    // with the switch in either case.
    ToggleSwitch1->setText(ToggleSwitch1->isChecked() ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    CurrencyEdit1->setValue(s.freibetrag_ehepartner);
    CurrencyEdit2->setValue(s.freibetrag_kinder);
    CurrencyEdit4->setValue(s.max_zuzahlung_prozent);
    RxSpinEdit3->setValue(s.anzahl_kinder);
    CurrencyEdit3->setValue(s.bruttoverdienst);
    const QString waehrung = s.waehrungsbezeichnung.get();
    for (QLabel* l : {Label7, Label15, Label16}) l->setText(waehrung);
    // A stored value other than 0, 1 or 2 leaves the radio buttons as they are.
    switch (s.zuzahlung_uebernahme) {
        case 0: RadioButton1->setChecked(true); break;
        case 1: RadioButton2->setChecked(true); break;
        case 2: RadioButton3->setChecked(true); break;
        default: break;
    }
    // Called directly because a button that was already checked sends no signal, and the book
    // field and its button still have to match the choice.
    ZuzahlungsartClick();
    // The stored book name may outlive a change to another choice, so it is shown only when the
    // choice is 2.
    Edit22->setText(s.zuzahlung_uebernahme == 2 ? s.zuzahlung_buch.get() : QString());

    Edit2->setText(s.sonstiges_1.get());
    Edit3->setText(s.sonstiges_2.get());

    haus_lesen();

    // The button width: 70 when the stored one is outside 41 to 119; the field stays disabled
    // until "Weite der Programmbutton anpassen." is chosen.
    stamm_satz.knopf_breite = knopfbreite_gueltig(stamm_satz.knopf_breite);
    RxSpinEdit4->setValue(stamm_satz.knopf_breite);
    RxSpinEdit4->setEnabled(RadioButton4->isChecked());

    // einstellungen_seite selects the page to open: 4 leads to TabSheet3 and 2 to TabSheet1. With
    // other values the current page stays.
    if (einstellungen_seite == 4) PageControl1->setCurrentWidget(TabSheet3);
    else if (einstellungen_seite == 2) PageControl1->setCurrentWidget(TabSheet1);
    // With a blank path the tree opens at the program's data folder.
    ordnerbaum_zeigen(RzShellTree1, Edit1->text().trimmed().isEmpty() ? daten_pfad : Edit1->text());
}

void TEinstell::haus_lesen() {
    // The leading :: selects the free function; without it the method would call itself. If
    // reading fails, the path field and the check box keep what they show.
    if (!::haus_lesen()) return;
    Edit1->setText(haus_satz.pfad.get());
    // When this changes the box, CheckBox2Click runs. It finds the same flag in haus_satz and
    // writes nothing as long as the file exists.
    CheckBox2->setChecked(haus_satz.anzeigen == 1);
}

bool TEinstell::haus_speichern() {
    // Only the path is taken from the window here; CheckBox2Click has already kept
    // haus_satz.anzeigen up to date.
    haus_satz.pfad.set(Edit1->text());
    if (::haus_speichern()) return true;
    einstellung_speicherfehler(kHausDatei);
    return false;
}

void TEinstell::Dir_hausapo() { ::Dir_hausapo(); }

// ---- Handlers ----

bool TEinstell::werte_uebernehmen(bool alle) {
    // Reports the bad field, brings its page to the front, since focus on a hidden page would not
    // be seen, and returns false so that a check can end the method with "return falsch(...)".
    auto falsch = [this](QWidget* feld, const QString& name, const QString& text) {
        meldung(zahl_fehler_text(name, text.trimmed()), MeldungArt::Fehler);
        for (QWidget* s : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
            if (s->isAncestorOf(feld)) PageControl1->setCurrentWidget(s);
        feld->setFocus();
        return false;
    };
    // Whole numbers of the spin fields; an empty field gives nullopt.
    auto ganzzahl = [](TSpinEdit* e) -> std::optional<int> {
        // cleanText leaves out a prefix or suffix, so an empty field is recognised.
        // hasAcceptableInput also refuses half-typed numbers and those outside the range of the
        // field.
        if (e->cleanText().trimmed().isEmpty() || !e->hasAcceptableInput()) return std::nullopt;
        return e->value();
    };
    // Amounts: a blank field is 0; nullopt for a text that is no amount of money (below 0 only
    // where `negativ`: the calculator's income may be negative).
    auto betrag = [](TWaehrungEdit* e, bool negativ = false) -> std::optional<double> {
        if (waehrung_leer(e->text())) return 0.0;
        const auto w = geld_lesen(e->text());
        if (!w || (*w < 0.0 && !negativ)) return std::nullopt;
        return w;
    };

    // The method works in two stages: first the checks, then the assignments to stamm_satz, so a
    // refused field leaves the record unchanged. With alle false only the values for the income
    // calculation are checked and taken; tage and hoehe then stay empty and are not read.
    std::optional<int> tage, hoehe;
    if (alle) {
        // An empty field for the days is allowed and keeps the stored number, while the row height
        // below has to be filled in.
        const bool tage_leer = RxSpinEdit1->cleanText().trimmed().isEmpty();
        tage = ganzzahl(RxSpinEdit1);
        if (!tage_leer && !tage) return falsch(RxSpinEdit1, QStringLiteral("Termine bis"), RxSpinEdit1->text());
        hoehe = ganzzahl(RxSpinEdit2);
        if (!hoehe) return falsch(RxSpinEdit2, QStringLiteral("Spaltenhöhe in Tabellen"), RxSpinEdit2->text());
    }
    const auto ehepartner = betrag(CurrencyEdit1);
    if (!ehepartner)
        return falsch(CurrencyEdit1, QStringLiteral("Freibetrag für nicht mitverdienenden Ehepartner"),
                      CurrencyEdit1->text());
    const auto kinder_frei = betrag(CurrencyEdit2);
    if (!kinder_frei) return falsch(CurrencyEdit2, kFreibetragKinder, CurrencyEdit2->text());
    std::optional<int> prozent;
    // A blank percentage keeps the stored one. Without this test betrag would turn the blank into
    // 0 and overwrite it.
    if (!waehrung_leer(CurrencyEdit4->text())) {
        const auto p = betrag(CurrencyEdit4);
        // The record takes a whole number, so only 0 to 100 without a fraction passes: 2 is
        // accepted, 1.5 fails because floor gives 1, and 101 is too large.
        if (!p || *p != std::floor(*p) || *p > 100.0)
            return falsch(CurrencyEdit4, QStringLiteral("Maximale Zuzahlung in Prozent"), CurrencyEdit4->text());
        prozent = static_cast<int>(*p);
    }
    const auto kinder = ganzzahl(RxSpinEdit3);
    if (!kinder) return falsch(RxSpinEdit3, QStringLiteral("Anzahl anrechenbarer Kinder"), RxSpinEdit3->text());
    // The only amount that may be negative, since the calculator can return such an income.
    const auto brutto = betrag(CurrencyEdit3, true);
    if (!brutto)
        return falsch(CurrencyEdit3, QStringLiteral("Anrechenbarer Bruttoverdienst"), CurrencyEdit3->text());
    if (alle) {
        const QString pfad = Edit1->text();
        // The path has to fit into 250 bytes of Windows-1252: 250 passes, 251 is refused. It is
        // checked here although haus_speichern stores it later, so that a bad path stops the
        // saving before any record changes.
        if (!cp1252::darstellbar(pfad) || cp1252::encode(pfad).size() > 250) {
            meldung(QStringLiteral("\n  Der Pfad zur Hausapotheke ist zu lang oder enthält Zeichen,  \n"
                                   "  die nicht gespeichert werden können.  \n  Es wurde nichts gespeichert.  \n"),
                    MeldungArt::Fehler);
            PageControl1->setCurrentWidget(TabSheet4);
            Edit1->setFocus();
            return false;
        }
    }

    // Every value is valid: take them.
    TStamm_satz& s = stamm_satz;
    s.freibetrag_ehepartner = *ehepartner;
    s.freibetrag_kinder = *kinder_frei;
    if (prozent) s.max_zuzahlung_prozent = *prozent;
    s.anzahl_kinder = *kinder;
    s.bruttoverdienst = *brutto;
    // The shorter mode ends here; the fields below keep their input in the window without reaching
    // the record.
    if (!alle) return true;
    if (tage) s.termine_behalten_tage = *tage;
    s.termin_farben = CheckBox1->isChecked() ? 1 : 0;
    s.waehrungsbezeichnung.set(Edit9->text().left(3));
    s.spaltenhoehe = *hoehe;
    // Takes the width from the field even if RadioButton4 was not chosen; fuellen has put the
    // stored width there, so an untouched field gives the same value back.
    s.knopf_breite = knopfbreite_gueltig(RxSpinEdit4->value());
    s.priscus_pruefung = CheckBox3->isChecked() ? 1 : 0;
    // Index 0 is stored as 1 and index 1 as 2. Without a choice the index is -1 and the stored
    // direction stays.
    if (ComboBox1->currentIndex() >= 0) s.sortierung = ComboBox1->currentIndex() + 1;
    s.zuzahlung_kriterien = ToggleSwitch1->isChecked() ? 1 : 0;
    // If none of the three is checked, the stored choice stays.
    if (RadioButton1->isChecked()) s.zuzahlung_uebernahme = 0;
    else if (RadioButton2->isChecked()) s.zuzahlung_uebernahme = 1;
    else if (RadioButton3->isChecked()) s.zuzahlung_uebernahme = 2;
    // The name is replaced only for the third choice, so the last book stays in the record when
    // another choice is saved.
    if (RadioButton3->isChecked()) s.zuzahlung_buch.set(Edit22->text());
    s.sonstiges_1.set(Edit2->text());
    s.sonstiges_2.set(Edit3->text());
    return true;
}

// Saves in a fixed order: zuza_stamm_satz, stamm_satz, then haus_satz. The first failure ends the
// method before accept(), so the window stays open with its input; what was written before that
// point stays written.
void TEinstell::Button1Click() {
    if (!werte_uebernehmen(true)) return;
    // Reads the record first, so that the fields not changed below are written back with their
    // stored contents.
    zuza_stamm_lesen();
    bool stamm_zuza = false;
    // Only allowances above 0 are passed on. With 0 in both fields zuza_stamm_satz is not written,
    // and its earlier amounts remain available to Button6Click.
    if (stamm_satz.freibetrag_ehepartner > 0) {
        zuza_stamm_satz.freibetrag_ehepartner = stamm_satz.freibetrag_ehepartner;
        stamm_zuza = true;
    }
    if (stamm_satz.freibetrag_kinder > 0) {
        zuza_stamm_satz.freibetrag_kind = stamm_satz.freibetrag_kinder;
        stamm_zuza = true;
    }
    if (stamm_zuza && !zuza_stamm_speichern()) return;
    if (!stamm_speichern()) return;
    if (!haus_speichern()) return;
    // Reached only when the three saving steps raised no error; the main window's table is then
    // reloaded so that it can show the new settings.
    accept();
    neuanlage_hinweis = 0;
    hauptfenster_tabelle_neu_laden();
    stamm_lesen();
}

void TEinstell::Button2Click() { reject(); }

// The sign is padded with two blanks to the full three characters of the field.
void TEinstell::Button4Click() { Edit9->setText(QStringLiteral("€  ")); }

void TEinstell::Button5Click() {
    // Takes only the values the calculation needs; a faulty entry among the others does not block
    // it.
    if (!werte_uebernehmen(false)) return;
    zuza_stamm_lesen();
    // Saved and read back before the hook runs, so the values handed over below are those of the
    // stored record.
    if (!stamm_speichern()) return;
    stamm_lesen();
    EinkommenVorgabe v;
    v.waehrung = stamm_satz.waehrungsbezeichnung.get();
    v.kinder = stamm_satz.anzahl_kinder;
    v.kinder_text = kinder_text(v.kinder);
    // The allowance for all children together: 2 children at 3000 each give 6000.
    v.kinder_freibetrag = v.kinder * stamm_satz.freibetrag_kinder;
    v.fenster = this;
    // The calculation may deliver its result after this window has been destroyed. The QPointer is
    // null by then and the result is dropped; a plain this would dangle.
    QPointer<TEinstell> selbst(this);
    v.ergebnis = [selbst](const QString& text) {
        // The result goes into the field only; it reaches the record when werte_uebernehmen runs
        // next.
        if (selbst) selbst->CurrencyEdit3->setText(text);
    };
    if (haken().einkommen_berechnen) haken().einkommen_berechnen(v);
}

// Replaces the contents of both allowance fields with the amounts from zuza_stamm_satz. stamm_satz
// changes only when the fields are taken over by "Speichern" or "Berechnen".
void TEinstell::Button6Click() {
    zuza_stamm_lesen();
    CurrencyEdit1->setValue(zuza_stamm_satz.freibetrag_ehepartner);
    CurrencyEdit2->setValue(zuza_stamm_satz.freibetrag_kind);
}

void TEinstell::Button7Click() {
    const QStringList buecher = zuzahlungsbuecher();
    // Tells the user that there are no books before the hook is tested, so the chooser is not
    // opened with an empty list.
    if (buecher.isEmpty()) {
        meldung(kKeineZuzahlungsbuecher, MeldungArt::Information);
        return;
    }
    if (!haken().zuzahlungsbuch_waehlen) return;
    // Guards against a choice that arrives after this window is gone, as in Button5Click.
    QPointer<TEinstell> selbst(this);
    haken().zuzahlungsbuch_waehlen(this, buecher, [selbst](const QString& name) {
        if (selbst) selbst->Edit22->setText(name.left(30));
    });
}

// Sorts one kind of record after a question to the user. art has to be 0, 1 or 2, because it also
// indexes kSortArten: 0 is the book, 1 the medicines, 2 the laboratory values.
void TEinstell::sortieren(int art) {
    Label30->clear();
    // Index 0 gives 1, index 1 gives 2, and no choice gives 0, which falls through to the stored
    // direction.
    const int richtung = ComboBox1->currentIndex() + 1;
    if (richtung == 1 || richtung == 2) {
        // The records are ordered by the direction the book stores: store the choice first.
        if (stamm_satz.sortierung != richtung) {
            stamm_satz.sortierung = richtung;
            // The new direction is saved before the question below, so it stays saved even if the
            // user answers no.
            if (!stamm_speichern()) return;
        }
    } else if (stamm_satz.sortierung != 1 && stamm_satz.sortierung != 2) {
        // Reached when neither the box nor the record holds a direction; there is nothing to sort
        // by.
        meldung(kSortRichtungFehlt);
        return;
    }
    if (frage(sortier_frage(*kSortArten[art], aktives_buch), MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Ja) !=
        Antwort::Ja)
        return;
    bool ok = false;
    switch (art) {
        case 0: ok = buch_sortieren(); break;
        case 1: ok = med_sortieren(); break;
        default: ok = lab_sortieren(); break;
    }
    // After a failed or declined run the label stays empty, since it was cleared at the start.
    if (ok) Label30->setText(kSortiertText);
}

void TEinstell::Button8Click() { sortieren(0); }
void TEinstell::Button9Click() { sortieren(1); }
void TEinstell::Button10Click() { sortieren(2); }

void TEinstell::RadioButton4Click() {
    RxSpinEdit4->setEnabled(true);
    // Starts from the width in the record. If that differs from the number shown, the change also
    // runs RxSpinEdit4Change.
    RxSpinEdit4->setValue(knopfbreite_gueltig(stamm_satz.knopf_breite));
}

// Applies the width while the user is still choosing: the record in memory changes with each step
// and the hook gets the same value. Nothing is written to disk here.
void TEinstell::RxSpinEdit4Change(int breite) {
    // The field's range already keeps to 41 to 119; the check also covers a direct call with
    // another number, which would become 70.
    breite = knopfbreite_gueltig(breite);
    stamm_satz.knopf_breite = breite;
    if (haken().knopfbreite) haken().knopfbreite(breite);
}

void TEinstell::ToggleSwitch1Click(bool an) {
    // Kept in the record at once, because PageControl1Change sets the switch from there whenever
    // its page is opened. Without this line a change of page would undo the user's choice.
    stamm_satz.zuzahlung_kriterien = an ? 1 : 0;
    ToggleSwitch1->setText(an ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

void TEinstell::ZuzahlungsartClick() {
    // Asks the button itself and not the signal, so the method gives the right result when fuellen
    // calls it as well.
    const bool anderes = RadioButton3->isChecked();
    Edit22->setEnabled(anderes);
    Button7->setEnabled(anderes);
}

// Saves the flag at once, without waiting for "Speichern". The file gets the path that haus_satz
// holds, not a new one that is still only typed in Edit1.
void TEinstell::CheckBox2Click(bool an) {
    const std::int32_t flag = an ? 1 : 0;
    // Skips the writing when nothing changes, as when haus_lesen sets the box. If the file does
    // not exist yet, it is written even with an unchanged flag.
    if (haus_satz.anzeigen == flag && QFileInfo::exists(datei_pfad(kHausDatei))) return;
    haus_satz.anzeigen = flag;
    if (!::haus_speichern()) einstellung_speicherfehler(kHausDatei);
}

void TEinstell::RzShellTree1Click(const QString& ordner) {
    // Entries of the tree that are not folders leave the path as it is.
    if (QFileInfo(ordner).isDir()) Edit1->setText(ordner);
}

void TEinstell::PageControl1Change(int) {
    // Brings the switch in line with the record when the co-payment page opens; if they already
    // agree, setChecked does nothing.
    if (PageControl1->currentWidget() == TabSheet2) ToggleSwitch1->setChecked(stamm_satz.zuzahlung_kriterien == 1);
}
