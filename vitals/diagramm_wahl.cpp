/*
 * Lets the user choose a kind of chart and a period, then starts the chart. The command scans the
 * book for its date range, and TForm16 offers that range in its period fields; picking a kind runs
 * kind_gewaehlt, which refills the fields from the book or from a series file. Button1Click turns
 * the ticked period into the shared request and calls the matching routine of a new TForm17. The
 * scans share the globals erstes_datum to letztes_jahr, so a series scan replaces the book's
 * range; buch_zeitraum_ keeps a copy to put back.
 */
#include "vitals/diagramm_wahl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/messreihen.h"
#include "vitals/taufrufen.h"
#include "vitals/diagramm_fenster.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {
// Returns a reference to the pointer, so that the constructor can enter the window and the
// destructor can remove it.
TForm16*& offen_zeiger() {
    static TForm16* f = nullptr;
    return f;
}

// Button number and art differ in two rows: button 3 is art 4 (medications) and button 4 is art 3
// (temperature). Code 0 marks the kinds read from the book file itself; they need no chooser
// title, because kind_gewaehlt returns before using one.
const DiagrammWahl kWahl[] = {
    {1, 1, 0, endung::kSal.data(), "", "Im genannten Zeitraum konsultierte Ärzte"},
    {2, 2, 0, endung::kSal.data(), "", "Im genannten Zeitraum konsultierte Fachärzte"},
    {3, 4, kMedikamentDiagramm, dateimaske::kMed.data(), "Medikamentendatei aufrufen", "Im genannten Zeitraum erhaltene Medikamente"},
    {7, 7, kBlutdruckDiagramm, dateimaske::kBlt.data(), "Blutdruckdatei aufrufen", "Im genannten Zeitraum erfasste Blutdruckwerte"},
    {6, 6, kBlutzuckerDiagramm, dateimaske::kBlz.data(), "Blutzuckerdatei aufrufen", "Im genannten Zeitraum erfasste Blutzuckerwerte"},
    {8, 8, kGewichtDiagramm, dateimaske::kGew.data(), "Körpergewichtsdatei aufrufen",
     "Im genannten Zeitraum erfasste Körpergewichtswerte"},
    {4, 3, kTemperaturDiagramm, dateimaske::kTem.data(), "Temperaturdatei aufrufen", "Im genannten Zeitraum erfasste Temperaturwerte"},
    {9, 9, kPefChartCode, dateimaske::kPef.data(), "PEF-Werte aufrufen", "Im genannten Zeitraum erfasste PEF-Werte"},
};

// The series file a chart code scans: extension and record kind.
const Dateiart* art_von_code(int code) {
    switch (code) {
        case kBlutdruckDiagramm: return &dateiart::blt;
        case kBlutzuckerDiagramm: return &dateiart::blz;
        case kGewichtDiagramm: return &dateiart::gew;
        case kTemperaturDiagramm: return &dateiart::tem;
        case kPefChartCode: return &dateiart::pef;
        case kMedikamentDiagramm: return &dateiart::med;
        // Code 0 and unknown codes have no series file; callers must expect nullptr.
        default: return nullptr;
    }
}

// Slots count from 1, the array from 0: slot 3 reads beschriftung[2]. A caption of nothing but
// spaces counts as missing.
QString feld_label(int slot, const char* vorgabe) {
    const QString t = daten_menue_satz.beschriftung[slot - 1].get();
    return t.trimmed().isEmpty() ? QString::fromUtf8(vorgabe) : t;
}
}  // namespace

// The result points into the constant table and must not be deleted; an unknown art gives nullptr.
const DiagrammWahl* diagramm_wahl(int art) {
    for (const DiagrammWahl& w : kWahl)
        if (w.art == art) return &w;
    return nullptr;
}

TForm16* TForm16::offen() { return offen_zeiger(); }

TForm16::TForm16(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Diagrammauswahl Salvorantesbuch"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(2500);
    // From here on the series chooser's action can find this window through offen().
    offen_zeiger() = this;
    auto* haupt = randlose_spalte(this);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(10, 10, 10, 10);
    haupt->addLayout(inhalt, 1);
    inhalt->addWidget(arten_bauen());
    inhalt->addWidget(zeitraum_bauen());
    haupt->addWidget(knopfleiste_bauen());
    // Comes last because it connects widgets that the builders above create.
    verbindungen();
}

QGroupBox* TForm16::arten_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Diagrammauswahl"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: maroon; font-weight: bold; }"));
    auto* g1 = new QGridLayout(GroupBox1);
    // `nr` is the N of RadioButtonN and the index into RadioButton[], not the order on screen. No
    // entry has number 5, so RadioButton[5] stays null.
    const struct {
        int nr;
        const char* text;
        int zeile, spalte;
    } knoepfe[] = {{1, "Arztbesuche", 0, 0},         {2, "Facharztbesuche", 1, 0},
                   {7, "Blutdruckwerte", 2, 0},      {6, "Blutzuckerwerte", 3, 0},
                   {3, "Verschriebene Medikamente", 0, 1}, {4, "Temperatur", 1, 1},
                   {9, "PEF-Werte", 2, 1},           {8, "Körpergewichtswerte", 3, 1}};
    for (const auto& k : knoepfe) {
        // Sharing GroupBox1 as parent makes the radio buttons exclude one another.
        auto* r = new QRadioButton(QString::fromUtf8(k.text), GroupBox1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(k.nr));
        // Sets its own weight and colour, so that the bold maroon stays with the group's title.
        r->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(text);"));
        RadioButton[k.nr] = r;
        g1->addWidget(r, k.zeile, k.spalte);
    }
    return GroupBox1;
}

void TForm16::zeitraum_felder_bauen() {
    CheckBox1 = new QCheckBox(QStringLiteral("Monat/Jahr"), GroupBox2);
    CheckBox2 = new QCheckBox(QStringLiteral("Jahr"), GroupBox2);
    CheckBox3 = new QCheckBox(QStringLiteral("Zeit vom"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(12);
    auto jahr = [&](const char* name) {
        auto* s = new TSpinEdit(GroupBox2);
        s->setObjectName(QString::fromLatin1(name));
        // This is the widest range a year can have; jahre_begrenzen narrows it to the years found
        // in the file.
        s->setRange(1900, 2999);
        s->setKeyboardTracking(false);
        return s;
    };
    RxSpinEdit1 = jahr("RxSpinEdit1");
    RxSpinEdit2 = jahr("RxSpinEdit2");
    RxSpinEdit3 = jahr("RxSpinEdit3");
    DateEdit1 = new TDatumEdit(GroupBox2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit2 = new TDatumEdit(GroupBox2);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    SpeedButton1 = leer_knopf(GroupBox2, QStringLiteral("SpeedButton1"), QStringLiteral("Datum löschen"));
    SpeedButton2 = leer_knopf(GroupBox2, QStringLiteral("SpeedButton2"), QStringLiteral("Datum löschen"));
}

QGroupBox* TForm16::zeitraum_bauen() {
    GroupBox2 = new QGroupBox(QStringLiteral("Zeiträume wählen"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* g2 = new QGridLayout(GroupBox2);
    // Creates the fields as children of GroupBox2, so it has to run after the group exists and
    // before the grid takes them in. The grid then holds the check box, start, "bis" and end from
    // left to right; the month row has its year in the last column.
    zeitraum_felder_bauen();
    g2->addWidget(CheckBox1, 0, 0);
    g2->addWidget(ComboBox1, 0, 1);
    g2->addWidget(RxSpinEdit3, 0, 3);
    g2->addWidget(CheckBox2, 1, 0);
    g2->addWidget(RxSpinEdit1, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("bis"), GroupBox2), 1, 2, Qt::AlignCenter);
    g2->addWidget(RxSpinEdit2, 1, 3);
    g2->addWidget(CheckBox3, 2, 0);
    auto* d1 = new QHBoxLayout;
    d1->addWidget(DateEdit1);
    d1->addWidget(SpeedButton1);
    auto* d2 = new QHBoxLayout;
    d2->addWidget(DateEdit2);
    d2->addWidget(SpeedButton2);
    g2->addLayout(d1, 2, 1);
    g2->addWidget(new QLabel(QStringLiteral("bis"), GroupBox2), 2, 2, Qt::AlignCenter);
    g2->addLayout(d2, 2, 3);
    return GroupBox2;
}

QFrame* TForm16::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Weiter >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    leiste->addStretch(1);
    leiste->addWidget(Button1);
    leiste->addWidget(Button2);
    leiste->addStretch(1);
    return Panel1;
}

void TForm16::verbindungen() {
    for (int nr = 1; nr <= 9; ++nr) {
        // Skips the numbers without a button.
        if (!RadioButton[nr]) continue;
        const int knopf = nr;
        connect(RadioButton[nr], &QRadioButton::toggled, this, [this, knopf](bool an) {
            // toggled also fires for the button that loses its mark. Changing from button 7 to 6
            // sends two signals, but just the one switching on chooses a kind.
            if (!an) return;
            for (const DiagrammWahl& w : kWahl)
                if (w.button == knopf) kind_gewaehlt(w.art);
        });
    }
    // clicked, unlike toggled, isn't sent by setChecked(), so the handlers can clear each other's
    // boxes without calling one another.
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm16::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm16::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TForm16::CheckBox3Click);
    // Years are kept within the bounds when editing finishes (a year can be typed digit by digit).
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3})
        connect(s, &QSpinBox::editingFinished, this, [this, s] { jahre_begrenzen(s); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { DateEdit1->leeren(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DateEdit2->leeren(); });
    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm16::Button2Click);
}

TForm16::~TForm16() {
    // The comparison keeps the entry of a window that was created after this one.
    if (offen_zeiger() == this) offen_zeiger() = nullptr;
}

void TForm16::zeitraum_felder_fuellen() {
    DateEdit1->setText(erstes_datum);
    DateEdit2->setText(letztes_datum);
    RxSpinEdit1->text_setzen(erstes_jahr);
    RxSpinEdit2->text_setzen(letztes_jahr);
    // The year beside the month also starts at the last year of the range.
    RxSpinEdit3->text_setzen(letztes_jahr);
}

void TForm16::vorbereiten() {
    zeitraum_felder_fuellen();
    ComboBox1->clear();
    // The thirteenth, empty entry lets the user take back a chosen month.
    for (const char* m : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                          "Oktober", "November", "Dezember", ""})
        ComboBox1->addItem(QString::fromUtf8(m));
    // No month is preselected, so currentText() is empty until one is chosen.
    ComboBox1->setCurrentIndex(-1);
    RadioButton[1]->setText(feld_label(3, "Behandelnder Arzt"));
    RadioButton[2]->setText(feld_label(2, "Ärztliche Fachrichtung"));
    RadioButton[3]->setText(vitals_text::kAnzahlMedikamente);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(true);
    // setChecked() sends no clicked signal, so the handler is called directly to set period kind 3
    // and to enable the date fields.
    CheckBox3Click(true);
    diagramm_herkunft = 1;
}

// Enables just the fields of period kind `modus`; 0 disables them all.
void TForm16::freigeben(int modus) {
    ComboBox1->setEnabled(modus == 1);
    RxSpinEdit3->setEnabled(modus == 1);
    RxSpinEdit1->setEnabled(modus == 2);
    RxSpinEdit2->setEnabled(modus == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, DateEdit2, SpeedButton1, SpeedButton2})
        w->setEnabled(modus == 3);
}

// The three handlers work alike: ticking a box sets the period kind and clears the other two
// boxes. Clearing the box leaves diagramm_zeitraum as it was and locks all period fields;
// Button1Click then refuses to go on until a box is ticked.
void TForm16::CheckBox1Click(bool an) {
    if (an) {
        diagramm_zeitraum = 1;
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
    }
    freigeben(an ? 1 : 0);
}

void TForm16::CheckBox2Click(bool an) {
    if (an) {
        diagramm_zeitraum = 2;
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(false);
    }
    freigeben(an ? 2 : 0);
}

void TForm16::CheckBox3Click(bool an) {
    if (an) {
        diagramm_zeitraum = 3;
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    freigeben(an ? 3 : 0);
}

// Pulls a year into the range of the last scan. With 2005 to 2012, 1990 becomes 2005 and 2050
// becomes 2012. A bound that isn't a number, such as an empty text, isn't applied.
void TForm16::jahre_begrenzen(TSpinEdit* feld) {
    bool ok1 = false, ok2 = false;
    const int unten = erstes_jahr.toInt(&ok1), oben = letztes_jahr.toInt(&ok2);
    if (ok2 && feld->value() > oben) feld->setValue(oben);
    if (ok1 && feld->value() < unten) feld->setValue(unten);
    // The end year may not lie before the start year: 2010 to 2008 becomes 2010 to 2010.
    // RxSpinEdit3 belongs to the month and takes no part in this.
    if (feld != RxSpinEdit3 && RxSpinEdit2->value() <= RxSpinEdit1->value()) RxSpinEdit2->setValue(RxSpinEdit1->value());
}

// Copies the globals as they are now, so it has to run after the book scan and before a series is
// scanned.
void TForm16::buch_zeitraum_merken(bool gefunden) {
    buch_zeitraum_ = BuchZeitraum{gefunden, erstes_datum, letztes_datum, erstes_jahr, letztes_jahr};
}

void TForm16::kind_gewaehlt(int art) {
    // Stored even if the table has no such kind; Button1Click later picks the chart routine by it.
    diagramm_art = art;
    const DiagrammWahl* w = diagramm_wahl(art);
    if (!w) return;
    if (w->code == 0) {
        if (buch_zeitraum_) {
            if (!buch_zeitraum_->gefunden) return;
            // The globals are restored along with the fields, because jahre_begrenzen takes its
            // bounds from them and a series scan may have changed them.
            erstes_datum = buch_zeitraum_->erstes_datum;
            letztes_datum = buch_zeitraum_->letztes_datum;
            erstes_jahr = buch_zeitraum_->erstes_jahr;
            letztes_jahr = buch_zeitraum_->letztes_jahr;
            zeitraum_felder_fuellen();
            return;
        }
        // Without a remembered range the book is scanned now; if no date is found, the fields keep
        // their contents.
        if (datumsbereich_scannen(buch_datei(endung::kSal), dateiart::sal) > 0) zeitraum_felder_fuellen();
        return;
    }
    // Sets the globals that describe the series wanted: code, file mask and number of files.
    aufruf_code = w->code;
    datei_maske = aktives_buch + QString::fromLatin1(w->maske);
    const QStringList reihen = buch_reihen(QString::fromLatin1(w->maske));
    buecher_anzahl = static_cast<int>(reihen.size());
    // Takes the last file and cuts off four characters, a dot and three letters: "Herz.blt" gives
    // "Herz".
    if (!reihen.isEmpty()) messreihe_name = reihen.back().chopped(4);
    vitals_zuruecktreten();
    // With two or more files the user has to choose, and the fields are filled later by the
    // chooser's action. Otherwise the series named above is scanned directly.
    if (reihen.size() >= 2) {
        aufrufen_zeigen(QString::fromUtf8(w->chooser_titel), QString::fromLatin1(w->maske));
        return;
    }
    diagramm_zeitraum_aus_reihe(w->code);
}

void diagramm_zeitraum_aus_reihe(int code) {
    // The window is looked up rather than passed in, because the chooser calls this too. Without
    // an open window or a known code nothing happens.
    TForm16* f = TForm16::offen();
    const Dateiart* art = art_von_code(code);
    if (!f || !art) return;
    const QString pfad = datei_pfad(messreihe_name + QString::fromUtf8(art->endung));
    // The scan leaves its range in the globals, from which the fields are filled; without a dated
    // record they stay as they are.
    if (datumsbereich_scannen(pfad, *art) > 0) f->zeitraum_felder_fuellen();
}

// Checks the period, closes the choice, writes the request and draws. The order matters: the chart
// routine reads the view, diagramm_art and the period texts as soon as it is called.
void TForm16::Button1Click() {
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked() && !CheckBox3->isChecked()) {
        meldung(kZeitraumWaehlen, MeldungArt::Information);
        return;
    }
    // Years filled in by a scan haven't passed through editingFinished, so the limits are applied
    // to all three here. The start year comes first, so the end year is compared with its
    // corrected value.
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3}) jahre_begrenzen(s);
    TForm17* f = diagrammfenster_neu();
    // Set before done(), so that a close event it causes doesn't bring back the main window ahead
    // of the chart.
    beendet_ = true;
    // This only closes the window; its widgets still exist, so their texts can be read below.
    done(QDialog::Accepted);
    f->ansicht_setzen(stamm_satz.diagramm_stil);
    if (const DiagrammWahl* w = diagramm_wahl(diagramm_art)) f->setWindowTitle(QString::fromUtf8(w->fenster_titel));
    switch (diagramm_zeitraum) {
        case 1:
            diagramm_monat = ComboBox1->currentText();
            // For kind 1 the two texts are month and year, for example "März" and "2011", not a
            // start and an end.
            von_text = diagramm_monat;
            bis_text = RxSpinEdit3->text();
            break;
        case 2:
            von_text = RxSpinEdit1->text();
            bis_text = RxSpinEdit2->text();
            break;
        default:
            // ". ." is what trimming leaves of a date field without digits; it is passed on as an
            // empty text.
            von_text = DateEdit1->text().trimmed() == QStringLiteral(". .") ? QString() : DateEdit1->text();
            bis_text = DateEdit2->text().trimmed() == QStringLiteral(". .") ? QString() : DateEdit2->text();
            break;
    }
    bool gezeigt = false;
    switch (diagramm_art) {
        // Doctors and specialties share one routine, which tells them apart by diagramm_art.
        case 1:
        case 2: gezeigt = f->Diagramm_arzt(); break;
        case 4: gezeigt = f->Diagramm_medikament(); break;
        case 7: gezeigt = f->Diagramm_Blutdruck(); break;
        case 6: gezeigt = f->Diagramm_Blutzucker(); break;
        case 8: gezeigt = f->Diagramm_Gewicht(); break;
        case 3: gezeigt = f->Diagramm_Temperatur(); break;
        case 9: gezeigt = f->Diagramm_PEF_Werte(); break;
        default: break;
    }
    // The window was never shown, so no close will delete it; it is released here.
    if (!gezeigt) f->deleteLater();
}

void TForm16::Button2Click() {
    // Set first, so that closing through done() can't refresh the main window a second time.
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

void TForm16::closeEvent(QCloseEvent* e) {
    // Reached with beendet_ still false when the title bar closes the window; it then acts like
    // "Beenden". The window isn't deleted here, since the command that created it does that.
    if (!beendet_) {
        beendet_ = true;
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}

void DiagrammSalvorantesbuch1Click() {
    vitals_zuruecktreten();
    diagramm_herkunft = 1;
    const QString sal = buch_datei(endung::kSal);
    if (!QFileInfo::exists(sal)) return;  // the main window comes back through the command frame
    const int gefunden = datumsbereich_scannen(sal, dateiart::sal);
    auto* f = new TForm16;
    // Has to come before a kind is chosen, so that choosing one doesn't scan the book a second
    // time.
    f->buch_zeitraum_merken(gefunden > 0);
    fenster_faerben(f);
    f->vorbereiten();
    if (gefunden < 1) {
        // The window was never shown, so it can be deleted at once; its destructor also clears
        // offen().
        delete f;
        meldung(kKeineDaten, MeldungArt::Information);
        vitals_zurueckkehren();
        return;
    }
    // Done after vorbereiten(), this fires toggled and so runs kind_gewaehlt(1): diagramm_art
    // becomes 1 and the fields take the remembered range.
    f->RadioButton[1]->setChecked(true);
    modal_zeigen(f);
    // The window has no parent, so the command releases it; deleteLater() puts that off until
    // control is back in the event loop.
    f->deleteLater();
}
