/*
 * Edits the colours, limits and display switches for self-measured values in a dialog with four
 * pages. vorbereiten() copies the global stamm_satz into kopie_, and clicks change only that copy,
 * while typed limits stay in their fields until "Speichern" parses them. Button1Click() then moves
 * the rating fields back into stamm_satz and saves, restoring the old record if that fails.
 * Controls are reached by number through arrays such as Edit and SpeedButton, so the page
 * builders, farbe_von(), farben_zeigen() and the tables below must agree on the numbering.
 */
#include "vitals/bewertung_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstddef>
#include <cstring>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {

// The rating fields of the master data, as byte ranges [von, bis).
constexpr std::pair<std::size_t, std::size_t> kBereiche[] = {
    {offsetof(TStamm_satz, blutdruck_oben), offsetof(TStamm_satz, diagramm_pef)},            // 1164 .. 1288
    {offsetof(TStamm_satz, befinden_farbe), offsetof(TStamm_satz, sicherung_status)},        // 1292 .. 1344
    {offsetof(TStamm_satz, temperatur_farben), offsetof(TStamm_satz, zuzahlung_kriterien)},  // 1352
    {offsetof(TStamm_satz, temperatur_grenze), offsetof(TStamm_satz, fueller_1376)},         // 1364 .. 1376
};

QColor farbe(std::int32_t f) { return windows_farbe(static_cast<std::uint32_t>(f)); }
// Packs the colour with red in the lowest byte, then green, then blue. Pure red gives 0x0000FF,
// and yellow (255, 255, 0) gives 255 + 65280 = 0x00FFFF. The colour constants in this dialog are
// written in the same order; alpha is dropped.
std::int32_t wert(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The colour fields keep their own colour whatever the window's colours are.
void faerben(QWidget* w, std::int32_t f) {
    // The text turns white on dark colours so that it stays readable. Lightness is the mean of the
    // largest and smallest channel: 0x000080 gives about 64 and white text, 0x80FF80 about 191 and
    // black text.
    const QColor c = farbe(f);
    w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                         .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
    w->setAutoFillBackground(true);
}

// The fifteen limit fields and their place in the record.
struct Grenze {
    // Number of the input field in Edit.
    int edit;
    // Number for grenze(), and the position in the array that Button1Click() fills.
    int index;
};
// The indices 0 to 14 each occur once, so one pass in Button1Click() fills its whole array. The
// table is needed because field numbers do not follow the record: Edit23 holds the first
// temperature limit, Edit21 the second and Edit22 the third.
const Grenze kGrenzen[] = {
    {9, 0},  {10, 1}, {11, 2}, {12, 3}, {13, 4},
    {14, 5}, {15, 6}, {16, 7}, {17, 8}, {18, 9},
    {19, 10}, {20, 11}, {23, 12}, {21, 13}, {22, 14},
};
// Limit number i (0 .. 14): 1164 .. 1208, then 1364, 1368, 1372.
std::int32_t& grenze(TStamm_satz& s, int i) {
    // Each group holds three limits, and the group's first number is subtracted. Number 7, for
    // example, fails the tests for 3 and 6, passes the one for 9 and gives blutzucker_grenze[1].
    // The reference serves for reading and writing; a number above 14 would run past the
    // temperature limits.
    if (i < 3) return s.blutdruck_oben[i];
    if (i < 6) return s.blutdruck_unten[i - 3];
    if (i < 9) return s.blutzucker_grenze[i - 6];
    if (i < 12) return s.gewicht_grenze[i - 9];
    return s.temperatur_grenze[i - 12];
}

// The text names what a click will do: `an` is shown while the box is checked and therefore offers
// to switch off.
struct Schalter {
    int box;
    const char* an;
    const char* aus;
};
// These texts replace the captions given when the pages are built, because vorbereiten() calls
// CheckBoxClick() for all seven boxes.
const Schalter kSchalter[] = {
    {1, "Farbanzeige für Schmerztagebuch ausschalten", "Farbanzeige für Schmerztagebuch einschalten"},
    {2, "Farbanzeige für BMI-Werte ausschalten", "Farbanzeige für BMI-Werte einschalten"},
    {3, "Farbanzeige für Blutdruck Werte ausschalten", "Farbanzeige für Blutdruck Werte einschalten"},
    {4, "Farbanzeige für Blutzucker Werte ausschalten", "Farbanzeige für Blutzucker Werte einschalten"},
    {5, "Farbanzeige für Körpergewichts Werte ausschalten", "Farbanzeige für Körpergewichts Werte einschalten"},
    {6, "Farbanzeige für PEF-Werte ausschalten", "Farbanzeige für PEF-Werte einschalten"},
    {7, "Farbanzeige für Temperatur Werte ausschalten", "Farbanzeige für Temperatur Werte einschalten"},
};

// Go by this mapping and not by the field names: box 2 (BMI) is kept in farbschalter_temperatur,
// while box 7 (temperature) is kept in temperatur_farben. Any number outside 1 to 6 also ends at
// temperatur_farben, so callers must stay within 1 to 7.
std::int32_t& schalter(TStamm_satz& s, int box) {
    switch (box) {
        case 1: return s.farbschalter_schmerztagebuch;  // 1224
        case 2: return s.farbschalter_temperatur;       // 1232: the BMI display
        case 3: return s.farbschalter_blutdruck;        // 1212
        case 4: return s.farbschalter_blutzucker;       // 1216
        case 5: return s.farbschalter_gewicht;          // 1220
        case 6: return s.farbschalter_pef;              // 1228
        default: return s.temperatur_farben;            // 1352
    }
}

}  // namespace

// Copies only the bytes in kBereiche, so the other master data in `nach` keeps its values even if
// it changed after kopie_ was made. A new rating field must lie inside one of these ranges, or it
// will be edited in the dialog but not saved.
void bewertung_uebernehmen(const TStamm_satz& von, TStamm_satz& nach) {
    const auto* q = reinterpret_cast<const unsigned char*>(&von);
    auto* z = reinterpret_cast<unsigned char*>(&nach);
    // The end b is the offset of the first field not copied. The range 1364 to 1376 moves 12
    // bytes, which are the three 4-byte temperature limits.
    for (const auto& [a, b] : kBereiche) std::memcpy(z + a, q + a, b - a);
}

Tf_bewertung::Tf_bewertung(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("f_bewertung"));
    setWindowTitle(QStringLiteral("Einstellungen Farbe für  Eigenmessungen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(3800);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(seiten_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    setMinimumWidth(660);
    // Needs both builders to have run, since it connects controls through the arrays they fill.
    verbindungen();
}

QFrame* Tf_bewertung::seiten_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* p1 = new QVBoxLayout(Panel1);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    p1->addWidget(PageControl1);
    // The order of these calls sets the tab indices; Button1Click() relies on the measurement page
    // being index 1.
    pef_seite_bauen();
    messwerte_seite_bauen();
    bmi_seite_bauen();
    schmerz_seite_bauen();
    return Panel1;
}

QFrame* Tf_bewertung::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    Button[1] = leisten_knopf(Panel2, 1, QStringLiteral("Speichern"));
    Button[2] = leisten_knopf(Panel2, 2, QStringLiteral("Beenden"));
    Button[3] = leisten_knopf(Panel2, 3, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (int i = 1; i <= 3; ++i) leiste->addWidget(Button[i]);
    leiste->addStretch(1);
    return Panel2;
}

void Tf_bewertung::verbindungen() {
    connect(Button[1], &QPushButton::clicked, this, &Tf_bewertung::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &Tf_bewertung::Button2Click);
    connect(Button[3], &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    // Buttons 4 to 7 are the "Grundeinstellung" buttons, one on each page. The number is captured
    // by value, so each button reports its own.
    for (int i = 4; i <= 7; ++i) connect(Button[i], &QPushButton::clicked, this, [this, i] { GrundeinstellungClick(i); });
    // toggled also fires when code changes the box, which is why vorbereiten() blocks signals
    // while it loads the states.
    for (int i = 1; i <= 7; ++i)
        connect(CheckBox[i], &QCheckBox::toggled, this, [this, i] { CheckBoxClick(i); });
    for (int i = 1; i <= 26; ++i)
        connect(SpeedButton[i], &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
}

QToolButton* Tf_bewertung::farbknopf(int nr, QWidget* in) {
    auto* b = new QToolButton(in);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(nr));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Farbe wählen"));
    SpeedButton[nr] = b;
    return b;
}

QLineEdit* Tf_bewertung::farbfeld(int nr, QWidget* in, const char* text) {
    auto* e = new QLineEdit(QString::fromUtf8(text), in);
    e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    // Only shows its caption on the rating colour; the colour is changed with the button beside
    // it.
    e->setReadOnly(true);
    e->setMinimumWidth(170);
    Edit[nr] = e;
    return e;
}

// The colour passed in is only a start value for Edit9 to Edit20, which farben_zeigen() repaints
// from the copy. The temperature fields Edit21 to Edit23 are not repainted there and keep it.
QLineEdit* Tf_bewertung::grenzfeld(int nr, QWidget* in, std::int32_t farbe) {
    auto* e = new QLineEdit(in);
    e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(70);
    faerben(e, farbe);
    Edit[nr] = e;
    return e;
}

QCheckBox* Tf_bewertung::schalter_box(int nr, QWidget* in, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), in);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(nr));
    CheckBox[nr] = c;
    return c;
}

QPushButton* Tf_bewertung::grund_knopf(int nr, QWidget* in) {
    Button[nr] = new QPushButton(QStringLiteral("Grundeinstellung"), in);
    Button[nr]->setObjectName(QStringLiteral("Button%1").arg(nr));
    Button[nr]->setAutoDefault(false);
    return Button[nr];
}

void Tf_bewertung::pef_seite_bauen() {
    auto* s1 = new QWidget;
    s1->setObjectName(QStringLiteral("TabSheet1"));
    auto* g1 = new QGridLayout(s1);
    g1->addWidget(schalter_box(6, s1, "Farbanzeige für PEF-Werte ausschalten"), 0, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("Farbeinstellungen für PEF-Werte"), s1), 1, 0, 1, 4);
    g1->addWidget(new QLabel(QStringLiteral("PEF vor & nach Medizin"), s1), 2, 0, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Bewertung AHA-Werte"), s1), 2, 2, 1, 2);
    const char* baender[] = {"Werte von 80-100 % ", "Werte von 50-80 %", "Werte unter 50%"};
    // Field and colour button share a number: 1 to 3 for these bands, 4 to 8 for the problem
    // levels below. farbe_von() and farben_zeigen() depend on it.
    for (int i = 0; i < 3; ++i) {
        g1->addWidget(farbfeld(i + 1, s1, baender[i]), 3 + i, 0);
        g1->addWidget(farbknopf(i + 1, s1), 3 + i, 1);
    }
    const char* stufen[] = {"Kein Problem", "Geringes Problem", "Mittleres Problem", "Starkes Problem",
                            "Sehr starkes Problem"};
    for (int i = 0; i < 5; ++i) {
        g1->addWidget(farbfeld(i + 4, s1, stufen[i]), 3 + i, 2);
        g1->addWidget(farbknopf(i + 4, s1), 3 + i, 3);
    }
    g1->addWidget(grund_knopf(4, s1), 8, 0, 1, 4, Qt::AlignRight);
    // The empty row below the last one takes the spare height, so the controls stay together at
    // the top.
    g1->setRowStretch(9, 1);
    PageControl1->addTab(s1, QStringLiteral("Pef-Werte"));
}

void Tf_bewertung::grenz_reihe(QGridLayout* g, int zeile, int box, const char* name,
                               const std::array<const char*, 3>& beschriftungen, const std::array<int, 3>& edits) {
    // Design colours lime, yellow, red.
    const std::int32_t design[3] = {0x00FF00, 0x00FFFF, 0x0000FF};
    QWidget* seite = g->parentWidget();
    // Collects the widgets that the check box enables or disables. Box 3 comes here twice, for the
    // upper and lower blood pressure rows, and then switches both together.
    std::vector<QWidget*>& teile = zeile_[box];
    // A null name leaves out the caption label, while an empty string still creates one without
    // text.
    if (name) {
        auto* l = new QLabel(QString::fromUtf8(name), seite);
        g->addWidget(l, zeile, 0);
        teile.push_back(l);
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = new QLabel(QString::fromUtf8(beschriftungen[i]), seite);
        auto* e = grenzfeld(edits[i], seite, design[i]);
        // Caption and field take columns 1 and 2, then 3 and 4, then 5 and 6. With the name in
        // column 0 that makes seven columns, which the check boxes on this page span.
        g->addWidget(b, zeile, 1 + 2 * i, Qt::AlignRight);
        g->addWidget(e, zeile, 2 + 2 * i);
        teile.push_back(b);
        teile.push_back(e);
    }
}

void Tf_bewertung::messwerte_seite_bauen() {
    auto* s2 = new QWidget;
    s2->setObjectName(QStringLiteral("TabSheet2"));
    auto* g2 = new QGridLayout(s2);
    // Counts the grid rows; after the last z++ it names the first free row, which gets the
    // stretch.
    int z = 0;
    const std::array<const char*, 3> bis{"Grün bis   ", "Gelb bis   ", "Rot ab   "};
    const std::array<const char*, 3> zucker{"Grün   <", "Gelb   >= ", "Rot   >"};
    const std::array<const char*, 3> gewicht{"Grün   <=", "Gelb   <= ", "Rot   >"};
    g2->addWidget(schalter_box(3, s2, "Farbanzeige für Blutdruck Werte ausschalten"), z++, 0, 1, 7);
    grenz_reihe(g2, z++, 3, "O.W.     ", bis, {9, 10, 11});
    grenz_reihe(g2, z++, 3, "U.W. ", bis, {12, 13, 14});
    g2->addWidget(schalter_box(4, s2, "Farbanzeige für Blutzucker Werte ausschalten"), z++, 0, 1, 7);
    grenz_reihe(g2, z++, 4, "", zucker, {15, 16, 17});
    g2->addWidget(schalter_box(5, s2, "Farbanzeige für Körpergewichts Werte ausschalten"), z++, 0, 1, 7);
    grenz_reihe(g2, z++, 5, "", gewicht, {18, 19, 20});
    g2->addWidget(schalter_box(7, s2, "Temperaturwerte in Grad in Tabellen mit den angezeigen Farben hinterlegen."),
                  z++, 0, 1, 7);
    // The temperature fields, without a caption: Edit23 green, Edit21 yellow, Edit22 red.
    grenz_reihe(g2, z++, 7, nullptr, gewicht, {23, 21, 22});
    g2->addWidget(grund_knopf(5, s2), z++, 0, 1, 7, Qt::AlignRight);
    g2->setRowStretch(z, 1);
    PageControl1->addTab(s2, QStringLiteral("Blut-Druck,-Zucker, Gewicht, Temp"));
}

void Tf_bewertung::bmi_seite_bauen() {
    auto* s3 = new QWidget;
    s3->setObjectName(QStringLiteral("TabSheet3"));
    auto* g3 = new QGridLayout(s3);
    g3->addWidget(new QLabel(QStringLiteral("Farbeinstellung für BMI-Wert Anzeige."), s3), 0, 0, 1, 3);
    g3->addWidget(schalter_box(2, s3, "BMI-Wertanzeige beim Körpergewicht ausschalten"), 1, 0, 1, 3);
    const char* klassen[5][2] = {{"Untergewicht", "BMI < 19"},
                                 {"Normalgewicht", "BMI 19 - 25"},
                                 {"Leichtes Übergewicht", "BMI > 25"},
                                 {"Starkes Übergewicht", "BMI > 30"},
                                 {"Extremes Übergewicht ", "BMI > 40"}};
    // Class i belongs to Panel 27 + i, colour button 9 + i and bmi_farbe[i].
    for (int i = 0; i < 5; ++i) {
        g3->addWidget(new QLabel(QString::fromUtf8(klassen[i][0]), s3), 2 + i, 0);
        auto* p = new QLabel(QString::fromUtf8(klassen[i][1]), s3);
        p->setObjectName(QStringLiteral("Panel%1").arg(27 + i));
        p->setFrameShape(QFrame::Panel);
        p->setAlignment(Qt::AlignCenter);
        p->setMinimumWidth(120);
        Panel[27 + i] = p;
        g3->addWidget(p, 2 + i, 1);
        g3->addWidget(farbknopf(9 + i, s3), 2 + i, 2);
    }
    g3->addWidget(grund_knopf(6, s3), 7, 0, 1, 3, Qt::AlignRight);
    g3->setRowStretch(8, 1);
    PageControl1->addTab(s3, QStringLiteral("BMI-Werte"));
}

void Tf_bewertung::schmerz_seite_bauen() {
    auto* s4 = new QWidget;
    s4->setObjectName(QStringLiteral("TabSheet4"));
    auto* g4 = new QGridLayout(s4);
    g4->addWidget(schalter_box(1, s4, "Farbe bei Schmerztagebuch ausschalten"), 0, 0, 1, 10);
    auto swatch = [&](int nr) {
        auto* l = new QLabel(s4);
        l->setObjectName(QStringLiteral("CurrencyEdit%1").arg(nr));
        l->setFixedSize(21, 21);
        l->setFrameShape(QFrame::Panel);
        CurrencyEdit[nr] = l;
        return l;
    };
    g4->addWidget(new QLabel(QStringLiteral("Farbe für Bewertungen von 1-3"), s4), 1, 0, 1, 10);
    for (int i = 0; i < 3; ++i) {
        g4->addWidget(swatch(1 + i), 2, 2 * i);
        g4->addWidget(farbknopf(14 + i, s4), 2, 2 * i + 1);
    }
    g4->addWidget(new QLabel(QStringLiteral("Farbe für Bewertungen von 1-10"), s4), 3, 0, 1, 10);
    // Ten swatches in two rows of five, each followed by its button. For i = 7 the row is 4 + 7 /
    // 5 = 5 and the columns are 4 and 5; the swatch is CurrencyEdit11 and its button
    // SpeedButton24, which farbe_von() maps to schmerzstaerke_farbe[7].
    for (int i = 0; i < 10; ++i) {
        g4->addWidget(swatch(4 + i), 4 + i / 5, 2 * (i % 5));
        g4->addWidget(farbknopf(17 + i, s4), 4 + i / 5, 2 * (i % 5) + 1);
    }
    g4->addWidget(grund_knopf(7, s4), 6, 0, 1, 10, Qt::AlignRight);
    g4->setRowStretch(7, 1);
    PageControl1->addTab(s4, QStringLiteral("Schmerztagebuch"));
}

void Tf_bewertung::vorbereiten() {
    // A fresh copy on each call discards what an earlier session changed but did not save.
    kopie_ = stamm_satz;
    for (const Schalter& s : kSchalter) {
        const QSignalBlocker sperre(CheckBox[s.box]);
        // Only the value 1 counts as on. With any other value the box is cleared, and
        // CheckBoxClick() below then writes 0 into the copy.
        CheckBox[s.box]->setChecked(schalter(kopie_, s.box) == 1);
    }
    // Called for every box, including those whose state did not change, so that captions and
    // enabled rows match in any case.
    for (int i = 1; i <= 7; ++i) CheckBoxClick(i);
    grenzen_zeigen();
    farben_zeigen();
    PageControl1->setCurrentIndex(0);
    vitals_zuruecktreten();
}

// Overwrites whatever has been typed, so it runs only when the limits are loaded or reset.
void Tf_bewertung::grenzen_zeigen() {
    for (const Grenze& g : kGrenzen) Edit[g.edit]->setText(QString::number(grenze(kopie_, g.index)));
}

void Tf_bewertung::farben_zeigen() {
    for (int i = 0; i < 3; ++i) {
        faerben(Edit[1 + i], kopie_.bewertung_farbe[i]);
        // The limit fields share the three band colours of the PEF page. A new colour for band 2
        // (i = 1) therefore also shows in Edit10, Edit13, Edit16 and Edit19.
        for (int e : {9 + i, 12 + i, 15 + i, 18 + i}) faerben(Edit[e], kopie_.bewertung_farbe[i]);
    }
    for (int i = 0; i < 5; ++i) faerben(Edit[4 + i], kopie_.pef_symptom_farbe[i]);
    for (int i = 0; i < 5; ++i) faerben(Panel[27 + i], kopie_.bmi_farbe[i]);
    for (int i = 0; i < 3; ++i) faerben(CurrencyEdit[1 + i], kopie_.befinden_farbe[i]);
    for (int i = 0; i < 10; ++i) faerben(CurrencyEdit[4 + i], kopie_.schmerzstaerke_farbe[i]);
}

void Tf_bewertung::zeile_schalten(int box) {
    for (QWidget* w : zeile_[box]) w->setEnabled(CheckBox[box]->isChecked());
}

void Tf_bewertung::CheckBoxClick(int nr) {
    const bool an = CheckBox[nr]->isChecked();
    for (const Schalter& s : kSchalter)
        if (s.box == nr) CheckBox[nr]->setText(QString::fromUtf8(an ? s.an : s.aus));
    schalter(kopie_, nr) = an ? 1 : 0;
    // Only these boxes have limit rows on the measurement page.
    if (nr == 3 || nr == 4 || nr == 5 || nr == 7) zeile_schalten(nr);
}

// Turns a colour button number, 1 to 26, into the colour it edits. Button 11, for example, is past
// 8 and not above 13, so it gives bmi_farbe[2]. The result refers into kopie_, so assigning to it
// changes the copy at once.
std::int32_t& Tf_bewertung::farbe_von(int nr) {
    if (nr <= 3) return kopie_.bewertung_farbe[nr - 1];
    if (nr <= 8) return kopie_.pef_symptom_farbe[nr - 4];
    if (nr <= 13) return kopie_.bmi_farbe[nr - 9];
    if (nr <= 16) return kopie_.befinden_farbe[nr - 14];
    return kopie_.schmerzstaerke_farbe[nr - 17];
}

void Tf_bewertung::SpeedButtonClick(int nr) {
    // The picker opens with the colour chosen last, not with the present colour of the clicked
    // field, which makes it easy to use one colour several times.
    const std::optional<QColor> c = farbe_waehlen_dialog(letzte_farbe_, this);
    if (!c) return;  // cancelled: nothing changes
    letzte_farbe_ = *c;
    farbe_von(nr) = wert(*c);
    // Repaints everything, because one colour can appear in several fields.
    farben_zeigen();
}

// Resets the values of one page in the copy only; they reach stamm_satz with "Speichern" and are
// lost otherwise.
void Tf_bewertung::GrundeinstellungClick(int nr) {
    switch (nr) {
        case 4: {
            const std::int32_t band[3] = {0x00FF00, 0x80FF80, 0x00FFFF};
            const std::int32_t stufe[5] = {0x00FF00, 0x00FFFF, 0x80FFFF, 0x8080FF, 0x0000FF};
            std::memcpy(kopie_.bewertung_farbe, band, sizeof band);
            std::memcpy(kopie_.pef_symptom_farbe, stufe, sizeof stufe);
            break;  // the page-2 limit fields show the new band colours too
        }
        case 5: {
            // In the order of grenze(), three each: upper blood pressure, lower blood pressure,
            // blood sugar, weight, temperature.
            const std::int32_t grenzen[15] = {120, 140, 141, 70, 80, 81, 100, 100, 110, 0, 1, 1, 0, 0, 0};
            for (int i = 0; i < 15; ++i) grenze(kopie_, i) = grenzen[i];
            grenzen_zeigen();
            // Colours are unaffected here, so the repaint at the end is skipped.
            return;
        }
        case 6: {
            const std::int32_t bmi[5] = {0x80FF80, 0x00FF00, 0x8080FF, 0xFF00FF, 0x0000FF};
            std::memcpy(kopie_.bmi_farbe, bmi, sizeof bmi);
            break;
        }
        // Reached by button 7, on the pain diary page.
        default: {
            const std::int32_t befinden[3] = {0x008000, 0x00FF80, 0x80FF80};
            const std::int32_t staerke[10] = {0x80FF00, 0x008080, 0x0080FF, 0x8080FF, 0xFF80FF,
                                              0xFF00FF, 0x0000FF, 0x000080, 0xA00000, 0x000000};
            std::memcpy(kopie_.befinden_farbe, befinden, sizeof befinden);
            std::memcpy(kopie_.schmerzstaerke_farbe, staerke, sizeof staerke);
            break;
        }
    }
    farben_zeigen();
}

void Tf_bewertung::Button1Click() {
    // Every limit is checked before anything is taken over.
    std::int32_t werte[15];
    for (const Grenze& g : kGrenzen) {
        bool ok = false;
        const QString text = Edit[g.edit]->text().trimmed();
        // Accepts whole numbers that fit an int. Empty text or "37.5" fails and stops the save at
        // the first such field, with kopie_ and stamm_satz unchanged by this method.
        werte[g.index] = text.toInt(&ok);
        if (!ok) {
            meldung(kGrenzeKeineZahl.arg(Edit[g.edit]->text()), MeldungArt::Information);
            // The limit fields are on this page, so it must be in front before the field gets the
            // focus.
            PageControl1->setCurrentIndex(1);
            Edit[g.edit]->setFocus();
            return;
        }
    }
    for (int i = 0; i < 15; ++i) grenze(kopie_, i) = werte[i];
    for (int i = 1; i <= 7; ++i) schalter(kopie_, i) = CheckBox[i]->isChecked() ? 1 : 0;
    // Kept in case saving fails, because stamm_satz is overwritten before the write is tried.
    const TStamm_satz vorher = stamm_satz;
    bewertung_uebernehmen(kopie_, stamm_satz);
    if (!stamm_speichern()) {
        // Without this, the rest of the program would go on working with ratings that were not
        // saved.
        stamm_satz = vorher;
        meldung(kDiagrammSchalterFehler, MeldungArt::Fehler);  // the dialog keeps the values
        return;
    }
    neuanlage_hinweis = 0;
    (void)stamm_lesen();  // zero limits become their read defaults in memory
    // Set before done(), so that a closeEvent() coming after it does not call
    // vitals_zurueckkehren() on top of vitals_erneuern().
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_erneuern();
}

// Leaves without asking; the changes in kopie_ are not taken over.
void Tf_bewertung::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

void Tf_bewertung::closeEvent(QCloseEvent* e) {
    // The close box drops the copy and gives the main window back.
    if (!beendet_) {
        // Set first, so that a further close event does not hand back the main window a second
        // time.
        beendet_ = true;
        vitals_zurueckkehren();
    }
    TFenster::closeEvent(e);
}
