/*
 * Keeps the path of a linked folder in a one-record file and feeds the pick lists from the data
 * files found there. The path record is loaded into the shared haus_satz, which the folder scan
 * then uses, so the record has to be read or filled before the scan. One table ties each text of a
 * foreign record to its list, and both the list names and the import follow it.
 */
#include "haus.h"
#include "storage/auswahl_namen.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "platform/pfad.h"
#include "storage/auswahllisten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kHausGroesse = static_cast<int>(sizeof(THaus_pfad_satz));

QString haus_pfad() { return datei_pfad(kHausDatei); }

// The nine texts of a record with the number of the list box each one feeds.
struct Feld {
    // Number of the list box, paired with a pointer to the member that holds its text, so one loop
    // can handle all fields.
    int listbox;
    const ShortString<80> TPhl_satz::* text;
};
constexpr Feld kFelder[] = {
    {5, &TPhl_satz::text_listbox5},   {6, &TPhl_satz::text_listbox6},   {7, &TPhl_satz::text_listbox7},
    {8, &TPhl_satz::text_listbox8},   {9, &TPhl_satz::text_listbox9},   {10, &TPhl_satz::text_listbox10},
    {11, &TPhl_satz::text_listbox11}, {12, &TPhl_satz::text_listbox12}, {13, &TPhl_satz::text_listbox13},
};

}  // namespace

bool haus_lesen() {
    // Read into a local record first, so that haus_satz keeps its content when the read fails.
    THaus_pfad_satz s{};
    qint64 gelesen = 0;
    if (ersten_satz_lesen(haus_pfad(), &s, kHausGroesse, &gelesen) != SatzLesen::Gelesen) return false;
    // An empty file can be read without error but holds no path, so it counts as a failure.
    if (gelesen <= 0) return false;
    haus_satz = s;  // a short record keeps what it holds, the rest is zero
    return true;
}

bool haus_speichern() {
    if (!QFileInfo::exists(haus_pfad())) return haus_anlegen();
    return einzigen_satz_schreiben(haus_pfad(), &haus_satz, kHausGroesse);
}

bool haus_anlegen() {
    SatzDatei datei(haus_pfad(), kHausGroesse);
    // The file has to exist before the record is stored.
    if (!datei.leer_anlegen()) return false;
    if (einzigen_satz_schreiben(haus_pfad(), &haus_satz, kHausGroesse)) return true;
    (void)datei.entfernen();  // a failed first store leaves no empty file
    return false;
}

QStringList hausapo_listen() {
    QStringList r;
    for (const Feld& f : kFelder) r << auswahl::liste(auswahl::kMedikaErf, f.listbox);
    return r;
}

int listbox_lesen(const QString& datei) {
    int anzahl = 0;
    SatzDatei(datei, static_cast<int>(sizeof(TPhl_satz))).durchlaufen([&](int, const char* p) {
        TPhl_satz s;
        // Copied out because the bytes at p need not be aligned for the record type.
        std::memcpy(&s, p, sizeof s);
        for (const Feld& f : kFelder) {
            const QString text = (s.*f.text).get();  // a length byte above 80 reads as 80
            // A blank text is skipped, but its record still counts in the result.
            if (!auswahl::nicht_leer_blank(text)) continue;
            // The lists of both windows are filled separately, since a text may already be present
            // in one and not in the other.
            auswahl::hinzufuegen(auswahl::liste(auswahl::kMedikaErf, f.listbox), text);
            auswahl::hinzufuegen(auswahl::liste(auswahl::kMedikaAend, f.listbox), text);
        }
        ++anzahl;
        return true;
    });
    return anzahl;
}

int Dir_hausapo() {
    const QString ordner = haus_satz.pfad.get();
    int dateien = 0;
    // An unset or vanished folder is no error: nothing is read and 0 is returned, while the
    // sorting below still takes place.
    if (!ordner.trimmed().isEmpty() && QFileInfo(ordner).isDir()) {
        for (const QString& name : dateien_auflisten(ordner, kHausMaske)) {
            listbox_lesen(QDir(ordner).filePath(name));
            // Counts the file even if listbox_lesen got no record from it.
            ++dateien;
        }
    }
    auswahl::sortiert_setzen(auswahl::liste(auswahl::kMedikaErf, 5));
    auswahl::sortiert_setzen(auswahl::liste(auswahl::kMedikaErf, 6));
    return dateien;
}
