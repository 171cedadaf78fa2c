/*
 * Edits the column layouts of the general, doctor, specialist and hospital printouts in one
 * reusable window. oeffnen picks the printout from druck_art; ausdruck_waehlen then reads its
 * layout into the shared record druck_layout_satz, and laden shows it. Button1Click takes the rows
 * back into the record and writes the file. Until then edits in the rows exist only on the screen,
 * and choosing another printout replaces them.
 */
#include "print_settings/ta_druck.h"

#include <QComboBox>
#include <QFrame>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/meldung.h"
#include "print_settings/druck_haken.h"
#include "print_settings/druck_texte.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {
struct Wahl {
    Ausdruck art;
    const char* titel;  // nullptr: the caption stays
};
const Wahl kWahlen[] = {
    {Ausdruck::Allgemein, "Allgemeindruck konfigurieren"},
    {Ausdruck::Arzt, "Arztdruck konfigurieren"},
    {Ausdruck::Facharzt, "Facharztdruck konfigurieren"},
    {Ausdruck::KrankenhausReha, nullptr},
};
constexpr int kKrankenhausZeilen = 8;
}  // namespace

Ta_druck* Ta_druck::instanz() {
    static QPointer<Ta_druck> f;
    // The QPointer turns null when the window is deleted, so the next call builds a new one.
    // Otherwise the same window is used again, and oeffnen has to refill it.
    if (!f) f = new Ta_druck;
    return f;
}

Ta_druck::Ta_druck(QWidget* parent)
    : TDruckLayoutDialog(TDruck_layout_satz::kZeilen, QStringLiteral("Druckereinstellung aufrufen"), kHilfeDrucklayout,
                         parent) {
    setObjectName(QStringLiteral("a_druck"));
    ausdruck_wahl_bauen();
    zeilen_einrichten();
    // This is Ta_druck's own function; the base constructor has already run its private one of the
    // same name.
    verbindungen();
}

void Ta_druck::ausdruck_wahl_bauen() {
    auto* rahmen = new QFrame(Panel1);
    rahmen->setObjectName(QStringLiteral("Panel4"));
    rahmen->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    rahmen->setAutoFillBackground(true);
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* rl = new QVBoxLayout(rahmen);
    auto radio = [&](const char* name, const char* text) {
        auto* r = new QRadioButton(QString::fromUtf8(text), rahmen);
        r->setObjectName(QString::fromLatin1(name));
        rl->addWidget(r);
        return r;
    };
    RadioButton3 = radio("RadioButton3", "Ausdruck allgemein");
    RadioButton5 = radio("RadioButton5", "Ausdruck Facharzt");
    RadioButton4 = radio("RadioButton4", "Ausdruck Arzt");
    RadioButton6 = radio("RadioButton6", "Ausdruck Krankenh/Reha");
    // Hidden, but still part of the group: ausdruck_waehlen can check it from code.
    RadioButton6->hide();
    rechts->addSpacing(16);
    rechts->addWidget(rahmen);
}

// Rows 8 to 12 take one digit 1 to 5; the labels are chosen from their lists only.
void Ta_druck::zeilen_einrichten() {
    for (int j = 8; j <= zeilen(); ++j) {
        N[j]->setReadOnly(false);
        N[j]->setMaxLength(2);
        // The pattern limits typing only; oeffnen can still write row numbers above 5 with
        // setText.
        N[j]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-5]?")), N[j]));
    }
    for (int j = 1; j <= zeilen(); ++j) C[j]->lineEdit()->setReadOnly(true);
}

void Ta_druck::verbindungen() {
    for (const Wahl& w : kWahlen) {
        const Ausdruck a = w.art;
        connect(knopf(a), &QRadioButton::toggled, this, [this, a](bool an) {
            if (an) ausdruck_waehlen(a);
        });
    }
    // Only the exact text 0 empties the label, and only at the moment the text changes.
    connect(k[8], &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t == QStringLiteral("0")) C[8]->setEditText(QString());
    });
}

QRadioButton* Ta_druck::knopf(Ausdruck a) const {
    switch (a) {
        case Ausdruck::Arzt: return RadioButton4;
        case Ausdruck::Facharzt: return RadioButton5;
        case Ausdruck::KrankenhausReha: return RadioButton6;
        case Ausdruck::Allgemein: break;
    }
    return RadioButton3;
}

Ausdruck Ta_druck::gewaehlter_ausdruck() const {
    for (const Wahl& w : kWahlen)
        if (knopf(w.art)->isChecked()) return w.art;
    return Ausdruck::Allgemein;
}

void Ta_druck::laden(Ausdruck a, const TDruck_layout_satz& s) {
    // The hospital printout fills 8 rows; the rows after them keep what they show.
    const int bis = a == Ausdruck::KrankenhausReha ? kKrankenhausZeilen : zeilen();
    angebot_setzen(druck_layout_angebot(a), bis);
    for (int j = 1; j <= bis; ++j) zeile_zeigen(j, s.bezeichnung[j - 1].get(), s.druck_pos[j - 1]);
    richtung_markieren(s.druckrichtung);
}

bool Ta_druck::ausdruck_waehlen(Ausdruck a) {
    QRadioButton* r = knopf(a);
    // Checking the radio from code would emit toggled and run this method a second time, so its
    // signals are blocked. After a user's click it is already checked and the step is skipped.
    if (!r->isChecked()) {
        const bool alt = r->blockSignals(true);
        r->setChecked(true);
        r->blockSignals(alt);
    }
    for (const Wahl& w : kWahlen)
        if (w.art == a && w.titel) setWindowTitle(QString::fromUtf8(w.titel));
    if (a == Ausdruck::KrankenhausReha) (void)kor_menue_lesen();  // a failed read keeps the labels
    const LayoutStatus s = druck_layout_lesen(a);
    // On a failed read the rows on the screen are not refilled.
    if (!s) {
        meldung(s.fehler, MeldungArt::Fehler);
        return false;
    }
    druck_layout_satz.ausdruck_art = static_cast<int>(a);
    laden(a, druck_layout_satz);
    return true;
}

void Ta_druck::oeffnen() {
    for (int j = 1; j <= zeilen(); ++j) N[j]->setText(QString::number(j));
    // Values of druck_art other than 2 and 3 keep the general printout loaded here.
    ausdruck_waehlen(Ausdruck::Allgemein);
    switch (druck_art) {
        case 2: ausdruck_waehlen(Ausdruck::Facharzt); break;
        case 3: ausdruck_waehlen(Ausdruck::Arzt); break;
        default: break;
    }
    C[1]->setFocus();
}

void Ta_druck::richtung_gesetzt(int r) { druck_layout_satz.druckrichtung = r; }

void Ta_druck::Button1Click() {
    const Ausdruck a = gewaehlter_ausdruck();
    for (int j = 1; j <= zeilen(); ++j) {
        const Zeile z = zeile_lesen(j);
        druck_layout_satz.druck_pos[j - 1] = z.pos;
        druck_layout_satz.bezeichnung[j - 1].set(z.label);
    }
    // richtung_markieren does not run richtung_gesetzt, so after Button4Click the record may not
    // hold the orientation shown. The radios therefore decide here.
    druck_layout_satz.druckrichtung = richtung_gewaehlt(druck_layout_satz.druckrichtung);
    druck_layout_satz.ausdruck_art = static_cast<int>(a);
    const LayoutStatus s = druck_layout_speichern(a);
    if (!s) {
        meldung(s.fehler, MeldungArt::Fehler);  // the dialog stays open with the rows
        return;
    }
    done(QDialog::Accepted);
    // The window object outlives done(), so its rows are loaded again from what was saved; a row
    // saved with an empty position then shows 0.
    ausdruck_waehlen(a);
    druck_erneuern();
}

void Ta_druck::Button2Click() {
    done(QDialog::Rejected);
    druck_erneuern();
}

void Ta_druck::Button4Click() {
    const Ausdruck a = gewaehlter_ausdruck();
    if (a == Ausdruck::KrankenhausReha)
        (void)kor_menue_lesen();
    else
        (void)daten_menue_lesen();
    // The defaults are only put into the fields; Button1Click must follow to save them.
    laden(a, druck_layout_grundwerte(a));
}
