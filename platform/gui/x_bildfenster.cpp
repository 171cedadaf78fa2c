#include "x_bildfenster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QSysInfo>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include <X11/Xlib.h>  // last: its macros

struct XBildfenster::Daten {
    xcb_connection_t* c = nullptr;
    xcb_window_t wurzel = 0;
    xcb_window_t fenster = 0;
    xcb_pixmap_t bild = 0;
    xcb_gcontext_t gc = 0;
    QSize groesse;
    std::size_t je_anfrage = 0;  // bytes of picture one request may carry
    bool ok = false;

    ~Daten() {
        if (c) xcb_disconnect(c);
    }

    // Connects to the display and finds its screen: nullptr when either fails.
    const xcb_screen_t* verbinden(const QByteArray& anzeige, const QSize& g);
    // The picture, its graphics context and the unmapped window painted from it.
    void fenster_anlegen(const QRect& lage, xcb_visualid_t visual);

    // A round trip: every request before it is done by the server. False when the connection
    // failed or a request before it was refused.
    bool abgleichen() {
        xcb_generic_error_t* fehler = nullptr;
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), &fehler));
        bool gut = !fehler && !xcb_connection_has_error(c);
        std::free(fehler);
        // Refused requests come as errors among the events; this window has no others but
        // the ones of its mapping, which are not needed once it is done.
        while (xcb_generic_event_t* e = xcb_poll_for_queued_event(c)) {
            if (e->response_type == 0) gut = false;
            std::free(e);
        }
        return gut;
    }

    bool senden(xcb_drawable_t ziel, const QPoint& wo, const QImage& b) {
        const std::size_t zeile = static_cast<std::size_t>(b.width()) * 4;
        if (b.isNull() || static_cast<std::size_t>(b.bytesPerLine()) != zeile || zeile > je_anfrage) return false;
        const auto hoehe = static_cast<std::size_t>(b.height());
        const int je = static_cast<int>(std::min(je_anfrage / zeile, hoehe));
        for (int y = 0; y < b.height(); y += je) {
            const int n = std::min(je, b.height() - y);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, ziel, gc, static_cast<uint16_t>(b.width()),
                          static_cast<uint16_t>(n), static_cast<int16_t>(wo.x()), static_cast<int16_t>(wo.y() + y), 0,
                          24, static_cast<uint32_t>(zeile * static_cast<std::size_t>(n)), b.constScanLine(y));
        }
        return true;
    }
};

namespace {
// The screen numbered in the display's name, its visual a true colour of 8 bits each for red,
// green and blue, and pictures of its depth with 32 bits a pixel in this machine's byte order:
// the layout of an opaque 32-bit QImage.
const xcb_screen_t* passender_bildschirm(xcb_connection_t* c, int nummer) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const auto eigene_ordnung = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                               : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != eigene_ordnung) return nullptr;
    bool format_ok = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) format_ok = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!format_ok) return nullptr;
    auto s = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < nummer && s.rem; ++i) xcb_screen_next(&s);
    if (!s.rem || s.data->root_depth != 24) return nullptr;
    for (auto t = xcb_screen_allowed_depths_iterator(s.data); t.rem; xcb_depth_next(&t)) {
        if (t.data->depth != 24) continue;
        for (auto v = xcb_depth_visuals_iterator(t.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == s.data->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                               v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff
                           ? s.data
                           : nullptr;
    }
    return nullptr;
}

void eigenschaft(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t typ, uint8_t format,
                 uint32_t anzahl, const void* daten) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, typ, format, anzahl, daten);
}

// The atoms the window's properties name.
enum AtomNr { kName, kUtf8, kTyp, kTypSplash, kTypKde, kTypNormal, kPid, kAtome };
const char* const kAtomNamen[kAtome] = {"_NET_WM_NAME",
                                        "UTF8_STRING",
                                        "_NET_WM_WINDOW_TYPE",
                                        "_NET_WM_WINDOW_TYPE_SPLASH",
                                        "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
                                        "_NET_WM_WINDOW_TYPE_NORMAL",
                                        "_NET_WM_PID"};
using Atome = std::array<xcb_atom_t, kAtome>;
using Atomfragen = std::array<xcb_intern_atom_cookie_t, kAtome>;

Atomfragen atome_erfragen(xcb_connection_t* c) {
    Atomfragen fragen{};
    for (std::size_t i = 0; i < kAtome; ++i)
        fragen[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(kAtomNamen[i])), kAtomNamen[i]);
    return fragen;
}

// The answers to atome_erfragen; none when one failed.
std::optional<Atome> atome_lesen(xcb_connection_t* c, const Atomfragen& fragen) {
    Atome atom{};
    for (std::size_t i = 0; i < kAtome; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, fragen[i], nullptr);
        if (!r) return std::nullopt;
        atom[i] = r->atom;
        std::free(r);
    }
    return atom;
}

// Title, class and kind: a splash of no frame (the manager's own hint for that too), else a normal window.
void namen_setzen(xcb_connection_t* c, xcb_window_t w, const XBildfenster::Angaben& a, const Atome& atom) {
    const QByteArray titel = a.titel.toUtf8();
    const QByteArray titel_latin = a.titel.toLatin1();
    eigenschaft(c, w, atom[kName], atom[kUtf8], 8, static_cast<uint32_t>(titel.size()), titel.constData());
    eigenschaft(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, static_cast<uint32_t>(titel_latin.size()),
                titel_latin.constData());
    eigenschaft(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<uint32_t>(a.klasse.size()),
                a.klasse.constData());
    const uint32_t typen[] = {atom[kTypSplash], atom[kTypKde], atom[kTypNormal]};
    eigenschaft(c, w, atom[kTyp], XCB_ATOM_ATOM, 32, 3, typen);
}

// Placed and sized by the program, of a fixed size; the process and machine it belongs to.
void lage_setzen(xcb_connection_t* c, xcb_window_t w, const QRect& lage, const Atome& atom) {
    const auto breite = static_cast<uint16_t>(lage.width()), hoehe = static_cast<uint16_t>(lage.height());
    enum : uint32_t { kUsLage = 1, kUsGroesse = 2, kMinimum = 16, kMaximum = 32, kSchwerkraft = 512 };
    uint32_t massen[18] = {kUsLage | kUsGroesse | kMinimum | kMaximum | kSchwerkraft};
    massen[1] = static_cast<uint32_t>(lage.x());
    massen[2] = static_cast<uint32_t>(lage.y());
    massen[3] = massen[5] = massen[7] = breite;
    massen[4] = massen[6] = massen[8] = hoehe;
    massen[17] = XCB_GRAVITY_STATIC;
    eigenschaft(c, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, massen);
    enum : uint32_t { kEingabe = 1, kZustand = 2, kNormal = 1 };
    const uint32_t hinweise[9] = {kEingabe | kZustand, 1, kNormal};
    eigenschaft(c, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hinweise);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    eigenschaft(c, w, atom[kPid], XCB_ATOM_CARDINAL, 32, 1, &pid);
    char rechner[256] = {};
    if (::gethostname(rechner, sizeof rechner - 1) == 0)
        eigenschaft(c, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8, static_cast<uint32_t>(std::strlen(rechner)),
                    rechner);
}
}  // namespace

const xcb_screen_t* XBildfenster::Daten::verbinden(const QByteArray& anzeige, const QSize& g) {
    int nummer = 0;
    c = xcb_connect(anzeige.isEmpty() ? nullptr : anzeige.constData(), &nummer);
    if (xcb_connection_has_error(c)) return nullptr;
    const xcb_screen_t* s = passender_bildschirm(c, nummer);
    if (!s) return nullptr;
    wurzel = s->root;
    groesse = g;
    // The longest request the server takes, less the put request's own fields.
    je_anfrage = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - sizeof(xcb_put_image_request_t);
    return s;
}

void XBildfenster::Daten::fenster_anlegen(const QRect& lage, xcb_visualid_t visual) {
    const auto breite = static_cast<uint16_t>(groesse.width()), hoehe = static_cast<uint16_t>(groesse.height());
    bild = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, bild, wurzel, breite, hoehe);
    gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, bild, 0, nullptr);

    // The server paints the window from the picture wherever it is exposed.
    fenster = xcb_generate_id(c);
    const uint32_t werte[] = {bild, 0, 1, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, 24, fenster, wurzel, static_cast<int16_t>(lage.x()), static_cast<int16_t>(lage.y()), breite,
                      hoehe, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_SAVE_UNDER | XCB_CW_EVENT_MASK, werte);
}

XBildfenster::XBildfenster(const Angaben& a) : d_(std::make_unique<Daten>()) {
    Daten& d = *d_;
    if (a.lage.isEmpty()) return;
    const xcb_screen_t* s = d.verbinden(a.anzeige, a.lage.size());
    if (!s) return;
    const Atomfragen fragen = atome_erfragen(d.c);
    d.fenster_anlegen(a.lage, s->root_visual);
    const std::optional<Atome> atom = atome_lesen(d.c, fragen);
    if (!atom) return;
    namen_setzen(d.c, d.fenster, a, *atom);
    lage_setzen(d.c, d.fenster, a.lage, *atom);
    d.ok = d.abgleichen();
}

XBildfenster::~XBildfenster() = default;

std::optional<XBildfenster::Angaben> XBildfenster::fuer_die_anwendung(const QRect& lage) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* anzeige = x ? x->display() : nullptr;
    if (!anzeige) return std::nullopt;
    // The class as the toolkit gives its windows: the instance named by RESOURCE_NAME or the
    // program file, the class by the application's name.
    const QStringList argumente = QCoreApplication::arguments();
    QString instanz = qEnvironmentVariable("RESOURCE_NAME");
    if (instanz.isEmpty() && !argumente.isEmpty()) instanz = QFileInfo(argumente.first()).fileName();
    QString klasse = QCoreApplication::applicationName();
    if (klasse.isEmpty()) {
        klasse = instanz;
        if (!klasse.isEmpty()) klasse[0] = klasse[0].toUpper();
    }
    return Angaben{QByteArray(XDisplayString(anzeige)), lage, QGuiApplication::applicationDisplayName(),
                   instanz.toLocal8Bit() + '\0' + klasse.toLocal8Bit() + '\0'};
}

bool XBildfenster::ok() const { return d_->ok; }

quint32 XBildfenster::fenster() const { return d_->ok ? d_->fenster : 0; }

bool XBildfenster::teil_setzen(const QPoint& wo, const QImage& teil) {
    const bool passt = QRect(QPoint(), d_->groesse).contains(QRect(wo, teil.size()));
    if (!d_->ok || teil.format() != QImage::Format_RGB32 || !passt) return false;
    return d_->senden(d_->bild, wo, teil) && !xcb_connection_has_error(d_->c);
}

bool XBildfenster::zeigen(int frist_ms) {
    Daten& d = *d_;
    if (!d.ok) return false;
    xcb_map_window(d.c, d.fenster);
    const auto sichtbar = [&d] {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(d.c, xcb_get_window_attributes(d.c, d.fenster), nullptr);
        const int zustand = r ? r->map_state : -1;
        std::free(r);
        return zustand;
    };
    int zustand = sichtbar();
    if (zustand < 0) return false;
    // Under a window manager the window is mapped once the manager has placed it.
    QElapsedTimer uhr;
    uhr.start();
    while (zustand != XCB_MAP_STATE_VIEWABLE && !uhr.hasExpired(frist_ms)) {
        bool abgebildet = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(d.c)) {
            abgebildet = abgebildet || (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(e);
        }
        if (xcb_connection_has_error(d.c)) return false;
        if (abgebildet) {
            zustand = sichtbar();
            continue;
        }
        pollfd p{xcb_get_file_descriptor(d.c), POLLIN, 0};
        (void)::poll(&p, 1, static_cast<int>(std::max<qint64>(1, frist_ms - uhr.elapsed())));
    }
    return !xcb_connection_has_error(d.c);
}

void XBildfenster::verbergen() {
    Daten& d = *d_;
    if (!d.ok) return;
    xcb_unmap_window(d.c, d.fenster);
    // Withdrawn for a window manager too, as the conventions ask of a client that hides a window.
    xcb_unmap_notify_event_t e{};
    e.response_type = XCB_UNMAP_NOTIFY;
    e.event = d.wurzel;
    e.window = d.fenster;
    char ereignis[32] = {};  // events go as 32 bytes
    std::memcpy(ereignis, &e, sizeof e);
    xcb_send_event(d.c, 0, d.wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   ereignis);
    (void)d.abgleichen();
}
