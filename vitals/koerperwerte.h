#pragma once
// Body weight with the body-mass index and body temperature as their windows read them: the
// readings of a series, the comparison texts of the entries, the BMI and its classes, the
// colour bands, the cells of the two lists and their charts. No widgets.
//
// A reading whose date or value does not read is passed over (the readings around it count).

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/diagramm.h"
#include "storage/satz/farb_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "vitals/messreihen.h"

struct GewichtWert {
    int nr = 0;  // position in the file, from 1
    TGewicht_satz satz{};
    QDate datum;
    double gewicht = 0.0;
};
struct TemperaturWert {
    int nr = 0;
    TTemperatur_satz satz{};
    QDate datum;
    double grad = 0.0;
};

// A weight text: decimal comma, a point read as the comma ("72.5"); nullopt otherwise.
std::optional<double> gewicht_lesen(const QString& text);

// Every readable reading in file order; nullopt when the file is missing or cannot be read.
// `anzahl` (when given) receives the file's record count.
std::optional<std::vector<GewichtWert>> gewichte_lesen(const QString& pfad, int* anzahl = nullptr);
std::optional<std::vector<TemperaturWert>> temperaturen_lesen(const QString& pfad, int* anzahl = nullptr);

// The first and the last value of a series for the entries: the weight's last is the last
// non-empty weight, the temperature's the last above 0.
ErsterLetzter gewicht_erster_letzter(const QString& pfad);
ErsterLetzter temperatur_erster_letzter(const QString& pfad);

// The difference written with one decimal and a point, right-aligned in three characters
// ("1.5", "-1.5", "0.3").
QString gewicht_differenz(double d);
// The result line of the weight entry for last − first: the chooser's wording ("Sie haben zum
// Anfangsgwicht …") or the menu command's ("Sie hatten zuletzt …"); empty with no reading.
QString gewicht_ergebnis(double d, bool gelesen, bool aus_auswahl);
// The trend text stored with a new weight ("Sie haben zum Anfangsgwicht zugenom", …).
QString gewicht_tendenz(double d, bool erster_wert);

// Body-mass index w / (h × h); 0 with no height.
double bmi(double gewicht, double groesse);
// "24,69": two decimals, thousands points.
QString bmi_text(double b);
// The entry's class 0..4 (limits 18.5, 25, 30, 40) and its text "Sie haben Normalgewicht." …
int bmi_klasse(double b);
QString bmi_klassen_text(int klasse);
// The weight list's class 0..4 (limits 19, 25, 30, 40).
int bmi_listen_klasse(double v);

// Colour bands 0 (none), 1..3 of a weight or temperature against its three limits: up to the
// first, from the second, from the third (a later band overriding an earlier one).
int grenz_band(double v, const std::int32_t grenzen[3]);

// The rows of the weight list and of its period search (search trend: each hit against the
// next older hit) in the order shown, newest first.
std::vector<QStringList> gewicht_zeilen(const std::vector<GewichtWert>& werte, double groesse, bool suche);
std::vector<QStringList> temperatur_zeilen(const std::vector<TemperaturWert>& werte);
// The list orders: newest date first; one date in file order (weight) or in reverse file
// order (temperature).
void gewichte_ordnen(std::vector<GewichtWert>& werte);
void temperaturen_ordnen(std::vector<TemperaturWert>& werte);

// The charts below the lists. The weight chart runs from the last record of the file to the
// first (the search: horizontal bars labelled with the positions); the temperature chart in
// file order, labelled with the positions, without readings of 0 or less.
Diagramm gewicht_listen_diagramm(const std::vector<GewichtWert>& datei_folge, const TStamm_satz& s,
                                 const TFarb_satz& f, bool suche);
Diagramm temperatur_listen_diagramm(const std::vector<TemperaturWert>& datei_folge, const TStamm_satz& s,
                                    const TFarb_satz& f);
