/*
 * Opens the dialogs for creating, switching and deleting a book, for the password and for the
 * master data. Switching waits for its dialog, which therefore lives on the stack; the others are
 * created on the heap, shown without waiting and deleted by closing. Creating a book leaves
 * neuanlage_hinweis at 1, from which the master-data dialog later takes its caption.
 */
#include "mainwindow/befehle_books.h"
#include "platform/befehl_namen.h"

#include <QLineEdit>

#include "books/buecher_haken.h"
#include "books/tdat_anlegen.h"
#include "books/tloeschen.h"
#include "books/tpagesdlg.h"
#include "books/tpassw.h"
#include "books/twechseln.h"
#include "mainwindow/befehle.h"
#include "mainwindow/tpasswort.h"
#include "storage/globale.h"
#include "storage/stamm.h"

namespace {

// A dialog shown without waiting is discarded when it closes.
Fenstervorbereitung ohne_warten() {
    Fenstervorbereitung v;
    v.modal = false;
    return v;
}

}  // namespace

void NeueDateianlegen1Click(QObject*) {
    auto* d = new Tdat_anlegen;
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Both globals are set before the dialog opens, so they already hold when its input is
    // handled.
    anlege_art = 1;
    neuanlage_hinweis = 1;
    fenster_oeffnen(d, ohne_warten(), [d] {
        d->Edit1->clear();
        return true;
    });
    // Reached while the dialog is still open, because the call does not wait. If it were modal,
    // WA_DeleteOnClose could have removed d by now.
    d->Edit1->setFocus();
}

void Salvorantesbuchwechseln1Click(QObject*) {
    // Modal by default, so the local object outlives its use.
    TWechseln d;
    fenster_oeffnen(&d, Fenstervorbereitung{}, [&d] {
        d.liste_fuellen();
        return true;
    });
}

void Salvorantesbuchloeschen1Click(QObject*) {
    auto* d = new Tloeschen;
    d->setAttribute(Qt::WA_DeleteOnClose);
    fenster_oeffnen(d, ohne_warten(), [d] {
        d->liste_fuellen();
        return true;
    });
}

void Passwort1Click(QObject*) {
    auto* d = new TPassw;
    d->setAttribute(Qt::WA_DeleteOnClose);
    fenster_oeffnen(d, ohne_warten(), [d] {
        // Read anew before the dialog is prepared, so it starts from the stored master data.
        stamm_lesen();
        d->vorbereiten();
        return true;
    });
    d->Edit1->setFocus();
}

void StammdatenPasswort1Click(QObject*) {
    auto* d = new TPagesDlg;
    d->setAttribute(Qt::WA_DeleteOnClose);
    Fenstervorbereitung v = ohne_warten();
    // 1 after a book was created gives the caption for new data, any other value the normal one.
    // The flag is only read here.
    v.titel = neuanlage_hinweis == 1 ? kStammdatenNeuTitel : kStammdatenTitel;
    fenster_oeffnen(d, v, [d] {
        stamm_lesen();
        d->fuellen();
        // The fields are filled first and the captions coloured after that.
        d->beschriftungen_faerben();
        return true;
    });
    d->Edit1->setFocus();
}

void befehle_books_einrichten() {
    // These handlers take the sender themselves, so they are registered without a wrapper.
    befehl_registrieren(befehl_name::kNeueDateianlegen, &NeueDateianlegen1Click);
    befehl_registrieren(befehl_name::kSalvorantesbuchwechseln, &Salvorantesbuchwechseln1Click);
    befehl_registrieren(befehl_name::kSalvorantesbuchloeschen, &Salvorantesbuchloeschen1Click);
    befehl_registrieren(befehl_name::kPasswort, &Passwort1Click);
    befehl_registrieren(befehl_name::kStammdatenPasswort, &StammdatenPasswort1Click);

    hauptfenster_dienste_einrichten();
}
