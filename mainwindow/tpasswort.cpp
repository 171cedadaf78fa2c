/*
 * Asks for a book's password before the program goes on, and carries the result in the global
 * passwort_ok instead of in the window. abfragen() builds the window when a query is needed, and
 * FormCreate() shows it modally. The click handlers and reject() record how the query ended in
 * ausgang_ and close the window; after that, FormCreate() acts on the recorded value. Callers must
 * also check programm_endet(), because several of these paths end the program.
 */
#include "mainwindow/tpasswort.h"
#include "platform/befehl_namen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "mainwindow/befehle.h"
#include "mainwindow/start.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/buch_texte.h"
#include "storage/globale.h"
#include "storage/passwort.h"

namespace {
const QString kWechselBefehl = befehl_name::kSalvorantesbuchwechseln;
}

// Fields and buttons must exist before verbindungen(), which connects them and installs event
// filters through the member pointers.
TPasswort::TPasswort(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Passwort"));
    setWindowTitle(kZugangskontrolleTitel);
    setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    hilfe_kontext_setzen(2750);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(8);
    lay->addWidget(felder_bauen());
    lay->addLayout(knopfleiste_bauen());
    verbindungen();
    setMinimumWidth(470);
}

QFrame* TPasswort::felder_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    auto* p = new QVBoxLayout(Panel1);
    p->setContentsMargins(16, 12, 16, 12);
    // Needs Panel1 to exist already, since the labels take it as their parent.
    beschriftungen_bauen();
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kPasswortMaxLaenge);
    Edit1->setEchoMode(QLineEdit::Password);
    // 35 is the Unicode number of "#", so typed characters appear as that sign instead of the
    // style's usual password mark.
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
    p->addWidget(Label1);
    p->addWidget(Label3);
    p->addSpacing(6);
    p->addWidget(Label2);
    p->addWidget(Edit1);
    return Panel1;
}

void TPasswort::beschriftungen_bauen() {
    Label1 = new QLabel(QStringLiteral("Bitte geben Sie das Passwort ein oder wählen Sie mit dem  "), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral("Button >Datei wechseln< ein anderes Salvorantesbuch. "), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("                Passwort vorhanden."), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont fett = Label2->font();
    fett.setBold(true);
    Label2->setFont(fett);
}

// The creation order also gives the Tab order: password field, Button1, Button3, Button2.
QHBoxLayout* TPasswort::knopfleiste_bauen() {
    auto* knoepfe = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Weiter >>"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Datei wechseln"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Beenden"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button3);
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    return knoepfe;
}

void TPasswort::verbindungen() {
    enter_knopf_setzen(Button1);  // Enter in the password field: "Weiter >>"
    connect(Button1, &QPushButton::clicked, this, &TPasswort::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPasswort::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TPasswort::Button3Click);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3)})
        w->installEventFilter(this);
}

// Does nothing visible when no query is needed. Otherwise the main window steps back first and
// returns if the password was accepted or the book switch ended well; after Beendet it stays back.
void TPasswort::FormCreate() {
    ausgang_ = Ausgang::Offen;
    Edit1->clear();
    if (!passwort_abfrage_noetig()) return;
    Button3->setEnabled(befehl_vorhanden(kWechselBefehl));
    hauptfenster_zuruecktreten();
    modal_zeigen(this);
    switch (ausgang_) {
        case Ausgang::Erlaubt: hauptfenster_zurueckkehren(); break;
        case Ausgang::Wechsel:
            // The switch has run its own query for a protected book; an unprotected book is
            // open now, or the list was left and the protected book stays closed.
            befehl_ausfuehren(kWechselBefehl, nullptr);
            // If passwort_ok is still 0 and the book now open needs a query, the program ends.
            // With passwort_ok at 1 the first test fails and the main window returns.
            if (passwort_ok == 0 && passwort_abfrage_noetig()) {
                if (passwort_ok == 0) programm_beenden();
            } else {
                hauptfenster_zurueckkehren();
            }
            break;
        case Ausgang::Offen:
        case Ausgang::Beendet: break;
    }
}

bool TPasswort::abfragen(QWidget* parent) {
    // A book without password asks nothing: the window is built for a query only.
    if (!passwort_abfrage_noetig()) return passwort_ok == 1;
    // The window lives on the stack and is gone on return, so the answer is read from passwort_ok.
    TPasswort p(parent);
    p.FormCreate();
    return passwort_ok == 1;
}

// There is one attempt: a wrong password closes the window, sets passwort_ok to 0, shows the
// message and ends the program. ausgang_ is set before closing, so a further click finds the query
// decided and does nothing.
void TPasswort::Button1Click() {
    if (ausgang_ != Ausgang::Offen) return;
    if (passwort_abfrage_weiter(Edit1->text())) {
        ausgang_ = Ausgang::Erlaubt;
        accept();
        return;
    }
    ausgang_ = Ausgang::Beendet;
    done(QDialog::Rejected);
    passwort_ok = 0;
    meldung(kPasswortFalschAbbruch, MeldungArt::Warnung);
    programm_beenden();
}

// Leaves passwort_ok as it is; the start-up stops because programm_endet() is true afterwards.
void TPasswort::Button2Click() {
    if (ausgang_ != Ausgang::Offen) return;
    ausgang_ = Ausgang::Beendet;
    done(QDialog::Rejected);
    programm_beenden();
}

void TPasswort::Button3Click() {
    if (ausgang_ != Ausgang::Offen || !befehl_vorhanden(kWechselBefehl)) return;
    // Just records the wish. FormCreate() runs the command once the modal window has closed, so
    // the switch does not open on top of this query.
    ausgang_ = Ausgang::Wechsel;
    done(QDialog::Rejected);
}

void TPasswort::reject() {
    // The close box: without the right password the program ends.
    if (ausgang_ == Ausgang::Offen) {
        ausgang_ = Ausgang::Beendet;
        QDialog::reject();
        programm_beenden();
        return;
    }
    // Reached when the outcome is already decided. The handlers close through done() or accept(),
    // which do not pass through here, so programm_beenden() is not triggered by them a second
    // time.
    QDialog::reject();
}

bool TPasswort::eventFilter(QObject* o, QEvent* e) {
    // A press on the panel or its labels puts the cursor back in the password field. The event is
    // still passed on, not swallowed.
    if (e->type() == QEvent::MouseButtonPress && o != Edit1) Edit1->setFocus();
    return TFenster::eventFilter(o, e);
}

void TPasswort::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    Edit1->setFocus();
}
