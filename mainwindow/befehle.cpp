#include "mainwindow/befehle.h"
#include "mainwindow/tpasswort.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hauptfenster_dienste.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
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

QString messreihe_titel;

// The main window (nullptr while there is none). It lives with the command table, which tests
// for it, so that a program without the main window links none of its code.
TForm1* Form1 = nullptr;

namespace {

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
        {"&Erfassen ", "Behandlungsdaten erfassen", "Dateneingeben1Click"},
        {"&Erfassen ", "Krankenhaus/Reha erfassen", "KrankenhausRehaerfassen1Click"},
        {"&Erfassen ", "Krankenhaus/Reha Behandlung erweitern", "KrankenhausRehaBehandlungerweitern1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Schutzimpfungen erfassen", "Impfbucherfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Laborwerte erfassen", "Laborwerteerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Medikamente erfassen", "Medikamenteerfassen1Click"},
        {"&Erfassen ", "Medikamente für das Archiv erfassen", "MedikamentefrDasArchiverfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Anwendungsplan1 erfassen", "Anwendungsplanerfassen1Click"},
        {"&Erfassen ", "Anwendungsplan2 erfassen", "Anwendungsplan2erfassen1Click"},
        {"&Erfassen ", "Medikationsplan erfassen", "Anwendungsplan3erfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Zuzahlungen bei Arzt && Apotheke efassen", "ZuzahlungenbeiArztApothekeefassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Blutdruckwerte erfassen", "Blutdruckwerteerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Blutzuckerwerte (Diabetes) erfassen", "Blutzuckerwerteerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "PEF Werte erfassen", "PEFWerteerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Schmerztagebuch erfassen", "Schmerztagebuch1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Körpergewicht erfassen", "Krpergewichterfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Temperatur erfassen", "emperaturerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Adressen erfassen", "Adressenerfassen1Click"},
        {"&Erfassen ", "", ""},
        {"&Erfassen ", "Neuen Termin erfassen", "ermineintragen1Click"},
        {"", "&Datei", "", false, true},
        {"&Datei", "Salvorantesbuch wechseln", "Salvorantesbuchwechseln1Click"},
        {"&Datei", "", ""},
        {"&Datei", "Ein neues Salvorantesbuch anlegen", "NeueDateianlegen1Click"},
        {"&Datei", "", ""},
        {"&Datei", "Neue Blutdruckdatei anlegen", "NeueBlutdruckdateianlegen1Click"},
        {"&Datei", "Neue Blutzuckerdatei anlegen", "NeueBlutzuckerdateianlegen1Click"},
        {"&Datei", "Neue PEF-Werte Datei anlegen", "NeuePEFWertedateianlegen1Click"},
        {"&Datei", "Neues Schmerztagebuch anlegen", "NeuesSchmerztagebuchanlegen1Click"},
        {"&Datei", "Neue Körpergewichtsdatei anlegen", "NeueKrpergewichtsdateianlegen1Click"},
        {"&Datei", "Neue Temperaturdatei anlegen", "NeueTemperaturdateianlegen1Click"},
        {"&Datei", "", ""},
        {"&Datei", "Blutdruckdatei löschen", "Blutdruckdateilschen1Click"},
        {"&Datei", "Blutzuckerdatei löschen", "Blutzuckerdateilschen1Click"},
        {"&Datei", "PEF-Werte Datei löschen", "PEFWerteDateilschen1Click"},
        {"&Datei", "Schmerztagebuch löschen", "Schmerztagebuchlschen1Click"},
        {"&Datei", "Körpergewichtsdatei löschen", "Krpergewichtsdateilschen1Click"},
        {"&Datei", "Temperaturdatei löschen", "emperaturdateilschen1Click"},
        {"&Datei", "Termindatei löschen", "ermindateilschen1Click"},
        {"&Datei", "", ""},
        {"&Datei", "Salvorantesbuch löschen", "Salvorantesbuchloeschen1Click"},
        {"&Datei", "", ""},
        {"&Datei", "Aktives Salvorantesbuch sortieren", "Datendateisortieren1Click", true},
        {"&Datei", "Aktive Laborwerte sortieren", "Laborwertesortieren1Click", true},
        {"&Datei", "Aktive Medikamente sortieren", "Medikamentesortieren1Click", true},
        {"", "Be&arbeiten", "", false, true},
        {"Be&arbeiten", "Salvorantesbuch bearbeiten/ansehen", "Datendateibearbeiten1Click"},
        {"Be&arbeiten", "Krankenhaus/Reha ansehen/bearbeiten", "KrankenhausRehaansehenbearbeiten1Click"},
        {"Be&arbeiten", "Fachärzte ansehen/bearbeiten", "Rubrikenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Laborwerte anzeigen/bearbeiten", "Laborwerteanzeigen2Click"},
        {"Be&arbeiten", "Laborwerte anzeigen/vergleichen", "Laborwerteanzeigen1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Medikamente anzeigen/bearbeiten", "Medikamenteanzeigenbearbeiten1Click"},
        {"Be&arbeiten", "Medikamentenliste anzeigen/vergleichen", "Medikamenteanzeigenvergleichen1Click"},
        {"Be&arbeiten", "Medikamenten Archiv anzeigen", "MedikamentenArchivanzeigen1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Anwendungsplan1 anzeigen", "Anwendungsplan1anzeigen1Click"},
        {"Be&arbeiten", "Anwendungsplan2 anzeigen", "Anwendungsplan2anzeigen1Click"},
        {"Be&arbeiten", "Medikationsplan  anzeigen", "Anwendungsplan3anzeigen1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Impfdaten anzeigen/bearbeiten", "IMpfdatenanzeigenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Terminliste anzeigen/bearbeiten", "erminlisteanzeigenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Zuzahlungsbuch ansehen/bearbeiten", "Zuzahlungsbuchansehenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Blutdruckwerte ansehen/bearbeiten", "Bltruckwerteansechenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Blutzuckerwerte ansehen/bearbeiten", "Blutzuckerwerteansehenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "PEF-Werte ansehen/bearbeiten", "PETWertebearbeitenAnsehen1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Schmerztagebuch bearbeiten", "Schmerztagebuchbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Körpergewicht ansehen/bearbeiten", "Krpergewichtansehenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Temperatur ansehen/bearbeiten", "emperaturansehenbearbeiten1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Priscus-Liste", "PriscusListe1Click"},
        {"Be&arbeiten", "", ""},
        {"Be&arbeiten", "Adressen bearbeiten", "Adressenbearbeiten1Click"},
        {"", "&Berechnen", "", false, true},
        {"&Berechnen", "Medkamente Berechnen", "MedkamenteBerechnen1Click"},
        {"&Berechnen", "Arztkosten berechnen", "Azrtkostenberechnen1Click"},
        {"&Berechnen", "Gesamtkosten berechnen", "Gesamtkostenberechnen1Click"},
        {"&Berechnen", "Zuzahlung berechnen", "Zuzahlungberechnen1Click"},
        {"&Berechnen", "Zuzahlung gesamt berechnen", "Zuzahlunggesamtberechnen1Click"},
        {"&Berechnen", "", ""},
        {"&Berechnen", "BMI-Wert ermitteln", "BMIWertermitteln1Click"},
        {"", "S&uchen", "", false, true},
        {"S&uchen", "Daten von Arztbesuchen suchen ", "DatensuchenSalvorantesbuch1Click"},
        {"S&uchen", "Daten von Krankenhaus/Reha suchen", "DatenvonKrankenhausRehasuchen1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Daten im Zuzahlungsbuch suchen ", "DatensuchenZuzahlungsbuch1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Laborwerte in einem frei wählbaren Zeitraum suchen", "LaborwerteineinemfreiwhlbarenZeitraumsuchen1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Medikamente in einem frei wählbaren Zeitraum suchen", "MedikamenteineinemfreiwhlbarenZeitraumsuchen1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Blutdruckwerte in einem frei wählbaren Zeitraum suchen", "BlutdruckZeitraumsuchen1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Blutzuckerwerte in einem frei wählbaren Zeitraum suchen", "BlutzuckerwerteineinemfreiwhlbarenZeitraumsuchen1Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "PEF-Werte in einem frei wählbaren Zeitraum suchen", "PefwerteineinemfreiwhlbarenZeitraumsuchen2Click"},
        {"S&uchen", "", ""},
        {"S&uchen", "Körpergewichtswerte in einem frei wählbaren Zeitraum suchen", "KrpergewichtswerteineinemfreiwhlbarenZeitraumsuchen1Click"},
        {"", "Dokumente", "", false, true},
        {"Dokumente", "Dokumente scannen ", "Dokumentescannen2Click"},
        {"Dokumente", "Vorhandene Dokumente übernehmen", "Dokumentescannenbernehmen1Click"},
        {"Dokumente", "Bilder von *.Bmp nach *.Jpg konvertieren.", "BildervonBmpnachJpgkonvertieren1Click"},
        {"", "Dia&gramm", "", false, true},
        {"Dia&gramm", "Diagramm Salvorantesbuch", "DiagrammSalvorantesbuch1Click"},
        {"Dia&gramm", "", ""},
        {"Dia&gramm", "Diagramm Zuzahlungsbuch", "DiagrammZuzahlungsbuch1Click"},
        {"Dia&gramm", "", ""},
        {"Dia&gramm", "Einstellungen", "Einstellungen1Click"},
        {"", "Drucken", "", false, true},
        {"Drucken", "Allgemeine Auswahl drucken", "AllgemeineAuswahldrucken1Click"},
        {"Drucken", "Facharzt drucken", "Facharztdrucken1Click"},
        {"Drucken", "Arzt drucken", "Arztdrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Medikamentenliste gesamt drucken", "Medikamentenauswahldrucken1Click"},
        {"Drucken", "Medikamenten auswahl drucken", "Medikamentenausahldrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Laborwerte gesamt drucken", "Laborwertegesamtdrucken1Click"},
        {"Drucken", "Laborwerte auswahl drucken", "Laborwertedrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Anwendungsplan1 drucken", "Anwendungsplan1drucken1Click"},
        {"Drucken", "Anwendungsplan2 drucken", "Anwendungsplan2drucken1Click"},
        {"Drucken", "Medikationsplan drucken", "Medikationsplandrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Termine drucken", "erminedrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Zuzahlungsbuch berechnen drucken", "Zuzahlungsbuchberechnendrucken1Click"},
        {"Drucken", "Zuzahlungsbuch gesamt berechnen drucken", "ZuzahlungsbuchGesamtberechnendrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Blutdruckwerte drucken", "Blutdruckwertedrucken1Click"},
        {"Drucken", "Blutzuckerwerte drucken", "Blutzuckerwertedrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Temperaturwerte drucken", "emperaturwertedrucken1Click"},
        {"Drucken", "Körpergewichtswerte drucken", "Krpergewichtswertedrucken1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Blutdruckwerte Blankoformular", "BlutdruckwerteBlankoformular1Click"},
        {"Drucken", "Blutzuckerwerte Blankoformular", "BlutzuckerwerteBlankoformular1Click"},
        {"Drucken", "Temperaturwerte Blankoformular", "Form14TemperaturBlankoformular1Click"},
        {"Drucken", "Körpergewichtswerte Blankoformular", "KrpergewichtswerteBlankoformular1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Drucken allgemein/ Ärzte konfigurieren", "DruckenAllgemeinrztekonfigurieren1Click"},
        {"Drucken", "Medikamentendruck konfigurieren", "Medikamentendruckkonfigurieren1Click"},
        {"Drucken", "Laborwertedruck konfigurieren", "Laberwertedruckkonfigurieren1Click"},
        {"Drucken", "", ""},
        {"Drucken", "Druckereinstellungen", "Druckereinstellungen1Click"},
        {"", "&Sonstiges", "", false, true},
        {"&Sonstiges", "Stammdaten erfassen/ändern", "StammdatenPasswort1Click"},
        {"&Sonstiges", "Einstellungen Zuzahlung && Sonstige", "Einstellungenndern1Click"},
        {"&Sonstiges", "Einstellung Farben für eigene Messungen", "Einstellungen21Click"},
        {"&Sonstiges", "Passwort eingeben/löschen", "Passwort1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Spaltenauswahl für Tabelle \"Bearbeiten\" ändern.", "SpaltenbeschriftungfrTabelleBearbeitenndern1Click"},
        {"&Sonstiges", "Spaltenauswahl für Tabelle \"Berechnen\" ändern.", "SpaltenauswahlfrTabelleBerechnenndern1Click"},
        {"&Sonstiges", "Eingabefeldbeschriftungen für die Dateneingabe ändern", "EingabefeldbeschriftungenfrdieDateneingabendern1Click"},
        {"&Sonstiges", "Eingabefeldbeschriftungen für die Krankenhaus_Rehaeingabe ändern", "EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click"},
        {"&Sonstiges", "Eingabefeldbeschriftungen für 'Schmerztagebuch' ändern", "EingabefeldbeschriftungenfrSchmerzndern1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Datensicherung", "Datensicherung1Click"},
        {"&Sonstiges", "Da&tenwiederherstellung", "Datenrcksicherung1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Datenbildschirm Ein/Aus", "Datenbildschirm1Click"},
        {"&Sonstiges", "Datenbildschirm bewegen", "Datenbildschirmbewegen1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Farben und Schriften einstellen", "Farbeneinstellen1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "Auf verfügbare Updates prüfen", "AufverfgbareUpdatesprfen1Click"},
        {"&Sonstiges", "", ""},
        {"&Sonstiges", "&Autor", "Autor1Click"},
        {"&Sonstiges", "&Unsere Webseite besuchen.", "Internet1Click"},
        {"", "Auf Update prüfen", "AufUpdateprfen1Click", false, false},
        {"", "So beginnen Sie", "SobeginnenSie1Click", false, false},
        {"", "&Hilfe", "", false, true},
        {"&Hilfe", "&Inhalt", "Inhalt1Click"},
        {"&Hilfe", "&Allgemein", "Allgemein1Click"},
        {"", "Info", "Info1Click", false, false},
};

// Keys that are not menu items.
constexpr QLatin1StringView kSonderSchluessel[] = {befehl_name::kSpeedButton5, befehl_name::kSpeedButton12,
                                                   befehl_name::kDatensicherungLesen, befehl_name::kAufrufen};

const char* const kStartDialoge[] = {
    "Tt_ausw", "Tterm_bearb", "Tadress_anz", "Tmedika_arch", "Tmedika_arch_aend", "Tmedika_arch_erf",
    "TMedika_archiv_anz", "Tarzt_Ber", "Tges_Ber", "TMed_ausw", "TForm12", "TForm14", "Tmedi_Ber", "TBack5",
    "TScannen", "Tform26", "TForm226", "TAnwendung", "TAnw_anz", "TAdressen", "TAnwendung_aendern",
    "TAnwendung_m", "TAnwendung_m_aendern", "TAnw_anz_m", "TAnwendung_n", "TAnwendung_n_aen", "TAnw_anz_n",
    "TForm25", "Tl_druck", "TLaborwerte", "TFarbe", "TBtnRightDlg2", "TDatensicherung", "TDateneingabe",
    "Tzuzaeing", "Tzuzbearbeiten", "TForm7", "TForm6", "TForm8", "Tlab_anz", "TInv", "TTermi", "TTerm_anz",
    "TDiagr_einst", "Tschmerz_buch", "TForm20", "TPris2", "TF_Hb", "Tmedi_anz", "TLab_erf", "Tform21",
    "TLab_aend", "TLabor", "TForm9", "Tmedika_erf", "Tmedika_aend", "TMedikamente", "Tkh_eingabe",
    "TK_R_bearbeiten", "TKoR_daten", "Tkh_bearbeiten", "Tsu_krh", "Ta_druck", "Tm_druck", "Tuebernehmen",
    "Treha_krank",
};

struct Register {
    QHash<QString, Befehl> befehle;             // by handler name or special key
    QHash<QString, DialogErzeugung> dialoge;    // by class name
    QSet<QString> bei_bedarf;                   // built on first use: nothing runs at start-up
    std::function<void()> beobachter;
};

Register& reg() {
    static Register r;
    return r;
}

Hauptfensterteile& teile() {
    static Hauptfensterteile t;
    return t;
}

void teil_rufen(const std::function<void()>& f) {
    if (f) f();
}

// The key a registration is stored under: the handler name of a menu item, or a special key.
QString schluessel_normal(const QString& s) {
    if (const MenuePunkt* p = menue_punkt(s); p && !p->name.isEmpty()) return p->name;
    for (const QLatin1StringView k : kSonderSchluessel)
        if (s == k) return s;
    return {};
}

// A window of the program other than the main window and the help window is open.
bool anderes_fenster_offen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == Form1) continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        if (w->objectName() == QLatin1String("Hilfefenster")) continue;
        return true;
    }
    return false;
}

// Runs a routine once when the watched window is hidden (closed).
class SchliessWaechter : public QObject {
public:
    SchliessWaechter(QWidget* fenster, std::function<void()> routine) : QObject(fenster), routine_(std::move(routine)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parent() && e->type() == QEvent::Hide && !e->spontaneous() && routine_) {
            const auto routine = std::move(routine_);
            routine_ = nullptr;
            routine();
        }
        return false;
    }

private:
    std::function<void()> routine_;
};

QSize bildschirm_groesse() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

}  // namespace

const std::vector<MenuePunkt>& menue_punkte() {
    static const std::vector<MenuePunkt> punkte = [] {
        std::vector<MenuePunkt> v;
        for (const RohPunkt& r : kMenue)
            v.push_back({QString::fromUtf8(r.menue), QString::fromUtf8(r.text), QString::fromUtf8(r.name), r.versteckt,
                         r.ist_menue});
        return v;
    }();
    return punkte;
}

const MenuePunkt* menue_punkt(const QString& s) {
    // Text, handler name and object name of each named item; the first item wins.
    static const QHash<QString, const MenuePunkt*> index = [] {
        QHash<QString, const MenuePunkt*> h;
        const auto eintragen = [&h](const QString& k, const MenuePunkt* p) {
            if (!k.isEmpty() && !h.contains(k)) h.insert(k, p);
        };
        for (const MenuePunkt& p : menue_punkte()) {
            if (p.name.isEmpty()) continue;
            eintragen(p.text, &p);
            eintragen(p.name, &p);
            if (p.name.size() >= 5) eintragen(p.name.chopped(5), &p);
        }
        return h;
    }();
    if (s.isEmpty()) return nullptr;
    return index.value(s, nullptr);
}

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

bool befehl_ausfuehren(const QString& schluessel, QObject* sender) {
    const QString k = schluessel_normal(schluessel);
    if (k.isEmpty() || !reg().befehle.contains(k)) return false;
    const Befehl b = reg().befehle.value(k);  // a copy: the routine may register anew
    b(sender);
    if (fenster_offen == 1 && Form1 && !anderes_fenster_offen()) hauptfenster_zurueckkehren();
    return true;
}

void befehle_beobachter_setzen(std::function<void()> beobachter) { reg().beobachter = std::move(beobachter); }

void befehle_leeren() {
    reg().befehle.clear();
    if (reg().beobachter) reg().beobachter();
}

const QStringList& start_dialoge() {
    static const QStringList liste = [] {
        QStringList l;
        for (const char* k : kStartDialoge) l << QString::fromLatin1(k);
        return l;
    }();
    return liste;
}

bool dialog_registrieren(const QString& klasse, DialogErzeugung erzeugen, bool beim_start) {
    if (!start_dialoge().contains(klasse)) return false;
    if (erzeugen) reg().dialoge.insert(klasse, std::move(erzeugen));
    else reg().dialoge.remove(klasse);
    if (erzeugen && !beim_start) reg().bei_bedarf.insert(klasse);
    else reg().bei_bedarf.remove(klasse);
    return true;
}

bool dialog_registriert(const QString& klasse) { return reg().dialoge.contains(klasse); }

QStringList start_dialoge_erzeugen(const std::function<void(const QString&)>& danach) {
    QStringList erzeugt;
    for (const QString& klasse : start_dialoge()) {
        if (const auto it = reg().dialoge.constFind(klasse);
            it != reg().dialoge.constEnd() && !reg().bei_bedarf.contains(klasse)) {
            const DialogErzeugung e = it.value();
            e();
            erzeugt << klasse;
        }
        if (danach) danach(klasse);
    }
    return erzeugt;
}

void dialoge_leeren() {
    reg().dialoge.clear();
    reg().bei_bedarf.clear();
}

void hauptfenster_dienste_einrichten() {
    Hauptfensterdienste d = hauptfenster_dienste();
    d.zuruecktreten = &hauptfenster_zuruecktreten;
    d.zurueckkehren = &hauptfenster_zurueckkehren;
    d.erneuern = &hauptfenster_erneuern;
    d.tabelle_einlesen = [] { teil_rufen(teile().tabelle_einlesen); };
    d.passwort_abfrage = [] { return TPasswort::abfragen(); };
    d.befehl = [](const QString& name) { return befehl_ausfuehren(name, nullptr); };
    hauptfenster_dienste_setzen(std::move(d));
}

void hauptfensterteile_setzen(Hauptfensterteile t) { teile() = std::move(t); }

// ---- Window preparation ----

void hauptfenster_zuruecktreten() {
    fenster_offen = 1;
    teil_rufen(teile().datenbild_verbergen);
}

void hauptfenster_zurueckkehren() {
    fenster_offen = 0;
    teil_rufen(teile().sichtbarkeit_nach_flag);
}

void hauptfenster_erneuern() {
    hauptfenster_zurueckkehren();
    hauptfenster_aktualisieren();
    hauptfenster_formshow();
}

void hauptfenster_formshow() {
    teil_rufen(teile().formshow);
}

void fenster_herrichten(QWidget* fenster, const Fenstervorbereitung& v) {
    if (!fenster) return;
    // Colours by role; list grids take the list style and the grid font of the screen class.
    const bool liste = v.art != Fensterart::Dialog;
    for (TFilterGrid* grid : fenster->findChildren<TFilterGrid*>()) {
        const QString rolle = grid->property(kFarbrolle).toString();
        if (rolle == QLatin1String(kRolleKeine)) continue;
        if (liste) grid->setProperty(kFarbrolle, v.art == Fensterart::ListeVerlauf ? QString() : QString::fromLatin1(kRolleListeOhneVerlauf));
    }
    fenster_einfaerben(fenster);
    if (!v.titel.isEmpty()) fenster->setWindowTitle(v.titel);
    if (v.zentrieren) {
        if (auto* tf = qobject_cast<TFenster*>(fenster)) {
            tf->versatz_setzen(v.versatz_x, v.versatz_y, v.zusatz_oben);
            tf->zentrieren();
        } else {
            QScreen* s = QGuiApplication::primaryScreen();
            const QPoint ursprung = s ? s->geometry().topLeft() : QPoint();
            fenster->move(ursprung + TFenster::zentrier_position(bildschirm_groesse(), fenster->frameGeometry().size(),
                                                                  v.versatz_x, v.versatz_y, v.zusatz_oben));
        }
    }
}

int fenster_oeffnen(QWidget* fenster, const Fenstervorbereitung& v, const std::function<bool()>& fuellen) {
    hauptfenster_zuruecktreten();
    if (v.buch_listen && buch_geaendert == 1) {
        buch_lesen();
        buch_geaendert = 0;
    }
    if (v.zuza_listen && zuza_geaendert == 1) {
        zuz_lesen();
        zuza_geaendert = 0;
    }
    if (!fenster) {
        hauptfenster_zurueckkehren();
        return 0;
    }
    fenster_herrichten(fenster, v);
    if (fuellen && !fuellen()) {
        hauptfenster_zurueckkehren();
        return 0;
    }
    const bool geaendert = v.daten_geaendert;
    auto nachlauf = [geaendert] {
        if (geaendert) hauptfenster_erneuern();
        else hauptfenster_zurueckkehren();
    };
    auto* dialog = qobject_cast<QDialog*>(fenster);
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
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return 1;
}

// ---- Measurement series ----

void Dir_lesen_neu() {
    buecher_anzahl = 0;
    // Only the active book's series: a file of a longer book's name is that book's.
    for (const QString& name : buch_reihen_auflisten(datei_maske)) {
        messreihe_name = name.chopped(4);
        ++buecher_anzahl;
    }
}

void messreihe_oeffnen(int code, const QString& maske, const QString& titel, const std::function<void()>& direkt,
                       int schwelle) {
    aufruf_code = code;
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
    if (!befehl_ausfuehren(befehl_name::kAufrufen)) hauptfenster_zurueckkehren();
}
