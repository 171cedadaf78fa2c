/*
 * Holds the menu as data and the table of routines behind it. Other parts register a routine under
 * a menu text, a handler name or a special key; each form is reduced to one key, so a command can
 * be stored under one form and run under another. The second half manages the main window while
 * other windows are open: it steps back with fenster_offen at 1 and returns with 0, and its
 * visible parts are reached through replaceable hooks. fenster_oeffnen ties this together for a
 * single window, and messreihe_oeffnen does so for the measurement files of the active book.
 */
#include "mainwindow/befehle.h"
#include "mainwindow/tpasswort.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hauptfenster_dienste.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "appearance/fensterfarben.h"
#include "mainwindow/hauptfenster.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/gui/modal.h"
#include "platform/pfad.h"
#include "storage/aktualisieren.h"
#include "storage/buch.h"
#include "storage/buchverwaltung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/zuzahlung.h"

// Set by messreihe_oeffnen just before the kAufrufen command runs, so that its routine can read
// the title of the chosen kind of series.
QString messreihe_titel;

// The main window (nullptr while there is none). It lives with the command table, which tests
// for it, so that a program without the main window links none of its code.
TForm1* Form1 = nullptr;

namespace {

// One row of the menu table as plain literals. menue repeats the text of the menu it belongs to,
// including "&" and trailing blanks ("&Erfassen "), and is empty for an entry of the bar itself. A
// row with neither text nor name inside a menu is a separator. Rows that give three values are
// visible and are not menus, by the defaults.
struct RohPunkt {
    const char* menue;
    const char* text;
    const char* name;
    bool versteckt = false;
    bool ist_menue = false;
};

// The menu bar and its menus, in order.
const RohPunkt kMenue[] = {
        {"", "  ", "", false, false},
        {"", "&Erfassen ", "", false, true},
        {"&Erfassen ", "Behandlungsdaten erfassen", befehl_name::kDateneingeben.data()},
        {"&Erfassen ", "Krankenhaus/Reha erfassen", befehl_name::kKrankenhausRehaerfassen.data()},
        {"&Erfassen ", "Krankenhaus/Reha Behandlung erweitern", befehl_name::kKrankenhausRehaBehandlungerweitern.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Schutzimpfungen erfassen", befehl_name::kImpfbucherfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Laborwerte erfassen", befehl_name::kLaborwerteerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Medikamente erfassen", befehl_name::kMedikamenteerfassen.data()},
        {"&Erfassen ", "Medikamente für das Archiv erfassen", befehl_name::kMedikamenteArchiverfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Anwendungsplan1 erfassen", befehl_name::kAnwendungsplanerfassen.data()},
        {"&Erfassen ", "Anwendungsplan2 erfassen", befehl_name::kAnwendungsplan2erfassen.data()},
        {"&Erfassen ", "Medikationsplan erfassen", befehl_name::kMedikationsplanerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Zuzahlungen bei Arzt && Apotheke efassen", befehl_name::kZuzahlungenerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Blutdruckwerte erfassen", befehl_name::kBlutdruckwerteerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Blutzuckerwerte (Diabetes) erfassen", befehl_name::kBlutzuckerwerteerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "PEF Werte erfassen", befehl_name::kPefWerteerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Schmerztagebuch erfassen", befehl_name::kSchmerztagebuchErfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Körpergewicht erfassen", befehl_name::kKoerpergewichterfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Temperatur erfassen", befehl_name::kTemperaturerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Adressen erfassen", befehl_name::kAdressenerfassen.data()},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Neuen Termin erfassen", befehl_name::kTermineintragen.data()},
        {"", "&Datei", "", false, true},
        {"&Datei", "Salvorantesbuch wechseln", befehl_name::kSalvorantesbuchwechseln.data()},
        {"&Datei", "", ""},
        {"&Datei", "Ein neues Salvorantesbuch anlegen", befehl_name::kNeueDateianlegen.data()},
        {"&Datei", "", ""},
        {"&Datei", "Neue Blutdruckdatei anlegen", befehl_name::kNeueBlutdruckdatei.data()},
        {"&Datei", "Neue Blutzuckerdatei anlegen", befehl_name::kNeueBlutzuckerdatei.data()},
        {"&Datei", "Neue PEF-Werte Datei anlegen", befehl_name::kNeuePefDatei.data()},
        {"&Datei", "Neues Schmerztagebuch anlegen", befehl_name::kNeuesSchmerztagebuch.data()},
        {"&Datei", "Neue Körpergewichtsdatei anlegen", befehl_name::kNeueKoerpergewichtsdatei.data()},
        {"&Datei", "Neue Temperaturdatei anlegen", befehl_name::kNeueTemperaturdatei.data()},
        {"&Datei", "", ""},
        {"&Datei", "Blutdruckdatei löschen", befehl_name::kBlutdruckdateiloeschen.data()},
        {"&Datei", "Blutzuckerdatei löschen", befehl_name::kBlutzuckerdateiloeschen.data()},
        {"&Datei", "PEF-Werte Datei löschen", befehl_name::kPefDateiloeschen.data()},
        {"&Datei", "Schmerztagebuch löschen", befehl_name::kSchmerztagebuchLoeschen.data()},
        {"&Datei", "Körpergewichtsdatei löschen", befehl_name::kKoerpergewichtsdateiloeschen.data()},
        {"&Datei", "Temperaturdatei löschen", befehl_name::kTemperaturdateiloeschen.data()},
        {"&Datei", "Termindatei löschen", befehl_name::kTermindateiloeschen.data()},
        {"&Datei", "", ""},
        {"&Datei", "Salvorantesbuch löschen", befehl_name::kSalvorantesbuchloeschen.data()},
        {"&Datei", "", ""},
        {"&Datei", "Aktives Salvorantesbuch sortieren", befehl_name::kDatendateisortieren.data(), true},
        {"&Datei", "Aktive Laborwerte sortieren", befehl_name::kLaborwertesortieren.data(), true},
        {"&Datei", "Aktive Medikamente sortieren", befehl_name::kMedikamentesortieren.data(), true},
        {"", "Be&arbeiten", "", false, true},
        {"Be&arbeiten", "Salvorantesbuch bearbeiten/ansehen", befehl_name::kDatendateibearbeiten.data()},
        {"Be&arbeiten", "Krankenhaus/Reha ansehen/bearbeiten", befehl_name::kKrankenhausRehaansehenbearbeiten.data()},
        {"Be&arbeiten", "Fachärzte ansehen/bearbeiten", befehl_name::kRubrikenbearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Laborwerte anzeigen/bearbeiten", befehl_name::kLaborwerteBearbeiten.data()},
        {"Be&arbeiten", "Laborwerte anzeigen/vergleichen", befehl_name::kLaborwerteVergleichen.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Medikamente anzeigen/bearbeiten", befehl_name::kMedikamenteBearbeiten.data()},
        {"Be&arbeiten", "Medikamentenliste anzeigen/vergleichen", befehl_name::kMedikamenteVergleichen.data()},
        {"Be&arbeiten", "Medikamenten Archiv anzeigen", befehl_name::kMedikamentenArchivanzeigen.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Anwendungsplan1 anzeigen", befehl_name::kAnwendungsplan1anzeigen.data()},
        {"Be&arbeiten", "Anwendungsplan2 anzeigen", befehl_name::kAnwendungsplan2anzeigen.data()},
        {"Be&arbeiten", "Medikationsplan  anzeigen", befehl_name::kMedikationsplananzeigen.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Impfdaten anzeigen/bearbeiten", befehl_name::kImpfdatenBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Terminliste anzeigen/bearbeiten", befehl_name::kTerminliste.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Zuzahlungsbuch ansehen/bearbeiten", befehl_name::kZuzahlungsbuchansehen.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Blutdruckwerte ansehen/bearbeiten", befehl_name::kBlutdruckwerteBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Blutzuckerwerte ansehen/bearbeiten", befehl_name::kBlutzuckerwerteBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "PEF-Werte ansehen/bearbeiten", befehl_name::kPefWerteBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Schmerztagebuch bearbeiten", befehl_name::kSchmerztagebuchBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Körpergewicht ansehen/bearbeiten", befehl_name::kKoerpergewichtBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Temperatur ansehen/bearbeiten", befehl_name::kTemperaturBearbeiten.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Priscus-Liste", befehl_name::kPriscusListe.data()},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Adressen bearbeiten", befehl_name::kAdressenbearbeiten.data()},
        {"", "&Berechnen", "", false, true},
        {"&Berechnen", "Medkamente Berechnen", befehl_name::kMedikamenteBerechnen.data()},
        {"&Berechnen", "Arztkosten berechnen", befehl_name::kArztkostenberechnen.data()},
        {"&Berechnen", "Gesamtkosten berechnen", befehl_name::kGesamtkostenberechnen.data()},
        {"&Berechnen", "Zuzahlung berechnen", befehl_name::kZuzahlungberechnen.data()},
        {"&Berechnen", "Zuzahlung gesamt berechnen", befehl_name::kZuzahlunggesamtberechnen.data()},
        {"&Berechnen", "", ""},
        {"&Berechnen", "BMI-Wert ermitteln", befehl_name::kBmiWertermitteln.data()},
        {"", "S&uchen", "", false, true},
        {"S&uchen", "Daten von Arztbesuchen suchen ", befehl_name::kDatensuchenSalvorantesbuch.data()},
        {"S&uchen", "Daten von Krankenhaus/Reha suchen", befehl_name::kDatenvonKrankenhausRehasuchen.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Daten im Zuzahlungsbuch suchen ", befehl_name::kDatensuchenZuzahlungsbuch.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Laborwerte in einem frei wählbaren Zeitraum suchen", befehl_name::kLaborwerteZeitraum.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Medikamente in einem frei wählbaren Zeitraum suchen", befehl_name::kMedikamenteZeitraum.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Blutdruckwerte in einem frei wählbaren Zeitraum suchen", befehl_name::kBlutdruckZeitraum.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Blutzuckerwerte in einem frei wählbaren Zeitraum suchen", befehl_name::kBlutzuckerZeitraum.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "PEF-Werte in einem frei wählbaren Zeitraum suchen", befehl_name::kPefZeitraum.data()},
        {"S&uchen", "", ""},
        {"S&uchen", "Körpergewichtswerte in einem frei wählbaren Zeitraum suchen", befehl_name::kKoerpergewichtZeitraum.data()},
        {"", "Dokumente", "", false, true},
        {"Dokumente", "Dokumente scannen ", befehl_name::kDokumentescannen.data()},
        {"Dokumente", "Vorhandene Dokumente übernehmen", befehl_name::kDokumenteuebernehmen.data()},
        {"Dokumente", "Bilder von *.Bmp nach *.Jpg konvertieren.", befehl_name::kBmpNachJpg.data()},
        {"", "Dia&gramm", "", false, true},
        {"Dia&gramm", "Diagramm Salvorantesbuch", befehl_name::kDiagrammSalvorantesbuch.data()},
        {"Dia&gramm", "", ""},
        {"Dia&gramm", "Diagramm Zuzahlungsbuch", befehl_name::kDiagrammZuzahlungsbuch.data()},
        {"Dia&gramm", "", ""},
        {"Dia&gramm", "Einstellungen", befehl_name::kDiagrammEinstellungen.data()},
        {"", "Drucken", "", false, true},
        {"Drucken", "Allgemeine Auswahl drucken", befehl_name::kAllgemeineAuswahldrucken.data()},
        {"Drucken", "Facharzt drucken", befehl_name::kFacharztdrucken.data()},
        {"Drucken", "Arzt drucken", befehl_name::kArztdrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Medikamentenliste gesamt drucken", befehl_name::kMedikamentegesamtdrucken.data()},
        {"Drucken", "Medikamenten auswahl drucken", befehl_name::kMedikamentedrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Laborwerte gesamt drucken", befehl_name::kLaborwertegesamtdrucken.data()},
        {"Drucken", "Laborwerte auswahl drucken", befehl_name::kLaborwertedrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Anwendungsplan1 drucken", befehl_name::kAnwendungsplan1drucken.data()},
        {"Drucken", "Anwendungsplan2 drucken", befehl_name::kAnwendungsplan2drucken.data()},
        {"Drucken", "Medikationsplan drucken", befehl_name::kMedikationsplandrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Termine drucken", befehl_name::kTerminedrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Zuzahlungsbuch berechnen drucken", befehl_name::kZuzahlungsbuchberechnendrucken.data()},
        {"Drucken", "Zuzahlungsbuch gesamt berechnen drucken", befehl_name::kZuzahlungsbuchGesamtberechnendrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Blutdruckwerte drucken", befehl_name::kBlutdruckwertedrucken.data()},
        {"Drucken", "Blutzuckerwerte drucken", befehl_name::kBlutzuckerwertedrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Temperaturwerte drucken", befehl_name::kTemperaturwertedrucken.data()},
        {"Drucken", "Körpergewichtswerte drucken", befehl_name::kKoerpergewichtswertedrucken.data()},
        {"Drucken", "", ""},
        {"Drucken", "Blutdruckwerte Blankoformular", befehl_name::kBlutdruckBlanko.data()},
        {"Drucken", "Blutzuckerwerte Blankoformular", befehl_name::kBlutzuckerBlanko.data()},
        {"Drucken", "Temperaturwerte Blankoformular", befehl_name::kTemperaturBlanko.data()},
        {"Drucken", "Körpergewichtswerte Blankoformular", befehl_name::kKoerpergewichtBlanko.data()},
        {"Drucken", "", ""},
        {"Drucken", "Drucken allgemein/ Ärzte konfigurieren", befehl_name::kDruckAllgemeinKonfigurieren.data()},
        {"Drucken", "Medikamentendruck konfigurieren", befehl_name::kMedikamentendruckkonfigurieren.data()},
        {"Drucken", "Laborwertedruck konfigurieren", befehl_name::kLaborwertedruckkonfigurieren.data()},
        {"Drucken", "", ""},
        {"Drucken", "Druckereinstellungen", befehl_name::kDruckereinstellungen.data()},
        {"", "&Sonstiges", "", false, true},
        {"&Sonstiges", "Stammdaten erfassen/ändern", befehl_name::kStammdatenPasswort.data()},
        {"&Sonstiges", "Einstellungen Zuzahlung && Sonstige", befehl_name::kEinstellungenndern.data()},
        {"&Sonstiges", "Einstellung Farben für eigene Messungen", befehl_name::kFarbenEigeneMessungen.data()},
        {"&Sonstiges", "Passwort eingeben/löschen", befehl_name::kPasswort.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Spaltenauswahl für Tabelle \"Bearbeiten\" ändern.", befehl_name::kSpaltenTabelleBearbeiten.data()},
        {"&Sonstiges", "Spaltenauswahl für Tabelle \"Berechnen\" ändern.", befehl_name::kSpaltenTabelleBerechnen.data()},
        {"&Sonstiges", "Eingabefeldbeschriftungen für die Dateneingabe ändern", befehl_name::kBeschriftungenDateneingabe.data()},
        {"&Sonstiges", "Eingabefeldbeschriftungen für die Krankenhaus_Rehaeingabe ändern", befehl_name::kBeschriftungenKrankenhausReha.data()},
        {"&Sonstiges", "Eingabefeldbeschriftungen für 'Schmerztagebuch' ändern", befehl_name::kSchmerzBeschriftungen.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Datensicherung", befehl_name::kDatensicherung.data()},
        {"&Sonstiges", "Da&tenwiederherstellung", befehl_name::kDatenrcksicherung.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Datenbildschirm Ein/Aus", befehl_name::kDatenbildschirm.data()},
        {"&Sonstiges", "Datenbildschirm bewegen", befehl_name::kDatenbildschirmbewegen.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Farben und Schriften einstellen", befehl_name::kFarbeneinstellen.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Auf verfügbare Updates prüfen", befehl_name::kUpdatesPruefen.data()},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Autor", befehl_name::kAutor.data()},
        {"&Sonstiges", "&Unsere Webseite besuchen.", befehl_name::kInternet.data()},
        {"", "Auf Update prüfen", befehl_name::kAufUpdateprfen.data(), false, false},
        {"", "So beginnen Sie", befehl_name::kSobeginnenSie.data(), false, false},
        {"", "&Hilfe", "", false, true},
        {"&Hilfe", "&Inhalt", befehl_name::kInhalt.data()},
        {"&Hilfe", "&Allgemein", befehl_name::kAllgemein.data()},
        {"", "Info", befehl_name::kInfo.data(), false, false},
};

// Keys that are not menu items.
constexpr QLatin1StringView kSonderSchluessel[] = {befehl_name::kSpeedButton5, befehl_name::kSpeedButton12,
                                                   befehl_name::kDatensicherungLesen, befehl_name::kAufrufen};

// The routines and one observer. A key missing from the table means that the command has no
// routine at present.
struct Register {
    QHash<QString, Befehl> befehle;  // by handler name or special key
    // Called after a registration, a removal or a clearing, so that whoever shows the commands can
    // follow the table.
    std::function<void()> beobachter;
};

// The static inside the function is built on first use, so a registration made during program
// start finds a complete table whatever the order in which source files are initialised.
Register& reg() {
    static Register r;
    return r;
}

// The hooks start empty. Until hauptfensterteile_setzen has been called, the functions below still
// keep the flag but touch no window.
Hauptfensterteile& teile() {
    static Hauptfensterteile t;
    return t;
}

// Calling an empty std::function throws bad_function_call, so hooks go through this check.
void teil_rufen(const std::function<void()>& f) {
    if (f) f();
}

// The key a registration is stored under: the handler name of a menu item, or a special key.
QString schluessel_normal(const QString& s) {
    // A menu text or short name is turned into the full handler name. Special keys are returned
    // unchanged, and an unknown text gives an empty string, which the callers treat as a refusal.
    if (const MenuePunkt* p = menue_punkt(s); p && !p->name.isEmpty()) return p->name;
    for (const QLatin1StringView k : kSonderSchluessel)
        if (s == k) return s;
    return {};
}

// A window of the program other than the main window and the help window is open.
bool anderes_fenster_offen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == Form1) continue;
        // Tooltips and open popup menus are top level widgets too. Counting them would make the
        // main window look covered while just a hint is showing.
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        if (w->objectName() == QLatin1String("Hilfefenster")) continue;
        return true;
    }
    return false;
}

// Runs a routine once when the watched window is hidden (closed).
class SchliessWaechter : public QObject {
public:
    // The guard is a child of the watched window and goes with it. It does not install itself; the
    // creator passes it to installEventFilter.
    SchliessWaechter(QWidget* fenster, std::function<void()> routine) : QObject(fenster), routine_(std::move(routine)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Spontaneous hide events come from the window system, for example when the window is
        // minimised, and do not count as closing. The check of routine_ makes later hides do
        // nothing.
        if (o == parent() && e->type() == QEvent::Hide && !e->spontaneous() && routine_) {
            // The routine is moved out before it runs, so a second hide during the call cannot
            // start it again. The member is set to null explicitly because a moved-from
            // std::function has no defined content. No member is used after the call, so the
            // routine may even delete the window and this guard with it.
            const auto routine = std::move(routine_);
            routine_ = nullptr;
            routine();
        }
        // The event is passed on; the guard just watches.
        return false;
    }

private:
    std::function<void()> routine_;
};

QSize bildschirm_groesse() {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 is assumed, so positions can still be computed.
    return s ? s->geometry().size() : QSize(1024, 768);
}

}  // namespace

const std::vector<MenuePunkt>& menue_punkte() {
    // Built once and not changed afterwards. menue_punkt keeps pointers into this vector, and
    // growing it later would invalidate them.
    static const std::vector<MenuePunkt> punkte = [] {
        std::vector<MenuePunkt> v;
        // The literals are UTF-8 with umlauts, so they are converted with fromUtf8. It reads up to
        // the terminating zero, which the name constants must therefore have.
        for (const RohPunkt& r : kMenue)
            v.push_back({QString::fromUtf8(r.menue), QString::fromUtf8(r.text), QString::fromUtf8(r.name), r.versteckt,
                         r.ist_menue});
        return v;
    }();
    return punkte;
}

// Returns null for an empty or unknown text. The pointer refers to the static list and stays valid
// while the program runs.
const MenuePunkt* menue_punkt(const QString& s) {
    // Text, handler name and object name of each named item; the first item wins.
    static const QHash<QString, const MenuePunkt*> index = [] {
        QHash<QString, const MenuePunkt*> h;
        const auto eintragen = [&h](const QString& k, const MenuePunkt* p) {
            // An existing key is kept. If two items share a text, it leads to the one higher up in
            // kMenue, so the order of that table matters.
            if (!k.isEmpty() && !h.contains(k)) h.insert(k, p);
        };
        for (const MenuePunkt& p : menue_punkte()) {
            // Separators and menu headings have no name and cannot be found as commands.
            if (p.name.isEmpty()) continue;
            eintragen(p.text, &p);
            eintragen(p.name, &p);
            // The name without its last five characters is a key as well: one of twelve characters
            // is also found by its first seven. A name of exactly five would leave an empty key,
            // which eintragen drops.
            if (p.name.size() >= 5) eintragen(p.name.chopped(5), &p);
        }
        return h;
    }();
    if (s.isEmpty()) return nullptr;
    return index.value(s, nullptr);
}

// A second registration replaces the first, and an empty routine removes the entry. Returns false
// just for an unknown key; a removal gives true even if nothing was stored. The observer runs in
// both accepted cases.
bool befehl_registrieren(const QString& schluessel, Befehl routine) {
    const QString k = schluessel_normal(schluessel);
    if (k.isEmpty()) return false;
    if (routine) reg().befehle.insert(k, std::move(routine));
    else reg().befehle.remove(k);
    if (reg().beobachter) reg().beobachter();
    return true;
}

bool befehl_vorhanden(const QString& schluessel) {
    const QString k = schluessel_normal(schluessel);
    return !k.isEmpty() && reg().befehle.contains(k);
}

// False means that nothing was run, either because the key is unknown or because no routine is
// registered for it. The result says nothing about whether the routine succeeded.
bool befehl_ausfuehren(const QString& schluessel, QObject* sender) {
    const QString k = schluessel_normal(schluessel);
    if (k.isEmpty() || !reg().befehle.contains(k)) return false;
    const Befehl b = reg().befehle.value(k);  // a copy: the routine may register anew
    b(sender);
    // Catches routines that made the main window step back but left no other window open, for
    // instance because there was nothing to show. Without this the main window would stay in the
    // stepped-back state. Form1 is null in a program without the main window, and then nothing is
    // done.
    if (fenster_offen == 1 && Form1 && !anderes_fenster_offen()) hauptfenster_zurueckkehren();
    return true;
}

// There is one place for an observer, so a new one replaces the old. It is not called on being
// set; it first hears of the next change.
void befehle_beobachter_setzen(std::function<void()> beobachter) { reg().beobachter = std::move(beobachter); }

void befehle_leeren() {
    reg().befehle.clear();
    if (reg().beobachter) reg().beobachter();
}

void hauptfenster_dienste_einrichten() {
    // Starts from the services already set and replaces the six below, so other entries keep their
    // value.
    Hauptfensterdienste d = hauptfenster_dienste();
    d.zuruecktreten = &hauptfenster_zuruecktreten;
    d.zurueckkehren = &hauptfenster_zurueckkehren;
    d.erneuern = &hauptfenster_erneuern;
    // teile() is looked up at the time of the call, not now. The hooks may therefore be set or
    // replaced after this function has run.
    d.tabelle_einlesen = [] { teil_rufen(teile().tabelle_einlesen); };
    d.passwort_abfrage = [] { return TPasswort::abfragen(); };
    // Commands called through the services have no sender, so their routines must accept a null
    // pointer here.
    d.befehl = [](const QString& name) { return befehl_ausfuehren(name, nullptr); };
    hauptfenster_dienste_setzen(std::move(d));
}

// The whole set is replaced. A hook left empty in t is empty afterwards, even if it was set
// before.
void hauptfensterteile_setzen(Hauptfensterteile t) { teile() = std::move(t); }

// ---- Window preparation ----

void hauptfenster_zuruecktreten() {
    // A flag, not a counter: if two windows have stepped the main window back, the first return
    // already brings it forward again.
    fenster_offen = 1;
    teil_rufen(teile().datenbild_verbergen);
}

void hauptfenster_zurueckkehren() {
    // The flag is cleared before the hook runs, since the hook sets the visibility by it.
    fenster_offen = 0;
    teil_rufen(teile().sichtbarkeit_nach_flag);
}

void hauptfenster_erneuern() {
    // The return comes first, so refreshing and formshow work with fenster_offen already at 0.
    hauptfenster_zurueckkehren();
    hauptfenster_aktualisieren();
    hauptfenster_formshow();
}

void hauptfenster_formshow() {
    teil_rufen(teile().formshow);
}

// Prepares a window without showing it. A null window is ignored, and fenster_oeffnen relies on v
// being applied before the filling.
void fenster_herrichten(QWidget* fenster, const Fenstervorbereitung& v) {
    if (!fenster) return;
    // Colours by role; list grids take the list style and the grid font of the screen class.
    const bool liste = v.art != Fensterart::Dialog;
    for (TFilterGrid* grid : fenster->findChildren<TFilterGrid*>()) {
        const QString rolle = grid->property(kFarbrolle).toString();
        // A grid marked with the role for no colouring keeps its mark; overwriting it would make
        // the window's colouring take hold of it.
        if (rolle == QLatin1String(kRolleKeine)) continue;
        // An empty role stands for the list with gradient, kRolleListeOhneVerlauf for the one
        // without. Grids in plain dialogs keep the role they have.
        if (liste) grid->setProperty(kFarbrolle, v.art == Fensterart::ListeVerlauf ? QString() : QString::fromLatin1(kRolleListeOhneVerlauf));
    }
    // Has to follow the loop, because colouring goes by the roles set there.
    fenster_einfaerben(fenster);
    if (!v.titel.isEmpty()) fenster->setWindowTitle(v.titel);
    if (v.zentrieren) {
        if (auto* tf = qobject_cast<TFenster*>(fenster)) {
            tf->versatz_setzen(v.versatz_x, v.versatz_y, v.zusatz_oben);
            tf->zentrieren();
        } else {
            QScreen* s = QGuiApplication::primaryScreen();
            // zentrier_position works from the screen's size alone, so the screen's own origin is
            // added. With a primary screen starting at (1920, 0), a computed position of (300,
            // 200) becomes (2220, 200).
            const QPoint ursprung = s ? s->geometry().topLeft() : QPoint();
            fenster->move(ursprung + TFenster::zentrier_position(bildschirm_groesse(), fenster->frameGeometry().size(),
                                                                  v.versatz_x, v.versatz_y, v.zusatz_oben));
        }
    }
}

// Returns 0 when nothing was opened, the dialog's result when it ran modally, and 1 when the
// window was shown without waiting. Each path that ends early brings the main window back first.
// The window stays the property of the caller and is not deleted here, also when fuellen fails.
int fenster_oeffnen(QWidget* fenster, const Fenstervorbereitung& v, const std::function<bool()>& fuellen) {
    hauptfenster_zuruecktreten();
    // The lists are read again just if the window needs them and the data has changed since the
    // last read. Clearing the flag afterwards spares the next window the reading. A window that
    // does not ask for them leaves the flag at 1 for a later one.
    if (v.buch_listen && buch_geaendert == 1) {
        buch_lesen();
        buch_geaendert = 0;
    }
    if (v.zuza_listen && zuza_geaendert == 1) {
        zuz_lesen();
        zuza_geaendert = 0;
    }
    // Checked after the lists, so a call with a null window still brings them up to date.
    if (!fenster) {
        hauptfenster_zurueckkehren();
        return 0;
    }
    fenster_herrichten(fenster, v);
    // The filling runs on the finished window and before it is shown. Its false means that there
    // is nothing to show.
    if (fuellen && !fuellen()) {
        hauptfenster_zurueckkehren();
        return 0;
    }
    // Copied out of v because nachlauf can run long after this function has returned, when the
    // caller's v may be gone.
    const bool geaendert = v.daten_geaendert;
    auto nachlauf = [geaendert] {
        if (geaendert) hauptfenster_erneuern();
        else hauptfenster_zurueckkehren();
    };
    auto* dialog = qobject_cast<QDialog*>(fenster);
    // Waiting needs a QDialog. Another widget with modal set takes the path below and is shown
    // without waiting.
    if (v.modal && dialog) {
        const int ergebnis = modal_zeigen(dialog);
        nachlauf();
        return ergebnis;
    }
    // Shown without waiting: the main window comes back when the window closes.
    if (dialog)
        QObject::connect(dialog, &QDialog::finished, dialog, [nachlauf] { nachlauf(); }, Qt::SingleShotConnection);
    else
        fenster->installEventFilter(new SchliessWaechter(fenster, nachlauf));
    // The return is hooked up before the window appears. Both ways fire once per opening, so a
    // window that is reused gets a new hook each time and does not run old ones again.
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return 1;
}

// ---- Measurement series ----

void Dir_lesen_neu() {
    // Counts the series files that match datei_maske and leaves the last one listed in
    // messreihe_name. With none found, the name keeps its former value, which messreihe_oeffnen
    // then corrects.
    buecher_anzahl = 0;
    // Only the active book's series: a file of a longer book's name is that book's.
    for (const QString& name : buch_reihen_auflisten(datei_maske)) {
        // Cuts off the dot and a three-letter ending: "Buch1.abc" becomes "Buch1".
        messreihe_name = name.chopped(4);
        ++buecher_anzahl;
    }
}

// Decides between opening a series directly and letting the user choose. With schwelle at 2, no
// file or one file runs direkt with messreihe_name already set, and two files lead to the choice.
// An empty direkt is accepted and ends the call without opening anything.
void messreihe_oeffnen(int code, const QString& maske, const QString& titel, const std::function<void()>& direkt,
                       int schwelle) {
    aufruf_code = code;
    // The mask must be set before Dir_lesen_neu, which takes it from this global.
    datei_maske = aktives_buch + maske;
    Dir_lesen_neu();
    // Without a series file of the kind the book's first series is meant (it is named after the
    // book and created by the first store), not a series of another kind counted before.
    if (buecher_anzahl == 0) messreihe_name = aktives_buch;
    if (buecher_anzahl < schwelle) {
        if (direkt) direkt();
        return;
    }
    messreihe_titel = titel;
    // If no routine is registered for the choice, no window will open, and the main window has to
    // be brought back here.
    if (!befehl_ausfuehren(befehl_name::kAufrufen)) hauptfenster_zurueckkehren();
}
