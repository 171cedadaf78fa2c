#include "zuzahlung.h"
#include "storage/auswahl_namen.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/datum.h"
#include "storage/auswahllisten.h"
#include "storage/buchverwaltung.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/rueckmeldeziel.h"

namespace {

constexpr int kZuzGroesse = static_cast<int>(sizeof(TZuza_satz));
const QString kZuzaStammDatei = QStringLiteral("Zuza_Stamm.zst");

bool melden(bool ok) { return speichern_melden(ok, Rueckmeldeziel::Zuzahlung); }

// The target book's name as the master data hold it, trimmed.
QString ziel_name() { return stamm_satz.zuzahlung_buch.get().trimmed(); }

QString jahr_text(int jahr) { return QStringLiteral("%1").arg(jahr, 4, 10, QChar(u'0')); }

// Date of a co-payment: nullopt for an empty date text, false in `gueltig` when it does not
// convert. Sets dat_jahr, dat_monat, dat_tag for a valid date.
std::optional<QDate> datum_zerlegen(const TZuza_satz& s, bool& gueltig) {
    gueltig = true;
    if (s.datum.len() == 0) return std::nullopt;
    const auto d = datum_lesen(s.datum.get());
    if (!d) {
        gueltig = false;
        return std::nullopt;
    }
    dat_jahr = static_cast<std::uint16_t>(d->year());
    dat_monat = static_cast<std::uint16_t>(d->month());
    dat_tag = static_cast<std::uint16_t>(d->day());
    return d;
}

// Lists the reader copies after the reading: target prefix and number of lists.
struct Kopie {
    QLatin1StringView ziel;
    int anzahl;
};
const Kopie kKopien[] = {{auswahl::kForm11, 5}, {auswahl::kForm12, 5}, {auswahl::kForm13, 6}};

}  // namespace

bool zuz_umleitung() { return stamm_satz.zuzahlung_uebernahme == 2 && !ziel_name().isEmpty(); }

QString zuz_eigene_datei() { return aktives_buch.isEmpty() ? QString() : buch_datei(endung::kZuz); }

QString zuz_datei() {
    if (aktives_buch.isEmpty()) return {};
    if (!zuz_umleitung()) return zuz_eigene_datei();
    // The name becomes a file name: the rule of every book name.
    const QString ziel = ziel_name();
    if (!buchname_gueltig(ziel)) return {};
    return datei_pfad(ziel + endung::kZuz);
}

QString zuz_ziel_meldung(const QString& name) {
    return QStringLiteral("\n  Das Zuzahlungsbuch \"%1\" der Einstellungen ist kein gültiger Buchname.  \n"
                          "  Die Daten wurden nicht gespeichert.  \n")
        .arg(name);
}

bool zuz_speichern() {
    if (aktives_buch.isEmpty()) return false;
    const QString datei = zuz_datei();
    if (datei.isEmpty()) {
        meldung(zuz_ziel_meldung(ziel_name()), MeldungArt::Fehler);
        return false;
    }
    datei_satzanzahl = 0;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.existiert()) return zuz_anlegen(datei);
    datei_satzanzahl = d.anzahl();
    return zuz_einfuegen(datei, einfuege_position_ermitteln(dateiart::zuz, datei, &zuza_satz, 0));
}

bool zuz_anlegen(const QString& datei) {
    if (aktives_buch.isEmpty() || datei.isEmpty()) return false;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.leer_anlegen()) return melden(false);
    if (zuz_einfuegen(datei, 0)) return true;
    (void)d.entfernen();  // a failed first store leaves no empty file
    return false;
}

bool zuz_einfuegen(const QString& datei, int position) {
    if (aktives_buch.isEmpty() || datei.isEmpty()) return false;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.existiert()) return melden(false);
    const bool am_ende = position >= d.anzahl();
    const bool ok = d.einfuegen(position, &zuza_satz);
    if (ok && am_ende) rueckmeldung_piep();
    return melden(ok);
}

namespace {
// The distinct values of the six fields of a file's records into `listen`; counts the records
// and finds the first and last year of the dated ones.
struct ListenLesung {
    int anzahl = 0;
    QString erstes_jahr, letztes_jahr;
};
ListenLesung listen_fuellen(const QString& datei, const QStringList& listen) {
    ListenLesung r;
    if (datei.isEmpty()) return r;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.existiert()) return r;
    d.durchlaufen([&](int, const char* p) {
        TZuza_satz s;
        std::memcpy(&s, p, sizeof s);
        ++r.anzahl;
        bool gueltig = true;
        const auto datum = datum_zerlegen(s, gueltig);
        if (!gueltig) return true;  // passed over, the reading goes on
        if (datum) {
            r.letztes_jahr = jahr_text(datum->year());
            if (r.erstes_jahr.isEmpty()) r.erstes_jahr = r.letztes_jahr;
        }
        const QString werte[] = {s.fachrichtung.get(), s.arzt_apotheke.get(), s.patient.get(),
                                 s.anlass.get(),       s.kosten_fuer.get(),   s.bemerkung.get()};
        for (int i = 0; i < 6; ++i)
            if (auswahl::nicht_leer_blank(werte[i])) auswahl::hinzufuegen(listen[i], werte[i]);
        return true;
    });
    return r;
}
}  // namespace

void zuz_lesen() {
    const QStringList eingabe = auswahl::listen(auswahl::kZuzaeing, 1, 6);
    const QStringList eigene = auswahl::listen(auswahl::kForm13, 1, 6);
    // The search, editor and selection windows start with empty lists.
    for (const Kopie& k : kKopien) auswahl::leeren(auswahl::listen(k.ziel, 1, k.anzahl));
    auswahl::leeren(eingabe);
    zuza_anzahl = 0;
    if (aktives_buch.isEmpty()) return;

    // The windows of the own book: the editor's lists, copied into the search and selection.
    const ListenLesung l = listen_fuellen(zuz_eigene_datei(), eigene);
    zuza_anzahl = l.anzahl;
    zuza_jahr_von = l.erstes_jahr;
    zuza_jahr_bis = l.letztes_jahr;
    for (const Kopie& k : kKopien)
        if (k.ziel != auswahl::kForm13)
            for (int i = 1; i <= k.anzahl; ++i) auswahl::kopieren(eigene[i - 1], auswahl::liste(k.ziel, i));

    // The entry's lists from the entry's book, the same file unless the store goes elsewhere.
    if (zuz_umleitung()) (void)listen_fuellen(zuz_datei(), eingabe);  // its count belongs to no window
    else
        for (int i = 0; i < 6; ++i) auswahl::kopieren(eigene[i], eingabe[i]);
    for (const QString& liste : eingabe) auswahl::sortiert_setzen(liste);
}

std::vector<TZuza_satz> zuz_saetze_lesen(bool* ok) {
    std::vector<TZuza_satz> r;
    if (ok) *ok = true;
    const QString datei = zuz_eigene_datei();
    if (datei.isEmpty()) return r;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.existiert()) return r;
    const bool gelesen = d.durchlaufen([&](int, const char* p) {
        TZuza_satz s;
        std::memcpy(&s, p, sizeof s);
        r.push_back(s);
        return true;
    });
    if (ok) *ok = gelesen;
    return r;
}

namespace {
// Record `nr` of the own file still equals `gezeigt`: the file's records, or the outcome.
std::optional<QList<QByteArray>> geprueft_lesen(int nr, const TZuza_satz& gezeigt, ZuzAenderung& ergebnis) {
    ergebnis = ZuzAenderung::Fehler;
    const QString datei = zuz_eigene_datei();
    if (datei.isEmpty()) return std::nullopt;
    SatzDatei d(datei, kZuzGroesse);
    const SatzAenderung stand = d.vergleichen(nr, &gezeigt);
    if (stand != SatzAenderung::Erledigt) {
        if (stand == SatzAenderung::Veraendert) ergebnis = ZuzAenderung::Veraendert;
        return std::nullopt;
    }
    auto alle = d.alle_lesen();
    if (!alle || nr > alle->size()) return std::nullopt;
    ergebnis = ZuzAenderung::Erledigt;
    return alle;
}
}  // namespace

ZuzAenderung zuz_aendern(int nr, const TZuza_satz& gezeigt, const TZuza_satz& neu, int* neue_position) {
    ZuzAenderung ergebnis;
    auto alle = geprueft_lesen(nr, gezeigt, ergebnis);
    if (!alle) return ergebnis;
    alle->removeAt(nr - 1);
    // The place a store in order gives it among the records that remain.
    const Schluessel neu_schluessel = schluessel_aus(dateiart::zuz, reinterpret_cast<const char*>(&neu));
    const int rest = static_cast<int>(alle->size());
    const int pos = position_finden(
        dateiart::zuz, 0, rest,
        [&](int i, Schluessel& s) {
            s = schluessel_aus(dateiart::zuz, alle->at(i).constData());
            return true;
        },
        neu_schluessel);
    SatzDatei d(zuz_eigene_datei(), kZuzGroesse);
    if (!d.versetzen(nr, pos, &neu)) return ZuzAenderung::Fehler;
    if (neue_position) *neue_position = pos + 1;
    if (pos == rest) rueckmeldung_piep();
    rueckmeldung_gespeichert(Rueckmeldeziel::Zuzahlung);
    return ZuzAenderung::Erledigt;
}

ZuzAenderung zuz_loeschen(int nr, const TZuza_satz& gezeigt) {
    ZuzAenderung ergebnis;
    if (!geprueft_lesen(nr, gezeigt, ergebnis)) return ergebnis;
    SatzDatei d(zuz_eigene_datei(), kZuzGroesse);
    return d.loeschen(nr) ? ZuzAenderung::Erledigt : ZuzAenderung::Fehler;
}

void zuz_jahre_ermitteln() {
    if (aktives_buch.isEmpty()) return;
    SatzDatei d(buch_datei(endung::kZuz), kZuzGroesse);
    if (!d.existiert()) return;
    int min = 3000, max = 2000;
    bool datiert = false;
    zuza_anzahl = 0;
    d.durchlaufen([&](int, const char* p) {
        TZuza_satz s;
        std::memcpy(&s, p, sizeof s);
        ++zuza_anzahl;
        bool gueltig = true;
        const auto datum = datum_zerlegen(s, gueltig);
        if (!datum) return true;
        const int y = datum->year();
        min = std::min(min, y);
        max = std::max(max, y);
        datiert = true;
        return true;
    });
    zuz_jahr_min = datiert ? jahr_text(min) : QString();
    zuz_jahr_max = datiert ? jahr_text(max) : QString();
}

namespace {
bool zuza_stamm_schreiben() {
    SatzDatei d(datei_pfad(kZuzaStammDatei), static_cast<int>(sizeof(TZuza_stamm_satz)));
    const QByteArray satz(reinterpret_cast<const char*>(&zuza_stamm_satz), sizeof zuza_stamm_satz);
    const bool ok = d.ersetzen({satz});
    if (!ok) meldung(kSpeicherFehler, MeldungArt::Fehler);
    return ok;
}
}  // namespace

bool zuza_stamm_anlegen() {
    SatzDatei d(datei_pfad(kZuzaStammDatei), static_cast<int>(sizeof(TZuza_stamm_satz)));
    if (!d.leer_anlegen()) {
        meldung(kSpeicherFehler, MeldungArt::Fehler);
        return false;
    }
    if (zuza_stamm_schreiben()) return true;
    (void)d.entfernen();  // a failed first store leaves no empty file
    return false;
}

bool zuza_stamm_speichern() {
    SatzDatei d(datei_pfad(kZuzaStammDatei), static_cast<int>(sizeof(TZuza_stamm_satz)));
    if (!d.existiert()) return zuza_stamm_anlegen();
    return zuza_stamm_schreiben();
}

bool zuza_stamm_lesen() {
    TypDatei<TZuza_stamm_satz> d(datei_pfad(kZuzaStammDatei));
    const auto satz = d.lesen(1);
    if (!satz) return false;
    zuza_stamm_satz = *satz;
    return true;
}
