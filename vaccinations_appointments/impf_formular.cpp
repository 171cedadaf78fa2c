/*
 * Builds the form behind the vaccination entry and editor, and moves its contents to and from a
 * record. The constructor creates the widgets, then connects them, labels the two free fields from
 * the master data and sets the key targets. Derived windows add their buttons, check the dates and
 * convert the fields, and leave through `beenden_als`, whose result the opener reads once the
 * window has closed. Ticking or unticking the check box hands the current field texts to the
 * shared appointment entry while this window stays open.
 */
#include "vaccinations_appointments/impf_formular.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "vaccinations_appointments/termin_texte.h"
#include "vaccinations_appointments/ttermi.h"
#include "platform/befehl_namen.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {
// A small button that empties the field beside it. Without focus of its own it leaves the cursor
// where it was when clicked and stays out of the Tab order.
QToolButton* leer_knopf(QWidget* eltern, const char* name, const QString& tipp) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("×"));
    b->setToolTip(tipp);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

ImpfFormular::ImpfFormular(bool aendern, QWidget* parent) : TFenster(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    hilfe_kontext_setzen(230);
    // Has to come first: the three calls after it use the widgets created here.
    felder_bauen(aendern);
    verbindungen(aendern);
    beschriftungen_setzen();
    tasten_setzen();
    resize(760, 470);
}

// Up in the date moves nowhere; Up leaves the remark for Edit6, wherever its caret stands.
void ImpfFormular::tasten_setzen() {
    tasten_ziel_setzen(DateEdit1, Qt::Key_Up, nullptr);
    tasten_ziel_setzen(Memo1, Qt::Key_Up, Edit[6]);
}

void ImpfFormular::felder_bauen(bool aendern) {
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* spalte = new QVBoxLayout(Panel1);
    spalte->setContentsMargins(14, 10, 14, 10);
    Label1 = new QLabel(aendern ? QStringLiteral("Schutzimpfungen ändern") : QStringLiteral("Schutzimpfungen erfassen"),
                        Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    Label1->setFont(f);
    Label1->setAlignment(Qt::AlignCenter);
    spalte->addWidget(Label1);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(7);
    auto beschriftung = [this](const QString& text) { return new QLabel(text, Panel1); };
    // Creates line edit `n` and files it under its number. A limit of 0 means no typing limit, as
    // for Edit 4, whose text is then cut only when the record is built.
    auto feld = [this](int n, int grenze) {
        Edit[n] = new QLineEdit(Panel1);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        if (grenze > 0) zeichen_grenze_setzen(Edit[n], grenze);
        return Edit[n];
    };
    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton2 = leer_knopf(Panel1, "SpeedButton2", QStringLiteral("Datum löschen"));
    feld(1, 40);
    feld(2, 40);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // A disease missing from the list can be typed and is taken as text, but does not become a new
    // list entry.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(impf_text::kKrankheiten);
    ComboBox1->setMaxVisibleItems(25);
    // Filling an empty combo box selects its first entry; without this the form would open with a
    // disease already chosen.
    ComboBox1->setCurrentIndex(-1);
    zeichen_grenze_setzen(ComboBox1->lineEdit(), 40);
    feld(4, 0);
    DateEdit2 = new TDatumEdit(Panel1);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    SpeedButton1 = leer_knopf(Panel1, "SpeedButton1", QStringLiteral("Datum löschen"));
    MaskEdit1 = new TZeitEdit(Panel1);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    SpeedButton3 = leer_knopf(Panel1, "SpeedButton3", QStringLiteral("Uhrzeit löschen"));
    feld(5, 40);
    feld(6, 40);
    Label7 = beschriftung(QString());
    Label7->setObjectName(QStringLiteral("Label7"));
    Label9 = beschriftung(QString());
    Label9->setObjectName(QStringLiteral("Label9"));

    // The stretch at the end takes up the spare width, so the button stays right beside its field.
    const auto mit_knopf = [](QWidget* w, QToolButton* b) {
        auto* r = new QHBoxLayout;
        r->addWidget(w);
        r->addWidget(b);
        r->addStretch(1);
        return r;
    };
    raster->addWidget(beschriftung(QStringLiteral("Datum")), 0, 0);
    raster->addLayout(mit_knopf(DateEdit1, SpeedButton2), 0, 1);
    raster->addWidget(beschriftung(QStringLiteral("Impfstoffname")), 1, 0);
    raster->addWidget(Edit[1], 1, 1);
    raster->addWidget(beschriftung(aendern ? QStringLiteral("Chargennr") : QStringLiteral("Chargennummer")), 2, 0);
    raster->addWidget(Edit[2], 2, 1);
    raster->addWidget(beschriftung(QStringLiteral("Impfung gegen")), 3, 0);
    raster->addWidget(ComboBox1, 3, 1);
    raster->addWidget(beschriftung(aendern ? QStringLiteral("Arzt/Praxis") : QStringLiteral("Impfort/Arzt")), 4, 0);
    raster->addWidget(Edit[4], 4, 1);
    raster->addWidget(beschriftung(QStringLiteral("Impfwiderholung am")), 0, 2);
    raster->addLayout(mit_knopf(DateEdit2, SpeedButton1), 0, 3);
    raster->addWidget(beschriftung(QStringLiteral("Uhrzeit")), 1, 2);
    raster->addLayout(mit_knopf(MaskEdit1, SpeedButton3), 1, 3);
    raster->addWidget(Label7, 2, 2);
    raster->addWidget(Edit[5], 2, 3);
    raster->addWidget(Label9, 3, 2);
    raster->addWidget(Edit[6], 3, 3);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    spalte->addLayout(raster);

    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung (250 Zeichen)"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    zeichen_grenze_setzen(Memo1, 250);
    // Lets `eventFilter` see Enter before the text box turns it into a line break.
    Memo1->installEventFilter(this);
    auto* memo = new QVBoxLayout(GroupBox1);
    memo->addWidget(Memo1);
    spalte->addWidget(GroupBox1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Impftermin in die Terminüberwachung übernehmen ?"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    spalte->addWidget(CheckBox1);
    haupt->addWidget(Panel1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    knopfreihe = new QHBoxLayout(Panel2);
    knopfreihe->setContentsMargins(8, 6, 8, 6);
    // Two stretches, one on each side, centre the buttons that `knopf` later puts between them.
    knopfreihe->addStretch(1);
    knopfreihe->addStretch(1);
    haupt->addWidget(Panel2);
}

QPushButton* ImpfFormular::knopf(int nummer, const QString& text) {
    QPushButton* b = leisten_knopf(Panel2, nummer, text);
    // Inserts just before the closing stretch, so buttons stand in the order of the calls: with
    // only the two stretches the first goes to index 1, the next to index 2.
    knopfreihe->insertWidget(knopfreihe->count() - 1, b);
    return b;
}

void ImpfFormular::verbindungen(bool aendern) {
    connect(SpeedButton1, &QToolButton::clicked, DateEdit2, &TDatumEdit::leeren);
    connect(SpeedButton2, &QToolButton::clicked, DateEdit1, &TDatumEdit::leeren);
    connect(SpeedButton3, &QToolButton::clicked, MaskEdit1, &TZeitEdit::leeren);
    // Fills in today's date only when the field is empty, so a click into a date already entered
    // does not overwrite it. `heute_setzen` runs first so that `heute_text` is current even if the
    // program has been open since yesterday.
    const auto heute_wenn_leer = [](TDatumEdit* d) {
        if (!d->leer()) return;
        heute_setzen();
        d->setText(heute_text);
    };
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this, heute_wenn_leer] { heute_wenn_leer(DateEdit1); });
    // In the editor a click leaves an empty repeat date empty; otherwise merely touching the field
    // would give an old record a repeat date of today.
    if (!aendern)
        connect(DateEdit2, &TDatumEdit::geklickt, this, [this, heute_wenn_leer] { heute_wenn_leer(DateEdit2); });
    connect(CheckBox1, &QCheckBox::toggled, this, &ImpfFormular::CheckBox1Click);
    // Runs down the left column, then the right one, then to the remark and the check box.
    tab_folge_setzen(
        {DateEdit1, Edit[1], Edit[2], ComboBox1, Edit[4], DateEdit2, MaskEdit1, Edit[5], Edit[6], Memo1, CheckBox1});
}

bool ImpfFormular::eventFilter(QObject* o, QEvent* e) {
    if (o == Memo1 && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main Enter key as Return and the one on the number pad as Enter, so both
        // are tested. Returning true swallows the key; otherwise the remark would also get a line
        // break.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            naechstes_feld();
            return true;
        }
    }
    return TFenster::eventFilter(o, e);
}

// Reads the master data at the moment of the call, so it has to run again if those texts change
// while a window exists. The opener of the entry fills empty labels in the master data before it
// creates the window.
void ImpfFormular::beschriftungen_setzen() {
    Label7->setText(stamm_satz.sonstiges_1.get());
    Label9->setText(stamm_satz.sonstiges_2.get());
}

// Starts from a zeroed record, so bytes no field writes stay zero. The cuts lie above the typing
// limits (60 against 40, 255 against 250) and so matter mainly for text without such a limit, as
// in Edit 4. Dates are stored as typed, without a check here; `datum_pruefen_melden` is the place
// for that.
TImpf_satz ImpfFormular::satz_aus_feldern() const {
    TImpf_satz s{};
    s.datum.set(DateEdit1->text().left(10));
    s.impfstoffname.set(Edit[1]->text().left(60));
    s.chargennummer.set(Edit[2]->text().left(60));
    s.impfung_gegen.set(ComboBox1->currentText().left(60));
    s.impfort_arzt.set(Edit[4]->text().left(60));
    s.impfwiederholung.set(DateEdit2->text().left(10));
    s.uhrzeit.set(MaskEdit1->text().left(10));
    s.sonstiges_1.set(Edit[5]->text().left(60));
    s.sonstiges_2.set(Edit[6]->text().left(60));
    s.bemerkung.memo_setzen(Memo1->toPlainText().left(255));
    return s;
}

// The counterpart of `satz_aus_feldern`: a field added to one has to be added to the other, or
// editing a record would lose it. The check box is not part of the record and is left alone.
void ImpfFormular::felder_setzen(const TImpf_satz& s) {
    DateEdit1->setText(s.datum.get());
    Edit[1]->setText(s.impfstoffname.get());
    Edit[2]->setText(s.chargennummer.get());
    ComboBox1->setCurrentText(s.impfung_gegen.get());
    Edit[4]->setText(s.impfort_arzt.get());
    DateEdit2->setText(s.impfwiederholung.get());
    MaskEdit1->setText(s.uhrzeit.get());
    Edit[5]->setText(s.sonstiges_1.get());
    Edit[6]->setText(s.sonstiges_2.get());
    Memo1->setPlainText(s.bemerkung.get());
}

// The check box is left out on purpose of its signal: unticking it here would fire `toggled` and
// open the appointment entry.
void ImpfFormular::felder_leeren() {
    DateEdit1->leeren();
    DateEdit2->leeren();
    MaskEdit1->leeren();
    // There is no line edit 3; the disease sits in ComboBox1 instead.
    for (int n : {1, 2, 4, 5, 6}) Edit[n]->clear();
    // Selection and text are separate in an editable combo box: a typed disease can stand there
    // with no entry selected, so both are reset.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setCurrentText(QString());
    Memo1->clear();
}

// Reports one field at a time. If both dates are wrong, only the vaccination date is named and
// focused; the repeat date is looked at once the first is valid.
bool ImpfFormular::datum_pruefen_melden() {
    // The vaccination's date is required; its repeat date may stay empty.
    TDatumEdit* falsch = datum_gueltig(DateEdit1->text()) ? falsches_datum({DateEdit2}) : DateEdit1;
    if (!falsch) return true;
    meldung(impf_text::kFalschesDatum, MeldungArt::Warnung);
    falsch->setFocus();
    return false;
}

// Connected to `toggled`, so it runs on both changes of state, including one made by code.
void ImpfFormular::CheckBox1Click() {
    TTermi* t = TTermi::instanz();
    // The values have to be handed over before the command below opens the entry. They come
    // straight from the fields, so the vaccination need not be saved yet.
    t->uebernehmen(Edit[4]->text(), ComboBox1->currentText(), DateEdit2->text(), MaskEdit1->text());
    (void)haupt_befehl(befehl_name::kTermineintragen);  // without the command nothing opens
    // The appointment entry brought the main window back; this window is still open.
    haupt_zuruecktreten();
    activateWindow();
}

void ImpfFormular::Konfigurieren() { beenden_als(ImpfEnde::Konfigurieren); }

void ImpfFormular::beenden_als(ImpfEnde e) {
    // Set before `accept`, which closes the window; the opener then decides by `ende()`. A window
    // closed by another route keeps `Beendet`, which ends the opener's loop.
    ende_ = e;
    accept();
}
