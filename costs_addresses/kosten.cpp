/*
 * Walks the active book's visit or medication file once per list and collects the matching records
 * as rows with a running total. kosten_berechnen picks the file from the list kind and the chosen
 * field; each record then has to match the term and lie in the period. Rows keep the order of the
 * file, as each total builds on the row before. The medication list over visits also reads the
 * medication file first, to count the entries linked to each visit.
 */
#include "costs_addresses/kosten.h"

#include <QHash>
#include <cstddef>

#include "costs_addresses/wahl_globale.h"
#include "platform/datum.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"
#include "storage/satz_teile.h"

KostenWahl kosten_wahl_aus_globalen() {
    KostenWahl w;
    wahl_aus_globalen_lesen(w);
    w.bezeichnung = gewaehlte_bezeichnung;
    return w;
}

// Integer division groups the months by three: month 3 gives 2 / 3 + 1 = 1, month 4 gives 3 / 3 +
// 1 = 2, month 12 gives 11 / 3 + 1 = 4.
int quartal_von_monat(int monat) { return (monat - 1) / 3 + 1; }

// Both ends belong to the period. For quarters jahr_von plays no part: with quarters 2 to 3 of
// 2023, 30 June 2023 is in and 30 June 2022 is not. An unknown such_art matches no date.
bool im_kostenzeitraum(const QDate& d, const KostenWahl& w) {
    if (!d.isValid()) return false;
    if (w.such_art == 1) return w.jahr_von <= d.year() && d.year() <= w.jahr_bis;
    if (w.such_art == 2) {
        const int q = quartal_von_monat(d.month());
        return w.quartal_von <= q && q <= w.quartal_bis && d.year() == w.jahr_bis;
    }
    return false;
}

// The width includes the blank and the euro sign: a four-character amount in width 8 gets two
// blanks in front. A longer text is not cut.
QString kosten_geld(double wert, int breite) {
    return (betrag_text(wert, 2) + QStringLiteral(" €")).rightJustified(breite);
}

namespace {

// The parts of the records the lists read: of a visit its specialty, doctor, costs, date and
// id (one range); of a medication record its head (specialty to price) and the medication
// names. The rest of a record (remarks, the other slots) is not read.
const std::vector<SatzDatei::Feld> kBesuchTeile = {
    {static_cast<int>(offsetof(TBuch_satz, fachrichtung)),
     static_cast<int>(offsetof(TBuch_satz, kennung) + sizeof(TBuch_satz::kennung) -
                      offsetof(TBuch_satz, fachrichtung))}};
// Both passes over the medication file share these ranges. A field newly used in one of their
// callbacks must lie inside them, because nothing else of the record is read.
const std::vector<SatzDatei::Feld> kMediTeile = {
    {0, static_cast<int>(offsetof(TMedi_satz, preis) + sizeof(TMedi_satz::preis))},
    {static_cast<int>(offsetof(TMedi_satz, medikament)), static_cast<int>(sizeof(TMedi_satz::medikament))}};

// Adds a row for each visit that matches. The callback returns true for skipped records too, so
// that the walk goes on to the next one. Without an active book the result stays empty.
void besuche(KostenArt art, const KostenWahl& w, KostenErgebnis& e) {
    if (aktives_buch.isEmpty()) return;
    // Visit id -> number of named medication entries linked to it (medication list only).
    const bool medi_zaehlen = art == KostenArt::Medikamente;
    QHash<std::int32_t, int> verknuepft;
    if (medi_zaehlen) {
        const TypDatei<TMedi_satz> medi(buch_datei(endung::kMed));
        teile_durchlaufen(medi, kMediTeile, [&](int, const TMedi_satz& m) {
            int benannt = 0;
            for (const auto& name : m.medikament) benannt += name.len() != 0;
            // Added up, because several medication records can carry the same visit id.
            verknuepft[m.kennung] += benannt;
            return true;
        });
    }
    const TypDatei<TBuch_satz> buch(buch_datei(endung::kSal));
    teile_durchlaufen(buch, kBesuchTeile, [&](int n, const TBuch_satz& s) {
        // Only kinds 1 and 2 name a field of a visit; for any other kind no visit matches and the
        // list stays empty.
        const QString feld = w.art == 1 ? s.fachrichtung.get() : w.art == 2 ? s.arzt.get() : QString();
        if ((w.art != 1 && w.art != 2) || !kosten_feld_trifft(feld, w.begriff)) return true;
        const auto datum = datum_lesen(s.datum.get());
        if (!datum || !im_kostenzeitraum(*datum, w)) return true;
        KostenZeile z;
        z.nr = n;
        z.fachrichtung = s.fachrichtung.get();
        z.arzt = s.arzt.get();
        z.datum = s.datum.get();
        switch (art) {
            case KostenArt::Arzt: z.preis = s.kosten_arzt; break;
            case KostenArt::Gesamt:
                z.preis = s.kosten_arzt;
                z.preis2 = s.kosten_medikamente;
                break;
            case KostenArt::Medikamente: z.preis = s.kosten_medikamente; break;
        }
        // preis2 is 0 except in the combined list, so one formula serves all three. Visits of 20 +
        // 5 and 10 + 0 give the running totals 25 and 35.
        e.summe = (z.preis + z.preis2) + e.summe;
        z.gesamt = e.summe;
        e.zeilen.push_back(z);
        // A visit without linked medication records adds 0.
        if (medi_zaehlen) e.medikamente += verknuepft.value(s.kennung);
        return true;
    });
}

// Works in two steps: one slot of the record has to equal the term, then each slot equal to the
// full name gives a row of its own. The price belongs to the record and is counted per row: a name
// in two slots at price 10 gives the totals 10 and 20 and raises the counter by 2.
void medikamente(const KostenWahl& w, KostenErgebnis& e) {
    if (aktives_buch.isEmpty()) return;
    const TypDatei<TMedi_satz> medi(buch_datei(endung::kMed));
    teile_durchlaufen(medi, kMediTeile, [&](int n, const TMedi_satz& s) {
        bool genannt = false;
        for (int i = 0; i < TMedi_satz::kPlaetze && !genannt; ++i)
            genannt = kosten_feld_trifft(s.medikament[i].get(), w.begriff);
        if (!genannt) return true;
        const auto datum = datum_lesen(s.datum.get());
        if (!datum || !im_kostenzeitraum(*datum, w)) return true;
        for (int i = 0; i < TMedi_satz::kPlaetze; ++i) {
            if (s.medikament[i].get() != w.bezeichnung) continue;
            KostenZeile z;
            z.nr = n;
            z.fachrichtung = s.fachrichtung.get();
            z.arzt = s.arzt.get();
            z.datum = s.datum.get();
            z.preis = s.preis;
            e.summe += s.preis;
            z.gesamt = e.summe;
            e.zeilen.push_back(z);
            ++e.medikamente;
        }
        return true;
    });
}

}  // namespace

// Only the medication list can search by medication. For the other two lists kind 4 ends in
// besuche, which returns no rows for it.
KostenErgebnis kosten_berechnen(KostenArt art, const KostenWahl& w) {
    KostenErgebnis e;
    if (art == KostenArt::Medikamente && w.art == 4) medikamente(w, e);
    else besuche(art, w, e);
    return e;
}
