/*
 * Keeps one column layout in spalten_satz and moves it to and from the file that layout_datei
 * names at the moment of the call, so callers set layout_datei first. When that file is missing or
 * empty, reading builds the record from the current visit labels and writes it. A header is tied
 * to its visit field by its text alone, which spalten_slot compares with the labels.
 */
#include "visits/spalten_layout.h"

#include <cstring>

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

TSpalten_satz spalten_satz{};

namespace {

constexpr int kGroesse = static_cast<int>(sizeof(TSpalten_satz));

void spalten_nummern_setzen(TSpalten_satz& s) {
    for (int c = 1; c <= TSpalten_satz::kSpalten; ++c) s.spalten_nr[c - 1].set(QString::number(c));
}

}  // namespace

// Gaps count: with headers 1, 2 and 5 filled the result is 5, not 3.
int letzte_spalte(const TSpalten_satz& satz) {
    int n = 0;
    for (int c = 1; c <= 12; ++c)
        if (satz.ueberschrift[c - 1].len() > 0) n = c;
    return n;
}

bool kopf_gleich_label(const ShortString<30>& kopf, const ShortString<40>& label) {
    return kopf.bytes() == label.bytes();
}

int spalten_slot(const TSpalten_satz& satz, const TDaten_menue_satz& labels, int spalte) {
    if (spalte < 1 || spalte > 12) return 0;
    int slot = 0;
    for (int k = 2; k <= 13; ++k)
        if (kopf_gleich_label(satz.ueberschrift[spalte - 1], labels.beschriftung[k - 1])) slot = k;
    return slot;
}

QStringList angebotene_ueberschriften(const TDaten_menue_satz& labels) {
    QStringList r;
    for (int k = 2; k <= 13; ++k) r << labels.beschriftung[k - 1].get();
    r << QString();
    return r;
}

bool allge_speichern() {
    return einzigen_satz_schreiben(datei_pfad(layout_datei), &spalten_satz, kGroesse);
}

bool allge_anlegen() {
    daten_menue_lesen();
    TSpalten_satz s{};
    spalten_nummern_setzen(s);
    // Index c holds label slot c + 1: header 1 takes slot 2 and header 12 takes slot 13.
    for (int c = 1; c <= 12; ++c) s.ueberschrift[c - 1].set_bytes(daten_menue_satz.beschriftung[c].bytes());
    s.sortier_marke[0] = 1.0;
    s.sortier_richtung = 2;
    spalten_satz = s;
    return allge_speichern();
}

bool allge_grundeinstellung() {
    // A failure is shown by the routine; the labels in memory are the defaults all the same.
    (void)daten_menue_anlegen();
    daten_menue_lesen();
    spalten_nummern_setzen(spalten_satz);
    spalten_satz.sortier_marke[0] = 1.0;
    spalten_satz.sortier_richtung = 2;
    return allge_speichern();
}

bool allge_lesen() {
    bool ok = true;
    TSpalten_satz s{};
    qint64 gelesen = 0;
    // Reading into a local record keeps a failed read from damaging the layout in use.
    const SatzLesen art = ersten_satz_lesen(datei_pfad(layout_datei), &s, kGroesse, &gelesen);
    if (art == SatzLesen::Gelesen && gelesen > 0) {
        spalten_satz = s;
    } else if (art == SatzLesen::Fehler) {
        ok = false;
    } else {
        // Missing, or empty: the defaults are written first.
        ok = allge_anlegen();
    }
    // allge_speichern does not set this count, so a changed layout needs a new read before
    // spalten_anzahl matches it.
    spalten_anzahl = letzte_spalte(spalten_satz);
    return ok;
}
