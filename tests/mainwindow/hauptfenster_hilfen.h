#pragma once
// Shared set-up of the main-window tests: a program folder with the help book and the
// colour record, books written as files, the end of the program recorded.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QString>
#include <memory>

#include "appearance/farben.h"
#include "mainwindow/befehle.h"
#include "mainwindow/start.h"
#include "mainwindow/hauptfenster.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/modal.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/programmordner.h"

class HauptfensterBasis : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        befehle_leeren();
        QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
        datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html><body>Inhalt</body></html>");
        hilfe_ordner_setzen(pfad(QStringLiteral("Hilfe")));
        farben_lesen();
        alte_ende = programm_ende_setzen([this] { ++enden; });
    }
    void TearDown() override {
        form.reset();
        modal_treiber_setzen({});
        programm_ende_setzen(alte_ende);
        befehle_leeren();
        hilfe_ordner_setzen(QString());
        ProgrammOrdnerTest::TearDown();
    }

    TForm1* hauptfenster() {
        form = std::make_unique<TForm1>();
        return form.get();
    }

    // A book of the program folder: an empty ".Sal", its master data with the password field
    // as given, and (when `aktiv`) the options naming it.
    void buch_anlegen(const QString& name, const QString& passwort_feld = QString(), bool aktiv = true,
                      int haupttabelle = 0) {
        datei_schreiben(name + QStringLiteral(".Sal"), {});
        TStamm_satz s{};
        s.passwort.set(passwort_feld);
        s.haupttabelle = haupttabelle;
        s.datenbildschirm = 1;
        s.spaltenhoehe = 20;
        datei_schreiben(name + QStringLiteral(".sti"), roh(s));
        if (aktiv) {
            TOptionen_satz o{};
            o.buch_name.set(name);
            datei_schreiben(kOptionenDatei, roh(o));
        }
    }

    void version_schreiben(int version) {
        TVersion_satz v{};
        v.daten_version = version;
        datei_schreiben(kVersionDatei, roh(v));
    }

    // The data version stored in "Version.ver"; -1 when the file is missing.
    int gespeicherte_version() const {
        const QByteArray b = datei_lesen(kVersionDatei);
        if (b.size() < static_cast<int>(sizeof(TVersion_satz))) return -1;
        TVersion_satz v;
        std::memcpy(&v, b.constData(), sizeof v);
        return v.daten_version;
    }

    // The password field stored in a book's master data.
    QString gespeichertes_passwort(const QString& name) const {
        const QByteArray b = datei_lesen(name + QStringLiteral(".sti"));
        if (b.size() < static_cast<int>(sizeof(TStamm_satz))) return QStringLiteral("<fehlt>");
        TStamm_satz s;
        std::memcpy(&s, b.constData(), sizeof s);
        return s.passwort.get();
    }

    std::unique_ptr<TForm1> form;
    int enden = 0;
    std::function<void()> alte_ende;
};
