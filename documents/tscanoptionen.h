#pragma once
// The scan settings of a SANE device (mode and resolution), which SANE leaves to the program:
// shown while a scan is prepared and while it runs. "Scannen" starts the scan, "Abbrechen"
// cancels a running scan or closes the dialog.

#include "platform/gui/tfenster.h"
#include "platform/scanner.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class TSpinEdit;

class TScanOptionen : public TFenster {
    Q_OBJECT
public:
    TScanOptionen(const QString& geraet, const ScannerOptionen& optionen, QWidget* parent);

    QLabel* Label1;           // device
    QComboBox* ComboBox1;     // mode
    QComboBox* ComboBox2;     // resolution from a list
    TSpinEdit* SpinEdit1;     // resolution from a range
    QLabel* Label4;           // state of the scan
    QProgressBar* ProgressBar1;
    QPushButton* Button1;     // "Scannen"
    QPushButton* Button2;     // "Abbrechen"

    QString modus() const;    // SANE mode name; empty when the device has none
    int aufloesung() const;   // dpi; 0 when the device has none
    // While a scan runs only "Abbrechen" works.
    void laeuft_setzen(bool laeuft);

signals:
    void scannen();
    void abbrechen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The fields, the button bar and the connections.
    QFormLayout* felder_bauen(const QString& geraet, const ScannerOptionen& optionen);
    QWidget* knopfleiste_bauen();
    void verbindungen();
    ScannerOptionen optionen_;
    bool laeuft_ = false;
};

// German name of a SANE scan mode for the list ("Gray" is "Graustufen").
QString modus_anzeige(const QString& sane_modus);
