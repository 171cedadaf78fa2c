/*
 * Measures how long the program's windows take to open and sets each time against a plain baseline
 * over the same files. Each entry of kFenster pairs an opener with its baseline. fensterzeiten
 * writes a folder, points the global program state at it and runs the pairs in alternation; then
 * it opens the windows on folders of 1,000 to 8,000 visits to see how the time grows. Most times
 * end when a watcher has seen the awaited paint. Openers and baselines read the global state, so
 * the folder has to be written and opened before they run.
 */
#include "bench/fenster_bench.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "bench/buchordner.h"
#include "costs_addresses/kosten.h"
#include "costs_addresses/zuzahlung_jahre.h"
#include "costs_addresses/tkosten_liste.h"
#include "costs_addresses/tmed_ausw.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_belastung.h"
#include "mainwindow/befehle_costs_addresses.h"
#include "mainwindow/befehle_medikamente.h"
#include "mainwindow/befehle_tabelle.h"
#include "mainwindow/start.h"
#include "medications/tmedi_anz.h"
#include "platform/gui/modal.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/buch.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/zuza_satz.h"
#include "storage/satz_datei.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/messlisten.h"
#include "vitals/messreihen.h"
#include "vitals/diagramm_wahl.h"
#include "vitals/diagramm_fenster.h"
#include "visits/buch_tabellenfenster.h"

namespace {

// ---- The files: a book of n visits, n / 5 medication records (1 to 4 medications each, linked
// to visits), n / 2 co-payments and a blood-pressure series of n readings, all in date order.

const char* const kMedikamente[12] = {"Ibuprofen 400",  "Metoprolol 47,5", "Ramipril 5",    "Simvastatin 20",
                                      "Pantoprazol 40", "Metformin 500",   "ASS 100",       "Amlodipin 5",
                                      "L-Thyroxin 50",  "Novaminsulfon",   "Candesartan 8", "Torasemid 10"};
// Equal to the first entry of kMedikamente, so the generated records contain it. A term missing
// from the files would leave the baseline without rows.
const QString kGesuchtesMedikament = QStringLiteral("Ibuprofen 400");
// One of the twelve specialties the visit generator draws from, so about 830 of 10,000 visits
// match.
const QString kGesuchteFachrichtung = QStringLiteral("Allgemeinmedizin");

// The same formula as for the visits in the book file, so index i gives the date of visit i. If
// one of the two changes, linked records no longer carry the date of their visit.
QDate tag_von(int i, int n) { return QDate(2000, 1, 3).addDays(static_cast<qint64>(i) * 9125 / std::max(1, n)); }

// T cannot be deduced from a lambda passed as std::function, so the callers name it. It has to be
// a plain record, because it is cleared and written as raw bytes.
template <class T>
bool schreiben(const QString& pfad, int anzahl, const std::function<void(T&, int)>& fuellen) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    auto s = std::make_unique<T>();
    for (int i = 0; i < anzahl; ++i) {
        // One record serves for the whole file. Uncleared, a record with one medication would keep
        // the further ones of its predecessor.
        std::memset(s.get(), 0, sizeof(T));
        fuellen(*s, i);
        if (f.write(reinterpret_cast<const char*>(s.get()), sizeof(T)) != static_cast<qint64>(sizeof(T))) return false;
    }
    return f.flush();
}

}  // namespace

bool fenster_ordner_anlegen(const QString& ordner, int n) {
    QDir().mkpath(ordner);
    Buchvorgabe v;
    v.besuche = n;
    if (!buchordner_anlegen(ordner, v)) return false;
    const QString buch = ordner + u'/' + kBenchBuch;
    // Integer division: 1,000 visits give 200 medication records and 500 co-payments.
    const int medis = n / 5, zuzas = n / 2;
    const bool medi_ok = schreiben<TMedi_satz>(buch + endung::kMed, medis, [&](TMedi_satz& s, int i) {
        s.fachrichtung.set(QStringLiteral("Allgemeinmedizin"));
        s.arzt.set(QStringLiteral("Dr. med. Müller A"));
        s.patient.set(QStringLiteral("Anna Beispiel"));
        // Visit identifiers start at 1 while indices start at 0: record 3 belongs to index 15 and
        // so to identifier 16, and its date is taken from index 15 too.
        s.kennung = i * 5 + 1;  // the visit of that number
        s.datum.set(tag_von(i * 5, n).toString(QStringLiteral("dd.MM.yyyy")));
        s.preis = 5.0 + i % 20;
        std::strcpy(s.bemerkung, "Packung zu 20 Tabletten");
        // Gives one to four medications. Record 6 has 6 % 4 + 1 = 3, at the indices 42, 47 and 52
        // modulo 12: 6, 11 and 4. Steps of 5 in a list of 12 do not meet the same name twice
        // within a record.
        for (int k = 0; k <= i % 4; ++k) {
            s.medikament[k].set(QString::fromUtf8(kMedikamente[(i * 7 + k * 5) % 12]));
            s.beschwerden[k].set(QStringLiteral("Beschwerde %1").arg((i + k) % 30));
            s.dosierung[k].set(QStringLiteral("1-0-1"));
            s.anwenden_am[k].set(QStringLiteral("täglich"));
            s.wirkstoff[k].set(QStringLiteral("Wirkstoff %1").arg((i * 7 + k * 5) % 12));
        }
    });
    const bool zuza_ok = schreiben<TZuza_satz>(buch + endung::kZuz, zuzas, [&](TZuza_satz& s, int i) {
        s.arzt_apotheke.set(QStringLiteral("Praxis %1").arg(i % 40));
        s.fachrichtung.set(QStringLiteral("Rubrik %1").arg(i % 8));
        s.anlass.set(QStringLiteral("Rezeptgebühr"));
        s.kosten_fuer.set(QStringLiteral("Medikamente"));
        s.patient.set(QStringLiteral("Anna Beispiel"));
        s.betrag = 5.0 + i % 7;
        s.datum.set(tag_von(i * 2, n).toString(QStringLiteral("dd.MM.yyyy")));
    });
    const bool blt_ok = schreiben<TBlutdruck_satz>(buch + QStringLiteral(".Blt"), n, [&](TBlutdruck_satz& s, int i) {
        s.datum.set(tag_von(i, n).toString(QStringLiteral("dd.MM.yyyy")));
        s.uhrzeit.set(i % 2 ? QStringLiteral("19:30") : QStringLiteral("07:45"));
        s.oberer_wert.set(QString::number(110 + i % 45));
        s.unterer_wert.set(QString::number(65 + i % 30));
        s.puls.set(QString::number(55 + i % 40));
        s.bemerkung.set(QStringLiteral("Messung %1").arg(i % 13));
    });
    const bool lab_ok = schreiben<TLabor_satz>(buch + endung::kLab, n / 2, [&](TLabor_satz& s, int i) {
        s.diagnose.set(QStringLiteral("Kontrolle %1").arg(i % 31));
        s.fachrichtung.set(QStringLiteral("Innere Medizin"));
        s.arzt.set(QStringLiteral("Dr. med. Weber B"));
        // The laboratory records take the visits at odd indices: record 4 belongs to index 9,
        // identifier 10.
        s.kennung = i * 2 + 2;  // the visit of that number
        s.datum.set(tag_von(i * 2 + 1, n).toString(QStringLiteral("dd.MM.yyyy")));
        for (int e = 0; e < 10; ++e) {
            s.laborbezeichnung[e].set(QStringLiteral("Wert %1").arg(e));
            s.laborwert[e].set(QString::number(i % 100));
        }
    });
    // The results are joined only here, so a failed file does not keep the later ones from being
    // tried.
    return medi_ok && zuza_ok && blt_ok && lab_ok;
}

namespace {

// The program's state for the folder, as at a start; the charts are lines (as set in
// "Diagramm → Einstellungen"), the list chart switched on.
void ordner_oeffnen(const QString& ordner) {
    // The chart settings below go on top of this start state, so this call comes first.
    startzustand_setzen(ordner + u'/');
    stamm_satz.diagramm_typ = 2;
    stamm_satz.diagramm_stil = 1;
    stamm_satz.diagramm_blutdruck = 1;
    messreihe_name = kBenchBuch;
}

// ---- Measuring ----

double median(std::vector<double> v) {
    // No values give 0, which a caller must not take for a fast run. For an even count the middle
    // two are averaged: 1, 2, 4, 9 give 3.
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double cpu_sekunden() {
    timespec t{};
    // Counts the processor time of the calling thread alone; waiting and work on other threads are
    // not in it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The kernel's rchar counts the bytes of the process's read calls, including those served from the
// page cache. The callers use the difference of two calls; where the file is missing both give -1
// and the difference is 0.
long long gelesene_bytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long wert = 0;
    while (io >> key >> wert)
        if (key == "rchar:") return wert;
    return -1;
}

// Processes events until a widget `ziel` accepts has been painted; false after 20 s.
class MalWaechter : public QObject {
public:
    explicit MalWaechter(std::function<bool(QWidget*)> ziel) : ziel_(std::move(ziel)) {
        // A filter on the application sees the events of its widgets before they do, so windows
        // that do not exist yet are covered as well.
        qApp->installEventFilter(this);
    }
    ~MalWaechter() override { qApp->removeEventFilter(this); }
    // Returns at once if the paint came while the window was being opened. Otherwise it polls in
    // slices of about 5 ms, so that the time limit is looked at between them.
    bool warten() {
        QElapsedTimer u;
        u.start();
        while (!gemalt_ && u.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
        return gemalt_;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The flag is set just before the widget paints, but warten looks at it after
        // processEvents has returned, when the painting is done. Returning false lets the event go
        // on to the widget.
        if (e->type() == QEvent::Paint && o->isWidgetType() && ziel_(static_cast<QWidget*>(o))) gemalt_ = true;
        return false;
    }

private:
    std::function<bool(QWidget*)> ziel_;
    bool gemalt_ = false;
};

// The viewport of a grid named FilterGrid1 in a top-level window with the object name.
std::function<bool(QWidget*)> grid_von(const QString& fenster) {
    // Scroll areas paint on their viewport, so the widget of the event is a child of the grid and
    // the name is looked up on the parent. The window's name is captured by value because the
    // function outlives the argument.
    return [fenster](QWidget* w) {
        const QWidget* p = w->parentWidget();
        return p && p->objectName() == QLatin1String("FilterGrid1") && w->window()->objectName() == fenster;
    };
}

// The viewport of a chart view in a top-level window of the class.
std::function<bool(QWidget*)> diagramm_von(const char* klasse) {
    // Only the pointer is captured, so klasse has to be a string literal or live as long as the
    // function.
    return [klasse](QWidget* w) {
        const QWidget* p = w->parentWidget();
        return p && p->inherits("QChartView") && w->window()->inherits(klasse);
    };
}

// Runs `oeffnen` and waits for the paint; the time in seconds (wall, or the thread's CPU time).
double zeit_bis_gemalt(const std::function<void()>& oeffnen, const std::function<bool(QWidget*)>& ziel,
                       bool cpu = false) {
    // Stands before the opening, because a window may paint while `oeffnen` is still running.
    MalWaechter w(ziel);
    const double c0 = cpu_sekunden();
    QElapsedTimer uhr;
    uhr.start();
    oeffnen();
    // A window that was not painted in time gives -1, in either kind of time.
    if (!w.warten()) return -1;
    return cpu ? cpu_sekunden() - c0 : static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

QSize fenstergroesse() { return QSize(1500, 900); }

// The plain table of the baseline with these cells, shown until painted.
void platte_tabelle(QTableWidget& t, const std::vector<QStringList>& zellen, int spalten) {
    // The size has to be set before the cells: setItem has no place for an item outside the table.
    // The table owns the items it is given.
    t.setColumnCount(spalten);
    t.setRowCount(static_cast<int>(zellen.size()));
    for (int r = 0; r < static_cast<int>(zellen.size()); ++r)
        for (int c = 0; c < spalten && c < zellen[static_cast<std::size_t>(r)].size(); ++c)
            t.setItem(r, c, new QTableWidgetItem(zellen[static_cast<std::size_t>(r)][c]));
}

double tabelle_basis(const std::function<std::vector<QStringList>()>& lesen, int spalten) {
    auto* t = new QTableWidget;
    t->resize(fenstergroesse());
    MalWaechter w([t](QWidget* v) { return v == t->viewport(); });
    QElapsedTimer uhr;
    uhr.start();
    // The clock is already running when lesen() reads the file, so reading and filling both count,
    // while creating the widget does not.
    platte_tabelle(*t, lesen(), spalten);
    t->show();
    const bool ok = w.warten();
    const double s = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    // The watcher's target still points to t, so no events may be processed between here and the
    // return.
    delete t;
    return ok ? s : -1;
}

template <class T>
void jeder(const QString& pfad, const std::function<void(int, const T&)>& f) {
    (void)SatzDatei(pfad, sizeof(T)).durchlaufen([&](int n, const char* p) {
        // Reads the raw bytes as a T, so the file has to consist of records of exactly that type.
        // Returning true keeps the pass going to the end of the file; its result is dropped, so an
        // unreadable file looks like an empty one.
        f(n, *reinterpret_cast<const T*>(p));
        return true;
    });
}

QString buchdatei(const char* endung) { return buch_datei(QString::fromLatin1(endung)); }
QString geld(double v) { return QString::number(v, 'f', 2) + QStringLiteral(" €"); }

// ---- The windows and their baselines ----

// Sets the cost choice to the term of field `art` (1 specialty, 4 medication), all years.
void kostenwahl_treiber(int art, const QString& begriff) {
    // The driver runs later, inside the command's modal dialog, so it holds its own copies of the
    // field and the term. It has to be set before the command is called.
    modal_treiber_setzen([art, begriff](QDialog* d) {
        auto* w = qobject_cast<TMed_ausw*>(d);
        if (!w) return 0;
        // An `art` other than 4 takes the first button and field.
        QRadioButton* knopf = art == 4 ? w->RadioButton4 : w->RadioButton1;
        knopf->click();
        (art == 4 ? w->Edit4 : w->Edit1)->setText(begriff);
        w->Button1->click();
        return 1;
    });
}

// Hidden rather than deleted, because instanz is asked for the list again; a hidden list has to be
// shown and painted anew at the next opening.
void kostenliste_schliessen(KostenArt art) { TKostenliste::instanz(art)->hide(); }

double medikamentkosten(bool cpu) {
    kostenwahl_treiber(4, kGesuchtesMedikament);
    const double t = zeit_bis_gemalt([] { MedkamenteBerechnen1Click(); }, grid_von(QStringLiteral("medi_Ber")), cpu);
    // Removed at once, so that this choice does not answer a dialog of the next window.
    modal_treiber_setzen({});
    kostenliste_schliessen(KostenArt::Medikamente);
    return t;
}

double medikamentkosten_basis() {
    return tabelle_basis(
        [] {
            // The choice's lists come from the visits; the rows from the medications.
            QStringList fach;
            jeder<TBuch_satz>(buchdatei(endung::kSal.data()), [&](int, const TBuch_satz& s) { fach << s.fachrichtung.get(); });
            std::vector<QStringList> z;
            double summe = 0;
            jeder<TMedi_satz>(buchdatei(endung::kMed.data()), [&](int n, const TMedi_satz& s) {
                // Each matching place makes a row and adds the price of the whole record. The
                // first four records contain the term once, at 5, 6, 7 and 8, so the running sum
                // goes 5, 11, 18, 26.
                for (int i = 0; i < TMedi_satz::kPlaetze; ++i)
                    if (s.medikament[i].get() == kGesuchtesMedikament) {
                        summe += s.preis;
                        z.push_back({QString::number(n), s.fachrichtung.get(), s.arzt.get(), s.datum.get(),
                                     geld(s.preis), geld(summe)});
                    }
            });
            return z;
        },
        6);
}

double zuzahlung_gesamt(bool cpu) {
    const double t = zeit_bis_gemalt([] { Zuzahlunggesamtberechnen1Click(); }, grid_von(QStringLiteral("Form5")), cpu);
    // The command hands back no pointer, so the window is looked for by its class. topLevelWidgets
    // returns a list of its own, which deleting a widget does not change.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm5*>(w)) delete w;
    return t;
}

double zuzahlung_gesamt_basis() {
    return tabelle_basis(
        [] {
            std::map<int, std::array<double, 4>> jahre;
            jeder<TZuza_satz>(buchdatei(endung::kZuz.data()), [&](int, const TZuza_satz& s) {
                const QDate d = QDate::fromString(s.datum.get(), QStringLiteral("dd.MM.yyyy"));
                // A new year starts with four zeros. May gives (5 - 1) / 3 = 1, the second
                // quarter; records without a valid date are left out.
                if (d.isValid()) jahre[d.year()][static_cast<std::size_t>((d.month() - 1) / 3)] += s.betrag;
            });
            std::vector<QStringList> z;
            for (const auto& [jahr, q] : jahre) {
                QStringList zeile{QString::number(jahr)};
                double g = 0;
                for (double b : q) {
                    // A fixed text stands in for the percentage, since the baseline needs the cell
                    // but not its value. One year cell, four pairs and three sums make the twelve
                    // columns.
                    zeile << geld(b) << QStringLiteral("0,00 %");
                    g += b;
                }
                zeile << geld(g) << geld(0) << geld(g);
                z.push_back(zeile);
            }
            return z;
        },
        12);
}

double arzt_und_gesamt(bool cpu) {
    double t = 0;
    // The two lists are opened one after the other and their times added; if one fails, the whole
    // result is -1.
    for (const bool gesamt : {false, true}) {
        kostenwahl_treiber(1, kGesuchteFachrichtung);
        const double s =
            zeit_bis_gemalt([gesamt] { gesamt ? Gesamtkostenberechnen1Click() : Azrtkostenberechnen1Click(); },
                            grid_von(gesamt ? QStringLiteral("ges_Ber") : QStringLiteral("arzt_Ber")), cpu);
        modal_treiber_setzen({});
        kostenliste_schliessen(gesamt ? KostenArt::Gesamt : KostenArt::Arzt);
        // Comes after the driver is removed and the list hidden, so a failed opening leaves
        // neither behind for the next measurement.
        if (s < 0) return -1;
        t += s;
    }
    return t;
}

double arzt_und_gesamt_basis() {
    double t = 0;
    for (const bool gesamt : {false, true}) {
        const double s = tabelle_basis(
            [gesamt] {
                std::vector<QStringList> z;
                double summe = 0;
                jeder<TBuch_satz>(buchdatei(endung::kSal.data()), [&](int n, const TBuch_satz& s) {
                    if (s.fachrichtung.get() != kGesuchteFachrichtung) return;
                    // For a visit with doctor's costs of 10 and medication costs of 7 the sum
                    // grows by 10 in the doctor list and by 17 in the total list.
                    summe += s.kosten_arzt + (gesamt ? s.kosten_medikamente : 0.0);
                    QStringList zeile{QString::number(n), s.fachrichtung.get(), s.arzt.get(), s.datum.get(),
                                      geld(s.kosten_arzt)};
                    if (gesamt) zeile << geld(s.kosten_medikamente);
                    zeile << geld(summe);
                    z.push_back(zeile);
                });
                return z;
            },
            gesamt ? 7 : 6);
        if (s < 0) return -1;
        t += s;
    }
    return t;
}

double medikamententabelle(bool cpu) {
    const double t =
        zeit_bis_gemalt([] { Medikamenteanzeigenbearbeiten1Click(); }, grid_von(QStringLiteral("Tmedi_anz")), cpu);
    Tmedi_anz::instanz()->hide();
    return t;
}

double medikamententabelle_basis() {
    return tabelle_basis(
        [] {
            std::vector<QStringList> z;
            jeder<TMedi_satz>(buchdatei(endung::kMed.data()), [&](int n, const TMedi_satz& s) {
                z.push_back({QString::number(n), s.patient.get(), s.fachrichtung.get(), s.arzt.get(), geld(s.preis),
                             s.datum.get(), QString::number(s.kennung)});
            });
            return z;
        },
        7);
}

// The upper and the lower values of the series as two lines.
std::array<QList<QPointF>, 2> blutdruck_linien() {
    std::array<QList<QPointF>, 2> l;
    jeder<TBlutdruck_satz>(reihen_pfad(Reihenart::Blutdruck), [&](int n, const TBlutdruck_satz& s) {
        // The record number is the x value. A text that is not a number would become 0 here.
        l[0].append(QPointF(n, s.oberer_wert.get().toDouble()));
        l[1].append(QPointF(n, s.unterer_wert.get().toDouble()));
    });
    return l;
}

QChartView* platte_linien(const std::array<QList<QPointF>, 2>& linien, QWidget* eltern) {
    auto* c = new QChart;
    for (const QList<QPointF>& l : linien) {
        auto* s = new QLineSeries;
        // replace hands over the points in one go; appending them singly would notify the chart
        // for each point.
        s->replace(l);
        c->addSeries(s);
    }
    // Axes are made for the series already in the chart, so this has to follow the loop. The chart
    // owns its series and the view owns the chart, so deleting the view frees them too.
    c->createDefaultAxes();
    auto* v = new QChartView(c, eltern);
    return v;
}

double diagrammfenster(bool cpu) {
    diagramm_zeitraum = 2;
    // These years enclose the generated dates, which begin in January 2000 and span 25 years.
    von_text = QStringLiteral("1990");
    bis_text = QStringLiteral("2090");
    // Declared outside the lambda, so that the window can be deleted once the paint has been
    // awaited.
    TForm17* f = nullptr;
    const double t = zeit_bis_gemalt(
        [&] {
            f = diagrammfenster_neu();
            f->ansicht_setzen(stamm_satz.diagramm_stil);
            f->resize(fenstergroesse());
            f->Diagramm_Blutdruck();
        },
        diagramm_von("TForm17"), cpu);
    delete f;
    return t;
}

double diagrammfenster_basis() {
    auto* v = static_cast<QChartView*>(nullptr);
    // The watcher has to exist before the view does, so the target holds v by reference and
    // accepts nothing while it is null.
    MalWaechter w([&](QWidget* x) { return v && x == v->viewport(); });
    QElapsedTimer uhr;
    uhr.start();
    v = platte_linien(blutdruck_linien(), nullptr);
    v->resize(fenstergroesse());
    v->show();
    const bool ok = w.warten();
    const double s = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    delete v;
    return ok ? s : -1;
}

double blutdruckliste(bool cpu) {
    Tform22* l = nullptr;
    // Both the grid and the chart below it painted.
    bool grid = false, diagramm = false;
    const auto ziel_grid = grid_von(QStringLiteral("form22"));
    const auto ziel_diagramm = diagramm_von("Tform22");
    const double t = zeit_bis_gemalt(
        [&] {
            l = new Tform22;
            l->CheckBox_lesen();
            l->daten_ansehen();
        },
        [&](QWidget* w) {
            // Grid and chart are painted in separate events, so each flag stays set once it has
            // been seen. They are captured by reference because the watcher works on a copy of
            // this function.
            grid = grid || ziel_grid(w);
            diagramm = diagramm || ziel_diagramm(w);
            return grid && diagramm;
        },
        cpu);
    delete l;
    return t;
}

double blutdruckliste_basis() {
    auto* fenster = new QWidget;
    fenster->resize(fenstergroesse());
    auto* t = new QTableWidget(fenster);
    QChartView* v = nullptr;
    bool tabelle = false, diagramm = false;
    MalWaechter w([&](QWidget* x) {
        tabelle = tabelle || x == t->viewport();
        diagramm = diagramm || (v && x == v->viewport());
        return tabelle && diagramm;
    });
    QElapsedTimer uhr;
    uhr.start();
    std::vector<QStringList> zellen;
    std::array<QList<QPointF>, 2> linien;
    // One pass over the file fills both the cells and the lines.
    jeder<TBlutdruck_satz>(reihen_pfad(Reihenart::Blutdruck), [&](int n, const TBlutdruck_satz& s) {
        zellen.push_back({QString::number(n), s.datum.get(), s.uhrzeit.get(), s.oberer_wert.get(), s.unterer_wert.get(),
                          s.puls.get(), s.bemerkung.get()});
        linien[0].append(QPointF(n, s.oberer_wert.get().toDouble()));
        linien[1].append(QPointF(n, s.unterer_wert.get().toDouble()));
    });
    platte_tabelle(*t, zellen, 7);
    v = platte_linien(linien, fenster);
    // Table and chart share the height of 900 as 500 and 400, so both lie in the visible area; a
    // widget outside it would get no paint and the wait would run into its time limit.
    t->setGeometry(0, 0, fenstergroesse().width(), 500);
    v->setGeometry(0, 500, fenstergroesse().width(), 400);
    // Table and view are children made before this call, so they appear with the window and are
    // deleted with it.
    fenster->show();
    const bool ok = w.warten();
    const double s = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    delete fenster;
    return ok ? s : -1;
}

// The health-book table's first opening: the pick lists are read again each time.
double buchtabelle(bool cpu) {
    // Done before the clock starts, so discarding the lists is not measured but reading them again
    // is.
    buch_listen_verwerfen();
    const double t = zeit_bis_gemalt([] { Datendateibearbeiten1Click(nullptr); },
                                     [](QWidget* w) { return w == form21()->FilterGrid1->viewport(); }, cpu);
    form21()->close();
    return t;
}

// The same cells as the table shows, and the book read once.
double buchtabelle_basis() {
    // Filled at the first call and kept. After a change of folder this baseline would still show
    // the cells of the first one, which is why it runs with the full folder only.
    static std::vector<QStringList> zellen;
    if (zellen.empty()) {
        buchtabelle(false);
        const TFilterGrid* g = form21()->FilterGrid1;
        for (int r = 1; r < g->zeilen_anzahl(); ++r) zellen.push_back(g->zeile_texte(r));
    }
    return tabelle_basis(
        [] {
            qint64 bytes = 0;
            // Adding up a field makes the result depend on the read; a book without dates gives an
            // empty table.
            jeder<TBuch_satz>(buchdatei(endung::kSal.data()), [&](int, const TBuch_satz& s) { bytes += s.datum.len(); });
            return bytes > 0 ? zellen : std::vector<QStringList>{};
        },
        zellen.empty() ? 1 : static_cast<int>(zellen.front().size()));
}

// The chart choice until it is shown (its modal run ends at once).
double diagrammwahl(bool cpu) {
    modal_treiber_setzen([](QDialog*) { return 0; });
    const double c0 = cpu_sekunden();
    QElapsedTimer uhr;
    uhr.start();
    DiagrammSalvorantesbuch1Click();
    // No paint is awaited here: the command returns when its dialog has ended, and that is the
    // time taken.
    const double t = cpu ? cpu_sekunden() - c0 : static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    modal_treiber_setzen({});
    // Objects given to deleteLater are destroyed here, after the time was taken, so they neither
    // pile up nor burden the next measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return t;
}

// The dates of the visits read once: the date field of each record.
double diagrammwahl_basis() {
    QElapsedTimer uhr;
    uhr.start();
    QDate erstes, letztes;
    (void)SatzDatei(buchdatei(endung::kSal.data()), sizeof(TBuch_satz))
        .felder_durchlaufen({{static_cast<int>(offsetof(TBuch_satz, datum)), 11, true}}, [&](int, const char* p) {
            // The field is a length byte followed by up to ten characters, eleven bytes together.
            // The cast keeps a length above 127 from turning negative, and the limit of 10 keeps
            // the read inside the field.
            const QDate d =
                QDate::fromString(QString::fromLatin1(p + 1, std::min<int>(10, static_cast<unsigned char>(p[0]))),
                                  QStringLiteral("dd.MM.yyyy"));
            // The first valid date sets both ends, whatever its value; invalid ones change
            // neither.
            if (d.isValid() && (!erstes.isValid() || d < erstes)) erstes = d;
            if (d.isValid() && (!letztes.isValid() || d > letztes)) letztes = d;
            return true;
        });
    return erstes.isValid() ? static_cast<double>(uhr.nsecsElapsed()) / 1e9 : -1;
}

// Both functions give seconds, or -1 on failure. `ziel` is the highest permitted ratio of window
// to baseline, and `name` is also what the caller's selection is compared with.
struct Fenster {
    const char* name;
    double (*oeffnen)(bool cpu);
    double (*basis)();
    double ziel;
    const char* basis_name;
};

// Both measuring phases run over this table, so a further window needs just its two functions and
// an entry here.
const Fenster kFenster[] = {
    {"medication costs", &medikamentkosten, &medikamentkosten_basis, 2.0, "QTableWidget"},
    {"co-payment totals", &zuzahlung_gesamt, &zuzahlung_gesamt_basis, 2.0, "QTableWidget"},
    {"doctor and total cost lists", &arzt_und_gesamt, &arzt_und_gesamt_basis, 2.0, "2 QTableWidgets"},
    {"medication table", &medikamententabelle, &medikamententabelle_basis, 2.0, "QTableWidget"},
    {"chart window", &diagrammfenster, &diagrammfenster_basis, 1.5, "QChartView, 2 lines"},
    {"blood-pressure list with its chart", &blutdruckliste, &blutdruckliste_basis, 2.0, "QTableWidget+QChartView"},
    {"chart choice \"Diagramm Salvorantesbuch\"", &diagrammwahl, &diagrammwahl_basis, 2.0,
     "the visits' dates read once"},
    {"health-book table, first opening", &buchtabelle, &buchtabelle_basis, 2.0, "QTableWidget"},
};

std::string f2(const char* fmt, double a, double b) {
    char t[160];
    // The format has to take exactly two floating-point values; a longer result is cut to the
    // buffer.
    std::snprintf(t, sizeof t, fmt, a, b);
    return t;
}

}  // namespace

void fensterzeiten(const QString& wurzel, int wiederholungen, const QString& nur, const Tabellenzeile& zeile) {
    const QString voll = wurzel + QStringLiteral("/fenster10000");
    if (!fenster_ordner_anlegen(voll, 10000)) {
        std::fprintf(stderr, "the window benchmark's files could not be written\n");
        return;
    }
    bereiche_einrichten();
    ordner_oeffnen(voll);
    // The font database is set up as after the main window's first paint.
    QFontMetrics(QApplication::font()).height();
    for (const Fenster& f : kFenster) {
        // The selection is a prefix: "chart" takes the chart window and the chart choice, an empty
        // one takes everything.
        if (!nur.isEmpty() && !QString::fromUtf8(f.name).startsWith(nur)) continue;
        // One opening of each first: the singletons are built, the chart module loaded.
        f.oeffnen(false);
        f.basis();
        std::vector<double> r, tp, tb, lesen;
        for (int i = 0; i < wiederholungen; ++i) {
            // Alternating, each pair close together in time: the load of the machine falls on both.
            const double b = f.basis();
            const long long vorher = gelesene_bytes();
            const double p = f.oeffnen(false);
            // The counter is read directly around the opening, so the baseline's reading stays out
            // of it.
            lesen.push_back(static_cast<double>(gelesene_bytes() - vorher) / 1e6);
            // A pair with a failed half is dropped as a whole, so the ratio is formed from times
            // of the same round.
            if (b <= 0 || p <= 0) continue;
            tb.push_back(b);
            tp.push_back(p);
            r.push_back(p / b);
        }
        // The median of the ratios, not the ratio of the medians: 0.15 s against 0.10 s and, under
        // load, 0.30 s against 0.20 s both give 1.5. Without a usable pair it is 0, so the verdict
        // below also asks for r not to be empty.
        const double m = median(r);
        char ziel[16];
        std::snprintf(ziel, sizeof ziel, "<= %.1f x", f.ziel);
        zeile(std::string(f.name) + ", 10,000 records", f2("%.2f x (%.3f s)", m, median(tp)),
              std::string(f.basis_name) + " " + f2("%.3f s; window read %.0f MB", median(tb), median(lesen)), ziel,
              !r.empty() && m <= f.ziel);
    }
    // Growth: the thread's CPU time, so that the load of the machine does not count.
    std::vector<std::vector<double>> zeiten(std::size(kFenster));
    // The sizes have to rise and double, because the evaluation takes the first time as 1k, the
    // last as 8k and the steps between as doublings.
    for (int n : {1000, 2000, 4000, 8000}) {
        const QString ordner = wurzel + QStringLiteral("/fenster%1").arg(n);
        if (!fenster_ordner_anlegen(ordner, n)) return;
        ordner_oeffnen(ordner);
        for (std::size_t k = 0; k < std::size(kFenster); ++k) {
            if (!nur.isEmpty() && !QString::fromUtf8(kFenster[k].name).startsWith(nur)) continue;
            // The first opening on a new folder is not counted.
            kFenster[k].oeffnen(true);
            std::vector<double> t;
            // At least five openings, otherwise half the repetitions: 20 give 10.
            for (int i = 0; i < std::max(5, wiederholungen / 2); ++i) t.push_back(kFenster[k].oeffnen(true));
            zeiten[k].push_back(median(t));
        }
        // The global state still names this folder afterwards, so code that runs later has to open
        // a folder of its own.
        QDir(ordner).removeRecursively();
    }
    for (std::size_t k = 0; k < std::size(kFenster); ++k) {
        const std::vector<double>& z = zeiten[k];
        // Windows left out by the selection have no times here.
        if (z.size() < 2) continue;
        // Each step is printed; the goal holds for the growth from 1k to 8k as a whole, per
        // doubling (single steps of a few milliseconds swing with the machine's caches).
        std::string werte;
        for (std::size_t i = 1; i < z.size(); ++i) {
            char t[16];
            std::snprintf(t, sizeof t, "%.2f ", z[i] / z[i - 1]);
            werte += t;
        }
        // The geometric mean of the steps, in which the middle sizes cancel out: 0.010 s at 1k and
        // 0.080 s at 8k give the cube root of 8, which is 2, the value of linear growth. The limit
        // of 2.2 allows about 10.6 times the time for 8 times the records.
        const double je_verdopplung = std::pow(z.back() / z.front(), 1.0 / double(z.size() - 1));
        char mittel[32];
        std::snprintf(mittel, sizeof mittel, "(%.2f) ", je_verdopplung);
        zeile(std::string(kFenster[k].name) + ", 1k->8k", werte + mittel + "per doubling",
              f2("CPU 1k %.3f s, 8k %.3f s", z.front(), z.back()), "<= 2.2 x", je_verdopplung <= 2.2);
    }
}
