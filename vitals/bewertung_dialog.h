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
#include <vector>

class QCheckBox;
class QFrame;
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
    void seiten_bauen();
    void farben_zeigen();
    void grenzen_zeigen();
    void zeile_schalten(int checkbox);
    std::int32_t& farbe_von(int speedbutton);
    TStamm_satz kopie_{};
    QColor letzte_farbe_ = Qt::white;
    std::vector<QWidget*> zeile_[8];  // labels and fields each switch enables
    bool beendet_ = false;
};
