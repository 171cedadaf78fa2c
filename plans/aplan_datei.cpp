/*
 * Keeps three kinds of plan in record files of the active book and converts between records and
 * the values of the windows. The public functions go through one Plandatei object per file, which
 * hands the file's description, path and record size to the shared routines sortieren, aendern and
 * loeschen. Change and delete need the record as it was loaded, because they compare it with the
 * stored one before writing. Plan numbers count from 1, while einfuege_position takes the place
 * counted from 0.
 */
#include "plans/aplan_datei.h"

#include <cstring>

#include "platform/meldung.h"
#include "plans/plan_texte.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

int aplan_anzahl = 0;
int plan_satz_anzahl = 0;

namespace {
constexpr int kGroesse = static_cast<int>(sizeof(TAplan_satz));
}  // namespace

const Dateiart& aplan_art() {
    // sizeof and offsetof tie the description to the struct, so changing TAplan_satz can change
    // the file's record size or key place, and existing files then no longer fit. Built on the
    // first call, not at program start.
    static const Dateiart art{endung::kApl.data(), kGroesse, Ordnung::Aufsteigend,
                              static_cast<int>(offsetof(TAplan_satz, beginnen_am)), 10};
    return art;
}

QString aplan_pfad() { return buch_datei(endung::kApl); }
QString aplan_m_pfad() { return buch_datei(endung::kApm); }
QString aplan_n_pfad() { return buch_datei(endung::kApn); }

namespace {
// The store routines of the three plan files: the same begin-date order, only the file, its
// record size and the place of the key differ.
PlanErgebnis sortieren(const Dateiart& art, const QString& pfad, const void* satz) {
    if (aktives_buch.isEmpty()) return {false, kSpeicherFehler};
    SatzDatei datei(pfad, art.satzgroesse);
    // Noted before the file is created, so that a failed insert removes a file made by this very
    // call and leaves an existing one alone.
    const bool neu = !datei.existiert();
    if (neu && !datei.leer_anlegen()) return {false, kSpeicherFehler};
    int pos = 0;
    if (!geordnet_einfuegen(art, datei.pfad(), satz, 0, &pos)) {
        if (neu) (void)datei.entfernen();  // a failed first store leaves no empty file
        return {false, kSpeicherFehler};
    }
    // `pos` counts the records before the new one. Stored between the first and second plan it is
    // 1: einfuege_position becomes 1, the returned position 2.
    einfuege_position = pos;
    return {true, {}, pos + 1};
}

// Each result other than Erledigt counts as changed, and so does a missing active book; aendern
// and loeschen then stop with the kPlanVerschoben text and write nothing.
bool unveraendert(const QString& pfad, int groesse, int n, const void* geladen) {
    if (aktives_buch.isEmpty()) return false;
    return SatzDatei(pfad, groesse).vergleichen(n, geladen) == SatzAenderung::Erledigt;
}

// Finds the new place among the other plans: the plan's own old key is taken out of the list
// first. With begin dates in January, March and June and plan 1 moved to April, March and June
// remain, `pos` is 1 and the plan ends up at position 2. With the January key still in, the place
// would come out one too far.
PlanErgebnis aendern(const Dateiart& art, const QString& pfad, int n, const void* geladen, const void* neu) {
    if (!unveraendert(pfad, art.satzgroesse, n, geladen)) return {false, plan_text::kPlanVerschoben};
    auto schluessel = schluessel_lesen(art, pfad);
    if (!schluessel || n > static_cast<int>(schluessel->size())) return {false, kSpeicherFehler};
    schluessel->erase(schluessel->begin() + (n - 1));
    const std::vector<Schluessel>& rest = *schluessel;
    const int pos = position_finden(
        art, 0, static_cast<int>(rest.size()),
        [&](int i, Schluessel& s) {
            s = rest[static_cast<std::size_t>(i)];
            return true;
        },
        schluessel_aus(art, static_cast<const char*>(neu)));
    SatzDatei datei(pfad, art.satzgroesse);
    if (!datei.versetzen(n, pos, neu)) return {false, kSpeicherFehler};
    einfuege_position = pos;
    return {true, {}, pos + 1};
}

PlanErgebnis loeschen(const QString& pfad, int groesse, int n, const void* geladen) {
    if (!unveraendert(pfad, groesse, n, geladen)) return {false, plan_text::kPlanVerschoben};
    SatzDatei datei(pfad, groesse);
    if (!datei.loeschen(n)) return {false, plan_text::kNichtGeloescht};
    // On success n is the freed place, where the following plan now stands, if there is one.
    return {true, {}, n};
}

// The routines above for one plan file and its record type.
template <class S>
struct Plandatei {
    // Functions instead of values: the path is worked out at each call and so follows a change of
    // the active book, and the objects below can be constexpr.
    const Dateiart& (*art)();
    QString (*pfad)();
    bool null_neu;  // position 0: the window shows no stored plan, a change stores it as a new one

    PlanErgebnis einfuegen(const S& s) const { return sortieren(art(), pfad(), &s); }
    std::optional<S> lesen(int n) const {
        if (aktives_buch.isEmpty()) return std::nullopt;
        return TypDatei<S>(pfad()).lesen(n);
    }
    bool gleich(int n, const S& geladen) const {
        return unveraendert(pfad(), static_cast<int>(sizeof(S)), n, &geladen);
    }
    PlanErgebnis ersetzen(int n, const S& geladen, const S& neu) const {
        // `geladen` is ignored here, as there is no stored record to compare with.
        if (null_neu && n == 0) return einfuegen(neu);
        return aendern(art(), pfad(), n, &geladen, &neu);
    }
    PlanErgebnis entfernen(int n, const S& geladen) const {
        return loeschen(pfad(), static_cast<int>(sizeof(S)), n, &geladen);
    }
};

// Type, description and path of a line must belong together, which the compiler does not check:
// inserting and changing take the record size from the description, deleting takes it from
// sizeof(S).
constexpr Plandatei<TAplan_satz> kPlan1{&aplan_art, &aplan_pfad, false};
constexpr Plandatei<TAplan_m_satz> kPlan2{&aplan_m_art, &aplan_m_pfad, true};
constexpr Plandatei<TAplan_n_satz> kMedikationsplan{&aplan_n_art, &aplan_n_pfad, true};
}  // namespace

PlanErgebnis aplan_sortieren(const TAplan_satz& satz) { return kPlan1.einfuegen(satz); }
std::optional<TAplan_satz> aplan_lesen(int n) { return kPlan1.lesen(n); }
bool aplan_unveraendert(int n, const TAplan_satz& geladen) { return kPlan1.gleich(n, geladen); }
PlanErgebnis aplan_aendern(int n, const TAplan_satz& g, const TAplan_satz& neu) { return kPlan1.ersetzen(n, g, neu); }
PlanErgebnis aplan_loeschen(int n, const TAplan_satz& geladen) { return kPlan1.entfernen(n, geladen); }

// Plan 2.
const Dateiart& aplan_m_art() {
    static const Dateiart art{endung::kApm.data(), static_cast<int>(sizeof(TAplan_m_satz)), Ordnung::Aufsteigend,
                              static_cast<int>(offsetof(TAplan_m_satz, beginnen_am)), 10};
    return art;
}

PlanErgebnis aplan_m_sortieren(const TAplan_m_satz& satz) { return kPlan2.einfuegen(satz); }
std::optional<TAplan_m_satz> aplan_m_lesen(int n) { return kPlan2.lesen(n); }
bool aplan_m_unveraendert(int n, const TAplan_m_satz& geladen) { return kPlan2.gleich(n, geladen); }
PlanErgebnis aplan_m_aendern(int n, const TAplan_m_satz& g, const TAplan_m_satz& neu) {
    return kPlan2.ersetzen(n, g, neu);
}
PlanErgebnis aplan_m_loeschen(int n, const TAplan_m_satz& geladen) { return kPlan2.entfernen(n, geladen); }

int aplan_m_anzahl() {
    if (aktives_buch.isEmpty()) return 0;
    SatzDatei datei(aplan_m_pfad(), static_cast<int>(sizeof(TAplan_m_satz)));
    return datei.existiert() ? datei.anzahl() : 0;
}

TAplan_m_satz aplan_m_bauen(const Plan2Eingabe& e) {
    TAplan_m_satz s;
    // Clears padding and the unused ends of the text fields as well. Records are compared byte for
    // byte, so leftover memory there would reach the file and make equal plans differ.
    std::memset(&s, 0, sizeof s);
    s.patient.set(e.patient.trimmed());
    s.beginnen_am.set(e.beginnen_am);
    s.beenden_am.set(e.beenden_am);
    int anzahl = 0;
    for (int r = 0; r < TAplan_m_satz::kZeilen; ++r) {
        const Plan2Zeile& z = e.zeilen[static_cast<std::size_t>(r)];
        // Skipped rows stay zero and the others keep their index: a name in the third row alone
        // goes to zeilen[2] with anzahl 1. The count is therefore no index of the last used row.
        if (z.medikament.isEmpty()) continue;
        ++anzahl;
        s.medikament[r].set(z.medikament);
        TTageszeit_block& b = s.zeilen[r];
        // Both arrays must follow the order of Tagesplan::zeit and menge (morning, noon, evening,
        // night), since t selects the flag, the amount and the input together.
        std::int32_t* flags[4] = {&b.morgens, &b.mittags, &b.abends, &b.nachts};
        ShortString<20>* mengen[4] = {&b.menge_morgens, &b.menge_mittags, &b.menge_abends, &b.menge_nachts};
        for (std::size_t t = 0; t < 4; ++t) {
            if (!z.plan.zeit[t]) continue;
            *flags[t] = 1;
            mengen[t]->set(z.plan.menge[t]);
        }
        if (z.plan.alle) {
            b.alle = 1;
            b.alle_stunden.set(z.plan.stunden);
            b.menge_alle.set(z.plan.menge_alle);
            s.alle_vorhanden = 1;
        }
    }
    s.anzahl_medikamente = anzahl;
    return s;
}

Plan2Eingabe aplan_m_eingabe(const TAplan_m_satz& s) {
    Plan2Eingabe e;
    e.patient = s.patient.get();
    e.beginnen_am = s.beginnen_am.get();
    e.beenden_am = s.beenden_am.get();
    for (int r = 0; r < TAplan_m_satz::kZeilen; ++r) {
        Plan2Zeile& z = e.zeilen[static_cast<std::size_t>(r)];
        const TTageszeit_block& b = s.zeilen[r];
        z.medikament = s.medikament[r].get();
        z.plan.tag = !z.medikament.isEmpty();
        // A flag counts as set at exactly 1. Amounts are read whatever the flag says.
        z.plan.zeit = {b.morgens == 1, b.mittags == 1, b.abends == 1, b.nachts == 1};
        z.plan.menge = {b.menge_morgens.get(), b.menge_mittags.get(), b.menge_abends.get(), b.menge_nachts.get()};
        z.plan.alle = b.alle == 1;
        z.plan.stunden = b.alle_stunden.get();
        z.plan.menge_alle = b.menge_alle.get();
    }
    return e;
}

// Medication plan.
const Dateiart& aplan_n_art() {
    static const Dateiart art{endung::kApn.data(), static_cast<int>(sizeof(TAplan_n_satz)), Ordnung::Aufsteigend,
                              static_cast<int>(offsetof(TAplan_n_satz, beginnen)), 10};
    return art;
}

PlanErgebnis aplan_n_sortieren(const TAplan_n_satz& satz) { return kMedikationsplan.einfuegen(satz); }
std::optional<TAplan_n_satz> aplan_n_lesen(int n) { return kMedikationsplan.lesen(n); }
bool aplan_n_unveraendert(int n, const TAplan_n_satz& geladen) { return kMedikationsplan.gleich(n, geladen); }
PlanErgebnis aplan_n_aendern(int n, const TAplan_n_satz& g, const TAplan_n_satz& neu) {
    return kMedikationsplan.ersetzen(n, g, neu);
}
PlanErgebnis aplan_n_loeschen(int n, const TAplan_n_satz& geladen) { return kMedikationsplan.entfernen(n, geladen); }

namespace {
// Works for normal and special rows because both record types name these eight fields alike.
// zeile_kopf_lesen is the mirror image: a field added to one must be added to the other, or its
// value is lost on the way.
template <class Zeile>
void zeile_kopf_setzen(Zeile& b, const MedplanZeile& z) {
    b.medikament.set(z.medikament);
    b.wirkstoff.set(z.wirkstoff);
    b.staerke.set(z.staerke);
    b.form.set(z.form);
    b.einheit.set(z.einheit);
    b.hinweise.set(z.hinweise);
    b.grund.set(z.grund);
    b.arzt.set(z.arzt);
}
template <class Zeile>
void zeile_kopf_lesen(const Zeile& b, MedplanZeile& z) {
    z.medikament = b.medikament.get();
    z.wirkstoff = b.wirkstoff.get();
    z.staerke = b.staerke.get();
    z.form = b.form.get();
    z.einheit = b.einheit.get();
    z.hinweise = b.hinweise.get();
    z.grund = b.grund.get();
    z.arzt = b.arzt.get();
}
}  // namespace

TAplan_n_satz aplan_n_bauen(const MedplanEingabe& e) {
    TAplan_n_satz s;
    std::memset(&s, 0, sizeof s);
    s.name.set(e.name);
    s.vorname.set(e.vorname);
    s.strasse.set(e.strasse);
    s.ort.set(e.ort);
    s.geb_am.set(e.geb_am);
    s.beginnen.set(e.beginnen);
    s.beenden.set(e.beenden);
    int anzahl = 0;
    for (std::size_t r = 0; r < e.zeilen.size(); ++r) {
        const MedplanZeile& z = e.zeilen[r];
        if (z.medikament.isEmpty()) continue;
        ++anzahl;
        // The input has one run of rows, the record two arrays. With ten normal rows, index 9 goes
        // to zeilen[9] and index 10 to sonderzeilen[0]. Amounts typed in a special row and a
        // zeitpunkt in a normal one are not stored.
        if (r < TAplan_n_satz::kZeilen) {
            TAplan_n_zeile& b = s.zeilen[r];
            zeile_kopf_setzen(b, z);
            b.menge_morgens.set(z.mengen[0]);
            b.menge_mittags.set(z.mengen[1]);
            b.menge_abends.set(z.mengen[2]);
            b.menge_nachts.set(z.mengen[3]);
        } else {
            TAplan_n_sonderzeile& b = s.sonderzeilen[r - TAplan_n_satz::kZeilen];
            zeile_kopf_setzen(b, z);
            b.zeitpunkt.set(z.zeitpunkt);
        }
    }
    s.anzahl_medikamente = anzahl;
    return s;
}

MedplanEingabe aplan_n_eingabe(const TAplan_n_satz& s) {
    MedplanEingabe e;
    e.name = s.name.get();
    e.vorname = s.vorname.get();
    e.strasse = s.strasse.get();
    e.ort = s.ort.get();
    e.geb_am = s.geb_am.get();
    e.beginnen = s.beginnen.get();
    e.beenden = s.beenden.get();
    for (std::size_t r = 0; r < e.zeilen.size(); ++r) {
        MedplanZeile& z = e.zeilen[r];
        if (r < TAplan_n_satz::kZeilen) {
            const TAplan_n_zeile& b = s.zeilen[r];
            zeile_kopf_lesen(b, z);
            z.mengen = {b.menge_morgens.get(), b.menge_mittags.get(), b.menge_abends.get(), b.menge_nachts.get()};
        } else {
            const TAplan_n_sonderzeile& b = s.sonderzeilen[r - TAplan_n_satz::kZeilen];
            zeile_kopf_lesen(b, z);
            z.zeitpunkt = b.zeitpunkt.get();
        }
    }
    return e;
}

void medikament_lesen(const QString& medikament, int nr, MedplanZeile& zeile) {
    // nr serves this check alone; the caller must hand over the row that belongs to it.
    if (aktives_buch.isEmpty() || nr < 1 || nr > TAplan_n_satz::kZeilen) return;
    SatzDatei datei(buch_datei(endung::kMed), static_cast<int>(sizeof(TMedi_satz)));
    if (!datei.existiert()) return;
    auto setzen = [](QString& feld, const QString& wert) {
        if (!wert.isEmpty()) feld = wert;
    };
    // A read error ends the scan; what was copied so far stays.
    (void)datei.durchlaufen([&](int, const char* p) {
        const auto* m = reinterpret_cast<const TMedi_satz*>(p);
        // Slots run downwards and matches overwrite, so the lowest matching slot of a record has
        // the last word, and a later record beats an earlier one. If slot 8 holds the unit "mg"
        // and slot 2 has none, the unit from slot 8 stays while slot 2's filled fields win.
        for (int i = TMedi_satz::kPlaetze - 1; i >= 0; --i) {
            if (m->medikament[i].get() != medikament) continue;
            setzen(zeile.medikament, m->medikament[i].get());
            setzen(zeile.wirkstoff, m->wirkstoff[i].get());
            setzen(zeile.einheit, m->inhalt[i].get());
            setzen(zeile.hinweise, m->nebenwirkungen[i].get());
            setzen(zeile.grund, m->beschwerden[i].get());
        }
        return true;
    });
}

void aplan_m_einlesen() {
    if (aktives_buch.isEmpty()) return;
    SatzDatei datei(aplan_m_pfad(), static_cast<int>(sizeof(TAplan_m_satz)));
    if (!datei.existiert()) return;
    for (int i = 1; i <= 3; ++i)
        auswahl::kopieren(auswahl::liste(auswahl::kAnwendung, i), auswahl::liste(auswahl::kAnwendungAendern, i));
}

void aplan_einlesen() {
    if (aktives_buch.isEmpty()) return;
    SatzDatei datei(aplan_pfad(), kGroesse);
    // Without a book or file aplan_anzahl keeps its last value and the lists stay as they are.
    if (!datei.existiert()) return;
    for (const QString& l : auswahl::listen(auswahl::kAnwendung, 1, 3)) auswahl::sortiert_setzen(l);
    for (const QString& l : auswahl::listen(auswahl::kAnwendungAendern, 1, 3)) auswahl::sortiert_setzen(l);
    aplan_anzahl = datei.anzahl();
    QStringList werte[3];
    // A read error ends the reading; what was read so far still reaches the lists.
    (void)datei.durchlaufen([&](int, const char* p) {
        TAplan_satz s;
        std::memcpy(&s, p, sizeof s);
        const QString felder[3] = {s.medikament.get(), s.anwendungsart.get(), s.dosierung.get()};
        for (int i = 0; i < 3; ++i)
            if (!felder[i].isEmpty()) werte[i] << felder[i];
        return true;
    });
    // i + 1 turns the index of felder into the list number: medications go to list 1, kinds of use
    // to 2, dosages to 3. Each list is filled before it is copied, so the change window gets the
    // new entries too.
    for (int i = 0; i < 3; ++i) {
        auswahl::alle_hinzufuegen(auswahl::liste(auswahl::kAnwendung, i + 1), werte[i]);
        auswahl::kopieren(auswahl::liste(auswahl::kAnwendung, i + 1),
                          auswahl::liste(auswahl::kAnwendungAendern, i + 1));
    }
}

TAplan_satz aplan_bauen(const Planeingabe& e) {
    TAplan_satz s;
    std::memset(&s, 0, sizeof s);
    s.medikament.set(e.medikament.trimmed());
    s.patient.set(e.patient.trimmed());
    s.anwendungsart.set(e.anwendungsart.trimmed());
    s.dosierung.set(e.dosierung.trimmed());
    s.beginnen_am.set(e.beginnen_am);
    s.beenden_am.set(e.beenden_am);
    s.zeit_beginn.set(e.zeit_beginn);
    s.zeit_ende.set(e.zeit_ende);
    for (int d = 0; d < TAplan_satz::kWochentage; ++d) {
        const Tagesplan& t = e.tage[static_cast<std::size_t>(d)];
        // Times typed for an unticked weekday are dropped, so they do not come back through
        // aplan_eingabe.
        if (!t.tag) continue;
        s.wochentag[d] = 1;
        TTageszeit_block& b = s.tage[d];
        std::int32_t* flags[4] = {&b.morgens, &b.mittags, &b.abends, &b.nachts};
        ShortString<20>* mengen[4] = {&b.menge_morgens, &b.menge_mittags, &b.menge_abends, &b.menge_nachts};
        for (std::size_t z = 0; z < 4; ++z) {
            if (!t.zeit[z]) continue;
            *flags[z] = 1;
            mengen[z]->set(t.menge[z]);
        }
        if (t.alle) {
            b.alle = 1;
            b.alle_stunden.set(t.stunden);
            b.menge_alle.set(t.menge_alle);
            s.alle_vorhanden = 1;
        }
    }
    return s;
}

Planeingabe aplan_eingabe(const TAplan_satz& s) {
    Planeingabe e;
    e.patient = s.patient.get();
    e.medikament = s.medikament.get();
    e.anwendungsart = s.anwendungsart.get();
    e.dosierung = s.dosierung.get();
    e.beginnen_am = s.beginnen_am.get();
    e.beenden_am = s.beenden_am.get();
    e.zeit_beginn = s.zeit_beginn.get();
    e.zeit_ende = s.zeit_ende.get();
    for (int d = 0; d < TAplan_satz::kWochentage; ++d) {
        Tagesplan& t = e.tage[static_cast<std::size_t>(d)];
        const TTageszeit_block& b = s.tage[d];
        // Here the tick has its own field, unlike plan 2, so a ticked day without times survives
        // the round trip.
        t.tag = s.wochentag[d] == 1;
        t.zeit = {b.morgens == 1, b.mittags == 1, b.abends == 1, b.nachts == 1};
        t.menge = {b.menge_morgens.get(), b.menge_mittags.get(), b.menge_abends.get(), b.menge_nachts.get()};
        t.alle = b.alle == 1;
        t.stunden = b.alle_stunden.get();
        t.menge_alle = b.menge_alle.get();
    }
    return e;
}

std::array<bool, 7> wochentage_im_zeitraum(const QDate& von, const QDate& bis) {
    std::array<bool, 7> r{};
    // An invalid start gives no weekday at all; an invalid end gives the start's alone.
    if (!von.isValid()) return r;
    QDate tag = von;
    // Counts finished passes and ends the loop after the seventh, so a range of years costs no
    // more than a week. Friday to Sunday runs three passes and marks 4, 5 and 6; then Monday lies
    // past `bis`.
    int n = 0;
    // The first day always; a week of days covers every weekday.
    do {
        r[static_cast<std::size_t>(tag.dayOfWeek() - 1)] = true;
        tag = tag.addDays(1);
    } while (bis.isValid() && tag <= bis && ++n < 7);
    return r;
}

QString wochentag_deutsch(int index) {
    static const char* namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // The index is that of wochentage_im_zeitraum; outside 0 to 6 the text is empty, so the table
    // is not read past its ends.
    return index >= 0 && index < 7 ? QString::fromUtf8(namen[index]) : QString();
}
