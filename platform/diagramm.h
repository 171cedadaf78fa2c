#pragma once
// Plain description of a chart, built by the windows' routines and drawn by the chart layer
// (platform/gui/tdiagramm.h): its series with their kind, points, point labels and colours,
// the titles and the colours of the chart's parts. No widgets, so tests read it directly.
// Colours are Windows colour values 0x00BBGGRR as the colour record stores them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

enum class DiagrammArt {
    Saeulen,  // vertical bars
    Balken,   // horizontal bars
    Linie,
};

struct DiagrammPunkt {
    double wert = 0.0;
    QString beschriftung;  // label of the point on the category axis
    std::uint32_t farbe = 0;
};

struct DiagrammReihe {
    QString name;
    DiagrammArt art = DiagrammArt::Saeulen;
    std::vector<DiagrammPunkt> punkte;
    bool werte_zeigen = true;  // marks show each point's value
    int nachkommastellen = 2;  // at most this many decimals in the marks ("#,##0.##")
    QString einheit;           // shown after each value in the marks ("€"); empty: none
};

struct Diagramm {
    QString titel;
    QString titel_schrift;
    int titel_groesse = 0;  // points; 0: the drawing layer's default
    std::uint32_t titel_farbe = 0;
    std::uint32_t panel_farbe = 0xFFFFFF;        // around the plot
    std::uint32_t hintergrund_farbe = 0xFFFFFF;  // behind the plot
    std::uint32_t wand_links_farbe = 0xFFFFFF;
    std::uint32_t boden_farbe = 0xFFFFFF;
    std::uint32_t achsen_titel_farbe = 0;
    std::uint32_t beschriftung_farbe = 0;      // labels of the axes
    std::optional<std::uint32_t> marken_farbe;  // value marks; unset: achsen_titel_farbe
    QString achse_kategorien_titel, achse_werte_titel;
    QString werte_einheit;    // shown after each label of the value axis ("€"); empty: none
    QString achsen_schrift;   // left-axis title and foot
    int achsen_groesse = 0;   // points; 0: the default
    QString fuss;             // foot line below the chart; empty: none
    bool drei_d = false;      // depth effect: a darker copy of each series set back behind it
    bool legende = false;
    std::vector<DiagrammReihe> reihen;

    // Points of every series together.
    int punkt_anzahl() const;
    // The points of every series as "label=value" texts, in order (tests and checks).
    QStringList punkt_texte() const;
};

// A point value as the marks show it: German format, thousands points, at most `stellen`
// decimals, no trailing zeros ("1.234,5").
QString diagramm_wert_text(double wert, int stellen = 2);
