/*
 * Stores appointments and vaccinations in two files of fixed-size records. Except for adding a
 * vaccination, a record change reads the whole file into a vector, alters it there and writes it
 * all back through alle_schreiben. Editor changes go through umschreiben, which first compares the
 * stored record with the one the user was shown. Storing an appointment runs from
 * termin_speichern, which works out einfuege_position, to termin_einfuegen, which inserts
 * termin_satz there. Record numbers count from 1, positions in the vector from 0.
 */
#include "storage/termine.h"

#include <QDate>
#include <algorithm>
#include <cstring>

#include "platform/datum.h"
#include "storage/aktualisieren.h"
#include "storage/datei_ersetzen.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/rueckmeldeziel.h"

namespace {

bool fehler_melden(bool ok) {
    if (!ok) meldung(kSpeicherFehler, MeldungArt::Fehler);
    return ok;
}

// Replaces the whole file with the records, through a temporary file and a rename.
template <class T>
bool alle_schreiben(const QString& pfad, const std::vector<T>& saetze) {
    QByteArray inhalt;
    inhalt.reserve(static_cast<qsizetype>(saetze.size() * sizeof(T)));
    for (const T& s : saetze) inhalt.append(reinterpret_cast<const char*>(&s), sizeof(T));
    // This must come before the replacement: it waits for a read ahead that is still running and
    // drops it, so no result from the old content is left to take.
    satz_dateien_geaendert();
    return datei_ersetzen(pfad, inhalt);
}

// The records of the file; nullopt when it exists but cannot be read.
template <class T>
std::optional<std::vector<T>> alle_lesen(const QString& pfad) {
    TypDatei<T> d(pfad);
    std::vector<T> r;
    // A missing file is an empty list and not an error; callers that must tell the two apart test
    // for the file first.
    if (!d.existiert()) return r;
    const bool ok = d.durchlaufen([&](int, const char* p) {
        T s;
        std::memcpy(&s, p, sizeof(T));
        r.push_back(s);
        return true;
    });
    if (!ok) return std::nullopt;
    return r;
}

// Takes record `nr` out when it still equals `gezeigt`; `einsetzen` then places the new one.
template <class T, class F>
SatzAenderung umschreiben(const QString& pfad, int nr, const T& gezeigt, F&& einsetzen) {
    const SatzAenderung stand = TypDatei<T>(pfad).vergleichen(nr, &gezeigt);
    if (stand != SatzAenderung::Erledigt) return stand;
    auto saetze = alle_lesen<T>(pfad);
    // The file is read a second time after the comparison and may have become shorter, so the
    // number is checked against the new list before erase.
    if (!saetze || nr > static_cast<int>(saetze->size())) return SatzAenderung::Fehler;
    // Number 3 is index 2. The old record is gone before einsetzen runs, so a position is worked
    // out among the remaining records only.
    saetze->erase(saetze->begin() + (nr - 1));
    einsetzen(*saetze);
    return alle_schreiben(pfad, *saetze) ? SatzAenderung::Erledigt : SatzAenderung::Fehler;
}

}  // namespace

QString termin_pfad() { return datei_pfad(QString::fromUtf8(dateiart::termin.endung)); }
QString impf_pfad() { return buch_datei(endung::kIpf); }

// ---- Vaccinations ----

bool impf_anlegen() {
    if (aktives_buch.isEmpty()) return false;
    TypDatei<TImpf_satz> d(impf_pfad());
    const bool ok = d.leer_anlegen() && d.anhaengen(impf_satz);
    if (!ok) (void)d.entfernen();  // a failed first store leaves no empty file
    return fehler_melden(ok);
}

bool impf_speichern() {
    if (aktives_buch.isEmpty()) return false;
    TypDatei<TImpf_satz> d(impf_pfad());
    if (!d.existiert()) return impf_anlegen();
    return fehler_melden(d.anhaengen(impf_satz));
}

std::vector<TImpf_satz> impfungen_lesen() {
    if (aktives_buch.isEmpty()) return {};
    // A file that cannot be read gives the same empty list as a missing one.
    return alle_lesen<TImpf_satz>(impf_pfad()).value_or(std::vector<TImpf_satz>{});
}

SatzAenderung impf_aendern(int nr, const TImpf_satz& gezeigt, const TImpf_satz& neu) {
    if (aktives_buch.isEmpty()) return SatzAenderung::Fehler;
    // Of five records, changing number 2 makes it number 5, and the former 3 to 5 become 2 to 4.
    return umschreiben(impf_pfad(), nr, gezeigt, [&](std::vector<TImpf_satz>& s) { s.push_back(neu); });
}

SatzAenderung impf_loeschen(int nr, const TImpf_satz& gezeigt) {
    if (aktives_buch.isEmpty()) return SatzAenderung::Fehler;
    return umschreiben(impf_pfad(), nr, gezeigt, [](std::vector<TImpf_satz>&) {});
}

// ---- Appointments ----

std::vector<TTermin_satz> termine_lesen() {
    return alle_lesen<TTermin_satz>(termin_pfad()).value_or(std::vector<TTermin_satz>{});
}

std::optional<TTermin_satz> termin_satz_lesen(int nr) { return TypDatei<TTermin_satz>(termin_pfad()).lesen(nr); }

int termin_position(const std::vector<TTermin_satz>& termine, const TTermin_satz& neu) {
    const Dateiart& art = dateiart::termin;
    const auto bestand = [&](int i, Schluessel& s) {
        s = schluessel_aus(art, reinterpret_cast<const char*>(&termine[static_cast<std::size_t>(i)]));
        return true;
    };
    return position_finden(art, 0, static_cast<int>(termine.size()), bestand,
                           schluessel_aus(art, reinterpret_cast<const char*>(&neu)));
}

bool termin_anlegen(bool satz_speichern) {
    if (satz_speichern) {
        // Both describe the file before the store: no records yet, and the first place for the new
        // one.
        einfuege_position = 0;
        datei_satzanzahl = 0;
        return speichern_melden(alle_schreiben(termin_pfad(), std::vector<TTermin_satz>{termin_satz}),
                                Rueckmeldeziel::Dateneingabe);
    }
    if (aktives_buch.isEmpty()) return false;
    return alle_schreiben(termin_pfad(), std::vector<TTermin_satz>{});
}

bool termin_speichern() {
    einfuege_position = 0;
    datei_satzanzahl = 0;
    // A missing file is created with the appointment.
    if (!SatzDatei(termin_pfad(), sizeof(TTermin_satz)).existiert()) return termin_anlegen(true);
    const auto termine = alle_lesen<TTermin_satz>(termin_pfad());
    if (!termine) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    // The count before the new record is added; termin_einfuegen does not raise it.
    datei_satzanzahl = static_cast<int>(termine->size());
    einfuege_position = termin_position(*termine, termin_satz);
    return termin_einfuegen();
}

bool termin_einfuegen() {
    const QString pfad = termin_pfad();
    if (!SatzDatei(pfad, sizeof(TTermin_satz)).existiert()) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    auto termine = alle_lesen<TTermin_satz>(pfad);
    // An unreadable file must not pass for an empty one, or the rewrite would replace every stored
    // appointment with this one.
    if (!termine) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    // The position stems from an earlier read. If it is 7 and the file now holds 5 records, the
    // new one goes to the end at 5.
    const int position = std::clamp(einfuege_position, 0, static_cast<int>(termine->size()));
    termine->insert(termine->begin() + position, termin_satz);
    return speichern_melden(alle_schreiben(pfad, *termine), Rueckmeldeziel::Dateneingabe);
}

void termin_lesen() {
    SatzDatei d(termin_pfad(), sizeof(TTermin_satz));
    if (d.existiert()) termin_anzahl = d.anzahl();
    // Carrying on is right: without the file there are no appointments to show, and the
    // next store creates it again (and reports it when it cannot).
    else (void)termin_anlegen();
}

bool termin_datei_loeschen() {
    const QString pfad = termin_pfad();
    bool geloescht = false;
    if (!SatzDatei(pfad, sizeof(TTermin_satz)).existiert())
        meldung(kKeineTermindatei, MeldungArt::Information);
    else
        geloescht = datei_loeschen_mit_frage(QString::fromUtf8(dateiart::termin.loesch_frage), pfad);
    hauptfenster_aktualisieren();
    hauptfenster_tabelle_neu_laden();
    return geloescht;
}

SatzAenderung termin_aendern(int nr, const TTermin_satz& gezeigt, const TTermin_satz& neu, int* neue_nr) {
    return umschreiben(termin_pfad(), nr, gezeigt, [&](std::vector<TTermin_satz>& s) {
        const int pos = termin_position(s, neu);
        s.insert(s.begin() + pos, neu);
        // Set before the file is written, so the number holds only when the result is Erledigt.
        if (neue_nr) *neue_nr = pos + 1;
    });
}

SatzAenderung termin_loeschen(int nr, const TTermin_satz& gezeigt) {
    return umschreiben(termin_pfad(), nr, gezeigt, [](std::vector<TTermin_satz>&) {});
}

bool termine_bereinigen() {
    // The keep-days are the active book's; without one nothing is removed.
    if (aktives_buch.isEmpty()) return true;
    const QString pfad = termin_pfad();
    if (!SatzDatei(pfad, sizeof(TTermin_satz)).existiert()) {
        (void)termin_anlegen();  // nothing to remove either way; the next store retries and reports
        return true;
    }
    // Leaves no old record number behind: termin_entfernen refuses anything below 1.
    datensatz_nr = 0;
    heute_datum = tagnummer(QDate::currentDate());
    const int behalten = std::max(0, stamm_satz.termine_behalten_tage);
    const auto termine = alle_lesen<TTermin_satz>(pfad);
    if (!termine) return false;
    std::vector<TTermin_satz> bleiben;
    bleiben.reserve(termine->size());
    for (const TTermin_satz& s : *termine) {
        const auto tag = datum_tagnummer(s.datum.get());
        // With 14 days to keep and today as day 1000, day 986 stays, as 986 + 14 = 1000, and day
        // 985 goes. With 0 days, today's appointments stay and yesterday's go.
        if (!tag || *tag + behalten >= heute_datum) bleiben.push_back(s);
    }
    if (bleiben.size() == termine->size()) return true;
    return alle_schreiben(pfad, bleiben);
}

bool termin_entfernen() {
    const QString pfad = termin_pfad();
    auto termine = alle_lesen<TTermin_satz>(pfad);
    // Goes by datensatz_nr alone, without the content comparison of termin_loeschen. A missing
    // file gives an empty list, so each number is out of range.
    if (!termine || datensatz_nr < 1 || datensatz_nr > static_cast<int>(termine->size())) return false;
    termine->erase(termine->begin() + (datensatz_nr - 1));
    return alle_schreiben(pfad, *termine);
}
