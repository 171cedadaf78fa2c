#pragma once
// Colour bands of the own measurements "Tf_bewertung": the rating switches, limits and colours
// of every rated kind. The dialog edits a copy of these fields of the master data; "Speichern"
// checks every limit, then takes only these fields into the master data and writes it;
// "Beenden" and the close box drop the copy. Other saves of the master data meanwhile (the
// sugar unit, the lists' chart switches) stay as they are.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "storage/satz/stamm_satz.h"

#include <QColor>
#include <array>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// Takes the rating fields (switches, limits, colours) of `von` into `nach`; nothing else.
void bewertung_uebernehmen(const TStamm_satz& von, TStamm_satz& nach);

class Tf_bewertung : public TFenster {
    Q_OBJECT
public:
    explicit Tf_bewertung(QWidget* parent = nullptr);
    // Filled from the master data in memory; page "Pef-Werte" active.
    void vorbereiten();

    void CheckBoxClick(int nr);
    void SpeedButtonClick(int nr);
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void GrundeinstellungClick(int nr);  // Button4 .. Button7

    const TStamm_satz& kopie() const { return kopie_; }

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    Nummernfeld<QCheckBox, 7> CheckBox;
    Nummernfeld<QLineEdit, 23> Edit;
    Nummernfeld<QLabel, 31> Panel;  // 27 .. 31: the BMI classes
    Nummernfeld<QLabel, 13> CurrencyEdit;  // the pain-diary swatches
    Nummernfeld<QToolButton, 26> SpeedButton;
    Nummernfeld<QPushButton, 7> Button;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    // Panel1 with the four pages.
    QFrame* seiten_bauen();
    void pef_seite_bauen();
    void messwerte_seite_bauen();  // blood pressure, sugar, weight, temperature
    void bmi_seite_bauen();
    void schmerz_seite_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    // The controls of the pages, each entered under its number.
    QToolButton* farbknopf(int nr, QWidget* in);                     // SpeedButton<nr>
    QLineEdit* farbfeld(int nr, QWidget* in, const char* text);      // Edit<nr>, a named colour
    QLineEdit* grenzfeld(int nr, QWidget* in, std::int32_t farbe);   // Edit<nr>, a limit
    QCheckBox* schalter_box(int nr, QWidget* in, const char* text);  // CheckBox<nr>
    QPushButton* grund_knopf(int nr, QWidget* in);                   // Button<nr> "Grundeinstellung"
    // Row `zeile` of three limits in green, yellow and red after the caption `name` (none when
    // nullptr); its parts go to the switch `box`.
    void grenz_reihe(QGridLayout* g, int zeile, int box, const char* name,
                     const std::array<const char*, 3>& beschriftungen, const std::array<int, 3>& edits);
    void farben_zeigen();
    void grenzen_zeigen();
    void zeile_schalten(int checkbox);
    std::int32_t& farbe_von(int speedbutton);
    TStamm_satz kopie_{};
    QColor letzte_farbe_ = Qt::white;
    std::vector<QWidget*> zeile_[8];  // labels and fields each switch enables
    bool beendet_ = false;
};
