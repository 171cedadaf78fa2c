/*
 * Builds two small windows, the info window and the credits window it leads to, each held as one
 * lazily created instance. The info window's labels get their changing texts and colours in
 * fuellen(), so that has to run before it is shown. Its buttons either just close it, start a
 * command through the hooks in gestaltung_haken(), or hand over to the credits. The flag weiter_
 * tells closeEvent() whether the user is moving on, in which case the renewal hook is left out.
 */
#include "settings/tinv.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "settings/gestaltung.h"
#include "platform/befehl_namen.h"
#include "platform/gui/lesbar.h"
#include "storage/globale.h"

namespace {

// Paints a widget in one colour value from the colour record. Window and Base are both set because
// frames draw the first and text fields such as Memo1 the second.
void hintergrund(QWidget* w, std::int32_t wert) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe(wert));
    p.setColor(QPalette::Base, farbe(wert));
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        // The text colour is worked out from the one the palette holds now, so a repeated call
        // starts from the earlier result. The Disabled group keeps its text colour.
        p.setColor(gruppe, QPalette::WindowText, lesbare_schrift(p.color(gruppe, QPalette::WindowText), farbe(wert)));
        p.setColor(gruppe, QPalette::Text, lesbare_schrift(p.color(gruppe, QPalette::Text), farbe(wert)));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QPushButton* knopf(QWidget* eltern, int nr, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(nr));
    b->setAutoDefault(false);
    b->setMinimumHeight(28);
    return b;
}

}  // namespace

// ---- Credits ----

TForm25* TForm25::instanz() {
    // The QPointer becomes null when the window is destroyed, so the next call builds a new one
    // instead of returning a dangling pointer.
    static QPointer<TForm25> f;
    if (!f) f = new TForm25;
    return f;
}

TForm25::TForm25(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("Danksagung"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(text_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    resize(432, 330);
    connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
}

QTextEdit* TForm25::text_bauen() {
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    Memo1->setPlainText(kDankText);
    // Centring has to follow setPlainText(), since it is merged into the paragraphs that exist at
    // that moment. Selecting the whole document reaches every paragraph, not just the one at the
    // cursor.
    QTextCursor c(Memo1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(mitte);
    return Memo1;
}

QFrame* TForm25::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    auto* l = new QHBoxLayout(Panel1);
    Button1 = knopf(Panel1, 1, QStringLiteral("Beenden"));
    Button1->setMinimumWidth(110);
    l->addStretch(1);
    l->addWidget(Button1);
    l->addStretch(1);
    return Panel1;
}

void TForm25::Button1Click() { close(); }

// Runs however the window is closed, by button or title bar, and so answers the zuruecktreten hook
// called in TInv::Button6Click().
void TForm25::closeEvent(QCloseEvent* e) {
    TFenster::closeEvent(e);
    haken_rufen(gestaltung_haken().zurueckkehren);
}

// ---- Info ----

TInv* TInv::instanz() {
    static QPointer<TInv> f;
    if (!f) f = new TInv;
    return f;
}

TInv::TInv(QWidget* parent) : TFenster(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TInv"));
    setWindowTitle(QStringLiteral("Info"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    haupt->addWidget(Panel1);
    auto* l = new QVBoxLayout(Panel1);
    l->setContentsMargins(18, 14, 18, 14);
    l->setSpacing(4);
    beschriftungen_bauen(l);
    knoepfe_bauen(l);
    setMinimumWidth(320);
    verbindungen();
}

// Creates labels 1 to 9 and 11. Index 10 has no label, so loops over the field must leave it out.
void TInv::beschriftungen_bauen(QVBoxLayout* l) {
    for (int i = 1; i <= 11; ++i) {
        if (i == 10) continue;
        Label[i] = new QLabel(Panel1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
    }
    const QColor weinrot(0x80, 0, 0);
    for (int i : {1, 2, 11}) {
        QPalette p = Label[i]->palette();
        p.setColor(QPalette::WindowText, weinrot);
        Label[i]->setPalette(p);
        Label[i]->setAlignment(Qt::AlignCenter);
        QFont f = Label[i]->font();
        f.setBold(true);
        // With a base font of 9 points, label 1 gets 13, label 2 gets 11 and label 11 stays at 9.
        if (i != 11) f.setPointSize(f.pointSize() + (i == 1 ? 4 : 2));
        Label[i]->setFont(f);
    }
    Label[1]->setText(QStringLiteral("Info"));
    Label[3]->setText(QStringLiteral("Autor:"));
    l->addWidget(Label[1]);
    l->addWidget(Label[2]);
    l->addSpacing(10);
    l->addWidget(Label[3]);
    for (int i = 4; i <= 9; ++i) l->addWidget(Label[i]);
    l->addSpacing(8);
    l->addWidget(Label[11]);
    l->addSpacing(10);
}

void TInv::knoepfe_bauen(QVBoxLayout* l) {
    Button[1] = knopf(Panel1, 1, QStringLiteral("Beenden"));
    Button[2] = knopf(Panel1, 2, QStringLiteral("Homepage des Autors besuchen."));
    Button[4] = knopf(Panel1, 4, QStringLiteral("Auf verfügbare Updates überprüfen."));
    Button[6] = knopf(Panel1, 6, QStringLiteral("Danksagung"));
    // The order on screen differs from the numbers: "Beenden" is created first but placed last.
    // Numbers 3 and 5 are not created.
    for (int nr : {2, 4, 6, 1}) l->addWidget(Button[nr]);
}

void TInv::verbindungen() {
    connect(Button[1], &QPushButton::clicked, this, &TInv::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &TInv::Button2Click);
    connect(Button[4], &QPushButton::clicked, this, &TInv::Button4Click);
    connect(Button[6], &QPushButton::clicked, this, &TInv::Button6Click);
}

void TInv::fuellen() {
    fenster_einfaerben(this);
    hintergrund(Panel1, farb_satz.panel_farbe);
    Label[2]->setText(kProduktName);
    Label[11]->setText(QStringLiteral(" Version ") + programm_version);
    for (int i = 0; i < 6; ++i) Label[4 + i]->setText(kKontaktZeilen[i]);
    weiter_ = false;
}

void TInv::Button1Click() { close(); }

void TInv::Button2Click() {
    // Must be set before close(), which runs closeEvent() at once and reads the flag there.
    weiter_ = true;
    close();
    if (const auto& b = gestaltung_haken().befehl) b(befehl_name::kInternet);
}

void TInv::Button4Click() {
    // The window stays open; a successful start closes the main window and with it the program.
    if (const auto& b = gestaltung_haken().befehl) b(befehl_name::kUpdatesPruefen);
}

void TInv::Button6Click() {
    weiter_ = true;
    close();
    haken_rufen(gestaltung_haken().zuruecktreten);
    TForm25* d = TForm25::instanz();
    // Colours are applied at each opening because the instance is reused and farb_satz may have
    // changed since.
    fenster_einfaerben(d);
    hintergrund(d->Panel1, farb_satz.knopfleiste_farbe);
    hintergrund(d->Memo1, farb_satz.panel_farbe);
    d->show();
    d->raise();
    d->activateWindow();
}

void TInv::closeEvent(QCloseEvent* e) {
    TFenster::closeEvent(e);
    if (!weiter_) haken_rufen(gestaltung_haken().erneuern);
    // Cleared again so that the next plain close calls the erneuern hook.
    weiter_ = false;
}
