#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

#include <vector>

#include "mainwindow/werkzeugbilder.h"

namespace {

std::vector<Werkzeugbild> alle_bilder() {
    std::vector<Werkzeugbild> alle;
    for (int i = 0; i <= static_cast<int>(Werkzeugbild::Einstellungen); ++i) alle.push_back(static_cast<Werkzeugbild>(i));
    return alle;
}

// The icon's picture as painted anew (the pixmap cache holds every picture once drawn).
QImage frisch(const QIcon& icon, const QSize& groesse, QIcon::Mode modus) {
    QPixmapCache::clear();
    return icon.pixmap(groesse, modus).toImage();
}

bool hat_deckende_punkte(const QImage& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qAlpha(b.pixel(x, y)) == 255) return true;
    return false;
}

}  // namespace

// A picture drawn ahead on the worker is the very picture the icon draws when it is painted:
// every picture, every colouring (the grey one of a disabled button, the hovered one), at the
// size drawn ahead and at others (the overflow menu's), also once the object that drew them
// ahead is gone while its icons live on (as on the tool bar).
TEST(Werkzeugbilder, VorabGezeichnetGleichtDemGemalten) {
    const QSize vorab(28, 28);
    std::vector<QIcon> icons;
    {
        const Werkzeugbilder bilder(alle_bilder(), vorab);
        for (Werkzeugbild art : alle_bilder()) icons.push_back(bilder.bild(art));
    }
    for (const QSize groesse : {vorab, QSize(16, 16), QSize(28, 24)}) {
        for (Werkzeugbild art : alle_bilder()) {
            for (QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message() << "Bild " << static_cast<int>(art) << ", Modus " << modus << ", "
                                                << groesse.width() << "x" << groesse.height());
                const QImage gemalt = frisch(werkzeugbild(art), groesse, modus);
                const QImage genommen = frisch(icons[static_cast<size_t>(art)], groesse, modus);
                ASSERT_EQ(genommen.size(), groesse);
                EXPECT_EQ(genommen.format(), gemalt.format());
                EXPECT_TRUE(genommen == gemalt);
                EXPECT_TRUE(hat_deckende_punkte(genommen));
            }
        }
    }
    // The grey colouring is a picture of its own.
    EXPECT_FALSE(frisch(icons[0], vorab, QIcon::Normal) == frisch(icons[0], vorab, QIcon::Disabled));
}

// Pictures drawn ahead that are never asked for: the worker is joined when the last icon goes
// (a running thread would abort the program when its object is destroyed).
TEST(Werkzeugbilder, UngenutztWirdDerFadenBeendet) {
    for (int i = 0; i < 3; ++i) {
        const Werkzeugbilder bilder(alle_bilder(), QSize(28, 28));
        const QIcon icon = bilder.bild(Werkzeugbild::Drucken);
        EXPECT_FALSE(icon.isNull());
    }
    // Nothing to draw ahead: the icons draw themselves.
    const Werkzeugbilder leer({}, QSize(28, 28));
    EXPECT_TRUE(frisch(leer.bild(Werkzeugbild::Suchen), QSize(28, 28), QIcon::Normal) ==
                frisch(werkzeugbild(Werkzeugbild::Suchen), QSize(28, 28), QIcon::Normal));
}
