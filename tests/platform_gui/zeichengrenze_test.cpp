/*
 * Sends key presses to line edits and plain-text edits that carry a character limit, then compares
 * the resulting text with the messages that were shown. The fixture swaps the message layer for a
 * recorder, so a refused key is seen twice: the text stays as it was and a message is logged.
 * Where a limit is set, this happens before the text is filled in, and the key comes last. Line
 * breaks inserted by code are checked as well, because they answer with a return value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/meldung.h"
#include "platform/gui/zeichengrenze.h"

namespace {
// sendEvent delivers synchronously and takes no ownership, so the event can live on the stack and
// the caller can check the text right after. The widget needs neither focus nor to be shown.
void taste(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
}

class Zeichengrenze : public ::testing::Test {
protected:
    SkriptMeldungen meldungen;
    // The layer that was active before; it has to go back in TearDown, because the recorder is
    // destroyed with the fixture and the program-wide pointer would dangle.
    MeldungsSchicht* alt = nullptr;
    void SetUp() override { alt = meldungsschicht_setzen(&meldungen); }
    void TearDown() override { meldungsschicht_setzen(alt); }
};
}  // namespace

TEST_F(Zeichengrenze, AKeyIsRefusedOnlyWhenTheTextWouldGetLonger) {
    struct Fall {
        const char* name;
        QString text;
        int auswahl_von, auswahl_laenge;  // selection before the key (-1: none, cursor at the end)
        int key;
        QString zeichen;
        QString danach;
        bool gemeldet;
    };
    const QString voll(5, u'a');
    // The length after the key decides. Full field without selection: 5 + 1 = 6, refused. One
    // character selected: 5 - 1 + 1 = 5, accepted, giving "aXaaa". Backspace, Delete and Return
    // also carry a text character, so counting event text alone would wrongly refuse them.
    const Fall faelle[] = {
        {"below the limit", "aaaa", -1, 0, Qt::Key_B, "b", "aaaab", false},
        {"full field", voll, -1, 0, Qt::Key_B, "b", voll, true},
        {"full field, all selected", voll, 0, 5, Qt::Key_X, "X", "X", false},
        {"full field, one selected", voll, 1, 1, Qt::Key_X, "X", "aXaaa", false},
        {"backspace at the limit", voll, -1, 0, Qt::Key_Backspace, "\b", "aaaa", false},
        {"delete at the limit", voll, 0, 0, Qt::Key_Delete, QString(QChar(0x7f)), "aaaa", false},
        {"enter passes a line edit", voll, -1, 0, Qt::Key_Return, "\r", voll, false},
    };
    for (const Fall& f : faelle) {
        meldungen.gezeigt.clear();
        QLineEdit e;
        zeichen_grenze_setzen(&e, 5);
        e.setText(f.text);
        if (f.auswahl_von >= 0) e.setSelection(f.auswahl_von, f.auswahl_laenge);
        // Delete removes the character after the cursor, and setText leaves the cursor at the end,
        // so the delete row needs it at the front.
        if (f.auswahl_von == 0 && f.auswahl_laenge == 0) e.setCursorPosition(0);
        taste(&e, f.key, f.zeichen);
        EXPECT_EQ(e.text(), f.danach) << f.name;
        EXPECT_EQ(meldungen.texte(), f.gemeldet ? QStringList{"\n  Es sind nur 5 Zeichen möglich.  \n"} : QStringList())
            << f.name;
        if (f.gemeldet) {
            EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
        }
    }
}

TEST_F(Zeichengrenze, AMemoCountsItsLineBreaksAndReplacesItsSelection) {
    QPlainTextEdit m;
    zeichen_grenze_setzen(&m, 4);
    m.setPlainText("abc");
    m.moveCursor(QTextCursor::End);
    // "abc" plus the break makes 4, exactly the limit, so this one still fits; the two keys after
    // it would make 5 and give one message each.
    taste(&m, Qt::Key_Return, "\r");
    EXPECT_EQ(m.toPlainText(), "abc\n");
    taste(&m, Qt::Key_Return, "\r");
    taste(&m, Qt::Key_D, "d");
    EXPECT_EQ(m.toPlainText(), "abc\n");
    EXPECT_EQ(meldungen.gezeigt.size(), 2u);
    // The selection frees all 4 places before "z" is counted.
    m.selectAll();
    taste(&m, Qt::Key_Z, "z");
    EXPECT_EQ(m.toPlainText(), "z");
}

TEST_F(Zeichengrenze, AMemoStoredWithCrLfCountsEachLineBreakTwice) {
    QPlainTextEdit m;
    zeichen_grenze_setzen(&m, 6, {}, Zeilenende::CrLf);
    m.setPlainText("abcd");
    m.moveCursor(QTextCursor::End);
    taste(&m, Qt::Key_Return, "\r");
    EXPECT_EQ(m.toPlainText(), "abcd\n");  // 6 stored
    // The text stands at 4 + 2 = 6, and another break would need 8. The function reports this
    // through its return value and shows no message, which the count below relies on.
    EXPECT_FALSE(zeilenumbruch_einfuegen(&m));
    taste(&m, Qt::Key_Return, "\r");
    EXPECT_EQ(m.toPlainText(), "abcd\n");
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);  // the typed key only
    // A selected line break gives its two places back.
    m.selectAll();
    taste(&m, Qt::Key_X, "x");
    // "x" leaves 1 place used, so the break brings it to 1 + 2 = 3 of 6.
    EXPECT_TRUE(zeilenumbruch_einfuegen(&m));
    EXPECT_EQ(m.toPlainText(), "x\n");

    QPlainTextEdit ohne;  // without a limit a line break always goes in
    EXPECT_TRUE(zeilenumbruch_einfuegen(&ohne));
    EXPECT_EQ(ohne.toPlainText(), "\n");
}

TEST_F(Zeichengrenze, AnOwnMessageAndALiftedLimit) {
    QLineEdit e;
    int gemeldet = 0;
    // The callback receives the limit, here 2, and takes the place of the standard message.
    zeichen_grenze_setzen(&e, 2, [&](int g) { gemeldet = g; });
    e.setText("ab");
    taste(&e, Qt::Key_C, "c");
    EXPECT_EQ(e.text(), "ab");
    EXPECT_EQ(gemeldet, 2);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // A limit of 0 lifts the restriction on the same widget, so the key refused above now goes in.
    zeichen_grenze_setzen(&e, 0);
    taste(&e, Qt::Key_C, "c");
    EXPECT_EQ(e.text(), "abc");
}
