/*
 * Moves a column layout between its file, an in-memory record and the dialog's rows. Art supplies
 * the record and the read, save and default functions, so the medication and lab dialogs share
 * this code and differ in the Art they pass. Opening goes from file to record to rows, saving goes
 * the other way, and the reset button goes from the defaults to the rows.
 */
#include "print_settings/tm_druck.h"

#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

#include "platform/meldung.h"
#include "print_settings/druck_haken.h"
#include "print_settings/druck_texte.h"

TDruckMLayout::TDruckMLayout(const Art& art, QWidget* parent)
    : TDruckLayoutDialog(art.zeilen, QStringLiteral("Druckereinstellungen aufrufen"), kHilfeMediLaborLayout, parent),
      art_(art) {}

void TDruckMLayout::zeigen(const TDruck_layout_m_satz& s) {
    QStringList angebot;
    for (int j = 0; j < zeilen(); ++j) angebot << s.vorgabe[j].get();
    angebot_setzen(angebot);
    // Rows count from 1 and the record's arrays from 0, so row 1 shows element 0.
    for (int j = 1; j <= zeilen(); ++j) zeile_zeigen(j, s.bezeichnung[j - 1].get(), s.druck_pos[j - 1]);
    richtung_markieren(s.druckrichtung);
}

bool TDruckMLayout::lesen() {
    const LayoutStatus s = art_.lesen();
    if (!s) {
        meldung(s.fehler, MeldungArt::Fehler);
        return false;
    }
    zeigen(*art_.satz);
    return true;
}

void TDruckMLayout::oeffnen() {
    lesen();
    for (int j = 1; j <= zeilen(); ++j) N[j]->setText(QString::number(j));
    setWindowTitle(QString::fromUtf8(art_.titel));
    C[1]->setFocus();
}

// Goes straight into the shared record, before any saving.
void TDruckMLayout::richtung_gesetzt(int r) { art_.satz->druckrichtung = r; }

void TDruckMLayout::Button1Click() {
    TDruck_layout_m_satz& s = *art_.satz;
    for (int j = 1; j <= zeilen(); ++j) {
        const Zeile z = zeile_lesen(j);
        s.druck_pos[j - 1] = z.pos;
        s.bezeichnung[j - 1].set(z.label);
    }
    s.druckrichtung = richtung_gewaehlt(s.druckrichtung);
    const LayoutStatus st = art_.speichern();
    if (!st) {
        meldung(st.fehler, MeldungArt::Fehler);  // the dialog stays open with the rows
        return;
    }
    done(QDialog::Accepted);
    // Reading back after the save makes record and rows show what the file now holds.
    lesen();
    druck_erneuern();
}

void TDruckMLayout::Button2Click() {
    done(QDialog::Rejected);
    druck_erneuern();
}

void TDruckMLayout::Button4Click() {
    // The defaults go into a local copy and the rows; names and positions reach the record when
    // Button1Click saves.
    TDruck_layout_m_satz g = art_.grundwerte();
    zeigen(g);
    // The lab layout's tenth row shows no position of its own.
    if (zeilen() == kLaborZeilen) k[kLaborZeilen]->clear();
}

Tm_druck::Tm_druck(QWidget* parent)
    : TDruckMLayout({TDruck_layout_m_satz::kZeilen, &medi_druck_satz, &medi_druck_lesen, &medi_druck_speichern,
                     &medi_druck_grundwerte, "Medikamentendruck konfigurieren"},
                    parent) {
    setObjectName(QStringLiteral("m_druck"));
}

Tm_druck* Tm_druck::instanz() {
    // QPointer turns null if the dialog is destroyed, and the next call then builds a new one.
    static QPointer<Tm_druck> f;
    if (!f) f = new Tm_druck;
    return f;
}

Tl_druck::Tl_druck(QWidget* parent)
    : TDruckMLayout({kLaborZeilen, &labo_druck_satz, &labo_druck_lesen, &labo_druck_speichern, &labo_druck_grundwerte,
                     "Laborwerteausdruck konfigurieren"},
                    parent) {
    setObjectName(QStringLiteral("l_druck"));
}

Tl_druck* Tl_druck::instanz() {
    static QPointer<Tl_druck> f;
    if (!f) f = new Tl_druck;
    return f;
}
