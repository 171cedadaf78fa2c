/*
 * Reads, changes and deletes records of the active book's lab file, and scans record files for
 * their date span and for the values of one label. Changing and deleting take the record as the
 * caller read it and go ahead only while the file still holds that content, so an edit made in
 * between is not overwritten. Results reach the windows partly as return values and partly through
 * shared globals such as the counts, the insert position and the period texts. Interested windows
 * register a callback that runs when a lab change is announced.
 */
#include "labor.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/datum.h"
#include "storage/buch_texte.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"

int labor_satz_nr = 0;
int labor_nr = 1;
QString gewaehlte_bezeichnung;
int schliessen_ok = 0;

namespace {

const QString& kNichtGespeichert = kLaborwerteNichtGespeichert;
const QString& kNichtGeloescht = kSatzNichtGeloescht;

// Padding never cuts: a text longer than the width stays whole and makes the cell wider.
QString links(const QString& s, int breite) { return s.leftJustified(breite, u' '); }
QString rechts(const QString& s, int breite) { return s.rightJustified(breite, u' '); }

}  // namespace

QString lab_pfad() { return buch_datei(endung::kLab); }

int labor_pruefen() {
    lab_satz_anzahl = aktives_buch.isEmpty() ? 0 : SatzDatei(lab_pfad(), sizeof(TLabor_satz)).anzahl();
    return lab_satz_anzahl;
}

std::optional<TLabor_satz> lab_satz_lesen(int n) {
    if (aktives_buch.isEmpty()) return std::nullopt;
    return TypDatei<TLabor_satz>(lab_pfad()).lesen(n);
}

LabErgebnis lab_aendern(int n, const TLabor_satz& gelesen, const TLabor_satz& satz) {
    SatzDatei datei(lab_pfad(), sizeof(TLabor_satz));
    if (aktives_buch.isEmpty() || !datei.existiert()) return {false, kNichtGespeichert};
    // The comparison comes before the file is loaded for rewriting, so a record changed meanwhile
    // ends here with nothing written.
    switch (datei.vergleichen(n, &gelesen)) {
        case SatzAenderung::Erledigt: break;
        case SatzAenderung::Veraendert: return {false, kDateiGeaendert, true};
        case SatzAenderung::Fehler: return {false, kNichtGespeichert};
    }
    auto alle = datei.alle_lesen();
    if (!alle || n < 1 || n > alle->size()) return {false, kNichtGespeichert};
    alle->removeAt(n - 1);
    const QByteArray neu(reinterpret_cast<const char*>(&satz), sizeof(TLabor_satz));
    const Schluessel neu_s = schluessel_aus(dateiart::lab, neu.constData());
    const QList<QByteArray>& rest = *alle;
    // The search runs over the remaining records only, so the old version of the record cannot
    // influence the new place. Taking one out of 5 leaves indices 0 to 3, and a result of 4 puts
    // the record at the end.
    const int pos = position_finden(
        dateiart::lab, stamm_satz.sortierung, static_cast<int>(rest.size()),
        [&](int i, Schluessel& s) {
            s = schluessel_aus(dateiart::lab, rest[i].constData());
            return true;
        },
        neu_s);
    alle->insert(pos, neu);
    einfuege_position = pos;
    datei_satzanzahl = static_cast<int>(alle->size());
    if (!datei.ersetzen(*alle)) return {false, kNichtGespeichert};
    return {true, {}};
}

LabErgebnis lab_loeschen(int n, const TLabor_satz& gelesen) {
    if (aktives_buch.isEmpty()) return {false, kNichtGeloescht};
    switch (SatzDatei(lab_pfad(), sizeof(TLabor_satz)).loeschen_wenn_gleich(n, &gelesen)) {
        case SatzAenderung::Erledigt: return {true, {}};
        case SatzAenderung::Veraendert: return {false, kDateiGeaendert, true};
        case SatzAenderung::Fehler: break;
    }
    return {false, kNichtGeloescht};
}

bool lab_ohne_eintrag(const TLabor_satz& s) {
    // Only labels count: a record with values or units but no label is still reported as having no
    // entry.
    for (const auto& b : s.laborbezeichnung)
        if (b.len() != 0) return false;
    return true;
}

void bemerkung_setzen(TLabor_satz& s, const QString& text) {
    std::memset(s.bemerkung, 0, sizeof(s.bemerkung));
    // The first cut limits characters, the second the encoded bytes, whatever the encoding does to
    // the length. The field has 5001 bytes, so at least one zero from the memset stays behind the
    // text.
    const QByteArray b = cp1252::memo_kodieren(text.left(5000)).left(5000);
    std::memcpy(s.bemerkung, b.constData(), static_cast<size_t>(b.size()));
}

QString bemerkung_lesen(const TLabor_satz& s) {
    // The search for the terminator stops one byte before the field's end, so a field without a
    // zero byte is not read past its bounds.
    return cp1252::decode(s.bemerkung, strnlen(s.bemerkung, sizeof(s.bemerkung) - 1));
}

DatumsVorlauf datum_vorlauf(const QString& pfad, int satzgroesse, int offset, int kapazitaet) {
    DatumsVorlauf v;
    double erstes = 0, letztes = 0;
    SatzDatei(pfad, satzgroesse).durchlaufen([&](int, const char* p) {
        // The byte at the offset holds the text length, and the text follows it. The cap keeps a
        // damaged length inside the field: with a capacity of 10, a length byte of 200 reads 10
        // characters.
        const int len = std::min<int>(static_cast<unsigned char>(p[offset]), kapazitaet);
        const QString text = cp1252::decode(p + offset + 1, static_cast<std::size_t>(len));
        const auto tag = datum_tagnummer(text.trimmed().left(10));
        if (!tag) return true;  // empty or invalid: passed over
        // The test for a zero count lets the first valid date set both bounds, so the starting
        // zeros never act as dates.
        if (v.anzahl == 0 || *tag < erstes) erstes = *tag;
        if (v.anzahl == 0 || *tag > letztes) letztes = *tag;
        ++v.anzahl;
        return true;
    });
    // Without a valid date the shared period texts keep their former values; the caller recognises
    // this by a count of 0.
    if (v.anzahl > 0) {
        v.erstes = datum_text_aus_tagnummer(erstes);
        v.letztes = datum_text_aus_tagnummer(letztes);
        erstes_datum = v.erstes;
        letztes_datum = v.letztes;
        // Characters 6 to 9 are the year: "03.11.2019" gives "2019".
        erstes_jahr = v.erstes.mid(6, 4);
        letztes_jahr = v.letztes.mid(6, 4);
    }
    return v;
}

std::optional<double> laborwert_zahl(const QString& wert) {
    QString t = wert.trimmed();
    // A point is thus a decimal sign, never a thousands separator: "5.4" gives 5.4 and "1.200"
    // gives 1.2, while "1.234,5" ends up with two commas and gives no number.
    t.replace(u'.', u',');
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double w = QLocale(QLocale::German, QLocale::Germany).toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return w;
}

std::vector<LaborTreffer> labor_treffer(const QString& bezeichnung, bool zeitraum) {
    std::vector<LaborTreffer> r;
    if (aktives_buch.isEmpty()) return r;
    SatzDatei(lab_pfad(), sizeof(TLabor_satz)).durchlaufen([&](int n, const char* p) {
        TLabor_satz s;
        std::memcpy(&s, p, sizeof s);
        const QString datum = s.datum.get();
        if (zeitraum && !im_zeitraum(datum.left(10)).value_or(false)) return true;
        for (int i = 0; i < TLabor_satz::kEintraege; ++i) {
            // There is no stop at the first match, so a label entered twice in one record gives
            // two hits with the same record number.
            if (s.laborbezeichnung[i].get() != bezeichnung) continue;
            LaborTreffer t;
            t.nr = n;
            t.datum = datum;
            t.bezeichnung = s.laborbezeichnung[i].get();
            t.wert = s.laborwert[i].get();
            t.referenz = s.referenzwert[i].get();
            t.einheit = s.masseinheit[i].get();
            t.arzt = s.arzt.get();
            t.fach = s.fachrichtung.get();
            t.diagnose = s.diagnose.get();
            t.kennung = s.kennung;
            t.punkt = laborwert_zahl(t.wert);
            r.push_back(t);
        }
        return true;
    });
    return r;
}

QStringList labor_reihen_zellen(const LaborTreffer& t, bool zeitraum_fuellung) {
    QStringList z;
    z << QString::number(t.nr) + u' ' << rechts(t.datum, 10) << links(t.bezeichnung, 25);
    // The period fill shows a decimal comma and repeats the unit behind the reference value; the
    // series fill leaves both texts as stored. The limits of 31 and 41 characters apply before
    // padding.
    if (zeitraum_fuellung) {
        QString w = t.wert;
        w.replace(u'.', u',');
        z << rechts((w + u' ' + t.einheit).left(31), 10) << rechts((t.referenz + u' ' + t.einheit).left(41), 25);
    } else {
        z << rechts((t.wert + u' ' + t.einheit).left(31), 20) << rechts(t.referenz, 25);
    }
    z << links(t.arzt, 20) << links(t.fach, 20) << links(t.diagnose, 20) << rechts(QString::number(t.kennung), 6);
    return z;
}

namespace {
std::vector<std::function<void()>>& beobachter() {
    static std::vector<std::function<void()>> b;
    return b;
}
}  // namespace

// Nothing takes an observer out again, so whatever the callback refers to must stay valid as long
// as changes are announced.
void labor_beobachter_hinzufuegen(std::function<void()> b) { beobachter().push_back(std::move(b)); }
void labor_geaendert() {
    for (const auto& b : beobachter())
        if (b) b();
}

void labor_globale_zuruecksetzen() {
    labor_satz_nr = 0;
    labor_nr = 1;
    gewaehlte_bezeichnung.clear();
    schliessen_ok = 0;
}
