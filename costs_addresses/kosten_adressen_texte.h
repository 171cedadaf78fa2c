#pragma once
// Messages, captions and pick-list names of the address book and the cost lists.

#include <QString>

#include "storage/auswahl_namen.h"
#include "storage/buch_texte.h"

namespace adress_text {

inline const QString kDatei = QStringLiteral("Adressen.adr");
inline const QString kKeineAdressen =
    QStringLiteral("   Noch keine Adressen vorhanden. \n Bitte geben Sie Ihre Adressen ein. ");
inline const QString kWirklichLoeschen = QStringLiteral("Wollen Sie diese Adresse wirklich löschen ??");
inline const QString kSpeicherFehler = QStringLiteral(
    "\n  Die Adresse konnte nicht gespeichert werden.  \n  Das Adressbuch ist unverändert geblieben.  \n");
inline const QString kLoeschFehler = QStringLiteral(
    "\n  Die Adresse konnte nicht gelöscht werden.  \n  Das Adressbuch ist unverändert geblieben.  \n");
inline const QString kErfassenFuer = QStringLiteral("Adessen erfassen für ");

}  // namespace adress_text

namespace kosten_text {

inline const QString kKeineDaten = QStringLiteral("   Noch keine Daten vorhanden. \n") + QString(33, u' ') + u'\n';
inline const QString& kKeineMedikamente = kNochKeineMedikamentendaten;
inline const QString kKeinBegriff = QStringLiteral(
    " Bitte geben Sie einen Text in die gewählte Auswahl ein       \n   oder wählen Sie einen Begriff aus der Textbox aus.         \n");
inline const QString kKeineTreffer = QStringLiteral(" Keine passenden Daten vorhanden.  ");

}  // namespace kosten_text

// Pick lists of the address windows and the lists they feed (choice-list registry names).
namespace adress_listen {

inline QString eingabe(int n) { return auswahl::liste(auswahl::kAdressen, n); }
inline QString editor(int n) { return auswahl::liste(auswahl::kAdressDat, n); }
inline const QString kZuzahlung = auswahl::liste(auswahl::kZuzaeing, 7);
inline const QString kZuzahlungEditor = auswahl::liste(auswahl::kForm13, 7);
inline const QString kTermin = auswahl::kTermiAerzte;
inline const QString kBesuchFachrichtung = auswahl::liste(auswahl::kDateneingabe, 1);
inline const QString kBesuchArzt = auswahl::liste(auswahl::kDateneingabe, 2);
inline const QString kEditorKlinik = auswahl::liste(auswahl::kKhBearbeiten, 1);
inline const QString kEditorFachrichtung = auswahl::liste(auswahl::kKhBearbeiten, 14);
inline const QString kEditorArzt = auswahl::liste(auswahl::kKhBearbeiten, 15);
inline const QString kAufenthaltKlinik = auswahl::liste(auswahl::kKhEingabe, 1);

}  // namespace adress_listen

// The cost choice's lists.
namespace kosten_listen {
inline const QString kFachrichtung = auswahl::liste(auswahl::kMedAusw, 1);
inline const QString kArzt = auswahl::liste(auswahl::kMedAusw, 2);
inline const QString kMedikament = auswahl::liste(auswahl::kMedAusw, 4);
}  // namespace kosten_listen
