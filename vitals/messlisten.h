#pragma once
// The lists "Blutdruckwerte bearbeiten/ansehen" (Tform22), "Blutzuckerwerte bearbeiten/ansehen"
// (Tform23), "Körpergewicht bearbeiten/ansehen" (Tform24, with BMI) and "Temperaturen
// bearbeiten/ansehen" (Tform26) on one base. Every reading of the chosen series newest first, the
// value cells coloured by the book's bands, a chart below the grid switched by the book's chart
// switch, the period search, the "#" export and the record editor. Each opening creates a new
// window; it is shown without waiting.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "appearance/diagramm_liste.h"
#include "platform/diagramm.h"
#include "storage/satz/stamm_satz.h"
#include "vitals/messreihen.h"

// What a kind of list brings to the shared list window.
struct ListenArt {
    using Spalte = SpaltenTyp;
    // The rows in the order shown, and the chart below them.
    struct Inhalt {
        std::vector<QStringList> zeilen;
        Diagramm diagramm;
    };
    const char* objekt;  // object name ("form22")
    const char* titel;   // design caption
    int hilfe, diagramm_hoehe;
    QStringList spalten_titel;
    std::vector<Spalte> spalten, such_spalten;  // such_spalten empty: as the list
    // The series messreihe_name (`suche`: only the period of the period dialog); `anzahl`
    // receives the file's record count.
    Inhalt (*lesen)(bool suche, int* anzahl);
    // The colour (0x00BBGGRR) of a data cell, none when it is not rated.
    std::optional<std::uint32_t> (*zell_farbe)(int spalte, const QString& text);
    std::int32_t TStamm_satz::*schalter;  // the chart switch of the master data
    QString leer, zeitraum_leer;
    void (*editor)();  // opens the record editor on datensatz_nr, modally
};
const ListenArt& listen_art(Reihenart art);

class TMessliste : public TDiagrammListe {
    Q_OBJECT
public:
    TMessliste(Reihenart art, QWidget* parent = nullptr);

    void stringb_lesen() { CheckBox_lesen(); }
    // Fills grid and chart with every reading; shows the window when there is one, otherwise
    // the empty message. Returns whether it is shown.
    bool daten_ansehen();
    // Only the readings of the period of the period dialog; treffer_anzahl := the rows.
    bool daten_suchen();

    void Button1Click() override;  // "Bearbeiten >>"
    void Button4Click() override;  // "Export nach *.csv"

    Reihenart art() const { return art_; }

protected:
    void zeilen_farbe(TFilterGrid& grid, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const override;

private:
    bool fuellen(bool suche);
    Reihenart art_;
    const ListenArt& la_;
};

class Tform22 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform22(QWidget* parent = nullptr) : TMessliste(Reihenart::Blutdruck, parent) {}
    bool Blutdruck_suchen() { return daten_suchen(); }
};

class Tform23 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform23(QWidget* parent = nullptr) : TMessliste(Reihenart::Blutzucker, parent) {}
};

class Tform24 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform24(QWidget* parent = nullptr) : TMessliste(Reihenart::Gewicht, parent) {}
};

// The temperature list has no period search.
class Tform26 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform26(QWidget* parent = nullptr) : TMessliste(Reihenart::Temperatur, parent) {}
};

// The number a list cell holds as the grid reads it: its digits, signs, points and commas,
// the other characters dropped (" Kg" is ignored); nullopt when they form no number.
std::optional<double> zelle_als_zahl(const QString& text);

// A new list window of the kind with its caption (`titel`, empty: the kind's own), colours
// and grid font.
TMessliste* messliste_neu(Reihenart art, const QString& titel = QString());
// The list of the series messreihe_name (the chooser's and the main window's list codes):
// false when nothing was shown (the main window has come back).
bool messliste_zeigen(Reihenart art, const QString& titel = QString());
// The period search of the period dispatch (codes 1, 2 and 4).
void messliste_zeitraum_zeigen(Reihenart art);
