#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/gui/meldung_box.h"
#include "storage/satz_datei.h"

namespace {
// Presses Enter (or `taste`) in the box as soon as it is open; keeps what it saw.
struct EnterDruecker {
    QString titel;
    bool umbruch = true;
    int taste = Qt::Key_Return;
    QString bild;  // saved as $SALVORANTES_BILDER/<bild>.png when both are set
    void bereit() {
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            titel = box->windowTitle();
            const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
            if (!bild.isEmpty() && !ordner.isEmpty()) box->grab().save(ordner + u'/' + bild + QStringLiteral(".png"));
            if (auto* t = box->findChild<QLabel*>(QStringLiteral("MeldungsText"))) umbruch = t->wordWrap();
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            const QString zeichen = taste == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, zeichen);
            QApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen);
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
        {Knoepfe::JaNeinAbbrechen, Vorgabe::Nein, Antwort::Nein},
        {Knoepfe::OkAbbrechen, Vorgabe::Ja, Antwort::Ok},
        {Knoepfe::OkAbbrechen, Vorgabe::Nein, Antwort::Abbrechen},
    };
    BoxMeldungen boxen;
    for (const Fall& f : faelle) {
        EnterDruecker d;
        if (f.knoepfe == Knoepfe::JaNein && f.vorgabe == Vorgabe::Nein) d.bild = QStringLiteral("frage_vorgabe_nein");
        d.bereit();
        EXPECT_EQ(boxen.fragen(QStringLiteral("Wirklich löschen?"), MeldungArt::Warnung, f.knoepfe, f.vorgabe, {}),
                  f.erwartet);
        EXPECT_EQ(d.titel, QStringLiteral("Salvorantes-Master"));
    }
}

// Escape closes a question with the answer that changes nothing, whichever button is the default.
TEST(MeldungsBox, EscapeAnswersWithTheButtonThatChangesNothing) {
    struct Fall {
        Knoepfe knoepfe;
        Vorgabe vorgabe;
        Antwort erwartet;
    };
    const Fall faelle[] = {
        {Knoepfe::JaNein, Vorgabe::Ja, Antwort::Nein},
        {Knoepfe::JaNein, Vorgabe::Nein, Antwort::Nein},
        {Knoepfe::JaAbbrechen, Vorgabe::Ja, Antwort::Abbrechen},
        {Knoepfe::JaNeinAbbrechen, Vorgabe::Nein, Antwort::Abbrechen},
        {Knoepfe::OkAbbrechen, Vorgabe::Ja, Antwort::Abbrechen},
    };
    BoxMeldungen boxen;
    for (const Fall& f : faelle) {
        EnterDruecker d;
        d.taste = Qt::Key_Escape;
        d.bereit();
        EXPECT_EQ(boxen.fragen(QStringLiteral("Wirklich löschen?"), MeldungArt::Warnung, f.knoepfe, f.vorgabe, {}),
                  f.erwartet);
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

// The message of an editor whose record moved meanwhile: its own two lines, a warning.
TEST(MeldungsBox, FileChangedMessageKeepsItsLines) {
    BoxMeldungen boxen;
    EnterDruecker d;
    d.bild = QStringLiteral("datei_geaendert");
    d.bereit();
    boxen.zeigen(kDateiGeaendert, MeldungArt::Warnung, {});
    EXPECT_EQ(d.titel, QStringLiteral("Salvorantes-Master"));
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
