#pragma once
// The book's documents: the folder, the entry number at the front of a document's name, the
// listing of an entry's documents, the check of a name typed by the user, storing pictures as
// JPEG files and the conversion of old BMP documents. No widgets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "documents/jpeg.h"

// Current document, shared by the documents window and the viewer for the whole run.
extern QString dokument_datei;  // file name with extension
extern QString dokument_name;   // the same without its extension
extern int scan_neu;            // 1 from a scan until it is saved or rotated

// Resets the three above (start-up and tests).
void dokumente_zuruecksetzen();

// daten_pfad + dokumente_pfad, with a trailing separator.
QString dokumente_ordner();

// Entry number text: ids below 10000 padded with zeros to four digits ("0007", "1234");
// larger ids as they are ("12345").
QString nummer_text(qint64 kennung);
// The name field after the number changed from `alt` to `neu` (both number texts): the new
// number text and the field's own part, at most 30 characters of it, blanks trimmed. The own
// part starts after the fourth character, or after the old number text when either number
// has more than four digits.
QString name_nach_nummer(const QString& feld, const QString& alt, const QString& neu);

// A file of the document folder that is read as a document: a regular file, or a link that
// resolves to a regular file inside the folder the name lies in. A link to a device or to a
// file elsewhere, a FIFO or a folder is none.
bool dokument_datei_zulaessig(const QString& pfad);
// The names in `ordner` that fit `maske` (dateien_auflisten) and are documents by the rule above.
QStringList dokument_dateien_auflisten(const QString& ordner, const QString& maske);
// Reads a document of the folder as a picture (bild_lesen); false for a file that is none.
[[nodiscard]] bool dokument_lesen(const QString& pfad, Dokumentbild* ziel, QString* fehler = nullptr);

// The documents of an entry: names in `ordner` beginning with `nummer` and ending in ".bmp",
// then ".jpg" (any letter case), in alphabetical order. A name that begins with the longer
// number text of another entry (`nummern`: the number texts of the book's entries) belongs to
// that entry and is left out.
QStringList dokumente_auflisten(const QString& ordner, const QString& nummer, const QStringList& nummern = {});
// Every document of the folder, alphabetical.
QStringList alle_dokumente_auflisten(const QString& ordner);
// "1 Dokument", "0 Dokumente", "3 Dokumente".
QString anzahl_text(int anzahl);

// The file-name part with its last three characters replaced by "jpg" (0012Befund.bmp gives
// 0012Befund.jpg).
QString jpg_namen_bilden(const QString& pfad);

// A document name (with or without extension) the user typed or chose: no "/" or "\", not "..",
// no NUL, control or format character (U+202E …), not empty, and its path stays inside `ordner`.
bool dokumentname_zulaessig(const QString& name, const QString& ordner);

struct DokStatus {
    bool ok = true;
    QString fehler;  // German, for the message box
    explicit operator bool() const { return ok; }
};

// Writes bytes as the file (atomic replace); the folder is created when missing. A link of
// the name is replaced by the file, never written through.
[[nodiscard]] DokStatus dokument_schreiben(const QString& pfad, const QByteArray& inhalt);
// Stores a picture as JPEG (dokument_jpeg) / as bitmap file.
[[nodiscard]] DokStatus jpeg_speichern(const QString& pfad, const Dokumentbild& bild);
[[nodiscard]] DokStatus bmp_speichern(const QString& pfad, const QImage& bild);
// Converts the BMP file `bmp_pfad` into <its folder>/jpg_namen_bilden(name) at quality 20,
// overwriting a JPEG of that name; the BMP is deleted only after the JPEG was written.
// `jpg_pfad` (when given) receives the JPEG's path.
[[nodiscard]] DokStatus bmp_umwandeln(const QString& bmp_pfad, QString* jpg_pfad = nullptr);
// Deletes a document; a file already gone is no failure.
[[nodiscard]] DokStatus dokument_loeschen(const QString& pfad);

// What the documents window shows of a book entry.
struct BuchEintrag {
    QString fachrichtung, arzt, beschwerden, datum;
};
// The entry of the active book with this id; nullopt when the book file is missing, cannot be
// read, or has none.
std::optional<BuchEintrag> buch_eintrag_suchen(qint64 kennung);
// The ids of the active book's entries (empty when the file is missing or unreadable).
std::vector<qint64> buch_kennungen();
