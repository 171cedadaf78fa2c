/*
 * Runs the search dialog for health-book records, from choosing a field to showing the hits.
 * Opening it reloads the pick lists and puts the current visit labels on the options; choosing an
 * option then unlocks the matching list or locks them all. A click in a list copies its entry into
 * the search field. Starting the search checks that there are records and a term, closes the
 * dialog, hands the term over and lets the table window search and show the result.
 */
#include "visits/besuch_suchfenster.h"
#include "storage/auswahl_namen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/datum.h"
#include "platform/gui/einzelfenster.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/short_string.h"
#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/spalten_layout.h"
#include "visits/suchfenster.h"
#include "visits/buch_tabellenfenster.h"

namespace {

// Visit label slot k.
QString L(int k) { return daten_menue_satz.beschriftung[k - 1].get(); }

// Captions in option order; opening the window replaces the first eight with the visit labels,
// while the date and id options are not relabelled there.
const char* const kEntwurf[10] = {"Fachärzte",         "Behandelnder Arzt", "Diagnose",    "Was wurde untersucht",
                                  "Überw. zum Facharzt", "Diagnoseschlüssel", "Sonstiges1", "Sonstiges2",
                                  "Datum der Untersuchung", "Kennnummer"};

}  // namespace

TForm9::TForm9(QWidget* parent) : TSuchfenster(parent, "Form9", QStringLiteral("Daten suchen"), 1550) {
    teile_bauen(RadioButton, kEntwurf, {6, 280, 10});
    // A click beside the entries counts too: it clears the index.
    for (QListWidget* l : ListBox) l->viewport()->installEventFilter(this);
    resize(720, 500);
}

void TForm9::listen_laden() { listen_fuellen(auswahl::kForm9); }

void TForm9::oeffnen() {
    listen_laden();
    fenster_faerben(this);
    begriff_leeren();
    Edit1->setFocus();
    erste_wahl(L(2));
    // Option n carries label slot n + 1: i = 0 puts slot 2 on option 1, and i = 7 puts slot 9 on
    // option 8.
    for (int i = 0; i < 8; ++i) RadioButton[i + 1]->setText(L(i + 2));
    Edit1->setFocus();
}

void TForm9::RadioButtonClick(int nr) {
    wahl_beginnen(nr);
    if (nr >= 1 && nr <= 8) liste_zeigen(nr);
    else listen_sperren();
    QString prompt, tabelle;
    // The shared routine gets the first try at the two texts; only when it returns false are they
    // chosen here, with the id search as the fallback.
    if (!suchaufforderung(nr, &L, prompt, tabelle)) {
        switch (nr) {
            case 8: prompt = tabelle = L(9); break;
            case 9: prompt = tabelle = L(10) + QStringLiteral(" der Untersuchung"); break;
            default: prompt = tabelle = QStringLiteral("Kennnummer suchen"); break;
        }
    }
    Label1->setText(prompt);
    form21()->setWindowTitle(tabelle);
    if (nr >= 1 && nr <= 8) GroupBox2->setTitle(L(nr + 1));
}

void TForm9::ListBoxClick(int liste, int index) {
    // The index is stored even when it is -1, which is how a click beside the entries clears the
    // choice. The search text stays as it was in that case.
    listen_index = index;
    if (index >= 0 && liste >= 1 && liste <= 8 && index < ListBox[liste]->count())
        Edit1->setText(ListBox[liste]->item(index)->text());
    Edit1->setFocus();
}

bool TForm9::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the viewports because the mouse events arrive there and itemAt expects
    // viewport coordinates. The event is still passed on, so the list does its own selecting as
    // well.
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 8; ++i) {
            if (o != ListBox[i + 1]->viewport()) continue;
            // A locked list must not change the search text, so a click on it is ignored.
            if (!ListBox[i + 1]->isEnabled()) break;
            const auto* m = static_cast<QMouseEvent*>(e);
            QListWidgetItem* eintrag = ListBox[i + 1]->itemAt(m->position().toPoint());
            ListBoxClick(i + 1, eintrag ? ListBox[i + 1]->row(eintrag) : -1);
            break;
        }
    }
    return TFenster::eventFilter(o, e);
}

void TForm9::DateEdit1Click() {
    // Today's date is filled in only while the field is still empty; a date already entered is
    // kept.
    if (DateEdit1->text() != kLeeresDatum) return;
    const QDate heute = heute_setzen();
    DateEdit1->setText(datum_text_aus(heute));
}

void TForm9::Button1Click() {
    suche_beginnen();
    Tform21* tabelle = form21();
    tabelle->draw_style();
    tabelle->setWindowTitle(QStringLiteral("Gesuchten Datensatz bearbeiten"));
    buch_pruefen();
    auswahl_code = 20;
    // The record count is looked at only after buch_pruefen. With no records the dialog closes,
    // and the main window comes back only if no table window is visible to return to.
    if (datensatz_anzahl < 1) {
        close();
        meldung(kKeineSuchdaten, MeldungArt::Information);
        if (!tabelle->isVisible()) haupt_zurueckkehren();
        return;
    }
    const int nr = gewaehlt();
    // Both tests compare characters in order. The empty date "  .  .    " has a blank in second
    // place, which sorts before the dot, so it is rejected, while "01." passes on its first digit.
    // An empty term or a single blank fails the text test.
    const bool ok = nr == 9 ? DateEdit1->text() > QStringLiteral(" . .   ") : Edit1->text() > QStringLiteral(" ");
    if (!ok) {
        meldung(kKeinSuchbegriff, MeldungArt::Information);
        tabelle->FilterGrid1->breiten_anpassen();
        // The dialog stays open here, so the user can enter a term and try again.
        return;
    }
    // The dialog is closed before the search starts, so it does not cover the hits or a message.
    // It is hidden rather than gone, and its fields can still be read.
    close();
    begriff_uebernehmen(nr);
    // The two callbacks hold the table pointer by value: one runs the search, the other acts like
    // a click in the grid.
    treffer_zeigen([tabelle] { tabelle->daten_suchen(); }, [tabelle] { tabelle->FilterGrid1Click(); },
                   tabelle->FilterGrid1);
}

namespace {
Einzelfenster<TForm9> fenster;
}  // namespace

TForm9* form9() { return fenster.holen(); }

void form9_freigeben() { fenster.freigeben(); }

// The window is only looked up, not created; if there is none, the answer is a search for parts of
// the text.
bool exakte_suche() { return fenster.vorhanden() && fenster.vorhanden()->CheckBox1->isChecked(); }
