#pragma once
// Fixture: a fresh program folder in a temporary directory, the globals reset, scripted
// messages and recorded feedback installed.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "platform/meldung.h"
#include "storage/rueckmeldeziel.h"

class AufgezeichneteRueckmeldung : public Rueckmeldung {
public:
    int gespeichert_dateneingabe = 0, gespeichert_zuzahlung = 0, pieps = 0;
    void gespeichert(Rueckmeldeziel z) override {
        (z == Rueckmeldeziel::Dateneingabe ? gespeichert_dateneingabe : gespeichert_zuzahlung)++;
    }
    void piep() override { ++pieps; }
};

class ProgrammOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString pfad(const QString& name) const;  // file in the program folder
    QByteArray datei_lesen(const QString& name) const;
    void datei_schreiben(const QString& name, const QByteArray& inhalt) const;
    bool existiert(const QString& name) const;

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    AufgezeichneteRueckmeldung rueckmeldung;
    MeldungsSchicht* alte_meldungen = nullptr;
    Rueckmeldung* alte_rueckmeldung = nullptr;
};

// Raw bytes of a value, for comparing stored bytes with values written by hand.
template <class T>
QByteArray roh(const T& wert) {
    return QByteArray(reinterpret_cast<const char*>(&wert), sizeof(T));
}
