/*
 * Builds the password page with its button row and hands the two entries on when the user saves.
 * The constructor creates the widgets, then sets the tab order and connects the signals, since
 * both need finished widgets. vorbereiten() must run before the window is shown: it fills the two
 * state labels, which are built empty, and switches the masking on. Saving and closing share the
 * flag fertig_, so the first of them to run ends the dialog and later clicks do nothing. Both
 * paths then refresh the main window through buecher_erneuern().
 */
#include "books/tpassw.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "books/buchdialog.h"
#include "books/buecher_haken.h"
#include "platform/gui/anordnung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"

TPassw::TPassw(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TPassw"));
    setWindowTitle(QStringLiteral("Stammdaten & Passwort"));
    hilfe_kontext_setzen(2750);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 0);
    haupt->setSpacing(6);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    passwort_seite_bauen();
    haupt->addWidget(PageControl1, 1);
    haupt->addWidget(knoepfe_bauen());
    // Enter and the arrow keys move through the entries and the check box.
    tab_folge_setzen({Edit1, Edit2, CheckBox1, Button1});
    verbindungen();
}

// PageControl1 must exist already. Panel1 is made before passwort_felder_bauen() because the
// fields take it as parent, and the fields before the grid can place them. Rows 2 and 6 hold no
// widget and act as gaps of at least 6 pixels.
void TPassw::passwort_seite_bauen() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Passwort"));
    auto* seite = new QVBoxLayout(TabSheet1);
    seite->setContentsMargins(0, 0, 0, 0);
    Panel1 = panel_bauen(TabSheet1);
    seite->addWidget(Panel1);
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(24, 18, 24, 18);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(8);
    passwort_felder_bauen();
    g->addWidget(Label4, 0, 0, 1, 2);
    g->addWidget(Label6, 1, 0, 1, 2);
    g->setRowMinimumHeight(2, 6);
    g->addWidget(Label3, 3, 0);
    g->addWidget(Edit1, 3, 1);
    g->addWidget(Label5, 4, 0);
    g->addWidget(Edit2, 4, 1);
    g->addWidget(CheckBox1, 5, 1);
    g->setRowMinimumHeight(6, 6);
    g->addWidget(Label17, 7, 0, 1, 2);
    g->setColumnStretch(1, 1);
}

void TPassw::passwort_felder_bauen() {
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, Panel1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // These two stay empty here because their text depends on the loaded book; vorbereiten() sets
    // it.
    Label4 = label("Label4", QString());
    Label6 = label("Label6", QString());
    Label17 = label("Label17", QStringLiteral("Bitte das Passwort mit max. 15 Zeichen eingeben."));
    Label3 = label("Label3", QStringLiteral("Passwort eingeben            "));
    Label5 = label("Label5", QStringLiteral("Passwort wiederholen"));
    QFont fett = Label4->font();
    fett.setBold(true);
    Label4->setFont(fett);
    Label6->setFont(fett);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        // The limit holds for typed and pasted text alike. Label17 states it as a literal, so a
        // change of the constant must be carried over there by hand.
        e->setMaxLength(kPasswortMaxLaenge);
        e->setMinimumWidth(200);
    }
    Label3->setBuddy(Edit1);
    Label5->setBuddy(Edit2);
    CheckBox1 = new QCheckBox(QStringLiteral("Passwort verdeckt eingeben"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
}

QFrame* TPassw::knoepfe_bauen() {
    // uebergeben() fills Panel2 and the three button members, so they can be used only after this
    // call.
    knopfleiste_bauen(this, QStringLiteral("Speichern"), QStringLiteral("Beenden"), QStringLiteral("Hilfe"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

void TPassw::verbindungen() {
    connect(CheckBox1, &QCheckBox::toggled, this, &TPassw::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TPassw::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPassw::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Reads stamm_satz, so the active book's master data must be loaded first. It does not reset
// fertig_: once a dialog has been saved or closed, its buttons stay dead, and another showing
// needs a new object.
void TPassw::vorbereiten() {
    Edit1->clear();
    Edit2->clear();
    // A password is not shown in the clear unless the user unticks the box.
    CheckBox1->setChecked(true);
    // setChecked() emits toggled only when the state changes. If the box was ticked already, this
    // direct call is what masks the entries and puts the focus in Edit1; otherwise it repeats the
    // slot without further effect.
    CheckBox1Click(true);
    if (stamm_satz.passwort.len() > 0) {
        Label6->setText(kPasswortAendernHinweis);
        Label4->setText(kPasswortVorhanden);
    } else {
        Label6->setText(kPasswortNeuHinweis);
        Label4->setText(kKeinPasswortVorhanden);
    }
    PageControl1->setCurrentWidget(TabSheet1);
}

void TPassw::CheckBox1Click(bool an) {
    verdeckt_setzen(Edit1, an);
    verdeckt_setzen(Edit2, an);
    Edit1->setFocus();
}

// The entries are handed over before done() closes the dialog, and the main window is refreshed
// last. Unlike Button2Click(), this path also clears neuanlage_hinweis.
void TPassw::Button1Click() {
    if (fertig_) return;
    fertig_ = true;
    (void)passwort_einstellen(Edit1->text(), Edit2->text());  // shows every outcome itself
    done(QDialog::Accepted);
    neuanlage_hinweis = 0;
    buecher_erneuern();
}

void TPassw::Button2Click() {
    if (fertig_) return;
    fertig_ = true;
    done(QDialog::Rejected);
    buecher_erneuern();
}
