/*
 * Keeps the colour record farb_satz in memory and moves it to and from its file, along with the
 * style name and the custom colours. farben_lesen loads the record or falls back to
 * farben_anlegen, which sets defaults, writes them and reads them back. The record is stored as
 * its raw memory image, so the layout of TFarb_satz is the file format. Changes made through
 * farb_satz or the font block references last only once farben_speichern has run.
 */
#include "appearance/farben.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include "storage/datei_ersetzen.h"
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "appearance/stilmanager.h"
#include "platform/meldung.h"
#include "storage/globale.h"

// Zeroed at start, so fields that farben_grundwerte skips are zero when no file could be read.
TFarb_satz farb_satz{};
QString aktiver_style;

// Red is the lowest byte and the top byte is ignored. 0xC1E6DE gives red 0xDE = 222, green 0xE6 =
// 230 and blue 0xC1 = 193. The unsigned cast keeps the shifts free of sign extension.
QColor farbe(std::int32_t bbggrr) {
    const auto v = static_cast<std::uint32_t>(bbggrr);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// Reverse of farbe(): red 222, green 230, blue 193 give 0xC1E6DE. Alpha is dropped and the top
// byte is always 0.
std::int32_t farbwert(const QColor& f) {
    const QColor c = f.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) |
                                     (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}

// ---------------------------------------------------------------------------------------
// Colour record

void farben_grundwerte(TFarb_satz& s) {
    // Colours are written blue first: 0x0000FF is pure red and 0x800000 a dark blue. Fields are
    // set one by one without clearing the record, so whatever is not assigned survives from the
    // caller's record.
    s.hauptfenster_farbe = 0xC1E6DE;
    s.reserve_4 = 0xDAD5C0;
    s.vorschau_titel_farbe = 0xA3DACF;
    s.haupttabelle_kopf_farbe = 0xCBCBB6;
    s.haupttabelle_kopf_schriftfarbe = 0x804000;
    s.haupttabelle_farbe = 0xADD6D3;
    s.haupttabelle_schriftfarbe = 0x804000;
    s.termin_abgelaufen_farbe = 0xDAD5C0;
    s.panel_farbe = 0xC1E6DE;
    // Dark blue: readable on the default background (a near-white title was not).
    s.titel_schriftfarbe = 0x804000;
    s.werkzeugleiste_farbe = 0xA3DACF;
    s.knopfleiste_farbe = 0xA3DACF;
    s.eingabe_farbe = 0xC8F7ED;
    s.eingabe_schriftfarbe = 0x000080;
    s.summenzeile_farbe = 0xDAD5C0;
    s.auswahl_farbe = 0xBBFFBB;
    s.auswahl_schriftfarbe = 0x000080;
    s.liste_farbe = 0xA3DACF;
    s.liste_kopf_farbe = 0x8AACAC;
    s.liste_schriftfarbe = 0x800000;
    s.liste_kopf_schriftfarbe = 0x800000;
    s.reserve_schrift[0].set(QStringLiteral("Times New Roman"));
    s.reserve_schrift[1].set(QStringLiteral("Times New Roman"));
    s.eingabe_schrift.set(QStringLiteral("Verdana"));
    s.diagramm_titel_schrift.set(QStringLiteral("Verdana"));
    s.diagramm_achsen_schrift.set(QStringLiteral("Verdana"));
    s.reserve_groesse[0] = 10;
    s.reserve_groesse[1] = 12;
    s.reserve_groesse[2] = 10;
    s.eingabe_schriftgroesse = 8;
    s.diagramm_titel_schriftgroesse = 10;
    s.diagramm_achsen_schriftgroesse = 8;
    s.diagramm_rahmen_farbe = 0xDCD5C0;
    s.diagramm_rueckwand_farbe = 0x80F0EB;
    s.diagramm_linke_wand_farbe = 0x9FBEFF;
    s.diagramm_boden_farbe = 0x9570ED;
    s.diagramm_positiv_farbe = 0x80FF80;
    s.diagramm_negativ_farbe = 0xFF80FF;
    s.diagramm_achsen_schriftfarbe = 0x800080;
    s.diagramm_titel_schriftfarbe = 0x0000FF;
    std::fill(std::begin(s.reserve_bmi), std::end(s.reserve_bmi), 10);

    // Sizes 1..4 of the blocks 1..8: main-screen data, main-screen heads, list heads, list data.
    static constexpr std::int32_t kGroessen[8][4] = {
        {8, 10, 10, 8}, {7, 9, 8, 7}, {8, 10, 10, 9}, {7, 9, 9, 8},
        {9, 11, 9, 8},  {8, 9, 9, 8}, {12, 13, 10, 9}, {10, 11, 10, 9}};
    // b is the block number minus 1, matching schriftblock(). Block 5, for example, is b = 4 and
    // gets the sizes 9, 11, 9 and 8.
    for (int b = 0; b < 8; ++b)
        for (int i = 0; i < 4; ++i) {
            s.schrift_block[b].name[i].set(QStringLiteral("Arial"));
            s.schrift_block[b].groesse[i] = kGroessen[b][i];
        }

    s.liste_kopf_schriftgroesse = 9;
    s.liste_schriftgroesse = 8;
    s.liste_kopf_schrift.set(QStringLiteral("Arial"));
    s.liste_schrift.set(QStringLiteral("Arial"));
    s.haupttabelle_kopf_schriftgroesse = 9;
    s.haupttabelle_schriftgroesse = 8;
    s.haupttabelle_kopf_schrift.set(QStringLiteral("Arial"));
    s.haupttabelle_schrift.set(QStringLiteral("Arial"));
    std::fill(std::begin(s.reserve_1220), std::end(s.reserve_1220), 0);
    s.zeilen_farbe = 0;
    s.haupttabelle_zeilen_farbe = 0;
    std::fill(std::begin(s.reserve_1272), std::end(s.reserve_1272), 0);
    s.hintergrund_modus = 0;
    std::fill(std::begin(s.reserve_1304), std::end(s.reserve_1304), 0);
    // hintergrund_bild keeps its name.
    for (auto& t : s.reserve_texte) t.clear();
    s.haupttabelle_verlauf_endfarbe = 0xE9E4D6;
    s.verlauf_endfarbe = 0x80F0EB;
    s.haupttabelle_verlauf_kopf = 1;
    s.verlauf_kopf = 1;
    s.haupttabelle_verlauf_alle = 1;
    s.verlauf_alle = 1;
    // reserve_1932 keeps its value.
    std::fill(std::begin(s.reserve_1936), std::end(s.reserve_1936), 0);
}

namespace {

// Reads the first record without any fallback.
bool farben_einlesen() {
    QFile f(datei_pfad(kFarbenDatei));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The bytes go into a local record first, so a short file leaves farb_satz untouched. A longer
    // file is accepted and the rest ignored. Reading raw bytes this way requires TFarb_satz to
    // stay trivially copyable.
    TFarb_satz s;
    if (f.read(reinterpret_cast<char*>(&s), sizeof s) != static_cast<qint64>(sizeof s)) return false;
    farb_satz = s;
    return true;
}

// Copies the record as it is at the moment of the call; later changes to farb_satz do not reach
// the returned bytes.
QByteArray satz_bytes() {
    return QByteArray(reinterpret_cast<const char*>(&farb_satz), sizeof farb_satz);
}

}  // namespace

void farben_lesen() {
    if (!farben_einlesen()) farben_anlegen();
}

bool farben_speichern() {
    const QString pfad = datei_pfad(kFarbenDatei);
    QByteArray inhalt = satz_bytes();
    // Bytes after the first record are not the record's; they stay.
    QFile alt(pfad);
    // datei_ersetzen gets the complete new content, so the tail must be read beforehand. A file 10
    // bytes longer than the record has those 10 bytes appended again. If they cannot be reached,
    // saving stops before anything is written.
    if (alt.exists() && alt.size() > static_cast<qint64>(sizeof farb_satz)) {
        if (!alt.open(QIODevice::ReadOnly) || !alt.seek(sizeof farb_satz)) {
            meldung(kFarbenSpeichernFehler, MeldungArt::Fehler);
            return false;
        }
        inhalt += alt.readAll();
        // Closed before the replacement, since on Windows an open handle can block replacing the
        // file.
        alt.close();
    }
    if (!datei_ersetzen(pfad, inhalt)) {
        meldung(kFarbenSpeichernFehler, MeldungArt::Fehler);
        return false;
    }
    return true;
}

void farben_anlegen() {
    // Reading back uses farben_einlesen and not farben_lesen, which would call this method again
    // on failure and recurse. It is tried only when the write succeeded.
    farben_grundwerte(farb_satz);
    // Read back what was written; when writing or reading back fails the defaults stay in
    // memory and no further attempt is made.
    if (!datei_ersetzen(datei_pfad(kFarbenDatei), satz_bytes()) || !farben_einlesen())
        meldung(kFarbenAnlegenFehler, MeldungArt::Warnung);
}

// ---------------------------------------------------------------------------------------
// Font blocks

int schriftblock_nr(int w, int h, int dpi) {
    // Even blocks serve 97 dpi and more, odd ones less. The later tests overwrite the earlier
    // ones, so they must stay in ascending size. 1920 x 1080 at 96 dpi passes the 1024 x 768 and
    // 1280 x 1024 tests but fails 1600 x 1200 on height, giving block 5.
    const bool hoch = dpi >= 97;
    int block = 0;
    // Only exactly 800 x 600 matches here.
    if (w == 800 && h == 600) block = hoch ? 2 : 1;
    if (w >= 1024 && h >= 768) block = hoch ? 4 : 3;
    if (w >= 1280 && h >= 1024) block = hoch ? 6 : 5;
    if (w >= 1600 && h >= 1200) block = hoch ? 8 : 7;
    // Sizes that match no test, such as 900 x 700 or the 0 x 0 used without a screen, get the
    // blocks of 1280 x 1024.
    if (block == 0) block = hoch ? 6 : 5;
    return block;
}

int schriftblock_nr_bildschirm() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return schriftblock_nr(0, 0, 96);
    // Device pixels and the pixels per inch they make, as the system reports them.
    const qreal dpr = screen->devicePixelRatio();
    // Qt reports logical sizes, so both size and dpi are scaled back. At a ratio of 1.5, 1280 x
    // 720 becomes 1920 x 1080 and 96 dpi becomes 144, which selects block 6.
    const QSize groesse = screen->geometry().size() * dpr;
    const int dpi = qRound(screen->logicalDotsPerInch() * dpr);
    return schriftblock_nr(groesse.width(), groesse.height(), dpi);
}

// Numbers outside 1 to 8 are clamped: 0 yields block 1 and 9 yields block 8. The result refers
// into farb_satz, so writing to it changes the record.
TFarb_schriftblock& schriftblock(int nr) { return farb_satz.schrift_block[std::clamp(nr, 1, 8) - 1]; }

TFarb_schriftblock& aktueller_schriftblock() { return schriftblock(schriftblock_nr_bildschirm()); }

QStringList schriften_fuer_feld(const QStringList& namen, int kapazitaet) {
    QStringList r;
    for (const QString& n : namen) {
        if (n.isEmpty() || !cp1252::darstellbar(n)) continue;
        // Length is counted in encoded bytes, and a name that fills the field exactly is kept.
        if (cp1252::encode(n).size() > kapazitaet) continue;
        r << n;
    }
    r.sort(Qt::CaseInsensitive);
    // removeDuplicates compares case-sensitively although the sort does not, so names that differ
    // only in case both remain.
    r.removeDuplicates();
    return r;
}

QStringList installierte_schriften(int kapazitaet) {
    return schriften_fuer_feld(QFontDatabase::families(), kapazitaet);
}

// ---------------------------------------------------------------------------------------
// Visual style

QString style_datei_zeile() {
    QString zeile;
    QFile f(datei_pfad(kStyleDatei));
    if (f.open(QIODevice::ReadOnly)) {
        // readLine keeps the line end, so it is cut off below. A missing file and a blank first
        // line both give an empty string.
        const QByteArray b = f.readLine();
        zeile = cp1252::decode(b.constData(), static_cast<std::size_t>(b.size()));
        while (zeile.endsWith(u'\n') || zeile.endsWith(u'\r')) zeile.chop(1);
    }
    return zeile;
}

bool style_lesen() {
    const QString zeile = style_datei_zeile();
    const bool benannt = !zeile.isEmpty();
    // stil_anwenden returns the style now in force, which may differ from the requested one. The
    // return value of this method tells only whether the file named a style, so it is true even
    // when that name was not applied.
    aktiver_style = stil_anwenden(benannt ? zeile : kStandardStil);
    return benannt;
}

bool style_speichern() {
    // The line end written here is the one style_datei_zeile removes, so the name reads back
    // unchanged.
    return datei_ersetzen(datei_pfad(kStyleDatei), cp1252::encode(aktiver_style) + "\r\n");
}

// ---------------------------------------------------------------------------------------
// Custom colours "farb.txt"

EigeneFarben eigene_farben_lesen() { return eigene_farben_lesen(datei_pfad(kEigeneFarbenDatei)); }

bool eigene_farben_speichern(const EigeneFarben& farben) {
    const QString pfad = datei_pfad(kEigeneFarbenDatei);
    // The file is read again right before writing and the colours are merged into that text, which
    // is how its other lines survive the replacement.
    return datei_ersetzen(pfad, eigene_farben_in_text(eigene_farben_datei(pfad), farben));
}
