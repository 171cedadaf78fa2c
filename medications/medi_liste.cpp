/*
 * Builds the common shell of a table window and carries it through filling, export and closing. A
 * derived window names itself and its row family in the constructor, hands its content to aufbauen
 * and starts a fill with fuellung_beginnen. Closing goes through closeEvent, where zum_editor_
 * decides whether the main window comes back.
 */
#include "medications/medi_liste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "medications/medikamente_haken.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

TMediListe::TMediListe(const char* name, const QString& titel, Zeilenfamilie familie, const QString& bearbeiten,
                       QWidget* parent)
    : TFenster(parent), rahmen_(new TFilterGrid, familie) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    tasten_navigation_setzen(false);

    FilterGrid1 = rahmen_.grid();
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->zeilen_anzahl_setzen(2);

    Button1 = leisten_knopf(this, 1, bearbeiten);
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
    // fuellung_beginnen enables only Button2, so the derived window has to switch this one on
    // itself.
    Button1->setEnabled(false);

    connect(Button2, &QPushButton::clicked, this, &TMediListe::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TMediListe::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TMediListe::Button4Click);
}

void TMediListe::aufbauen(QWidget* inhalt) {
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(inhalt, 1);
    haupt->addWidget(Panel1);
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

void TMediListe::fuellung_beginnen(TFilterGrid* g, const char* const titel[], int spalten) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    liste_stylen(g);
    // A stored height of 10 or less is replaced: 0 or 10 gives 19, while 11 stays 11.
    g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : 19);
    // Neither this nor the wait cursor above is undone here. The code that fills the rows has to
    // turn updates on again and restore the cursor on every way out.
    g->setUpdatesEnabled(false);
    // The rows of the last opening go; new rows are filled fresh.
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    g->zeilen_anzahl_setzen(2);
    for (int c = 0; c < spalten; ++c) g->titel_setzen(c, QString::fromUtf8(titel[c]));
    Button2->setEnabled(true);
}

void TMediListe::Button2Click() {
    close();
    medi_haupt_erneuern();
}

void TMediListe::Button3Click() { hilfe_zeigen(hilfe_kontext()); }

// The last column is passed as an index, so a grid of 19 columns exports 0 to 18.
void TMediListe::Button4Click() { rahmen_.exportieren(this, daten_pfad, 0, FilterGrid1->spalten_anzahl() - 1); }

// The flag is up only while close() runs, so closeEvent leaves the main window back for this one
// close. It is down again before oeffnen starts, and a later ordinary close behaves as usual.
void TMediListe::fuer_editor_schliessen(const std::function<void()>& oeffnen) {
    zum_editor_ = true;
    close();
    zum_editor_ = false;
    oeffnen();
}

void TMediListe::closeEvent(QCloseEvent* e) {
    // The title bar's close button too: the main window comes back, unless an editor follows.
    if (!zum_editor_) medi_haupt_zurueckkehren();
    TFenster::closeEvent(e);
}
