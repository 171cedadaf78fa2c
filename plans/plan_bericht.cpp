/*
 * Draws the three plan reports page by page onto a Seitenliste. Each window routine loads the
 * printer settings and passes datensatz_nr to its drawing function, which reads the record, lets
 * erste_seite open page 1, prints the header and then the rows. The steps are linked by globals:
 * seiten_canvas is the page being drawn, seiten_nr the number the header prints, and y_pos a
 * running height that headers and row loops move while the row helpers only read it. A page
 * therefore has to be begun before its header, and the header printed before any row.
 */
#include "plans/plan_bericht.h"

#include <QPushButton>
#include <cstring>
#include <optional>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "plans/aplan_datei.h"
#include "reports/layout_bericht.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

const QString kTitel = QStringLiteral("Anwendungsplan für");

QString links6(const QString& s) { return s.leftJustified(6); }
QString links30(const QString& s) { return s.leftJustified(30); }

// The title centred at the top in the title font (text_hoehe, titel_breite set), then the
// entry's font and pen; y_pos stands below the title, x_pos at the body's left edge. Returns
// the title's height.
int plan_titel(SeitenCanvas& c, const QString& titel, const TDrucker_eintrag& e) {
    heute_setzen();
    c.ausrichtung_setzen(false);
    // The larger title font must be set before the two measurements: the centring uses this width,
    // and the headers space their lines by this height.
    c.schrift = {e.schrift.get(), e.zeichengroesse + 3, true};
    titel_breite = c.text_breite(titel);
    text_hoehe = c.text_hoehe(titel);
    const int th = text_hoehe;
    y_pos = kSeitenRand - 70;
    c.text_aus((kSeitenBreite - titel_breite) / 2, y_pos, titel);

    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    c.stift_breite = e.linienstaerke;
    c.stift_farbe = Qt::black;
    c.pinsel_voll = true;
    x_pos = kSeitenRand - 90 + e.linker_rand;
    y_pos += th;
    return th;
}

// The amounts of a row from x: "Morgens" … "Nachts" each with its box, then "Alle" with its
// interval, "Std." and its amount.
void mengen_zeile(SeitenCanvas& c, const TTageszeit_block& b, int x, int y) {
    // Columns are 90 apart: the fourth amount starts at x + 480 and its box spans 510 to 525.
    // Texts are offsets from x, boxes are page positions.
    const ShortString<20>* mengen[4] = {&b.menge_morgens, &b.menge_mittags, &b.menge_abends, &b.menge_nachts};
    for (int i = 0; i < 4; ++i) {
        c.text_aus(x + 210 + 90 * i, y, links6(mengen[i]->get()));
        c.rechteck(240 + 90 * i, y, 255 + 90 * i, y + 16);
    }
    c.text_aus(x + 580, y, QStringLiteral("Alle"));
    c.text_aus(x + 620, y, links6(b.alle_stunden.get()));
    c.text_aus(x + 670, y, QStringLiteral("Std."));
    c.text_aus(x + 720, y, links6(b.menge_alle.get()));
    c.rechteck(750, y, 765, y + 16);
}

// The patient block has fixed heights from 55 to 115, while the column heads follow y_pos and the
// title height th. On return y_pos stands on the lowest head line, and the caller steps down from
// there to the first row.
void kopf_zeile_anwendungsplan(const TAplan_satz& s, const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int th = plan_titel(c, kTitel, e);
    const struct {
        int y;
        const char* text;
        QString wert;
    } zeilen[] = {
        {55, "Patient", s.patient.get()},
        {70, "Medikament", links30(s.medikament.get())},
        {85, "Anwendungsart", links30(s.anwendungsart.get())},
        {100, "Beginnen am", links30(s.beginnen_am.get())},
        {115, "Beenden am", links30(s.beenden_am.get())},
    };
    for (const auto& z : zeilen) {
        c.text_aus(m + 10, z.y, QString::fromUtf8(z.text));
        c.text_aus(m + 150, z.y, z.wert);
    }
    c.text_aus(650, 115, QStringLiteral("Seite"));
    c.text_aus(700, 115, QString::number(seiten_nr));

    // The band is filled before the column heads are written, because a rectangle drawn later
    // would cover them.
    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 140, kSeitenBreite, 180);
    y_pos += th + 90;
    c.text_aus(x0 + 6, y_pos, QStringLiteral("Datum"));
    c.text_aus(x0 + 106, y_pos, QStringLiteral("Tag"));
    y_pos += th - 25;
    const char* zeiten[] = {"Morgens", "Mittags", "Abends", "Nachts"};
    for (int i = 0; i < 4; ++i) c.text_aus(x0 + 209 + 90 * i, y_pos, QString::fromLatin1(zeiten[i]));
    c.text_aus(x0 + 619, y_pos + 10, QStringLiteral("Stunden"));
    c.text_aus(x0 + 709, y_pos + 10, QStringLiteral("Menge"));
    y_pos += th;
    for (int i = 0; i < 4; ++i) c.text_aus(x0 + 210 + 90 * i, y_pos, QStringLiteral("Menge"));
    // The band colour must not stay in the brush, or the tick boxes and plan lines of the rows
    // would be filled with it.
    c.pinsel_farbe = Qt::white;
}

// Prints at the current y_pos without moving it; the caller adds the row step. index counts from 0
// for Monday and has to match both tag and b, since nothing here compares them.
void tag_zeile(SeitenCanvas& c, const TTageszeit_block& b, const QDate& tag, int index, int m, int x0) {
    const int x = m + x0;
    const int y = y_pos;
    c.text_aus(x, y, datum_text_aus(tag));
    c.text_aus(x + 90, y, wochentag_deutsch(index));
    mengen_zeile(c, b, x, y);
}

// Uses the same vertical steps as the plan-1 header, but shows no medication above the band,
// because each row names its own.
void kopf_zeile_anwendungsplan_m(const TAplan_m_satz& s, const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int th = plan_titel(c, kTitel, e);
    c.text_aus(m + 10, 85, QStringLiteral("Patient"));
    c.text_aus(m + 150, 85, s.patient.get());
    c.text_aus(m + 10, 100, QStringLiteral("Beginnen am"));
    c.text_aus(m + 150, 100, links30(s.beginnen_am.get()));
    c.text_aus(m + 10, 115, QStringLiteral("Beenden am"));
    c.text_aus(m + 150, 115, links30(s.beenden_am.get()));
    c.text_aus(650, 115, QStringLiteral("Seite"));
    c.text_aus(700, 115, QString::number(seiten_nr));

    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 140, kSeitenBreite, 180);
    y_pos += th + 90;
    c.text_aus(x0 + 6, y_pos, QStringLiteral("Medikament"));
    y_pos += th - 25;
    const char* zeiten[] = {"Morgens", "Mittags", "Abends", "Nachts"};
    for (int i = 0; i < 4; ++i) c.text_aus(x0 + 210 + 90 * i, y_pos, QString::fromLatin1(zeiten[i]));
    c.text_aus(x0 + 620, y_pos + 10, QStringLiteral("Stunden"));
    c.text_aus(x0 + 710, y_pos + 10, QStringLiteral("Menge"));
    y_pos += th;
    for (int i = 0; i < 4; ++i) c.text_aus(x0 + 210 + 90 * i, y_pos, QStringLiteral("Menge"));
    c.pinsel_farbe = Qt::white;
}

void medikament_zeile(SeitenCanvas& c, const QString& name, const TTageszeit_block& b, int m, int x0) {
    const int x = m + x0;
    const int y = y_pos;
    c.text_aus(x, y, name);
    mengen_zeile(c, b, x, y);
}

const QString kTitelN = QStringLiteral("Medikationssplan für");

void kopf_zeile_anwendungsplan_n(const TAplan_n_satz& s, const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int th = plan_titel(c, kTitelN, e);
    c.text_aus(m + 10, 70, QStringLiteral("Patient :"));
    c.text_aus(m + 10, 90, s.vorname.get() + u' ' + s.name.get());
    c.text_aus(m + 10, 105, s.strasse.get());
    c.text_aus(m + 10, 120, s.ort.get());
    c.text_aus(m + 340, 105, QStringLiteral("Beginnen am"));
    c.text_aus(m + 420, 105, links30(s.beginnen.get()));
    c.text_aus(m + 340, 120, QStringLiteral("Beenden am"));
    c.text_aus(m + 420, 120, links30(s.beenden.get()));
    c.text_aus(680, 120, QStringLiteral("Seite"));
    c.text_aus(730, 120, QString::number(seiten_nr));

    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 140, kSeitenBreite, 175);
    y_pos += th + 90;
    // Offsets from x0. The row loop in anwendungsplan_n_zeichnen has its own offsets, so a column
    // moved here has to be moved there as well.
    const struct {
        int x;
        const char* text;
    } koepfe[] = {{6, "Medikament"}, {146, "Wirkstoff"}, {236, "Stärke"}, {286, "Form"},
                  {326, "Mo"},       {346, "Mi"},        {366, "Ab"},     {386, "Na"},
                  {411, "Einheit"},  {471, "Hinweis"},   {581, "Grund"},  {711, "Arzt"}};
    for (const auto& k : koepfe) c.text_aus(x0 + k.x, y_pos, QString::fromUtf8(k.text));
    c.pinsel_farbe = Qt::white;
    y_pos += 18;
}

// The plan at position nr, zeroed first: a position outside the file or a failed read gives an
// empty plan. True when a plan was read.
template <class Satz, class Leser>
bool plan_laden(Satz& s, int nr, Leser lesen) {
    // Byte-wise zeroing makes the text fields empty, so a header can be printed even after a
    // failed read. It is valid only while Satz stays a plain record without members that own
    // memory.
    std::memset(&s, 0, sizeof s);
    if (nr < 1) return false;
    const std::optional<Satz> g = lesen(nr);
    if (!g) return false;
    s = *g;
    return true;
}

// Empties the page list and begins page 1 in the job's orientation. The plan's title with the
// patient it is for names the PDF.
void erste_seite(Seitenliste& seiten, QPageLayout::Orientation richtung, const QString& titel, const QString& patient) {
    // Title and orientation are set on the emptied list before the page is begun, so that the page
    // opens in that orientation. seiten_canvas and seiten_nr must be ready on return, because the
    // header functions read both.
    seiten.leeren();
    seiten.titel_setzen(patient.trimmed().isEmpty() ? titel : titel + u' ' + patient.trimmed());
    seiten.ausrichtung_setzen(richtung);
    drucker_ausrichtung = richtung;
    seiten_nr = 1;
    seiten_canvas = seiten.seite_beginnen();
}

}  // namespace

// A row without a Medikament is skipped and takes no height, so the printed rows close up. An
// unread plan and one without named rows both return 0 and still produce the page with its header.
int anwendungsplan_n_zeichnen(Seitenliste& seiten, int nr) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckMedikationsplan);
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int z = e.zeilenabstand;

    TAplan_n_satz s;
    const bool gelesen = plan_laden(s, nr, &aplan_n_lesen);

    // Landscape for this job only: the page goes onto a landscape sheet, scaled alike both ways.
    erste_seite(seiten, QPageLayout::Landscape, kTitelN, s.vorname.get().trimmed() + u' ' + s.name.get().trimmed());
    kopf_zeile_anwendungsplan_n(s, e);
    y_pos += 8;

    // The rows are printed whatever the dates hold; they always fit one page, so no page
    // holding only the header follows.
    int gezeichnet = 0;
    if (gelesen) {
        SeitenCanvas& c = *seiten_canvas;
        const MedplanEingabe p = aplan_n_eingabe(s);
        // r is the row number in the plan, not the printed position, so skipped rows still count:
        // the extra 22 belongs to row 1 alone, and the change of layout after row 10 does not
        // shift.
        for (int r = 1; r <= static_cast<int>(p.zeilen.size()); ++r) {
            const MedplanZeile& zl = p.zeilen[static_cast<std::size_t>(r - 1)];
            if (zl.medikament.isEmpty()) continue;
            ++gezeichnet;
            // With z = 10 and no plan line, rows lie 38 apart: 20 after one row and 18 before the
            // next. With the plan line it is 50, the line standing 32 below its row.
            y_pos += z + (r == 1 ? 22 : 8);
            const int x = m + x0;
            c.text_aus(x, y_pos, zl.medikament);
            c.text_aus(x + 110, y_pos, zl.wirkstoff);
            c.text_aus(x + 230, y_pos, zl.staerke);
            c.text_aus(x + 280, y_pos, zl.form);
            c.schrift = {e.schrift.get(), e.zeichengroesse, true};
            // Rows 1 to 10 hold four separate amounts, 20 apart from x + 330; from row 11 on the
            // text in zeitpunkt takes the same place.
            if (r <= 10)
                for (int i = 0; i < 4; ++i) c.text_aus(x + 330 + 20 * i, y_pos, zl.mengen[static_cast<std::size_t>(i)]);
            else
                c.text_aus(x + 330, y_pos, zl.zeitpunkt);
            c.schrift = {e.schrift.get(), e.zeichengroesse, false};
            c.text_aus(x + 415, y_pos, zl.einheit);
            c.text_aus(x + 460, y_pos, zl.hinweise);
            c.text_aus(x + 560, y_pos, zl.grund);
            c.text_aus(x + 700, y_pos, zl.arzt);
            if (drucker_satz.plan_linie == 1) {
                y_pos += 22 + z;
                c.rechteck(0, y_pos, kSeitenBreite, y_pos + 1);
            } else {
                y_pos += z + 10;
            }
        }
    }
    seiten.seite_beenden();
    // Cleared only after the page is finished. The header functions dereference this pointer
    // unchecked, so none of them may run again before another page is begun.
    seiten_canvas = nullptr;
    return gezeichnet;
}

void anwendungsplan_n(TForm14* f) {
    // A settings file that cannot be read leaves the settings in memory; the report still runs.
    drucker_einstellungen_lesen();
    anwendungsplan_n_zeichnen(f->seiten(), datensatz_nr);
    f->Button6->hide();
    f->fenster_fertigstellen();
}

int anwendungsplan_m_zeichnen(Seitenliste& seiten, int nr) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckAnwendungsplan);
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int z = e.zeilenabstand;
    const int a = 22 + z;

    TAplan_m_satz s;
    const bool gelesen = plan_laden(s, nr, &aplan_m_lesen);

    erste_seite(seiten, QPageLayout::Portrait, kTitel, s.patient.get());
    kopf_zeile_anwendungsplan_m(s, e);
    y_pos += 8;

    // The rows are printed whatever the dates hold; the dates only head the page. The plan
    // always fits one page, so no page holding only the header follows.
    int gezeichnet = 0;
    if (gelesen) {
        SeitenCanvas& c = *seiten_canvas;
        for (int r = 0; r < TAplan_m_satz::kZeilen; ++r) {
            const QString name = s.medikament[r].get();
            if (!name.isEmpty()) {
                // The first row needs a step away from the header. With z = 10 and no plan line, a
                // filled row 0 stands 32 below the start and row 1 at 64; if row 0 is empty, row 1
                // stands at 32. Later empty rows keep their height and leave a gap.
                if (r == 0) y_pos += a;
                medikament_zeile(c, name, s.zeilen[r], m, x0);
                ++gezeichnet;
            }
            if (r < TAplan_m_satz::kZeilen - 1) {
                y_pos += a;
                if (drucker_satz.plan_linie == 1) {
                    c.rechteck(0, y_pos, kSeitenBreite, y_pos + 1);
                    y_pos += 22 + (z - 10);
                }
            }
        }
    }
    seiten.seite_beenden();
    seiten_canvas = nullptr;
    return gezeichnet;
}

void anwendungsplan_m(TForm14* f) {
    // A settings file that cannot be read leaves the settings in memory; the report still runs.
    drucker_einstellungen_lesen();
    anwendungsplan_m_zeichnen(f->seiten(), datensatz_nr);
    f->Button6->hide();
    f->fenster_fertigstellen();
}

// Walks the calendar from the begin to the end date and takes the amounts from the block of each
// day's weekday, so a plan longer than a week repeats its blocks. A page turn is only noted after
// a row and carried out at the start of the next pass.
int anwendungsplan_zeichnen(Seitenliste& seiten, int nr) {
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckAnwendungsplan);
    const int m = e.linker_rand;
    const int x0 = kSeitenRand - 90 + m;
    const int z = e.zeilenabstand;
    const int r = 22 + z;
    // Days per page. The comparison comes after a day is drawn, so a value of 0 or less gives one
    // day on each page.
    const int l = e.anzahl_zeilen;

    TAplan_satz s;
    (void)plan_laden(s, nr, &aplan_lesen);  // an unread plan prints its empty header

    erste_seite(seiten, QPageLayout::Portrait, kTitel, s.patient.get());
    kopf_zeile_anwendungsplan(s, e);
    int tage_auf_seite = 0;
    y_pos += 8;

    int gezeichnet = 0;
    const auto erster = datum_lesen(s.beginnen_am.get());
    const auto letzter = datum_lesen(s.beenden_am.get());
    // If either date is unreadable the loop is left out and the result is 0; the other two plans
    // print their rows without looking at the dates.
    if (erster && letzter) {
        QDate tag = *erster;
        bool umbruch = false;
        do {
            // A new page only when another day follows.
            if (umbruch) {
                umbruch = false;
                seiten.seite_beenden();
                seiten_canvas = seiten.seite_beginnen();
                seiten_canvas->schrift = {e.schrift.get(), e.zeichengroesse, false};
                x_pos = x0;
                ++seiten_nr;
                tage_auf_seite = 0;
                kopf_zeile_anwendungsplan(s, e);
                // Follow-up pages get z more than the first: with z = 10 their first row lies 50
                // below the header's last y_pos, against 40 on page 1.
                y_pos += z + 8;
            }
            SeitenCanvas& c = *seiten_canvas;
            ++tage_auf_seite;
            // Qt counts Monday as 1 and Sunday as 7; minus 1 this indexes s.tage and the weekday
            // names, so a Wednesday uses block 2.
            const int k = tag.dayOfWeek() - 1;
            if (tage_auf_seite == 1) y_pos += r;
            tag_zeile(c, s.tage[k], tag, k, m, x0);
            ++gezeichnet;
            y_pos += r;
            if (drucker_satz.plan_linie == 1) {
                c.rechteck(0, y_pos, kSeitenBreite, y_pos + 1);
                y_pos += 22 + (z - 10);
            }
            // With l = 7 and ten days, page 1 holds seven and page 2 three. With exactly seven
            // days the mark is set but the loop ends, so no second page is begun.
            if (l <= tage_auf_seite) umbruch = true;
            tag = tag.addDays(1);
        } while (!(*letzter < tag));
    }
    seiten.seite_beenden();
    seiten_canvas = nullptr;
    return gezeichnet;
}

void anwendungsplan(TForm14* f) {
    // A settings file that cannot be read leaves the settings in memory; the report still runs.
    drucker_einstellungen_lesen();
    anwendungsplan_zeichnen(f->seiten(), datensatz_nr);
    f->Button6->hide();
    f->fenster_fertigstellen();
}
