#pragma once
// The colour dialog "Farbwahl": the colours of every window role, the fonts of the tables and
// the charts, and the visual style, each page with its preview. Changes act on farb_satz at
// once; "Speichern >>" writes it. Created once, shown without waiting.

#include <QColor>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/diagramm.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TColorButton;
class TDiagramm;
class TFilterGrid;

class TFarbe : public TFenster {
    Q_OBJECT
public:
    explicit TFarbe(QWidget* parent = nullptr);
    static TFarbe* instanz();

    // The opening command's steps up to showing (colours, samples, first page, picture).
    void vorbereiten();

    // The two table samples take the record's fonts and colours.
    void Farben_setzen();
    void Farben_setzen1();

    // Pages.
    void RadioButton1Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // A colour button of the table (Button1 … Button38, ColorButton1/2 as 101/102).
    void farbknopf(int nr);

    // The font panel.
    void Button27Click() { schrift_panel_oeffnen(1); }
    void Button28Click() { schrift_panel_oeffnen(3); }
    void Button30Click() { schrift_panel_oeffnen(4); }
    void ComboBox1Click(const QString& name);
    void ComboBox2Click(const QString& name);
    void RxSpinEdit1Change(int wert);
    void RxSpinEdit2Change(int wert);
    void Button26Click();

    void Button18Click();  // "Speichern >>"
    void Button21Click();  // "Grundeinstellung"
    void Button22Click();  // "Beenden"
    void Style_ButtonClick();

    // The background preview: shows the picture file, stretched; false when it does not decode
    // (the preview stays as it was).
    bool vorschau_bild_laden(const QString& datei);

    // Font block of the present screen (the screen-class rule); tests replace it.
    std::function<int()> block_nr;
    // Opens the background-picture dialog (installed by the command module).
    std::function<void()> bild_dialog;

    const Diagramm& beispiel() const { return beispiel_; }

    QLabel* Panel10;            // page title
    QFrame* Panel2;             // page choices
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QFrame* Panel3;             // main-screen sample
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    TFilterGrid* FilterGrid1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLabel* Panel41;
    QLabel* Panel42;
    QLabel* Panel12;
    TColorButton* ColorButton1;
    QCheckBox* ToggleSwitch2;
    QFrame* Panel25;            // list sample
    TFilterGrid* FilterGrid2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QLabel* Panel6;
    QLabel* Panel7;
    QLabel* Panel11;
    TColorButton* ColorButton2;
    QCheckBox* ToggleSwitch1;
    QFrame* Panel14;            // chart sample
    TDiagramm* Chart1;
    QFrame* Panel44;            // styles
    QLabel* Panel22;
    QListWidget* ListBox2;
    QPushButton* Style_Button;
    QFrame* Panel45;
    QFrame* Panel13;            // right-hand area
    QFrame* Panel9;
    QFrame* Panel16;
    QFrame* Panel17;
    QFrame* Panel18;            // font panel
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QComboBox* ComboBox1;
    QSpinBox* RxSpinEdit1;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QComboBox* ComboBox2;
    QSpinBox* RxSpinEdit2;
    QPushButton* Button26;
    QFrame* Panel5;             // button bar
    Nummernfeld<QPushButton, 38> Button;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seiten_bauen();
    QWidget* hauptseite_bauen();
    QWidget* listenseite_bauen();
    QWidget* diagrammseite_bauen();
    QWidget* stilseite_bauen();
    QWidget* knopfseiten_bauen();
    QWidget* schrift_panel_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();

    void seite_zeigen(QWidget* vorschau, QWidget* knoepfe, const QString& titel);
    void diagramm_zeichnen();
    void schrift_panel_oeffnen(int modus);
    void schrift_kombi_fuellen(QComboBox* box, const QString& name, int kapazitaet);
    void schrift_name_setzen(bool kopf, const QString& name);
    void schrift_groesse_setzen(bool kopf, int wert);
    int block() const;
    // The colour choice: with a preset it opens on `vorgabe`, without it on the colour the
    // dialog last held. nullopt on Cancel. The custom colours live in "farb.txt".
    std::optional<QColor> farbwahl(std::optional<QColor> vorgabe);
    void panel_farbe(QWidget* w, std::int32_t wert);

    QColor letzte_farbe_ = Qt::black;
    bool fuellt_ = false;
    Diagramm beispiel_;
};
