/*
 * Draws the book reports page by page into a Seitenliste and returns the number of rows printed. A
 * table entry per report supplies title, print job, spacing and header function, so one loop
 * serves all three. The loop walks the book file, keeps the records inside the period (and with
 * the chosen name, except in the general report) and prints their columns through feld_text().
 * Canvas, vertical position, page number and row counter are globals, so a page must be begun
 * before its header is drawn and the counter reset after it.
 */
#include "reports/buch_berichte.h"
#include "storage/dateiarten.h"

#include <QFileInfo>
#include <cstring>

#include "platform/datum.h"
#include "reports/seitenrahmen.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zeitraum.h"

namespace {

struct Variante {
    const char* titel;
    int druck_code;      // print job of the printer settings
    int vorschub_abzug;  // subtracted from each row's advance
    void (*kopf)(const QString&, const TDruck_layout_satz&);
};

const Variante& variante(BuchBericht art) {
    static const Variante kVarianten[3] = {
        {"Allgemeiner Ausdruck", kDruckAllgemein, 0, &kopf_zeile_allgemein},
        {"Ausdruck Facharzt", kDruckArzt, 4, &kopf_zeile_Facharzt},
        {"Ausdruck Arzt", kDruckArzt, 4, &kopf_zeile_arzt},
    };
    // The enum value is the index, so the entries must stand in the order of BuchBericht.
    return kVarianten[static_cast<int>(art)];
}

QString ohne_raender(const QString& s) {
    // Characters up to 0x20 go at both ends, control characters included; blank-only text becomes
    // empty.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 0x20) ++a;
    while (b > a && s[b - 1].unicode() <= 0x20) --b;
    return s.mid(a, b - a);
}

bool rechtsbuendig(const ShortString<30>& bez) {
    const QByteArray b = bez.bytes();
    return b == "Kosten Arzt" || b == "Kosten Medikament" || b == "Kennung";
}

// breite is a minimum: a longer amount is kept whole.
QString geld(double wert, int breite) { return (betrag_text(wert, 2) + QStringLiteral(" €")).rightJustified(breite); }

}  // namespace

QString buch_bericht_titel(BuchBericht art) { return QString::fromUtf8(variante(art).titel) + zeitraum_kopf_zusatz(); }
int buch_bericht_code(BuchBericht art) { return static_cast<int>(art) + 1; }

bool zeitraum_passt(const ShortString<10>& datum) {
    // An empty date, or one sorting no higher than kLeeresDatum, is out whatever the period; a
    // date for which im_zeitraum() gives no answer counts as outside.
    if (datum.bytes() <= QByteArray(kLeeresDatum.toLatin1())) return false;
    return im_zeitraum(datum.get()).value_or(false);
}

bool name_passt(const QString& feld, const QString& gewaehlt) { return ohne_raender(feld) == ohne_raender(gewaehlt); }

QString feld_text(const TBuch_satz& s, int slot) {
    switch (slot) {
        case 2: return s.fachrichtung.get().leftJustified(30);
        case 3: return s.arzt.get().leftJustified(30);
        case 4: return s.diagnose.get().leftJustified(30);
        case 5: return s.was_gemacht.get().leftJustified(30);
        case 6: return s.ueberwiesen_zu.get().leftJustified(30);
        case 7: return s.diagnoseschluessel.get().leftJustified(30);
        case 8: return s.sonstiges_1.get().leftJustified(30);
        case 9: return s.sonstiges_2.get().leftJustified(30);
        case 10: return s.datum.get().leftJustified(30);
        case 11: return geld(s.kosten_arzt, 4);
        case 12: return geld(s.kosten_medikamente, 6);
        case 13: return QString::number(s.kennung).rightJustified(10);
        default: return QString();
    }
}

int buch_bericht_zeichnen(BuchBericht art, Seitenliste& seiten, const TDruck_layout_satz& layout) {
    const Variante& v = variante(art);
    const TDrucker_eintrag e = drucker_eintrag_fuer(v.druck_code);
    const QString titel = buch_bericht_titel(art);

    seiten.leeren();
    ausrichtung_aus_layout(layout.druckrichtung);
    seiten.ausrichtung_setzen(drucker_ausrichtung);
    seiten_nr = 1;
    if (art == BuchBericht::Allgemein) druck_anzahl = 0;
    seiten_canvas = seiten.seite_beginnen();
    v.kopf(titel, layout);
    // The header is not a row, so counting starts at 0 after it.
    zeilen_zaehler = 0;

    // Which label slots each column prints: every slot whose label equals the column's label.
    std::vector<std::pair<int, int>> spalten;  // (column, slot)
    // Slot k has its label at index k - 1. A label shared by two slots prints both at the same
    // position, and a label matching none prints nothing.
    for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j)
        for (int k = 2; k <= 13; ++k)
            if (layout.bezeichnung[j].bytes() == daten_menue_satz.beschriftung[k - 1].bytes())
                spalten.push_back({j, k});

    const bool name_test = art != BuchBericht::Allgemein;
    // Despite its name, this global is compared with the doctor field in the doctor report.
    const QString gewaehlt = gewaehlte_fachrichtung;
    int gedruckt = 0;
    const QString pfad = buch_datei(endung::kSal);
    if (QFileInfo::exists(pfad)) {
        TypDatei<TBuch_satz> datei(pfad);
        (void)datei.durchlaufen([&](int, const char* roh) {
            std::memcpy(static_cast<void*>(&lese_satz), roh, sizeof(TBuch_satz));
            // Returning true goes on to the next record.
            if (!zeitraum_passt(lese_satz.datum)) return true;
            if (name_test) {
                const QString feld = art == BuchBericht::Facharzt ? lese_satz.fachrichtung.get() : lese_satz.arzt.get();
                if (!name_passt(feld, gewaehlt)) return true;
            }
            // With a text height of 40 and a spacing of 10, the general report advances 50 and the
            // other two 46.
            const int vorschub = text_hoehe + e.zeilenabstand - v.vorschub_abzug;
            // A new page begins only when another row follows: never a page with its header alone.
            if (zeilen_zaehler >= e.anzahl_zeilen ||
                (zeilen_zaehler > 0 && !seiten_canvas->zeile_passt(y_pos + vorschub))) {
                // With 30 rows per page, the 31st row finds the counter at 30 and opens page 2,
                // where it becomes row 1.
                seiten.seite_beenden();
                seiten_canvas = seiten.seite_beginnen();
                ++seiten_nr;
                zeilen_zaehler = 0;
                v.kopf(titel, layout);
                zeilen_zaehler = 0;
            }
            ++zeilen_zaehler;
            ++gedruckt;
            if (art == BuchBericht::Allgemein) ++druck_anzahl;
            y_pos += vorschub;
            SeitenCanvas& c = *seiten_canvas;
            c.ausrichtung_setzen(false);
            for (const auto& [j, k] : spalten) {
                c.ausrichtung_setzen(rechtsbuendig(layout.bezeichnung[j]));
                c.text_aus(e.linker_rand + layout.druck_pos[j], y_pos, feld_text(lese_satz, k));
            }
            // Back to left alignment, so a header drawn next does not inherit a right-aligned last
            // column.
            c.ausrichtung_setzen(false);
            return true;
        });
        // A book file that cannot be read gives the rows read so far, like an empty one.
    }
    // Closes the page opened last; with no matching record that is the first page, holding just
    // its header.
    seiten.seite_beenden();
    seiten_canvas = nullptr;  // the list may go with its window
    return gedruckt;
}
