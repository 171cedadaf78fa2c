/*
 * Converts pain-diary entries between form texts, stored records and table cells, picks the
 * colours of levels, and manages the table's column widths and header layout by screen size and
 * dpi. The widths lie in one record holding several sets; paare and satz_von choose the sets for a
 * screen. spaltenbreiten_lesen fills the caller's `speicher` from the file or from defaults, and
 * spaltenbreiten_speichern changes that same object and writes it back whole. Reading therefore
 * has to come before saving, or the other sets would be overwritten with whatever `speicher`
 * holds.
 */
#include "vitals/schmerz.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "storage/datei_ersetzen.h"
#include "storage/satz_datei.h"

// The record starts zeroed and each text is cut before it is stored. A mark counts as set as soon
// as its text is not empty, and is stored as "x".
TSchmerz_satz schmerz_satz_bauen(const SchmerzFelder& f) {
    TSchmerz_satz s{};
    s.datum.set(f.datum.left(10));
    for (int i = 0; i < 5; ++i) s.tageszeit[i].set(f.marken[i].isEmpty() ? QString() : QStringLiteral("x"));
    for (int i = 0; i < 9; ++i) s.gelenk_seite[i].set(f.seiten[i].left(2));
    s.dauerschmerz.set(f.dauerschmerz.left(2));
    s.schmerzstaerke.set(f.staerke.left(2));
    s.bewegung.set(f.bewegung.left(2));
    for (int i = 0; i < 7; ++i) s.befinden[i].set(f.befinden[i].left(30));
    QString b = f.bemerkung;
    // Existing pairs are reduced to "\n" first; otherwise the next step would turn "\r\n" into
    // "\r\r\n". The cut comes after the expansion, so a line break uses two of the 255 characters.
    b.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    b.replace(u'\n', QStringLiteral("\r\n"));
    s.bemerkung.memo_setzen(b.left(255));
    return s;
}

// The way back from schmerz_satz_bauen: only an exact "x" counts as a mark, and line breaks become
// "\n" again for the form.
SchmerzFelder schmerz_felder(const TSchmerz_satz& s) {
    SchmerzFelder f;
    f.datum = s.datum.get();
    for (int i = 0; i < 5; ++i)
        f.marken[i] = s.tageszeit[i].get() == QStringLiteral("x") ? QStringLiteral("x") : QString();
    for (int i = 0; i < 9; ++i) f.seiten[i] = s.gelenk_seite[i].get();
    f.dauerschmerz = s.dauerschmerz.get();
    f.staerke = s.schmerzstaerke.get();
    f.bewegung = s.bewegung.get();
    for (int i = 0; i < 7; ++i) f.befinden[i] = s.befinden[i].get();
    f.bemerkung = s.bemerkung.get();
    f.bemerkung.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return f;
}

std::optional<std::vector<TSchmerz_satz>> schmerz_lesen(const QString& pfad) {
    TypDatei<TSchmerz_satz> datei(pfad);
    // Lets the caller tell a missing file from one without records.
    if (!datei.existiert()) return std::nullopt;
    return datei.alle();
}

// The order fixes the column numbers that schmerz_tabellen_farbe tests: 0 number, 1 date, 2 to 6
// times of day, 7 to 15 joints, 16 to 18 the three single values, 19 to 25 well-being, 26 remark.
// Moving a cell means changing the tests there too.
QStringList schmerz_zellen(const TSchmerz_satz& s, int nr) {
    QStringList z;
    z.reserve(kSchmerzDaten);
    z << QString::number(nr) + u' ' << s.datum.get().trimmed();
    for (int i = 0; i < 5; ++i) z << s.tageszeit[i].get().trimmed();
    for (int i = 0; i < 9; ++i) z << s.gelenk_seite[i].get().trimmed();
    z << s.dauerschmerz.get().trimmed() << s.schmerzstaerke.get().trimmed() << s.bewegung.get().trimmed();
    for (int i = 0; i < 7; ++i) z << s.befinden[i].get().trimmed();
    z << s.bemerkung.get().trimmed();
    return z;
}

std::optional<std::uint32_t> schmerz_feld_farbe(int feld, const QString& text, const TStamm_satz& s) {
    // Stands before the switch test, so "0" turns a field white even with colouring off.
    if (text == QStringLiteral("0")) return 0xFFFFFFu;
    if (s.farbschalter_schmerztagebuch != 1) return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    // Accepts only the plain spelling of a number: "2" passes, "02", "+2" and " 2" get no colour.
    if (!ok || text != QString::number(n)) return std::nullopt;
    if (feld == 9) {
        // Levels count from 1, the colour array from 0: strength 10 uses index 9, and 0 or 11 must
        // not reach the array.
        if (n >= 1 && n <= 10) return static_cast<std::uint32_t>(s.schmerzstaerke_farbe[n - 1]);
        return std::nullopt;
    }
    if (n >= 1 && n <= 3) return static_cast<std::uint32_t>(s.befinden_farbe[n - 1]);
    return std::nullopt;
}

// Unlike the form fields, cells are trimmed before reading, and "0" gets no colour. Columns 16 and
// 18 to 25 take bewertung_farbe, the array that also colours the peak-flow zones, while the form
// uses befinden_farbe.
std::optional<std::uint32_t> schmerz_tabellen_farbe(int spalte, const QString& text, const TStamm_satz& s) {
    if (s.farbschalter_schmerztagebuch != 1) return std::nullopt;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    if (spalte == 17) {
        if (n >= 1 && n <= 10) return static_cast<std::uint32_t>(s.schmerzstaerke_farbe[n - 1]);
        return std::nullopt;
    }
    if ((spalte == 16 || (spalte >= 18 && spalte <= 25)) && n >= 1 && n <= 3)
        return static_cast<std::uint32_t>(s.bewertung_farbe[n - 1]);
    return std::nullopt;
}

const QStringList& schmerz_grundbeschriftungen() {
    // Built once and kept, so the returned reference stays valid. Entries 0 to 25 belong to table
    // columns 1 to 26; the last entry has no column.
    static const QStringList texte{
        QStringLiteral("Datum"),          QStringLiteral("Morgens"),        QStringLiteral("Mittags"),
        QStringLiteral("Nachmittags"),    QStringLiteral("Abends"),         QStringLiteral("Nachts"),
        QStringLiteral("Alle Gelenke"),   QStringLiteral("Schultergelenke"), QStringLiteral("Ellenbogengelenke"),
        QStringLiteral("Handgelenke"),    QStringLiteral("Fingergelenke"),  QStringLiteral("Hüftgelenke"),
        QStringLiteral("Kniegelenke"),    QStringLiteral("Fußgelenke"),     QStringLiteral("Zehengelenke"),
        QStringLiteral("Dauerschmerz"),   QStringLiteral("Schmerzstärke"),  QStringLiteral("Eing. Bewegung"),
        QStringLiteral("Stimmung"),       QStringLiteral("Lustlosigkeit"),  QStringLiteral("Schlafdauer"),
        QStringLiteral("Müdigkeit"),      QStringLiteral("Magenbeschwerden"), QStringLiteral("Appetit"),
        QStringLiteral("Übelkeit"),       QStringLiteral("Bemerkung"),      QStringLiteral("Gelenkrheuma")};
    return texte;
}

// ---- Column widths ----

namespace {
// Pairs of sets the screen reaches, in test order: 0 = A/B, 1 = C/D, 2 = E/F, 3 = G/H.
std::vector<int> paare(QSize b) {
    // 1920 × 1080 reaches pairs 1 and 2, 1366 × 768 only pair 1. A screen that meets no test, such
    // as 1280 × 720, gets pair 2, so the list is never empty and back() may be called on it.
    const int w = b.width(), h = b.height();
    std::vector<int> p;
    if (w == 800 && h == 600) p.push_back(0);
    if (w >= 1024 && h >= 768) p.push_back(1);
    if (w >= 1280 && h >= 1024) p.push_back(2);
    if (w >= 1600 && h >= 1200) p.push_back(3);
    if (p.empty()) p.push_back(2);
    return p;
}

// Each pair holds two neighbouring sets, the even one for more than 96 dpi: pair 2 gives set 4 at
// 120 dpi and set 5 at 96.
int satz_von(int paar, double dpi) { return paar * 2 + (dpi > 96.0 ? 0 : 1); }

bool schreiben(const QString& pfad, const TSpaltenbreiten_satz& satz) {
    // The file is the memory image of the record, so a change to the struct's layout also changes
    // the file format.
    const QByteArray inhalt(reinterpret_cast<const char*>(&satz), static_cast<int>(sizeof satz));
    return datei_ersetzen(pfad, inhalt);
}
}  // namespace

// Saving goes to every set the screen reaches, while breiten_satz_lesen takes only the last. For
// 1920 × 1080 at 96 dpi, sets 3 and 5 are written and set 5 is read.
std::vector<int> breiten_saetze_schreiben(QSize bildschirm, double dpi) {
    std::vector<int> s;
    for (int p : paare(bildschirm)) s.push_back(satz_von(p, dpi));
    return s;
}

int breiten_satz_lesen(QSize bildschirm, double dpi) { return satz_von(paare(bildschirm).back(), dpi); }

TSpaltenbreiten_satz spaltenbreiten_standard(QSize bildschirm) {
    TSpaltenbreiten_satz s;
    // Clears the whole object, so that bytes not assigned below reach the file as zeros.
    std::memset(&s, 0, sizeof s);
    struct Vorgabe {
        int c0, c1, mitte, c26;
    };
    // One row per set, which has to match kSaetze: width of column 0, of column 1, of columns 2 to
    // 25, and of column 26.
    const Vorgabe v[8] = {{50, 90, 0, 395}, {50, 90, 0, 395},  {30, 70, 20, 395}, {30, 70, 20, 395},
                          {30, 70, 20, 651}, {50, 100, 25, 482}, {40, 100, 30, 690}, {40, 100, 30, 500}};
    const int a[8] = {70, 170, 100, 210, 210, 140, 210, 360};
    const int b[8] = {60, 180, 80, 250, 250, 250, 250, 435};
    for (int n = 0; n < TSpaltenbreiten_satz::kSaetze; ++n) {
        s.breite_setzen(n, 0, v[n].c0);
        s.breite_setzen(n, 1, v[n].c1);
        for (int c = 2; c <= 25; ++c) {
            int w = v[n].mitte;
            // Sets 0 and 1 ignore `mitte`: columns 2 to 9 come from a or b, 10 to 13 are 0 and 14
            // to 25 are 20. In set 0, column 2 is a[0] = 70 and column 9 is a[7] = 360.
            if (n < 2) w = c <= 9 ? (n == 0 ? a[c - 2] : b[c - 2]) : (c <= 13 ? 0 : 20);
            s.breite_setzen(n, c, w);
        }
        s.breite_setzen(n, 26, v[n].c26);
    }
    // The stored width decides at the next reading whether the file still fits the screen.
    s.bildschirm_breite = bildschirm.width();
    s.bildschirm_hoehe = bildschirm.height();
    return s;
}

// The last matching test wins, so the order must rise with the size: 1920 × 1080 passes 140 and
// ends at 160, while 800 × 600 keeps 24.
int schmerz_titel_hoehe(QSize b) {
    int h = 24;
    if (b.width() >= 1024 && b.height() >= 768) h = 140;
    if (b.width() >= 1280 && b.height() >= 720) h = 160;
    if (b.width() >= 1280 && b.height() >= 1024) h = 160;
    if (b.width() >= 1600 && b.height() >= 1200) h = 180;
    return h;
}

std::array<int, TSpaltenbreiten_satz::kSpalten> breiten_aus(const TSpaltenbreiten_satz& satz, QSize bildschirm,
                                                            double dpi) {
    std::array<int, TSpaltenbreiten_satz::kSpalten> r{};
    const int n = breiten_satz_lesen(bildschirm, dpi);
    // Negative stored widths are returned as 0.
    for (int c = 0; c < TSpaltenbreiten_satz::kSpalten; ++c) r[c] = std::max(0, satz.breite(n, c));
    return r;
}

bool spaltenbreiten_anlegen(const QString& pfad, QSize bildschirm, TSpaltenbreiten_satz& speicher) {
    // Filled before writing, so `speicher` holds usable defaults even when false is returned.
    speicher = spaltenbreiten_standard(bildschirm);
    return schreiben(pfad, speicher);
}

std::array<int, TSpaltenbreiten_satz::kSpalten> spaltenbreiten_lesen(const QString& pfad, QSize bildschirm, double dpi,
                                                                     TSpaltenbreiten_satz& speicher) {
    TypDatei<TSpaltenbreiten_satz> datei(pfad);
    const auto satz = datei.existiert() ? datei.lesen(1) : std::nullopt;
    // Only the width is compared; a changed height or dpi keeps the stored widths.
    if (!satz || satz->bildschirm_breite != bildschirm.width()) {
        // Missing, short or from another screen width: the defaults, written once; a file
        // that cannot be written leaves them in memory.
        (void)spaltenbreiten_anlegen(pfad, bildschirm, speicher);
        return breiten_aus(speicher, bildschirm, dpi);
    }
    // The complete record is kept, not just the set in use, because saving writes all sets back.
    speicher = *satz;
    return breiten_aus(speicher, bildschirm, dpi);
}

bool spaltenbreiten_speichern(const QString& pfad, QSize bildschirm, double dpi, const std::vector<int>& breiten,
                              int standard_breite, TSpaltenbreiten_satz& speicher) {
    // Without a file the defaults are written, and `breiten` is not used in this call.
    if (!QFile::exists(pfad)) return spaltenbreiten_anlegen(pfad, bildschirm, speicher);
    for (int n : breiten_saetze_schreiben(bildschirm, dpi)) {
        for (int c = 0; c < TSpaltenbreiten_satz::slot_anzahl(n); ++c) {
            // Columns beyond the end of `breiten` get standard_breite.
            int w = c < static_cast<int>(breiten.size()) ? breiten[c] : standard_breite;
            // Widths below 11 are stored as 0: 10 becomes 0, 11 stays.
            if (w < 11) w = 0;
            speicher.breite_setzen(n, c, w);
        }
    }
    speicher.bildschirm_breite = bildschirm.width();
    speicher.bildschirm_hoehe = bildschirm.height();
    return schreiben(pfad, speicher);
}

std::array<int, 12> schmerz_kopf_lagen(QSize b, double dpi) {
    // Screen class: 0 none, 1 exactly 800 × 600, 2 at least 1024 × 768, 3 at least
    // 1280 × 1024, 4 at least 1600 × 1200; a later match wins.
    int klasse = 0;
    if (b.width() == 800 && b.height() == 600) klasse = 1;
    if (b.width() >= 1024 && b.height() >= 768) klasse = 2;
    if (b.width() >= 1280 && b.height() >= 1024) klasse = 3;
    if (b.width() >= 1600 && b.height() >= 1200) klasse = 4;
    // This limit differs from satz_von, which switches above 96: at 96.5 dpi the widths come from
    // the high-dpi set, the layout from the normal one.
    const bool hoch = dpi >= 97.0;
    using L = std::array<int, 12>;
    const L klein{120, 280, 390, 500, 8, 140, 8, 140, 600, 600, 300, 300};
    const L gross{120, 380, 520, 650, 8, 150, 8, 150, 750, 750, 400, 400};
    switch (klasse) {
        case 1: return klein;
        // Class 1 ignores the dpi; the larger classes have a layout of their own for high dpi.
        case 2: return hoch ? L{60, 280, 380, 490, 8, 140, 8, 140, 600, 600, 300, 300} : klein;
        case 3: return hoch ? L{60, 300, 390, 490, 8, 150, 8, 150, 750, 750, 400, 400} : gross;
        case 4:
            return hoch ? L{120, 380, 580, 750, 8, 150, 8, 150, 750, 750, 400, 400}
                        : L{150, 410, 600, 730, 8, 200, 8, 200, 750, 750, 400, 400};
        // Takes screens of class 0, for example 1280 × 720, which is too low for class 2.
        default: return hoch ? L{50, 280, 380, 500, 8, 150, 8, 150, 750, 750, 400, 400} : gross;
    }
}
