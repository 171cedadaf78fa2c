/*
 * Shows one stored peak-flow reading, pages through the series and changes or deletes the reading
 * on display. ausgeben() reads the record at the global datensatz_nr and keeps a copy; saving and
 * deleting pass this copy along, so that a record changed in the file meanwhile is noticed and
 * shown anew. ausgeben() therefore has to run before either of them. A stored change or a removal
 * closes the window: the first ends like "Beenden", the second issues the list command again.
 */
#include "vitals/peakflow_aendern.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "vitals/blaetter_leiste.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/messreihen.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

TForm333::TForm333(QWidget* parent) : TPefDialog(false, parent) {
    setObjectName(QStringLiteral("Form333"));
    hilfe_kontext_setzen(1210);
    blaetterleiste_bauen();
    knopfleiste_bauen();
    verbindungen();
    // The buttons named here must already exist, so this follows both builders. Tab runs from the
    // memo to the paging buttons, then through the CurrencyEdit and Edit fields, and ends in the
    // button bar.
    tab_folge_setzen({DateEdit1,     ComboBox1,     MaskEdit1,     RxSpinEdit(1), RxSpinEdit(2), RxSpinEdit(3),
                      RxSpinEdit(4), RxSpinEdit(5), Memo1,         Button6,       Button7,       Button8,
                      Button9,       CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, Edit(1),
                      Edit(2),       Edit(3),       Edit(4),       Edit(5),       Button1,       Button2,
                      Button3,       Button4});
    erstes_feld_setzen(DateEdit1);
}

// The paging bar above the button bar.
void TForm333::blaetterleiste_bauen() {
    const BlaetterLeiste leiste = blaetter_leiste_bauen(this, QStringLiteral("Panel4"), QMargins(12, 4, 12, 4));
    Panel4 = leiste.panel;
    Label7 = leiste.nummer;
    Label8 = leiste.anzahl;
    Button6 = leiste.knoepfe[0];
    Button7 = leiste.knoepfe[1];
    Button8 = leiste.knoepfe[2];
    Button9 = leiste.knoepfe[3];
    auto* spalte = static_cast<QVBoxLayout*>(layout());
    // Inserting at the index of Panel3 itself pushes that bar down by one, which leaves the paging
    // bar directly above it.
    spalte->insertWidget(spalte->indexOf(Panel3), Panel4);
}

void TForm333::knopfleiste_bauen() {
    Button1 = leisten_knopf(Panel3, 1, QStringLiteral("Speichern"));
    Button4 = leisten_knopf(Panel3, 4, QStringLiteral("Löschen !!"));
    Button2 = leisten_knopf(Panel3, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel3, 3, QStringLiteral("Hilfe"));
    auto* l = static_cast<QHBoxLayout*>(Panel3->layout());
    l->addStretch(1);
    // This list sets the order on screen, which differs from the button numbers: delete stands
    // second although it is number 4.
    for (QPushButton* b : {Button1, Button4, Button2, Button3}) l->addWidget(b);
    l->addStretch(1);
}

void TForm333::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TForm333::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm333::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TForm333::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TForm333::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm333::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm333::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm333::Button9Click);
}

// Each direction depends on its own limit only: 1 of 5 allows forward, 5 of 5 back, and 1 of 1 or
// 0 of 0 disables all four.
void TForm333::knoepfe_setzen() {
    const bool vorne = datensatz_nr > 1;
    const bool hinten = datensatz_nr < datensatz_anzahl;
    Button6->setEnabled(vorne);
    Button7->setEnabled(vorne);
    Button8->setEnabled(hinten);
    Button9->setEnabled(hinten);
}

void TForm333::ausgeben() {
    Label7->setText(QString::number(datensatz_nr));
    Label8->setText(QString::number(datensatz_anzahl));
    knoepfe_setzen();
    TypDatei<TPef_satz> datei(reihen_pfad(Reihenart::Pef));
    // A missing file and an unreadable record both end as nullopt and take the same path below.
    const auto s = datei.existiert() ? datei.lesen(datensatz_nr) : std::nullopt;
    gezeigt_gueltig_ = s.has_value();
    if (!s) return;  // the fields stay as they were
    gezeigt_ = *s;
    felder_aus_satz(*s);
}

// After a failed read gezeigt_ is stale or still zeroed, so null is passed instead of it.
void TForm333::neu_zeigen() {
    reihen_neu_zeigen(dateiart::pef, reihen_pfad(Reihenart::Pef), gezeigt_gueltig_ ? &gezeigt_ : nullptr);
    ausgeben();
}

void TForm333::blaettern(Blatt b) {
    datensatz_nr = geblaettert(b, datensatz_nr, datensatz_anzahl);
    ausgeben();
}

void TForm333::Button1Click() {
    if (!zahlen_pruefen(this)) return;
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(kFalschesDatum, MeldungArt::Information);
        // A wrong date ends the editing and drops the typed values, whereas a wrong number leaves
        // the window open.
        Button2Click();
        return;
    }
    if (!gezeigt_gueltig_) return neu_zeigen();
    const TPef_satz neu = pef_satz_bauen(felder());
    // The last argument would receive the record's new position; it is not needed, since the
    // window closes after a stored change.
    const Aenderung a =
        reihen_satz_aendern(dateiart::pef, reihen_pfad(Reihenart::Pef), datensatz_nr, &gezeigt_, &neu, nullptr);
    // After a failed change the editor stays open with the typed values.
    if (a == Aenderung::NichtVorhanden) return neu_zeigen();
    if (a == Aenderung::Fehler) {
        meldung(kAenderungFehler, MeldungArt::Fehler);
        return;
    }
    // The global record follows only once the file holds the change, so a failed save leaves it as
    // it was.
    pef_satz = neu;
    Button2Click();
}

void TForm333::Button4Click() {
    if (frage(kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) {
        // After a No the editor stays open with its record.
        vitals_zurueckkehren();
        return;
    }
    // Without a validly shown record there is nothing to compare, so the file is not touched and
    // the case is treated like a vanished record.
    const Aenderung a = gezeigt_gueltig_
                            ? reihen_satz_entfernen(dateiart::pef, reihen_pfad(Reihenart::Pef), datensatz_nr, &gezeigt_)
                            : Aenderung::NichtVorhanden;
    if (a == Aenderung::NichtVorhanden) return neu_zeigen();
    if (a == Aenderung::Fehler) {
        meldung(kAenderungFehler, MeldungArt::Fehler);
        return;
    }
    // The flag must be up before done(), or the closing could run Button2Click() through beenden()
    // and add its vitals_erneuern() to the two calls below.
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_zurueckkehren();
    vitals_befehl(QString(befehl_name::kPefWerteBearbeiten));
}

// Also the end of a successful save, so the result Rejected does not tell whether something was
// stored.
void TForm333::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}
