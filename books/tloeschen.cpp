/*
 * Lets the user pick a book from the list and deletes it after a further question. The list
 * selection enables the delete button; Button1Click then closes the dialog, asks for a password
 * where one is needed, asks for confirmation and removes the files. Afterwards it brings the
 * shared state in line: the number of books, the active book, the stored options and the
 * master-data record. liste_fuellen must be called from outside, as the constructor leaves the
 * list empty.
 */
#include "books/tloeschen.h"
#include "platform/befehl_namen.h"
#include "storage/dateiarten.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "books/buchdialog.h"
#include "books/buecher_haken.h"
#include "books/tbuchpasswort.h"
#include "books/twechseln.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/buchverwaltung.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

namespace {
const QColor kRot(255, 0, 0);  // colour value 255 (0x00BBGGRR)
}

Tloeschen::Tloeschen(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Tloeschen"));
    setWindowTitle(QStringLiteral("Salvorantesbuch löschen !!"));
    hilfe_kontext_setzen(650);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knoepfe_bauen());
    verbindungen();
    // Needs the list and the button, so it follows both builders.
    rot_setzen();
}

QFrame* Tloeschen::felder_bauen() {
    // The four lines form one sentence read downwards and land in Label1 to Label4 in this order.
    const Buchliste b = buchliste_bauen(this, {QStringLiteral("Welches"), QStringLiteral("Salvorantesbuch"),
                                               QStringLiteral("möchten Sie "), QStringLiteral("löschen ?")});
    Panel1 = b.panel;
    Label1 = b.label[0];
    Label2 = b.label[1];
    Label3 = b.label[2];
    Label4 = b.label[3];
    FileListBox1 = b.liste;
    return Panel1;
}

QFrame* Tloeschen::knoepfe_bauen() {
    knopfleiste_bauen(this, QStringLiteral("Löschen !!"), QStringLiteral("Abbrechen"), QStringLiteral("Hilfe"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

void Tloeschen::verbindungen() {
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &Tloeschen::FileListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &Tloeschen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tloeschen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void Tloeschen::liste_fuellen() {
    buchliste_fuellen(FileListBox1);
    // A refilled list has no selection, so the button starts disabled and FileListBox1Click
    // enables it with the first choice.
    Button1->setEnabled(false);
}

void Tloeschen::rot_setzen() {
    // The list's font and the caption of "Löschen !!" in red, over the entry colours.
    for (QWidget* w : {static_cast<QWidget*>(FileListBox1), static_cast<QWidget*>(Button1)}) {
        QPalette p = w->palette();
        // The disabled group keeps its own colours, so "Löschen !!" does not look ready to press
        // before a book is chosen.
        for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(gruppe, QPalette::Text, kRot);
            p.setColor(gruppe, QPalette::ButtonText, kRot);
        }
        w->setPalette(p);
    }
}

void Tloeschen::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // Repeated after the base class has handled the show, so that the red is applied last.
    rot_setzen();
}

void Tloeschen::FileListBox1Click() { Button1->setEnabled(!FileListBox1->selectedItems().isEmpty()); }

QString Tloeschen::loeschfrage(const QString& name) {
    return QStringLiteral("Wollen Sie das Salvorantesbuch  >  ") + name +
           QStringLiteral(" <  wirklich  l ö s c h e n  ??") + QStringLiteral("\n\n") +
           QStringLiteral("       Es werden dabei auch alle Dateien für Blutdruck, Blutzucker") + QStringLiteral("\n") +
           QStringLiteral("             Körpergewicht, Laborwerte und Medikamentendaten") + QStringLiteral("\n") +
           QStringLiteral("                 mit Namen diese Salvorantesbuches gelöscht.");
}

void Tloeschen::Button1Click() {
    if (geloescht_) return;
    const QList<QListWidgetItem*> gewaehlt = FileListBox1->selectedItems();
    // An empty selection and an entry that yields no book name both end here, with the dialog
    // still open and usable.
    const QString name = gewaehlt.isEmpty() ? QString() : buchname_aus_datei(gewaehlt.front()->text());
    if (name.isEmpty()) return;
    // Set before the dialog closes, so a second click cannot start another deletion. It stays set
    // even if the user then declines.
    geloescht_ = true;
    const QString frueher = aktives_buch;
    // Case is ignored: with "Anna" active, the list entry "anna" counts as the active book.
    const bool ist_aktiv = name.compare(frueher, Qt::CaseInsensitive) == 0;

    // The questions come after the dialog has closed. From here on the routine works with local
    // values and shared state, no longer with the list.
    done(QDialog::Accepted);
    // Another book's protection holds for its deletion too.
    bool loeschen = false;
    // The conditions run from left to right: the password is asked only for a protected book that
    // is not the active one. If that fails, the confirmation is skipped and loeschen stays false.
    if (ist_aktiv || !buch_geschuetzt(name) || TBuchPasswort::abfragen(name, kLoeschenPasswortFalsch))
        loeschen = frage(loeschfrage(name), MeldungArt::Warnung, Knoepfe::JaAbbrechen, Vorgabe::Nein) == Antwort::Ja;

    if (loeschen) {
        const QStringList fehler = buch_loeschen(name);
        if (!fehler.isEmpty()) meldung(loeschfehler_text(fehler), MeldungArt::Fehler);
        // Counted again after the deletion instead of subtracting one, because deleting may have
        // failed.
        buecher_anzahl = static_cast<int>(buecher_auflisten().size());
        // A book whose health book could not be deleted is still there.
        const bool weg = !datei_existiert(daten_pfad, name + endung::kSal);
        // With no book left, the active name is cleared in memory and in the options, and the
        // command for creating a book follows.
        if (buecher_anzahl == 0) {
            aktives_buch.clear();
            optionen_satz.buch_name.clear();
            buecher_befehl(befehl_name::kNeueDateianlegen);
        } else if (ist_aktiv && weg) {
            // Other books remain but the active one is gone, so the user has to choose another.
            // Deleting a book that is not active, while others remain, takes neither branch and
            // keeps the active one.
            aktives_buch.clear();
            optionen_satz.buch_name.clear();
            // Nothing of the deleted book stays on the main table.
            buecher_tabelle_einlesen();
            TWechseln::ohne_warten_oeffnen(kNeueDatendateiTitel);
        }
    }
    // The routine shows a failure; the book is gone either way, and a stored name of a book
    // that no longer exists is ignored at the next start.
    (void)optionen_speichern();
    // The record is read before the refresh, so the main window is refreshed with the new state.
    // This also runs when the user declined.
    stamm_lesen();
    buecher_erneuern();
}

void Tloeschen::Button2Click() {
    // The main window is refreshed after a cancel as well.
    done(QDialog::Rejected);
    buecher_erneuern();
}
