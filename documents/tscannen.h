#pragma once
// The documents window "Dokumente scannen/ansehen": one health-book entry's fields and
// documents; scanning a page (SANE), taking over a picture from another folder, viewing,
// rotating, saving and deleting documents. An opener shows either the scan group or the
// import group. Viewing hands over to the picture viewer and closes this window.

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "documents/jpeg.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "platform/scanner.h"
#include "documents/tscanoptionen.h"

class Bildflaeche;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QThread;
class QToolButton;
class TDatumEdit;
class TSpinEdit;

// How an opener sets the window up.
struct DokumenteAufruf {
    enum class Art { Scannen, Uebernehmen };
    Art art = Art::Scannen;
    qint64 kennung = 0;  // entry number; 0 for documents of no entry ("0000")
    bool mit_feldern = false;  // the entry's fields below are handed over
    QString fachrichtung, arzt, beschwerden, datum;
};

class TScannen : public TFenster {
    Q_OBJECT
public:
    explicit TScannen(QWidget* parent = nullptr);
    ~TScannen() override;

    // Everything an opener does before the window is shown.
    void vorbereiten(const DokumenteAufruf& aufruf);

    QFrame* Panel1;  // bottom bar
    QPushButton* Button1;  // "Beenden"
    QPushButton* Button2;  // "Hilfe"
    QPushButton* Button3;  // "Dokument löschen"
    QPushButton* Button4;  // "Dokument scannen"
    QPushButton* Button5;  // "Scanner wählen"
    QGroupBox* GroupBox1;  // "Datenfelder"
    QGroupBox* GroupBox2;  // "Dokumente"
    QGroupBox* GroupBox3;  // scan group
    QGroupBox* GroupBox4;  // import group
    QFrame* Panel2;        // upper panel of GroupBox1
    QFrame* Panel3;        // picture panel
    QLabel* Panel3Text;    // its caption
    QLabel* Panel6;        // count label
    Nummernfeld<QLabel, 8> Label;
    Nummernfeld<QLineEdit, 5> Edit;
    TDatumEdit* DateEdit1;
    TSpinEdit* RxSpinEdit1;
    QCheckBox* CheckBox1;  // "Alle Dokumente"
    Nummernfeld<QToolButton, 7> SpeedButton;
    Bildflaeche* Image1;
    QListWidget* LBSources;
    QListWidget* ListBox1;

    // The handlers.
    void RxSpinEdit1Change();
    void CheckBox1Click();
    void ListBox1Click(QListWidgetItem* eintrag);
    void Button3Click();      // "Dokument löschen"
    void Button5Click();      // "Scanner wählen"
    void LBSourcesClick();
    void Edit4Click();        // "Dokument scannen" follows the name's length
    void Button4Click();      // "Dokument scannen"
    void SpeedButton7Click(); // save (scan group)
    void SpeedButton6Click(); // rotate (scan group)
    void SpeedButton1Click(); // view (scan group)
    void SpeedButton2Click(); // take over a picture
    void SpeedButton5Click(); // rotate (import group)
    void Edit5Click();
    void SpeedButton4Click(); // save (import group)
    void SpeedButton3Click(); // view (import group)
    void Button1Click();      // "Beenden"

    // The scan in progress: its settings dialog, and whether the worker runs.
    TScanOptionen* scan_optionen() const { return optionen_; }
    bool scan_laeuft() const { return static_cast<bool>(arbeiter_); }
    ScannerSitzung* sitzung() const { return sitzung_.get(); }
    // Starts the scan with the dialog's settings (its "Scannen").
    void scan_starten();
    // Test seam: run on the open device after the dialog's settings, before the scan starts.
    static std::function<void(ScannerSitzung&)>& vor_dem_scan();

    const Dokumentbild& gezeigtes_bild() const { return bild_; }
    bool bild_sichtbar() const;
    bool quellen_sichtbar() const;  // the scanner list
    // The entry number text shown.
    QString nummer() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void felder_bauen();
    void scan_gruppe_bauen();
    void import_gruppe_bauen();
    void liste_bauen();
    void knopfleiste_bauen();
    void verbindungen();

    void liste_fuellen(const QString& nummer);
    void liste_alle();
    void anzahl_setzen();
    void bild_zeigen(const Dokumentbild& b, bool gestreckt = true);
    void bild_verbergen(const QString& text);
    // A choice that was refused: the picture, the names and the highlight stay on the document
    // shown before.
    void wahl_zuruecknehmen();
    void drehen_nach(const QString& name);
    void quellen_zeigen(bool an);
    void ansehen();
    void scan_fertig(ScanErgebnis ergebnis, const QImage& bild, const QString& fehler);
    void scan_beenden();  // cancels a running scan and waits for it
    void sperren_waehrend_scan(bool an);
    QStringList nummern_der_eintraege() const;

    QString nummer_alt_ = QStringLiteral("0000");
    Dokumentbild bild_;
    QString gewaehlt_;  // the list entry whose document the picture and the names show
    bool scan_ungespeichert_ = false;
    QString import_quelle_;
    std::vector<qint64> kennungen_;
    std::unique_ptr<ScannerSitzung> sitzung_;
    QPointer<TScanOptionen> optionen_;
    QThread* arbeiter_ = nullptr;
    bool geschlossen_ = false;
};
