#pragma once
// Chart choice "Diagrammauswahl Salvorantesbuch" (TForm16): what to chart of the active book
// (doctors, specialties, medications, or a measurement series) and the period; "Weiter >>"
// draws it in a new chart window. Series kinds with several files open the series chooser,
// whose action fills the period fields from the chosen series.

#include <QString>
#include <optional>

#include "platform/gui/tfenster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDatumEdit;
class TSpinEdit;

class TForm16 : public TFenster {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
    ~TForm16() override;
    // The chart choice that is open (nullptr when none).
    static TForm16* offen();

    // The opening's preparation after the scan of the book file.
    void vorbereiten();
    // The period fields from erstes_datum … letztes_jahr.
    void zeitraum_felder_fuellen();

    // The book's date range the command scanned for this opening (erstes_datum … letztes_jahr
    // as the scan left them; `gefunden`: a dated visit was found). A book kind chosen later
    // takes it instead of scanning the book again.
    void buch_zeitraum_merken(bool gefunden);
    void kind_gewaehlt(int art);
    void CheckBox1Click(bool an);
    void CheckBox2Click(bool an);
    void CheckBox3Click(bool an);
    void jahre_begrenzen(TSpinEdit* feld);
    void Button1Click();  // "Weiter >>"
    void Button2Click();  // "Beenden"

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton[10] = {};  // RadioButton1 .. RadioButton9 (index 0 unused)
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TSpinEdit* RxSpinEdit1 = nullptr;
    TSpinEdit* RxSpinEdit2 = nullptr;
    TSpinEdit* RxSpinEdit3 = nullptr;
    TDatumEdit* DateEdit1 = nullptr;
    TDatumEdit* DateEdit2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    // Group "Diagrammauswahl": the kinds as radio buttons.
    QGroupBox* arten_bauen();
    // Group "Zeiträume wählen": month, years and dates, each behind its check box.
    QGroupBox* zeitraum_bauen();
    void zeitraum_felder_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    void freigeben(int modus);
    bool beendet_ = false;
    struct BuchZeitraum {
        bool gefunden = false;
        QString erstes_datum, letztes_datum, erstes_jahr, letztes_jahr;
    };
    std::optional<BuchZeitraum> buch_zeitraum_;
};

// The chart choice's kinds: diagramm_art, the chooser code, mask, record date offset and the
// chart window's caption.
struct DiagrammWahl {
    int button;         // RadioButtonN
    int art;            // diagramm_art
    int code;           // chooser code, 0 for the visits
    const char* maske;  // after the book name
    const char* chooser_titel;
    const char* fenster_titel;
};
const DiagrammWahl* diagramm_wahl(int art);

// The main window's command "Diagramm Salvorantesbuch".
void DiagrammSalvorantesbuch1Click();
// Fills the open chart choice's period fields from the series messreihe_name of a chooser
// chart code (11111 …, kPefChartCode).
void diagramm_zeitraum_aus_reihe(int code);
