#pragma once
// Replacing a file whole: the new content is written into a temporary file beside it, every
// write and the flush are checked, the content is synced to the disk, and only then is the
// temporary file renamed over the old one. A failure at any step leaves the old file as it
// was and removes the temporary file. Every write of the program that replaces a file goes
// through here.
//
// The temporary files are named "<file>.~salvorantes-<pid>-<n>.tmp": no data file has that
// form, and the name says which process wrote it, so the start-up can remove what a process
// that crashed left behind (temp_reste_entfernen) and a backup can skip it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

// A link at the path: its target gets the new content (as a plain write), or the link itself
// is replaced by the new file (the target stays as it was).
enum class Verweis { Folgen, Ersetzen };

class ErsatzDatei {
public:
    explicit ErsatzDatei(const QString& pfad, Verweis verweis = Verweis::Folgen);
    ~ErsatzDatei();  // a temporary file not taken over is removed
    ErsatzDatei(const ErsatzDatei&) = delete;
    ErsatzDatei& operator=(const ErsatzDatei&) = delete;

    [[nodiscard]] bool oeffnen();
    [[nodiscard]] bool schreiben(const char* daten, qint64 laenge);
    [[nodiscard]] bool schreiben(const QByteArray& daten) { return schreiben(daten.constData(), daten.size()); }
    // The open temporary file, for writers that take a device; fertigstellen() checks it.
    QIODevice& geraet() { return datei_; }

    // Flushes, checks and syncs the new content and closes the temporary file.
    [[nodiscard]] bool fertigstellen();
    // Puts the new content in place of the file (fertigstellen() first when still open).
    [[nodiscard]] bool uebernehmen();
    // Drops the new content; the old file stays.
    void verwerfen();

    const QString& pfad() const { return pfad_; }
    const QString& ziel() const { return ziel_; }  // the file replaced (a link's target)
    const QString& fehler() const { return fehler_; }

private:
    bool scheitern(const QString& text);

    QString pfad_, ziel_, temp_;
    QFile datei_;
    QString fehler_;
    bool fertig_ = false, uebernommen_ = false;
};

// Replaces the file with what `schreiber` writes to the device (false from it cancels).
[[nodiscard]] bool datei_ersetzen(const QString& pfad, const std::function<bool(QIODevice&)>& schreiber,
                                  QString* fehler = nullptr, Verweis verweis = Verweis::Folgen);
[[nodiscard]] bool datei_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                                  Verweis verweis = Verweis::Folgen);
// Replaces `nach` with a copy of the file `von`.
[[nodiscard]] bool datei_kopieren(const QString& von, const QString& nach, QString* fehler = nullptr);

// Replaces several files together: all or none. Every one is finished first; then they are
// renamed in the given order, and when one fails the ones before get their old content back
// (the old files are kept as links until all are in place, so this needs no disk space).
[[nodiscard]] bool dateien_gemeinsam_ersetzen(std::initializer_list<ErsatzDatei*> dateien, QString* fehler = nullptr);

// A path for a temporary file beside `pfad` in the pattern above.
QString temp_pfad_fuer(const QString& pfad);
// The process id a name of the pattern holds; nullopt for any other name.
std::optional<qint64> temp_datei_prozess(const QString& dateiname);
inline bool ist_temp_datei(const QString& dateiname) { return temp_datei_prozess(dateiname).has_value(); }
// Removes the temporary files of processes that no longer run from `ordner` and its direct
// subfolders (links are not followed). Returns how many were removed.
int temp_reste_entfernen(const QString& ordner);

// Test seam: called with the target path before each rename; false makes that rename fail
// as the system would. Returns the previous check.
using ErsetzenPruefung = std::function<bool(const QString& pfad)>;
ErsetzenPruefung ersetzen_pruefung_setzen(ErsetzenPruefung pruefung);
