/*
 * Drives a scanner through libsane, which is loaded at run time, and turns the data it delivers
 * into a QImage. A session loads and initialises the library, lists devices, opens one, reads or
 * sets its options and then scans. scannen collects the raw frames and hands them to
 * scan_bild_zusammensetzen, which knows nothing of the device. Failures leave a text in fehler_.
 * abbrechen can stop a running scan from another thread; the two meet through laeuft_ and
 * abbruch_.
 */
#include "platform/scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include "platform/bibliothek.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The functions of libsane the layer uses, opened at the first session.
struct SaneFunktionen {
    decltype(&sane_init) init = nullptr;
    decltype(&sane_exit) exit = nullptr;
    decltype(&sane_get_devices) get_devices = nullptr;
    decltype(&sane_open) open = nullptr;
    decltype(&sane_close) close = nullptr;
    decltype(&sane_get_option_descriptor) get_option_descriptor = nullptr;
    decltype(&sane_control_option) control_option = nullptr;
    decltype(&sane_start) start = nullptr;
    decltype(&sane_get_parameters) get_parameters = nullptr;
    decltype(&sane_read) read = nullptr;
    decltype(&sane_cancel) cancel = nullptr;
    decltype(&sane_strstatus) strstatus = nullptr;
};
// The pointers are null until sane_laden has succeeded, so calls through them must stay behind a
// check of bereit_ or handle_.
SaneFunktionen sane_fn;

// constinit demands constant initialisation, so the object is usable whatever order other globals
// are built in.
constinit CBibliothek sane_bibliothek("libsane.so.1");

bool sane_laden() {
    return sane_bibliothek.laden([](CBibliothek& b) {
        // The chain stops at the first function not found, so the callback reports success only
        // with the full set.
        return b.funktion("sane_init", sane_fn.init) &&
               b.funktion("sane_exit", sane_fn.exit) &&
               b.funktion("sane_get_devices", sane_fn.get_devices) &&
               b.funktion("sane_open", sane_fn.open) &&
               b.funktion("sane_close", sane_fn.close) &&
               b.funktion("sane_get_option_descriptor", sane_fn.get_option_descriptor) &&
               b.funktion("sane_control_option", sane_fn.control_option) &&
               b.funktion("sane_start", sane_fn.start) &&
               b.funktion("sane_get_parameters", sane_fn.get_parameters) &&
               b.funktion("sane_read", sane_fn.read) &&
               b.funktion("sane_cancel", sane_fn.cancel) &&
               b.funktion("sane_strstatus", sane_fn.strstatus);
    });
}

SANE_Handle h(void* p) { return static_cast<SANE_Handle>(p); }

QString status_text(SANE_Status s) { return QString::fromLocal8Bit(sane_fn.strstatus(s)); }

// One sample of a line as 0..255 (depth 16: the high byte of the native value).
inline int probe(const uchar* zeile, int i, int tiefe) {
    if (tiefe == 16) {
        // Copied rather than read through a cast pointer, since the line need not be aligned for
        // 16-bit access. 0xABCD gives 0xAB on either byte order.
        quint16 w;
        std::memcpy(&w, zeile + 2 * i, 2);
        return w >> 8;
    }
    if (tiefe == 8) return zeile[i];
    // The result here is 0 or 1, not 0..255, so callers have to scale it. Sample 10 lies in byte 1
    // and is shifted down by 5.
    return (zeile[i >> 3] >> (7 - (i & 7))) & 1;  // depth 1, leftmost pixel in the top bit
}

// Other depths must be refused before probe() is called, because it would read them as single
// bits.
bool tiefe_gueltig(int t) { return t == 1 || t == 8 || t == 16; }

}  // namespace

// Returns a null image on failure, with the reason in `fehler` if that is not null; on success
// `fehler` is left untouched.
QImage scan_bild_zusammensetzen(const std::vector<ScanRahmen>& rahmen, QString* fehler) {
    auto scheitern = [fehler](const char* text) {
        if (fehler) *fehler = QString::fromLatin1(text);
        return QImage();
    };
    if (rahmen.empty()) return scheitern("no frame");
    const ScanRahmen& erster = rahmen.front();
    const int breite = erster.pixel_pro_zeile;
    if (breite <= 0 || erster.bytes_pro_zeile <= 0 || !tiefe_gueltig(erster.tiefe)) return scheitern("bad parameters");
    // The height comes from the data received, not from an announced line count. The division
    // drops a partial line: 1000 bytes at 300 per line give 3 lines.
    const int zeilen = static_cast<int>(erster.daten.size() / erster.bytes_pro_zeile);
    if (zeilen <= 0) return scheitern("no lines");
    // Bytes the samples of one line need; a line may be padded behind them.
    auto bedarf = [](const ScanRahmen& r, int kanaele) {
        // Rounds up to whole bytes: 10 pixels of 3 one-bit channels are 30 bits and need 4 bytes.
        // Widening the first factor keeps the product from overflowing an int.
        return (static_cast<qint64>(r.pixel_pro_zeile) * kanaele * r.tiefe + 7) / 8;
    };

    if (erster.art == ScanRahmen::Art::Grau || erster.art == ScanRahmen::Art::Rgb) {
        if (rahmen.size() != 1) return scheitern("unexpected frames");
        const bool rgb = erster.art == ScanRahmen::Art::Rgb;
        const int kanaele = rgb ? 3 : 1;
        if (bedarf(erster, kanaele) > erster.bytes_pro_zeile) return scheitern("line too short");
        QImage bild(breite, zeilen, rgb ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
        if (bild.isNull()) return scheitern("out of memory");
        const uchar* quelle = reinterpret_cast<const uchar*>(erster.daten.constData());
        for (int y = 0; y < zeilen; ++y) {
            // Steps by the frame's own line length, which skips any padding behind the samples.
            const uchar* z = quelle + static_cast<qint64>(y) * erster.bytes_pro_zeile;
            // Fetched for each row, because QImage pads its rows to 4 bytes and the target is not
            // one continuous run.
            uchar* ziel = bild.scanLine(y);
            if (erster.tiefe == 1) {
                // Counts samples, not pixels: in colour, pixel 2 starts at sample 6.
                for (int i = 0; i < breite * kanaele; ++i) {
                    const int bit = probe(z, i, 1);
                    // Gray: 1 is black. Colour: a set bit is the channel at full strength.
                    ziel[i] = rgb ? (bit ? 255 : 0) : (bit ? 0 : 255);
                }
            } else {
                for (int i = 0; i < breite * kanaele; ++i) ziel[i] = static_cast<uchar>(probe(z, i, erster.tiefe));
            }
        }
        return bild;
    }

    // Three-pass: one frame per colour.
    if (rahmen.size() != 3) return scheitern("three-pass scan without three frames");
    const ScanRahmen* kanal[3] = {nullptr, nullptr, nullptr};
    for (const ScanRahmen& r : rahmen) {
        // The colour decides the slot, so the three passes may come in any order.
        int k = r.art == ScanRahmen::Art::Rot ? 0 : r.art == ScanRahmen::Art::Gruen ? 1 : r.art == ScanRahmen::Art::Blau ? 2 : -1;
        // With exactly three frames, refusing foreign and repeated colours guarantees that all
        // three slots are filled after the loop.
        if (k < 0 || kanal[k]) return scheitern("mixed frames");
        if (r.pixel_pro_zeile != breite || !tiefe_gueltig(r.tiefe) || r.bytes_pro_zeile <= 0 ||
            bedarf(r, 1) > r.bytes_pro_zeile)
            return scheitern("frames differ");
        kanal[k] = &r;
    }
    int hoehe = zeilen;
    // The shortest pass sets the height, so no channel is read past its end: 100, 100 and 98 lines
    // give 98.
    for (const ScanRahmen* r : kanal) hoehe = std::min<int>(hoehe, static_cast<int>(r->daten.size() / r->bytes_pro_zeile));
    if (hoehe <= 0) return scheitern("no lines");
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    if (bild.isNull()) return scheitern("out of memory");
    for (int k = 0; k < 3; ++k) {
        const ScanRahmen& r = *kanal[k];
        const uchar* quelle = reinterpret_cast<const uchar*>(r.daten.constData());
        for (int y = 0; y < hoehe; ++y) {
            const uchar* z = quelle + static_cast<qint64>(y) * r.bytes_pro_zeile;
            uchar* ziel = bild.scanLine(y);
            for (int x = 0; x < breite; ++x) {
                int v = probe(z, x, r.tiefe);
                if (r.tiefe == 1) v = v ? 255 : 0;
                // Each pass fills every third byte, starting at its channel: green (k = 1) of
                // pixel 2 goes to byte 7.
                ziel[3 * x + k] = static_cast<uchar>(v);
            }
        }
    }
    return bild;
}

// Does not throw on failure; bereit_ becomes true only if sane_init succeeded, and the other
// methods rely on it.
ScannerSitzung::ScannerSitzung() {
    if (!sane_laden()) {
        fehler_ = sane_bibliothek.fehler();
        return;
    }
    SANE_Int version = 0;
    // The null argument means no authorisation callback, so a device asking for a password cannot
    // get one through this session.
    const SANE_Status s = sane_fn.init(&version, nullptr);
    bereit_ = s == SANE_STATUS_GOOD;
    if (!bereit_) fehler_ = status_text(s);
}

// The order matters: a running scan is cancelled first, then the device closed, and only then the
// library shut down, which would invalidate the handle. sane_exit is called only after a
// successful sane_init.
ScannerSitzung::~ScannerSitzung() {
    abbrechen();
    schliessen();
    if (bereit_) sane_fn.exit();
}

std::vector<ScannerGeraet> ScannerSitzung::geraete() {
    std::vector<ScannerGeraet> r;
    if (!bereit_) return r;
    const SANE_Device** liste = nullptr;
    // SANE_FALSE includes devices reached over the network. The list belongs to libsane and is
    // valid only until the next such call or sane_exit, which is why its strings are copied.
    const SANE_Status s = sane_fn.get_devices(&liste, SANE_FALSE);
    if (s != SANE_STATUS_GOOD || !liste) {
        fehler_ = status_text(s);
        return r;
    }
    // The list ends with a null pointer.
    for (int i = 0; liste[i]; ++i) {
        const SANE_Device* d = liste[i];
        ScannerGeraet g;
        g.name = QString::fromLocal8Bit(d->name ? d->name : "");
        const QString hersteller = QString::fromLocal8Bit(d->vendor ? d->vendor : "").trimmed();
        const QString modell = QString::fromLocal8Bit(d->model ? d->model : "").trimmed();
        g.bezeichnung = (hersteller + u' ' + modell).trimmed();
        if (g.bezeichnung.isEmpty()) g.bezeichnung = g.name;
        // The device name tells two units of the same model apart, as in "Maker Model (name)".
        g.bezeichnung += QStringLiteral(" (") + g.name + u')';
        // An entry without a name is left out, because sane_open takes an empty name as a request
        // for the first device.
        if (!g.name.isEmpty()) r.push_back(std::move(g));
    }
    return r;
}

bool ScannerSitzung::oeffnen(const QString& name) {
    // The old device is closed first, so after a failed attempt none is open, not the previous
    // one.
    schliessen();
    if (!bereit_) return false;
    SANE_Handle neu = nullptr;
    const QByteArray n = name.toLocal8Bit();
    const SANE_Status s = sane_fn.open(n.constData(), &neu);
    if (s != SANE_STATUS_GOOD || !neu) {
        fehler_ = status_text(s);
        return false;
    }
    handle_ = neu;
    return true;
}

void ScannerSitzung::schliessen() {
    if (!handle_) return;
    sane_fn.close(h(handle_));
    // Clearing the handle makes a second call harmless; both oeffnen and the destructor call this
    // without checking.
    handle_ = nullptr;
}

// Gives the option's number, or -1 when no device is open or the option is missing or inactive.
// Nothing is cached, because setting one option can switch others on or off.
int ScannerSitzung::option_nummer(const char* name) const {
    if (!handle_) return -1;
    // Option 0 holds the number of options, so the search starts at 1 and ends at the first null
    // descriptor.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* o = sane_fn.get_option_descriptor(h(handle_), i);
        if (!o) return -1;
        if (o->name && std::strcmp(o->name, name) == 0) return SANE_OPTION_IS_ACTIVE(o->cap) ? i : -1;
    }
}

// Collects what the open device offers for mode and resolution. An option that is missing or of an
// unexpected type leaves its fields at their defaults, so without a device the result is simply
// the default one.
ScannerOptionen ScannerSitzung::optionen() const {
    ScannerOptionen r;
    if (const int n = option_nummer(SANE_NAME_SCAN_MODE); n > 0) {
        const SANE_Option_Descriptor* o = sane_fn.get_option_descriptor(h(handle_), n);
        if (o->type == SANE_TYPE_STRING && o->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
            for (const SANE_String_Const* s = o->constraint.string_list; s && *s; ++s) r.modi << QString::fromLatin1(*s);
            // For strings the option size is the buffer size the backend may fill, including the
            // closing zero.
            QByteArray wert(o->size > 0 ? o->size : 1, '\0');
            if (sane_fn.control_option(h(handle_), n, SANE_ACTION_GET_VALUE, wert.data(), nullptr) == SANE_STATUS_GOOD)
                r.modus = QString::fromLatin1(wert.constData());
        }
    }
    if (const int n = option_nummer(SANE_NAME_SCAN_RESOLUTION); n > 0) {
        const SANE_Option_Descriptor* o = sane_fn.get_option_descriptor(h(handle_), n);
        const bool fest = o->type == SANE_TYPE_FIXED;
        if ((fest || o->type == SANE_TYPE_INT) && o->size >= static_cast<SANE_Int>(sizeof(SANE_Word))) {
            // Fixed-point values are rounded to the nearest whole number, so 299.99 becomes 300
            // and not 299.
            auto zahl = [fest](SANE_Word w) { return fest ? static_cast<int>(SANE_UNFIX(w) + 0.5) : static_cast<int>(w); };
            SANE_Word wert = 0;
            if (sane_fn.control_option(h(handle_), n, SANE_ACTION_GET_VALUE, &wert, nullptr) == SANE_STATUS_GOOD) {
                r.hat_aufloesung = true;
                r.aufloesung = zahl(wert);
                if (o->constraint_type == SANE_CONSTRAINT_WORD_LIST && o->constraint.word_list) {
                    const SANE_Word* l = o->constraint.word_list;
                    // Element 0 of a SANE word list is the number of values after it: {3, 75, 150,
                    // 300} gives 75, 150 and 300.
                    for (SANE_Word i = 1; i <= l[0]; ++i) r.aufloesungen.push_back(zahl(l[i]));
                } else if (o->constraint_type == SANE_CONSTRAINT_RANGE && o->constraint.range) {
                    // Keeps the lower limit positive even if the device reports 0.
                    r.aufloesung_min = std::max(1, zahl(o->constraint.range->min));
                    r.aufloesung_max = zahl(o->constraint.range->max);
                } else {
                    // Without a constraint the device names no limits, so a wide range is assumed
                    // here.
                    r.aufloesung_min = 1;
                    r.aufloesung_max = 9600;
                }
                // A current value outside what the device offers (the test backend reports one)
                // gives way to 150 dpi, or the listed value nearest to it.
                const bool gueltig = r.aufloesungen.empty()
                                         ? r.aufloesung >= r.aufloesung_min && r.aufloesung <= r.aufloesung_max
                                         : std::find(r.aufloesungen.begin(), r.aufloesungen.end(), r.aufloesung) !=
                                               r.aufloesungen.end();
                if (!gueltig) {
                    if (r.aufloesungen.empty()) {
                        // std::clamp requires the lower bound not to exceed the upper, which the
                        // max() ensures. A range of 200 to 1200 gives 200, one of 1 to 9600 gives
                        // 150.
                        r.aufloesung = std::clamp(150, r.aufloesung_min, std::max(r.aufloesung_min, r.aufloesung_max));
                    } else {
                        r.aufloesung = r.aufloesungen.front();
                        // The strict comparison keeps the earlier entry on a tie: of 100 and 200,
                        // listed in that order, 100 stays.
                        for (int a : r.aufloesungen)
                            if (std::abs(a - 150) < std::abs(r.aufloesung - 150)) r.aufloesung = a;
                    }
                }
            }
        }
    }
    return r;
}

// Converts the text to the type the option declares and sends it to the device. Returns false with
// a reason in fehler_ if the option is not available or settable, the text does not fit the type,
// or the device refuses.
bool ScannerSitzung::option_setzen(const char* name, const QString& wert) {
    const int n = option_nummer(name);
    if (n <= 0) {
        fehler_ = QStringLiteral("option %1 not available").arg(QString::fromLatin1(name));
        return false;
    }
    const SANE_Option_Descriptor* o = sane_fn.get_option_descriptor(h(handle_), n);
    if (!SANE_OPTION_IS_SETTABLE(o->cap)) {
        fehler_ = QStringLiteral("option %1 not settable").arg(QString::fromLatin1(name));
        return false;
    }
    // Stays in force for types without a case below, such as buttons and groups, so they end as an
    // error.
    SANE_Status s = SANE_STATUS_INVAL;
    SANE_Int info = 0;
    switch (o->type) {
    case SANE_TYPE_STRING: {
        QByteArray puffer = wert.toLatin1();
        // An equal length is refused as well, since the closing zero needs a place: size 5 takes
        // at most 4 characters.
        if (puffer.size() >= o->size) {
            fehler_ = QStringLiteral("value too long");
            return false;
        }
        // Padded with zeros to the full option size, which is the length the backend may read.
        puffer.resize(o->size, '\0');
        s = sane_fn.control_option(h(handle_), n, SANE_ACTION_SET_VALUE, puffer.data(), &info);
        break;
    }
    case SANE_TYPE_BOOL: {
        // Any text other than "true" or "1" switches the option off.
        SANE_Word w = (wert == QLatin1String("true") || wert == QLatin1String("1")) ? SANE_TRUE : SANE_FALSE;
        s = sane_fn.control_option(h(handle_), n, SANE_ACTION_SET_VALUE, &w, &info);
        break;
    }
    case SANE_TYPE_INT:
    case SANE_TYPE_FIXED: {
        bool ok = false;
        const double d = wert.toDouble(&ok);
        if (!ok) {
            fehler_ = QStringLiteral("not a number");
            return false;
        }
        // A vector option (the test backend has none of those among the settings used) gets its first element.
        const int anzahl = std::max<int>(1, o->size / static_cast<int>(sizeof(SANE_Word)));
        // As long as the option itself, because the backend reads that many words; each holds the
        // same value. An integer option cuts off decimals, so "2.7" is sent as 2.
        std::vector<SANE_Word> w(static_cast<std::size_t>(anzahl),
                                 o->type == SANE_TYPE_FIXED ? SANE_FIX(d) : static_cast<SANE_Word>(d));
        s = sane_fn.control_option(h(handle_), n, SANE_ACTION_SET_VALUE, w.data(), &info);
        break;
    }
    default: break;
    }
    if (s != SANE_STATUS_GOOD) {
        fehler_ = status_text(s);
        return false;
    }
    return true;
}

// Blocks until the page is read, fails or is cancelled. `bild` may be null and is written only
// when the result is Fertig.
ScanErgebnis ScannerSitzung::scannen(QImage* bild) {
    if (!handle_) {
        fehler_ = QStringLiteral("no device open");
        return ScanErgebnis::Fehler;
    }
    laeuft_ = true;
    abbruch_ = false;
    std::vector<ScanRahmen> rahmen;
    ScanErgebnis ergebnis = ScanErgebnis::Fertig;
    std::vector<SANE_Byte> puffer(64 * 1024);
    for (;;) {
        // One round per frame. A cancel that arrived between two passes is honoured here without
        // starting the next one.
        SANE_Status s = abbruch_ ? SANE_STATUS_CANCELLED : sane_fn.start(h(handle_));
        SANE_Parameters p{};
        if (s == SANE_STATUS_GOOD) s = sane_fn.get_parameters(h(handle_), &p);
        if (s != SANE_STATUS_GOOD) {
            ergebnis = s == SANE_STATUS_CANCELLED ? ScanErgebnis::Abgebrochen : ScanErgebnis::Fehler;
            fehler_ = status_text(s);
            break;
        }
        ScanRahmen r;
        switch (p.format) {
        case SANE_FRAME_GRAY: r.art = ScanRahmen::Art::Grau; break;
        case SANE_FRAME_RGB: r.art = ScanRahmen::Art::Rgb; break;
        case SANE_FRAME_RED: r.art = ScanRahmen::Art::Rot; break;
        case SANE_FRAME_GREEN: r.art = ScanRahmen::Art::Gruen; break;
        case SANE_FRAME_BLUE: r.art = ScanRahmen::Art::Blau; break;
        default:
            fehler_ = QStringLiteral("unknown frame format");
            ergebnis = ScanErgebnis::Fehler;
            break;
        }
        // The break in the switch leaves only the switch, so an unknown format needs this second
        // one to leave the loop.
        if (ergebnis != ScanErgebnis::Fertig) break;
        r.tiefe = p.depth;
        r.pixel_pro_zeile = p.pixels_per_line;
        r.bytes_pro_zeile = p.bytes_per_line;
        if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0) {
            fehler_ = QStringLiteral("bad scan parameters");
            ergebnis = ScanErgebnis::Fehler;
            break;
        }
        // A known line count is read into one block; an unknown one (-1) is read to the end.
        if (p.lines > 0) r.daten.reserve(static_cast<qsizetype>(p.lines) * p.bytes_per_line);
        for (;;) {
            SANE_Int gelesen = 0;
            s = sane_fn.read(h(handle_), puffer.data(), static_cast<SANE_Int>(puffer.size()), &gelesen);
            // Appended before the status is looked at, so bytes delivered together with the final
            // status are not lost. A read may return fewer bytes than the buffer holds.
            if (gelesen > 0) r.daten.append(reinterpret_cast<const char*>(puffer.data()), gelesen);
            if (s != SANE_STATUS_GOOD) break;
        }
        // EOF is the regular end of a frame; any other status ends the scan.
        if (s != SANE_STATUS_EOF) {
            // After a cancel the backend may report some other status, so the flag decides as
            // well.
            ergebnis = s == SANE_STATUS_CANCELLED || abbruch_ ? ScanErgebnis::Abgebrochen : ScanErgebnis::Fehler;
            fehler_ = status_text(s);
            break;
        }
        // Only whole lines count.
        r.daten.truncate(r.daten.size() - r.daten.size() % r.bytes_pro_zeile);
        rahmen.push_back(std::move(r));
        if (p.last_frame) break;
        // Three passes are the most a colour scan can need, so a third frame not marked as the
        // last stops the loop.
        if (rahmen.size() >= 3) {
            fehler_ = QStringLiteral("too many frames");
            ergebnis = ScanErgebnis::Fehler;
            break;
        }
    }
    // Ends the scan (also after the last frame, as SANE wants).
    sane_fn.cancel(h(handle_));
    // A cancel that came in after the last data still counts, and the finished frames are
    // discarded.
    if (ergebnis == ScanErgebnis::Fertig && abbruch_) ergebnis = ScanErgebnis::Abgebrochen;
    if (ergebnis == ScanErgebnis::Fertig) {
        QImage b = scan_bild_zusammensetzen(rahmen, &fehler_);
        if (b.isNull()) ergebnis = ScanErgebnis::Fehler;
        else if (bild) *bild = std::move(b);
    }
    laeuft_ = false;
    return ergebnis;
}

// Does nothing unless a scan is running, so the destructor can call it unconditionally.
void ScannerSitzung::abbrechen() {
    if (!laeuft_.load()) return;
    // Set before sane_cancel, so that scannen already finds the flag when its read returns and
    // reports a cancel, not an error.
    abbruch_ = true;
    // sane_cancel may be called while another thread waits in sane_read.
    if (handle_) sane_fn.cancel(h(handle_));
}
