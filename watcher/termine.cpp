/*
 * Turns the bytes of the appointment file into the texts the window shows. termine_lesen copies
 * out the fixed-size records, and faellige_termine filters them by date and formats those that are
 * due. The current day comes in as a parameter, so the caller decides what counts as today.
 */
#include "termine.h"

#include <QFile>
#include <cstring>

#include "platform/datum.h"

namespace waechter {

QList<TTermin_satz> termine_lesen(const QString& pfad) {
    QList<TTermin_satz> r;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return r;
    // One read of the whole file: the main program may rewrite it while the watcher runs.
    const QByteArray b = f.readAll();
    // The division drops a partial last record. The raw copy below requires the struct's memory
    // layout to equal the file's.
    const qsizetype n = b.size() / static_cast<qsizetype>(sizeof(TTermin_satz));
    r.resize(n);
    if (n > 0) std::memcpy(r.data(), b.constData(), static_cast<std::size_t>(n) * sizeof(TTermin_satz));
    return r;
}

std::optional<QDate> termin_datum(const QString& text, const QDate& heute) { return datum_lesen(text, heute); }

// With the 10th and a vorlauf of 3 this holds from the 7th to the 10th; a negative vorlauf is
// never due.
bool faellig(const QDate& datum, int vorlauf, const QDate& heute) {
    return datum.addDays(-static_cast<qint64>(vorlauf)) <= heute && heute <= datum;
}

QList<Termin> faellige_termine(const QList<TTermin_satz>& saetze, const QDate& heute) {
    QList<Termin> r;
    for (const TTermin_satz& s : saetze) {
        const QString datum = s.datum.get();
        if (datum == QStringLiteral("  .  .    ")) continue;
        const std::optional<QDate> d = termin_datum(datum, heute);
        if (!d || !faellig(*d, s.vorlauf, heute)) continue;
        // Filled by position, and all fields are strings: swapping two would still compile.
        r.push_back(
            {s.arzt.get(), s.patient.get(), s.hinweis.get(), datum_text_aus(*d), zeit_vollstaendig(s.uhrzeit.get())});
    }
    return r;
}

QString datum_zeile(const Termin& t) { return (t.datum + QStringLiteral("     >>    ") + t.uhrzeit).left(31); }

QString ueberschrift(const QDate& heute) {
    static const char* const kTage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag",  "Sonntag"};
    const int tag = heute.dayOfWeek();
    const QString name = tag >= 1 && tag <= 7 ? QString::fromUtf8(kTage[tag - 1]) : QString();
    const QString datum = QStringLiteral("%1.%2.%3")
                              .arg(heute.day(), 2, 10, QChar(u'0'))
                              .arg(heute.month(), 2, 10, QChar(u'0'))
                              .arg(heute.year(), 4, 10, QChar(u'0'));
    // The longest weekday, "Donnerstag", gives 10 + 10 + 6 + 10 = 36 characters, so it just fits.
    return (QStringLiteral("Heute ist ") + name.left(10) + QStringLiteral(" der  ") + datum).left(36);
}

}  // namespace waechter
