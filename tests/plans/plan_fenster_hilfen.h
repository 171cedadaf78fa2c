#pragma once
// Fixture of the plan window tests: the plan fixture with colours, style and the plan commands
// set up; afterwards every plan window, list and print window is gone and the hooks are reset.

#include <QApplication>
#include <QDir>
#include <QPointer>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_plans.h"
#include "tests/plans/plan_hilfen.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tfenster.h"
#include "plans/plan_haken.h"
#include "plans/tanw_anz.h"
#include "plans/tanwendung.h"
#include "plans/tanwendung_aendern.h"
#include "plans/tanwendung_m.h"
#include "plans/tanwendung_m_aendern.h"
#include "plans/tanwendung_n.h"
#include "plans/tanwendung_n_aen.h"
#include "reports/druckfenster.h"

class PlanFensterBasis : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        farben_grundwerte(farb_satz);
        stilmanager_einrichten();
        befehle_plans_einrichten();
    }
    void TearDown() override {
        QList<QPointer<TForm14>> druck;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm14*>(w)) druck << f;
        for (const QPointer<TForm14>& f : druck) delete f.data();
        TAnwendung::freigeben();
        TAnwendung_aendern::freigeben();
        TAnwendung_m::freigeben();
        TAnwendung_m_aendern::freigeben();
        TAnwendung_n::freigeben();
        TAnwendung_n_aen::freigeben();
        TAnw_anz::freigeben();
        TAnw_anz_m::freigeben();
        TAnw_anz_n::freigeben();
        plan_haken_setzen({});
        fenster_faerber_setzen({});
        befehle_leeren();
        PlanTest::TearDown();
    }
    // A picture of `w` into the folder SALVORANTES_BILDER names (none without it).
    static void bild(QWidget* w, const QString& name) {
        const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
        if (ordner.isEmpty()) return;
        QDir().mkpath(ordner);
        QCoreApplication::processEvents();
        w->grab().save(ordner + u'/' + name + QStringLiteral(".png"));
    }
    // The list opened by its command `befehl` and its change window opened on grid row `zeile`.
    template <class Liste, class Fenster>
    static Fenster* aendern_ueber_liste(QLatin1StringView befehl, int zeile) {
        EXPECT_TRUE(befehl_ausfuehren(befehl));
        Liste* l = Liste::instanz();
        l->FilterGrid1->zeile_waehlen(zeile);
        l->FilterGrid1Click();
        l->Button1Click();
        return Fenster::instanz();
    }
};
