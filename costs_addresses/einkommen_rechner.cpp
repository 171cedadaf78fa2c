/*
 * Subtracts a spouse and a children allowance from a gross income and saves the result in the
 * book's master record. vorbereiten puts the window into its starting state; after that each
 * change of the income or an allowance runs Berechnen, which writes the result field. Button1Click
 * reads that field's text back, stores it in stamm_satz, and calls the callback given to
 * vorbereiten only when saving has worked. The free functions look up the web address shown in the
 * window and open it.
 */
#include "costs_addresses/einkommen_rechner.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/stamm.h"

namespace {
// Holds the replacement for the system browser. It is returned by reference so that
// zuzahlung_browser_setzen can assign to it, and it is empty until then.
std::function<void(const QUrl&)>& browser() {
    static std::function<void(const QUrl&)> b;
    return b;
}

// Any size: an income beyond the whole numbers is shown as it is, and refused when stored.
QString ganz_text(double wert) { return QString::number(std::round(wert) + 0.0, 'f', 0); }
}  // namespace

// The settings file is read at each call. A missing entry and one made of blanks only both lead to
// the default.
QString zuzahlung_webseite() {
    const QSettings s(datei_pfad(kInstallationsDatei), QSettings::IniFormat);
    const QString a = s.value(QStringLiteral("zuzahlung/webseite")).toString().trimmed();
    return a.isEmpty() ? belastung_text::kWebseiteVorgabe : a;
}

// True means that the address was accepted and handed on, not that a page was shown.
bool zuzahlung_webseite_oeffnen(const QString& adresse) {
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != u"http" && schema != u"https")) return false;
    if (browser()) browser()(url);
    // A refused start of the browser is not reported.
    else QDesktopServices::openUrl(url);
    return true;
}

void zuzahlung_browser_setzen(std::function<void(const QUrl&)> b) { browser() = std::move(b); }

// Qt::Window keeps this a window of its own although it has a parent. The order matters: the
// fields are children of Panel1, and verbinden needs the fields and buttons to exist.
TForm7::TForm7(QWidget* parent) : TFenster(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(belastung_text::kEinkommenTitel);
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    haupt->addWidget(Panel1, 1);
    felder_anlegen();
    leiste_anlegen(haupt);
    verbinden();
}

// CurrencyEdit 1 is the income, 2 the result, 3 the spouse allowance and 4 the children allowance.
// Labels 3, 4, 6, 8, 12 and 13 get no text here; vorbereiten fills them at each opening.
void TForm7::felder_anlegen() {
    for (int n = 1; n <= 13; ++n) {
        Label[n] = new QLabel(Panel1);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
    }
    for (int n = 1; n <= 4; ++n) {
        CurrencyEdit[n] = new TWaehrungEdit(Panel1);
        CurrencyEdit[n]->setObjectName(QStringLiteral("CurrencyEdit%1").arg(n));
        // Whole numbers with a thousands separator; the second part is the form for negative
        // amounts.
        CurrencyEdit[n]->anzeigeformat_setzen(QStringLiteral(",0;-,0"));
        CurrencyEdit[n]->null_leer_setzen(false);
        CurrencyEdit[n]->setMinimumWidth(120);
    }
    CurrencyEdit[1]->installEventFilter(this);
    Label[1]->setText(QStringLiteral("Berechnung des anrechenbaren Bruttoeinkommens."));
    Label[2]->setText(QStringLiteral("Familienbruttoeinkommen"));
    Label[5]->setText(QStringLiteral("Freibeträge für"));
    Label[7]->setText(QStringLiteral("Anrechenbares Bruttoeinkommen"));
    Label[9]->setText(QStringLiteral("Da sich die Zuzahlungsregeln und Belastungsgrenzen ändern können, kann für die   "));
    Label[10]->setText(
        QStringLiteral("angezeigten Werte keine Gewähr übernommen werden. Bitte informieren Sie sich"));
    Label[11]->setText(QStringLiteral("zu diesem Thema auf der Webseite des Salvorantesministeriums. Adresse:"));
    for (int n : {1, 12}) {
        Label[n]->setAlignment(Qt::AlignCenter);
        Label[n]->setStyleSheet(QStringLiteral("color: #000080;"));
    }
    QFont titel = Label[1]->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 2);
    Label[1]->setFont(titel);
    RadioButton1 = new QRadioButton(QStringLiteral("Ehemann oder Ehefrau sind Alleinverdiener in der Familie"), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral("Ehemann und Ehefrau beziehen beide Gehalt in der Familie"), Panel1);
    RadioButton3 = new QRadioButton(QStringLiteral("Alleinstehende/r mit Einkommen"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    CheckBox1 = new QCheckBox(QStringLiteral("Freibetrag für nicht mitverdienender Ehepartner"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFocusPolicy(Qt::ClickFocus);  // no tab stop

    auto* lay = new QVBoxLayout(Panel1);
    lay->setContentsMargins(10, 10, 10, 10);
    lay->addWidget(Label[1]);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) lay->addWidget(r);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    // Each entry gives the widget, row and column, and where needed the number of columns it
    // spans. The labels with a 2 at the end reach across columns 0 and 1, so that all amounts line
    // up in column 2.
    raster_fuellen(g, {{Label[2], 0, 0, 2},  {CurrencyEdit[1], 0, 2}, {Label[3], 0, 3},
                       {CheckBox1, 1, 0, 2}, {CurrencyEdit[3], 1, 2}, {Label[4], 1, 3},
                       {Label[5], 2, 0},     {Label[6], 2, 1},        {CurrencyEdit[4], 2, 2},
                       {Label[13], 2, 3},    {Label[7], 3, 0, 2},     {CurrencyEdit[2], 3, 2},
                       {Label[8], 3, 3}});
    // Column 4 holds nothing and takes the spare width, which keeps the currency labels next to
    // their amounts.
    g->setColumnStretch(4, 1);
    QFont fett = Label[7]->font();
    fett.setBold(true);
    Label[7]->setFont(fett);
    CurrencyEdit[2]->setFont(fett);
    lay->addLayout(g);
    lay->addSpacing(8);
    for (int n = 9; n <= 12; ++n) lay->addWidget(Label[n]);
    lay->addStretch(1);
}

void TForm7::leiste_anlegen(QVBoxLayout* haupt) {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Internet"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Hilfe"));
    QFrame* unten = knopfleiste(this, {Button1, Button2, Button3, Button4}, QStringLiteral("Panel2"));
    unten->layout()->setContentsMargins(8, 6, 8, 10);
    haupt->addWidget(unten);
}

// toggled is also emitted for the radio button that goes off, so these handlers act on the checked
// one only. The check box passes both states on, since clearing it has to remove the allowance.
void TForm7::verbinden() {
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton3Click();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm7::CheckBox1Click);
    // The income and the two allowances recompute the result; typing into the result does not.
    for (int n : {1, 3, 4}) connect(CurrencyEdit[n], &QLineEdit::textChanged, this, &TForm7::Berechnen);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
}

bool TForm7::eventFilter(QObject* ziel, QEvent* e) {
    // The income takes digits and Backspace; every other character is swallowed.
    if (ziel == CurrencyEdit[1] && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys such as Shift or the arrows carry no text, and Backspace, Tab and Enter carry
        // control characters that are not printable, so they all go through. Returning true ends
        // the handling of the key before the field sees it.
        if (!t.isEmpty() && t[0].isPrint() && !(t.size() == 1 && t[0] >= u'0' && t[0] <= u'9')) return true;
    }
    return TFenster::eventFilter(ziel, e);
}

// Brings the window back to its start whatever the last use left behind. Qt emits toggled and
// textChanged only on a real change, so the handlers and Berechnen are also called directly.
void TForm7::vorbereiten(const QString& waehrung, const QString& kinder_text, double kinder_freibetrag,
                         std::function<void(const QString&)> ergebnis) {
    ergebnis_ = std::move(ergebnis);
    Label[12]->setText(zuzahlung_webseite());
    for (int n : {3, 4, 8, 13}) Label[n]->setText(waehrung);
    Label[6]->setText(kinder_text);
    // If the first option is still checked from the last time, setChecked would emit nothing and
    // the check box might stay disabled.
    if (RadioButton1->isChecked()) RadioButton1Click();
    else RadioButton1->setChecked(true);
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(false);
    CheckBox1Click(false);
    for (int n = 1; n <= 4; ++n) CurrencyEdit[n]->setText(QStringLiteral("0"));
    // Has to follow the loop, which sets all four fields to 0 and would wipe out the children
    // allowance.
    CurrencyEdit[4]->setText(ganz_text(kinder_freibetrag));
    CurrencyEdit[3]->setEnabled(false);
    Berechnen();
    CurrencyEdit[1]->setFocus();
    CurrencyEdit[1]->selectAll();
}

// Runs on each keystroke in the input fields. It writes only field 2, whose textChanged is not
// connected here, so it does not call itself again.
void TForm7::Berechnen() {
    QString t = CurrencyEdit[1]->text();
    t.remove(u' ');
    // An income without a digit reads as 0.
    const double einkommen = t.isEmpty() ? 0.0 : CurrencyEdit[1]->value();
    // Without an income the result is 0, not the negative sum of the allowances.
    if (einkommen > 0) {
        // Income 30000 with allowances of 5000 and 6000 gives 19000. The difference may be
        // negative: 4000 less 9000 gives -5000. It is rounded to a whole number for display.
        const double ergebnis = einkommen - (CurrencyEdit[3]->value() + CurrencyEdit[4]->value());
        CurrencyEdit[2]->setText(ganz_text(ergebnis));
    } else {
        CurrencyEdit[2]->setText(QStringLiteral("0"));
    }
}

// Only makes the box available again; whether it is ticked and the amount stay as they are.
void TForm7::RadioButton1Click() { CheckBox1->setEnabled(true); }

// With two earners there is no spouse allowance. Clearing a ticked box already sets the amount to
// 0 through CheckBox1Click; the lines after it cover a box that was clear, where no signal comes.
void TForm7::RadioButton2Click() {
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    CurrencyEdit[3]->setText(QStringLiteral("0"));
    Berechnen();
}

void TForm7::RadioButton3Click() {
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    CurrencyEdit[3]->setEnabled(false);
    CurrencyEdit[3]->setText(QStringLiteral("0"));
    Berechnen();
}

// Each tick brings back the allowance from the master record, replacing an amount typed earlier.
// While the box is ticked the amount can be changed by hand, for this calculation only.
void TForm7::CheckBox1Click(bool an) {
    CurrencyEdit[3]->setEnabled(an);
    Label[4]->setEnabled(an);
    CurrencyEdit[3]->setText(an ? ganz_text(stamm_satz.freibetrag_ehepartner) : QStringLiteral("0"));
    Berechnen();
}

// Stores what stands in the result field, so a result typed over by hand counts as well. An empty
// amount is stored as 0; text that does not read as money gives a message and leaves the record
// untouched.
void TForm7::Button1Click() {
    const QString text = CurrencyEdit[2]->text();
    const auto ergebnis = waehrung_leer(text) ? std::optional<double>(0.0) : geld_lesen(text);
    if (!ergebnis) {
        meldung(zuz_text::kFalscherBetrag, MeldungArt::Information);
        CurrencyEdit[2]->setFocus();
        return;
    }
    // Kept so that the record in memory can be put back when saving fails and does not differ from
    // the file.
    const double vorher = stamm_satz.bruttoverdienst;
    stamm_satz.bruttoverdienst = *ergebnis;
    if (!stamm_speichern()) {
        // The failure is reported there; the window stays open with its values.
        stamm_satz.bruttoverdienst = vorher;
        return;
    }
    // The receiver gets the rounded text, while the record keeps decimals typed by hand: 19000.6
    // is stored as such and handed back as 19001.
    if (ergebnis_) ergebnis_(ganz_text(stamm_satz.bruttoverdienst));
    close();
}

void TForm7::Button2Click() { close(); }

// Opens exactly the address the window displays, which vorbereiten put into Label 12.
void TForm7::Button3Click() {
    if (!zuzahlung_webseite_oeffnen(Label[12]->text())) meldung(belastung_text::kNurWebadressen, MeldungArt::Information);
}

void TForm7::Button4Click() { hilfe_zeigen(belastung_hilfe::kZuzahlung); }
