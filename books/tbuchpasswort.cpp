/*
 * Asks once for the password of the book it is given and reports the outcome through two flags.
 * abfragen creates the dialog, runs it modally and reads the flags after it has closed. Both flags
 * false means the user gave up, so the wrong-password message appears only after a real attempt.
 */
#include "books/tbuchpasswort.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/buchdialog.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/buch_texte.h"
#include "storage/buchverwaltung.h"
#include "storage/passwort.h"

// buch_ is set in the initialiser list because felder_bauen puts it into the text of Label1.
// verbindungen comes last, since it needs the buttons to exist.
TBuchPasswort::TBuchPasswort(const QString& buch, QWidget* parent) : TFenster(parent), buch_(buch) {
    setObjectName(QStringLiteral("TBuchPasswort"));
    setWindowTitle(kZugangskontrolleTitel);
    hilfe_kontext_setzen(2750);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knoepfe_bauen());
    verbindungen();
}

QFrame* TBuchPasswort::felder_bauen() {
    Panel1 = panel_bauen(this);
    auto* p = new QVBoxLayout(Panel1);
    p->setContentsMargins(20, 16, 20, 16);
    p->setSpacing(8);
    Label1 = new QLabel(QStringLiteral("Das Salvorantesbuch  >  ") + buch_ + QStringLiteral(" <"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("ist durch ein Passwort geschützt."), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Bitte geben Sie sein Passwort ein."), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kPasswortMaxLaenge);
    Edit1->setMinimumWidth(380);
    verdeckt_setzen(Edit1, true);
    p->addWidget(Label1);
    p->addWidget(Label2);
    p->addWidget(Label3);
    p->addSpacing(4);
    p->addWidget(Edit1);
    return Panel1;
}

QFrame* TBuchPasswort::knoepfe_bauen() {
    // The position of a text decides its button: the first becomes Button1, which verbindungen
    // ties to the check.
    knopfleiste_bauen(this, QStringLiteral("Weiter >>"), QStringLiteral("Abbrechen"), QStringLiteral("Hilfe"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

void TBuchPasswort::verbindungen() {
    enter_knopf_setzen(Button1);  // Enter in the password field: "Weiter >>"
    connect(Button1, &QPushButton::clicked, this, &TBuchPasswort::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBuchPasswort::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TBuchPasswort::Button1Click() {
    // One attempt per dialog: after the first check a further click is ignored.
    if (richtig_ || falsch_) return;
    richtig_ = buch_passwort_pruefen(buch_, Edit1->text());
    falsch_ = !richtig_;
    // A wrong password closes the dialog too; the user has to start the action again for another
    // try.
    done(richtig_ ? QDialog::Accepted : QDialog::Rejected);
}

void TBuchPasswort::Button2Click() { done(QDialog::Rejected); }

// The dialog lives on the stack, so its flags can still be read after it closes. The warning
// therefore comes up when the query is already gone from the screen.
bool TBuchPasswort::abfragen(const QString& buch, const QString& falsch_text) {
    TBuchPasswort d(buch);
    modal_zeigen(&d);
    if (d.falsch_) meldung(falsch_text, MeldungArt::Warnung);
    return d.richtig_;
}

void TBuchPasswort::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // The cursor goes to the password field at each show, so typing can start at once.
    Edit1->setFocus();
}
