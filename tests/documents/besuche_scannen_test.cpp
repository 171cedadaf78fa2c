// The "Scannen" buttons of the visit entry and of the record editor open the documents window
// for their entry: its id (for a new visit the id its save gives), its fields and documents.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "appearance/tcolorbutton.h"
#include "documents/tscannen.h"
#include "mainwindow/befehle_besuche.h"
#include "mainwindow/befehle_documents.h"
#include "platform/gui/tdatumedit.h"
#include "tests/visits/besuchsbuch.h"
#include "visits/besuch_dokumente.h"
#include "visits/tdateneingabe.h"
#include "visits/tkh_bearbeiten.h"

namespace {

class BesucheScannen : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        befehle_documents_einrichten();
        QDir(ordner.path()).mkpath(QStringLiteral("Test"));
        QFile f(pfad(QStringLiteral("Test/0002Befund.jpg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    void TearDown() override {
        besuch_dokumente_setzen({});
        BesuchsBuchTest::TearDown();
    }
};

TEST_F(BesucheScannen, NeuerBesuchUndDatensatzBearbeiten) {
    buch_schreiben({besuch("01.02.2024", "Dr. A", "Innere", 1), besuch("03.02.2024", "Dr. B", "Haut", 2)});
    std::vector<QString> gesehen;  // number, specialty, first document of each documents window
    modal_bedienen([&](QDialog* d) {
        if (auto* s = qobject_cast<TScannen*>(d)) {
            gesehen.push_back(s->Edit[4]->text() + u'|' + s->Edit[1]->text() + u'|' +
                              (s->ListBox1->count() ? s->ListBox1->item(0)->text() : QString()));
            EXPECT_EQ(aufruf_aus_editor, 1);
            s->Button1Click();
        } else if (auto* e = qobject_cast<TDateneingabe*>(d)) {
            ASSERT_TRUE(e->Button7->isEnabled());
            e->Edit[1]->setText(QStringLiteral("Kardiologie"));
            e->Button7->click();
        } else if (auto* k = qobject_cast<Tkh_bearbeiten*>(d)) {
            ASSERT_TRUE(k->ColorButton[1]->isEnabled());
            k->ColorButton[1]->click();
        }
    });
    Dateneingeben1Click();
    kh_bearbeiten_oeffnen(2, false);
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0], QStringLiteral("0003|Kardiologie|"));  // the id the new visit will get
    EXPECT_EQ(gesehen[1], QStringLiteral("0002|Haut|0002Befund.jpg"));
}

}  // namespace
