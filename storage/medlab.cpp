/*
 * Stores medication, lab and archive records of the active book and fills the choice lists of the
 * entry windows from the stored records. Storing a medication or lab record starts from a pending
 * global record: its place is worked out first and left in a shared position, from which the
 * insert step then writes. The reading functions walk a file through a global record, add its
 * values to the lists of one window and copy those to the sister windows. Changing or removing a
 * single record works on the content the caller read and is refused once the file holds something
 * else.
 */
#include "medlab.h"
#include "storage/auswahl_namen.h"

#include <QFileInfo>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/rueckmeldeziel.h"

namespace {

QString pfad_von(const Dateiart& art) { return buch_datei(QString::fromLatin1(art.endung)); }
QString temp_pfad_von(const Dateiart& art) { return buch_datei(QString::fromLatin1(art.temp_endung)); }

template <std::size_t N>
void blank(const QString& l, const ShortString<N>& s) {
    // The length test spares the decoding of unused fields, and the second test keeps out texts
    // made of blanks alone.
    if (s.len() == 0) return;
    const QString t = s.get();
    if (auswahl::nicht_leer_blank(t)) auswahl::hinzufuegen(l, t);
}

// A date text of blanks and points only (the empty mask) or no text at all.
bool datum_leer(const QString& t) {
    for (QChar c : t)
        if (c != u' ' && c != u'.') return false;
    return true;
}

// Reads every record of the file in file order into `satz` and calls f.
template <class T, class F>
void durchlaufen(const QString& pfad, T& satz, F f) {
    SatzDatei(pfad, sizeof(T)).durchlaufen([&](int, const char* p) {
        std::memcpy(&satz, p, sizeof(T));
        // An early return inside f skips just the current record, because the walk is told to go
        // on either way. The callers pass global records, so after the walk these hold the last
        // record read.
        f();
        return true;
    });
}

// Finds the position of the pending record and inserts it through `einfuegen`.
bool ordnen_und_einfuegen(const Dateiart& art, const void* satz, bool (*einfuegen)()) {
    if (aktives_buch.isEmpty()) return false;
    const QString pfad = pfad_von(art);
    // Both globals are reset first, so a store that stops at the missing file leaves no position
    // or count from an earlier one.
    einfuege_position = 0;
    datei_satzanzahl = 0;
    // The entry windows create the file before they store; without it nothing is stored.
    if (!QFileInfo::exists(pfad)) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    datei_satzanzahl = SatzDatei(pfad, art.satzgroesse).anzahl();
    einfuege_position = einfuege_position_ermitteln(art, pfad, satz, stamm_satz.sortierung);
    // The insert function takes no arguments: it reads the place from einfuege_position, which
    // therefore has to be set before this call.
    return einfuegen();
}

bool einfuegen_gemeldet(const Dateiart& art, const void* satz) {
    if (aktives_buch.isEmpty()) return false;
    // The file is looked up again because the insert functions can also be called on their own.
    // They then write to whatever place einfuege_position holds.
    SatzDatei datei(pfad_von(art), art.satzgroesse);
    const bool ok = datei.existiert() && datei.einfuegen(einfuege_position, satz);
    return speichern_melden(ok, Rueckmeldeziel::Dateneingabe);
}

bool sortieren(const Dateiart& art) {
    if (aktives_buch.isEmpty()) return false;
    return sortieren_gemeldet(art, pfad_von(art), temp_pfad_von(art), stamm_satz.sortierung);
}

}  // namespace

void eingabelisten_sortieren() {
    // The range ends at 13, so list 14 of these windows is not switched to sorted here.
    for (const QLatin1StringView f :
         {auswahl::kMedikaErf, auswahl::kMedikaAend, auswahl::kMedikaArchErf, auswahl::kMedikaArchAend})
        for (const QString& l : auswahl::listen(f, 1, 13)) auswahl::sortiert_setzen(l);
    for (const QLatin1StringView f : {auswahl::kLabErf, auswahl::kLabAend})
        for (const QString& l : auswahl::listen(f, 1, 8)) auswahl::sortiert_setzen(l);
    auswahl::sortiert_setzen(auswahl::liste(auswahl::kLabor, 1));
}

namespace {

// med_lesen's copies of Tmedika_erf's lists.
const std::vector<std::pair<QString, QStringList>>& med_kopien() {
    // Built once, on first use. Each pair names a source list and the lists that receive its
    // content; a source may appear in several pairs, as list 5 does in the loop and again below
    // it.
    static const std::vector<std::pair<QString, QStringList>> k = [] {
        std::vector<std::pair<QString, QStringList>> r;
        for (int i = 1; i <= 14; ++i)
            r.push_back({auswahl::liste(auswahl::kMedikaErf, i),
                         {auswahl::liste(auswahl::kMedikaAend, i), auswahl::liste(auswahl::kMedikaArchErf, i),
                          auswahl::liste(auswahl::kMedikaArchAend, i)}});
        // The numbers differ between windows, so source and target must be matched by content. In
        // med_lesen list n is m[n - 1]: list 5 holds the medicines, 10 the wirkstoff values, 11
        // inhalt, 9 nebenwirkungen, 4 beschwerden, 2 the doctors, 14 anwendungsart and 6
        // anwenden_am.
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 5),
                     {auswahl::liste(auswahl::kAnwendung, 1), auswahl::liste(auswahl::kAnwendungM, 2),
                      auswahl::liste(auswahl::kAnwendungMAendern, 2), auswahl::liste(auswahl::kAnwendungN, 1),
                      auswahl::liste(auswahl::kAnwendungNAen, 1), auswahl::liste(auswahl::kMedAusw, 4),
                      auswahl::liste(auswahl::kForm1, 3)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 10),
                     {auswahl::liste(auswahl::kAnwendungN, 2), auswahl::liste(auswahl::kAnwendungNAen, 2)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 11),
                     {auswahl::liste(auswahl::kAnwendungN, 4), auswahl::liste(auswahl::kAnwendungNAen, 4)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 9),
                     {auswahl::liste(auswahl::kAnwendungN, 5), auswahl::liste(auswahl::kAnwendungNAen, 5)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 4),
                     {auswahl::liste(auswahl::kAnwendungN, 6), auswahl::liste(auswahl::kAnwendungNAen, 6)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 2),
                     {auswahl::liste(auswahl::kAnwendungN, 7), auswahl::liste(auswahl::kAnwendungNAen, 7)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 14), {auswahl::liste(auswahl::kAnwendung, 2)}});
        r.push_back({auswahl::liste(auswahl::kMedikaErf, 6), {auswahl::liste(auswahl::kAnwendung, 3)}});
        return r;
    }();
    return k;
}

std::function<void()>& priscus_leser() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void priscus_leser_setzen(std::function<void()> leser) { priscus_leser() = std::move(leser); }
void priscus_lesen_aufrufen() {
    // As long as no reader has been set, the call does nothing.
    if (priscus_leser()) priscus_leser()();
}

void Jahresbereich::nehmen(double tag) {
    // Written as a negated comparison so that a NaN is turned away together with zero and negative
    // day numbers.
    if (!(tag > 0)) return;
    const int jahr = datum_aus_tagnummer(tag).year();
    // A von_ of 0 stands for "no year yet"; without that test no real year could be smaller.
    // Starting from 0, the years 2019, 2015 and 2021 give 2015 to 2021.
    if (von_ == 0 || jahr < von_) von_ = jahr;
    if (jahr > bis_) bis_ = jahr;
}

void Jahresbereich::setzen() const {
    // Years are padded to four digits, so 987 becomes "0987". With no year taken, both texts
    // become empty and the span of an earlier reading disappears.
    zuza_jahr_von = von_ ? QString::number(von_).rightJustified(4, u'0') : QString();
    zuza_jahr_bis = bis_ ? QString::number(bis_).rightJustified(4, u'0') : QString();
}

// ---- Medications ----

bool med_speichern() { return ordnen_und_einfuegen(dateiart::med, &medi_speicher_satz, &med_einfuegen); }
bool med_einfuegen() { return einfuegen_gemeldet(dateiart::med, &medi_speicher_satz); }
bool med_sortieren() { return sortieren(dateiart::med); }

void med_lesen() {
    if (aktives_buch.isEmpty()) return;
    eingabelisten_sortieren();
    // The label list is shared with lab_lesen: here it is filled with medicine names, there with
    // lab labels, so its content depends on which of the two ran last.
    auswahl::leeren(auswahl::liste(auswahl::kLabor, 1));
    const QString patienten = auswahl::liste(auswahl::kMedikaErf, 3);
    auswahl::leeren(patienten);
    // The default patient is added before the file is looked at, so this list offers it even when
    // there are no records.
    if (auswahl::nicht_leer_blank(vorgabe_patient)) auswahl::hinzufuegen(patienten, vorgabe_patient);
    treffer_anzahl = 0;
    medi_satz_anzahl = 0;

    const QStringList m = auswahl::listen(auswahl::kMedikaErf, 1, 14);
    const QStringList a = auswahl::listen(auswahl::kMedikaArchErf, 1, 2);
    const QString labor = auswahl::liste(auswahl::kLabor, 1);
    Jahresbereich jahre;
    const QString pfad = pfad_von(dateiart::med);
    const bool da = QFileInfo::exists(pfad);
    if (da) {
        durchlaufen(pfad, medi_satz, [&] {
            // Counted before the date is checked, so the total includes records that are then
            // passed over for an unreadable date.
            ++medi_satz_anzahl;
            const TMedi_satz& s = medi_satz;
            // An undated record still offers its values; an unreadable date is passed over.
            const QString datum = s.datum.get();
            if (!datum_leer(datum)) {
                const auto tag = datum_tagnummer(datum.left(10));
                // This leaves only the lambda: the record adds no values, no year and no default
                // patient, and the walk goes on with the next one.
                if (!tag) return;
                lese_datum = *tag;
                jahre.nehmen(*tag);
            }
            blank(m[0], s.fachrichtung);
            blank(a[0], s.fachrichtung);
            blank(m[1], s.arzt);
            blank(a[1], s.arzt);
            blank(patienten, s.patient);
            // Each record with a patient overwrites the default, so the last such record in file
            // order decides it.
            if (auswahl::nicht_leer_blank(s.patient.get())) vorgabe_patient = s.patient.get();
            // Entries with the same index belong together, but each field is tested by itself, so
            // a medicine without a dosage is still offered.
            for (int i = TMedi_satz::kPlaetze - 1; i >= 0; --i) {
                blank(m[3], s.beschwerden[i]);
                blank(m[4], s.medikament[i]);
                blank(m[5], s.anwenden_am[i]);
                blank(m[6], s.dosierung[i]);
                blank(m[7], s.wirksamkeit[i]);
                blank(m[8], s.nebenwirkungen[i]);
                blank(m[9], s.wirkstoff[i]);
                blank(m[10], s.inhalt[i]);
                blank(m[11], s.pzn_nummer[i]);
                blank(m[12], s.verschreibungspflichtig[i]);
                blank(m[13], s.anwendungsart[i]);
                if (s.medikament[i].len() != 0) auswahl::hinzufuegen(labor, s.medikament[i].get());
            }
        });
    }
    // Done even when the file is missing, which clears the year texts in that case.
    jahre.setzen();
    // The copies wait until the walk is over, because they pass on whole lists. Without a file the
    // sister lists are left alone.
    if (da)
        for (const auto& [quelle, ziele] : med_kopien()) auswahl::kopieren(quelle, ziele);
    priscus_lesen_aufrufen();
}

// ---- Archive lists ----

void arc_lesen() {
    if (aktives_buch.isEmpty()) return;
    eingabelisten_sortieren();
    arc_anzahl = 0;
    // Nothing is emptied first: the archive values join what these lists already hold, for
    // instance what med_lesen copied into the same kMedikaArchErf lists.
    const QStringList e = auswahl::listen(auswahl::kMedikaArchErf, 1, 14);
    const QStringList d = auswahl::listen(auswahl::kMedikaArchAend, 1, 3);
    const QString pfad = pfad_von(dateiart::arc);
    if (QFileInfo::exists(pfad)) {
        durchlaufen(pfad, archiv_satz, [&] {
            ++arc_anzahl;
            const TArchiv_satz& s = archiv_satz;
            // Lists 1 to 3 of the entry window and the change window are filled side by side here;
            // the remaining fields go to the entry window and reach the other one through the copy
            // at the end.
            for (const QStringList* l : {&e, &d}) {
                blank((*l)[0], s.fachrichtung);
                blank((*l)[1], s.arzt);
                blank((*l)[2], s.patient);
            }
            if (auswahl::nicht_leer_blank(s.patient.get())) vorgabe_patient = s.patient.get();
            blank(e[3], s.beschwerden);
            blank(e[4], s.medikament);
            blank(e[5], s.anwenden_am);
            blank(e[6], s.dosierung);
            blank(e[7], s.wirksamkeit);
            blank(e[8], s.nebenwirkungen);
            blank(e[9], s.wirkstoff);
            blank(e[10], s.inhalt);
            blank(e[11], s.pzn_nummer);
            blank(e[12], s.verschreibungspflichtig);
            blank(e[13], s.anwendungsart);
        });
    }
    for (int i = 1; i <= 14; ++i)
        auswahl::kopieren(auswahl::liste(auswahl::kMedikaArchErf, i), auswahl::liste(auswahl::kMedikaArchAend, i));
}

// ---- Lab values ----

bool lab_speichern() { return ordnen_und_einfuegen(dateiart::lab, &labor_speicher_satz, &lab_einfuegen); }
bool lab_einfuegen() { return einfuegen_gemeldet(dateiart::lab, &labor_speicher_satz); }

bool lab_sortieren() {
    const bool ok = sortieren(dateiart::lab);
    // The identifier is passed on only after a successful sort that left at least one record in
    // the file.
    if (ok && SatzDatei(pfad_von(dateiart::lab), dateiart::lab.satzgroesse).anzahl() > 0) lese_satz.satz_art = kh_kennung;
    return ok;
}

void lab_lesen() {
    if (aktives_buch.isEmpty()) return;
    eingabelisten_sortieren();
    const QString patienten = auswahl::liste(auswahl::kLabErf, 3);
    auswahl::leeren(patienten);
    if (auswahl::nicht_leer_blank(vorgabe_patient)) auswahl::hinzufuegen(patienten, vorgabe_patient);
    treffer_anzahl = 0;
    lab_anzahl = 0;
    const QStringList l = auswahl::listen(auswahl::kLabErf, 1, 8);
    // Every reading starts empty, so no value or label of another book is offered.
    for (int i = 0; i < 8; ++i)
        if (i != 2) auswahl::leeren(l[i]);
    auswahl::leeren(auswahl::listen(auswahl::kLabAend, 1, 8));
    auswahl::leeren(auswahl::liste(auswahl::kLabor, 1));
    const QString pfad = pfad_von(dateiart::lab);
    if (!QFileInfo::exists(pfad)) {
        // Every other list is empty on both sides at this point, so the patients are all there is
        // to carry over.
        auswahl::kopieren(patienten, auswahl::liste(auswahl::kLabAend, 3));
        return;
    }
    durchlaufen(pfad, lab_satz, [&] {
        ++lab_anzahl;
        const TLabor_satz& s = lab_satz;
        blank(l[0], s.fachrichtung);
        blank(l[1], s.arzt);
        blank(patienten, s.patient);
        // A record without patient clears the default patient.
        if (!auswahl::nicht_leer_blank(s.patient.get())) vorgabe_patient = s.patient.get();
        if (auswahl::nicht_leer_blank(vorgabe_patient)) auswahl::hinzufuegen(patienten, vorgabe_patient);
        blank(l[3], s.diagnose);
        for (int i = TLabor_satz::kEintraege - 1; i >= 0; --i) {
            blank(l[4], s.laborbezeichnung[i]);
            blank(l[5], s.referenzwert[i]);
            blank(l[6], s.laborwert[i]);
            blank(l[7], s.masseinheit[i]);
        }
    });
    for (int i = 1; i <= 8; ++i)
        auswahl::kopieren(auswahl::liste(auswahl::kLabErf, i), auswahl::liste(auswahl::kLabAend, i));
    // List 5 holds the lab labels. They go to the label list that med_lesen fills with medicine
    // names.
    auswahl::kopieren(auswahl::liste(auswahl::kLabErf, 5), auswahl::liste(auswahl::kLabor, 1));
}

// ---- Changing and removing one medication record ----

namespace {

constexpr int kMedGroesse = static_cast<int>(sizeof(TMedi_satz));

// The outcome of a record change as the medication and archive routines report it.
MedAenderung ergebnis(SatzAenderung e) {
    // Used by the medication and the archive functions alike. A record that no longer matches is
    // reported as not present, since the one the caller read is gone from that place.
    switch (e) {
        case SatzAenderung::Erledigt: return MedAenderung::Erledigt;
        case SatzAenderung::Veraendert: return MedAenderung::NichtVorhanden;
        case SatzAenderung::Fehler: break;
    }
    return MedAenderung::Fehler;
}

}  // namespace

MedAenderung med_satz_aendern(int nr, const TMedi_satz& gelesen, const TMedi_satz& neu, int* position) {
    if (aktives_buch.isEmpty()) return MedAenderung::NichtVorhanden;
    SatzDatei datei(pfad_von(dateiart::med), kMedGroesse);
    // Erledigt here means that the record still matches; nothing has been written yet. Any other
    // outcome ends the change before the file is loaded.
    if (const SatzAenderung stand = datei.vergleichen(nr, &gelesen); stand != SatzAenderung::Erledigt)
        return ergebnis(stand);
    auto saetze = datei.alle_lesen();
    // The file is read anew after the comparison, so the number is checked against this list
    // before removeAt uses it.
    if (!saetze || nr > saetze->size()) return MedAenderung::Fehler;

    // Out at its place, then in where the ordered store of the remaining file puts it.
    saetze->removeAt(nr - 1);
    const Schluessel neu_schluessel = schluessel_aus(dateiart::med, reinterpret_cast<const char*>(&neu));
    // With record 3 of 4 taken out, the search covers indices 0 to 2, and a result of 3 puts the
    // new version at the end. The records are in memory, so the key callback can always report
    // success.
    const int pos = position_finden(
        dateiart::med, stamm_satz.sortierung, static_cast<int>(saetze->size()),
        [&](int i, Schluessel& s) {
            s = schluessel_aus(dateiart::med, saetze->at(i).constData());
            return true;
        },
        neu_schluessel);
    saetze->insert(pos, QByteArray(reinterpret_cast<const char*>(&neu), kMedGroesse));
    if (!datei.ersetzen(*saetze)) return MedAenderung::Fehler;
    // Set only after the rewrite succeeded, and counted from 0, unlike nr: a position of 0 is
    // record number 1.
    if (position) *position = pos;
    return MedAenderung::Erledigt;
}

MedAenderung med_satz_entfernen(int nr, const TMedi_satz& gelesen) {
    if (aktives_buch.isEmpty()) return MedAenderung::NichtVorhanden;
    return ergebnis(SatzDatei(pfad_von(dateiart::med), kMedGroesse).loeschen_wenn_gleich(nr, &gelesen));
}

bool med_datei_bereitstellen(bool* angelegt) {
    // Cleared before any return, so the flag is true only when this very call created the file.
    // The caller can then tell whether there is an empty file to take back with
    // med_datei_zuruecknehmen.
    if (angelegt) *angelegt = false;
    if (aktives_buch.isEmpty()) return false;
    SatzDatei datei(pfad_von(dateiart::med), kMedGroesse);
    if (datei.existiert()) return true;
    if (!datei.leer_anlegen()) return false;
    if (angelegt) *angelegt = true;
    return true;
}

void med_datei_zuruecknehmen() {
    if (aktives_buch.isEmpty()) return;
    SatzDatei datei(pfad_von(dateiart::med), kMedGroesse);
    // Only a file without records is removed, so calling this after a successful store does no
    // harm to the stored data.
    if (datei.existiert() && datei.anzahl() == 0) (void)datei.entfernen();
}

// ---- Storing, changing and removing one archive record ----

QString arc_pfad() { return pfad_von(dateiart::arc); }

int arc_satzanzahl() {
    if (aktives_buch.isEmpty()) return 0;
    return SatzDatei(arc_pfad(), dateiart::arc.satzgroesse).anzahl();
}

std::optional<TArchiv_satz> arc_satz_lesen(int nr) {
    if (aktives_buch.isEmpty()) return std::nullopt;
    return TypDatei<TArchiv_satz>(arc_pfad()).lesen(nr);
}

bool arc_speichern(const TArchiv_satz& satz) {
    if (aktives_buch.isEmpty()) return false;
    SatzDatei datei(arc_pfad(), dateiart::arc.satzgroesse);
    // arc_anlegen shows its own error message, so its result is returned directly and no second
    // message appears.
    if (!datei.existiert()) return arc_anlegen(satz);
    // Archive records are appended in the order they are stored; the date order used for
    // medication and lab records plays no part.
    const bool ok = datei.anhaengen(&satz);
    if (!ok) meldung(kSpeicherFehler, MeldungArt::Fehler);
    return ok;
}

bool arc_anlegen(const TArchiv_satz& satz) {
    if (aktives_buch.isEmpty()) return false;
    SatzDatei datei(arc_pfad(), dateiart::arc.satzgroesse);
    // Belongs to the case where the archive file does not exist yet, as in arc_speichern: when
    // either step fails, the whole file is removed below.
    const bool ok = datei.leer_anlegen() && datei.anhaengen(&satz);
    if (!ok) {
        (void)datei.entfernen();  // a failed first store leaves no empty file
        meldung(kSpeicherFehler, MeldungArt::Fehler);
    }
    return ok;
}

ArcAenderung arc_satz_aendern(int nr, const TArchiv_satz& gelesen, const TArchiv_satz& neu) {
    if (aktives_buch.isEmpty()) return ArcAenderung::NichtVorhanden;
    // A changed record moves to the end, whatever its date. nr counts from 1 but the target from
    // 0: with 5 records, changing number 2 aims at place 4, the last one, and the count stays 5.
    SatzDatei datei(arc_pfad(), dateiart::arc.satzgroesse);
    if (const SatzAenderung stand = datei.vergleichen(nr, &gelesen); stand != SatzAenderung::Erledigt)
        return ergebnis(stand);
    // Out at its place and in behind the others, written once beside the file.
    return datei.versetzen(nr, datei.anzahl() - 1, &neu) ? ArcAenderung::Erledigt : ArcAenderung::Fehler;
}

ArcAenderung arc_satz_entfernen(int nr, const TArchiv_satz& gelesen) {
    if (aktives_buch.isEmpty()) return ArcAenderung::NichtVorhanden;
    // Comparing and removing are one call, so no separate check is needed before it.
    return ergebnis(SatzDatei(arc_pfad(), dateiart::arc.satzgroesse).loeschen_wenn_gleich(nr, &gelesen));
}
