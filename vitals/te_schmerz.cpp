/*
 * Edits the 27 labels of the pain diary held in schmerz_menue_satz. Each label has a QLabel with
 * the current text and an edit field for the new one, and vorbereiten() fills both from the
 * record. "Speichern >>" and "Grundeinstellung" change the record in memory, write it and restore
 * the earlier copy if writing fails; the first then closes the window, the second keeps it open.
 * Label numbers run from 1 to 27, while the widget arrays start at 0, so number n belongs to index
 * n - 1.
 */
#include "vitals/te_schmerz.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/einstellungen.h"
#include "storage/globale_saetze.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/schmerz.h"
#include "vitals/vitals_haken.h"

using namespace pef_schmerz_text;

TE_schmerz::TE_schmerz(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("E_schmerz"));
    setWindowTitle(pef_schmerz_text::kBeschriftungTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(2780);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Tab follows the label numbers, not the places on screen: Edit27 stands at the top left but
    // comes after Edit26. "Grundeinstellung" is reached before "Speichern >>", although it stands
    // to its right. The fields must have been built by now.
    std::vector<QWidget*> folge(edits_.begin(), edits_.end());
    folge.insert(folge.end(), {Button3, Button1, Button2, Button4});
    tab_folge_setzen(folge);
    erstes_feld_setzen(edits_[0]);
    verbindungen();
}

QGroupBox* TE_schmerz::felder_bauen() {
    GroupBox2 = new QGroupBox(pef_schmerz_text::kBeschriftungTitel, this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setAutoFillBackground(true);
    auto* g = new QGridLayout(GroupBox2);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(3);
    for (int i = 0; i < 27; ++i) {
        labels_[i] = new QLabel(GroupBox2);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->setMinimumWidth(130);
        edits_[i] = new QLineEdit(GroupBox2);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Typing stops at 20 characters; a longer stored label is shown whole.
        zeichen_grenze_setzen(edits_[i], 20);
    }
    zeilen_anordnen(g);
    return GroupBox2;
}

void TE_schmerz::zeilen_anordnen(QGridLayout* g) {
    // Rows under their headings: left "Erkrankung" 27, "Tageszeit" 1–6, "Schmerzort" 7–13;
    // right 14–15, "Schmerzintensität" 16–18, "Befinden" 19–26.
    const auto ueberschrift = [&](const char* t) {
        auto* l = new QLabel(QString::fromUtf8(t), GroupBox2);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    // The next free row of the left and the right half; row 0 holds the column captions. Each half
    // begins at grid column spalte * 3, so the left uses 0 and 1, the right 3 and 4, and column 2
    // is the gap. Label 14 thus lands in row 1, columns 3 and 4.
    int zeile[2] = {1, 1};
    const auto kopf = [&](int spalte, const char* t) { g->addWidget(ueberschrift(t), zeile[spalte]++, spalte * 3, 1, 2); };
    const auto reihe = [&](int spalte, int n) {
        g->addWidget(labels_[n - 1], zeile[spalte], spalte * 3);
        // The row is counted up here and not in the line above, so that label and field share one
        // row.
        g->addWidget(edits_[n - 1], zeile[spalte]++, spalte * 3 + 1);
    };
    for (int s = 0; s < 2; ++s) {
        g->addWidget(new QLabel(QStringLiteral("Aktuelle Beschriftung"), GroupBox2), 0, s * 3);
        g->addWidget(new QLabel(QStringLiteral("Neue Beschriftung"), GroupBox2), 0, s * 3 + 1);
    }
    kopf(0, "Erkrankung");
    reihe(0, 27);
    kopf(0, "Tageszeit");
    for (int n = 1; n <= 6; ++n) reihe(0, n);
    kopf(0, "Schmerzort");
    for (int n = 7; n <= 13; ++n) reihe(0, n);
    // The joints continue at the top of the right column.
    reihe(1, 14);
    reihe(1, 15);
    kopf(1, "Schmerzintensität");
    for (int n = 16; n <= 18; ++n) reihe(1, n);
    kopf(1, "Befinden");
    for (int n = 19; n <= 26; ++n) reihe(1, n);
    g->setColumnMinimumWidth(2, 24);
}

QFrame* TE_schmerz::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Grundeinstellung"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel1;
}

void TE_schmerz::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TE_schmerz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TE_schmerz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TE_schmerz::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Takes the label number, not the array index; a number outside 1 to 27 gives nullptr.
QLabel* TE_schmerz::Label(int n) const { return n >= 1 && n <= 27 ? labels_[n - 1] : nullptr; }
QLineEdit* TE_schmerz::Edit(int n) const { return n >= 1 && n <= 27 ? edits_[n - 1] : nullptr; }

void TE_schmerz::vorbereiten() {
    // The record is indexed by the label number itself, from 1. Putting the same text into both
    // widgets means that a field left alone keeps its label when saved.
    for (int n = 1; n <= 27; ++n) {
        const QString t = schmerz_menue_satz.beschriftung[n].get();
        labels_[n - 1]->setText(t);
        edits_[n - 1]->setText(t);
    }
}

void TE_schmerz::Button1Click() {
    // A copy of the whole record, because the loop overwrites all 27 labels before it is known
    // whether the file can be written.
    const TSchmerz_menue_satz alt = schmerz_menue_satz;
    for (int n = 1; n <= 27; ++n) schmerz_menue_satz.beschriftung[n].set(edits_[n - 1]->text().left(40));
    if (!schmerz_menue_speichern()) {
        // Nothing was written: the labels in memory stay those of the file.
        schmerz_menue_satz = alt;
        meldung(kLabelFehler, MeldungArt::Fehler);
        return;
    }
    (void)schmerz_menue_lesen();
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_erneuern();
}

// Drops what was typed, but default labels already saved by Button3Click() remain.
void TE_schmerz::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// Takes effect at once, without "Speichern >>", and replaces everything typed so far; hence the
// question with "Nein" as default.
void TE_schmerz::Button3Click() {
    if (frage(kGrundeinstellungFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    const TSchmerz_menue_satz alt = schmerz_menue_satz;
    // The list counts from 0 and is read without a length check, so it must hold at least 27 texts
    // in the order of the label numbers.
    const QStringList& texte = schmerz_grundbeschriftungen();
    for (int n = 1; n <= 27; ++n) schmerz_menue_satz.beschriftung[n].set(texte[n - 1].left(40));
    if (!schmerz_menue_speichern()) {
        schmerz_menue_satz = alt;
        meldung(kLabelFehler, MeldungArt::Fehler);
        return;
    }
    // Reached after a successful write, so a failure leaves the typed texts in place. The left
    // side shows the text as the record returns it, the field the full default text.
    for (int n = 1; n <= 27; ++n) {
        edits_[n - 1]->setText(texte[n - 1]);
        labels_[n - 1]->setText(schmerz_menue_satz.beschriftung[n].get());
    }
}

void TE_schmerz::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does: nothing is saved.
    if (!beendet_) {
        // Marks the closing as handled, so a further close event does not refresh again.
        beendet_ = true;
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}
