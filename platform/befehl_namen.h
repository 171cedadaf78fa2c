/*
 * Holds the text keys that tie a menu or tool-bar entry, a registered routine and a direct call
 * together; they meet only by using the same characters. Each constant is a compile-time view of a
 * string literal, so it owns nothing, can be copied freely and stays valid for the whole run. The
 * constant names are for the reader and often differ from the text, so a key cannot be worked out
 * from its constant. The array at the end repeats the constants by hand in the order of their
 * declaration, and the compiler does not notice one left out of it.
 */
#pragma once
// Names of the main-window commands: the menu and tool-bar tables take them, the areas
// register their routines under them (befehl_registrieren) and windows run them
// (haupt_befehl, befehl_ausfuehren). A name is the menu item's handler name, or one of the
// keys of the tool bar and the start-up that are no menu items. No other file spells one.
// A new command: its constant here, in its area's group, and in `alle` below.

#include <QLatin1StringView>

namespace befehl_name {

// Visits and stays
inline constexpr QLatin1StringView kDateneingeben{"Dateneingeben1Click"};
// Shares its first part with kDatendateibearbeiten below; the two keys part only at "sortieren"
// and "bearbeiten", so a lookup has to compare the whole text.
inline constexpr QLatin1StringView kDatendateisortieren{"Datendateisortieren1Click"};
inline constexpr QLatin1StringView kRubrikenbearbeiten{"Rubrikenbearbeiten1Click"};
// The text has no umlauts: it reads "frdie" and "ndern". A key spelled with them would be a
// different one and would not match.
inline constexpr QLatin1StringView kBeschriftungenDateneingabe{"EingabefeldbeschriftungenfrdieDateneingabendern1Click"};
inline constexpr QLatin1StringView kKrankenhausRehaerfassen{"KrankenhausRehaerfassen1Click"};
// Three keys start with "KrankenhausReha" and go on with "erfassen", "Behandlungerweitern" and
// "ansehenbearbeiten"; a test on the beginning alone would not tell them apart.
inline constexpr QLatin1StringView kKrankenhausRehaBehandlungerweitern{"KrankenhausRehaBehandlungerweitern1Click"};
inline constexpr QLatin1StringView kKrankenhausRehaansehenbearbeiten{"KrankenhausRehaansehenbearbeiten1Click"};
inline constexpr QLatin1StringView kDatenvonKrankenhausRehasuchen{"DatenvonKrankenhausRehasuchen1Click"};
// Here the text reads "KrankenhauRehaeingabe", without the s that the neighbouring keys have. The
// characters count as they stand, so use the constant and do not type the key from memory.
inline constexpr QLatin1StringView kBeschriftungenKrankenhausReha{
    "EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click"};
inline constexpr QLatin1StringView kDatendateibearbeiten{"Datendateibearbeiten1Click"};
inline constexpr QLatin1StringView kDatensuchenSalvorantesbuch{"DatensuchenSalvorantesbuch1Click"};
// This key is about column captions (Spaltenbeschriftung), the next about the choice of columns
// (Spaltenauswahl). The constants show only which table is meant, Bearbeiten or Berechnen.
inline constexpr QLatin1StringView kSpaltenTabelleBearbeiten{"SpaltenbeschriftungfrTabelleBearbeitenndern1Click"};
inline constexpr QLatin1StringView kSpaltenTabelleBerechnen{"SpaltenauswahlfrTabelleBerechnenndern1Click"};

// Books and passwords
inline constexpr QLatin1StringView kNeueDateianlegen{"NeueDateianlegen1Click"};
inline constexpr QLatin1StringView kSalvorantesbuchwechseln{"Salvorantesbuchwechseln1Click"};
// Written with "oe", while the delete keys of the measurement files further down have "lschen". No
// single rule leads from a German word to its key text.
inline constexpr QLatin1StringView kSalvorantesbuchloeschen{"Salvorantesbuchloeschen1Click"};
inline constexpr QLatin1StringView kPasswort{"Passwort1Click"};
// Ends in the complete text of kPasswort, "Passwort1Click", so only a comparison of the whole key
// separates the two.
inline constexpr QLatin1StringView kStammdatenPasswort{"StammdatenPasswort1Click"};

// Settings and backup
inline constexpr QLatin1StringView kEinstellungenndern{"Einstellungenndern1Click"};
inline constexpr QLatin1StringView kDatensicherung{"Datensicherung1Click"};
// Differs from kDatensicherung only by the "rck" in the middle. Both are valid names, so the
// compiler accepts either in place of the other.
inline constexpr QLatin1StringView kDatenrcksicherung{"Datenrcksicherung1Click"};
// The dated backup that "Beenden" makes when the book's automatic backup is on.
inline constexpr QLatin1StringView kDatensicherungLesen{"TDatensicherung.Lesen"};
// Tool-bar buttons whose click does more than their menu command.
inline constexpr QLatin1StringView kSpeedButton5{"SpeedButton5"};
// Without the "Click" ending this is a key of its own, so it cannot coincide with a menu command
// whose text ends in "Click".
inline constexpr QLatin1StringView kSpeedButton12{"SpeedButton12"};

// Lab values
inline constexpr QLatin1StringView kLaborwerteerfassen{"Laborwerteerfassen1Click"};
// This text and the next differ in one digit: 2 stands for editing, 1 for comparing. Exchanging
// them still compiles and would name the other command.
inline constexpr QLatin1StringView kLaborwerteBearbeiten{"Laborwerteanzeigen2Click"};
inline constexpr QLatin1StringView kLaborwerteVergleichen{"Laborwerteanzeigen1Click"};
inline constexpr QLatin1StringView kLaborwertesortieren{"Laborwertesortieren1Click"};
// The period searches for lab values, medications, blood sugar, body weight and peak flow share
// "ineinemfreiwhlbarenZeitraumsuchen" before the number; what tells them apart is the beginning.
inline constexpr QLatin1StringView kLaborwerteZeitraum{"LaborwerteineinemfreiwhlbarenZeitraumsuchen1Click"};
inline constexpr QLatin1StringView kLaborwertedrucken{"Laborwertedrucken1Click"};
// The added "gesamt" is the whole difference from kLaborwertedrucken; the medication print keys
// below are not built this way.
inline constexpr QLatin1StringView kLaborwertegesamtdrucken{"Laborwertegesamtdrucken1Click"};

// Medications
inline constexpr QLatin1StringView kMedikamenteerfassen{"Medikamenteerfassen1Click"};
inline constexpr QLatin1StringView kPriscusListe{"PriscusListe1Click"};
inline constexpr QLatin1StringView kMedikamentesortieren{"Medikamentesortieren1Click"};
// The D of "Das" is a capital, and comparing such views with == is case-sensitive, so a small d
// would make another key.
inline constexpr QLatin1StringView kMedikamenteArchiverfassen{"MedikamentefrDasArchiverfassen1Click"};
inline constexpr QLatin1StringView kMedikamenteBearbeiten{"Medikamenteanzeigenbearbeiten1Click"};
// Shares "Medikamenteanzeigen" with kMedikamenteBearbeiten and differs only in what follows it,
// "vergleichen" or "bearbeiten".
inline constexpr QLatin1StringView kMedikamenteVergleichen{"Medikamenteanzeigenvergleichen1Click"};
inline constexpr QLatin1StringView kMedikamentenArchivanzeigen{"MedikamentenArchivanzeigen1Click"};
inline constexpr QLatin1StringView kMedikamenteZeitraum{"MedikamenteineinemfreiwhlbarenZeitraumsuchen1Click"};
// This key and the next differ in a single letter: "auswahl" here, "ausahl" for
// kMedikamentedrucken. Typing the w into the second would give two commands the same key.
inline constexpr QLatin1StringView kMedikamentegesamtdrucken{"Medikamentenauswahldrucken1Click"};
inline constexpr QLatin1StringView kMedikamentedrucken{"Medikamentenausahldrucken1Click"};

// Medication application plans
inline constexpr QLatin1StringView kAnwendungsplanerfassen{"Anwendungsplanerfassen1Click"};
inline constexpr QLatin1StringView kAnwendungsplan2erfassen{"Anwendungsplan2erfassen1Click"};
// The medication plan counts as plan 3 in the text of its entry and display keys, while its print
// key carries its own name, "Medikationsplandrucken1Click".
inline constexpr QLatin1StringView kMedikationsplanerfassen{"Anwendungsplan3erfassen1Click"};
// Plan 1 has its number in the display and print keys but not in the entry key, which is plain
// "Anwendungsplanerfassen1Click".
inline constexpr QLatin1StringView kAnwendungsplan1anzeigen{"Anwendungsplan1anzeigen1Click"};
inline constexpr QLatin1StringView kAnwendungsplan2anzeigen{"Anwendungsplan2anzeigen1Click"};
inline constexpr QLatin1StringView kMedikationsplananzeigen{"Anwendungsplan3anzeigen1Click"};
inline constexpr QLatin1StringView kAnwendungsplan1drucken{"Anwendungsplan1drucken1Click"};
inline constexpr QLatin1StringView kAnwendungsplan2drucken{"Anwendungsplan2drucken1Click"};
inline constexpr QLatin1StringView kMedikationsplandrucken{"Medikationsplandrucken1Click"};

// Address book and costs
inline constexpr QLatin1StringView kAdressenerfassen{"Adressenerfassen1Click"};
inline constexpr QLatin1StringView kAdressenbearbeiten{"Adressenbearbeiten1Click"};
// The text begins with "Azrt" although the constant says Arzt. The two need not agree: only the
// text is compared.
inline constexpr QLatin1StringView kArztkostenberechnen{"Azrtkostenberechnen1Click"};
inline constexpr QLatin1StringView kGesamtkostenberechnen{"Gesamtkostenberechnen1Click"};
// Reads "Medkamente", unlike the medication keys above, so the beginning of the text does not
// group it with them.
inline constexpr QLatin1StringView kMedikamenteBerechnen{"MedkamenteBerechnen1Click"};
// Co-payment book
inline constexpr QLatin1StringView kZuzahlungenerfassen{"ZuzahlungenbeiArztApothekeefassen1Click"};
inline constexpr QLatin1StringView kZuzahlungsbuchansehen{"Zuzahlungsbuchansehenbearbeiten1Click"};
// Same opening as kDatensuchenSalvorantesbuch; the book named at the end of the text shows which
// of the two searches is meant.
inline constexpr QLatin1StringView kDatensuchenZuzahlungsbuch{"DatensuchenZuzahlungsbuch1Click"};

// Reasonable burden of the co-payments
inline constexpr QLatin1StringView kZuzahlungberechnen{"Zuzahlungberechnen1Click"};
inline constexpr QLatin1StringView kZuzahlunggesamtberechnen{"Zuzahlunggesamtberechnen1Click"};
inline constexpr QLatin1StringView kZuzahlungsbuchberechnendrucken{"Zuzahlungsbuchberechnendrucken1Click"};
// Four keys cover two choices: with or without "gesamt", and calculating alone or with printing.
// The g is small in kZuzahlunggesamtberechnen and a capital here, and case counts.
inline constexpr QLatin1StringView kZuzahlungsbuchGesamtberechnendrucken{"ZuzahlungsbuchGesamtberechnendrucken1Click"};

// Printing
inline constexpr QLatin1StringView kAllgemeineAuswahldrucken{"AllgemeineAuswahldrucken1Click"};
inline constexpr QLatin1StringView kArztdrucken{"Arztdrucken1Click"};
inline constexpr QLatin1StringView kFacharztdrucken{"Facharztdrucken1Click"};
inline constexpr QLatin1StringView kDruckereinstellungen{"Druckereinstellungen1Click"};
inline constexpr QLatin1StringView kDruckAllgemeinKonfigurieren{"DruckenAllgemeinrztekonfigurieren1Click"};
inline constexpr QLatin1StringView kMedikamentendruckkonfigurieren{"Medikamentendruckkonfigurieren1Click"};
// Reads "Laberwerte", whereas the lab value keys above read "Laborwerte"; searching for the latter
// finds the constant but not its key.
inline constexpr QLatin1StringView kLaborwertedruckkonfigurieren{"Laberwertedruckkonfigurieren1Click"};

// Documents
inline constexpr QLatin1StringView kDokumentescannen{"Dokumentescannen2Click"};
// Begins like kDokumentescannen, but goes on with "bernehmen1Click" where that key has "2Click".
inline constexpr QLatin1StringView kDokumenteuebernehmen{"Dokumentescannenbernehmen1Click"};
inline constexpr QLatin1StringView kBmpNachJpg{"BildervonBmpnachJpgkonvertieren1Click"};

// Vital signs
inline constexpr QLatin1StringView kBlutdruckwerteerfassen{"Blutdruckwerteerfassen1Click"};
inline constexpr QLatin1StringView kBlutzuckerwerteerfassen{"Blutzuckerwerteerfassen1Click"};
// The text reads "Bltruckwerteansechen", while the blood sugar key next to it reads
// "Blutzuckerwerteansehen"; one cannot be made from the other by exchanging the measurement.
inline constexpr QLatin1StringView kBlutdruckwerteBearbeiten{"Bltruckwerteansechenbearbeiten1Click"};
inline constexpr QLatin1StringView kBlutzuckerwerteBearbeiten{"Blutzuckerwerteansehenbearbeiten1Click"};
// Shorter than the blood sugar search below, which spells out the freely chosen period. The two
// are not built alike either.
inline constexpr QLatin1StringView kBlutdruckZeitraum{"BlutdruckZeitraumsuchen1Click"};
inline constexpr QLatin1StringView kBlutzuckerZeitraum{"BlutzuckerwerteineinemfreiwhlbarenZeitraumsuchen1Click"};
inline constexpr QLatin1StringView kNeueBlutdruckdatei{"NeueBlutdruckdateianlegen1Click"};
inline constexpr QLatin1StringView kNeueBlutzuckerdatei{"NeueBlutzuckerdateianlegen1Click"};
inline constexpr QLatin1StringView kNeueKoerpergewichtsdatei{"NeueKrpergewichtsdateianlegen1Click"};
inline constexpr QLatin1StringView kNeuePefDatei{"NeuePEFWertedateianlegen1Click"};
inline constexpr QLatin1StringView kNeueTemperaturdatei{"NeueTemperaturdateianlegen1Click"};
// Creating and deleting a file come as five keys each, for blood pressure, blood sugar, body
// weight, peak flow and temperature. The order differs: peak flow stands before body weight in
// this group, after it in the other.
inline constexpr QLatin1StringView kBlutdruckdateiloeschen{"Blutdruckdateilschen1Click"};
inline constexpr QLatin1StringView kBlutzuckerdateiloeschen{"Blutzuckerdateilschen1Click"};
inline constexpr QLatin1StringView kPefDateiloeschen{"PEFWerteDateilschen1Click"};
inline constexpr QLatin1StringView kKoerpergewichtsdateiloeschen{"Krpergewichtsdateilschen1Click"};
// Starts with "emperatur", as do the temperature keys for entering, editing and printing, while
// those for a new file and the blank form contain the full "Temperatur". With a T in front it
// would be a different key.
inline constexpr QLatin1StringView kTemperaturdateiloeschen{"emperaturdateilschen1Click"};
inline constexpr QLatin1StringView kDiagrammSalvorantesbuch{"DiagrammSalvorantesbuch1Click"};
inline constexpr QLatin1StringView kDiagrammZuzahlungsbuch{"DiagrammZuzahlungsbuch1Click"};
// Three keys are close: "Einstellungen1Click" here, "Einstellungen21Click" for
// kFarbenEigeneMessungen and "Einstellungenndern1Click" for kEinstellungenndern. The text does not
// say which settings are meant; the constant does.
inline constexpr QLatin1StringView kDiagrammEinstellungen{"Einstellungen1Click"};
// Body weight, temperature, BMI, colour bands, vital-sign prints and blank forms
inline constexpr QLatin1StringView kKoerpergewichterfassen{"Krpergewichterfassen1Click"};
inline constexpr QLatin1StringView kTemperaturerfassen{"emperaturerfassen1Click"};
inline constexpr QLatin1StringView kKoerpergewichtBearbeiten{"Krpergewichtansehenbearbeiten1Click"};
inline constexpr QLatin1StringView kTemperaturBearbeiten{"emperaturansehenbearbeiten1Click"};
inline constexpr QLatin1StringView kKoerpergewichtZeitraum{"KrpergewichtswerteineinemfreiwhlbarenZeitraumsuchen1Click"};
inline constexpr QLatin1StringView kBlutdruckwertedrucken{"Blutdruckwertedrucken1Click"};
inline constexpr QLatin1StringView kBlutzuckerwertedrucken{"Blutzuckerwertedrucken1Click"};
inline constexpr QLatin1StringView kTemperaturwertedrucken{"emperaturwertedrucken1Click"};
inline constexpr QLatin1StringView kKoerpergewichtswertedrucken{"Krpergewichtswertedrucken1Click"};
inline constexpr QLatin1StringView kBlutdruckBlanko{"BlutdruckwerteBlankoformular1Click"};
inline constexpr QLatin1StringView kBlutzuckerBlanko{"BlutzuckerwerteBlankoformular1Click"};
// Of the four blank-form keys only this one has "Form14" in front; the other three begin with the
// measurement.
inline constexpr QLatin1StringView kTemperaturBlanko{"Form14TemperaturBlankoformular1Click"};
inline constexpr QLatin1StringView kKoerpergewichtBlanko{"KrpergewichtswerteBlankoformular1Click"};
inline constexpr QLatin1StringView kBmiWertermitteln{"BMIWertermitteln1Click"};
inline constexpr QLatin1StringView kFarbenEigeneMessungen{"Einstellungen21Click"};
// Peak flow and the pain diary
inline constexpr QLatin1StringView kPefWerteerfassen{"PEFWerteerfassen1Click"};
// The text has "PET" where the other peak flow keys have "PEF" or "Pef".
inline constexpr QLatin1StringView kPefWerteBearbeiten{"PETWertebearbeitenAnsehen1Click"};
// Written "Pefwerte" and ending in "2Click", where kPefWerteerfassen has "PEFWerte" and "1Click".
// Both the case and the number belong to the key.
inline constexpr QLatin1StringView kPefZeitraum{"PefwerteineinemfreiwhlbarenZeitraumsuchen2Click"};
inline constexpr QLatin1StringView kSchmerztagebuchErfassen{"Schmerztagebuch1Click"};
inline constexpr QLatin1StringView kNeuesSchmerztagebuch{"NeuesSchmerztagebuchanlegen1Click"};
inline constexpr QLatin1StringView kSchmerzBeschriftungen{"EingabefeldbeschriftungenfrSchmerzndern1Click"};
inline constexpr QLatin1StringView kSchmerztagebuchBearbeiten{"Schmerztagebuchbearbeiten1Click"};
inline constexpr QLatin1StringView kSchmerztagebuchLoeschen{"Schmerztagebuchlschen1Click"};

// Appointments
inline constexpr QLatin1StringView kTerminliste{"erminlisteanzeigenbearbeiten1Click"};
// The keys for the appointment list, entry, print and file deletion begin with "ermin", without a
// T; the two vaccination keys in this group keep their first letter.
inline constexpr QLatin1StringView kTermineintragen{"ermineintragen1Click"};
inline constexpr QLatin1StringView kTerminedrucken{"erminedrucken1Click"};
inline constexpr QLatin1StringView kTermindateiloeschen{"ermindateilschen1Click"};
inline constexpr QLatin1StringView kImpfbucherfassen{"Impfbucherfassen1Click"};
// The second letter is a capital, "IMpfdaten", unlike "Impfbuch" in the key above, and the match
// depends on it.
inline constexpr QLatin1StringView kImpfdatenBearbeiten{"IMpfdatenanzeigenbearbeiten1Click"};

// Main window and help
inline constexpr QLatin1StringView kDatenbildschirm{"Datenbildschirm1Click"};
inline constexpr QLatin1StringView kInhalt{"Inhalt1Click"};
inline constexpr QLatin1StringView kAllgemein{"Allgemein1Click"};
inline constexpr QLatin1StringView kSobeginnenSie{"SobeginnenSie1Click"};
inline constexpr QLatin1StringView kUpdatesPruefen{"AufverfgbareUpdatesprfen1Click"};
// A command of its own beside kUpdatesPruefen: this text says "AufUpdate", the other
// "AufverfgbareUpdates". The constants look alike, so check which one is meant.
inline constexpr QLatin1StringView kAufUpdateprfen{"AufUpdateprfen1Click"};
inline constexpr QLatin1StringView kInfo{"Info1Click"};
inline constexpr QLatin1StringView kAutor{"Autor1Click"};
inline constexpr QLatin1StringView kInternet{"Internet1Click"};

// Appearance
inline constexpr QLatin1StringView kFarbeneinstellen{"Farbeneinstellen1Click"};
// Shares "Datenbildschirm" with kDatenbildschirm, but there "1Click" follows at once, so neither
// key is the beginning of the other.
inline constexpr QLatin1StringView kDatenbildschirmbewegen{"Datenbildschirmbewegen1Click"};
// The series chooser, called with no sender.
inline constexpr QLatin1StringView kAufrufen{"TAufrufen"};

// Every name above (the registration test goes through them).
inline constexpr QLatin1StringView alle[] = {
    kDateneingeben,
    kDatendateisortieren,
    kRubrikenbearbeiten,
    kBeschriftungenDateneingabe,
    kKrankenhausRehaerfassen,
    kKrankenhausRehaBehandlungerweitern,
    kKrankenhausRehaansehenbearbeiten,
    kDatenvonKrankenhausRehasuchen,
    kBeschriftungenKrankenhausReha,
    kDatendateibearbeiten,
    kDatensuchenSalvorantesbuch,
    kSpaltenTabelleBearbeiten,
    kSpaltenTabelleBerechnen,
    kNeueDateianlegen,
    kSalvorantesbuchwechseln,
    kSalvorantesbuchloeschen,
    kPasswort,
    kStammdatenPasswort,
    kEinstellungenndern,
    kDatensicherung,
    kDatenrcksicherung,
    kDatensicherungLesen,
    kSpeedButton5,
    kSpeedButton12,
    kLaborwerteerfassen,
    kLaborwerteBearbeiten,
    kLaborwerteVergleichen,
    kLaborwertesortieren,
    kLaborwerteZeitraum,
    kLaborwertedrucken,
    kLaborwertegesamtdrucken,
    kMedikamenteerfassen,
    kPriscusListe,
    kMedikamentesortieren,
    kMedikamenteArchiverfassen,
    kMedikamenteBearbeiten,
    kMedikamenteVergleichen,
    kMedikamentenArchivanzeigen,
    kMedikamenteZeitraum,
    kMedikamentegesamtdrucken,
    kMedikamentedrucken,
    kAnwendungsplanerfassen,
    kAnwendungsplan2erfassen,
    kMedikationsplanerfassen,
    kAnwendungsplan1anzeigen,
    kAnwendungsplan2anzeigen,
    kMedikationsplananzeigen,
    kAnwendungsplan1drucken,
    kAnwendungsplan2drucken,
    kMedikationsplandrucken,
    kAdressenerfassen,
    kAdressenbearbeiten,
    kArztkostenberechnen,
    kGesamtkostenberechnen,
    kMedikamenteBerechnen,
    kZuzahlungenerfassen,
    kZuzahlungsbuchansehen,
    kDatensuchenZuzahlungsbuch,
    kZuzahlungberechnen,
    kZuzahlunggesamtberechnen,
    kZuzahlungsbuchberechnendrucken,
    kZuzahlungsbuchGesamtberechnendrucken,
    kAllgemeineAuswahldrucken,
    kArztdrucken,
    kFacharztdrucken,
    kDruckereinstellungen,
    kDruckAllgemeinKonfigurieren,
    kMedikamentendruckkonfigurieren,
    kLaborwertedruckkonfigurieren,
    kDokumentescannen,
    kDokumenteuebernehmen,
    kBmpNachJpg,
    kBlutdruckwerteerfassen,
    kBlutzuckerwerteerfassen,
    kBlutdruckwerteBearbeiten,
    kBlutzuckerwerteBearbeiten,
    kBlutdruckZeitraum,
    kBlutzuckerZeitraum,
    kNeueBlutdruckdatei,
    kNeueBlutzuckerdatei,
    kNeueKoerpergewichtsdatei,
    kNeuePefDatei,
    kNeueTemperaturdatei,
    kBlutdruckdateiloeschen,
    kBlutzuckerdateiloeschen,
    kPefDateiloeschen,
    kKoerpergewichtsdateiloeschen,
    kTemperaturdateiloeschen,
    kDiagrammSalvorantesbuch,
    kDiagrammZuzahlungsbuch,
    kDiagrammEinstellungen,
    kKoerpergewichterfassen,
    kTemperaturerfassen,
    kKoerpergewichtBearbeiten,
    kTemperaturBearbeiten,
    kKoerpergewichtZeitraum,
    kBlutdruckwertedrucken,
    kBlutzuckerwertedrucken,
    kTemperaturwertedrucken,
    kKoerpergewichtswertedrucken,
    kBlutdruckBlanko,
    kBlutzuckerBlanko,
    kTemperaturBlanko,
    kKoerpergewichtBlanko,
    kBmiWertermitteln,
    kFarbenEigeneMessungen,
    kPefWerteerfassen,
    kPefWerteBearbeiten,
    kPefZeitraum,
    kSchmerztagebuchErfassen,
    kNeuesSchmerztagebuch,
    kSchmerzBeschriftungen,
    kSchmerztagebuchBearbeiten,
    kSchmerztagebuchLoeschen,
    kTerminliste,
    kTermineintragen,
    kTerminedrucken,
    kTermindateiloeschen,
    kImpfbucherfassen,
    kImpfdatenBearbeiten,
    kDatenbildschirm,
    kInhalt,
    kAllgemein,
    kSobeginnenSie,
    kUpdatesPruefen,
    kAufUpdateprfen,
    kInfo,
    kAutor,
    kInternet,
    kFarbeneinstellen,
    kDatenbildschirmbewegen,
    kAufrufen,
};

}  // namespace befehl_name
