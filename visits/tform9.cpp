/*
 * Collects one search condition and starts the search in the table window. Choosing a radio button
 * runs RadioButtonClick, which sets up the inputs and captions for that field, and a click in a
 * pick list copies its text into Edit1. Button1Click checks the book and the input, stores the
 * condition in the program-wide such_ variables and calls Tform21::daten_suchen, which reads them
 * back. The window is kept between uses, so oeffnen resets it each time.
 */
#include "tform9.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/datum.h"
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
#include "visits/tform21.h"

namespace {

// Visit label slot k.
QString L(int k) { return daten_menue_satz.beschriftung[k - 1].get(); }

// Captions until oeffnen replaces the first eight with the visit labels; the last two stay as they
// are here.
const char* const kEntwurf[10] = {"Fachärzte",         "Behandelnder Arzt", "Diagnose",    "Was wurde untersucht",
                                  "Überw. zum Facharzt", "Diagnoseschlüssel", "Sonstiges1", "Sonstiges2",
                                  "Datum der Untersuchung", "Kennnummer"};

}  // namespace

TForm9::TForm9(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Daten suchen"));
    hilfe_kontext_setzen(1550);
    // The search has no key handling of its own: Enter neither moves on nor searches.
    tasten_navigation_setzen(false);

    GroupBox1 = new QGroupBox(QStringLiteral("Auswahlkriterien"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kriterien = new QGridLayout(GroupBox1);
    kriterien->setVerticalSpacing(6);
    for (int i = 0; i < 10; ++i) {
        // The buttons count from 1 and the texts from 0; the button number is also the field
        // number nr used for the search.
        RadioButton[i + 1] = new QRadioButton(QString::fromUtf8(kEntwurf[i]), GroupBox1);
        RadioButton[i + 1]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    }
    ComboBox1 = vergleich_bauen(GroupBox1);
    DateEdit1 = new TDatumEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    for (int i = 0; i < 8; ++i) kriterien->addWidget(RadioButton[i + 1], i, 0, 1, 3);
    kriterien->addWidget(RadioButton[9], 8, 0);
    kriterien->addWidget(ComboBox1, 8, 1);
    kriterien->addWidget(DateEdit1, 8, 2);
    kriterien->addWidget(RadioButton[10], 9, 0, 1, 3);
    kriterien->setColumnStretch(0, 1);

    const Suchbegriff begriff = suchbegriff_bauen(this);
    GroupBox3 = begriff.box;
    Label1 = begriff.label;
    Edit1 = begriff.edit;
    CheckBox1 = begriff.exakt;

    for (int i = 0; i < 8; ++i) ListBox[i + 1] = new QListWidget(this);
    GroupBox2 = suchlisten_bauen(this, ListBox.alle(), 280);
    // An item view receives its mouse events on the viewport, so a filter on the list widget
    // itself would miss the clicks.
    for (QListWidget* l : ListBox.alle()) l->viewport()->installEventFilter(this);

    const Suchknoepfe k = suchfenster_anordnen(this, GroupBox1, GroupBox3, GroupBox2, 10);
    Panel1 = k.panel;
    Button1 = k.knopf[0];
    Button2 = k.knopf[1];
    Button3 = k.knopf[2];
    resize(720, 500);

    wahl_verbinden(this, RadioButton.alle(), [this](int nr) { RadioButtonClick(nr); });
    connect(DateEdit1, &TDatumEdit::geklickt, this, &TForm9::DateEdit1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);

    // These two belong to field 9, the date; RadioButtonClick enables them when it is chosen.
    ComboBox1->setEnabled(false);
    DateEdit1->setEnabled(false);
}

int TForm9::gewaehlt() const { return gewaehlte_wahl(RadioButton.alle()); }

void TForm9::listen_laden() { suchlisten_laden(ListBox.alle(), auswahl::kForm9); }

void TForm9::farben_setzen() { fenster_faerben(this); }

void TForm9::oeffnen() {
    listen_laden();
    farben_setzen();
    Edit1->setEnabled(true);
    Edit1->clear();
    DateEdit1->leeren();
    CheckBox1->setChecked(false);
    Edit1->setFocus();
    // Selecting the first field runs its set-up only when it was not selected yet.
    RadioButton[1]->setChecked(true);
    // Runs whether or not the first button was already checked, since an unchanged button emits no
    // signal and RadioButtonClick would not run.
    suchfelder_zuruecksetzen({Label1, ComboBox1, DateEdit1, GroupBox2, ListBox.alle()}, L(2));
    // Button n shows label slot n + 1: button 1 takes slot 2, button 8 takes slot 9.
    for (int i = 0; i < 8; ++i) RadioButton[i + 1]->setText(L(i + 2));
    Edit1->setFocus();
}

void TForm9::RadioButtonClick(int nr) {
    Label1->setEnabled(true);
    Edit1->setEnabled(true);
    CheckBox1->setEnabled(true);
    Edit1->clear();
    Edit1->setFocus();
    const bool datum = nr == 9;
    ComboBox1->setEnabled(datum);
    DateEdit1->setEnabled(datum);
    if (datum) DateEdit1->leeren();
    // Fields 1 to 8 each have a pick list. For the date and the id number the lists are disabled,
    // so eventFilter ignores clicks on them.
    if (nr >= 1 && nr <= 8) {
        suchliste_zeigen(ListBox.alle(), nr);
    } else {
        for (QListWidget* l : ListBox) l->setEnabled(false);
    }
    QString prompt, tabelle;
    // Numbers for which suchaufforderung returns false get their texts here; L is passed along as
    // the lookup for label slots.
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
    // An index of -1 stands for a click beside the entries: the text in Edit1 stays and only the
    // focus moves.
    listen_index = index;
    if (index >= 0 && liste >= 1 && liste <= 8 && index < ListBox[liste]->count())
        Edit1->setText(ListBox[liste]->item(index)->text());
    Edit1->setFocus();
}

bool TForm9::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 8; ++i) {
            if (o != ListBox[i + 1]->viewport()) continue;
            if (!ListBox[i + 1]->isEnabled()) break;
            const auto* m = static_cast<QMouseEvent*>(e);
            // itemAt returns null below the last entry, which is passed on as -1.
            QListWidgetItem* eintrag = ListBox[i + 1]->itemAt(m->position().toPoint());
            ListBoxClick(i + 1, eintrag ? ListBox[i + 1]->row(eintrag) : -1);
            break;
        }
    }
    return TFenster::eventFilter(o, e);
}

void TForm9::DateEdit1Click() {
    // Today's date goes only into an empty field, so a click does not overwrite a date already
    // entered.
    if (DateEdit1->text() != kLeeresDatum) return;
    const QDate heute = heute_setzen();
    DateEdit1->setText(datum_text_aus(heute));
}

void TForm9::Button1Click() {
    fenster_offen = 1;
    // Stays 0 until the input has passed the checks, so a refused search leaves no field number
    // behind.
    such_art = 0;
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    Tform21* tabelle = form21();
    tabelle->draw_style();
    tabelle->setWindowTitle(QStringLiteral("Gesuchten Datensatz bearbeiten"));
    buch_pruefen();
    auswahl_code = 20;
    if (datensatz_anzahl < 1) {
        close();
        meldung(kKeineSuchdaten, MeldungArt::Information);
        if (!tabelle->isVisible()) haupt_zurueckkehren();
        return;
    }
    const int nr = gewaehlt();
    // The test compares text order: an empty text or a single space does not sort after " ", while
    // "a" does. A date beginning with a digit sorts after the mask, which begins with a space.
    const bool ok = nr == 9 ? DateEdit1->text() > QStringLiteral(" . .   ") : Edit1->text() > QStringLiteral(" ");
    if (!ok) {
        meldung(kKeinSuchbegriff, MeldungArt::Information);
        tabelle->FilterGrid1->breiten_anpassen();
        return;
    }
    close();
    such_art = nr;
    ShortString<80> begriff;
    begriff.set(nr == 9 ? DateEdit1->text() : Edit1->text());
    such_begriff = begriff.get();
    if (nr == 9) {
        // A code of 0 leaves the previous comparison in place.
        if (const int v = vergleich_code(ComboBox1->currentText())) such_vergleich = v;
    }
    tabelle->daten_suchen();
    if (tabelle->zeilen_anzahl() > 0) {
        // fuellen has selected row 1 without a click, so the handler is called directly to set
        // datensatz_nr, Button1 and the details.
        tabelle->FilterGrid1Click();
        tabelle->FilterGrid1->setFocus();
    }
    tabelle->FilterGrid1->breiten_anpassen();
}

void TForm9::Button2Click() {
    druck_auftrag = 0;
    close();
    haupt_erneuern();
}

void TForm9::Button3Click() { hilfe_zeigen(1550); }

namespace {
QPointer<TForm9>& instanz() {
    static QPointer<TForm9> f;
    return f;
}
}  // namespace

TForm9* form9() {
    if (!instanz()) instanz() = new TForm9;
    return instanz();
}

void form9_freigeben() { delete instanz().data(); }

// Answers false without creating the window when none exists.
bool exakte_suche() { return instanz() && instanz()->CheckBox1->isChecked(); }
