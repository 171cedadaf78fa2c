/*
 * Calculates a body-mass index from a typed weight and height and names the desirable range for
 * the typed age. The constructor builds the panels first and connects the buttons last;
 * vorbereiten() then presets height and sex, while weight and age stay untouched. Button1Click()
 * checks the inputs and writes the three result labels; the window stays open, so it can be
 * repeated with other numbers. Leaving by "Beenden" or by the title bar shares the flag beendet_,
 * which lets vitals_erneuern() run once.
 */
#include "vitals/tbmi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/koerperwerte.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

// The bands do not overlap, so at most one test sets r and their order does not matter. They are
// cut for whole years: 40 gives "21-26", 64 still gives "23-28" and 65 gives "24-29". An age below
// 19 matches no band and returns an empty string.
QString bmi_bereich(double a) {
    QString r;
    if (a >= 19 && a <= 24) r = QStringLiteral("19-24");
    if (a >= 25 && a <= 34) r = QStringLiteral("20-25");
    if (a >= 35 && a <= 44) r = QStringLiteral("21-26");
    if (a >= 45 && a <= 54) r = QStringLiteral("22-27");
    if (a >= 55 && a <= 64) r = QStringLiteral("23-28");
    if (a > 64) r = QStringLiteral("24-29");
    return r;
}

namespace {
// The sky-blue bar under the title and above the result.
QFrame* balken(QWidget* in) {
    auto* b = new QFrame(in);
    b->setFixedHeight(4);
    b->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    return b;
}

// stellen sets the display format and the number of decimals together, and the two must agree.
// Pass 0, 1 or 2: a higher count would still get the format with two decimals.
TWaehrungEdit* zahlfeld(QWidget* in, const char* name, int stellen) {
    auto* f = new TWaehrungEdit(in);
    f->setObjectName(QString::fromLatin1(name));
    f->anzeigeformat_setzen(stellen == 0   ? QStringLiteral(",0;-,0")
                            : stellen == 1 ? QStringLiteral(",0.0;-,0.0")
                                           : QStringLiteral(",0.00;-,0.00"));
    f->dezimalstellen_setzen(stellen);
    f->null_leer_setzen(true);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(120);
    return f;
}
}  // namespace

TBmi::TBmi(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Bmi"));
    setWindowTitle(QStringLiteral("BMI-Wert ermitteln"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(500);
    // Enter does not move the focus in this dialog.
    tasten_navigation_setzen(false);
    auto* haupt = randlose_spalte(this);
    titel_bauen(haupt);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    setMinimumWidth(412);
    tab_folge_setzen({ComboBox1, CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, Button1});
    verbindungen();
}

void TBmi::titel_bauen(QVBoxLayout* haupt) {
    auto* titel = new QLabel(QStringLiteral("BMI-Wert ermitteln"), this);
    titel->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("Serif"));
    tf.setPointSize(16);
    tf.setBold(true);
    titel->setFont(tf);
    titel->setContentsMargins(0, 8, 0, 4);
    haupt->addWidget(titel);
    haupt->addWidget(balken(this));
}

QFrame* TBmi::felder_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(14, 10, 14, 10);
    CurrencyEdit1 = zahlfeld(Panel1, "CurrencyEdit1", 1);
    CurrencyEdit2 = zahlfeld(Panel1, "CurrencyEdit2", 2);
    CurrencyEdit3 = zahlfeld(Panel1, "CurrencyEdit3", 0);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The user can also type here or empty the text, so Button1Click() tests the text and not the
    // index.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("Männlich"), QStringLiteral("Weiblich")});
    const struct {
        const char* text;
        QWidget* feld;
        const char* einheit;
    } zeilen[] = {{"Körpergewicht", CurrencyEdit1, "Kg"},
                  {"Körpergrösse", CurrencyEdit2, "mtr."},
                  {"Alter", CurrencyEdit3, "Jahre"},
                  {"Geschlecht", ComboBox1, ""}};
    int z = 0;
    for (const auto& r : zeilen) {
        g->addWidget(new QLabel(QString::fromUtf8(r.text), Panel1), z, 0);
        g->addWidget(r.feld, z, 1);
        g->addWidget(new QLabel(QString::fromUtf8(r.einheit), Panel1), z, 2);
        ++z;
    }
    g->setColumnStretch(3, 1);
    g->addWidget(balken(Panel1), z++, 0, 1, 4);
    ergebnis_bauen(g, z);
    return Panel1;
}

// zeile is this function's own copy, which the lambda counts up through its reference capture. The
// four input rows take 0 to 3 and the bar row 4, so the labels land in rows 5, 6 and 7, in the
// order of the calls and not of their numbers.
void TBmi::ergebnis_bauen(QGridLayout* g, int zeile) {
    auto ergebnis = [&](const char* name) {
        auto* l = new QLabel(Panel1);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: black;"));
        g->addWidget(l, zeile++, 0, 1, 4);
        return l;
    };
    Label6 = ergebnis("Label6");
    Label2 = ergebnis("Label2");
    Label9 = ergebnis("Label9");
}

QFrame* TBmi::knopfleiste_bauen() {
    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel4->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel4);
    Button1 = leisten_knopf(Panel4, 1, QStringLiteral("Ergebniss >>"));
    Button2 = leisten_knopf(Panel4, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel4, 3, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel4;
}

void TBmi::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TBmi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBmi::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TBmi::vorbereiten() {
    CurrencyEdit2->setValue(stamm_satz.koerpergroesse);
    ComboBox1->setCurrentIndex(0);
}

void TBmi::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    CurrencyEdit1->setFocus();
}

// Each early return comes before the labels are written, so a rejected input leaves the previous
// result on screen.
void TBmi::Button1Click() {
    if (!zahlen_pruefen(this)) return;
    // The test below compares texts character by character, so the decimals must match its
    // literals: a zero written as "0,00" would pass against "0,0". "80,0" passes at its first
    // character, while "-5,0" fails there because '-' sorts before '0'.
    const QString w = dezimal_feld_text(CurrencyEdit1, 1), h = dezimal_feld_text(CurrencyEdit2, 2),
                  a = dezimal_feld_text(CurrencyEdit3, 0);
    // Positive numbers sort after these texts; negative ones and 0 (an empty text) do not.
    if (!(w > QStringLiteral("0,0")) || !(h > QStringLiteral("0,00")) || !(a > QStringLiteral("0")) ||
        ComboBox1->currentText().isEmpty()) {
        meldung(kBmiPflicht, MeldungArt::Information);
        return;
    }
    const double b = bmi(dezimal_lesen(w).value_or(0.0), dezimal_lesen(h).value_or(0.0));
    // One decimal with a German comma, padded on the left to four characters: "9,5" becomes "
    // 9,5", "24,7" stays as it is.
    const QString bt = QLocale(QLocale::German, QLocale::Germany).toString(b, 'f', 1).rightJustified(4, u' ');
    Label6->setText(QStringLiteral("Ihr BMI-Wert beträgt ") + bt + u'.');
    Label2->setText(QStringLiteral("Laut der Universität Hohenheim liegt der wünschenswerte"));
    Label9->setText(QStringLiteral("BMI-Wert gemäss Ihres Alters und Geschlechts zwischen ") +
                    bmi_bereich(dezimal_lesen(a).value_or(0.0)) + u'.');
}

// beendet_ is set before done(), so a closeEvent() that follows does not refresh a second time.
void TBmi::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// The title-bar close does not pass through Button2Click(), so the refresh is done here, before
// the base class handles the event.
void TBmi::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}
