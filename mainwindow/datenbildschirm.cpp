#include "datenbildschirm.h"
#include "storage/dateiarten.h"

#include <QCollator>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QScreen>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/datum.h"
#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/stamm.h"
#include "appearance/tabellenstil.h"
#include "appearance/tcolorbutton.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/zuzahlung.h"
#include "storage/zwischenstand.h"

namespace {

// ---- Reading fields straight from a record in a read block ------------------------------

template <class T>
T feld(const char* satz, std::size_t offset) {
    T wert;
    std::memcpy(&wert, satz + offset, sizeof(T));
    return wert;
}

bool leer(const QString& text) { return text.trimmed().isEmpty(); }

// Which bytes stand for white space (as QString::trimmed sees it) in the code page.
const std::array<bool, 256>& weisse_bytes() {
    static const std::array<bool, 256> weiss = [] {
        std::array<bool, 256> w{};
        for (int i = 0; i < 256; ++i) {
            const char c = static_cast<char>(i);
            const QString t = cp1252::decode(&c, 1);
            w[static_cast<std::size_t>(i)] = t.size() == 1 && t[0].isSpace();
        }
        return w;
    }();
    return weiss;
}

// Whether the stored text of capacity N at `offset` is blank, from its bytes.
template <std::size_t N>
bool leer_gespeichert(const char* satz, std::size_t offset) {
    const std::array<bool, 256>& weiss = weisse_bytes();
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(satz[offset]), N);
    for (std::size_t i = 1; i <= n; ++i)
        if (!weiss[static_cast<unsigned char>(satz[offset + i])]) return false;
    return true;
}

// Key under which a visit counts for a listed specialty: the text trimmed, letter case kept.
QString fach_schluessel(const QString& text) { return text.trimmed(); }

// Linked entries per visit id, summed over every record that links to the visit.
// `felder` entries of capacity N from `basis` on, `abstand` bytes apart. False when the file
// could not be read whole (the counts of what was read are kept).
template <std::size_t N>
bool verknuepfte_eintraege(const QString& pfad, int satzgroesse, std::size_t kennung_offset, std::size_t basis,
                           std::size_t abstand, int felder, QHash<std::int32_t, int>& anzahl) {
    SatzDatei datei(pfad, satzgroesse);
    if (!datei.existiert()) return true;
    return datei.durchlaufen([&](int, const char* satz) {
        const std::int32_t kennung = feld<std::int32_t>(satz, kennung_offset);
        if (kennung == 0) return true;  // not linked to a visit
        int n = 0;
        for (int k = 0; k < felder; ++k)
            if (!leer_gespeichert<N>(satz, basis + abstand * static_cast<std::size_t>(k))) ++n;
        anzahl[kennung] += n;
        return true;
    });
}

// ---- Number texts -------------------------------------------------------------------------

QString zwei_stellen(double wert) {
    const double gerundet = std::round(wert * 100.0) / 100.0;  // no "-0,00"
    return betrag_text(gerundet, 2);
}
QString geld_text(double wert) { return (zwei_stellen(wert) + QStringLiteral(" €")).rightJustified(10); }
QString prozent_text(double wert) { return zwei_stellen(wert).rightJustified(10) + QStringLiteral(" %"); }

// ---- State of the screen ------------------------------------------------------------------

std::array<std::function<void()>, 3> doppelklick_ziele;
QStringList gewaehlte_zeile;          // cells of the double-clicked row
QStringList fachrichtungen_liste;     // specialties of the last read
std::optional<Datenbild_zeilen> fachrichtungen_vorab;  // rows read with the list, for the next fill

const char* const kKopf2 = "datenbild_kopf2";
const char* const kVerbunden = "datenbild_verbunden";

QCollator deutsch_ohne_case() {
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

bool sal_vorhanden() { return !aktives_buch.isEmpty() && SatzDatei(buch_datei(endung::kSal), 1).existiert(); }

void heute_merken() { heute_datum = tagnummer(QDate::currentDate()); }

void sichtbar(QWidget* w, bool an) {
    if (w) w->setVisible(an);
}

void anpassen(TFilterGrid* g) {
    if (g) g->breiten_anpassen();
}

// Keeps the second head row on top after the grid sorted its rows.
void kopf2_oben(TFilterGrid* g) {
    const QStringList kopf = g->property(kKopf2).toStringList();
    if (kopf.isEmpty()) return;
    const int n = g->zeilen_anzahl();
    int pos = -1;
    for (int r = 1; r < n && pos < 0; ++r)
        if (g->zeile_texte(r) == kopf) pos = r;
    if (pos <= 1) return;
    std::vector<QStringList> zeilen;
    for (int r = 1; r < n; ++r)
        if (r != pos) zeilen.push_back(g->zeile_texte(r));
    zeilen.insert(zeilen.begin(), kopf);
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r)
        for (int c = 0; c < zeilen[static_cast<std::size_t>(r)].size(); ++c)
            g->zelle_setzen(c, r + 1, zeilen[static_cast<std::size_t>(r)][c]);
}

// Row colours of both grids: the second head row looks like the caption row; even data
// rows take the alternate colour, with text readable on it, when the option is on, otherwise the main table's data
// background (FilterGrid1) or the list tables' data background (FilterGrid2).
ZeilenFarbe zeilen_farben(bool termin_grid) {
    return [termin_grid](TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& z) {
        if (zeile == 1) {
            const ZellMalen k = g.kopf_malen(spalte);
            m.pinsel = k.pinsel;
            m.schrift = k.schrift;
            m.font = k.font;
            m.ausrichtung = kMitte;
            return;
        }
        if (z.ausgewaehlt || z.fokussiert || z.fest || zeile % 2 != 0) return;
        if (optionen_satz.haupttabelle_zeilen_wechsel == 1)
            wechselzeile_malen(m, farbe(farb_satz.haupttabelle_zeilen_farbe));
        else
            m.pinsel = QBrush(farbe(termin_grid ? farb_satz.liste_farbe : farb_satz.haupttabelle_farbe));
    };
}

struct Spaltenart {
    QChar typ;
    int ausrichtung;
};

// Title line of the data panel.
void titel_setzen(const Datenbild_steuerung& s, const QString& text) {
    QLabel* l = s.Panel4_titel;
    if (!l) return;
    l->setText(text);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe(farb_satz.haupttabelle_kopf_schriftfarbe));
    l->setPalette(p);
    QFont f = l->font();
    if (farb_satz.haupttabelle_kopf_schriftgroesse > 0) f.setPointSize(farb_satz.haupttabelle_kopf_schriftgroesse);
    l->setFont(f);
}

// The three buttons centred under the table.
void knoepfe_setzen(const Datenbild_steuerung& s) {
    if (!s.Panel5) return;
    const int c = s.Panel5->width() / 2;
    if (auto* b = s.ColorButton1) b->move(c - (static_cast<int>(b->width() * 1.5) + 15), b->y());
    if (auto* b = s.ColorButton2) b->move(c - (b->width() / 2 + 10), b->y());
    if (auto* b = s.ColorButton3) b->move(c + (b->width() / 2 - 5), b->y());
}

// Fills one grid: looks, the two head rows, the data rows, sorting by "Fachrichtungen".
void grid_fuellen(TFilterGrid* g, bool termin_grid, const Datenbild_kopf& kopf, const Datenbild_zeilen& zeilen,
                  const std::vector<Spaltenart>& arten) {
    if (!g) return;
    const int spalten = static_cast<int>(arten.size());

    g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    g->stil_setzen(grid_stil(TabellenGruppe::Haupttabelle));
    QFont f = g->font();
    if (farb_satz.haupttabelle_schriftgroesse > 0) f.setPointSize(farb_satz.haupttabelle_schriftgroesse);
    g->setFont(f);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->feste_spalten_setzen(0);
    g->zeilen_farbe_setzen(zeilen_farben(termin_grid));

    g->zeilen_anzahl_setzen(1);  // every data row removed
    g->spalten_anzahl_setzen(spalten);
    for (int c = 0; c < spalten; ++c) {
        g->titel_setzen(c, kopf.zeile1.value(c));
        g->zelle_setzen(c, 1, kopf.zeile2.value(c));
    }
    g->zeile_waehlbar_setzen(1, false);
    g->setProperty(kKopf2, kopf.zeile2.mid(0, spalten));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r)
        for (int c = 0; c < spalten; ++c) g->zelle_setzen(c, r + 2, zeilen[static_cast<std::size_t>(r)].value(c));

    const QFont kopf_font = satz_font(farb_satz.haupttabelle_kopf_schrift.get(), farb_satz.haupttabelle_kopf_schriftgroesse);
    const QFont daten_font = satz_font(farb_satz.haupttabelle_schrift.get(), farb_satz.haupttabelle_schriftgroesse);
    for (int c = 0; c < spalten; ++c) {
        SpaltenInfo& info = g->spalte(c);
        info = SpaltenInfo{};
        info.tit_font = kopf_font;
        info.tit_schrift = farbe(farb_satz.haupttabelle_kopf_schriftfarbe);
        info.tit_farbe = farbe(farb_satz.haupttabelle_kopf_farbe);
        info.tit_ausrichtung = kMitte;
        info.dat_font = daten_font;
        info.dat_schrift = farbe(farb_satz.haupttabelle_schriftfarbe);
        info.dat_farbe = farbe(farb_satz.haupttabelle_farbe);
        info.typ = arten[static_cast<std::size_t>(c)].typ;
        info.dat_ausrichtung = arten[static_cast<std::size_t>(c)].ausrichtung;
    }
    g->spalten_info_anwenden();

    if (!g->property(kVerbunden).toBool()) {
        // After the grid's own sorting by a click on a caption.
        QObject::connect(g->horizontalHeader(), &QHeaderView::sectionClicked, g, [g](int) { kopf2_oben(g); });
        g->setProperty(kVerbunden, true);
    }
    g->sortier_spalten_setzen(QStringLiteral("Fachrichtungen"));
    g->sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    g->titel_sortierung_setzen(true);
    g->sortieren();
    kopf2_oben(g);
    g->breiten_anpassen();
}

// Specialty (0) or co-payment (1) table in FilterGrid1.
void bildschirm1(const Datenbild_steuerung& s, int wahl) {
    heute_merken();
    sichtbar(s.FilterGrid2, false);
    sichtbar(s.FilterGrid1, true);
    if (wahl == kTabelleFachrichtungen) {
        titel_setzen(s, QStringLiteral("Arztbesuche nach Fachrichtungen"));
        Datenbild_zeilen zeilen;
        if (fachrichtungen_vorab) zeilen = std::move(*fachrichtungen_vorab);
        else zeilen = fachrichtungen_zeilen(fachrichtungen_liste);
        fachrichtungen_vorab.reset();
        grid_fuellen(s.FilterGrid1, false, fachrichtungen_kopf(), zeilen,
                     {{u' ', kLinks}, {u'I', kMitte}, {u'I', kMitte}, {u'I', kMitte}, {u'C', kMitte}, {u'C', kMitte}});
    } else {
        titel_setzen(s, QStringLiteral("Übersicht über Zuzahlungen bei Arzt und Apotheke."));
        grid_fuellen(s.FilterGrid1, false, zuzahlung_kopf(), zuzahlung_zeilen(zuz_jahr_min, zuz_jahr_max),
                     {{u' ', kMitte}, {u'C', kMitte}, {u'C', kMitte}, {u'C', kMitte}, {u'C', kMitte}});
    }
    knoepfe_setzen(s);
}

// Appointment table in FilterGrid2.
void bildschirm_termine(const Datenbild_steuerung& s) {
    const QDate heute = heute_setzen();
    titel_setzen(s, QStringLiteral("Übersicht aktuelle Termine"));
    grid_fuellen(s.FilterGrid2, true, termin_kopf(), termin_zeilen(heute),
                 {{u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks},
                  {u' ', kMitte}, {u' ', kMitte}, {u' ', kMitte}});
    knoepfe_setzen(s);
}

void zuzahlung_bauen(const Datenbild_steuerung& s) {
    zuzahlung_jahre_ermitteln();
    bildschirm1(s, kTabelleZuzahlungen);
}

void doppelklick(TFilterGrid* g, int tabelle) {
    if (tabelle < 0 || tabelle > 2) return;
    const auto& ziel = doppelklick_ziele[static_cast<std::size_t>(tabelle)];
    if (!ziel) return;
    if (tabelle != kTabelleTermine) {
        const int zeile = g->aktuelle_zeile();
        if (zeile < 2 || zeile >= g->zeilen_anzahl()) return;
        gewaehlte_zeile = g->zeile_texte(zeile);
        const QString erste = gewaehlte_zeile.value(0).trimmed();
        if (tabelle == kTabelleFachrichtungen) {
            such_art = 1;
            gewaehlte_fachrichtung = erste;
            auswahl_code = 2;
            layout_datei = QStringLiteral("bearbeiten.ald");
        } else {
            such_begriff = erste;
            zuza_suchfeld = 6;
        }
    }
    ziel();
}

}  // namespace

// ---- Head texts ---------------------------------------------------------------------------

Datenbild_kopf fachrichtungen_kopf() {
    return {{QStringLiteral("Fachrichtungen"), QStringLiteral("Anzahl"), QStringLiteral("Anzahl"),
             QStringLiteral("Anzahl"), QStringLiteral("von"), QStringLiteral("bis")},
            {QString(), QStringLiteral("Besuche"), QStringLiteral("Medikamente"), QStringLiteral("Laborwerte"),
             QStringLiteral("Jahr"), QStringLiteral("Jahr")}};
}

Datenbild_kopf zuzahlung_kopf() {
    const QString waehrung = stamm_satz.waehrungsbezeichnung.get();
    return {{QStringLiteral("Jahr"), QStringLiteral("Jahr"), QStringLiteral("Jahr"), QStringLiteral("Differenz"),
             QStringLiteral("Differenz")},
            {QString(), QStringLiteral("Belastbar laut Brutto"), waehrung + QStringLiteral(" Ausgaben"), waehrung,
             QStringLiteral("%")}};
}

Datenbild_kopf termin_kopf() {
    return {{QStringLiteral("     Patient     "), QStringLiteral("Behandelnder Arzt"), QStringLiteral("Hinweis"),
             QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Anz. Tage"),
             QStringLiteral("Anz. Tage")},
            {QString(), QString(), QString(), QStringLiteral("Termin"), QStringLiteral("Termin"),
             QStringLiteral("Vorlauf"), QStringLiteral("bis Termin")}};
}

// ---- Specialties --------------------------------------------------------------------------

namespace {

// What the specialty table counts of one visit: its specialty as stored, the year of its
// date (0 without a valid one) and its id.
struct Besuch {
    int fach;  // index into the distinct stored spellings
    int jahr;
    std::int32_t kennung;
};
struct Besuchsdaten {
    QStringList schreibweisen;  // distinct stored specialty texts (exact bytes), decoded
    std::vector<Besuch> besuche;
    QHash<std::int32_t, int> medikamente, laborwerte;  // linked entries per visit id
};

// ---- The visit data kept beside the book (storage/zwischenstand.h) ----

// The kind of the kept file: "BE", the version of its content's layout (1) and the size of a
// visit in it.
constexpr quint32 kBesucheBehalten = 0x42450000u | (1u << 8) | sizeof(Besuch);

QByteArray besuchsdaten_bytes(const Besuchsdaten& d) {
    QByteArray a;
    a.reserve(64 + static_cast<qsizetype>(d.besuche.size()) * 12);
    zahl_anfuegen<quint32>(a, static_cast<quint32>(d.schreibweisen.size()));
    for (const QString& t : d.schreibweisen) {
        zahl_anfuegen<quint32>(a, static_cast<quint32>(t.size()));
        for (QChar c : t) zahl_anfuegen<quint16>(a, c.unicode());
    }
    zahl_anfuegen<quint32>(a, static_cast<quint32>(d.besuche.size()));
    for (const Besuch& b : d.besuche) {
        zahl_anfuegen<qint32>(a, b.fach);
        zahl_anfuegen<qint32>(a, b.jahr);
        zahl_anfuegen<qint32>(a, b.kennung);
    }
    for (const QHash<std::int32_t, int>* h : {&d.medikamente, &d.laborwerte}) {
        zahl_anfuegen<quint32>(a, static_cast<quint32>(h->size()));
        for (auto it = h->cbegin(); it != h->cend(); ++it) {
            zahl_anfuegen<qint32>(a, it.key());
            zahl_anfuegen<qint32>(a, it.value());
        }
    }
    return a;
}

// The data of besuchsdaten_bytes; false when the bytes do not hold such data whole.
bool besuchsdaten_aus(const QByteArray& a, Besuchsdaten& d) {
    BlockLeser l(a);
    quint32 n = 0;
    l.lesen(n);
    for (quint32 i = 0; l.ok() && i < n; ++i) {
        quint32 laenge = 0;
        if (!l.lesen(laenge) || laenge > static_cast<quint64>(l.rest()) / 2) return false;
        QString t(static_cast<qsizetype>(laenge), Qt::Uninitialized);
        for (QChar& c : t) {
            quint16 u = 0;
            l.lesen(u);
            c = QChar(u);
        }
        d.schreibweisen << t;
    }
    if (!l.lesen(n) || n > static_cast<quint64>(l.rest()) / 12) return false;
    d.besuche.resize(n);
    for (Besuch& b : d.besuche) {
        qint32 w[3] = {};
        for (qint32& x : w) l.lesen(x);
        if (w[0] < 0 || w[0] >= d.schreibweisen.size()) return false;
        b = {w[0], w[1], w[2]};
    }
    for (QHash<std::int32_t, int>* h : {&d.medikamente, &d.laborwerte}) {
        if (!l.lesen(n) || n > static_cast<quint64>(l.rest()) / 8) return false;
        h->reserve(n);
        for (quint32 i = 0; l.ok() && i < n; ++i) {
            qint32 k = 0, v = 0;
            if (l.lesen(k) && l.lesen(v)) h->insert(k, v);
        }
    }
    return l.ok() && l.rest() == 0;
}

// The year of a stored date of the form "dd.mm.yyyy", read from its bytes: 0 when it is no
// valid day, -1 when the text has another form (the caller reads it as text).
int jahr_des_datums(const char* z, std::size_t n) {
    if (n != 10 || z[2] != '.' || z[5] != '.') return -1;
    int w[10];
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        w[i] = z[i] - '0';
        if (w[i] < 0 || w[i] > 9) return -1;
    }
    const int tag = w[0] * 10 + w[1], monat = w[3] * 10 + w[4];
    const int jahr = w[6] * 1000 + w[7] * 100 + w[8] * 10 + w[9];
    // The Gregorian calendar without a year 0, as QDate has it.
    static constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (jahr == 0 || monat < 1 || monat > 12 || tag < 1) return 0;
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return tag <= kTage[monat - 1] + (monat == 2 && schalt ? 1 : 0) ? jahr : 0;
}

// The files the specialty table is read from.
struct Besuchsdateien {
    QString sal, med, lab;
    std::vector<QString> liste() const { return {sal, med, lab}; }
};
Besuchsdateien besuchsdateien() { return {buch_datei(endung::kSal), buch_datei(endung::kMed), buch_datei(endung::kLab)}; }

// What one thread reads of a run of visit records: the distinct stored specialty texts in the
// order first met (bytes and decoded), and per record its specialty as an index into them.
struct Besuchsteil {
    QList<QByteArray> texte;
    QStringList schreibweisen;
    std::vector<Besuch> besuche;
    bool ok = true;
};

// The fields of a visit record the table reads: the specialty, the date and, with
// `mit_kennung`, the id.
std::vector<SatzDatei::Feld> besuchsfelder(bool mit_kennung) {
    std::vector<SatzDatei::Feld> felder = {
        {static_cast<int>(offsetof(TBuch_satz, fachrichtung)), static_cast<int>(sizeof(ShortString<80>)), true},
        {static_cast<int>(offsetof(TBuch_satz, datum)), static_cast<int>(sizeof(ShortString<10>))}};
    if (mit_kennung)
        felder.push_back({static_cast<int>(offsetof(TBuch_satz, kennung)), static_cast<int>(sizeof(std::int32_t))});
    return felder;
}

// What one reading thread keeps from run to run: each distinct stored text decoded once.
struct Lesevorrat {
    QHash<QByteArray, QString> texte;  // stored specialty bytes, decoded
    QHash<QByteArray, int> jahre;      // dates in another form than "dd.mm.yyyy", their years
};

// Reads records von..bis of the ".Sal" through `sal` (its fields from besuchsfelder). Not ok
// when the file could not be read or held fewer records.
void besuchsteil_lesen(SatzDatei::FelderLeser& sal, int von, int bis, bool mit_kennung, Lesevorrat& vorrat,
                       Besuchsteil& t) {
    constexpr std::size_t kDatum = sizeof(ShortString<80>), kKennung = kDatum + sizeof(ShortString<10>);
    QHash<QByteArray, int> fach_index;
    QHash<QByteArray, int>& jahre = vorrat.jahre;
    const std::size_t anzahl = bis >= von ? static_cast<std::size_t>(bis - von + 1) : 0;
    t.besuche.reserve(anzahl);
    t.ok = sal.durchlaufen([&](int, const char* f) {
        const auto* fach = reinterpret_cast<const ShortString<80>*>(f);
        const auto* datum = reinterpret_cast<const ShortString<10>*>(f + kDatum);
        // Looked up over the record's own bytes; a copy only for a new specialty.
        const QByteArray fb = QByteArray::fromRawData(fach->zeichen, static_cast<qsizetype>(fach->len()));
        auto fi = fach_index.constFind(fb);
        if (fi == fach_index.cend()) {
            auto v = vorrat.texte.constFind(fb);
            if (v == vorrat.texte.cend()) v = vorrat.texte.insert(fach->bytes(), fach->get());
            fi = fach_index.insert(v.key(), static_cast<int>(t.texte.size()));
            t.texte << v.key();
            t.schreibweisen << v.value();
        }
        int jahr = jahr_des_datums(datum->zeichen, datum->len());
        if (jahr < 0) {
            const QByteArray db = datum->bytes();
            auto ji = jahre.constFind(db);
            if (ji == jahre.cend()) {
                const auto d = datum_lesen(datum->get());
                ji = jahre.insert(db, d ? d->year() : 0);
            }
            jahr = ji.value();
        }
        t.besuche.push_back({fi.value(), jahr, mit_kennung ? feld<std::int32_t>(f, kKennung) : 0});
        return true;
    }, von, bis) && t.besuche.size() == anzahl;
}

void besuche_behalten(const Besuchsdateien& dateien, Quellen quellen, const Besuchsdaten& d);

// Records of the ".Sal" per run: small enough that a thread that takes over the rest of a
// read waits little for the runs begun by others.
constexpr int kLaufSaetze = 128;

// One read of the visits in runs of records, shared by the threads that call mitlesen(): each
// takes the next run no thread took yet. Reads only the fields the table needs: the specialty,
// the date and (when medication or lab records link to visits) the id; each distinct text is
// decoded once per thread.
class Besuchslesung {
public:
    Besuchslesung(Besuchsdateien dateien, bool mit_verknuepften)
        : dateien_(std::move(dateien)), mit_verknuepften_(mit_verknuepften) {}

    // The linked entries and the number of runs (none when the data kept beside the book is
    // taken); mitlesen() waits for this. Called once.
    void vorbereiten() {
        bool ok = true;
        if (mit_verknuepften_) {
            if (behalten_nehmen()) return;
            quellen_ = quellen_vor_dem_lesen(dateien_.liste());
            ok = verknuepfte_eintraege<60>(dateien_.med, static_cast<int>(sizeof(TMedi_satz)),
                                           offsetof(TMedi_satz, kennung), offsetof(TMedi_satz, medikament),
                                           sizeof(ShortString<60>), TMedi_satz::kPlaetze, daten_.medikamente);
            ok = verknuepfte_eintraege<20>(dateien_.lab, static_cast<int>(sizeof(TLabor_satz)),
                                           offsetof(TLabor_satz, kennung), offsetof(TLabor_satz, laborbezeichnung),
                                           sizeof(ShortString<20>), TLabor_satz::kEintraege, daten_.laborwerte) &&
                 ok;
        }
        kennung_ = !daten_.medikamente.isEmpty() || !daten_.laborwerte.isEmpty();
        const SatzDatei sal(dateien_.sal, static_cast<int>(sizeof(TBuch_satz)));
        anzahl_ = sal.existiert() ? sal.anzahl() : 0;
        bereit_melden(ok, static_cast<std::size_t>((anzahl_ + kLaufSaetze - 1) / kLaufSaetze));
    }

    // Reads runs until every run is taken.
    void mitlesen() {
        {
            std::unique_lock<std::mutex> l(sperre_);
            bereit_oder_fertig_.wait(l, [this] { return bereit_; });
        }
        const int laeufe = static_cast<int>(teile_.size());
        std::optional<SatzDatei::FelderLeser> leser;
        Lesevorrat vorrat;
        for (int k = naechster_.fetch_add(1); k < laeufe; k = naechster_.fetch_add(1)) {
            Besuchsteil& t = teile_[static_cast<std::size_t>(k)];
            if (!leser) leser.emplace(SatzDatei(dateien_.sal, sizeof(TBuch_satz)), besuchsfelder(kennung_));
            besuchsteil_lesen(*leser, k * kLaufSaetze + 1, std::min(anzahl_, (k + 1) * kLaufSaetze), kennung_, vorrat,
                              t);
            const std::lock_guard<std::mutex> l(sperre_);
            if (++fertig_ == laeufe) bereit_oder_fertig_.notify_all();
        }
    }

    int laeufe() const { return static_cast<int>(teile_.size()); }

    // Waits until every run is read and joins them in file order, so a specialty text keeps the
    // place where it was first read. False when a file could not be read whole (or the read was
    // `d` then holds what was read. Called once, after vorbereiten().
    bool zusammenfuegen(Besuchsdaten& d) {
        {
            std::unique_lock<std::mutex> l(sperre_);
            bereit_oder_fertig_.wait(l, [this] { return bereit_ && fertig_ == static_cast<int>(teile_.size()); });
        }
        d = std::move(daten_);
        if (behalten_) return true;
        bool ok = ok_;
        QHash<QByteArray, int> index;
        d.besuche.reserve(static_cast<std::size_t>(anzahl_));
        for (const Besuchsteil& t : teile_) {
            std::vector<int> neu(static_cast<std::size_t>(t.texte.size()));
            for (qsizetype i = 0; i < t.texte.size(); ++i) {
                auto it = index.constFind(t.texte[i]);
                if (it == index.cend()) {
                    it = index.insert(t.texte[i], static_cast<int>(d.schreibweisen.size()));
                    d.schreibweisen << t.schreibweisen[i];
                }
                neu[static_cast<std::size_t>(i)] = it.value();
            }
            for (Besuch b : t.besuche) {
                b.fach = neu[static_cast<std::size_t>(b.fach)];
                d.besuche.push_back(b);
            }
            ok = t.ok && ok;
        }
        if (ok && mit_verknuepften_) besuche_behalten(dateien_, std::move(quellen_), d);
        return ok;
    }

private:
    void bereit_melden(bool ok, std::size_t laeufe) {
        const std::lock_guard<std::mutex> l(sperre_);
        ok_ = ok;
        teile_.resize(laeufe);
        bereit_ = true;
        bereit_oder_fertig_.notify_all();
    }

    // The data kept beside the book, when it was kept of the files as they are: then there
    // is nothing to read.
    bool behalten_nehmen() {
        const std::optional<QByteArray> inhalt = zwischenstand_lesen(kBesucheBehalten, dateien_.liste());
        if (!inhalt) return false;
        Besuchsdaten d;
        const SatzDatei sal(dateien_.sal, static_cast<int>(sizeof(TBuch_satz)));
        if (!besuchsdaten_aus(*inhalt, d) || static_cast<int>(d.besuche.size()) != (sal.existiert() ? sal.anzahl() : 0))
            return false;
        daten_ = std::move(d);
        behalten_ = true;
        bereit_melden(true, 0);
        return true;
    }

    const Besuchsdateien dateien_;
    const bool mit_verknuepften_;
    // Written by vorbereiten() before bereit_ is set under sperre_; read-only afterwards.
    Besuchsdaten daten_;
    bool kennung_ = false, ok_ = true;
    bool behalten_ = false;  // daten_ taken from the kept file
    Quellen quellen_;        // the files' states before they were read
    int anzahl_ = 0;
    // Run k is written by the one thread that took it; read after fertig_ counted every run.
    std::vector<Besuchsteil> teile_;
    std::atomic<int> naechster_{0};
    std::mutex sperre_;
    std::condition_variable bereit_oder_fertig_;
    bool bereit_ = false;  // under sperre_
    int fertig_ = 0;       // runs read or passed over, under sperre_
};

// The visits read by the calling thread and one more (when there is one). False when a file
// could not be read whole; `d` then holds what was read.
bool besuche_lesen_aus(const Besuchsdateien& dateien, bool mit_verknuepften, Besuchsdaten& d) {
    Besuchslesung lesung(dateien, mit_verknuepften);
    lesung.vorbereiten();
    std::jthread faden;
    if (lesung.laeufe() > 1) {
        try {
            faden = std::jthread([&lesung] { lesung.mitlesen(); });
        } catch (const std::system_error&) {
            // No second thread: this one reads every run.
        }
    }
    lesung.mitlesen();
    if (faden.joinable()) faden.join();
    return lesung.zusammenfuegen(d);
}

// A read that could not be kept because the files had just been modified is made again once
// they have stood still, so that the next start finds it kept. One at a time per book, on the
// main thread's timer; the read runs off it.
constexpr int kNachlesenMs = 2500;

void spaeter_nachlesen(const Besuchsdateien& dateien) {
    static std::mutex sperre;
    static QSet<QString> geplant;  // the books whose read is due, by their ".Sal"
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    {
        const std::lock_guard<std::mutex> l(sperre);
        if (geplant.contains(dateien.sal)) return;
        geplant.insert(dateien.sal);
    }
    QMetaObject::invokeMethod(
        app,
        [app, dateien] {
            QTimer::singleShot(kNachlesenMs, app, [dateien] {
                QThreadPool::globalInstance()->start([dateien] {
                    {
                        const std::lock_guard<std::mutex> l(sperre);
                        geplant.remove(dateien.sal);
                    }
                    Besuchsdaten d;
                    (void)besuche_lesen_aus(dateien, true, d);
                });
            });
        },
        Qt::QueuedConnection);
}

// Keeps what was read of the files beside the book (written off the calling thread; the
// application waits for it at its end), or reads again later when they had just changed.
void besuche_behalten(const Besuchsdateien& dateien, Quellen quellen, const Besuchsdaten& d) {
    if (quellen.staende.empty() || !quellen.staende.front().vorhanden) return;  // no book: nothing to keep
    if (!quellen_ruhig_geblieben(quellen)) {
        if (quellen_werden_ruhig(quellen)) spaeter_nachlesen(dateien);
        return;
    }
    QThreadPool::globalInstance()->start([quellen = std::move(quellen), d] {
        (void)zwischenstand_schreiben(kBesucheBehalten, quellen, besuchsdaten_bytes(d));
    });
}

// The read of the active book's files.
Besuchsdaten besuche_lesen(bool mit_verknuepften) {
    Besuchsdaten d;
    if (aktives_buch.isEmpty()) return d;
    // A file that cannot be read whole gives the table of what was read, without a message.
    (void)besuche_lesen_aus(besuchsdateien(), mit_verknuepften, d);
    return d;
}

// The distinct specialties in reading order (blank ones left out; spellings that differ only
// in letter case are one entry, the first one read), sorted.
QStringList liste_aus(const Besuchsdaten& d) {
    QStringList liste;
    QSet<QString> bekannt;
    std::vector<char> gesehen(static_cast<std::size_t>(d.schreibweisen.size()), 0);
    for (const Besuch& b : d.besuche) {
        if (gesehen[static_cast<std::size_t>(b.fach)]) continue;
        gesehen[static_cast<std::size_t>(b.fach)] = 1;
        const QString& fach = d.schreibweisen[b.fach];
        if (leer(fach)) continue;
        const QString schluessel = fach.toCaseFolded();
        if (bekannt.contains(schluessel)) continue;
        bekannt.insert(schluessel);
        liste << fach;
    }
    const QCollator vergleich = deutsch_ohne_case();
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const QString& a, const QString& b) { return vergleich.compare(a, b) < 0; });
    return liste;
}

Datenbild_zeilen zeilen_aus(const Besuchsdaten& d, const QStringList& fachrichtungen) {
    struct Summe {
        int anzahl = 0, medi = 0, labor = 0, erstes = 0, letztes = 0;
        void dazu(const Summe& s) {
            anzahl += s.anzahl;
            medi += s.medi;
            labor += s.labor;
            if (s.erstes != 0 && (erstes == 0 || s.erstes < erstes)) erstes = s.erstes;
            letztes = std::max(letztes, s.letztes);
        }
    };
    // First per stored spelling, then per comparison key (trimmed, letter case kept).
    std::vector<Summe> je_schreibweise(static_cast<std::size_t>(d.schreibweisen.size()));
    const bool verknuepft = !d.medikamente.isEmpty() || !d.laborwerte.isEmpty();
    for (const Besuch& b : d.besuche) {
        Summe& s = je_schreibweise[static_cast<std::size_t>(b.fach)];
        ++s.anzahl;
        if (verknuepft && b.kennung != 0) {
            s.medi += d.medikamente.value(b.kennung);
            s.labor += d.laborwerte.value(b.kennung);
        }
        if (b.jahr > 0) {
            if (s.erstes == 0 || b.jahr < s.erstes) s.erstes = b.jahr;
            if (b.jahr > s.letztes) s.letztes = b.jahr;
        }
    }
    QHash<QString, Summe> summen;
    for (qsizetype i = 0; i < d.schreibweisen.size(); ++i)
        summen[fach_schluessel(d.schreibweisen[i])].dazu(je_schreibweise[static_cast<std::size_t>(i)]);
    Datenbild_zeilen zeilen;
    zeilen.reserve(static_cast<std::size_t>(fachrichtungen.size()));
    for (const QString& fach : fachrichtungen) {
        const Summe s = summen.value(fach_schluessel(fach));
        const QString von = s.erstes ? QString::number(s.erstes).rightJustified(4, u'0') : QStringLiteral("2030");
        const QString bis = s.letztes ? QString::number(s.letztes).rightJustified(4, u'0') : QString();
        zeilen.push_back({fach, QString::number(s.anzahl), QString::number(s.medi), QString::number(s.labor),
                          von.rightJustified(10), bis.rightJustified(10)});
    }
    return zeilen;
}

}  // namespace

QStringList fachrichtungen_lesen() { return liste_aus(besuche_lesen(false)); }

Datenbild_zeilen fachrichtungen_zeilen(const QStringList& fachrichtungen) {
    if (aktives_buch.isEmpty()) return {};
    return zeilen_aus(besuche_lesen(true), fachrichtungen);
}

// ---- Co-payments --------------------------------------------------------------------------

void zuzahlung_jahre_ermitteln() { zuz_jahre_ermitteln(); }

Datenbild_zeilen zuzahlung_zeilen(const QString& jahr_min, const QString& jahr_max) {
    Datenbild_zeilen zeilen;
    if (jahr_min.trimmed().isEmpty() || jahr_max.trimmed().isEmpty()) return zeilen;
    const int von = jahr_min.trimmed().toInt(), bis = jahr_max.trimmed().toInt();

    // Sum per year; a record without a date counts toward the year of the last dated one.
    QMap<int, double> ausgaben;
    if (!aktives_buch.isEmpty()) {
        SatzDatei zuz(buch_datei(endung::kZuz), static_cast<int>(sizeof(TZuza_satz)));
        int jahr = 0;
        zuz.durchlaufen([&](int, const char* satz) {
            const auto datum = feld<ShortString<10>>(satz, offsetof(TZuza_satz, datum));
            if (datum.len() > 0)
                if (const auto d = datum_lesen(datum.get())) jahr = d->year();
            if (jahr != 0) ausgaben[jahr] += feld<double>(satz, offsetof(TZuza_satz, betrag));
            return true;
        });
    }

    const double grenze = stamm_satz.bruttoverdienst / 100.0 * stamm_satz.max_zuzahlung_prozent;
    for (such_jahr = von; such_jahr <= bis; ++such_jahr) {
        const double summe = ausgaben.value(such_jahr);
        const double differenz = summe - grenze;
        const double prozent = (grenze != 0.0 && differenz != 0.0) ? differenz / grenze * 100.0 : 0.0;
        zeilen.push_back({QString::number(such_jahr).rightJustified(5), geld_text(grenze), geld_text(summe),
                          geld_text(differenz), prozent_text(prozent)});
    }
    return zeilen;
}

// ---- Appointments -------------------------------------------------------------------------

Datenbild_zeilen termin_zeilen(const QDate& heute) {
    Datenbild_zeilen zeilen;
    TypDatei<TTermin_satz> datei(datei_pfad(QString::fromLatin1(dateiart::termin.endung)));
    if (!datei.existiert()) return zeilen;
    const int behalten = stamm_satz.termine_behalten_tage;
    datei.durchlaufen([&](int, const char* p) {
        const auto t = feld<TTermin_satz>(p, 0);
        const QString datum = t.datum.get();
        const auto d = datum_lesen(datum.left(10));
        if (!d || d->addDays(behalten) < heute) return true;
        const qint64 tage = heute.daysTo(*d);
        zeilen.push_back({t.patient.get(), t.arzt.get(), t.hinweis.get().leftJustified(10), datum.rightJustified(10),
                          t.uhrzeit.get().rightJustified(10), QString::number(t.vorlauf).rightJustified(10),
                          QString::number(tage).rightJustified(3).rightJustified(10)});
        return true;
    });
    return zeilen;
}

// ---- Panel layout -------------------------------------------------------------------------

int datenbild_klasse(int breite, int hoehe, int dpi) {
    const bool hoch = dpi >= 97;
    int klasse = hoch ? 0 : 1;
    if (breite == 800 && hoehe == 600) klasse = hoch ? 2 : 3;
    if (breite >= 1024 && hoehe >= 768) klasse = hoch ? 4 : 5;
    if (breite >= 1280 && hoehe >= 1024) klasse = hoch ? 6 : 7;
    if (breite >= 1600 && hoehe >= 1200) klasse = hoch ? 8 : 9;
    return klasse;
}

QRect datenbild_rechteck(const TDatenbild_satz& satz, int klasse, int bildschirm_breite, int bildschirm_hoehe) {
    const int i = std::clamp(klasse, 0, TDatenbild_satz::kEintraege - 1);
    const int w = satz.breite[i], h = satz.hoehe[i];
    return QRect((bildschirm_breite - w) / 2 + satz.verschiebung_waagerecht[i],
                 (bildschirm_hoehe - h) / 2 + satz.verschiebung_senkrecht[i], w, h);
}

// ---- The screen ---------------------------------------------------------------------------

void Bildschirm_einlesen(const Datenbild_steuerung& s) {
    switch (stamm_satz.haupttabelle) {
        case kTabelleFachrichtungen: {
            // One reading of the book gives the list and the rows.
            const Besuchsdaten d = besuche_lesen(true);
            fachrichtungen_liste = liste_aus(d);
            fachrichtungen_vorab = zeilen_aus(d, fachrichtungen_liste);
            bildschirm1(s, kTabelleFachrichtungen);
            break;
        }
        case kTabelleZuzahlungen: zuzahlung_bauen(s); break;
        case kTabelleTermine:
            sichtbar(s.FilterGrid1, false);
            sichtbar(s.FilterGrid2, true);
            bildschirm_termine(s);
            break;
        default: break;
    }
    anpassen(s.FilterGrid1);
    anpassen(s.FilterGrid2);
}

void Datenbild_knopf(const Datenbild_steuerung& s, int tabelle) {
    switch (tabelle) {
        case kTabelleFachrichtungen:
            such_art = 1;
            sichtbar(s.FilterGrid1, true);
            sichtbar(s.FilterGrid2, false);
            stamm_satz.haupttabelle = kTabelleFachrichtungen;
            (void)stamm_speichern();  // shows a failure; the table shown is the choice of this session
            if (sal_vorhanden()) {
                Bildschirm_einlesen(s);
                anpassen(s.FilterGrid1);
            }
            break;
        case kTabelleZuzahlungen:
            sichtbar(s.FilterGrid1, true);
            sichtbar(s.FilterGrid2, false);
            stamm_satz.haupttabelle = kTabelleZuzahlungen;
            (void)stamm_speichern();  // shows a failure; the table shown is the choice of this session
            zuzahlung_bauen(s);
            anpassen(s.FilterGrid1);
            break;
        case kTabelleTermine:
            sichtbar(s.FilterGrid1, false);
            sichtbar(s.FilterGrid2, true);
            such_art = 2;
            stamm_satz.haupttabelle = kTabelleTermine;
            (void)stamm_speichern();  // shows a failure; the table shown is the choice of this session
            bildschirm_termine(s);
            anpassen(s.FilterGrid2);
            break;
        default: break;
    }
}

void Datenbild_FormShow(const Datenbild_steuerung& s) {
    if (!sal_vorhanden()) return;
    switch (stamm_satz.haupttabelle) {
        case kTabelleFachrichtungen:
            if (s.ColorButton1) s.ColorButton1->setFocus();
            anpassen(s.FilterGrid1);
            break;
        case kTabelleZuzahlungen:
            if (s.ColorButton2) s.ColorButton2->setFocus();
            anpassen(s.FilterGrid1);
            break;
        case kTabelleTermine:
            if (s.ColorButton3) s.ColorButton3->setFocus();
            anpassen(s.FilterGrid2);
            break;
        default: break;
    }
}

int datenbild_klasse_fuer(QWidget* hauptfenster) {
    const QScreen* screen = hauptfenster && hauptfenster->screen() ? hauptfenster->screen() : QGuiApplication::primaryScreen();
    if (!screen) return datenbild_klasse(0, 0, 96);
    // The class from the device pixels and their density, as the font block is chosen.
    const qreal dpr = screen->devicePixelRatio();
    const QSize geraet = screen->geometry().size() * dpr;
    const int dpi = hauptfenster ? qRound(hauptfenster->logicalDpiX() * dpr) : qRound(screen->logicalDotsPerInch() * dpr);
    return datenbild_klasse(geraet.width(), geraet.height(), dpi);
}

void Datenbild_positionieren(const Datenbild_steuerung& s, QWidget* hauptfenster) {
    if (!s.Panel5) return;
    const QScreen* screen = hauptfenster && hauptfenster->screen() ? hauptfenster->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const int klasse = datenbild_klasse_fuer(hauptfenster);
    const QSize groesse = screen->geometry().size();
    s.Panel5->setGeometry(datenbild_rechteck(datenbild_satz, klasse, groesse.width(), groesse.height()));
    // The buttons follow the panel at once, not only at the table's next fill.
    knoepfe_setzen(s);
}

void Datenbild_verbinden(const Datenbild_steuerung& s) {
    const Datenbild_steuerung k = s;
    if (s.ColorButton1) QObject::connect(s.ColorButton1, &QPushButton::clicked, s.ColorButton1, [k] { Datenbild_knopf(k, 0); });
    if (s.ColorButton2) QObject::connect(s.ColorButton2, &QPushButton::clicked, s.ColorButton2, [k] { Datenbild_knopf(k, 1); });
    if (s.ColorButton3) QObject::connect(s.ColorButton3, &QPushButton::clicked, s.ColorButton3, [k] { Datenbild_knopf(k, 2); });
    if (TFilterGrid* g = s.FilterGrid1) {
        QObject::connect(g, &TFilterGrid::klick, g, [g] {
            g->setSelectionBehavior(QAbstractItemView::SelectRows);
            g->breiten_anpassen();
        });
        QObject::connect(g, &TFilterGrid::doppelklick, g, [g] { doppelklick(g, stamm_satz.haupttabelle); });
    }
    if (TFilterGrid* g = s.FilterGrid2)
        QObject::connect(g, &TFilterGrid::doppelklick, g, [g] { doppelklick(g, kTabelleTermine); });
}

void datenbild_doppelklick_ziel_setzen(int tabelle, std::function<void()> ziel) {
    if (tabelle < 0 || tabelle > 2) return;
    doppelklick_ziele[static_cast<std::size_t>(tabelle)] = std::move(ziel);
}

const QStringList& datenbild_gewaehlte_zeile() { return gewaehlte_zeile; }
