#include "zuzahlung.h"
#include "storage/auswahl_namen.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

#include "platform/datum.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kZuzGroesse = static_cast<int>(sizeof(TZuza_satz));
const QString kZuzaStammDatei = QStringLiteral("Zuza_Stamm.zst");

bool melden(bool ok) { return speichern_melden(ok, Rueckmeldeziel::Zuzahlung); }

// A target book name becomes part of a path: no separators, no "." or "..".
bool buchname_verwendbar(const QString& name) {
    return !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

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

QString zuz_datei() {
    if (aktives_buch.isEmpty()) return {};
    if (!(stamm_satz.zuzahlung_buch.bytes() > QByteArray("  "))) return buch_datei(endung::kZuz);
    const QString ziel = stamm_satz.zuzahlung_buch.get();
    if (ziel.trimmed().isEmpty()) return buch_datei(endung::kZuz);  // blanks only: no book
    if (!buchname_verwendbar(ziel)) return {};
    return datei_pfad(ziel + endung::kZuz);
}

bool zuz_speichern() {
    if (aktives_buch.isEmpty()) return false;
    const QString datei = zuz_datei();
    if (datei.isEmpty()) return melden(false);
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
    return zuz_einfuegen(datei, 0);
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

void zuz_lesen() {
    const QStringList eingabe = auswahl::listen(auswahl::kZuzaeing, 1, 6);
    // The search, editor and selection windows start with empty lists.
    for (const Kopie& k : kKopien) auswahl::leeren(auswahl::listen(k.ziel, 1, k.anzahl));
    auswahl::leeren(eingabe);
    zuza_anzahl = 0;

    const QString datei = zuz_datei();
    if (datei.isEmpty()) return;
    SatzDatei d(datei, kZuzGroesse);
    if (!d.existiert()) return;

    QString erstes_jahr_text, letztes_jahr_text;
    d.durchlaufen([&](int, const char* p) {
        TZuza_satz s;
        std::memcpy(&s, p, sizeof s);
        ++zuza_anzahl;
        bool gueltig = true;
        const auto datum = datum_zerlegen(s, gueltig);
        if (!gueltig) return true;  // passed over, the reading goes on
        if (datum) {
            letztes_jahr_text = jahr_text(datum->year());
            if (erstes_jahr_text.isEmpty()) erstes_jahr_text = letztes_jahr_text;
        }
        const QString werte[] = {s.fachrichtung.get(), s.arzt_apotheke.get(), s.patient.get(),
                                 s.anlass.get(),       s.kosten_fuer.get(),   s.bemerkung.get()};
        for (int i = 0; i < 6; ++i)
            if (auswahl::nicht_leer_blank(werte[i])) auswahl::hinzufuegen(eingabe[i], werte[i]);
        return true;
    });
    zuza_jahr_von = erstes_jahr_text;
    zuza_jahr_bis = letztes_jahr_text;

    for (const Kopie& k : kKopien)
        for (int i = 1; i <= k.anzahl; ++i) auswahl::kopieren(eingabe[i - 1], auswahl::liste(k.ziel, i));
    for (const QString& l : eingabe) auswahl::sortiert_setzen(l);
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
    return zuza_stamm_schreiben();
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
