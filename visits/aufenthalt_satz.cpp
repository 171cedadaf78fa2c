/*
 * Carries a hospital stay between the entry form and the health-book record. The row buffer
 * already holds the treatment texts in the record's field widths, so whole columns move to and
 * from a record as raw bytes, while the form reads and writes single rows by number. Building a
 * record starts from zero bytes, sets the header texts, lets the buffer copy its rows in and
 * finishes with the remark, id and kind. The same input also supplies the header values for the
 * lab and medication entries.
 */
#include "visits/aufenthalt_satz.h"

#include <cstring>

#include "visits/besuch.h"

void Behandlungspuffer::leeren() {
    for (int i = 0; i < kZeilen; ++i) {
        behandlung[i].clear();
        behandlung_art[i].clear();
        wirksamkeit[i].clear();
        behandelt_von[i].clear();
        hilfsmittel[i].clear();
        behandlung_bemerkung[i].clear();
    }
}

Behandlung Behandlungspuffer::zeile(int nr) const {
    // Rows count from 1 and the arrays from 0: nr 1 reads index 0 and nr 50 reads index 49, so 0
    // and 51 are turned away before any array is touched.
    if (nr < 1 || nr > kZeilen) return {};
    const int i = nr - 1;
    return {behandlung[i].get(),    behandlung_art[i].get(), wirksamkeit[i].get(),
            behandelt_von[i].get(), hilfsmittel[i].get(),    behandlung_bemerkung[i].get()};
}

void Behandlungspuffer::zeile_setzen(int nr, const Behandlung& b) {
    if (nr < 1 || nr > kZeilen) return;
    const int i = nr - 1;
    behandlung[i].set(b.behandlung);
    behandlung_art[i].set(b.art);
    wirksamkeit[i].set(b.wirksamkeit);
    behandelt_von[i].set(b.behandelt_von);
    hilfsmittel[i].set(b.hilfsmittel);
    behandlung_bemerkung[i].set(b.bemerkung);
}

void Behandlungspuffer::aus_satz(const TBuch_satz& s) {
    // Each copy takes its size from the buffer's own array, so the record's array must keep the
    // same width and row count; a change on one side only would shift the rows or run past the
    // end.
    std::memcpy(behandlung, s.behandlung, sizeof behandlung);
    std::memcpy(behandlung_art, s.behandlung_art, sizeof behandlung_art);
    std::memcpy(wirksamkeit, s.wirksamkeit, sizeof wirksamkeit);
    std::memcpy(behandelt_von, s.behandelt_von, sizeof behandelt_von);
    std::memcpy(hilfsmittel, s.hilfsmittel, sizeof hilfsmittel);
    std::memcpy(behandlung_bemerkung, s.behandlung_bemerkung, sizeof behandlung_bemerkung);
}

void Behandlungspuffer::in_satz(TBuch_satz& s) const {
    std::memcpy(s.behandlung, behandlung, sizeof behandlung);
    std::memcpy(s.behandlung_art, behandlung_art, sizeof behandlung_art);
    std::memcpy(s.wirksamkeit, wirksamkeit, sizeof wirksamkeit);
    std::memcpy(s.behandelt_von, behandelt_von, sizeof behandelt_von);
    std::memcpy(s.hilfsmittel, hilfsmittel, sizeof hilfsmittel);
    std::memcpy(s.behandlung_bemerkung, behandlung_bemerkung, sizeof behandlung_bemerkung);
}

TBuch_satz aufenthalt_satz_bauen(const Aufenthaltseingabe& e) {
    TBuch_satz s;
    // Fields a stay does not set, such as fachrichtung and kosten_arzt, keep these zero bytes
    // instead of leftover stack content.
    std::memset(&s, 0, sizeof s);
    s.klinik.set(e.klinik);
    s.patient.set(e.patient);
    s.eingewiesen_von.set(e.eingewiesen_von);
    s.diagnose.set(e.diagnose);
    s.chefarzt.set(e.chefarzt);
    s.stationsarzt.set(e.stationsarzt);
    s.kh_arzt.set(e.kh_arzt);
    s.station.set(e.station);
    s.zimmer_nr.set(e.zimmer_nr);
    // Ten characters hold exactly "dd.mm.yyyy"; anything after the date is dropped before it is
    // stored.
    s.datum.set(e.datum.left(10));
    e.zeilen.in_satz(s);
    s.weiterbehandlung.set(e.weiterbehandlung);
    s.aufenthalt_vom.set(e.aufenthalt_vom.left(10));
    s.aufenthalt_bis.set(e.aufenthalt_bis.left(10));
    s.stationaer = e.stationaer ? 1 : 0;
    bemerkung_setzen(s.bemerkung, e.bemerkung);
    s.kennung = e.kennung;
    s.satz_art = TBuch_satz::kAufenthalt;
    return s;
}

Aufenthaltsuebergabe aufenthalt_uebergabe(const Aufenthaltseingabe& e, Uebergabeziel ziel) {
    Aufenthaltsuebergabe u;
    u.fachrichtung = e.klinik;
    u.arzt = e.kh_arzt;
    u.patient = e.patient;
    u.diagnose = e.diagnose;
    // Only Laborwerte is tested for, so a further target added to the enum would receive e.datum.
    u.datum = ziel == Uebergabeziel::Laborwerte ? e.aufenthalt_vom : e.datum;
    u.kennung = e.kennung;
    return u;
}
