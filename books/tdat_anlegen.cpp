#include "books/tdat_anlegen.h"
#include "platform/befehl_namen.h"
#include "storage/dateiarten.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/buchdialog.h"
#include "books/buecher_haken.h"
#include "books/tbuchpasswort.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/aktualisieren.h"
#include "storage/buchverwaltung.h"
#include "storage/globale.h"
#include "storage/stamm.h"

Tdat_anlegen::Tdat_anlegen(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Tdat_anlegen"));
    setWindowTitle(QStringLiteral("Ein neues Salvorantesbuch anlegen."));
    hilfe_kontext_setzen(600);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knoepfe_bauen());
    verbindungen();
}

QFrame* Tdat_anlegen::felder_bauen() {
    Panel1 = panel_bauen(this);
    auto* p = new QGridLayout(Panel1);
    p->setContentsMargins(24, 18, 24, 18);
    p->setHorizontalSpacing(10);
    p->setVerticalSpacing(6);
    Label1 = new QLabel(QStringLiteral("Bitte einen Dateinamen mit max. 20  Zeichen"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("ohne Dateiendung eingeben."), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Dateiname"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label2->setFont(fett);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(220);
    // "Es sind nur 20 Zeichen zugelassen." under the caption "Hinweis", with the stop icon.
    zeichen_grenze_setzen(Edit1, kBuchnameMaxLaenge,
                          [](int) { meldung(kBuchnameZuLang, MeldungArt::Fehler, QStringLiteral("Hinweis")); });
    Label3->setBuddy(Edit1);
    p->addWidget(Label1, 0, 0, 1, 2, Qt::AlignHCenter);
    p->addWidget(Label2, 1, 0, 1, 2, Qt::AlignHCenter);
    p->setRowMinimumHeight(2, 10);
    p->addWidget(Label3, 3, 0);
    p->addWidget(Edit1, 3, 1);
    return Panel1;
}

QFrame* Tdat_anlegen::knoepfe_bauen() {
    knopfleiste_bauen(this, QStringLiteral("Anlegen >>"), QStringLiteral("Abbrechen"), QStringLiteral("Hilfe ?"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

void Tdat_anlegen::verbindungen() {
    enter_knopf_setzen(Button1);  // Enter in the name field: "Anlegen >>"
    connect(Button1, &QPushButton::clicked, this, &Tdat_anlegen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tdat_anlegen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void Tdat_anlegen::Button1Click() {
    const QString name = Edit1->text();
    const Buchname pruefung = buchname_pruefen(name);
    if (pruefung == Buchname::Leer) {
        QApplication::beep();
        meldung(kBuchnameFehlt, MeldungArt::Information);
        Edit1->setFocus();
        return;
    }
    if (pruefung != Buchname::Gueltig) {
        meldung(buchname_meldung(pruefung), pruefung == Buchname::ZuLang ? MeldungArt::Fehler : MeldungArt::Warnung);
        Edit1->setFocus();
        return;
    }
    // The files of a protected book are taken over or emptied only with its password.
    if (buch_geschuetzt(name) && !TBuchPasswort::abfragen(name, kAnlegenPasswortFalsch)) {
        Edit1->setFocus();
        return;
    }

    const QString frueher = aktives_buch;
    aktives_buch = name;
    const Buchanlage anlage = buchdateien_anlegen(name);
    if (!anlage.fehlgeschlagen.isEmpty()) meldung(anlegefehler_text(anlage.fehlgeschlagen), MeldungArt::Fehler);
    if (!QFileInfo(pfad_aufloesen(daten_pfad, name + endung::kSal)).isFile()) {
        // Without its health book there is no book: the former one stays active.
        aktives_buch = frueher;
        Edit1->setFocus();
        return;
    }
    messreihe_name = name;
    dokumente_pfad = name + u'/';
    if (!datei_existiert(daten_pfad, name)) QDir().mkpath(daten_pfad + dokumente_pfad);
    buch_geaendert = 1;
    zuza_geaendert = 1;

    done(QDialog::Accepted);
    // An emptied master-data file gives the record a new book starts with: no owner, insurer
    // or password of the book that was active before.
    stamm_lesen();
    hauptfenster_aktualisieren();
    const bool stammdaten_offen = neuanlage_hinweis == 1 && buecher_befehl(befehl_name::kStammdatenPasswort);
    buecher_tabelle_einlesen();
    // The master-data dialog stays open without blocking: the main window stays prepared for it
    // (data panel hidden) until it closes.
    if (stammdaten_offen) {
        fenster_offen = 1;
        buecher_zuruecktreten();
    } else {
        fenster_offen = 0;
    }
}

void Tdat_anlegen::Button2Click() {
    done(QDialog::Rejected);
    buecher_erneuern();
    fenster_offen = 0;
}
