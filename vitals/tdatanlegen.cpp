/*
 * Creates an empty series file for the kind selected by the global aufruf_code. The table kArten
 * supplies what differs between the kinds: extension, record size, captions, help context and the
 * question for an existing file. vorbereiten() must run after aufruf_code is set and before the
 * dialog is shown; Button1Click() looks the kind up again, so the code must not change in between.
 * On success the name is left in messreihe_name, the dialog is accepted and vitals_erneuern() is
 * called.
 */
#include "vitals/tdatanlegen.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/buchverwaltung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

namespace {
// The first number of each row is the aufruf_code it answers to. The masks are read later as C
// strings, so they must end with a zero byte. The caption is put together around the book name:
// for code 2 and a book "Anna" it reads "Neue Blutzuckerdatei für >Anna<  anlegen.".
const NeueReihe kArten[] = {
    {1, dateimaske::kBlt.data(), 232, "Eine neue Blutdruckdatei für >", "< anlegen.", 620,
     "      Die Blutdruckdatei ist bereits vorhanden.       "},
    {2, dateimaske::kBlz.data(), 296, "Neue Blutzuckerdatei für >", "<  anlegen.", 630,
     "      Die Blutzuckerdatei ist bereits vorhanden.       "},
    {3, dateimaske::kGew.data(), 296, "Neue Gewichtsdatei für >", "< anlegen.", 640,
     "     Die Körpergewichtsdatei ist bereits vorhanden.       "},
    {4, dateimaske::kPef.data(), 920, "Neue PEF-Werte Datei für >", "< anlegen.", 610,
     "     Die PEF-Werte Datei ist bereits vorhanden.       "},
    {5, dateimaske::kSmz.data(), 1360, "Neues Schmerztagebuch für >", "< anlegen.", 615,
     "     Das Schmerztagebuch ist bereits vorhanden.       "},
    {6, dateimaske::kTem.data(), 296, "Neue Temperaturdatei für >", "< anlegen.", 632,
     "     Die Temperaturdatei ist bereits vorhanden.       "},
};
}  // namespace

// The pointer leads into the constant table, so it stays valid and the caller does not own it.
// Callers must test it for null, because aufruf_code may hold a code outside the table.
const NeueReihe* neue_reihe(int code) {
    for (const NeueReihe& a : kArten)
        if (a.code == code) return &a;
    return nullptr;
}

QString neue_reihe_frage(const NeueReihe& a) {
    return QString::fromUtf8(a.vorhanden) + QStringLiteral("\n\n") +
           QStringLiteral("     Möchten Sie die Datei trotzdem \"Neu\" anlegen?      ") + u'\n' +
           QStringLiteral("    Eventuell vorhandene Daten werden dann gelöscht.    ") + u'\n' + QString(56, u' ');
}

// randlose_spalte() must come first, since both builders fetch the window's column through
// layout(). Caption and help context depend on the kind and are set in vorbereiten().
Tdatanlegen::Tdatanlegen(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("datanlegen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(362, 204);
    randlose_spalte(this);
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({Edit1, Button1, Button2, Button3});
}

void Tdatanlegen::felder_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* p1 = new QVBoxLayout(Panel1);
    for (const char* t : {"Bitte geben Sie einen Dateinamen für die neue Datei ein.",
                          "Der Name des Salvorantesbuches muss erhalten bleiben.",
                          "Sie können beliebige Zahlen oder Buchstaben an den  Namen",
                          "des Salvorantesbuches anhängen z.B. eine Jahreszahl.",
                          "Geben Sie den Namen bitte ohne Dateiendung ein."}) {
        auto* l = new QLabel(QString::fromUtf8(t), Panel1);
        l->setAlignment(Qt::AlignHCenter);
        p1->addWidget(l);
    }
    auto* zeile = new QHBoxLayout;
    auto* name = new QLabel(QStringLiteral("Dateiname"), Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    name->setBuddy(Edit1);
    zeile->addWidget(name);
    zeile->addWidget(Edit1, 1);
    p1->addLayout(zeile);
    zeichen_grenze_setzen(Edit1, kBuchnameMaxLaenge,
                          [](int) { meldung(kBuchnameZuLang, MeldungArt::Fehler, QStringLiteral("Hinweis")); });
    // layout() returns a plain QLayout, whose addWidget() takes no stretch factor, hence the cast.
    // It relies on the column being a QVBoxLayout; with the stretch of 1 this panel takes the
    // spare height and the button row does not.
    static_cast<QVBoxLayout*>(layout())->addWidget(Panel1, 1);
}

void Tdatanlegen::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    Button1 = leisten_knopf(Panel2, 1, QStringLiteral("Anlegen >>"));
    Button2 = leisten_knopf(Panel2, 2, QStringLiteral("Abbrechen"));
    Button3 = leisten_knopf(Panel2, 3, QStringLiteral("Hilfe ?"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) leiste->addWidget(b);
    leiste->addStretch(1);
    layout()->addWidget(Panel2);
    enter_knopf_setzen(Button1);
}

void Tdatanlegen::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tdatanlegen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tdatanlegen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tdatanlegen::Button3Click);
}

// The two globals and the name field are set for every code. A code without a table row leaves the
// window title and the help context as they were.
void Tdatanlegen::vorbereiten() {
    anlege_art = 2;
    neuanlage_hinweis = 2;
    Edit1->setText(aktives_buch);
    const NeueReihe* a = neue_reihe(aufruf_code);
    if (a) {
        setWindowTitle(QString::fromUtf8(a->titel) + Edit1->text() + QString::fromUtf8(a->schluss));
        hilfe_kontext_setzen(a->hilfe);
    }
}

void Tdatanlegen::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    Edit1->setFocus();
}

void Tdatanlegen::Button1Click() {
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        QApplication::beep();
        meldung(vitals_text::kNameFehlt, MeldungArt::Information);
        Edit1->setFocus();
        return;
    }
    const Buchname pruefung = buchname_pruefen(name);
    if (pruefung != Buchname::Gueltig) {
        meldung(buchname_meldung(pruefung), MeldungArt::Fehler);
        Edit1->setFocus();
        return;
    }
    const NeueReihe* a = neue_reihe(aufruf_code);
    // Without a kind there is neither extension nor record size, so nothing is created and the
    // dialog stays open.
    if (!a) return;
    // Set before the question on purpose of the "Nein" path: the existing file is then kept, and
    // the dialog still closes with this series chosen.
    messreihe_name = name;
    // Drops the asterisk of the mask: "*.Blt" becomes ".Blt".
    const QString endung = QString::fromLatin1(a->maske).mid(1, 4);
    const QString vorhanden = pfad_aufloesen(daten_pfad, name + endung);
    // Stays true when no file exists, so a new name is created without a question. For an existing
    // file "Nein" is the default answer, because "Ja" empties it.
    bool anlegen = true;
    if (QFileInfo::exists(vorhanden))
        anlegen = frage(neue_reihe_frage(*a), MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja;
    if (anlegen) {
        // An existing file is emptied at the path that was found. A new one gets the plain
        // concatenation, so daten_pfad must already end with a separator.
        SatzDatei datei(QFileInfo::exists(vorhanden) ? vorhanden : daten_pfad + name + endung, a->satzgroesse);
        if (!datei.leer_anlegen()) {
            meldung(vitals_text::kAnlegenFehler.arg(name + endung), MeldungArt::Fehler);
            return;
        }
    }
    accept();
    vitals_erneuern();
}

// Leaves messreihe_name alone; the refresh follows after the dialog has been closed, as in
// Button1Click().
void Tdatanlegen::Button2Click() {
    reject();
    vitals_erneuern();
}

void Tdatanlegen::Button3Click() {
    if (const NeueReihe* a = neue_reihe(aufruf_code)) hilfe_zeigen(a->hilfe);
}
