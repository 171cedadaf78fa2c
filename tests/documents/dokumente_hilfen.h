#pragma once
// Fixture of the documents tests: the book "Anna" with its document folder in a fresh program
// folder, the default colours and field labels, and helpers for pictures and book entries.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstring>
#include <dlfcn.h>

#include "appearance/farben.h"
#include "documents/dokumente.h"
#include "documents/jpeg.h"
#include "platform/gui/dialoge.h"
#include "tests/support/programmordner.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "documents/dokumente_texte.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"

// Keeps SANE's test backend loaded after sane_exit, so that what it leaves behind when a scan
// is cancelled is named by its library (and suppressed below) rather than lost in an unloaded one.
inline void sane_testbackend_halten() {
    static void* h = dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
    (void)h;
}

class DokumenteTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        sane_testbackend_halten();
        aktives_buch = QStringLiteral("Anna");
        dokumente_pfad = QStringLiteral("Anna/");
        ASSERT_TRUE(QDir().mkpath(ordner_dok()));
        ASSERT_TRUE(daten_menue_lesen());
        farben_grundwerte(farb_satz);
        dokumente_zuruecksetzen();
        dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        dialog_skript_setzen(nullptr);
        ProgrammOrdnerTest::TearDown();
    }

    QString ordner_dok() const { return pfad(QStringLiteral("Anna")) + u'/'; }
    QString dok(const QString& name) const { return ordner_dok() + name; }
    bool dok_da(const QString& name) const { return QFileInfo::exists(dok(name)); }
    QByteArray dok_lesen(const QString& name) const {
        QFile f(dok(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreiben(const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
    // A picture with a marked bottom-left corner (red) and top-left corner (blue).
    static QImage bild(int w, int h) {
        QImage b(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) b.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 128));
        b.setPixel(0, h - 1, qRgb(255, 0, 0));
        b.setPixel(0, 0, qRgb(0, 0, 255));
        return b;
    }
    static QByteArray bmp(const QImage& b) {
        QByteArray d;
        QBuffer puffer(&d);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "BMP");
        return d;
    }
    void eintraege(const std::vector<std::tuple<int, QString, QString>>& liste) {
        TypDatei<TBuch_satz> d(pfad(QStringLiteral("Anna.Sal")));
        for (const auto& [kennung, fach, arzt] : liste) {
            TBuch_satz s;
            std::memset(static_cast<void*>(&s), 0, sizeof s);
            s.kennung = kennung;
            s.fachrichtung.set(fach);
            s.arzt.set(arzt);
            s.diagnose.set(QStringLiteral("Anlass %1").arg(kennung));
            s.datum.set(QStringLiteral("01.02.2024"));
            ASSERT_TRUE(d.anhaengen(s));
        }
    }

    DialogSkript dialoge;
};
