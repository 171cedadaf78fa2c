/*
 * Edits one entry of the global record datenbild_satz through four number fields. After fuellen
 * has read the file and kept a copy in gelesen_, each change goes straight into the global record
 * and out through the hook datenbild_setzen, before anything is saved. "Speichern" writes the
 * record; the close box and a declined reset put the copy back. Each way of closing ends in the
 * hook zurueckkehren, and beendet_ tells closeEvent that a button has already settled the record.
 */
#include "settings/datenbildschirm_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "settings/dialogleiste.h"
#include "settings/gestaltung.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

constexpr int kHilfeDatenbild = 2800;

}  // namespace

TForm52::TForm52(std::function<int()> eintrag, QWidget* parent) : TFenster(parent), eintrag_(std::move(eintrag)) {
    setObjectName(QStringLiteral("TForm52"));
    setWindowTitle(QStringLiteral("Datenbildschirm verändern"));
    hilfe_kontext_setzen(kHilfeDatenbild);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Comes last, since the fields and buttons it connects are created by the two builders above.
    verbindungen();
}

QWidget* TForm52::felder_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g = new QGridLayout(Panel2);
    g->setContentsMargins(16, 14, 16, 14);
    g->setHorizontalSpacing(14);
    const QString texte[4] = {
        QStringLiteral("Datenbildschirm in der Breite ändern"),
        QStringLiteral("Datenbildschirm in der Höhe ändern."),
        QStringLiteral("Datenbildschirm  nach rechts oder links verschieben. "),
        QStringLiteral("Datenbildschirm nach oben oder unten verschieben."),
    };
    // The members count from 1 as in their object names, the texts and grid rows from 0.
    for (int i = 1; i <= 4; ++i) {
        Label[i] = new QLabel(texte[i - 1], Panel2);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        RxSpinEdit[i] = new QSpinBox(Panel2);
        RxSpinEdit[i]->setObjectName(QStringLiteral("RxSpinEdit%1").arg(i));
        RxSpinEdit[i]->setAlignment(Qt::AlignRight);
        // A spin box forces a value into its range, and its default range is 0 to 99: a stored
        // shift of -250 would show as 0 and be written back as 0 at the next change of any field.
        // The shifts and the height therefore get the full int range, while the width is held to 0
        // to 100000.
        RxSpinEdit[i]->setRange(i == 1 ? 0 : INT_MIN, i == 1 ? 100000 : INT_MAX);
        RxSpinEdit[i]->setMinimumWidth(100);
        g->addWidget(Label[i], i - 1, 0);
        g->addWidget(RxSpinEdit[i], i - 1, 1);
    }
    return Panel2;
}

QWidget* TForm52::knopfleiste_bauen() {
    // The buttons are at least 110 by 32 and may grow, the bar's height is left to the layout and
    // its margins are 8. The call also fills Button1 to Button3.
    Panel1 =
        dialog_leiste(this, {QStringLiteral("Speichern"), QStringLiteral("Grundeinstellung"), QStringLiteral("Hilfe")},
                      {{110, 32}, false, 0, 8}, {&Button1, &Button2, &Button3});
    return Panel1;
}

void TForm52::verbindungen() {
    for (QSpinBox* e : RxSpinEdit) connect(e, &QSpinBox::valueChanged, this, &TForm52::RxSpinEditChange);
    connect(Button1, &QPushButton::clicked, this, &TForm52::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm52::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm52::hilfe_oeffnen);
}

// The constructor does not call this, so it has to run before the dialog is shown; otherwise
// gelesen_ is still empty and the close box would copy that into the global record.
void TForm52::fuellen() {
    // setValue emits valueChanged. Without the lock, filling the first field would write the other
    // three fields' old contents into the entry before they were loaded from it.
    sperre_ = true;
    // A missing file is created with the defaults; an unreadable one leaves the record as it was.
    (void)datenbild_lesen();
    // Taken after the read, so it is the state to return to even where the read failed.
    gelesen_ = datenbild_satz;
    // Without a callback entry 0 is used, and an index outside the record moves to the nearest
    // end: -1 becomes 0.
    const int i = std::clamp(eintrag_ ? eintrag_() : 0, 0, TDatenbild_satz::kEintraege - 1);
    RxSpinEdit[1]->setValue(datenbild_satz.breite[i]);
    RxSpinEdit[2]->setValue(datenbild_satz.hoehe[i]);
    RxSpinEdit[3]->setValue(datenbild_satz.verschiebung_waagerecht[i]);
    RxSpinEdit[4]->setValue(datenbild_satz.verschiebung_senkrecht[i]);
    fenster_einfaerben(this);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, farbe(farb_satz.knopfleiste_farbe));
    Panel1->setPalette(p);
    p = Panel2->palette();
    p.setColor(QPalette::Window, farbe(farb_satz.panel_farbe));
    Panel2->setPalette(p);
    // A child widget does not paint its own Window colour unless this is set; the palettes above
    // would have no effect.
    Panel1->setAutoFillBackground(true);
    Panel2->setAutoFillBackground(true);
    sperre_ = false;
}

void TForm52::RxSpinEditChange() {
    if (sperre_) return;
    // The entry is asked for again at each change, with the same limits as in fuellen.
    const int i = std::clamp(eintrag_ ? eintrag_() : 0, 0, TDatenbild_satz::kEintraege - 1);
    datenbild_satz.breite[i] = RxSpinEdit[1]->value();
    datenbild_satz.hoehe[i] = RxSpinEdit[2]->value();
    datenbild_satz.verschiebung_waagerecht[i] = RxSpinEdit[3]->value();
    datenbild_satz.verschiebung_senkrecht[i] = RxSpinEdit[4]->value();
    haken_rufen(gestaltung_haken().datenbild_setzen);
}

void TForm52::Button1Click() {
    // Has to be set before close(), which runs closeEvent at once: that would put gelesen_ back
    // over the edits, and the old values would be saved.
    beendet_ = true;
    close();
    // A failed write is reported; the panel keeps its place for this session.
    (void)datenbild_speichern();
    haken_rufen(gestaltung_haken().zurueckkehren);
}

void TForm52::Button2Click() {
    // Both answers close the dialog. Yes replaces the record with the defaults and applies them;
    // No, the preset answer, also drops the edits made since the opening.
    if (frage(kDatenbildGrundeinstellungFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) ==
        Antwort::Ja) {
        // Both report a failure; the defaults are in memory either way.
        (void)datenbild_anlegen();
        (void)datenbild_lesen();
        haken_rufen(gestaltung_haken().datenbild_setzen);
    } else {
        datenbild_satz = gelesen_;
    }
    beendet_ = true;
    close();
    haken_rufen(gestaltung_haken().zurueckkehren);
}

void TForm52::closeEvent(QCloseEvent* e) {
    TFenster::closeEvent(e);
    // The button handlers restore or save the record and call zurueckkehren themselves; going on
    // here would call it twice.
    if (beendet_) return;
    // The close box writes nothing: the record in memory is the file's again, the panel keeps
    // its place until the main window places it anew.
    datenbild_satz = gelesen_;
    haken_rufen(gestaltung_haken().zurueckkehren);
}
