#pragma once
// The main window "Salvorantes-Master" (TForm1): menu, tool bar, the data panel with its three
// tables, the title labels shown while the data panel is hidden, the status bar and the background.

#include "platform/gui/nummernfeld.h"
#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;
class TColorButton;
class TFilterGrid;
struct Datenbild_steuerung;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, under the names the commands use.
    QWidget* Panel1 = nullptr;                     // tool bar
    Nummernfeld<QToolButton, 16> SpeedButton;     // SpeedButton1 .. SpeedButton16
    QWidget* Panel5 = nullptr;                     // data panel
    QWidget* Panel4 = nullptr;                     // its title line
    QLabel* Panel4_titel = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TFilterGrid* FilterGrid2 = nullptr;
    QWidget* Panel3 = nullptr;                     // its button line
    TColorButton* ColorButton1 = nullptr;
    TColorButton* ColorButton2 = nullptr;
    TColorButton* ColorButton3 = nullptr;
    QLabel* Label1 = nullptr;                      // "Salvorantes -"
    QLabel* Label2 = nullptr;                      // "Master"
    QStatusBar* StatusBar1 = nullptr;
    QAction* Datenbildschirm1 = nullptr;           // "Datenbildschirm Ein/Aus"

    // The controls the data screen works on.
    Datenbild_steuerung datenbild() const;

    // The menu item of a handler name ("Inhalt1Click"); nullptr when none.
    QAction* menue_aktion(const QString& name) const;
    // Text of status panel 0 or 1.
    QString status_text(int panel) const;
    // Width the tool buttons 1 to 14 got.
    int knopfbreite() const { return knopfbreite_; }

    // The refresh: colours, caption, status bar, data screen shown and reloaded.
    void aktualisieren();
    // The show handler of the data screen.
    void FormShow();
    // Data panel or title labels by the book's data-screen flag.
    void sichtbarkeit_nach_flag();
    // Title labels and data panel hidden (a window is open).
    void datenbild_verbergen();
    // Enables the items and buttons whose command is registered.
    void befehle_freigeben();
    // Places and sizes the data panel by the screen class.
    void Datenbild_setzen();
    // Background, title labels and tool bar take the colour record; the background is repainted.
    void farben_anwenden();

    // Handlers of the main window's own commands.
    void Datenbildschirm1Click();
    void SpeedButton10Click();
    void Inhalt1Click();
    void Allgemein1Click();
    void SobeginnenSie1Click();

    // Width of the tool buttons from the stored width: 70 for 40 or less and 120 or more.
    static int knopfbreite_aus(int gespeichert);
    // Height of the taskbar: the part of the screen below its available area.
    static int taskleiste_hoehe_aus(const QRect& bildschirm, const QRect& verfuegbar);
    // Caption of the main window on the given day.
    static QString titel_text(const QDate& heute);
    // Text of status panel 0.
    static QString buch_status_text();
    // The fixed status line of panel 1.
    static QString status_zeile();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    // The window's parts in the order they are built: the central area with the tool bar, the
    // title over the background, the menu, the window's own commands, the data panel, the
    // status bar, and what ties them to the rest of the program.
    void flaeche_bauen();
    void titel_bauen();
    void menue_bauen();
    void befehle_einrichten();
    void werkzeugleiste_bauen();
    void datenbild_bauen(QWidget* flaeche);
    void statusleiste_bauen();
    void verbindungen();
    void werkzeugknopf_klick(int nr);
    void hintergrund_malen(QPainter& p, const QRect& flaeche);
    void befehl_starten(const QString& name, QObject* sender);
    friend class TForm1Flaeche;

    QWidget* flaeche_ = nullptr;                   // central area with the background
    std::array<QLabel*, 2> status_panel_{};
    int knopfbreite_ = 70;
    QString bild_name_;                            // background picture loaded
    QPixmap bild_;
};

// The main window of the running program (nullptr before it is created).
extern TForm1* Form1;
