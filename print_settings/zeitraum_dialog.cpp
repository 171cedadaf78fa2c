/*
 * Builds the period dialog, keeps its tick boxes and fields consistent and turns a confirmed
 * choice into the period globals. Each tick box handler clears the boxes that cannot be combined
 * with it and enables the matching fields; month and year are the one pair allowed together.
 * Button1Click() relies on that exclusion: it checks the input, closes the dialog, writes the
 * globals and starts the dispatch last. The instance is reused, so zeitraum_dialog_zeigen()
 * prepares it before each showing.
 */
#include "print_settings/zeitraum_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "print_settings/druck_texte.h"
#include "print_settings/zeitraum_dispatch.h"
#include "storage/globale.h"
#include "storage/zeitraum.h"

namespace {

// The order matters: monat_nummer() derives the month number from the position, and the combo box
// is filled from the same list, so both agree.
const QStringList& monate() {
    static const QStringList m{
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
        QStringLiteral("Mai"),       QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
    };
    return m;
}

QToolButton* leeren_knopf(const QString& name, QWidget* eltern, TDatumEdit* feld) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setIcon(eltern->style()->standardIcon(QStyle::SP_DialogResetButton));
    b->setToolTip(QStringLiteral("Datum löschen"));
    b->setFocusPolicy(Qt::NoFocus);
    // feld is also the context object, so the connection ends with the field and the lambda cannot
    // run on a deleted one.
    QObject::connect(b, &QToolButton::clicked, feld, [feld] { feld->leeren(); });
    return b;
}

}  // namespace

TForm8* TForm8::instanz() {
    // A destroyed dialog resets f to null, so the next call creates a fresh one instead of
    // returning a dangling pointer.
    static QPointer<TForm8> f;
    if (!f) f = new TForm8;
    return f;
}

TForm8::TForm8(QWidget* parent)
    : TFenster(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Zeitraum suchen"));
    hilfe_kontext_setzen(kHilfeZeitraum);
    versatz_setzen(0, 0, 50);
    monat_jahr_bauen();
    datum_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    auto* mitte = new QVBoxLayout;
    mitte->setContentsMargins(8, 8, 8, 8);
    mitte->addWidget(GroupBox2);
    mitte->addWidget(GroupBox1, 1);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(Panel2);
    verbindungen();
    // Group captions maroon, control captions as the style draws them.
    for (QGroupBox* g : {GroupBox1, GroupBox2})
        g->setStyleSheet(QStringLiteral("QGroupBox::title { color: #800000; }"));
    resize(290, 330);
}

void TForm8::verbindungen() {
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm8::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm8::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm8::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm8::CheckBox4Click);
    // Bounding waits until editing has finished: on the way to 2015 the field passes 2, 20 and
    // 201, which a lower bound of 2010 would replace at once.
    connect(RxSpinEdit1, &QSpinBox::editingFinished, this, &TForm8::jahr_begrenzen);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

void TForm8::monat_jahr_bauen() {
    GroupBox2 = new QGroupBox(QStringLiteral("Monat/Jahr wählen"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* r = new QGridLayout(GroupBox2);
    CheckBox1 = new QCheckBox(QStringLiteral("Monat"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(monate());
    ComboBox1->setMaxVisibleItems(12);
    // Adding items to the empty box selects the first, so the text is cleared to start without a
    // month.
    ComboBox1->setEditText(QString());
    CheckBox3 = new QCheckBox(QStringLiteral("Jahr"), GroupBox2);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    RxSpinEdit1 = new TSpinEdit(GroupBox2);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(0, 9999);
    // The minimum, 0, means no year and is shown as this blank; Button1Click() treats it as
    // missing.
    RxSpinEdit1->setSpecialValueText(QStringLiteral(" "));
    r->addWidget(CheckBox1, 0, 0);
    r->addWidget(ComboBox1, 0, 1);
    r->addWidget(CheckBox3, 1, 0);
    r->addWidget(RxSpinEdit1, 1, 1);
    r->setColumnStretch(1, 1);
}

void TForm8::datum_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Bitte geben Sie ein Datum  ein"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* r = new QGridLayout(GroupBox1);
    CheckBox4 = new QCheckBox(QStringLiteral("Datum"), GroupBox1);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    DateEdit3 = new TDatumEdit(GroupBox1);
    DateEdit3->setObjectName(QStringLiteral("DateEdit3"));
    SpeedButton3 = leeren_knopf(QStringLiteral("SpeedButton3"), GroupBox1, DateEdit3);
    CheckBox2 = new QCheckBox(QStringLiteral("Auswahl Zeitraum"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Label1 = new QLabel(QStringLiteral("vom"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateEdit1 = new TDatumEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton1 = leeren_knopf(QStringLiteral("SpeedButton1"), GroupBox1, DateEdit1);
    Label2 = new QLabel(QStringLiteral("bis"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    DateEdit2 = new TDatumEdit(GroupBox1);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    SpeedButton2 = leeren_knopf(QStringLiteral("SpeedButton2"), GroupBox1, DateEdit2);
    r->addWidget(CheckBox4, 0, 0, 1, 3);
    r->addWidget(DateEdit3, 1, 1);
    r->addWidget(SpeedButton3, 1, 2);
    r->addWidget(CheckBox2, 2, 0, 1, 3);
    r->addWidget(Label1, 3, 0, Qt::AlignRight);
    r->addWidget(DateEdit1, 3, 1);
    r->addWidget(SpeedButton1, 3, 2);
    r->addWidget(Label2, 4, 0, Qt::AlignRight);
    r->addWidget(DateEdit2, 4, 1);
    r->addWidget(SpeedButton2, 4, 2);
    r->setColumnStretch(1, 1);
    r->setRowStretch(5, 1);
}

void TForm8::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(8, 8, 8, 8);
    Button1 = new QPushButton(QStringLiteral("Suchen"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Beenden"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2}) {
        // Without this, Return in a field could press one of the buttons, as push buttons in a
        // dialog are auto-default.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);
}

void TForm8::freigeben(bool monat, bool jahr, bool bereich, bool einzeln) {
    ComboBox1->setEnabled(monat);
    RxSpinEdit1->setEnabled(jahr);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, DateEdit1, DateEdit2, SpeedButton1, SpeedButton2})
        w->setEnabled(bereich);
    DateEdit3->setEnabled(einzeln);
    SpeedButton3->setEnabled(einzeln);
}

void TForm8::abhaken(std::initializer_list<QCheckBox*> boxen) {
    for (QCheckBox* b : boxen) {
        // An unblocked setChecked(false) would emit toggled and run the other handlers in between.
        // The former blocking state is put back afterwards, so a block set by a caller survives.
        const bool alt = b->blockSignals(true);
        b->setChecked(false);
        b->blockSignals(alt);
    }
}

// The month and year boxes keep each other's state: both may be ticked together.
void TForm8::CheckBox1Click(bool an) {
    if (an) abhaken({CheckBox2, CheckBox4});
    // The year field's state is taken from the widget, not from its tick box: after vorbereiten()
    // the field is enabled although "Jahr" is clear, and ticking "Monat" leaves it so. Coming from
    // a range or a single date, it is disabled and stays so until "Jahr" is ticked.
    freigeben(an, RxSpinEdit1->isEnabled(), false, false);
}

void TForm8::CheckBox3Click(bool an) {
    if (an) abhaken({CheckBox2, CheckBox4});
    freigeben(ComboBox1->isEnabled(), an, false, false);
}

void TForm8::CheckBox2Click(bool an) {
    if (an) abhaken({CheckBox1, CheckBox3, CheckBox4});
    // Unticking disables the month, year and date fields alike, until another box is ticked or the
    // dialog is prepared again.
    freigeben(false, false, an, false);
}

void TForm8::CheckBox4Click(bool an) {
    if (an) abhaken({CheckBox1, CheckBox2, CheckBox3});
    freigeben(false, false, false, an);
}

void TForm8::jahr_setzen(const QString& text) {
    QString t = text.trimmed();
    // In "15.03.2019" the dots stand at 2 and 5, and four characters from 6 give "2019". Other
    // text is parsed as a plain year.
    if (t.size() >= 10 && t.at(2) == u'.' && t.at(5) == u'.') t = t.mid(6, 4);
    bool ok = false;
    const int jahr = t.toInt(&ok);
    RxSpinEdit1->setValue(ok ? jahr : 0);
    jahr_begrenzen();
}

void TForm8::jahr_begrenzen() {
    bool ok = false;
    // A bound that is no number leaves ok false and is skipped. With 2010 and 2020 as bounds, 2025
    // becomes 2020 and 0 becomes 2010. The lower bound is applied last, so it wins if the two
    // cross.
    const int bis = letztes_jahr.trimmed().toInt(&ok);
    if (ok && RxSpinEdit1->value() > bis) RxSpinEdit1->setValue(bis);
    const int von = erstes_jahr.trimmed().toInt(&ok);
    if (ok && RxSpinEdit1->value() < von) RxSpinEdit1->setValue(von);
}

void TForm8::vorbereiten(const ZeitraumAufruf& a) {
    zeitraum_code = a.code;
    if (!a.titel.isEmpty()) setWindowTitle(a.titel);
    Button1->setText(a.knopf);
    abhaken({CheckBox1, CheckBox2, CheckBox3, CheckBox4});
    DateEdit1->setText(a.von);
    DateEdit2->setText(a.bis);
    DateEdit3->setText(a.einzeldatum);
    // The handlers did not run for the cleared boxes, so the opening state is set here directly.
    freigeben(false, true, false, false);
    jahr_setzen(a.jahr);
}

QString TForm8::monat_nummer() const {
    // "März" is at index 2 and gives "03". The match is exact, so "märz" or "3" gives an empty
    // string.
    const int i = monate().indexOf(ComboBox1->currentText());
    return i < 0 ? QString() : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

void TForm8::Button1Click() {
    // Bounds the year once more, so the checks and such_jahr below use the bounded value however
    // it was entered.
    jahr_begrenzen();
    const bool monat = CheckBox1->isChecked(), jahr = CheckBox3->isChecked();
    const bool bereich = CheckBox2->isChecked(), einzeln = CheckBox4->isChecked();
    bool vollstaendig = monat || jahr || bereich || einzeln;
    if (monat && monat_nummer().isEmpty()) vollstaendig = false;
    if (jahr && RxSpinEdit1->value() <= 0) vollstaendig = false;
    // Empty date fields count as incomplete here; filled ones that give no date get their own
    // message further down.
    if (bereich && (DateEdit1->leer() || DateEdit2->leer())) vollstaendig = false;
    if (einzeln && DateEdit3->leer()) vollstaendig = false;
    if (!vollstaendig) {
        meldung(kSuchzeitraumUnvollstaendig, MeldungArt::Information);
        return;
    }
    // For a month or year period von comes from the unticked single date and may be empty; it is
    // dereferenced only under bereich or einzeln, where it has been checked.
    const std::optional<QDate> von = bereich ? DateEdit1->datum() : DateEdit3->datum();
    const std::optional<QDate> bis = DateEdit2->datum();
    if ((bereich && (!von || !bis)) || (einzeln && !von)) {
        meldung(kFalschesDatum, MeldungArt::Information);
        return;
    }

    done(QDialog::Accepted);
    // The cases exclude each other because the handlers let just month and year be combined.
    // "März" alone sets "03" and leaves such_jahr untouched; together with 2019 it sets both.
    if (monat && !jahr) {
        such_modus = kZeitraumMonat;
        such_monat = monat_nummer();
    }
    if (monat && jahr) {
        such_modus = kZeitraumMonatJahr;
        such_monat = monat_nummer();
        such_jahr = RxSpinEdit1->value();
    }
    if (jahr && !monat) {
        such_modus = kZeitraumJahr;
        such_jahr = RxSpinEdit1->value();
    }
    if (bereich) {
        such_modus = kZeitraumBereich;
        such_von = tagnummer(*von);
        such_bis = tagnummer(*bis);
    }
    // A single date sets such_von alone; such_bis keeps its earlier value.
    if (einzeln) {
        such_modus = kZeitraumDatum;
        such_von = tagnummer(*von);
    }
    zeitraum_ausfuehren();
}

void TForm8::Button2Click() {
    done(QDialog::Rejected);
    druck_erneuern();
}

void zeitraum_dialog_zeigen(const ZeitraumAufruf& aufruf) {
    TForm8* f = TForm8::instanz();
    f->vorbereiten(aufruf);
    modal_zeigen(f);
}
