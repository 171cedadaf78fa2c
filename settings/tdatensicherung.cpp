/*
 * Runs the day's automatic backup behind an application-modal window with a progress bar and a
 * cancel button. Lesen puts the window back to its starting state and hands
 * datensicherung_ausfuehren the progress callbacks and a callback that shows the window. The
 * window is hidden once that call returns, so the callbacks have to pump the event loop
 * themselves. Button1Click only sets abgebrochen_, which the progress callback passes on as a
 * request to stop.
 */
#include "settings/tdatensicherung.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "storage/globale_saetze.h"
#include "storage/sicherung.h"

namespace {
// The QPointer turns null when the window is destroyed, so instanz() then builds a new one instead
// of returning a dangling pointer.
QPointer<TDatensicherung>& fenster() {
    static QPointer<TDatensicherung> f;
    return f;
}
}  // namespace

TDatensicherung* TDatensicherung::instanz() {
    if (!fenster()) fenster() = new TDatensicherung;
    return fenster();
}

TDatensicherung::TDatensicherung(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TDatensicherung"));
    setWindowModality(Qt::ApplicationModal);
    versatz_setzen(0, 0, 150);
    tasten_navigation_setzen(false);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    haupt->addWidget(Panel1);

    auto* p = new QVBoxLayout(Panel1);
    p->setContentsMargins(24, 18, 24, 10);
    p->setSpacing(10);
    beschriftungen_bauen(p);
    fortschritt_bauen(p);
    // Button1 exists only after fortschritt_bauen, so this connection has to follow it.
    connect(Button1, &QPushButton::clicked, this, &TDatensicherung::Button1Click);
    resize(520, 220);
}

void TDatensicherung::beschriftungen_bauen(QVBoxLayout* p) {
    Label3 = new QLabel(QStringLiteral("Bitte warten . . ."), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont f = Label3->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label3->setFont(f);
    Label1 = new QLabel(QStringLiteral("Die automatische Datensicherung wird ausgeführt."), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Nach "), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label3, Label1, Label2}) {
        l->setAlignment(Qt::AlignHCenter);
        p->addWidget(l);
    }
}

void TDatensicherung::fortschritt_bauen(QVBoxLayout* p) {
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 1 shows an empty bar; Qt would draw 0 to 0 as a busy indicator.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    Button1 = new QPushButton(QStringLiteral("Abbrechen"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setMinimumWidth(110);
    p->addWidget(ProgressBar1);
    p->addWidget(Button1, 0, Qt::AlignHCenter);
}

QString TDatensicherung::wurzel() {
    const QString w = stamm_satz.sicherungs_ordner.get();
    return sicherung_wurzel_leer(w) ? sicherung_vorgabe_auto() : w;
}

void TDatensicherung::Lesen(const QDate& tag) {
    const QString w = wurzel();
    const QString ordner = QDir::toNativeSeparators(sicherungs_ordner(w, tag));
    setWindowTitle(ordner);
    Label2->setText(QStringLiteral("Nach ") + ordner);
    // The window is reused, so a cancel from an earlier run would otherwise stop this one at its
    // first step.
    abgebrochen_ = false;
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    Button1->setEnabled(true);

    KopierBegleitung b;
    b.beginn = [this](int gesamt) {
        // gesamt 25 gives the range 0 to 25; gesamt 0 gives 0 to 1, again to avoid the busy
        // indicator.
        ProgressBar1->setRange(0, std::max(gesamt, 1));
        ProgressBar1->setValue(0);
    };
    b.weiter = [this](int erledigt, int, const QString&) {
        ProgressBar1->setValue(erledigt);
        QApplication::processEvents();  // the window repaints and "Abbrechen" can be pressed
        // If the button was pressed, processEvents has just run Button1Click, so the press already
        // counts in this call.
        return !abgebrochen_;
    };
    datensicherung_ausfuehren(w, tag, b, [this] {
        show();
        raise();
        QApplication::processEvents();
    });
    hide();
}

void TDatensicherung::Button1Click() {
    abgebrochen_ = true;
    Button1->setEnabled(false);
}
