/*
 * Warns that the active ingredient of a prescribed medication can be a problem for older people.
 * The caller sets the ingredient with wirkstoff_setzen, and Button2 passes the same text on to
 * TPris2. Button1 and Escape share one way out, which records the warning in priscus_gewarnt,
 * closes TPris2 and accepts.
 */
#include "medications/tpris1.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "medications/pris_teile.h"
#include "medications/tpris2.h"
#include "platform/gui/anordnung.h"
#include "storage/globale.h"

TPris1::TPris1(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TPris1"));
    setWindowTitle(QStringLiteral("Priscus Liste"));
    hilfe_kontext_setzen(3700);
    versatz_setzen(0, 0, 0);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(warnung_bauen(), 1);
    Panel1 = pris_knopfleiste_anlegen(this, {&Button1, &Button2, &Button3});
    haupt->addWidget(Panel1);
    verbindungen();
}

QFrame* TPris1::warnung_bauen() {
    // Filled by pris_inhalt_anlegen through its second argument. The frame is the parent of the
    // labels made here, so Qt deletes them with it.
    QFrame* inhalt = nullptr;
    QVBoxLayout* spalte = pris_inhalt_anlegen(this, &inhalt);
    spalte->addSpacing(10);
    spalte->addWidget(
        new QLabel(QStringLiteral("Das für Sie verschriebene Medikament kann gerade bei älteren"), inhalt));
    spalte->addWidget(new QLabel(QStringLiteral("Menschen durch den enthaltenen Wirkstoff: "), inhalt));
    spalte->addLayout(wirkstoff_zeile_bauen(inhalt));
    spalte->addWidget(new QLabel(QStringLiteral("wegen der Nebenwirkungen problematisch sein."), inhalt));
    spalte->addSpacing(8);
    spalte->addWidget(
        new QLabel(QStringLiteral("Bitte überprüfen Sie ob es in der Priscus-Liste alternative"), inhalt));
    spalte->addWidget(
        new QLabel(QStringLiteral("Medikamente für Sie gibt und besprechen Sie dies mit Ihrem Arzt."), inhalt));
    pris_seiten_anlegen(inhalt, spalte);
    return inhalt;
}

// The row has no parent layout when it is returned; addLayout in warnung_bauen takes it over.
// Edit1 is created here, so wirkstoff_setzen can be used once the constructor has run.
QHBoxLayout* TPris1::wirkstoff_zeile_bauen(QFrame* inhalt) {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Wirkstoff:"), inhalt));
    Edit1 = new QLineEdit(inhalt);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Neither typing nor tabbing reaches the field, so Button2Click reads back exactly what
    // wirkstoff_setzen put in.
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    // Red whatever the colour record says: the field is the warning itself.
    Edit1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: #ff0000; color: #ffffff; font-weight: bold; }"));
    zeile->addWidget(Edit1, 1);
    return zeile;
}

void TPris1::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TPris1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPris1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TPris1::wirkstoff_setzen(const QString& wirkstoff) { Edit1->setText(wirkstoff); }

void TPris1::Button1Click() {
    priscus_gewarnt = 1;
    // Closed before accept, so the second window does not outlast the warning it belongs to.
    TPris2::schliessen();
    accept();
}

void TPris1::Button2Click() { TPris2::oeffnen(Edit1->text()); }

void TPris1::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // Enter closes the window, never opens a web page.
    Button1->setDefault(true);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TPris1::keyPressEvent(QKeyEvent* e) {
    // A dialog's usual Escape would reject and leave priscus_gewarnt unset, so the plain key goes
    // through Button1Click instead. With a modifier, such as Shift, it is left to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Button1Click();
        return;
    }
    TFenster::keyPressEvent(e);
}
