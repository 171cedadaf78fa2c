/*
 * Turns stored medication and archive records into table cells, and the archive windows' fields
 * into a record and back. medikament_zeilen reads the active book's file itself; the other
 * functions work only on what they are given. For storing, archiv_pruefen has to come before
 * archiv_satz_aus, which turns an unreadable price into 0 without a message. The searched name and
 * the remark are converted between Unicode and cp1252 here.
 */
#include "medications/medi_listen.h"

#include <cstring>

#include "medications/medikamente_texte.h"
#include "platform/datum.h"
#include "platform/short_string.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"

QString medi_geld(double wert) { return betrag_text(wert, 2) + QStringLiteral(" €"); }

QStringList medi_tabellen_zeile(int nr, const TMedi_satz& s) {
    return {QString::number(nr), s.patient.get(), s.fachrichtung.get(),      s.arzt.get(),
            medi_geld(s.preis),  s.datum.get(),   QString::number(s.kennung)};
}

namespace {

// A text padded with blanks on the right to `breite`; a longer one stays whole.
QString breit(const QString& t, int breite) { return t.leftJustified(breite, u' ', false); }

// k counts from 0. The widths are minimums: "Ibuprofen" with 9 characters gets 11 blanks in the 20
// wide column, and a longer text pushes past it. The Kennung is padded on the left instead, so 42
// gets four blanks in front.
QStringList platz_zellen(int nr, const TMedi_satz& s, int k) {
    return {QString::number(nr) + u' ',
            breit(s.patient.get(), 15),
            breit(s.fachrichtung.get(), 10),
            breit(s.arzt.get(), 20),
            breit(s.medikament[k].get(), 20),
            breit(s.beschwerden[k].get(), 20),
            breit(s.anwenden_am[k].get(), 15),
            breit(s.anwendungsart[k].get(), 15),
            breit(s.dosierung[k].get(), 15),
            breit(s.wirksamkeit[k].get(), 15),
            breit(s.nebenwirkungen[k].get(), 15),
            breit(s.wirkstoff[k].get(), 10),
            breit(s.inhalt[k].get(), 10),
            breit(s.pzn_nummer[k].get(), 10),
            breit(s.verschreibungspflichtig[k].get(), 10),
            medi_geld(s.preis),
            breit(s.datum.get(), 10),
            breit(s.haltbar_bis[k].get(), 10),
            QString::number(s.kennung).rightJustified(6)};
}

}  // namespace

std::vector<PlatzZeile> medikament_zeilen(const QString& name, bool zeitraum) {
    std::vector<PlatzZeile> r;
    // Without an active book the caller gets the same empty list as when nothing matches.
    if (aktives_buch.isEmpty()) return r;
    // Encoded once, so the loop compares raw bytes and need not decode each slot's name.
    const QByteArray gesucht = cp1252::encode(name);
    // A damaged tail is not read; the rows found before it stay.
    (void)SatzDatei(buch_datei(endung::kMed), sizeof(TMedi_satz)).durchlaufen([&](int n, const char* roh) {
        // Reading the bytes in place as a record relies on the file having been opened with
        // sizeof(TMedi_satz) as its record length; the two types must stay the same.
        const auto* s = reinterpret_cast<const TMedi_satz*>(roh);
        // An empty or unreadable date lies in no period; the next record is read all the same.
        if (zeitraum && !im_zeitraum(s->datum.get().left(10)).value_or(false)) return true;
        for (int k = 0; k < TMedi_satz::kPlaetze; ++k) {
            // The length test comes first so that an empty name finds nothing instead of every
            // unused slot.
            if (s->medikament[k].len() == 0 || s->medikament[k].bytes() != gesucht) continue;
            // k = 0 is reported as slot 1 and k = 49 as slot 50. A record that holds the name in
            // several slots gives several rows with the same n.
            r.push_back({n, k + 1, platz_zellen(n, *s, k)});
        }
        return true;
    });
    return r;
}

// ---- Archive ----

QStringList archiv_zeile(int nr, const TArchiv_satz& s) {
    // Padded to 8 places, the numbers keep their order even when compared as text: 9 comes before
    // 10. Unlike platz_zellen the row has no Kennung at its end.
    return {QString::number(nr).rightJustified(8),
            breit(s.patient.get(), 15),
            breit(s.fachrichtung.get(), 10),
            breit(s.arzt.get(), 20),
            breit(s.medikament.get(), 20),
            breit(s.beschwerden.get(), 20),
            breit(s.anwenden_am.get(), 15),
            breit(s.anwendungsart.get(), 15),
            breit(s.dosierung.get(), 15),
            breit(s.wirksamkeit.get(), 15),
            breit(s.nebenwirkungen.get(), 15),
            breit(s.wirkstoff.get(), 10),
            breit(s.inhalt.get(), 10),
            breit(s.pzn_nummer.get(), 10),
            breit(s.verschreibungspflichtig.get(), 10),
            medi_geld(s.preis),
            breit(s.datum.get(), 10),
            breit(s.haltbar_bis.get(), 10)};
}

namespace {
// Removes blanks inside the text too: "1 234,50" becomes "1234,50", and a text of blanks only
// becomes empty. Checking and storing both use it, so they judge the same price text.
QString ohne_blanks(const QString& t) {
    QString r;
    for (QChar c : t)
        if (!c.isSpace()) r += c;
    return r;
}
}  // namespace

// The price is tested before the dates, so when both are wrong the price message is the one
// returned. An empty price and empty dates pass.
std::optional<QString> archiv_pruefen(const Archivfelder& f) {
    const QString preis = ohne_blanks(f.preis_text);
    if (!preis.isEmpty() && !geld_lesen(preis)) return kMediPreisFalsch;
    if (!datum_gueltig_oder_leer(f.datum) || !datum_gueltig_oder_leer(f.haltbar_bis)) return kMediFalschesDatum;
    return std::nullopt;
}

TArchiv_satz archiv_satz_aus(const Archivfelder& f) {
    TArchiv_satz s;
    // Besides clearing unused bytes this gives the remark its terminating zero, because the memcpy
    // below copies at most sizeof s.bemerkung - 1 bytes and adds none.
    std::memset(&s, 0, sizeof s);
    s.fachrichtung.set(f.fachrichtung);
    s.arzt.set(f.arzt);
    s.patient.set(f.patient);
    s.datum.set(f.datum);
    const QString preis = ohne_blanks(f.preis_text);
    s.preis = preis.isEmpty() ? 0.0 : geld_lesen(preis).value_or(0.0);
    QString text = f.bemerkung;
    // All line breaks become a bare LF first. Replacing each LF directly would turn an existing CR
    // LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    // The cut comes after the encoding, so the limit counts stored bytes, and each line break uses
    // two of them.
    const QByteArray roh = cp1252::memo_kodieren(text).left(static_cast<int>(sizeof s.bemerkung) - 1);
    std::memcpy(s.bemerkung, roh.constData(), static_cast<std::size_t>(roh.size()));
    s.beschwerden.set(f.beschwerden);
    s.medikament.set(f.medikament);
    s.anwenden_am.set(f.anwenden_am);
    s.anwendungsart.set(f.anwendungsart);
    s.dosierung.set(f.dosierung);
    s.wirksamkeit.set(f.wirksamkeit);
    s.nebenwirkungen.set(f.nebenwirkungen);
    s.wirkstoff.set(f.wirkstoff);
    s.inhalt.set(f.inhalt);
    s.pzn_nummer.set(f.pzn_nummer);
    s.verschreibungspflichtig.set(f.verschreibungspflichtig);
    s.haltbar_bis.set(f.haltbar_bis);
    return s;
}

Archivfelder archiv_felder(const TArchiv_satz& s) {
    Archivfelder f;
    f.fachrichtung = s.fachrichtung.get();
    f.arzt = s.arzt.get();
    f.patient = s.patient.get();
    f.datum = s.datum.get();
    // Only a price of 0 leaves the field empty; a negative price is shown as it is stored.
    f.preis_text = s.preis == 0.0 ? QString() : betrag_text(s.preis, 2);
    // Stops at the end of the array, so a remark that fills the field without a terminating zero
    // is not read beyond it.
    const auto laenge = static_cast<std::size_t>(qstrnlen(s.bemerkung, sizeof s.bemerkung));
    f.bemerkung = cp1252::decode(s.bemerkung, laenge).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    f.beschwerden = s.beschwerden.get();
    f.medikament = s.medikament.get();
    f.anwenden_am = s.anwenden_am.get();
    f.anwendungsart = s.anwendungsart.get();
    f.dosierung = s.dosierung.get();
    f.wirksamkeit = s.wirksamkeit.get();
    f.nebenwirkungen = s.nebenwirkungen.get();
    f.wirkstoff = s.wirkstoff.get();
    f.inhalt = s.inhalt.get();
    f.pzn_nummer = s.pzn_nummer.get();
    f.verschreibungspflichtig = s.verschreibungspflichtig.get();
    f.haltbar_bis = s.haltbar_bis.get();
    return f;
}
