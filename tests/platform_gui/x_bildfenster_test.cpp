/*
 * Checks a picture window from outside: a second connection to the same X display reads back
 * pixels, map states and properties, so the assertions rest on what the server holds and not on
 * what the window object reports. The main test photographs the screen area before the window
 * exists, composes the expected picture itself, then compares the screen while the window is shown
 * and after it is hidden. Without a display name that test is skipped; the last test covers a
 * window that could not be made.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "platform/gui/x_bildfenster.h"
#include "tests/support/x_anzeige.h"

namespace {

// A second client of the display, reading what the screen shows.
class Betrachter {
public:
    // xcb_connect returns a connection object even on failure, so ok() has to be asked before
    // wurzel() follows the setup data.
    explicit Betrachter(const QString& anzeige) : c_(xcb_connect(anzeige.toLatin1().constData(), nullptr)) {}
    ~Betrachter() { xcb_disconnect(c_); }
    bool ok() const { return !xcb_connection_has_error(c_); }
    xcb_window_t wurzel() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

    // The screen's pixels in a rectangle, opaque.
    QImage bild(const QRect& r) const {
        // Reading the root window yields what is visible there, other clients' windows included.
        // The rectangle must lie wholly on the screen, otherwise the server answers with an error
        // and the result is a null image.
        xcb_get_image_reply_t* a = xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, wurzel(), static_cast<int16_t>(r.x()),
                              static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                              static_cast<uint16_t>(r.height()), ~0u),
            nullptr);
        if (!a) return {};
        // This image only borrows the reply's memory, so the deep copy must be taken before the
        // reply is freed. The stride of width * 4 presumes 32 bits per pixel.
        QImage b(xcb_get_image_data(a), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
        QImage kopie = b.copy();
        std::free(a);
        // The pad byte the server leaves as it is.
        for (int y = 0; y < kopie.height(); ++y) {
            auto* z = reinterpret_cast<QRgb*>(kopie.scanLine(y));
            for (int x = 0; x < kopie.width(); ++x) z[x] |= 0xff000000u;
        }
        return kopie;
    }

    // Returns -1 when the server gives no reply, as for a window id that no longer exists.
    int zustand(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const int z = a ? a->map_state : -1;
        std::free(a);
        return z;
    }

    // An atom nobody has interned is not created here; the property request then fails and the
    // result is empty, as it is for an unset property. The limit of 1024 counts 4-byte units, so
    // up to 4096 bytes are read.
    QByteArray eigenschaft(xcb_window_t w, const char* name) const {
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (!atom) return {};
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        std::free(atom);
        if (!p) return {};
        QByteArray wert(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
        std::free(p);
        return wert;
    }

    QByteArray atom_name(uint32_t atom) const {
        xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr);
        if (!r) return {};
        QByteArray n(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r));
        std::free(r);
        return n;
    }

private:
    xcb_connection_t* c_;
};

// Red follows x, green follows y and blue mixes both, so a shifted or mirrored picture fails the
// comparison.
QImage muster(const QSize& g) {
    QImage b(g, QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            b.setPixel(x, y, qRgb(x * 255 / g.width(), y * 255 / g.height(), (x ^ y) & 0xff));
    return b;
}

}  // namespace

// Shown, the window shows its picture with the parts set into it, as a splash of the
// application's class; hidden, it leaves the screen; freed, it is gone from the display.
TEST(XBildfenster, ZeigtSeinBildUndGehtWieder) {
    XAnzeige anzeige;
    if (anzeige.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
    Betrachter auge(anzeige.name());
    ASSERT_TRUE(auge.ok());
    const QRect lage(130, 70, 637, 491);
    const QImage unter = auge.bild(lage);
    QImage erwartet = muster(lage.size());
    QImage teil(lage.width(), 41, QImage::Format_RGB32);
    teil.fill(qRgb(0xF4, 0xF1, 0xE8));
    {
        // The inner block ends the painter before the image is compared. The strip fills the
        // bottom rows exactly: 450 + 41 = 491.
        QPainter p(&erwartet);
        p.drawImage(0, 450, teil);
    }
    xcb_window_t id = 0;
    {
        // The length 12 is given because the class text contains zero bytes, at which a plain
        // conversion would stop.
        XBildfenster f({anzeige.name().toLatin1(), lage, QStringLiteral("Prüfung"), QByteArray("pruef\0Pruef\0", 12)});
        ASSERT_TRUE(f.ok());
        id = f.fenster();
        EXPECT_EQ(auge.zustand(id), XCB_MAP_STATE_UNMAPPED);
        ASSERT_TRUE(f.teil_setzen({0, 0}, muster(lage.size())));
        // One row too low: 451 + 41 = 492 exceeds the height of 491.
        EXPECT_FALSE(f.teil_setzen({0, 451}, teil)) << "a part reaching out of the picture";
        EXPECT_FALSE(f.teil_setzen({0, 0}, teil.convertToFormat(QImage::Format_ARGB32)));
        ASSERT_TRUE(f.teil_setzen({0, 450}, teil));
        ASSERT_TRUE(f.zeigen(1000));
        // Asked without any wait, so the window must be viewable and painted by the time zeigen()
        // returns.
        EXPECT_EQ(auge.zustand(id), XCB_MAP_STATE_VIEWABLE);
        EXPECT_TRUE(auge.bild(lage) == erwartet);

        EXPECT_EQ(auge.eigenschaft(id, "WM_CLASS"), QByteArray("pruef\0Pruef\0", 12));
        EXPECT_EQ(auge.eigenschaft(id, "_NET_WM_NAME"), QStringLiteral("Prüfung").toUtf8());
        const QByteArray typen = auge.eigenschaft(id, "_NET_WM_WINDOW_TYPE");
        // The property is a list of 4-byte atoms in order of preference; the first is copied out
        // and resolved to its name.
        ASSERT_GE(typen.size(), 4);
        uint32_t erster = 0;
        std::memcpy(&erster, typen.constData(), 4);
        EXPECT_EQ(auge.atom_name(erster), QByteArray("_NET_WM_WINDOW_TYPE_SPLASH"));

        f.verbergen();
        EXPECT_EQ(auge.zustand(id), XCB_MAP_STATE_UNMAPPED);
        EXPECT_TRUE(auge.bild(lage) == unter);
    }
    EXPECT_EQ(auge.zustand(id), -1) << "the window outlived its object";
}

// Where it cannot be made, the window says so and shows nothing.
TEST(XBildfenster, NichtOhneAnzeige) {
    XBildfenster ohne({QByteArray(":199.7"), QRect(0, 0, 40, 30), QString(), QByteArray("a\0A\0", 4)});
    EXPECT_FALSE(ohne.ok());
    EXPECT_FALSE(ohne.teil_setzen({0, 0}, muster(QSize(40, 30))));
    EXPECT_FALSE(ohne.zeigen(100));
    EXPECT_EQ(ohne.fenster(), 0u);
    ohne.verbergen();
}
