#pragma once
// Shared helpers of the watcher tests: appointment records written into "Termin.trm", a fake
// tune player and a fixture with the watcher's folders in the temporary program folder.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include "platform/gui/stil.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"
#include "watcher/melodie.h"
#include "watcher/ordner.h"
#include "watcher/termine.h"

namespace waechter_test {

inline TTermin_satz termin(const QString& datum, int vorlauf, const QString& patient = QStringLiteral("Erika"),
                           const QString& arzt = QStringLiteral("Dr. Weber"),
                           const QString& hinweis = QStringLiteral("nüchtern kommen")) {
    TTermin_satz s{};
    s.arzt.set(arzt);
    s.patient.set(patient);
    s.hinweis.set(hinweis);
    s.buch.set(QStringLiteral("Familie"));
    s.datum.set(datum);
    s.uhrzeit.set(QStringLiteral("09:30"));
    s.vorlauf = vorlauf;
    return s;
}

inline QString tag(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

inline QByteArray bytes(const QList<TTermin_satz>& saetze) {
    QByteArray b;
    for (const TTermin_satz& s : saetze) b.append(reinterpret_cast<const char*>(&s), sizeof s);
    return b;
}

// The 172 bytes of the default settings, built by hand.
inline QByteArray grundwerte_bytes() {
    using satz_test::le32;
    QByteArray b = le32(18) + le32(10) + le32(2) + le32(9005916) + le32(5455134) + le32(6572324);
    b += satz_test::ss(12, "Book Antiqua") + QByteArray(18, '\0');
    b += QByteArray(1, '\0') + le32(0) + QByteArray(112, '\0');
    return b;
}

class FakeMelodie : public waechter::Melodie {
public:
    QStringList gespielt;
    void spielen(const QString& datei) override { gespielt << datei; }
};

class WaechterTest : public ProgrammOrdnerTest {
protected:
    void TearDown() override {
        stil_anwenden(QStringLiteral("Windows"));
        ProgrammOrdnerTest::TearDown();
    }
    // The data folder is the temporary folder; what is shipped (tune, main program) lies in a
    // folder of its own, as beside the executable.
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("programm")));
    }
    waechter::Ordner ordner_() const {
        return {ordner.path() + u'/', programm_pfad(QString()), programm_pfad(QString())};
    }
    QString programm_pfad(const QString& name) const { return ordner.path() + QStringLiteral("/programm/") + name; }
    void programm_datei_schreiben(const QString& name, const QByteArray& inhalt) const {
        QFile f(programm_pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
    void termine_schreiben(const QList<TTermin_satz>& saetze, const QByteArray& rest = {}) const {
        datei_schreiben(QStringLiteral("Termin.trm"), bytes(saetze) + rest);
    }

    const QDate heute{2025, 4, 7};
    FakeMelodie melodie;
};

}  // namespace waechter_test
