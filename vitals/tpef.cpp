/*
 * Lets the user enter peak-flow values, rates them by colour while typing and stores them as a
 * record. TPefDialog holds the fields and rules shared by entry and editor, told apart by
 * eintrag_; TPef adds the buttons and the saving of new records. Each of the five level rows has a
 * spin box and an edit laid over it, both fed from one StufenZeile: a change goes into that model,
 * the rules adjust it, and zeile_anzeigen writes it back. The two peak-flow values are rated
 * against limits derived from their reference fields. On saving, the texts pass through felder
 * into the global pef_satz and from there to pef_speichern.
 */
#include "vitals/tpef.h"

#include <QCloseEvent>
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
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/messreihen.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace pef_schmerz_text;

namespace {
// The order is shared with zeilen_, spins_, overlays_ and the value list in felder_aus_satz; index
// 4 is the row that goes up to 10.
const char* const kStufenTexte[5] = {"Auswurf", "Husten", "Atemnot", "Anstrengung", "Zus. Sprühstöße"};
// Dynamic property in which malen leaves a field's colour and from which farbe_von reads it.
constexpr const char* kFarbe = "pef_farbe";

TWaehrungEdit* zahl_feld(QWidget* eltern, const char* name) {
    auto* f = new TWaehrungEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    ganzzahl_feld(f);
    f->null_leer_setzen(false);
    f->setMaximumWidth(90);
    f->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    return f;
}

QString ganzzahl_anzeige(int w) { return QString::number(w); }
}  // namespace

// The order matters: felder_bauen reads the maxima from zeilen_, and the signals are connected
// last so that the starting texts do not run the rating rules on a half-built dialog.
TPefDialog::TPefDialog(bool eintrag, QWidget* parent) : TFenster(parent), eintrag_(eintrag) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("PEF Werte erfassen"));
    for (int i = 0; i < 5; ++i) {
        zeilen_[i].zeile = i + 1;
        zeilen_[i].maximum = i == 4 ? 10 : 4;
    }
    felder_bauen();
    verbindungen();
    // The time of day moves on with the arrows like the fields round it.
    tasten_ziel_setzen(ComboBox1, Qt::Key_Up, DateEdit1);
    tasten_ziel_setzen(ComboBox1, Qt::Key_Down, MaskEdit1);
}

// Builds title, value panel, remark and an empty button bar from top to bottom. The derived dialog
// puts its own buttons into Panel3.
void TPefDialog::felder_bauen() {
    auto* haupt = randlose_spalte(this);
    Label1 = new QLabel(QStringLiteral("PEF Werte erfassen"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("Serif"));
    tf.setPointSize(16);
    tf.setBold(true);
    Label1->setFont(tf);
    Label1->setContentsMargins(0, 8, 0, 6);
    haupt->addWidget(Label1);
    auto* balken = new QFrame(this);
    balken->setFixedHeight(4);
    balken->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    balken->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    haupt->addWidget(balken);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(12, 10, 12, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);

    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton2 = leer_knopf(Panel1, QStringLiteral("SpeedButton2"), QStringLiteral("Datum löschen"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    for (const char* t : kTageszeiten) ComboBox1->addItem(QString::fromUtf8(t));
    // lineEdit() is null until the combo box is editable, so this has to come after setEditable.
    ComboBox1->lineEdit()->setMaxLength(20);
    MaskEdit1 = new TZeitEdit(Panel1);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    SpeedButton1 = leer_knopf(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Uhrzeit löschen"));
    CurrencyEdit1 = zahl_feld(Panel1, "CurrencyEdit1");
    CurrencyEdit2 = zahl_feld(Panel1, "CurrencyEdit2");
    CurrencyEdit3 = zahl_feld(Panel1, "CurrencyEdit3");
    CurrencyEdit4 = zahl_feld(Panel1, "CurrencyEdit4");
    CurrencyEdit3->setAlignment(Qt::AlignCenter);
    CurrencyEdit4->setAlignment(Qt::AlignCenter);

    const auto text = [&](const char* t) { return new QLabel(QString::fromUtf8(t), Panel1); };
    // Puts a field and its button or unit side by side; the stretch keeps them at the left. The
    // layout has no parent until addLayout takes it over.
    const auto paar = [&](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(a);
        if (b) h->addWidget(b);
        h->addStretch(1);
        return h;
    };
    g->addWidget(text("Datum"), 0, 0);
    g->addLayout(paar(DateEdit1, SpeedButton2), 0, 1);
    g->addWidget(text("Uhrzeit"), 0, 2);
    g->addLayout(paar(MaskEdit1, SpeedButton1), 0, 3);
    g->addWidget(text("Tageszeit"), 1, 0);
    g->addWidget(ComboBox1, 1, 1);
    g->addWidget(text("PEF vor Medizin"), 2, 0);
    g->addLayout(paar(CurrencyEdit1, text("Ltr/Min.")), 2, 1);
    g->addWidget(text("PEF nach Medizin"), 3, 0);
    g->addLayout(paar(CurrencyEdit2, text("Ltr/Min.")), 3, 1);
    for (int i = 0; i < 5; ++i) {
        auto* s = new TSpinEdit(Panel1);
        s->setObjectName(QStringLiteral("RxSpinEdit%1").arg(i + 1));
        s->setRange(0, zeilen_[i].maximum);
        s->setFixedWidth(64);
        s->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
        // The overlay is a child of the spin box, so it moves and disappears with it. Its size is
        // set in eventFilter, because the final geometry is not known here.
        auto* o = new QLineEdit(s);
        o->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        o->setFrame(false);
        o->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        o->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
        o->setText(QStringLiteral("0"));
        o->setAutoFillBackground(true);
        s->installEventFilter(this);
        spins_[i] = s;
        overlays_[i] = o;
        // The levels follow the four rows above: row 0 lands in grid row 4, row 4 in grid row 8.
        g->addWidget(text(kStufenTexte[i]), 4 + i, 0);
        g->addWidget(s, 4 + i, 1, Qt::AlignLeft);
    }
    auto* rv = new QVBoxLayout;
    rv->setSpacing(0);
    rv->addWidget(text("Referenzwert vor"));
    rv->addWidget(text("Medikamenteneinnahme"));
    // Each reference label spans two level rows, 4 to 5 and 6 to 7, beside the spin boxes.
    g->addLayout(rv, 4, 2, 2, 1);
    g->addLayout(paar(CurrencyEdit3, text("Ltr/Min.")), 4, 3, 2, 1);
    auto* rn = new QVBoxLayout;
    rn->setSpacing(0);
    rn->addWidget(text("Referenzwert nach"));
    rn->addWidget(text("Medikamenteneinnahme"));
    g->addLayout(rn, 6, 2, 2, 1);
    g->addLayout(paar(CurrencyEdit4, text("Ltr/Min.")), 6, 3, 2, 1);
    g->setColumnStretch(4, 1);
    haupt->addWidget(Panel1, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(64);
    // QPlainTextEdit has no length limit of its own, so the 255 characters are enforced from
    // outside.
    zeichen_grenze_setzen(Memo1, 255);
    Memo1->installEventFilter(this);
    gb->addWidget(Memo1);
    haupt->addWidget(GroupBox1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel3->setAutoFillBackground(true);
    // The constructor hangs the layout into Panel3. TPef fetches it again through layout() and
    // casts it to QHBoxLayout, so the type must not change here alone.
    new QHBoxLayout(Panel3);
    haupt->addWidget(Panel3);
    ComboBox1->installEventFilter(this);
}

void TPefDialog::verbindungen() {
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DateEdit1->leeren(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { MaskEdit1->leeren(); });
    // A click fills in today's date only while the field is empty; a date already entered stays.
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(QDate::currentDate());
    });
    // Only the two value fields start a rating. pef_bewerten reads the reference at that moment,
    // so a changed reference takes effect with the next change of its value.
    connect(CurrencyEdit1, &QLineEdit::textChanged, this, [this] { pef_bewerten(1); });
    connect(CurrencyEdit2, &QLineEdit::textChanged, this, [this] { pef_bewerten(2); });
    // i is captured by value, as the slots run long after the loop has ended.
    for (int i = 0; i < 5; ++i) {
        connect(spins_[i], &QSpinBox::textChanged, this, [this, i] { spin_geaendert(i); });
        connect(overlays_[i], &QLineEdit::textChanged, this, [this, i] { overlay_geaendert(i); });
    }
}

// Counts from 1 like the object names; any number outside 1 to 5 gives nullptr.
TSpinEdit* TPefDialog::RxSpinEdit(int n) const { return n >= 1 && n <= 5 ? spins_[n - 1] : nullptr; }
QLineEdit* TPefDialog::Edit(int n) const { return n >= 1 && n <= 5 ? overlays_[n - 1] : nullptr; }

// Built afresh for every call, so a changed colour switch applies at the next input.
StufenRegeln TPefDialog::regeln() const { return {eintrag_, stamm_satz.farbschalter_pef == 1}; }

QColor TPefDialog::farbe_von(const QWidget* feld) const { return feld->property(kFarbe).value<QColor>(); }

// Sets Base and Window alike, so the colour shows whichever of the two the control paints with,
// and remembers it for farbe_von.
void TPefDialog::malen(QWidget* feld, std::uint32_t farbe) {
    const QColor c = windows_farbe(farbe);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    feld->setPalette(p);
    if (auto* s = qobject_cast<QSpinBox*>(feld)) {
        // The spin box's own text area behind the overlay.
        QPalette ps = s->palette();
        ps.setColor(QPalette::Base, c);
        s->setPalette(ps);
    }
    feld->setProperty(kFarbe, c);
}

// Colours for a form full of zeros, painted directly and without asking the colour switch; the
// caller decides whether they are wanted.
void TPefDialog::anfangsfarben() {
    malen(CurrencyEdit1, pef_zonen_farbe(PefZone::Niedrig, stamm_satz));
    malen(CurrencyEdit2, pef_zonen_farbe(PefZone::Niedrig, stamm_satz));
    for (QLineEdit* o : overlays_) malen(o, pef_stufen_farbe(0, stamm_satz));
}

// Rating of "PEF vor Medizin" (1) or "PEF nach Medizin" (2) against its reference.
void TPefDialog::pef_bewerten(int feld) {
    // While a record is being loaded the texts change one after the other; pef_laden_bewerten
    // rates them once all are in place.
    if (laedt_) return;
    TWaehrungEdit* wert_feld = feld == 1 ? CurrencyEdit1 : CurrencyEdit2;
    const TWaehrungEdit* ref_feld = feld == 1 ? CurrencyEdit3 : CurrencyEdit4;
    const bool an = stamm_satz.farbschalter_pef == 1;
    // Normal is the starting colour, so a value that cannot be read does not keep the colour of
    // the previous one.
    if (an) malen(wert_feld, pef_zonen_farbe(PefZone::Normal, stamm_satz));
    const auto r = pef_ganzzahl(ref_feld->text());
    // A reference that is no number (or, in the editor, below 0) keeps the last limits.
    if (r && (eintrag_ || *r >= 0)) {
        // Reference and limits are updated even with the colours switched off, as the switch is
        // checked only further down.
        referenz_[feld - 1] = *r;
        grenzen_[feld - 1] = pef_grenzen(*r);
    } else if (eintrag_) {
        // In the entry an unreadable reference ends the rating and the field stays in the Normal
        // colour. The editor carries on with the limits it already has.
        return;
    }
    const auto v = pef_ganzzahl(wert_feld->text());
    if (!an || !v) return;
    malen(wert_feld, pef_zonen_farbe(pef_zone_tippen(*v, grenzen_[feld - 1]), stamm_satz));
}

// Counterpart of pef_bewerten for a loaded record. It decides with pef_zone_laden instead of
// pef_zone_tippen, refuses a negative reference in the entry too, leaves referenz_ alone, and an
// unreadable reference does not stop the rating.
void TPefDialog::pef_laden_bewerten(int feld) {
    TWaehrungEdit* wert_feld = feld == 1 ? CurrencyEdit1 : CurrencyEdit2;
    const TWaehrungEdit* ref_feld = feld == 1 ? CurrencyEdit3 : CurrencyEdit4;
    const bool an = stamm_satz.farbschalter_pef == 1;
    if (an) malen(wert_feld, pef_zonen_farbe(PefZone::Normal, stamm_satz));
    if (const auto r = pef_ganzzahl(ref_feld->text()); r && *r >= 0) grenzen_[feld - 1] = pef_grenzen(*r);
    const auto v = pef_ganzzahl(wert_feld->text());
    if (!an || !v) return;
    malen(wert_feld, pef_zonen_farbe(pef_zone_laden(*v, grenzen_[feld - 1]), stamm_satz));
}

// Brings row i's two controls to the model's texts and colours (without running the rules again).
void TPefDialog::zeile_anzeigen(int i) {
    const StufenZeile& z = zeilen_[i];
    TSpinEdit* s = spins_[i];
    QLineEdit* o = overlays_[i];
    {
        // Both controls are connected to the rules, so without the blockers setValue and setText
        // would call back into spin_geaendert and overlay_geaendert.
        const QSignalBlocker a(s), b(o);
        // Written only when different: setText moves the cursor to the end, which would disturb
        // typing in the middle. A model text that is no number leaves the spin box as it is.
        if (const auto n = pef_ganzzahl(z.spin); n && s->text() != z.spin) s->setValue(*n);
        if (o->text() != z.overlay) o->setText(z.overlay);
    }
    // An unset colour means the rules made no decision, and the control keeps what it has.
    if (z.spin_farbe) malen(s, pef_stufen_farbe(*z.spin_farbe, stamm_satz));
    if (z.overlay_farbe) malen(o, pef_stufen_farbe(*z.overlay_farbe, stamm_satz));
}

// The old colours are cleared first, so zeile_anzeigen paints just what this run of the rules
// decided. The same holds wherever a row's rules are called.
void TPefDialog::spin_geaendert(int i) {
    StufenZeile& z = zeilen_[i];
    z.spin_farbe.reset();
    z.overlay_farbe.reset();
    spin_setzen(z, spins_[i]->text(), regeln());
    zeile_anzeigen(i);
}

// Same path as spin_geaendert, but starting from the text typed into the overlay.
void TPefDialog::overlay_geaendert(int i) {
    StufenZeile& z = zeilen_[i];
    z.spin_farbe.reset();
    z.overlay_farbe.reset();
    overlay_setzen(z, overlays_[i]->text(), regeln());
    zeile_anzeigen(i);
}

// Returning true swallows an event, false passes it on to the control. Enter acts on the press;
// the arrow keys move the focus on release, so that a spin box can still step on the press.
bool TPefDialog::eventFilter(QObject* o, QEvent* e) {
    // Qt names the inner edit "qt_spinbox_lineedit". Searching by that name is necessary because
    // the overlay is a QLineEdit child of the same spin box.
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
        // The overlay covers the spin box's own text area; the buttons stay visible.
        for (int i = 0; i < 5; ++i)
            if (o == spins_[i])
                if (auto* f = spins_[i]->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit")))
                    overlays_[i]->setGeometry(f->geometry());
    }
    const bool druck = e->type() == QEvent::KeyPress, los = e->type() == QEvent::KeyRelease;
    if (!druck && !los) return TFenster::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool hoch = k->key() == Qt::Key_Up, runter = k->key() == Qt::Key_Down;
    // Enter goes to the next field and adds no line break. Releasing Up goes back a field,
    // wherever the cursor stands in the text.
    if (o == Memo1) {
        if (druck && enter) {
            naechstes_feld(true);
            return true;
        }
        if (los && hoch) naechstes_feld(false);
        return false;
    }
    if (o == ComboBox1) {
        if (druck && enter) {
            naechstes_feld(true);
            return true;
        }
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (o != spins_[i]) continue;
        // The entry's rows 1 and 2 and the editor's row 5 step on Up and Down before the focus moves.
        const bool schritt = eintrag_ ? i < 2 : i == 4;
        if (druck && enter) {
            naechstes_feld(true);
            return true;
        }
        // Swallows the arrow where the row must not step. In the entry, Down on row 1 lowers the
        // value and its release moves on; on row 3 the press does nothing and only the release
        // counts.
        if (druck && (hoch || runter)) return !schritt;
        // A held key sends repeated releases; ignoring them moves the focus once and not through
        // several fields.
        if (los && !k->isAutoRepeat()) {
            if (hoch || runter) {
                // Down goes forward, Up goes back.
                naechstes_feld(runter);
            }
            // In the entry, rows 1 to 4 run a further rule after the release of whatever key it
            // was; row 5 and the editor do without it.
            if (eintrag_ && i < 4) {
                StufenZeile& z = zeilen_[i];
                z.spin_farbe.reset();
                z.overlay_farbe.reset();
                stufe_taste_los(z, regeln());
                zeile_anzeigen(i);
            }
        }
        return false;
    }
    return TFenster::eventFilter(o, e);
}

// Collects the form as plain texts for pef_satz_bauen, without checking them.
PefFelder TPefDialog::felder() const {
    PefFelder f;
    f.datum = DateEdit1->text().left(10);
    f.tageszeit = ComboBox1->currentText();
    f.uhrzeit = MaskEdit1->text();
    f.pef_vor = CurrencyEdit1->text();
    f.pef_nach = CurrencyEdit2->text();
    f.referenz_vor = CurrencyEdit3->text();
    f.referenz_nach = CurrencyEdit4->text();
    // Taken from the model and not from the controls, since spin box and overlay may show
    // different texts.
    for (int i = 0; i < 5; ++i) f.stufen[i] = QString::number(stufe_wert(zeilen_[i]));
    f.bemerkung = Memo1->toPlainText();
    return f;
}

// Fills the form from a stored record. The levels go through stufe_laden, the loading rule, and
// not through the rules for typing.
void TPefDialog::felder_aus_satz(const TPef_satz& s) {
    DateEdit1->setText(s.datum.get());
    ComboBox1->setCurrentText(s.tageszeit.get());
    MaskEdit1->setText(s.uhrzeit.get());
    // Without this flag, setting the two values would start pef_bewerten, which uses the typing
    // rule and writes to referenz_.
    laedt_ = true;
    CurrencyEdit3->setText(ganzzahl_anzeige(s.referenz_vor));
    CurrencyEdit4->setText(ganzzahl_anzeige(s.referenz_nach));
    CurrencyEdit1->setText(ganzzahl_anzeige(s.pef_vor));
    CurrencyEdit2->setText(ganzzahl_anzeige(s.pef_nach));
    laedt_ = false;
    pef_laden_bewerten(1);
    pef_laden_bewerten(2);
    // Must follow the order of kStufenTexte.
    const int werte[5] = {s.auswurf, s.husten, s.atemnot, s.anstrengung, s.spruehstoesse};
    for (int i = 0; i < 5; ++i) {
        StufenZeile& z = zeilen_[i];
        z.spin_farbe.reset();
        z.overlay_farbe.reset();
        stufe_laden(z, werte[i], regeln());
        zeile_anzeigen(i);
    }
    Memo1->setPlainText(s.bemerkung.get());
}

// Empties what belongs to a single measurement. Date, time of day, time and references stay, so
// several records can be entered in a row.
void TPefDialog::werte_leeren() {
    CurrencyEdit1->setText(QStringLiteral("0"));
    CurrencyEdit2->setText(QStringLiteral("0"));
    for (int i = 0; i < 5; ++i) {
        StufenZeile& z = zeilen_[i];
        z.spin_farbe.reset();
        z.overlay_farbe.reset();
        // Sends the 0 through the same rule as a typed one, so text and colour match a
        // hand-entered zero.
        spin_setzen(z, QStringLiteral("0"), regeln());
        zeile_anzeigen(i);
    }
    Memo1->clear();
}

void TPefDialog::closeEvent(QCloseEvent* e) {
    // The flag is set before beenden, so a second close event cannot run it again.
    if (!beendet_) {
        beendet_ = true;
        beenden();
    }
    TFenster::closeEvent(e);
}

// ---- TPef ----

TPef::TPef(QWidget* parent) : TPefDialog(true, parent) {
    setObjectName(QStringLiteral("Pef"));
    hilfe_kontext_setzen(360);
    Button1 = leisten_knopf(Panel3, 1, QStringLiteral("Speichern >>>"));
    Button2 = leisten_knopf(Panel3, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel3, 3, QStringLiteral("Hilfe"));
    auto* l = static_cast<QHBoxLayout*>(Panel3->layout());
    l->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) l->addWidget(b);
    l->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TPef::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPef::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    // The order differs from the layout: the first level row comes after the references, and the
    // overlays follow the remaining fields.
    tab_folge_setzen({DateEdit1,     ComboBox1, MaskEdit1,     RxSpinEdit(2), RxSpinEdit(3), RxSpinEdit(4),
                      RxSpinEdit(5), Memo1,     CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4,
                      RxSpinEdit(1), Edit(1),   Edit(2),       Edit(3),       Edit(4),       Edit(5),
                      Button1,       Button2,   Button3});
    erstes_feld_setzen(DateEdit1);
}

// Readies the form for a new record, with the references taken from what is already stored in the
// series. They are set before werte_leeren, because changing the values starts a rating that reads
// them.
void TPef::vorbereiten(bool farben) {
    const auto [vor, nach] = pef_letzte_referenzen(reihen_pfad(Reihenart::Pef));
    CurrencyEdit3->setText(QString::number(vor));
    CurrencyEdit4->setText(QString::number(nach));
    DateEdit1->datum_setzen(QDate::currentDate());
    ComboBox1->setCurrentIndex(0);
    werte_leeren();
    for (int i = 1; i <= 5; ++i) Edit(i)->setText(QStringLiteral("0"));
    // Comes last, so these colours replace those left by the ratings above.
    if (farben) anfangsfarben();
}

// Checks the numbers, then the date, then builds and stores. A failed check returns early and
// leaves the input in place for correction.
void TPef::Button1Click() {
    if (!zahlen_pruefen(this)) return;
    // datum_pruefen takes no argument and so depends on this global being set first.
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(vitals_text::kFalschesDatum, MeldungArt::Information);
        return;
    }
    // pef_speichern has no parameter either; the record is handed over in the global pef_satz.
    pef_satz = pef_satz_bauen(felder());
    // The fields are emptied only after a complete store; a failure has been reported.
    if (!pef_speichern()) return;
    werte_leeren();
    // The date is kept, so the next entry can begin directly with the value before medication.
    CurrencyEdit1->setFocus();
}

// With beendet_ set first, a close event that still arrives does not run beenden on top of
// vitals_zurueckkehren.
void TPef::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_zurueckkehren();
}
