/*
 * Checks the link to a home-pharmacy folder and the pick lists filled from it. The link record
 * holds a path and a flag, which haus_lesen brings into Edit1 and CheckBox2 of the settings form.
 * Dir_hausapo then reads the .phl files of the linked folder and adds their texts to the
 * medication lists, so the link has to be in haus_satz first. The tests build those files byte by
 * byte with phl_satz.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "tests/settings/einstell_hilfen.h"
#include "settings/teinstell.h"
#include "storage/haus.h"
#include "storage/medlab.h"

namespace {

// Bytes of one record in a .phl file. A shorter rest at the end is no record: the 5000-byte piece
// below is neither counted nor listed.
constexpr int kPhl = 23688;

// A home-pharmacy record with texts at the given offsets; a text may carry its own length
// byte (to write one the record's capacity does not allow).
QByteArray phl_satz(std::initializer_list<std::pair<int, QByteArray>> texte, int laenge_bei = -1,
                    unsigned char laenge = 0) {
    QByteArray s(kPhl, '\0');
    for (const auto& [offset, text] : texte) {
        s[offset] = static_cast<char>(text.size());
        std::memcpy(s.data() + offset + 1, text.constData(), static_cast<std::size_t>(text.size()));
    }
    // Written last, so that it replaces the true length set in the loop, as 200 does for the 80
    // characters at 648.
    if (laenge_bei >= 0) s[laenge_bei] = static_cast<char>(laenge);
    return s;
}

class HausapothekeTest : public EinstellTest {
protected:
    void SetUp() override {
        EinstellTest::SetUp();
        TStamm_satz s{};
        buch_anlegen(s);
        eingabelisten_sortieren();
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Pharmelune")));
        apotheke = pfad(QStringLiteral("Pharmelune"));
    }
    void phl_schreiben(const QString& name, const QByteArray& inhalt) {
        datei_schreiben(QStringLiteral("Pharmelune/") + name, inhalt);
    }
    QString apotheke;
};

}  // namespace

TEST_F(HausapothekeTest, LinkRecordIsCreatedWithPathAndFlagAndReadBack) {
    {
        TEinstell e;
        e.haus_lesen();  // no file: nothing
        EXPECT_EQ(e.Edit1->text(), QString());
        EXPECT_FALSE(e.CheckBox2->isChecked());
        EXPECT_FALSE(existiert(kHausDatei));
        e.Edit1->setText(apotheke);
        ASSERT_TRUE(e.haus_speichern());
        // No haus_speichern follows, yet the flag has to be in the file once the form is gone.
        e.CheckBox2->setChecked(true);
    }
    const QByteArray h = datei_lesen(kHausDatei);
    ASSERT_EQ(h.size(), 1528);
    EXPECT_EQ(text_bei(h, 0), apotheke.toUtf8());
    EXPECT_EQ(i32_bei(h, 1460), 1);
    // With the length byte, the path and the flag blanked, a byte written anywhere else would
    // show.
    QByteArray rest = h;
    rest.replace(0, 1 + apotheke.size(), QByteArray(1 + apotheke.size(), '\0'));
    rest[1460] = 0;
    EXPECT_EQ(rest, QByteArray(1528, '\0'));

    // Emptied so that the second form can get path and flag only from the file.
    haus_satz = {};
    TEinstell e;
    e.haus_lesen();
    EXPECT_EQ(e.Edit1->text(), apotheke);
    EXPECT_TRUE(e.CheckBox2->isChecked());
    EXPECT_EQ(datei_lesen(kHausDatei), h);  // reading does not write
}

TEST_F(HausapothekeTest, PhlFilesFillTheMedicationPickListsWithClampedTexts) {
    // Record 1: a name, a blank text and a form; record 2: the name again in other letters and
    // a text whose length byte claims 200 of its 80 places; then a cut-off record.
    const QByteArray lang(80, 'X');
    QByteArray a = phl_satz({{0, "Aspirin"}, {81, " "}, {567, "Tablette"}, {1296, "Bayer"}});
    a += phl_satz({{0, "ASPIRIN"}, {648, lang}, {1377, "Packung"}}, 648, 200);
    a += phl_satz({{0, "Abgeschnitten"}}).left(5000);
    phl_schreiben(QStringLiteral("haus.phl"), a);
    phl_schreiben(QStringLiteral("Zweite.Phl"), phl_satz({{0, "Zink"}, {324, "morgens"}, {729, "1-0-1"}, {810, "Saft"}}));
    phl_schreiben(QStringLiteral("anders.txt"), phl_satz({{0, "Nicht gelesen"}}));
    // Zink is already in this one list: the file must not add it a second time there, but must
    // still bring it into the Tmedika_aend list.
    auswahl::hinzufuegen(QStringLiteral("Tmedika_erf.ListBox5"), QStringLiteral("Zink"));

    haus_satz = {};
    haus_satz.pfad.set(apotheke);
    haus_satz.anzeigen = 1;
    ASSERT_TRUE(haus_speichern());

    // As the entry commands use it: a dialog that is not shown reads the link, then the files.
    TEinstell e;
    e.haus_lesen();
    ASSERT_TRUE(e.CheckBox2->isChecked());
    e.Dir_hausapo();

    struct Fall { int listbox; QStringList erwartet; };
    // The lists do not follow the offsets: 567, 648, 729 and 810 feed lists 6 to 9, 324 feeds 10,
    // 1377 feeds 12 and 1296 feeds 13. The blank text at 81 appears in none.
    const Fall faelle[] = {
        {5, {"Aspirin", "Zink"}},
        {6, {"Tablette"}},
        {7, {QString(lang)}},
        {8, {"1-0-1"}},
        {9, {"Saft"}},
        {10, {"morgens"}},
        {11, {}},
        {12, {"Packung"}},
        {13, {"Bayer"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.listbox);
        // Compared as it stands: Zink went in before Aspirin and still comes after it. The second
        // list is sorted first, so its own order is not tested.
        EXPECT_EQ(auswahl::eintraege(QStringLiteral("Tmedika_erf.ListBox%1").arg(f.listbox)), f.erwartet);
        QStringList aend = auswahl::eintraege(QStringLiteral("Tmedika_aend.ListBox%1").arg(f.listbox));
        aend.sort(Qt::CaseInsensitive);
        EXPECT_EQ(aend, f.erwartet);
    }
    EXPECT_EQ(hausapo_listen().size(), 9);
    // Two whole records count, although the second repeats a name.
    EXPECT_EQ(listbox_lesen(apotheke + QStringLiteral("/haus.phl")), 2);
    EXPECT_EQ(listbox_lesen(apotheke + QStringLiteral("/fehlt.Phl")), 0);
}

TEST_F(HausapothekeTest, AMissingOrEmptyLinkedFolderReadsNothing) {
    haus_satz = {};
    EXPECT_EQ(Dir_hausapo(), 0);
    haus_satz.pfad.set(apotheke + QStringLiteral("/fehlt"));
    EXPECT_EQ(Dir_hausapo(), 0);
    haus_satz.pfad.set(apotheke);
    EXPECT_EQ(Dir_hausapo(), 0);
    EXPECT_TRUE(auswahl::eintraege(QStringLiteral("Tmedika_erf.ListBox5")).isEmpty());
}
