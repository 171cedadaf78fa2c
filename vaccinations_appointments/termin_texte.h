/*
 * Holds the fixed texts in two namespaces, so that appointments and vaccinations can use the same
 * constant name for their own wording. Some constants are references to texts shared with other
 * parts of the program, and a change there shows up here as well.
 */
#pragma once
// Messages and fixed texts of the appointment and vaccination windows.

#include <QString>
#include <QStringList>

#include "storage/buch_texte.h"

namespace termin_text {

inline const QString kKeineTermine =
    QStringLiteral("   Noch keine Termine vorhanden. \n Bitte geben Sie Ihre Termine ein. ");
// The book choice's message: a line break and 40 blanks after the text.
inline const QString kKeineTermineDruck = QStringLiteral("   Noch keine Termine vorhanden. \n") + QString(40, u' ');
// Also asked by the vaccination editor before it deletes, so the wording has to suit both kinds of
// record.
inline const QString& kWirklichLoeschen = kDatensatzLoeschenFrage;
inline const QString kAenderungFehler = QStringLiteral(
    "\n  Die Termindatei konnte nicht geschrieben werden.  \n  Der Termin bleibt unverändert.  \n");
// Serves both as the first entry of the book list and as the value that switches off the book
// filter in termine_bericht_zeichnen; both places must use this constant.
inline const QString kAlle = QStringLiteral("Alle");
inline const QString& kFalschesDatum = kFalschesDatumMeldung;

}  // namespace termin_text

namespace impf_text {

inline const QString kKeineImpfdaten =
    QStringLiteral("   Noch keine Impfdaten vorhanden. \n Bitte geben Sie Ihre Impfdaten ein. ");
inline const QString& kFalschesDatum = kFalschesDatumMeldung;
// Shown after a failed save and after a failed delete alike, which is why it only says that the
// vaccination is unchanged.
inline const QString kAenderungFehler = QStringLiteral(
    "\n  Die Impfdatei konnte nicht geschrieben werden.  \n  Die Impfung bleibt unverändert.  \n");
inline const QString kSonstiges1 = QStringLiteral("Sonstiges 1");
inline const QString kSonstiges2 = QStringLiteral("Sonstiges 2");

// The diseases the entry offers, in this order (the texts as the program has them).
inline const QStringList kKrankheiten = {
    QStringLiteral("Cholera"), QStringLiteral("COVID19"), QStringLiteral("Denguefieber"),
    QStringLiteral("Diphtherie"), QStringLiteral("Ebola"), QStringLiteral("FSME gegen HPV"),
    QStringLiteral("Gelbfieber"), QStringLiteral("Gürtelrose"), QStringLiteral("Haemophilus Influenza TypB"),
    QStringLiteral("Hepatitis A"), QStringLiteral("Hepatitis B"), QStringLiteral("Influenza"),
    QStringLiteral("Japanische Enzephalitis"), QStringLiteral("Masern"), QStringLiteral("Meningokokken"),
    QStringLiteral("Milzbrand (Anthrax)"), QStringLiteral("Mumps"), QStringLiteral("Pertussis (Keuchhusten)"),
    QStringLiteral("Pneumokokken"), QStringLiteral("Pocken"), QStringLiteral("Poliomyelitis (Kinderlähmung)"),
    QStringLiteral("Röteln"), QStringLiteral("Rotavirus"), QStringLiteral("Tetanus (Wundstarrkrampf)"),
    QStringLiteral("Tollwut"), QStringLiteral("Typhus"), QStringLiteral("Varizellen (Windpocken)")};

}  // namespace impf_text
