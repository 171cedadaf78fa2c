/*
 * Carries out the record editor's changes on the active book and its linked medication and
 * lab-value files. Field texts are first turned into values, and a working record collects the
 * treatment rows. A change or delete then passes the record as it was read, so that the file is
 * altered only if it still matches. Positions given by callers count from 1, whereas the place
 * found for a changed record counts from 0. Linked records are found by a scan for their id and
 * are removed by separate calls, not as part of the book's delete.
 */
#include "visits/satz_aendern.h"

#include <QFileInfo>
#include <cstring>

#include "platform/datum.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kSalGroesse = static_cast<int>(sizeof(TBuch_satz));
constexpr int kKennungOffset = static_cast<int>(offsetof(TBuch_satz, kennung));

QString sal_pfad() { return buch_datei(endung::kSal); }

// Copied bytewise because an offset inside a raw record buffer need not be aligned for an int.
std::int32_t int_bei(const char* satz, int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, satz + offset, sizeof v);
    return v;
}

// Position (from 1) of the first record whose int32 at `offset` equals `kennung`; 0 when none.
// *gelesen: records looked at, -1 when the file cannot be read.
int verknuepft_suchen(const QString& pfad, int groesse, int offset, int kennung, int* gelesen) {
    // Set first so that the early exits report 0 records looked at, not an error.
    if (gelesen) *gelesen = 0;
    if (kennung <= 0 || aktives_buch.isEmpty() || !QFileInfo::exists(pfad)) return 0;
    int treffer = 0, anzahl = 0;
    const bool ok = SatzDatei(pfad, groesse).durchlaufen([&](int n, const char* satz) {
        // Follows the position, so a hit in the third record ends the scan with 3 records looked
        // at.
        anzahl = n;
        if (int_bei(satz, offset) == kennung) {
            treffer = n;
            return false;
        }
        return true;
    });
    if (gelesen) *gelesen = ok ? anzahl : -1;
    return ok ? treffer : 0;
}

// Returns 0 both when nothing links and when reading or deleting failed; only *gelesen, -1 on
// failure, tells the two apart.
int verknuepft_entfernen(const QString& pfad, int groesse, int offset, int kennung, int* gelesen) {
    int n = 0;
    const int pos = verknuepft_suchen(pfad, groesse, offset, kennung, &n);
    if (gelesen) *gelesen = n;
    if (pos == 0) return 0;
    if (!SatzDatei(pfad, groesse).loeschen(pos)) {
        if (gelesen) *gelesen = -1;
        return 0;
    }
    return pos;
}

}  // namespace

// Blanks go from inside the text too, so "1 234,50" is read as "1234,50".
std::optional<double> betrag_aus_text(const QString& text) {
    QString s;
    for (QChar c : text)
        if (!c.isSpace()) s += c;
    if (s.isEmpty()) return 0.0;
    return geld_lesen(s);
}

// "12a" and numbers too large for an int are refused, but " -3 " passes as -3: the sign is not
// checked here.
std::optional<int> kennung_aus_text(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// `ausser` lets an edited record keep its own id; 0 matches no position, so every record is then
// compared. Without an active book or its file no id counts as taken.
bool kennung_vergeben(int kennung, int ausser) {
    const QString pfad = sal_pfad();
    if (aktives_buch.isEmpty() || !QFileInfo::exists(pfad)) return false;
    bool vergeben = false;
    const bool ok = SatzDatei(pfad, kSalGroesse).durchlaufen([&](int n, const char* satz) {
        if (n != ausser && int_bei(satz, kKennungOffset) == kennung) {
            vergeben = true;
            return false;
        }
        return true;
    });
    return vergeben || !ok;
}

TBuch_satz aufenthalt_mit_zeilen_bauen(const Aufenthaltseingabe& e, const TBuch_satz& zeilen) {
    Aufenthaltseingabe mit = e;
    // Works on a copy of the entry, whose own rows are replaced by those of the working record.
    mit.zeilen.aus_satz(zeilen);
    TBuch_satz s = aufenthalt_satz_bauen(mit);
    // Copied after the build, so whatever it put into the reserved columns gives way to the
    // working record's bytes.
    std::memcpy(s.reserve_1, zeilen.reserve_1, sizeof s.reserve_1);
    std::memcpy(s.reserve_2, zeilen.reserve_2, sizeof s.reserve_2);
    std::memcpy(s.reserve_3, zeilen.reserve_3, sizeof s.reserve_3);
    return s;
}

Behandlung behandlung_aus_satz(const TBuch_satz& s, int i) {
    // Row numbers outside the range give an empty row here and are ignored when storing, so the
    // arrays are not overrun.
    if (i < 1 || i > TBuch_satz::kBehandlungszeilen) return {};
    const int k = i - 1;
    return {s.behandlung[k].get(),    s.behandlung_art[k].get(), s.wirksamkeit[k].get(),
            s.behandelt_von[k].get(), s.hilfsmittel[k].get(),    s.behandlung_bemerkung[k].get()};
}

void behandlung_in_satz(TBuch_satz& s, int i, const Behandlung& b) {
    if (i < 1 || i > TBuch_satz::kBehandlungszeilen) return;
    const int k = i - 1;
    s.behandlung[k].set(b.behandlung);
    s.behandlung_art[k].set(b.art);
    s.wirksamkeit[k].set(b.wirksamkeit);
    s.behandelt_von[k].set(b.behandelt_von);
    s.hilfsmittel[k].set(b.hilfsmittel);
    s.behandlung_bemerkung[k].set(b.bemerkung);
    s.reserve_1[k].clear();
    s.reserve_2[k].clear();
    s.reserve_3[k].clear();
}

namespace {
// A record that no longer matches is reported as not there, which lets the caller tell it from a
// read or write failure.
AenderErgebnis ergebnis_von(SatzAenderung e) {
    switch (e) {
        case SatzAenderung::Erledigt: return AenderErgebnis::Erledigt;
        case SatzAenderung::Veraendert: return AenderErgebnis::NichtVorhanden;
        case SatzAenderung::Fehler: break;
    }
    return AenderErgebnis::Fehler;
}
}  // namespace

AenderErgebnis buch_satz_aendern(int nr, const TBuch_satz& gelesen, const TBuch_satz& neu, int* position) {
    if (aktives_buch.isEmpty()) return AenderErgebnis::NichtVorhanden;
    SatzDatei datei(sal_pfad(), kSalGroesse);
    if (const SatzAenderung stand = datei.vergleichen(nr, &gelesen); stand != SatzAenderung::Erledigt)
        return ergebnis_von(stand);
    // Only the keys are held; the records stream from the old file into the new one.
    auto schluessel = schluessel_lesen(dateiart::sal, datei.pfad());
    if (!schluessel || nr > static_cast<int>(schluessel->size())) return AenderErgebnis::Fehler;

    // Out at its place, then in where the ordered store of the remaining file puts it.
    schluessel->erase(schluessel->begin() + (nr - 1));
    const Schluessel neu_schluessel = schluessel_aus(dateiart::sal, reinterpret_cast<const char*>(&neu));
    const int pos = position_finden(
        dateiart::sal, stamm_satz.sortierung, static_cast<int>(schluessel->size()),
        [&](int i, Schluessel& s) {
            s = (*schluessel)[static_cast<std::size_t>(i)];
            return true;
        },
        neu_schluessel);
    // `nr` counts from 1 in the old file, `pos` from 0 in the file without that record.
    if (!datei.versetzen(nr, pos, &neu)) return AenderErgebnis::Fehler;
    if (position) *position = pos;
    return AenderErgebnis::Erledigt;
}

AenderErgebnis buch_satz_entfernen(int nr, const TBuch_satz& gelesen) {
    if (aktives_buch.isEmpty()) return AenderErgebnis::NichtVorhanden;
    // Comparison and delete are one call, so there is no separate check to keep in step here.
    return ergebnis_von(SatzDatei(sal_pfad(), kSalGroesse).loeschen_wenn_gleich(nr, &gelesen));
}

// Takes out one record per call: if two link to the id, the second stays.
int medi_verknuepft_entfernen(int kennung, int* gelesen) {
    return verknuepft_entfernen(buch_datei(endung::kMed), sizeof(TMedi_satz), offsetof(TMedi_satz, kennung), kennung,
                                gelesen);
}

int labor_verknuepft_entfernen(int kennung, int* gelesen) {
    return verknuepft_entfernen(buch_datei(endung::kLab), sizeof(TLabor_satz), offsetof(TLabor_satz, kennung), kennung,
                                gelesen);
}

// With no counter passed, an unreadable file gives 0 just as a missing link does.
int medi_verknuepft_position(int kennung) {
    return verknuepft_suchen(buch_datei(endung::kMed), sizeof(TMedi_satz), offsetof(TMedi_satz, kennung), kennung,
                             nullptr);
}

int labor_verknuepft_position(int kennung) {
    return verknuepft_suchen(buch_datei(endung::kLab), sizeof(TLabor_satz), offsetof(TLabor_satz, kennung), kennung,
                             nullptr);
}

QString verknuepft_loeschfehler_text(const QString& datei_name) {
    return QStringLiteral("\n  Der verknüpfte Datensatz in \"%1\" konnte nicht gelöscht werden.  \n").arg(datei_name);
}

QString betrag_fehler_text(const QString& feld) {
    return QStringLiteral(" Im Feld >%1< steht kein gültiger Betrag. \n").arg(feld);
}

QString kennung_vergeben_text(int kennung) {
    return QStringLiteral(" Die Datensatz Kennung %1 ist bereits vergeben. \n").arg(kennung);
}
