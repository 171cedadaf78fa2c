#pragma once
// Chart descriptions of the vital-sign windows: the charts below the blood-pressure and
// blood-sugar lists, the five period charts of the chart window, and the health-book charts
// of doctors, specialties and medications. No widgets.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/diagramm.h"
#include "storage/satz/farb_satz.h"
#include "storage/satz/stamm_satz.h"
#include "vitals/messreihen.h"

// The chart look of the colour record (colours, title and axis fonts); 3-D from the master
// data's view setting when `ansicht` is given (0 three-dimensional, 1 flat).
Diagramm diagramm_grundlage(const TFarb_satz& f, std::optional<int> ansicht = std::nullopt);
// The series kind of the chart-kind setting (0 vertical bars, 1 horizontal bars, 2 line);
// nullopt for any other value (no points).
std::optional<DiagrammArt> diagramm_art_von(int typ);
// A list window's chart: the base of the colours, three-dimensional, `titel` and the value
// axis' `achse`, and the one series `reihe` drawn as the master data's chart kind `typ`, whose
// points `punkte` adds; a period search (`suche`) draws bars whatever that kind. Without a
// series when `typ` names no kind.
Diagramm listen_diagramm(const TFarb_satz& f, const QString& titel, const QString& achse, const QString& reihe, int typ,
                         bool suche, const std::function<void(DiagrammReihe&)>& punkte);

// The list charts; `werte` in the order the list shows them (newest first). The period
// search labels each point with the record's position instead of its date and draws
// horizontal bars whatever the chart kind.
Diagramm blutdruck_listen_diagramm(const std::vector<BlutdruckWert>& werte, const TStamm_satz& s,
                                   const TFarb_satz& f, bool suche);
Diagramm blutzucker_listen_diagramm(const std::vector<BlutzuckerWert>& werte, const TStamm_satz& s,
                                    const TFarb_satz& f, bool suche);

// A chart period: kind 1 month name (empty: the whole year) and year, 2 first and last year,
// 3 first and last date.
struct DiagrammZeitraum {
    int art = 3;
    QString von, bis;
};
// The month number 1..12 of a German month name (exact), 0 for any other text.
int monat_nummer(const QString& name);
bool im_diagramm_zeitraum(const QDate& d, const DiagrammZeitraum& z);

// The title: `text` with the period ("Blutdruckwerte im Jahr 2024."). `jahr2` is what stands
// before the first year of kind 2 (" von ", " vom Jahr "), `datum3` before the first date of
// kind 3. A period without its texts gives `text` + ".".
QString diagramm_titel(const QString& text, const DiagrammZeitraum& z, const QString& jahr2 = QStringLiteral(" von "),
                       const QString& datum3 = QStringLiteral(" von "), const QString& im = QStringLiteral(" im "));

// A period chart: the description and the readings charted.
struct PeriodenDiagramm {
    Diagramm diagramm;
    int treffer = 0;
};
PeriodenDiagramm blutdruck_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                             const TFarb_satz& f);
PeriodenDiagramm blutzucker_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                              const TFarb_satz& f);
PeriodenDiagramm gewicht_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                           const TFarb_satz& f);
PeriodenDiagramm temperatur_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                              const TFarb_satz& f);
PeriodenDiagramm pef_perioden_diagramm(const QString& pfad, const DiagrammZeitraum& z, const TStamm_satz& s,
                                       const TFarb_satz& f);
// The colour of a peak-flow value against its reference: the first band that holds
// (≥ 80 %: 1256, ≤ 50 %: 1264, between: 1260).
std::uint32_t pef_farbe(double wert, double referenz, const TStamm_satz& s);

// Doctors (facharzt false, `arzt_label` the doctor-field label) or specialties of the book file
// in the period: one bar per name in the order of first appearance, names compared exactly.
PeriodenDiagramm arzt_diagramm(const QString& sal_pfad, bool facharzt, const QString& arzt_label,
                               const DiagrammZeitraum& z, const TStamm_satz& s, const TFarb_satz& f);
// Medications: one bar per name of `namen` (in that order) that occurs in a slot of a
// medication record of the period; names compared regardless of case.
PeriodenDiagramm medikamenten_diagramm(const QString& med_pfad, const QStringList& namen, const DiagrammZeitraum& z,
                                       const TStamm_satz& s, const TFarb_satz& f);

// Texts of the empty period charts.
QString perioden_leer_text(Reihenart art);
inline const QString kKeineDatenZeitraum =
    QStringLiteral("       Im gewählten Zeitraum sind        \n          keine Daten vorhanden. ");
