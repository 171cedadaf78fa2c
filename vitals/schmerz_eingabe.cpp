/*
 * Builds the pain-diary form shared by entry and editor, and adds the window that enters a new
 * day. Input travels as text: felder collects it from the controls, schmerz_satz_bauen turns it
 * into the global schmerz_satz, and smz_speichern stores that. felder_setzen goes the opposite way
 * for a stored day. The controls sit in arrays counted from 0, while their object names and
 * accessors count from 1. A derived window adds its own buttons and supplies beenden, which
 * closeEvent calls when no button has ended the window yet.
 */
#include "vitals/schmerz_eingabe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

namespace {
// Dynamic property in which spin_faerben leaves the colour it painted, for farbe_von to read back.
constexpr const char* kFarbe = "schmerz_farbe";

// The role property tells the window colouring how to treat the frame. Auto-fill is needed because
// a plain child widget otherwise lets its parent's background show through.
QFrame* rahmen(QWidget* eltern, const char* name) {
    auto* f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    f->setAutoFillBackground(true);
    return f;
}

QGroupBox* gruppe(QWidget* eltern, const char* name, const char* titel) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setAutoFillBackground(true);
    return g;
}
}  // namespace

TSchmerzDialog::TSchmerzDialog(QWidget* parent) : TFenster(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Schmerztagebuch"));
    // The labels exist before any group does, so they start as children of the window and move
    // when a builder places them. Indexes: 0 date, 1 to 5 times of day, 6 to 14 joints, 15 to 17
    // permanent pain, strength and movement, 18 to 24 well-being.
    for (int i = 0; i < 25; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    auto* haupt = randlose_spalte(this);
    auto* spalten = new QHBoxLayout;
    spalten->setSpacing(0);
    haupt->addLayout(spalten, 1);
    spalten->addWidget(linke_spalte_bauen());
    spalten->addWidget(rechte_spalte_bauen(), 1);
    // Has to follow both columns, because it fills the grids they created in GroupBox2 and
    // GroupBox3.
    bewertungen_bauen();
    haupt->addWidget(bemerkung_bauen());
    haupt->addWidget(knopfleiste_bauen());
}

QFrame* TSchmerzDialog::linke_spalte_bauen() {
    Panel2 = rahmen(this, "Panel2");
    auto* links = new QVBoxLayout(Panel2);
    links->setContentsMargins(6, 6, 6, 6);
    links->addWidget(datum_bauen());
    links->addWidget(tageszeit_bauen());
    GroupBox3 = gruppe(Panel2, "GroupBox3", "Befinden");
    // Left empty here; the group owns the grid, and bewertungen_bauen fetches it through layout().
    new QGridLayout(GroupBox3);
    links->addWidget(GroupBox3);
    links->addStretch(1);
    Panel2->setMinimumWidth(220);
    return Panel2;
}

QFrame* TSchmerzDialog::datum_bauen() {
    Panel4 = rahmen(Panel2, "Panel4");
    auto* dz = new QHBoxLayout(Panel4);
    dz->setContentsMargins(4, 4, 4, 4);
    DateEdit1 = new TDatumEdit(Panel4);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    dz->addWidget(labels_[0]);
    dz->addWidget(DateEdit1);
    dz->addStretch(1);
    return Panel4;
}

QGroupBox* TSchmerzDialog::tageszeit_bauen() {
    GroupBox1 = gruppe(Panel2, "GroupBox1", "Tageszeit");
    auto* g1 = new QGridLayout(GroupBox1);
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setFixedWidth(25);
        e->setAlignment(Qt::AlignCenter);
        e->setMaxLength(1);
        marken_[i] = e;
        labels_[1 + i]->setParent(GroupBox1);
        g1->addWidget(labels_[1 + i], i, 0);
        g1->addWidget(e, i, 1);
        // A click toggles the mark: an empty field gets "x", a filled one is emptied. Only
        // emptiness is tested, so a typed letter is cleared too.
        bei_klick(e, [e] { e->setText(e->text().isEmpty() ? QStringLiteral("x") : QString()); });
    }
    return GroupBox1;
}

QFrame* TSchmerzDialog::rechte_spalte_bauen() {
    Panel3 = rahmen(this, "Panel3");
    auto* rechts = new QVBoxLayout(Panel3);
    rechts->setContentsMargins(6, 6, 6, 6);
    GroupBox2 = gruppe(Panel3, "GroupBox2", "Schmerzort");
    auto* g2 = new QGridLayout(GroupBox2);
    for (int i = 0; i < 9; ++i) {
        auto* c = new QComboBox(GroupBox2);
        c->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        // Editable, so that felder_setzen can show a stored side that is not in the list; a fixed
        // list would ignore such a text.
        c->setEditable(true);
        c->addItems({QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("B"), QStringLiteral("A"), QString()});
        // Entry 4 is the empty text, which means that no side is given.
        c->setCurrentIndex(4);
        c->setFixedWidth(56);
        seiten_[i] = c;
        c->installEventFilter(this);
        labels_[6 + i]->setParent(GroupBox2);
        g2->addWidget(labels_[6 + i], i, 0);
        g2->addWidget(c, i, 1);
    }
    rechts->addWidget(GroupBox2);
    return Panel3;
}

// Indexes 0 to 6 go to the well-being group, 7 to 9 below the nine joint rows of GroupBox2.
// Example: i = 8 is the pain strength, named RxSpinEdit9, with range 0 to 10, label index 16 and
// grid row 9 + (8 - 7) = 10. The other ratings end at 3.
void TSchmerzDialog::bewertungen_bauen() {
    // The casts hold because both groups were given a QGridLayout when they were built.
    auto* g2 = static_cast<QGridLayout*>(GroupBox2->layout());
    auto* g3 = static_cast<QGridLayout*>(GroupBox3->layout());
    for (int i = 0; i < 10; ++i) {
        const bool schmerz = i >= 7;
        QWidget* eltern = schmerz ? static_cast<QWidget*>(GroupBox2) : GroupBox3;
        auto* s = new TSpinEdit(eltern);
        s->setObjectName(QStringLiteral("RxSpinEdit%1").arg(i + 1));
        s->setRange(0, i == 8 ? 10 : 3);
        s->setAlignment(Qt::AlignCenter);
        s->setFixedWidth(56);
        s->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
        spins_[i] = s;
        s->installEventFilter(this);
        if (schmerz) {
            // Rows 16 (permanent pain), 17 (strength) and 18 (movement) below the joints.
            const int label = i == 7 ? 15 : (i == 8 ? 16 : 17);
            labels_[label]->setParent(GroupBox2);
            g2->addWidget(labels_[label], 9 + (i - 7), 0);
            g2->addWidget(s, 9 + (i - 7), 1);
        } else {
            labels_[18 + i]->setParent(GroupBox3);
            g3->addWidget(labels_[18 + i], i, 0);
            g3->addWidget(s, i, 1);
        }
        // The colour depends on the text, not the number, so the text signal is used. The lambda
        // takes i by value because the loop variable is gone when the signal comes.
        connect(s, &QSpinBox::textChanged, this, [this, i] { spin_faerben(i + 1); });
        // Paints the starting state, for which no change signal has come.
        spin_faerben(i + 1);
    }
}

QGroupBox* TSchmerzDialog::bemerkung_bauen() {
    GroupBox5 = gruppe(this, "GroupBox5", "Bemerkung");
    GroupBox5->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* g5 = new QVBoxLayout(GroupBox5);
    Memo1 = new QPlainTextEdit(GroupBox5);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    Memo1->setFocusPolicy(Qt::ClickFocus);  // left out of the Tab order
    g5->addWidget(Memo1);
    return GroupBox5;
}

QFrame* TSchmerzDialog::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    new QHBoxLayout(Panel1);
    return Panel1;
}

// The four accessors count from 1 and give nullptr outside their range. RxSpinEdit(8), for
// example, is spins_[7], the permanent pain.
QLineEdit* TSchmerzDialog::Edit(int n) const { return n >= 1 && n <= 5 ? marken_[n - 1] : nullptr; }
TSpinEdit* TSchmerzDialog::RxSpinEdit(int n) const { return n >= 1 && n <= 10 ? spins_[n - 1] : nullptr; }
QComboBox* TSchmerzDialog::ComboBox(int n) const { return n >= 1 && n <= 9 ? seiten_[n - 1] : nullptr; }
QLabel* TSchmerzDialog::Label(int n) const { return n >= 1 && n <= 25 ? labels_[n - 1] : nullptr; }

QColor TSchmerzDialog::farbe_von(const QWidget* feld) const { return feld->property(kFarbe).value<QColor>(); }

// Expects n from 1 to 10 and does not check it. The same number selects the field in
// schmerz_feld_farbe, where 9 is the strength with its ten colours.
void TSchmerzDialog::spin_faerben(int n) {
    TSpinEdit* s = spins_[n - 1];
    const auto farbe = schmerz_feld_farbe(n, s->text(), stamm_satz);
    // No colour for this text: the field keeps its last one, for example while it is empty during
    // typing, and the stored property still matches what is shown.
    if (!farbe) return;
    const QColor c = windows_farbe(*farbe);
    QPalette p = s->palette();
    p.setColor(QPalette::Base, c);
    s->setPalette(p);
    s->setProperty(kFarbe, c);
}

void TSchmerzDialog::beschriftungen_setzen() {
    for (int i = 0; i < 25; ++i) {
        // Slot 0 is not used here: labels_[0], the date, takes slot 1, and labels_[24], the
        // seventh well-being rating, takes slot 25.
        labels_[i]->setText(schmerz_menue_satz.beschriftung[i + 1].get());
    }
    GroupBox5->setTitle(schmerz_menue_satz.beschriftung[26].get());
    // The user's labels may be longer than the defaults: the window takes their size.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

// Reads the ratings as text instead of numbers, so an empty field stays empty and does not turn
// into 0. The index order must match felder_setzen, or a day would come back with its ratings
// swapped.
SchmerzFelder TSchmerzDialog::felder() const {
    SchmerzFelder f;
    f.datum = DateEdit1->text().left(10);
    for (int i = 0; i < 5; ++i) f.marken[i] = marken_[i]->text();
    for (int i = 0; i < 7; ++i) f.befinden[i] = spins_[i]->text();
    for (int i = 0; i < 9; ++i) f.seiten[i] = seiten_[i]->currentText();
    f.dauerschmerz = spins_[7]->text();
    f.staerke = spins_[8]->text();
    f.bewegung = spins_[9]->text();
    f.bemerkung = Memo1->toPlainText();
    return f;
}

void TSchmerzDialog::felder_setzen(const SchmerzFelder& f) {
    DateEdit1->setText(f.datum);
    for (int i = 0; i < 5; ++i) marken_[i]->setText(f.marken[i]);
    // text_setzen is given the stored text itself, so no conversion to a number happens here.
    for (int i = 0; i < 7; ++i) spins_[i]->text_setzen(f.befinden[i]);
    for (int i = 0; i < 9; ++i) seiten_[i]->setCurrentText(f.seiten[i]);
    spins_[7]->text_setzen(f.dauerschmerz);
    spins_[8]->text_setzen(f.staerke);
    spins_[9]->text_setzen(f.bewegung);
    // Colours every rating again, since a field whose text stayed the same may send no signal
    // although the colour settings have changed meanwhile.
    for (int n = 1; n <= 10; ++n) spin_faerben(n);
    Memo1->setPlainText(f.bemerkung);
}

// The stretches before and after the buttons keep them centred. Each call appends to the bar, so a
// window calls this once, after creating its buttons.
void TSchmerzDialog::knoepfe_anordnen(const std::vector<QPushButton*>& knoepfe) {
    auto* l = static_cast<QHBoxLayout*>(Panel1->layout());
    l->addStretch(1);
    for (QPushButton* b : knoepfe) {
        b->setMinimumWidth(90);
        l->addWidget(b);
    }
    l->addStretch(1);
}

bool TSchmerzDialog::eventFilter(QObject* o, QEvent* e) {
    // Enter in a rating or side field moves on as in the other fields.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Both the main Enter key and the one on the number pad count. Returning true ends the key
        // here; passed on, it could reach the dialog and press its default button.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && (qobject_cast<QSpinBox*>(o) || qobject_cast<QComboBox*>(o))) {
            naechstes_feld(true);
            return true;
        }
    }
    return TFenster::eventFilter(o, e);
}

// The flag is set before beenden, which calls done and may bring a further close event; beenden
// therefore runs at most once per closing.
void TSchmerzDialog::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        beenden();
    }
    TFenster::closeEvent(e);
}

// ---- TForm19 ----

TForm19::TForm19(QWidget* parent) : TSchmerzDialog(parent) {
    setObjectName(QStringLiteral("Form19"));
    // Shown modally it stays above the main window; a stay-on-top flag would hide its own
    // messages and the label editor behind it.
    versatz_setzen(0, 0, 20);
    hilfe_kontext_setzen(370);
    knoepfe_bauen();
    ComboBox(7)->setCurrentIndex(0);  // the knee row starts with "L"
    verbindungen();
    // Tab goes through the buttons first, then down the left column from date to well-being, then
    // through the joints and the three pain ratings.
    tab_folge_setzen({Button1,       Button2,       Button3,       Button4,       DateEdit1,     Edit(1),
                      Edit(2),       Edit(3),       Edit(4),       Edit(5),       RxSpinEdit(1), RxSpinEdit(2),
                      RxSpinEdit(3), RxSpinEdit(4), RxSpinEdit(5), RxSpinEdit(6), RxSpinEdit(7), ComboBox(1),
                      ComboBox(2),   ComboBox(3),   ComboBox(4),   ComboBox(5),   ComboBox(6),   ComboBox(7),
                      ComboBox(8),   ComboBox(9),   RxSpinEdit(8), RxSpinEdit(9), RxSpinEdit(10)});
}

void TForm19::knoepfe_bauen() {
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Konfigurieren"));
    knoepfe_anordnen({Button1, Button2, Button3, Button4});
}

void TForm19::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TForm19::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm19::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TForm19::Button4Click);
}

void TForm19::vorbereiten() {
    (void)schmerz_menue_lesen();  // a missing label file is created; the captions are those in memory
    beschriftungen_setzen();
    // Only the date is renewed here. Marks, ratings, sides and remark keep what the controls held.
    DateEdit1->datum_setzen(QDate::currentDate());
    Button1->setFocus();
}

// The window stays open after saving, so several days can be entered in a row. A wrong date
// returns before schmerz_satz is touched, with all input still in place.
void TForm19::Button1Click() {
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(vitals_text::kFalschesDatum, MeldungArt::Information);
        return;
    }
    // smz_speichern takes no argument, so the record has to be in the global schmerz_satz before
    // the call.
    schmerz_satz = schmerz_satz_bauen(felder());
    // The store reports its own failure; the values stay for the next day either way.
    (void)smz_speichern();
}

// Marks the window as ended before done, so that closeEvent does not call this method again
// through beenden.
void TForm19::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// Goes through the command name, so this code needs no knowledge of the label editor's class.
void TForm19::Button4Click() { vitals_befehl(QString(befehl_name::kSchmerzBeschriftungen)); }
