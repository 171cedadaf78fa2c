/*
 * Edits one column layout through the shared record spalten_satz. oeffnen chooses the file, loads
 * the record and fills the rows, so it has to run before the user works with the dialog. A click
 * on a sort box changes the record at once, whereas header texts and direction stay in the widgets
 * until Button1Click copies them over and saves. The table choice decides at saving time which of
 * the two files is written.
 */
#include "visits/ta_spalte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuche_haken.h"
#include "visits/spalten_layout.h"

namespace {

// Object names are case-sensitive, so a lookup needs the exact spelling: N8 is followed by n9, and
// among the header boxes c11 by C12 and then c13.
QString nummer_name(int c) { return (c <= 8 ? QStringLiteral("N%1") : QStringLiteral("n%1")).arg(c); }
QString kombi_name(int c) { return (c <= 8 || c == 12 ? QStringLiteral("C%1") : QStringLiteral("c%1")).arg(c); }

}  // namespace

// The window flags give a title bar without a close button, which leaves the buttons and Escape as
// ways out. The panels must exist before they go into the main layout, and verbindungen comes last
// because it connects widgets made by both build steps.
Ta_spalte::Ta_spalte(QWidget* parent)
    : TFenster(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("a_spalte"));
    setWindowTitle(QStringLiteral("Spaltenbezeichnungen auswählen."));
    hilfe_kontext_setzen(7030);
    felder_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel1, 1);
    haupt->addWidget(Panel2);
    verbindungen();
}

void Ta_spalte::felder_bauen() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    // Both helpers parent their widgets to Panel1, so it has to exist by now. The layouts they
    // return have no owner until addLayout takes them over below.
    QGridLayout* raster = spalten_bauen();
    QVBoxLayout* rechts = optionen_bauen();
    auto* panel_lay = new QHBoxLayout(Panel1);
    panel_lay->setContentsMargins(14, 10, 14, 10);
    panel_lay->addLayout(raster);
    panel_lay->addSpacing(20);
    panel_lay->addLayout(rechts);
}

QGridLayout* Ta_spalte::spalten_bauen() {
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(4);
    const QStringList koepfe{QStringLiteral("Spalte"), QStringLiteral("Bezeichnung"), QStringLiteral("Sort")};
    for (int i = 0; i < 3; ++i) {
        auto* k = new QLabel(koepfe[i], Panel1);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
        raster->addWidget(k, 0, i, i == 1 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    // Grid row 0 holds the headings, so column c of the table sits in grid row c.
    for (int c = 1; c <= kZeilen; ++c) {
        QLineEdit* n = N[c] = new QLineEdit(Panel1);
        n->setObjectName(nummer_name(c));
        n->setReadOnly(true);
        n->setAlignment(Qt::AlignCenter);
        n->setFixedWidth(44);
        QComboBox* k = C[c] = new QComboBox(Panel1);
        k->setObjectName(kombi_name(c));
        k->setEditable(true);
        // Text typed by the user stays in the edit field and is not added to the offered entries.
        // Saving reads currentText, so a header need not come from the list.
        k->setInsertPolicy(QComboBox::NoInsert);
        k->setMinimumWidth(260);
        QCheckBox* b = CheckBox[c] = new QCheckBox(Panel1);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(c));
        raster->addWidget(n, c, 0);
        raster->addWidget(k, c, 1);
        raster->addWidget(b, c, 2, Qt::AlignHCenter);
    }
    tasten_ziel_setzen(N[1], Qt::Key_Up, nullptr);  // the first column number takes Down only
    return raster;
}

QVBoxLayout* Ta_spalte::optionen_bauen() {
    // Radio buttons exclude each other within one parent widget. The direction and the table
    // choice therefore get a container each; with Panel1 as common parent, choosing a table would
    // uncheck the direction.
    auto* richtung = new QWidget(Panel1);
    auto* richtung_lay = new QVBoxLayout(richtung);
    richtung_lay->setContentsMargins(0, 0, 0, 0);
    RadioButton1 = new QRadioButton(QStringLiteral("Aufsteigend sortieren  "), richtung);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Absteigend sortieren      "), richtung);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    richtung_lay->addWidget(RadioButton1);
    richtung_lay->addWidget(RadioButton2);

    auto* tabelle = new QWidget(Panel1);
    auto* tabelle_lay = new QVBoxLayout(tabelle);
    tabelle_lay->setContentsMargins(0, 0, 0, 0);
    RadioButton3 = new QRadioButton(QStringLiteral("Tabelle \"Beasrbeiten\" erstellen/ändern."), tabelle);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4 = new QRadioButton(QStringLiteral("Tabelle \"Berechnen\" erstellen/ändern."), tabelle);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    tabelle_lay->addWidget(RadioButton3);
    tabelle_lay->addWidget(RadioButton4);

    auto* rechts = new QVBoxLayout;
    rechts->addSpacing(24);
    rechts->addWidget(richtung);
    rechts->addSpacing(18);
    rechts->addWidget(tabelle);
    rechts->addStretch(1);
    return rechts;
}

void Ta_spalte::knopfleiste_bauen() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* leiste = new QHBoxLayout(Panel2);
    Button1 = new QPushButton(QStringLiteral("Speichern"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Beenden"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Hilfe"), Panel2);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("Grundeinst."), Panel2);
    Button4->setObjectName(QStringLiteral("Button4"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        // Push buttons in a dialog are auto-default, so without this Enter in a header field could
        // press one of them.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);
}

void Ta_spalte::verbindungen() {
    // clicked comes from the user alone, toggled would also come from setChecked. With toggled,
    // filling the boxes in oeffnen and unchecking the others in CheckBoxMouseUp would call the
    // handler again.
    for (int c = 1; c <= kZeilen; ++c)
        connect(CheckBox[c], &QCheckBox::clicked, this, [this, c] { CheckBoxMouseUp(c); });
    connect(Button1, &QPushButton::clicked, this, &Ta_spalte::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Ta_spalte::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Ta_spalte::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Ta_spalte::Button4Click);
}

void Ta_spalte::angebot_setzen() {
    const QStringList angebot = angebotene_ueberschriften(daten_menue_satz);
    for (QComboBox* k : C) {
        // clear and addItems replace the edit text, the latter by selecting the first entry of the
        // formerly empty box. The text is therefore kept and put back.
        const QString text = k->currentText();
        k->clear();
        k->addItems(angebot);
        k->setEditText(text);
    }
}

// Covers headers 1 to 12 and skips empty ones, whose boxes keep their present text. oeffnen
// empties the boxes beforehand and later sets all thirteen from the record.
bool Ta_spalte::Allge_lesen() {
    const bool ok = allge_lesen();
    for (int c = 1; c <= 12; ++c)
        if (spalten_satz.ueberschrift[c - 1].len() > 0) C[c]->setEditText(spalten_satz.ueberschrift[c - 1].get());
    if (spalten_tabelle == 1) RadioButton3->setChecked(true);
    else if (spalten_tabelle == 2) RadioButton4->setChecked(true);
    return ok;
}

void Ta_spalte::oeffnen(int tabelle) {
    spalten_tabelle = tabelle;
    for (QComboBox* k : C) {
        k->clear();
        k->setEditText(QString());
    }
    (tabelle == 2 ? RadioButton4 : RadioButton3)->setChecked(true);
    // Must come before Allge_lesen, which reads whichever file is named here.
    layout_datei = tabelle == 2 ? kLayoutBerechnen : kLayoutBearbeiten;
    Allge_lesen();
    for (int c = 1; c <= kZeilen; ++c) N[c]->setText(QString::number(c));
    // Comes after the read, because creating a missing layout file reads the visit labels anew and
    // the offer is made from them.
    angebot_setzen();
    for (int c = 1; c <= kZeilen; ++c) C[c]->setEditText(spalten_satz.ueberschrift[c - 1].get());
    // A stored direction other than 1 or 2 leaves the button checked so far.
    if (spalten_satz.sortier_richtung == 1) RadioButton1->setChecked(true);
    else if (spalten_satz.sortier_richtung == 2) RadioButton2->setChecked(true);
    // The marks are floating-point numbers, but the code sets them to exactly 0.0 or 1.0, so the
    // plain comparison works.
    for (int c = 1; c <= kZeilen; ++c) CheckBox[c]->setChecked(spalten_satz.sortier_marke[c - 1] == 1.0);
}

// Keeps at most one sort column. If box 1 is checked and the user checks box 3, box 1 is
// unchecked, mark 3 becomes 1.0, the other twelve become 0.0, and header 3 of the record becomes
// the sort header. Unchecking box 3 clears its mark and the sort header. The box already has its
// new state when this runs.
void Ta_spalte::CheckBoxMouseUp(int zeile) {
    if (zeile < 1 || zeile > kZeilen) return;
    if (CheckBox[zeile]->isChecked()) {
        for (int c = 1; c <= kZeilen; ++c) {
            if (c != zeile) CheckBox[c]->setChecked(false);
            spalten_satz.sortier_marke[c - 1] = c == zeile ? 1.0 : 0.0;
        }
        spalten_satz.sortier_ueberschrift = spalten_satz.ueberschrift[zeile - 1];
    } else {
        spalten_satz.sortier_marke[zeile - 1] = 0.0;
        spalten_satz.sortier_ueberschrift.clear();
    }
}

void Ta_spalte::Button1Click() {
    // Ends the dialog but leaves its widgets alive, since the lines below still read them.
    TFenster::done(QDialog::Accepted);
    for (int c = 1; c <= kZeilen; ++c) {
        spalten_satz.spalten_nr[c - 1].set(QString::number(c));
        spalten_satz.ueberschrift[c - 1].set(C[c]->currentText());
    }
    for (int c = 1; c <= 12; ++c) {
        if (!CheckBox[c]->isChecked()) continue;
        spalten_satz.sortier_flag[c - 1].set(QStringLiteral("1"));
        // Takes the text on screen. CheckBoxMouseUp took the header from the record, which misses
        // anything typed since the layout was loaded.
        spalten_satz.sortier_ueberschrift.set(C[c]->currentText());
    }
    if (RadioButton1->isChecked()) spalten_satz.sortier_richtung = 1;
    else if (RadioButton2->isChecked()) spalten_satz.sortier_richtung = 2;
    // Has to precede allge_speichern. A layout opened from "bearbeiten.ald" goes to "berechen.ald"
    // when RadioButton4 is checked now.
    if (RadioButton3->isChecked()) layout_datei = kLayoutBearbeiten;
    else if (RadioButton4->isChecked()) layout_datei = kLayoutBerechnen;
    // Saving alone leaves spalten_anzahl unchanged; reading the file back brings it in line with
    // the new headers.
    if (allge_speichern()) Allge_lesen();
    else meldung(kSpeicherFehler, MeldungArt::Fehler);
    haupt_erneuern();
}

void Ta_spalte::Button2Click() {
    // Calls done and not reject, because reject is overridden to come back here and would recurse.
    TFenster::done(QDialog::Rejected);
    haupt_erneuern();
}

void Ta_spalte::reject() { Button2Click(); }

void Ta_spalte::Button3Click() { hilfe_zeigen(7030); }

void Ta_spalte::Button4Click() {
    if (!allge_grundeinstellung()) meldung(kSpeicherFehler, MeldungArt::Fehler);
    // Fetched after the reset, which reads the visit labels anew. This happens after a failure as
    // well, so the rows still show the labels in memory.
    const QStringList angebot = angebotene_ueberschriften(daten_menue_satz);
    for (int c = 1; c <= kZeilen; ++c) {
        QComboBox* k = C[c];
        k->clear();
        k->addItems(angebot);
        // Row c gets entry c - 1: row 1 the label of slot 2, row 12 that of slot 13, and row 13
        // the empty entry at index 12. These headers reach the record only when Button1Click saves
        // them.
        k->setCurrentIndex(c - 1 < angebot.size() ? c - 1 : angebot.size() - 1);
    }
}
