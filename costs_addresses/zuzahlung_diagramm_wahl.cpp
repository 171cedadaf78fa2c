/*
 * Lets the user pick one of four charts and a span of years, then opens the chart window with the
 * drawing in it. A caller takes a window from neu() and gives it the book's years through
 * vorbereiten(), which also selects the first chart. While the user edits, RadioButtonClick() and
 * jahre_begrenzen() keep the controls in step with the choice. Button1Click() checks the years
 * again, stores the choice in diagramm_art, von_text and bis_text, closes this window and shows
 * the chart. All ways of closing involve schluss_.
 */
#include "costs_addresses/zuzahlung_diagramm_wahl.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/belastung_diagramme.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/diagramm_fenster.h"

// The QPointer turns null by itself once the previous window has been destroyed, for example
// through deleteLater() in Button1Click(). The delete then does nothing, so reopening works
// whether the old window is still there or not.
TForm18* TForm18::neu() {
    static QPointer<TForm18> vorige;
    delete vorige.data();
    vorige = new TForm18;
    return vorige;
}

TForm18::TForm18(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(belastung_text::kDiagrammauswahl);
    hilfe_kontext_setzen(belastung_hilfe::kDiagramm);
    auto* haupt = randlose_spalte(this);
    felder_bauen();
    haupt->addWidget(GroupBox1, 1);
    knopfleiste_bauen();
    haupt->addWidget(Panel1);
    verbindungen();
    resize(420, 260);
}

// The group of the four charts and the years.
void TForm18::felder_bauen() {
    GroupBox1 = new QGroupBox(belastung_text::kDiagrammauswahl, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* g = new QGridLayout(GroupBox1);
    g->setContentsMargins(12, 10, 12, 10);
    // Entry k - 1 belongs to RadioButton[k], and that k is the chart number used throughout. The
    // doubled && shows as a single & because a button text treats one & as a shortcut mark.
    const char* const texte[4] = {"Summen je Quartal && Gesamt", "Monatliche Auflistung", "Nach Familienmitgliedern",
                                  "Nach Fachrichtungen"};
    for (int k = 1; k <= 4; ++k) {
        RadioButton[k] = new QRadioButton(QString::fromUtf8(texte[k - 1]), GroupBox1);
        RadioButton[k]->setObjectName(QStringLiteral("RadioButton%1").arg(k));
        g->addWidget(RadioButton[k], k - 1, 0, 1, 4);
    }
    Label1 = new QLabel(QStringLiteral("Jahr"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("bis"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    RxSpinEdit1 = new TSpinEdit(GroupBox1);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit2 = new TSpinEdit(GroupBox1);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2}) {
        // Deliberately wider than the book's years: with a tight range the box would refuse or
        // alter a year while it is still being typed. jahre_begrenzen() narrows the value
        // afterwards.
        s->setRange(0, 9999);
        s->setMinimumWidth(80);
    }
    g->addWidget(Label1, 4, 0);
    g->addWidget(RxSpinEdit1, 4, 1);
    g->addWidget(Label2, 4, 2, Qt::AlignCenter);
    g->addWidget(RxSpinEdit2, 4, 3);
}

void TForm18::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Weiter >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Panel1 = knopfleiste(this, {Button1, Button2});
}

void TForm18::verbindungen() {
    for (int k = 1; k <= 4; ++k)
        connect(RadioButton[k], &QRadioButton::toggled, this, [this, k](bool an) {
            // A change of choice sends toggled twice, once for the button going off and once for
            // the one going on; only the latter counts.
            if (an) RadioButtonClick(k);
        });
    // Years may be typed digit by digit: the book's range is kept when editing finishes.
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2})
        connect(s, &QSpinBox::editingFinished, this, [this, s] { jahre_begrenzen(s); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &TForm18::Button2Click);
}

void TForm18::vorbereiten(const BelastungJahre& jahre) {
    jahre_ = jahre;
    RxSpinEdit1->setValue(jahre.von);
    RxSpinEdit2->setValue(jahre.bis);
    // Checking a button that is already checked sends no toggled signal, so the handler is then
    // called directly to set diagramm_art and the enabled state.
    if (RadioButton[1]->isChecked()) RadioButtonClick(1);
    else RadioButton[1]->setChecked(true);
}

void TForm18::RadioButtonClick(int art) {
    diagramm_art = art;
    RxSpinEdit2->setEnabled(art == 1);
    Label2->setEnabled(art == 1);
}

// First the edited field is brought into the book's years, if there are any, then the end year is
// lifted to the start year if it lies below. With a book from 2019 to 2023 and the years 2021 to
// 2022, typing 2030 as the start gives 2023, and the end follows to 2023.
void TForm18::jahre_begrenzen(TSpinEdit* feld) {
    if (jahre_.vorhanden()) {
        if (feld->value() > jahre_.bis) feld->setValue(jahre_.bis);
        if (feld->value() < jahre_.von) feld->setValue(jahre_.von);
    }
    if (RxSpinEdit2->value() < RxSpinEdit1->value()) RxSpinEdit2->setValue(RxSpinEdit1->value());
}

TForm17* TForm18::Button1Click() {
    jahre_begrenzen(RxSpinEdit1);
    jahre_begrenzen(RxSpinEdit2);
    int art = 1;
    for (int k = 1; k <= 4; ++k)
        if (RadioButton[k]->isChecked()) art = k;
    diagramm_art = art;
    von_text = QString::number(RxSpinEdit1->value());
    // Only this chart takes an end year; for the others bis_text keeps its previous content.
    if (art == kQuartale) bis_text = QString::number(RxSpinEdit2->value());
    TForm17* f = diagrammfenster_neu();
    // Has to come before close(), because close() runs closeEvent(), which calls schluss_ again.
    schluss_.fertig();
    close();
    // The deletion waits for the event loop, so the rest of this method may still run on the
    // object.
    deleteLater();
    f->setWindowTitle(zuza_diagramm_fenstertitel(art));
    f->Chart1->zeichnen(zuza_diagramm(belastung_saetze(), art, von_text, bis_text, stamm_satz, farb_satz));
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

void TForm18::Button2Click() { schluss_.beenden(this); }

void TForm18::closeEvent(QCloseEvent* e) {
    schluss_.beim_schliessen(this);
    TFenster::closeEvent(e);
}
