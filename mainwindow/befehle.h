#pragma once
// Command table of the main window.
//
// The main menu lists every command of the program; each menu item and tool-bar button runs
// the routine registered for it. An item whose routine is not registered is shown disabled.
// The commands of an area are registered from a pair of files of this folder,
// "befehle_<area>.h" declaring `void befehle_<area>_einrichten();` and its .cpp, which
// registers the area's command routines (befehl_registrieren). The build finds every such
// header; the start-up calls each registration before it creates the main window
// (bereiche_einrichten). The windows are built on their first opening and then kept.
//
// The common window preparation of the commands lives here too (fenster_oeffnen and its
// parts), with the counting of the measurement series that decides between opening a
// function directly and the series chooser.

#include <QString>
#include <functional>
#include <vector>

class QObject;
class QWidget;

// ---- Commands ----

// A command routine: called with the clicked menu item or tool button as sender, or with
// nullptr when a window runs the command as a plain routine.
using Befehl = std::function<void(QObject* sender)>;

// One entry of the menu bar or of a menu.
struct MenuePunkt {
    QString menue;     // caption of its menu ("&Erfassen "); empty for an entry of the menu bar
    QString text;      // caption: "&" marks the access key, "&&" shows one ampersand; empty: separator
    QString name;      // handler name ("Dateneingeben1Click"); empty: separator or no command
    bool versteckt = false;  // never shown
    bool ist_menue = false;  // an entry of the menu bar that opens a menu
};

// The menu bar from left to right; after each menu entry come its items in order.
const std::vector<MenuePunkt>& menue_punkte();
// The menu item with this caption (exactly as in menue_punkte), handler name or item name
// (the handler name without "Click"); nullptr when none.
const MenuePunkt* menue_punkt(const QString& text_oder_name);

// Registers the routine of a command. `schluessel` is the item's caption (as in menue_punkte,
// "Neuen Termin erfassen"), its handler name ("ermineintragen1Click"), its item name
// ("ermineintragen1"), or one of the names below that are not menu items:
//   "SpeedButton5", "SpeedButton12" — the tool-bar buttons whose click does more than their
//       menu command: a routine under the button's name runs instead of the menu command;
//   "TDatensicherung.Lesen" — the dated backup that "Beenden" makes when the book's automatic
//       backup is on;
//   "TAufrufen" — the series chooser (see messreihe_oeffnen), called with nullptr.
// A later registration replaces an earlier one; an empty routine removes it. Returns false
// (and registers nothing) for a key that names no command.
bool befehl_registrieren(const QString& schluessel, Befehl routine);
bool befehl_vorhanden(const QString& schluessel);
// Runs the command; false when none is registered. When the routine returns with the main
// window stepped back and no window of the program open, the main window comes back
// (hauptfenster_zurueckkehren), so a command that ends early never leaves it blank.
bool befehl_ausfuehren(const QString& schluessel, QObject* sender = nullptr);
// Called after every registration (the main window updates which items are enabled).
void befehle_beobachter_setzen(std::function<void()> beobachter);
// Removes every registration (tests).
void befehle_leeren();

// Calls every `befehle_<area>_einrichten()` of this folder. Registering twice is harmless.
void bereiche_einrichten();
// Installs the main window's services for the areas' windows (platform/gui/hauptfenster_dienste.h),
// keeping what an area added (the period dialog). Installing twice is harmless.
void hauptfenster_dienste_einrichten();

// What the window preparation and the services ask of the main window itself. The main window
// installs its parts when it is made and removes them when it goes; without one (a program or
// test of a single area) the preparation keeps only the shared state, so this table never
// needs the main window's code.
struct Hauptfensterteile {
    std::function<void()> datenbild_verbergen;    // the data panel and title labels hidden
    std::function<void()> sichtbarkeit_nach_flag;  // the data panel or the title labels by the book's flag
    std::function<void()> formshow;                // the show handler (reloads the table)
    std::function<void()> tabelle_einlesen;        // the data panel's table read again
};
void hauptfensterteile_setzen(Hauptfensterteile teile);

// ---- Window preparation ----

enum class Fensterart {
    Dialog,        // entry windows and other dialogs: panels, button bar, entry fields
    Liste,         // list windows: button bar and list grids with the screen's grid font
    ListeVerlauf,  // list windows that offer the gradient look of the colour record
};

struct Fenstervorbereitung {
    Fensterart art = Fensterart::Dialog;
    bool buch_listen = false;   // refresh the book's choice lists when the book changed
    bool zuza_listen = false;   // the same for the co-payments
    QString titel;              // caption (empty: keep)
    bool zentrieren = true;
    int versatz_x = 0, versatz_y = 0, zusatz_oben = 50;  // centring offsets
    bool modal = true;          // false: shown without waiting
    bool daten_geaendert = false;  // when it closes: refresh and show handler of the main window
};

// The main window steps back before a window opens (fenster_offen := 1, title labels and data
// panel hidden).
void hauptfenster_zuruecktreten();
// The main window comes back: fenster_offen := 0, data panel or title labels by the book's
// data-screen flag. Also what a command does when it stops before its window opens.
void hauptfenster_zurueckkehren();
// hauptfenster_zurueckkehren, then the refresh (hauptfenster_aktualisieren) and the main
// window's show handler.
void hauptfenster_erneuern();
// The main window's show handler (focus on the chosen table's button, columns fitted).
void hauptfenster_formshow();

// Dresses a window before it is shown: colours by role, grid fonts of the screen class, caption, place.
void fenster_herrichten(QWidget* fenster, const Fenstervorbereitung& v);

// The whole preparation around a window the command has created and whose codes it has set:
// the main window steps back, the window is dressed (fenster_herrichten), filled by `fuellen`,
// shown, and the main window comes back when it closes. When `fuellen` returns false the
// window is not shown and the main window comes back at once. Returns the dialog's result
// for a modal window (0 when it was not shown), 1 for a window shown without waiting.
int fenster_oeffnen(QWidget* fenster, const Fenstervorbereitung& v, const std::function<bool()>& fuellen = {});

// ---- Measurement series ----

// Counts the files of the program folder that match datei_maske into buecher_anzahl, in the
// order of the folder listing; messreihe_name := the last one without its extension (kept
// when none matches).
void Dir_lesen_neu();

// Frame of a measurement-series command: aufruf_code := code, datei_maske := aktives_buch +
// maske ("*.Blz"), Dir_lesen_neu. With fewer than `schwelle` files `direkt` runs on
// messreihe_name; otherwise the series chooser ("TAufrufen") runs with titel in
// messreihe_titel. Without a registered chooser the main window comes back.
void messreihe_oeffnen(int code, const QString& maske, const QString& titel, const std::function<void()>& direkt,
                       int schwelle = 2);
// Caption the chooser shows ("Blutdruckdatei auswählen").
extern QString messreihe_titel;
