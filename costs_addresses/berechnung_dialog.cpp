/*
 * Lets the user pick a field, a term and a period, and passes them on to the result window or the
 * print report. vorbereiten has to run before the window is shown, since it fills the lists, keeps
 * the year range and sets the print or calculation mode. The edits and spinners are read in
 * Button1Click, which stores the selection, closes the dialog and only then opens the follow-up
 * window. That window takes the selection from the shared values, not from this dialog.
 */
#include "costs_addresses/berechnung_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "appearance/fensterfarben.h"
#include "costs_addresses/belastung_berichte.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/berechnung_ergebnis.h"
#include "platform/gui/tspinedit.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"

namespace {
// Entry k - 1 belongs to field number k. The same number goes to belastung_werte and into
// berechnungs_art, so a new order here would put wrong captions on the lists.
const char* const kFeldNamen[5] = {"Fachrichtung", "Praxis", "Patient", "Anlass", "Kosten für"};
}  // namespace

TForm12* TForm12::neu() {
    // The QPointer turns null when the window has been destroyed elsewhere, so the delete never
    // meets a dangling pointer.
    static QPointer<TForm12> vorige;
    delete vorige.data();
    vorige = new TForm12;
    return vorige;
}

TForm12::TForm12(QWidget* parent) : BerechnungsWahl(parent) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(belastung_text::kBerechnung);
    hilfe_kontext_setzen(belastung_hilfe::kAuswahl);
    bauen(5, 0, [this](QGridLayout* links) { wahl_anlegen(links); },
          [this](QVBoxLayout* listen) { listen_anlegen(listen); });
    // Dereferences the buttons, edits and lists made by the two callbacks, so it has to follow
    // bauen.
    verbinden();
    resize(760, 420);
}

void TForm12::wahl_anlegen(QGridLayout* links) {
    for (int k = 1; k <= 5; ++k) {
        RadioButton[k] = new QRadioButton(QString::fromUtf8(kFeldNamen[k - 1]), Panel1);
        RadioButton[k]->setObjectName(QStringLiteral("RadioButton%1").arg(k));
        Edit[k] = new QLineEdit(Panel1);
        Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
        Edit[k]->setMaxLength(70);
        Edit[k]->setMinimumWidth(260);
        links->addWidget(RadioButton[k], k - 1, 0);
        links->addWidget(Edit[k], k - 1, 1, 1, 4);
    }
}

void TForm12::listen_anlegen(QVBoxLayout* listen) {
    for (int k = 1; k <= 5; ++k) {
        ListBox[k] = new QListWidget(GroupBox1);
        ListBox[k]->setObjectName(QStringLiteral("ListBox%1").arg(k));
        ListBox[k]->setMinimumSize(240, 220);
        listen->addWidget(ListBox[k]);
    }
}

void TForm12::verbinden() {
    for (int k = 1; k <= 5; ++k) {
        // toggled fires for the button switched off as well; only the one switched on may change
        // the field.
        connect(RadioButton[k], &QRadioButton::toggled, this, [this, k](bool an) {
            if (an) RadioButtonClick(k);
        });
        liste_fuellt(ListBox[k], Edit[k]);
    }
    // Years may be typed digit by digit: the range of the book is kept when editing finishes.
    for (int n : {1, 2, 3}) {
        TSpinEdit* s = RxSpinEdit[n];
        connect(s, &QSpinBox::editingFinished, this, [this, s] { jahre_begrenzen(s); });
    }
    for (int n : {4, 5}) connect(RxSpinEdit[n], &QSpinBox::editingFinished, this, [this] { quartale_vorwaerts(); });
    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
}

void TForm12::vorbereiten(bool drucken, const BelastungJahre& jahre, const std::vector<TZuza_satz>& saetze) {
    drucken_ = drucken;
    jahre_ = jahre;
    setWindowTitle(belastung_text::kBerechnung);
    for (int k = 1; k <= 5; ++k) {
        ListBox[k]->clear();
        ListBox[k]->addItems(belastung_werte(saetze, k));
        ListBox[k]->sortItems();
        Edit[k]->clear();
    }
    RxSpinEdit[1]->setValue(jahre.von);
    RxSpinEdit[2]->setValue(jahre.bis);
    RxSpinEdit[3]->setValue(jahre.bis);
    RxSpinEdit[4]->setValue(1);
    RxSpinEdit[5]->setValue(drucken ? 4 : 1);
    // Applies to both modes. In calculation mode the handling of CheckBox1 follows below, so this
    // line has to stay ahead of it.
    for (TSpinEdit* s : RxSpinEdit) s->setEnabled(false);
    if (drucken) {
        // No period box ticked: the group lets both be cleared only while it is not exclusive.
        zeitraum_->setExclusive(false);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        zeitraum_->setExclusive(true);
        such_art = 0;
        Button1->setEnabled(false);
    } else {
        zeitraum_->setExclusive(true);
        // setChecked on a box already ticked sends no signal, so the handler is called directly in
        // that case.
        if (CheckBox1->isChecked()) CheckBox1Click();
        else CheckBox1->setChecked(true);
    }
    RadioButton[1]->setChecked(true);
    // Called directly because toggled stays silent when field 1 was already chosen. If it did
    // fire, the second run sets the same state again.
    RadioButtonClick(1);
}

void TForm12::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // On show the dialog selects "Fachrichtung".
    RadioButton[1]->setChecked(true);
    RadioButtonClick(1);
}

// Expects feld from 1 to 5. All five edit and list pairs exist the whole time; only the pair of
// the chosen field is shown.
void TForm12::RadioButtonClick(int feld) {
    berechnungs_art = feld;
    GroupBox1->setTitle(QString::fromUtf8(kFeldNamen[feld - 1]));
    for (int k = 1; k <= 5; ++k) wahl_zeile_zeigen(Edit[k], ListBox[k], k == feld);
    Edit[feld]->setFocus();
}

void TForm12::jahre_begrenzen(TSpinEdit* feld) {
    // For a book from 2019 to 2023, 2025 becomes 2023 and 2010 becomes 2019. Without years in the
    // book the typed value stays.
    if (jahre_.vorhanden()) {
        if (feld->value() > jahre_.bis) feld->setValue(jahre_.bis);
        if (feld->value() < jahre_.von) feld->setValue(jahre_.von);
    }
    // Spinner 3 is the single year of the quarter choice and has no partner to be kept in order
    // with.
    if (feld != RxSpinEdit[3]) jahre_vorwaerts();
}

void TForm12::Button1Click() {
    // The print opening starts without a period; the button stays disabled until one is ticked.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) return;
    // Repeats the checks of editingFinished, so the values are within range when read even if that
    // signal did not come.
    for (int n : {1, 2, 3}) jahre_begrenzen(RxSpinEdit[n]);
    quartale_vorwaerts();

    int feld = 1;
    for (int k = 1; k <= 5; ++k)
        if (RadioButton[k]->isChecked()) feld = k;
    auswahl_uebernehmen(feld, Edit[feld]->text());
    // An empty term switches to 6, a number outside the five fields. It has to come after
    // auswahl_uebernehmen, which is handed the term.
    if (berechnung_zuzahlung == 1 && auswahl_begriff.isEmpty()) berechnungs_art = 6;

    schliessen_ohne_rueckkehr();
    if (drucken_) {
        ka_zuruecktreten();
        auto* f = new TForm14;
        fenster_faerben(f);
        drucken_zuza_berechnen(f);
        // Report and caption are set before zeigen, so the window appears complete.
        f->Label2->setText(belastung_text::kAuswahlDruckMarke);
        f->zeigen();
        return;
    }
    auto* ergebnis = new TForm6;
    fenster_faerben(ergebnis);
    // On false the result window has not been brought up and does not delete itself, so it is
    // deleted here. Otherwise it removes itself when closed.
    if (!ergebnis->daten_ansehen()) delete ergebnis;
}

void TForm12::schliessen_ohne_rueckkehr() {
    // Set before closing, because closeEvent would otherwise call ka_erneuern although a follow-up
    // window is about to open. The caller still reads drucken_ afterwards, so closing must not
    // destroy the object at once.
    eigener_schluss_ = true;
    if (drucken_) close();
    else accept();
}

void TForm12::Button2Click() {
    eigener_schluss_ = true;
    if (drucken_) close();
    else reject();
    // The flag has kept closeEvent from doing this, so it runs once here.
    ka_erneuern();
}

void TForm12::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!eigener_schluss_) {
        eigener_schluss_ = true;
        ka_erneuern();
    }
    TFenster::closeEvent(e);
}
