/*
 * Runs the evaluations of the co-payment book: chart, yearly calculation, overall calculation and
 * the two prints, plus the income calculator of the settings dialog. Each book command reads the
 * co-payments afresh into a Buchdaten and stops with a notice if none is dated. After that it sets
 * the job globals such as druck_auftrag and such_art, makes the main window step back, and
 * prepares its window before showing it. The income calculator does not touch the book; it is
 * reached through a hook installed at registration.
 */
#include "mainwindow/befehle_belastung.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "costs_addresses/belastung.h"
#include "costs_addresses/belastung_berichte.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/berechnung_dialog.h"
#include "costs_addresses/zuzahlung_diagramm_wahl.h"
#include "costs_addresses/zuzahlung_jahre.h"
#include "costs_addresses/einkommen_rechner.h"
#include "settings/teinstell.h"
#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"

namespace {

// The years are derived from these same records, so the two are filled together in
// buch_lesen_zuza. Records may be present while jahre.vorhanden() is false, namely when none of
// them carries a date.
struct Buchdaten {
    std::vector<TZuza_satz> saetze;
    BelastungJahre jahre;
};

// The active book's own co-payments and the first and last year of the dated ones.
Buchdaten buch_lesen_zuza() {
    Buchdaten d;
    d.saetze = belastung_saetze();
    d.jahre = belastung_jahre(d.saetze);
    return d;
}

// A book without a dated co-payment: the notice with the data panel hidden, then the main
// window back; true when it was shown.
bool ohne_daten(const Buchdaten& d) {
    if (d.jahre.vorhanden()) return false;
    hauptfenster_zuruecktreten();
    meldung(belastung_text::kKeineZuzahlungsdaten, MeldungArt::Information);
    hauptfenster_zurueckkehren();
    return true;
}

// One dialog serves both menu items. For printing it is shown without waiting; for the calculation
// it runs modally and the call returns after it has closed.
void auswahl_oeffnen(bool drucken) {
    const Buchdaten d = buch_lesen_zuza();
    if (drucken) {
        // The print path has its own notice text and shows it without making the main window step
        // back, so ohne_daten is not used here.
        if (!d.jahre.vorhanden()) {
            meldung(belastung_text::kKeineDaten, MeldungArt::Information);
            return;
        }
        // The job globals are set only after the check, so a refused call leaves the earlier
        // values standing.
        druck_auftrag = 9;
        such_modus = 0;
        such_art = 0;
    } else {
        if (ohne_daten(d)) return;
        berechnung_zuzahlung = 1;
        druck_auftrag = 0;
        // such_art tells the two uses of the dialog apart: 1 for the calculation, 0 for the print.
        // It is written on both paths so that no value from the last call remains.
        such_art = 1;
    }
    hauptfenster_zuruecktreten();
    TForm12* f = TForm12::neu();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten(drucken, d.jahre, d.saetze);
    if (drucken) {
        f->show();
        f->raise();
        f->activateWindow();
    } else {
        modal_zeigen(f);
    }
}

// Keeps one calculator per settings dialog and fills it anew on each call, so a reused window also
// gets the current currency, children's values and result target.
void einkommen_berechnen(const EinkommenVorgabe& v) {
    // The calculator is a child of the settings dialog: it takes input while the dialog is modal.
    static QPointer<TForm7> fenster;
    // The QPointer becomes null when the settings dialog is destroyed and takes its child with it,
    // so the next call creates a new calculator. If the call comes from another dialog while the
    // first still exists, the parents differ and the old calculator is deleted first. Deleting a
    // null pointer does nothing, so both cases share one branch.
    if (!fenster || fenster->parentWidget() != v.fenster) {
        delete fenster.data();
        fenster = new TForm7(v.fenster);
    }
    fenster_herrichten(fenster, Fenstervorbereitung{});
    fenster->vorbereiten(v.waehrung, v.kinder_text, v.kinder_freibetrag, v.ergebnis);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

}  // namespace

void DiagrammZuzahlungsbuch1Click() {
    const Buchdaten d = buch_lesen_zuza();
    if (ohne_daten(d)) return;
    // Set after the check and before the chart window is created, so the window can tell that the
    // co-payment book called it.
    diagramm_herkunft = 2;
    hauptfenster_zuruecktreten();
    TForm18* f = TForm18::neu();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten(d.jahre);
    f->show();
    f->raise();
    f->activateWindow();
}

void Zuzahlungberechnen1Click() { auswahl_oeffnen(false); }

void Zuzahlungsbuchberechnendrucken1Click() { auswahl_oeffnen(true); }

void Zuzahlunggesamtberechnen1Click() {
    const Buchdaten d = buch_lesen_zuza();
    if (ohne_daten(d)) return;
    druck_auftrag = 0;
    // Override cursors are stacked: this call needs exactly one restoreOverrideCursor. A return
    // added between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* f = new TForm5;
    Fenstervorbereitung v;
    v.art = Fensterart::Liste;
    v.zentrieren = false;
    fenster_herrichten(f, v);
    // The totals are worked out before the window is shown, so the list appears complete.
    f->gesamt_berechnen(d.jahre, d.saetze);
    hauptfenster_zuruecktreten();
    f->show();
    f->raise();
    f->activateWindow();
    QApplication::restoreOverrideCursor();
    f->FilterGrid1->setFocus();
}

void ZuzahlungsbuchGesamtberechnendrucken1Click() {
    const Buchdaten d = buch_lesen_zuza();
    if (ohne_daten(d)) return;
    such_modus = 0;
    // Job 10 marks the overall print, as 9 marks the yearly one; it is set before the report is
    // calculated.
    druck_auftrag = 10;
    hauptfenster_zuruecktreten();
    auto* f = new TForm14;
    Fenstervorbereitung v;
    v.zentrieren = false;
    fenster_herrichten(f, v);
    zuza_ges_berechnen(f, d.jahre);
    // Written after the report has been built, so this text stands whatever the calculation put
    // into the label.
    f->Label2->setText(belastung_text::kGesamtDruckMarke);
    f->zeigen();
}

void befehle_belastung_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kDiagrammZuzahlungsbuch, ohne_sender(&DiagrammZuzahlungsbuch1Click));
    befehl_registrieren(befehl_name::kZuzahlungberechnen, ohne_sender(&Zuzahlungberechnen1Click));
    befehl_registrieren(befehl_name::kZuzahlunggesamtberechnen, ohne_sender(&Zuzahlunggesamtberechnen1Click));
    befehl_registrieren(befehl_name::kZuzahlungsbuchberechnendrucken,
                        ohne_sender(&Zuzahlungsbuchberechnendrucken1Click));
    befehl_registrieren(befehl_name::kZuzahlungsbuchGesamtberechnendrucken,
                        ohne_sender(&ZuzahlungsbuchGesamtberechnendrucken1Click));

    // The present hook set is fetched, one entry changed and the whole set put back. Starting from
    // an empty EinstellHaken would drop hooks installed elsewhere.
    EinstellHaken h = einstell_haken();
    h.einkommen_berechnen = &einkommen_berechnen;
    einstell_haken_setzen(std::move(h));
}
