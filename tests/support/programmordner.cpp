/*
 * Gives a test an empty program folder and swaps in message and feedback objects it can inspect,
 * with the former ones put back at the end. The file helpers resolve their names against that
 * folder.
 */
#include "tests/support/programmordner.h"

#include <QFile>
#include <QFileInfo>

#include "storage/globale.h"

void ProgrammOrdnerTest::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    globale_zuruecksetzen(ordner.path());
    alte_meldungen = meldungsschicht_setzen(&meldungen);
    alte_rueckmeldung = rueckmeldung_setzen(&rueckmeldung);
}

void ProgrammOrdnerTest::TearDown() {
    // The fixture's own objects die soon after, so the globals must let go of them here.
    meldungsschicht_setzen(alte_meldungen);
    rueckmeldung_setzen(alte_rueckmeldung);
}

QString ProgrammOrdnerTest::pfad(const QString& name) const { return ordner.path() + u'/' + name; }

QByteArray ProgrammOrdnerTest::datei_lesen(const QString& name) const {
    QFile f(pfad(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void ProgrammOrdnerTest::datei_schreiben(const QString& name, const QByteArray& inhalt) const {
    QFile f(pfad(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

bool ProgrammOrdnerTest::existiert(const QString& name) const { return QFileInfo::exists(pfad(name)); }
