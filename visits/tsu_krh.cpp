/*
 * Drives one reusable search window in which choices 1 to 8 search a text field with its own list
 * of values and choice 9 searches by date. oeffnen() resets the window, RadioButtonClick()
 * switches list and captions to the choice, and Button1Click() checks the input, closes the window
 * and has the stays table search. Closing runs through done(), which reads an_tabelle_ to decide
 * whether the main window returns, so that flag must be set before close().
 */
#include "visits/tsu_krh.h"
#include "storage/auswahl_namen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/spalten_layout.h"
#include "visits/suchfenster.h"
#include "visits/besuch_suchfenster.h"
#include "visits/tk_r_bearbeiten.h"

namespace {

// Stay label slot k (1..21).
QString L(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

// Slot of the label of choice 1..8.
int slot_der_wahl(int nr) { return nr == 8 ? 12 : nr + 1; }

// oeffnen() replaces the first eight captions with labels from kor_menue_satz; the ninth is not
// replaced there.
const char* const kEntwurf[9] = {"Name Klinik/Reha", "Patient",           "Eingewiesen von",
                                 "Diagnose",         "Chefarzt",          "Stationsarzt",
                                 "Behandelnder Arzt", "Station",          "Datum"};

const QString kDatumWahl = QStringLiteral("Datum des Aufenthalts");

}  // namespace

Tsu_krh::Tsu_krh(QWidget* parent)
    : TSuchfenster(parent, "Tsu_krh", QStringLiteral("Daten in Klinik/Reha suchen"), 1560) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    teile_bauen(RadioButton, kEntwurf, {5, 240, 8});
    DateEdit1->setFixedWidth(110);
    for (int n = 1; n <= kListen; ++n)
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
    resize(600, 380);
}

void Tsu_krh::listen_laden() { listen_fuellen(auswahl::kSuKrh); }

void Tsu_krh::oeffnen() {
    listen_laden();
    begriff_leeren();
    erste_wahl(L(2));
    // Choices 1 to 7 use label slots 2 to 8, while choice 8 jumps to slot 12.
    for (int i = 0; i < 8; ++i) RadioButton[i + 1]->setText(L(slot_der_wahl(i + 1)));
    Edit1->setFocus();
}

void Tsu_krh::RadioButtonClick(int nr) {
    wahl_beginnen(nr);
    if (nr == 9) {
        // The date choice has no list of earlier values.
        listen_sperren();
    } else {
        liste_zeigen(nr);
        GroupBox2->setTitle(L(slot_der_wahl(nr)));
    }
    QString prompt, titel;
    if (!suchaufforderung(nr, &L, prompt, titel)) prompt = titel = nr == 8 ? L(12) : kDatumWahl;
    Label1->setText(prompt);
    setWindowTitle(titel);
}

void Tsu_krh::ListBoxClick(int liste, QListWidgetItem* eintrag) {
    if (eintrag && liste >= 1 && liste <= 8 && ListBox[liste]->isEnabled()) Edit1->setText(eintrag->text());
    Edit1->setFocus();
}

void Tsu_krh::DateEdit1Click() {
    // A date already entered is kept; a click fills in today only while the field is empty.
    if (DateEdit1->text() != kLeeresDatum) return;
    DateEdit1->setText(datum_text_aus(QDate::currentDate()));
}

void Tsu_krh::Button1Click() {
    suche_beginnen();
    TK_R_bearbeiten* tabelle = k_r_bearbeiten();
    if (!tabelle->tabelle_einrichten()) {
        // Keeps done() from bringing back the main window, which happens below after the message,
        // and only if the stays table is not showing.
        an_tabelle_ = true;
        close();
        meldung(kKeineSalvorantesdaten, MeldungArt::Information);
        if (!tabelle->isVisible()) haupt_zurueckkehren();
        return;
    }
    const int nr = gewaehlt();
    // Compared byte by byte in cp1252: an empty term or a single blank fails, while "A" (0x41)
    // passes because it sorts after the blank (0x20). With no choice made, nr is 0 and the search
    // is refused too.
    const bool ok = nr == 9 ? cp1252::encode(DateEdit1->text()) > QByteArrayLiteral(" . .   ")
                            : nr >= 1 && cp1252::encode(Edit1->text()) > QByteArrayLiteral(" ");
    if (!ok) {
        meldung(kKeinSuchbegriff, MeldungArt::Information);
        tabelle->FilterGrid1->breiten_anpassen();
        return;
    }
    an_tabelle_ = true;
    close();
    begriff_uebernehmen(nr);
    treffer_zeigen([tabelle] { tabelle->daten_suchen(); }, [tabelle] { tabelle->FilterGrid1Click(); },
                   tabelle->FilterGrid1);
}

void Tsu_krh::done(int r) {
    // Closed otherwise than by a search (also by the title bar): the main window comes back.
    if (!an_tabelle_) haupt_zurueckkehren();
    // The window is reused, so the flag must not carry over to the next close.
    an_tabelle_ = false;
    TFenster::done(r);
}

namespace {
Einzelfenster<Tsu_krh> fenster;
}  // namespace

Tsu_krh* su_krh() { return fenster.holen(); }

void su_krh_freigeben() { fenster.freigeben(); }

bool kh_exakte_suche() { return fenster.vorhanden() && fenster.vorhanden()->CheckBox1->isChecked(); }
