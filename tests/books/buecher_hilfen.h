#pragma once
// Shared set-up of the book tests: a program folder with the colour record, the book
// commands registered, books written as files, the modal dialogs worked by queued steps,
// and the end of the program recorded.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "books/buecher_haken.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_books.h"
#include "mainwindow/start.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/modal.h"
#include "platform/pfad.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/modal_treiber.h"
#include "tests/support/programmordner.h"

inline void rueckschritt(QWidget* ziel) {
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(ziel, &druck);
}

// Chooses the list row that shows `datei` ("Anna.Sal"); false when the list has none.
inline bool waehlen(QListWidget* liste, const QString& datei) {
    const auto treffer = liste->findItems(datei, Qt::MatchFixedString);
    if (treffer.isEmpty()) return false;
    liste->setCurrentItem(treffer.front());
    return true;
}

inline QStringList zeilen(const QListWidget* liste) {
    QStringList r;
    for (int i = 0; i < liste->count(); ++i) r << liste->item(i)->text();
    return r;
}

class BuecherTest : public ProgrammOrdnerTest {
protected:
    using Schritt = std::function<void(QDialog*)>;

    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        befehle_leeren();
        befehle_books_einrichten();
        farben_lesen();
        stilmanager_einrichten();
        alte_ende = programm_ende_setzen([this] { ++enden; });
        modal.einsetzen();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFenster*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modal_treiber_setzen({});
        programm_ende_setzen(alte_ende);
        befehle_leeren();
        buecher_haken_setzen({});
        fenster_faerber_setzen({});
        ProgrammOrdnerTest::TearDown();
    }

    // The visible window of class T shown without waiting; nullptr when none.
    template <class T>
    T* offen() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    template <class T>
    int offen_anzahl() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) ++n;
        return n;
    }

    // A book of the program folder: an empty ".Sal" and its master data with the owner's name
    // and the password field as given; `aktiv`: the options name it and it is active.
    void buch(const QString& name, const QString& passwort_feld = QString(), const QString& inhaber = QString(),
              bool aktiv = false) {
        datei_schreiben(name + QStringLiteral(".Sal"), {});
        TStamm_satz s{};
        s.name.set(inhaber);
        s.passwort.set(passwort_feld);
        s.datenbildschirm = 1;
        s.spaltenhoehe = 20;
        datei_schreiben(name + QStringLiteral(".sti"), roh(s));
        if (aktiv) aktivieren(name);
    }
    void aktivieren(const QString& name) {
        TOptionen_satz o{};
        o.buch_name.set(name);
        datei_schreiben(kOptionenDatei, roh(o));
        optionen_lesen();
        passwort_ok = 1;
        ASSERT_TRUE(stamm_lesen());
    }

    // The master-data record stored for a book; a zeroed record when the file is short.
    TStamm_satz stamm(const QString& name) const {
        TStamm_satz s{};
        const QByteArray b = datei_lesen(name + QStringLiteral(".sti"));
        std::memcpy(&s, b.constData(), std::min<size_t>(sizeof s, static_cast<size_t>(b.size())));
        return s;
    }
    // The book name stored in the options.
    QString optionen_buch() const {
        TOptionen_satz o{};
        const QByteArray b = datei_lesen(kOptionenDatei);
        std::memcpy(&o, b.constData(), std::min<size_t>(sizeof o, static_cast<size_t>(b.size())));
        return o.buch_name.get();
    }
    qint64 groesse(const QString& name) const { return datei_lesen(name).size(); }

    ModalSchritte modal;
    std::deque<Schritt>& schritte = modal.schritte;
    QStringList& modal_gezeigt = modal.gezeigt;
    QStringList& modal_titel = modal.titel;
    int enden = 0;
    std::function<void()> alte_ende;
};
