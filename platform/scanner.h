#pragma once
// Scanner layer on SANE: list the devices, open one, set its mode and resolution (or any
// other option by name), and acquire one picture. A window opens one ScannerSitzung
// (sane_init .. sane_exit) for its lifetime; at most one session exists at a time.
//
// `scannen()` blocks until the picture is complete and is meant to run in a worker thread;
// `abbrechen()` may be called from any thread meanwhile. Every other call belongs to the
// thread that opened the device and must not overlap a running scan.

#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

struct ScannerGeraet {
    QString name;         // SANE device name ("test:0")
    QString bezeichnung;  // vendor and model, for the list
};

// What a device offers of the two settings the options dialog shows.
struct ScannerOptionen {
    QStringList modi;        // scan modes ("Gray", "Color", "Lineart"); empty: the device has none
    QString modus;           // current mode
    bool hat_aufloesung = false;
    std::vector<int> aufloesungen;  // a list of resolutions; empty: a range
    int aufloesung_min = 0, aufloesung_max = 0, aufloesung = 0;  // dpi
};

// Frame formats and bit depths the layer joins into one picture. Public for the tests.
struct ScanRahmen {
    enum class Art { Grau, Rgb, Rot, Gruen, Blau };
    Art art = Art::Grau;
    int tiefe = 8;              // 1, 8 or 16 bits per sample
    int pixel_pro_zeile = 0;
    int bytes_pro_zeile = 0;
    QByteArray daten;           // whole lines; the line count is daten.size() / bytes_pro_zeile
};
// One picture from the frames of a scan: a GRAY frame, an RGB frame, or the RED, GREEN and
// BLUE frames of a three-pass scan (any order, same size). Depth 1: 1 is black, the leftmost
// pixel in the top bit; depth 16: native byte order. Grayscale8 or RGB888; a null image with
// the reason in `fehler` when the frames do not fit together.
QImage scan_bild_zusammensetzen(const std::vector<ScanRahmen>& rahmen, QString* fehler);

enum class ScanErgebnis { Fertig, Abgebrochen, Fehler };

class ScannerSitzung {
public:
    ScannerSitzung();   // sane_init
    ~ScannerSitzung();  // closes an open device, sane_exit
    ScannerSitzung(const ScannerSitzung&) = delete;
    ScannerSitzung& operator=(const ScannerSitzung&) = delete;

    bool bereit() const { return bereit_; }  // false when sane_init failed
    const QString& fehler() const { return fehler_; }

    // The devices SANE finds (local and network).
    std::vector<ScannerGeraet> geraete();

    // Opens a device (an open one is closed first). False with the reason in fehler().
    bool oeffnen(const QString& name);
    bool offen() const { return handle_ != nullptr; }
    void schliessen();

    ScannerOptionen optionen() const;
    // Sets an option by its SANE name: a string, an integer or fixed-point number, or a bool
    // ("true"/"false"). False with the reason in fehler() when the device has no such option
    // or refuses the value.
    bool option_setzen(const char* name, const QString& wert);
    bool modus_setzen(const QString& modus) { return option_setzen("mode", modus); }
    bool aufloesung_setzen(int dpi) { return option_setzen("resolution", QString::number(dpi)); }

    // Acquires one picture (all frames of it); blocks. Fertig: `bild` holds it.
    ScanErgebnis scannen(QImage* bild);
    // Asks a running scan to stop; harmless when none runs. Any thread.
    void abbrechen();
    bool laeuft() const { return laeuft_.load(); }

private:
    int option_nummer(const char* name) const;

    bool bereit_ = false;
    QString fehler_;
    void* handle_ = nullptr;  // SANE_Handle
    std::atomic<bool> laeuft_{false};
    std::atomic<bool> abbruch_{false};
};
