#pragma once
// The watcher's main window: one due appointment at a time, with the buttons to go on, to start
// the main program, to open the style dialog and to end.

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include "watcher/durchgang.h"
#include "watcher/einstellungen.h"
#include "watcher/ordner.h"
#include "platform/gui/tfenster.h"
#include "watcher/termine.h"
#include "watcher/stil_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace waechter {

class Melodie;

// What the watcher holds in memory while it runs.
struct Sitzung {
    Ordner ordner;
    TTerm_cfg_satz einstellungen{};
    TFarb_satz farben{};
    QString stil;
};

// Reads settings, colours and style from the folders.
Sitzung sitzung_lesen(const Ordner& ordner);

class Tanzeigen : public TFenster {
    Q_OBJECT
public:
    Tanzeigen(Sitzung sitzung, QList<Termin> faellige, Melodie* melodie, const QDate& heute, QWidget* parent = nullptr);
    ~Tanzeigen() override;

    // Shows the first due appointment; false (and no window) when none is due.
    bool starten();

    Sitzung& sitzung() { return sitzung_; }
    const Durchgang& durchgang() const { return durchgang_; }
    bool beendet() const { return beendet_; }
    // The newest style dialog, nullptr when none is open.
    TForm15* form15() const { return form15_; }

    // Fonts, sizes and text colours of the settings on the ten texts.
    void einstellungen_anwenden();
    // Applies the style to the program and writes it; false (after a message) when it could
    // not be written.
    bool stil_setzen(const QString& name);

public slots:
    void Button1Click();  // "Nächster"
    void Button2Click();  // "Ändern"
    void Button3Click();  // "Beenden"
    void Button4Click();  // "Style/Schrift"
    // The next due appointment, or the end after the last.
    void weiter();

signals:
    // The program is to end (after the last appointment, "Beenden" or the title bar's close).
    void programm_beenden();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_anlegen();
    QFrame* knopfleiste_anlegen();
    void verbindungen_herstellen();
    void farben_anwenden();
    void termin_zeigen();

    Sitzung sitzung_;
    Durchgang durchgang_;
    QString ueberschrift_;
    bool beendet_ = false;
    QPointer<TForm15> form15_;

    QFrame* Panel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QFrame* Kasten[4] = {};  // Panel2, Panel4, Panel6, Panel8
    QLabel* Kopf[4] = {};    // Label3 .. Label6
    QLabel* Wert[4] = {};    // Panel3, Panel5, Panel7, Panel9
    QFrame* Panel10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
};

}  // namespace waechter
