#include <gtest/gtest.h>

#include <QLabel>

#include "platform/gui/nummernfeld.h"

// Controls are reached by their own number, 1 to N; any other number stops the program
// instead of touching memory beside the array.
TEST(NummernfeldDeathTest, OwnNumbersOnlyAndNothingBeside) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Nummernfeld<QLabel, 14> label;
    QLabel eins, vierzehn;
    label[1] = &eins;
    label[14] = &vierzehn;
    EXPECT_EQ(label.alle().front(), &eins);
    EXPECT_EQ(label.alle().back(), &vierzehn);
    int gesetzt = 0;
    for (QLabel* l : label) gesetzt += l != nullptr;
    EXPECT_EQ(gesetzt, 2);
    EXPECT_DEATH(label[15] = nullptr, "Steuerelement Nr. 15");
    EXPECT_DEATH(label[0] = nullptr, "Steuerelement Nr. 0");
}
