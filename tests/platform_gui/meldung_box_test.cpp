#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/gui/meldung_box.h"

namespace {
// Presses Enter in the box as soon as it is open; keeps what it saw.
struct EnterDruecker {
    QString titel;
    bool umbruch = true;
    void bereit() {
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            titel = box->windowTitle();
            if (auto* t = box->findChild<QLabel*>(QStringLiteral("MeldungsText"))) umbruch = t->wordWrap();
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(ziel, &los);
        });
    }
};
}  // namespace

// Enter takes the default button: the first one, or for a question that deletes something the
// one that changes nothing.
TEST(MeldungsBox, EnterTakesTheDefaultButtonTheCallerNamed) {
    struct Fall { Knoepfe knoepfe; Vorgabe vorgabe; Antwort erwartet; };
    const Fall faelle[] = {
        {Knoepfe::JaNein, Vorgabe::Ja, Antwort::Ja},
        {Knoepfe::JaNein, Vorgabe::Nein, Antwort::Nein},
        {Knoepfe::JaAbbrechen, Vorgabe::Nein, Antwort::Abbrechen},
        {Knoepfe::OkAbbrechen, Vorgabe::Ja, Antwort::Ok},
    };
    BoxMeldungen boxen;
    for (const Fall& f : faelle) {
        EnterDruecker d;
        d.bereit();
        EXPECT_EQ(boxen.fragen(QStringLiteral("Wirklich löschen?"), MeldungArt::Warnung, f.knoepfe, f.vorgabe, {}),
                  f.erwartet);
        EXPECT_EQ(d.titel, QStringLiteral("Salvorantes-Master"));
    }
}

// The text breaks only at its own line breaks, however long a line is; a named caption is shown.
TEST(MeldungsBox, TextKeepsItsOwnLinesAndTheCaptionItIsGiven) {
    BoxMeldungen boxen;
    EnterDruecker d;
    d.bereit();
    boxen.zeigen(QStringLiteral("           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
                                ">Behandelnder Arzt< und >Datum der Behandlung< einen Wert aufweisen.      "),
                 MeldungArt::Information, QStringLiteral("Hinweis"));
    EXPECT_EQ(d.titel, QStringLiteral("Hinweis"));
    EXPECT_FALSE(d.umbruch);
}

// A short text still gives a box wide enough for its caption; a long text is not widened.
TEST(MeldungsBox, BoxIsWideEnoughForItsCaption) {
    for (const QString& titel : {QString(), QStringLiteral("Bezeichnung für das Feld auswählen")}) {
        MeldungsBox box(QStringLiteral("OK."), MeldungArt::Information, titel);
        box.knopf(QStringLiteral("OK"), Antwort::Ok);
        box.adjustSize();
        QFont fett = box.font();
        fett.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(fett).horizontalAdvance(box.windowTitle()) + 100)
            << box.windowTitle().toStdString();
        EXPECT_EQ(box.width(), box.titel_breite(box.windowTitle()) + box.layout()->contentsMargins().left() +
                                   box.layout()->contentsMargins().right());
    }
    const QString lang(200, u'x');
    MeldungsBox breit(lang, MeldungArt::Keine, {});
    breit.adjustSize();
    EXPECT_GT(breit.width(), QFontMetrics(breit.font()).horizontalAdvance(lang));
    EXPECT_LT(breit.width(), QFontMetrics(breit.font()).horizontalAdvance(lang) + 60);
}
