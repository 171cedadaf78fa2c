#include "plans/aplan_datei.h"

#include <QByteArray>
#include <cstring>

#include "platform/meldung.h"
#include "plans/plan_texte.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"

int aplan_anzahl = 0;
int plan_satz_anzahl = 0;

namespace {
constexpr int kGroesse = static_cast<int>(sizeof(TAplan_satz));
}  // namespace

const Dateiart& aplan_art() {
    static const Dateiart art{".Apl", kGroesse, Ordnung::Aufsteigend,
                              static_cast<int>(offsetof(TAplan_satz, beginnen_am)), 10};
    return art;
}

QString aplan_pfad() { return buch_datei(QStringLiteral(".Apl")); }
QString aplan_m_pfad() { return buch_datei(QStringLiteral(".Apm")); }
QString aplan_n_pfad() { return buch_datei(QStringLiteral(".Apn")); }

PlanErgebnis aplan_sortieren(const TAplan_satz& satz) {
    if (aktives_buch.isEmpty()) return {false, kSpeicherFehler};
    SatzDatei datei(aplan_pfad(), kGroesse);
    if (!datei.existiert() && !datei.leer_anlegen()) return {false, kSpeicherFehler};
    int pos = 0;
    if (!geordnet_einfuegen(aplan_art(), datei.pfad(), &satz, 0, &pos)) return {false, kSpeicherFehler};
    einfuege_position = pos;
    return {true, {}, pos + 1};
}

std::optional<TAplan_satz> aplan_lesen(int n) {
    if (aktives_buch.isEmpty()) return std::nullopt;
    return TypDatei<TAplan_satz>(aplan_pfad()).lesen(n);
}

bool aplan_unveraendert(int n, const TAplan_satz& geladen) {
    const auto s = aplan_lesen(n);
    return s && std::memcmp(&*s, &geladen, sizeof(TAplan_satz)) == 0;
}

PlanErgebnis aplan_aendern(int n, const TAplan_satz& geladen, const TAplan_satz& neu) {
    if (!aplan_unveraendert(n, geladen)) return {false, plan_text::kPlanVerschoben};
    auto schluessel = schluessel_lesen(aplan_art(), aplan_pfad());
    if (!schluessel || n > static_cast<int>(schluessel->size())) return {false, kSpeicherFehler};
    schluessel->erase(schluessel->begin() + (n - 1));
    const std::vector<Schluessel>& rest = *schluessel;
    const int pos = position_finden(
        aplan_art(), 0, static_cast<int>(rest.size()),
        [&](int i, Schluessel& s) {
            s = rest[static_cast<std::size_t>(i)];
            return true;
        },
        schluessel_aus(aplan_art(), reinterpret_cast<const char*>(&neu)));
    SatzDatei datei(aplan_pfad(), kGroesse);
    if (!datei.versetzen(n, pos, &neu)) return {false, kSpeicherFehler};
    einfuege_position = pos;
    return {true, {}, pos + 1};
}

PlanErgebnis aplan_loeschen(int n, const TAplan_satz& geladen) {
    if (!aplan_unveraendert(n, geladen)) return {false, plan_text::kPlanVerschoben};
    SatzDatei datei(aplan_pfad(), kGroesse);
    if (!datei.loeschen(n)) return {false, plan_text::kNichtGeloescht};
    return {true, {}, n};
}

void aplan_einlesen() {
    if (aktives_buch.isEmpty()) return;
    SatzDatei datei(aplan_pfad(), kGroesse);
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
    if (!von.isValid()) return r;
    QDate tag = von;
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
    return index >= 0 && index < 7 ? QString::fromUtf8(namen[index]) : QString();
}
