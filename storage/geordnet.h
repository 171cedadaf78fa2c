#pragma once
// Storing in order, sorting and erasing over the file kinds of dateiarten.h.

#include <QString>
#include <optional>
#include <vector>

#include "storage/dateiarten.h"
#include "storage/satz_datei.h"

// Finds the position of `satz` in the file at `pfad` (reading only the key fields) and inserts
// it there. Sets *position (0-based) and *anzahl (records before the store) when given.
// The file must exist; false when it cannot be read or written.
[[nodiscard]] bool geordnet_einfuegen(const Dateiart& art, const QString& pfad, const void* satz, int sortierung,
                        int* position = nullptr, int* anzahl = nullptr);

// 0-based insert position of `satz` in the file (the number of records for "at the end").
int einfuege_position_ermitteln(const Dateiart& art, const QString& pfad, const void* satz, int sortierung);

// The key of every record of the file, reading only the key fields; nullopt when the file
// cannot be read.
std::optional<std::vector<Schluessel>> schluessel_lesen(const Dateiart& art, const QString& pfad);

enum class SortErgebnis { Sortiert, KeineRichtung, KeineDatei, Fehler };

// Sorts the file by the sort setting (1 ascending, 2 descending). The old content stays in
// `temp_pfad` (deleted first when it exists). Records whose date text is not greater than the
// empty mask follow the sorted ones in their old order. On any failure nothing is changed.
// The order equals storing the dated records one by one in file order.
SortErgebnis geordnet_sortieren(const Dateiart& art, const QString& pfad, const QString& temp_pfad,
                                int sortierung);
// The same with the messages of the sort commands: the missing sort setting and failures.
[[nodiscard]] bool sortieren_gemeldet(const Dateiart& art, const QString& pfad, const QString& temp_pfad, int sortierung);

inline const QString kSortRichtungFehlt =
    QStringLiteral("Bitte wählen Sie im Menüpunkt \"Einstellungen\" eine Sortierrichtung.");
inline const QString kSortFehler =
    QStringLiteral("\n  Die Daten konnten nicht sortiert werden.  \n  Die Datei bleibt unverändert.  \n");
inline const QString kLoeschFehler = QStringLiteral("Die Datei konnte nicht gelöscht werden.");

// Asks the kind's question (information icon); on Yes deletes the file if it exists and says
// so when that fails. Returns true when the file was deleted.
bool datei_loeschen_mit_frage(const QString& frage_text, const QString& pfad);

// Reports a store: the success caption after a complete write, the German failure message otherwise.
bool speichern_melden(bool ok, Rueckmeldeziel ziel);
