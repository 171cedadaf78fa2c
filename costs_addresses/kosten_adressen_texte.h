#pragma once
// Messages, captions and pick-list names of the address book and the cost lists.

#include <QString>

namespace adress_text {

inline const QString kDatei = QStringLiteral("Adressen.adr");
inline const QString kKeineAdressen =
    QStringLiteral("   Noch keine Adressen vorhanden. \n Bitte geben Sie Ihre Adressen ein. ");
inline const QString kWirklichLoeschen = QStringLiteral("Wollen Sie diese Adresse wirklich löschen ??");
inline const QString kSpeicherFehler = QStringLiteral(
    "\n  Die Adresse konnte nicht gespeichert werden.  \n  Das Adressbuch ist unverändert geblieben.  \n");
inline const QString kLoeschFehler = QStringLiteral(
    "\n  Die Adresse konnte nicht gelöscht werden.  \n  Das Adressbuch ist unverändert geblieben.  \n");
// The shown address is no longer at its place in the file (changed or removed meanwhile).
inline const QString kVeraendert = QStringLiteral(
    "\n  Diese Adresse wurde inzwischen geändert oder gelöscht.  \n"
    "  Bitte öffnen Sie die Adressliste neu.  \n  Das Adressbuch ist unverändert geblieben.  \n");
inline const QString kErfassenFuer = QStringLiteral("Adessen erfassen für ");

}  // namespace adress_text

namespace kosten_text {

inline const QString kKeineDaten = QStringLiteral("   Noch keine Daten vorhanden. \n") + QString(33, u' ') + u'\n';
inline const QString kKeineMedikamente =
    QStringLiteral("   Noch keine Medikamentendaten vorhanden. \n  Bitte geben Sie Ihre Medikamentendaten ein. ");
inline const QString kKeinBegriff = QStringLiteral(
    " Bitte geben Sie einen Text in die gewählte Auswahl ein       \n   oder wählen Sie einen Begriff aus der Textbox aus.         \n");
inline const QString kKeineTreffer = QStringLiteral(" Keine passenden Daten vorhanden.  ");

}  // namespace kosten_text

// Pick lists of the address windows and the lists they feed (choice-list registry names).
namespace adress_listen {

inline QString eingabe(int n) { return QStringLiteral("TAdressen.ListBox%1").arg(n); }
inline QString editor(int n) { return QStringLiteral("TAdress_dat.ListBox%1").arg(n); }
inline const QString kZuzahlung = QStringLiteral("Tzuzaeing.ListBox7");
inline const QString kZuzahlungEditor = QStringLiteral("TForm13.ListBox7");
inline const QString kTermin = QStringLiteral("TTermi.ComboBox1");
inline const QString kBesuchFachrichtung = QStringLiteral("TDateneingabe.ListBox1");
inline const QString kBesuchArzt = QStringLiteral("TDateneingabe.ListBox2");
inline const QString kEditorKlinik = QStringLiteral("Tkh_bearbeiten.ListBox1");
inline const QString kEditorFachrichtung = QStringLiteral("Tkh_bearbeiten.ListBox14");
inline const QString kEditorArzt = QStringLiteral("Tkh_bearbeiten.ListBox15");
inline const QString kAufenthaltKlinik = QStringLiteral("Tkh_eingabe.ListBox1");

}  // namespace adress_listen

// The cost choice's lists.
namespace kosten_listen {
inline const QString kFachrichtung = QStringLiteral("TMed_ausw.ListBox1");
inline const QString kArzt = QStringLiteral("TMed_ausw.ListBox2");
inline const QString kMedikament = QStringLiteral("TMed_ausw.ListBox4");
}  // namespace kosten_listen

// Main-window commands these windows run again.
namespace kosten_befehle {
inline const QString kAdressenErfassen = QStringLiteral("Adressenerfassen1Click");
inline const QString kAdressenBearbeiten = QStringLiteral("Adressenbearbeiten1Click");
inline const QString kArztkosten = QStringLiteral("Azrtkostenberechnen1Click");
inline const QString kGesamtkosten = QStringLiteral("Gesamtkostenberechnen1Click");
inline const QString kMedikamentkosten = QStringLiteral("MedkamenteBerechnen1Click");
}  // namespace kosten_befehle
