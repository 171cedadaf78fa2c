/*
 * Builds the input panel for one appointment and reads its contents back as a record.
 * termin_felder_bauen creates the widgets and returns plain pointers to them; the Qt parents own
 * the widgets, so a TerminFelder must not be used after its window is gone. satz() takes the
 * fields as they stand and checks nothing, so datum_pruefen_melden has to come first where a wrong
 * date must not be stored.
 */
#include "vaccinations_appointments/termin_felder.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "vaccinations_appointments/termin_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"

namespace {
// An empty tipp sets no tool tip. Without a focus policy the button stays out of the Tab order,
// and a click on it leaves the focus where it was.
QToolButton* feld_knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    if (!tipp.isEmpty()) b->setToolTip(tipp);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

// Rows 0 to 4 of the grid are taken here; the grid is returned in raster, so a window can add rows
// of its own from 5 on.
TerminFelder termin_felder_bauen(QWidget* fenster, const TerminFeldArt& art) {
    TerminFelder f;
    auto* haupt = randlose_spalte(fenster);
    QFrame* p = f.panel = new QFrame(fenster);
    p->setObjectName(QStringLiteral("Panel1"));
    p->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    p->setAutoFillBackground(true);
    auto* raster = f.raster = new QGridLayout(p);
    raster->setContentsMargins(14, 12, 14, 12);
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    auto beschriftung = [p](const char* text) { return new QLabel(QString::fromUtf8(text), p); };

    f.patient = new QLineEdit(p);
    f.patient->setObjectName(art.patient);
    f.arzt = new QComboBox(p);
    f.arzt->setObjectName(art.arzt);
    f.arzt->setEditable(true);
    // A doctor's name typed by hand stays in the edit line and is not added to the list when Enter
    // is pressed.
    f.arzt->setInsertPolicy(QComboBox::NoInsert);
    f.hinweis = new QLineEdit(p);
    f.hinweis->setObjectName(art.hinweis);
    f.datum = new TDatumEdit(p);
    f.datum->setObjectName(art.datum);
    f.datum_knopf = feld_knopf(p, "SpeedButton1", art.knopf_text, art.datum_tipp);
    f.zeit = new TZeitEdit(p);
    f.zeit->setObjectName(art.zeit);
    f.zeit_knopf = feld_knopf(p, "SpeedButton2", art.knopf_text, art.zeit_tipp);
    f.vorlauf = new TSpinEdit(p);
    f.vorlauf->setObjectName(art.vorlauf);
    f.vorlauf->setRange(0, 9999);

    // Captions stand in column 0 and fields start in column 1; with spanne 3 a field covers
    // columns 1 to 3.
    const int s = art.spanne;
    raster->addWidget(beschriftung("Patient"), 0, 0);
    raster->addWidget(f.patient, 0, 1, 1, s);
    raster->addWidget(beschriftung("Arzt"), 1, 0);
    raster->addWidget(f.arzt, 1, 1, 1, s);
    raster->addWidget(beschriftung("Hinweis"), 2, 0);
    raster->addWidget(f.hinweis, 2, 1, 1, s);
    raster->addWidget(beschriftung("Datum"), 3, 0);
    auto* datum = new QHBoxLayout;
    datum->addWidget(f.datum);
    datum->addWidget(f.datum_knopf);
    datum->addSpacing(12);
    datum->addWidget(beschriftung("Uhrzeit"));
    datum->addWidget(f.zeit);
    datum->addWidget(f.zeit_knopf);
    datum->addStretch(1);
    raster->addLayout(datum, 3, 1, 1, s);
    raster->addWidget(beschriftung("Terminvorlauf"), 4, 0);
    auto* vorlauf = new QHBoxLayout;
    vorlauf->addWidget(f.vorlauf);
    vorlauf->addWidget(beschriftung("Tage"));
    vorlauf->addStretch(1);
    raster->addLayout(vorlauf, 4, 1, 1, s);
    raster->setColumnStretch(1, 1);
    haupt->addWidget(p, 1);
    return f;
}

// falsches_datum answers true for a bad date, so the result is turned round here: true means the
// caller may go on.
bool TerminFelder::datum_pruefen_melden() const {
    if (!falsches_datum({datum})) return true;
    meldung(termin_text::kFalschesDatum, MeldungArt::Information);
    datum->setFocus();
    return false;
}

// Text beyond the limit is dropped: of an 85-character patient name the last 5 characters are
// lost. currentText also delivers a doctor who is not in the list. The book comes from the global
// aktives_buch, not from a field, so it is the one active at the time of the call.
TTermin_satz TerminFelder::satz() const {
    TTermin_satz s{};
    s.patient.set(patient->text().left(80));
    s.arzt.set(arzt->currentText().left(80));
    s.hinweis.set(hinweis->text().left(80));
    s.datum.set(datum->text().left(10));
    s.uhrzeit.set(zeit->text().left(10));
    s.vorlauf = vorlauf->value();
    s.buch.set(aktives_buch.left(80));
    return s;
}
