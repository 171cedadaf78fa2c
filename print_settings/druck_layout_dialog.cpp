/*
 * Builds the frame that the layout dialogs derive from and carries rows between the screen and the
 * deriving class, which handles the record and the file. The constructor creates all rows, radios
 * and buttons; a deriving class then adds its own controls to rechts and fills the rows with
 * angebot_setzen, zeile_zeigen and richtung_markieren. Input goes back through zeile_lesen and
 * richtung_gewaehlt. Saving, closing and defaults reach the deriving class as virtual slots.
 */
#include "print_settings/druck_layout_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "print_settings/drucker_einstellung.h"

TPositionEdit::TPositionEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]{0,13}")), this));
}

void TPositionEdit::wert_setzen(int wert) {
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::DefaultNumberOptions);
    setText(deutsch.toString(wert));
}

std::optional<int> TPositionEdit::wert() const {
    QString t = text();
    t.remove(u'.');
    t.remove(u' ');
    bool ok = false;
    const int w = t.toInt(&ok);
    if (!ok) return std::nullopt;
    return w;
}

TDruckLayoutDialog::TDruckLayoutDialog(int zeilen, const QString& knopf5, int hilfe, QWidget* parent)
    : TFenster(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), N(zeilen), C(zeilen), k(zeilen) {
    setWindowTitle(QStringLiteral("Druckbezeichnungen auswählen."));
    hilfe_kontext_setzen(hilfe);
    versatz_setzen(0, 0, 0);
    felder_bauen(zeilen, knopf5);
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel1, 1);
    haupt->addWidget(Panel2);
    // Connected last, once the radios and button 5 exist. Nothing is toggled during construction,
    // so the pure virtual richtung_gesetzt cannot be reached too early.
    verbindungen();
}

void TDruckLayoutDialog::felder_bauen(int zeilen, const QString& knopf5) {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(3);
    zeilen_bauen(raster, zeilen);

    // A member, so that a deriving constructor can append controls below the orientation; the
    // stretch and button 5 follow it in rechte_spalte_bauen and stay underneath.
    rechts = new QVBoxLayout;
    rechts->addSpacing(22);
    rechts->addWidget(richtung_bauen());
    auto* panel_lay = new QHBoxLayout(Panel1);
    panel_lay->setContentsMargins(12, 10, 12, 10);
    panel_lay->addLayout(raster);
    panel_lay->addSpacing(14);
    panel_lay->addLayout(rechte_spalte_bauen(knopf5));
}

QVBoxLayout* TDruckLayoutDialog::rechte_spalte_bauen(const QString& knopf5) {
    auto* rechte_spalte = new QVBoxLayout;
    rechte_spalte->addLayout(rechts);
    rechte_spalte->addStretch(1);
    auto* b5 = Button.setzen(5) = new QPushButton(knopf5, Panel1);
    b5->setObjectName(QStringLiteral("Button5"));
    b5->setAutoDefault(false);
    rechte_spalte->addWidget(b5);
    return rechte_spalte;
}

QFrame* TDruckLayoutDialog::richtung_bauen() {
    RadioButton1 = new QRadioButton(QStringLiteral("Druckrichtung Hoch"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Druckrichtung Quer"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* richtung = new QFrame(Panel1);
    richtung->setObjectName(QStringLiteral("Panel3"));
    richtung->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    richtung->setAutoFillBackground(true);
    richtung->setFrameShape(QFrame::StyledPanel);
    auto* rl = new QVBoxLayout(richtung);
    // The layout moves the radios from Panel1 into this frame. Qt excludes radios among siblings,
    // so this pair stays independent of radios that a deriving dialog puts into another frame.
    rl->addWidget(RadioButton1);
    rl->addWidget(RadioButton2);
    return richtung;
}

void TDruckLayoutDialog::verbindungen() {
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        // A change toggles both radios, one off and one on. Reacting only to the one switched on
        // calls richtung_gesetzt once per change.
        if (an) richtung_gesetzt(0);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) richtung_gesetzt(1);
    });
    connect(Button[5], &QPushButton::clicked, this, &TDruckLayoutDialog::Button5Click);
}

void TDruckLayoutDialog::zeilen_bauen(QGridLayout* raster, int zeilen) {
    const QStringList koepfe{QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Druckposition")};
    for (int i = 0; i < 3; ++i) {
        auto* kopf = new QLabel(koepfe[i], Panel1);
        QFont f = kopf->font();
        f.setBold(true);
        kopf->setFont(f);
        raster->addWidget(kopf, 0, i, i == 1 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    for (int j = 1; j <= zeilen; ++j) {
        auto* n = N.setzen(j) = new QLineEdit(Panel1);
        n->setObjectName(QStringLiteral("N%1").arg(j));
        n->setReadOnly(true);
        n->setMaxLength(2);
        n->setAlignment(Qt::AlignCenter);
        n->setFixedWidth(36);
        auto* c = C.setzen(j) = new QComboBox(Panel1);
        c->setObjectName(QStringLiteral("C%1").arg(j));
        // Editable, so that setEditText can show a stored label that is not in the offered list;
        // NoInsert keeps typed text out of the list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(190);
        auto* p = k.setzen(j) = new TPositionEdit(Panel1);
        p->setObjectName(QStringLiteral("k%1").arg(j));
        p->setFixedWidth(80);
        raster->addWidget(n, j, 0);
        raster->addWidget(c, j, 1);
        raster->addWidget(p, j, 2);
    }
    tasten_ziel_setzen(N[1], Qt::Key_Up, nullptr);  // row 1's number takes Down only
}

void TDruckLayoutDialog::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(8, 8, 8, 8);
    leiste->setSpacing(5);
    leiste->addStretch(1);
    const char* texte[] = {"Speichern", "Beenden", "Hilfe", "Grundeinst."};
    for (int n = 1; n <= 4; ++n) {
        auto* b = Button.setzen(n) = new QPushButton(QString::fromUtf8(texte[n - 1]), Panel2);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        // Without this, Enter in a row's field could press one of the dialog's buttons.
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);
    connect(Button[1], &QPushButton::clicked, this, &TDruckLayoutDialog::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &TDruckLayoutDialog::Button2Click);
    connect(Button[3], &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button[4], &QPushButton::clicked, this, &TDruckLayoutDialog::Button4Click);
}

void TDruckLayoutDialog::Button5Click() { druckereinstellung_zeigen(false); }

void TDruckLayoutDialog::angebot_setzen(const QStringList& angebot, int bis_zeile) {
    const int bis = bis_zeile > 0 ? bis_zeile : zeilen();
    for (int j = 1; j <= bis; ++j) {
        QComboBox* c = C[j];
        // clear() also empties the edit line, so the text is saved here and put back once the list
        // is filled. Blocked signals hide the states in between from listeners.
        const QString text = c->currentText();
        const bool alt = c->blockSignals(true);
        c->clear();
        c->addItems(angebot);
        c->addItem(QString());
        c->setEditText(text);
        c->blockSignals(alt);
    }
}

void TDruckLayoutDialog::zeile_zeigen(int j, const QString& label, std::optional<int> pos) {
    if (pos)
        k[j]->wert_setzen(*pos);
    else
        k[j]->clear();
    // Set after the position on purpose: Ta_druck empties the label of row 8 when its position
    // changes to 0, and a label set earlier would be lost.
    C[j]->setEditText(label);
}

void TDruckLayoutDialog::richtung_markieren(int druckrichtung) {
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        const bool alt = r->blockSignals(true);
        // Values other than 0 and 1 leave both radios alone. Checking one makes Qt uncheck the
        // other, which may still emit toggled(false); the handlers in verbindungen ignore that.
        if (druckrichtung == 0)
            r->setChecked(r == RadioButton1);
        else if (druckrichtung == 1)
            r->setChecked(r == RadioButton2);
        r->blockSignals(alt);
    }
}

int TDruckLayoutDialog::richtung_gewaehlt(int bisher) const {
    if (RadioButton1->isChecked()) return 0;
    if (RadioButton2->isChecked()) return 1;
    return bisher;
}

TDruckLayoutDialog::Zeile TDruckLayoutDialog::zeile_lesen(int j) const {
    // Only an empty field drops the label. An unreadable position, such as a lone minus, gives
    // position 0 and keeps the label.
    if (k[j]->text().trimmed().isEmpty()) return {0, QString()};
    return {k[j]->wert().value_or(0), C[j]->currentText()};
}
