/*
 * Supplies the wording and help context numbers of the documents windows. The texts carry their
 * own line breaks and padding blanks, so they are shown as they stand. The exceptions are the
 * failure texts with a %1, which must be filled by arg() first, and the title prefix, to which a
 * name is appended.
 */
#pragma once
// Texts of the documents windows.

#include <QString>

#include "storage/buch_texte.h"

namespace dok_text {

inline const QString kSaneFehlt = QStringLiteral("Die Scanner-Schnittstelle SANE ist nicht verfügbar.");
inline const QString kAndererScanner = QStringLiteral("Bitte wählen Sie einen anderen Scanner");
inline const QString kScanFehlgeschlagen = QStringLiteral("Das Scannen ist fehlgeschlagen.");
inline const QString kKeinScanner = QStringLiteral("Es wurde kein Scanner gefunden.");
// The 52 blanks added at the end form a last line without visible text; because of this addition
// the string is put together at start-up instead of being a plain literal.
inline const QString kScanNameFehlt =
    QStringLiteral("Bitte geben Sie in die Eingabezeile hinter >Dokument Name< \n"
                   "      einen Dateinamen mit bis zu 30 Zeichen ein.       \n"
                   "    Die Dateiendung *.Jpg wird automatisch angefügt.    \n") +
    QString(52, u' ');
// Asks for a new name without extension and for the leading digits to be kept, because those
// digits tie the file to its entry. The import variant below makes neither demand.
inline const QString kVorhandenScan =
    QStringLiteral("   Das Dokument ist schon vorhanden.   \n"
                   " Möchten Sie die Datei überschreiben, dann  \n"
                   " wählen Sie \"JA\" ansonsten geben Sie einen \n"
                   "   neuen Dateinamen ohne Dateiendung ein. \n"
                   "Die Zahlen am Anfang müssen erhalten bleiben.   \n");
inline const QString kVorhandenImport =
    QStringLiteral("   Das Dokument ist schon vorhanden.   \n"
                   " Möchten Sie die Datei überschreiben,  \n"
                   " dann wählen Sie \"JA\" ansonsten geben  \n"
                   "     Sie einen neuen Dateinamen ein.   \n");
// The 30 matches the length name_nach_nummer keeps of a name's own part; change both together.
inline const QString kBildnameLang =
    QStringLiteral("  Der Bildname darf nur 30 Zeichen ohne Dateiendung enthalten. \n"
                   "  Bitte kürzen Sie den Namen durch Umbenennen entsprechend.    \n");
inline const QString kLoeschFrage = QStringLiteral(" Soll das Dokument wirklich gelöscht werden ??  \n           \n");
inline const QString kNameUnzulaessig =
    QStringLiteral(" Der Dokumentname enthält unzulässige Zeichen. \n Bitte ändern Sie den Namen. ");
// A reference to the shared message; bmp_umwandeln returns it when the bitmap can't be read.
inline const QString& kBildUnlesbar = kBildUnlesbarMeldung;
// %1 receives the folder when it can't be created, "path: reason" when writing fails, or the
// encoder's error text alone.
inline const QString kSpeicherFehler = QStringLiteral(" Das Dokument konnte nicht gespeichert werden. \n %1 ");
inline const QString kLoeschFehler = QStringLiteral(" Das Dokument konnte nicht gelöscht werden. \n %1 ");

inline const QString kKeinBild = QStringLiteral("Kein Bild");
inline const QString kKeinBildPunkt = QStringLiteral("Kein Bild.");
inline const QString kBitteWarten = QStringLiteral("Bitte warten ... Dokument wird geladen.");
inline const QString kNameHinweis = QStringLiteral("Bitte hinter der Kennnummer noch einen markanten Namen eingeben.");

inline const QString kTitelScannen = QStringLiteral("Dokumente scannen/ansehen");
inline const QString kTitelUebernehmen = QStringLiteral("Dokumente übernehmen/ansehen");
inline const QString kTitelUmwandeln = QStringLiteral("Bilder von *.Bmp nach *.Jpg umwandeln");
inline const QString kTitelBild = QStringLiteral("Bild anzeigen.");
// The trailing blank lets the document's name follow directly.
inline const QString kBildTitelVorsatz = QStringLiteral("Angezeigtes Dokument = ");

}  // namespace dok_text

// Help contexts.
inline constexpr int kHilfeDokumente = 2550;
inline constexpr int kHilfeBildanzeige = 2560;
inline constexpr int kHilfeUmwandeln = 2570;
inline constexpr int kHilfeScanOptionen = 2580;

