#include "books/twechseln.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/buchdialog.h"
#include "books/buecher_haken.h"
#include "platform/gui/anordnung.h"
#include "platform/pfad.h"
#include "storage/aktualisieren.h"
#include "storage/buch.h"
#include "storage/buchverwaltung.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

TWechseln::TWechseln(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TWechseln"));
    setWindowTitle(QStringLiteral("Bitte wählen Sie ein neues Salvorantebuch aus."));
    hilfe_kontext_setzen(550);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knoepfe_bauen());
    verbindungen();
}

QFrame* TWechseln::felder_bauen() {
    const Buchliste b = buchliste_bauen(this, {QStringLiteral("Bitte wählen Sie ein"), QStringLiteral("Salvorantesbuch"),
                                               QStringLiteral("mit der Maus aus.")});
    Panel1 = b.panel;
    Label1 = b.label[0];
    Label2 = b.label[1];
    Label3 = b.label[2];
    FileListBox1 = b.liste;
    return Panel1;
}

QFrame* TWechseln::knoepfe_bauen() {
    knopfleiste_bauen(this, QStringLiteral("Wechseln >>"), QStringLiteral("Abbrechen"), QStringLiteral("Hilfe"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

void TWechseln::verbindungen() {
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TWechseln::FileListBox1Click);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TWechseln::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &TWechseln::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TWechseln::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TWechseln::liste_fuellen() {
    buchliste_fuellen(FileListBox1, Qt::AlignRight);  // the switch list stands right-aligned
    Button1->setEnabled(false);
}

void TWechseln::FileListBox1Click() { Button1->setEnabled(!FileListBox1->selectedItems().isEmpty()); }

void TWechseln::Button1Click() {
    if (gewechselt_) return;
    const QList<QListWidgetItem*> gewaehlt = FileListBox1->selectedItems();
    const QString name = gewaehlt.isEmpty() ? QString() : buchname_aus_datei(gewaehlt.front()->text());
    if (name.isEmpty()) return;
    gewechselt_ = true;

    aktives_buch = name;
    optionen_satz.buch_name.set(name);
    messreihe_name = name;
    dokumente_pfad = name + u'/';
    if (!datei_existiert(daten_pfad, name)) QDir().mkpath(daten_pfad + dokumente_pfad);
    // The routine shows a failure; the switch holds for this session, the next start opens
    // the book stored before.
    (void)optionen_speichern();
    buch_pruefen();
    // The choice lists of entry windows are filled from the new book when next needed.
    buch_geaendert = 1;
    zuza_geaendert = 1;

    done(QDialog::Accepted);
    const bool gelesen = stamm_lesen();
    if (gelesen && stamm_satz.passwort.len() == 0) {
        kein_passwort = 1;
        passwort_ok = 1;
        buecher_tabelle_einlesen();
    } else {
        // Nothing of a protected book is shown before its query succeeds.
        kein_passwort = 0;
        passwort_ok = 0;
        if (!buecher_passwort_abfrage()) return;
    }
    hauptfenster_aktualisieren();
}

void TWechseln::Button2Click() {
    done(QDialog::Rejected);
    buecher_erneuern();
}

TWechseln* TWechseln::ohne_warten_oeffnen(const QString& titel) {
    auto* w = new TWechseln;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Freed when it closes, which may happen while the switch's password query runs: a double
    // click switches after the list's handler is through, as the buttons' clicks are guarded.
    disconnect(w->FileListBox1, &QListWidget::itemDoubleClicked, w, &TWechseln::Button1Click);
    connect(w->FileListBox1, &QListWidget::itemDoubleClicked, w, &TWechseln::Button1Click, Qt::QueuedConnection);
    w->setWindowTitle(titel);
    w->liste_fuellen();
    buecher_zuruecktreten();
    connect(w, &QDialog::finished, w, [] { buecher_zurueckkehren(); });
    w->setModal(false);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
