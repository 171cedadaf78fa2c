/*
 * Builds the frame that the measurement dialogs share and runs the record editor placed inside it.
 * The frame creates the date, time and remark controls but gives them no grid cell; a derived
 * dialog places them with the row methods, which draw on one common row counter. The editor is
 * added to a finished frame and works on the global datensatz_nr and datensatz_anzahl. Showing a
 * record keeps its raw bytes, and a change or removal hands those bytes back for comparison with
 * the file. What differs between series comes in as callbacks, and an unset one is skipped.
 */
#include "vitals/messwert_dialog.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "vitals/blaetter_leiste.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

// The column layout has to exist before the three builders run, since they add to layout(), and
// the order of their calls is the order on screen from top to bottom. The connections come last
// because they need the finished controls.
TMesswertDialog::TMesswertDialog(const QString& titel, const QString& leiste, int bemerkung_grenze, QWidget* parent)
    : TFenster(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    randlose_spalte(this);
    titel_bauen(titel);
    felder_bauen(bemerkung_grenze);
    knopfleiste_bauen(leiste);
    verbindungen();
}

void TMesswertDialog::titel_bauen(const QString& titel) {
    Titel = new QLabel(titel, this);
    Titel->setObjectName(QStringLiteral("Titel"));
    Titel->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("Serif"));
    tf.setPointSize(16);
    tf.setBold(true);
    Titel->setFont(tf);
    Titel->setContentsMargins(0, 8, 0, 4);
    layout()->addWidget(Titel);
    auto* oben = new QFrame(this);
    oben->setFixedHeight(4);
    oben->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    layout()->addWidget(oben);
}

void TMesswertDialog::felder_bauen(int bemerkung_grenze) {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    felder = new QGridLayout(Panel1);
    felder->setContentsMargins(14, 10, 14, 10);
    felder->setHorizontalSpacing(10);
    // Column 0 holds the label, column 1 the optional note and column 2 the widgets; only column 2
    // grows with the window.
    felder->setColumnStretch(2, 1);
    // The cast is needed for the stretch argument, which plain QLayout does not offer. With
    // stretch 1 the panel takes the spare height, while title and bars keep theirs.
    static_cast<QVBoxLayout*>(layout())->addWidget(Panel1, 1);

    // These controls belong to Panel1 from here on but stay outside the grid until datum_zeile(),
    // zeit_zeile() and bemerkung_zeile() are called, so each dialog decides their order.
    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton2 = leer_knopf(Panel1, QStringLiteral("SpeedButton2"), QStringLiteral("Datum löschen"));
    MaskEdit2 = new TZeitEdit(Panel1);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    SpeedButton3 = leer_knopf(Panel1, QStringLiteral("SpeedButton3"), QStringLiteral("Uhrzeit löschen"));
    Bemerkung = new QLineEdit(Panel1);
    Bemerkung->setMinimumWidth(260);
    zeichen_grenze_setzen(Bemerkung, bemerkung_grenze);
}

void TMesswertDialog::knopfleiste_bauen(const QString& leiste) {
    Leiste = new QFrame(this);
    Leiste->setObjectName(leiste);
    Leiste->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Leiste->setAutoFillBackground(true);
    // The layout installs itself on Leiste, which then owns it; knoepfe_setzen() fetches it back
    // through Leiste->layout().
    new QHBoxLayout(Leiste);
    layout()->addWidget(Leiste);
}

void TMesswertDialog::verbindungen() {
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DateEdit1->leeren(); });
    // Focus goes from the button back to the emptied field, so a new time can be typed at once.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        MaskEdit2->leeren();
        MaskEdit2->setFocus();
    });
    // Every click into the time takes the current time, also over a typed one.
    bei_klick(MaskEdit2, [this] { MaskEdit2->zeit_setzen(QTime::currentTime()); });
}

// A null target means the key leads to no other field. The lists are independent, so a field may
// stand in one or in both.
void TMesswertDialog::pfeile_halten(std::initializer_list<QWidget*> hoch_bleibt,
                                    std::initializer_list<QWidget*> runter_bleibt) {
    for (QWidget* w : hoch_bleibt) tasten_ziel_setzen(w, Qt::Key_Up, nullptr);
    for (QWidget* w : runter_bleibt) tasten_ziel_setzen(w, Qt::Key_Down, nullptr);
}

// Unlike the time field, a filled date survives the click. The constructor does not install this;
// a dialog that wants it has to call it.
void TMesswertDialog::datum_klick_heute() {
    bei_klick(DateEdit1, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(QDate::currentDate());
    });
}

// Both checks take their text from the shared datum_text, so the date must be judged before the
// time is loaded over it. After a success datum_text was last loaded with the time, and a caller
// that needs the date must read DateEdit1.
bool TMesswertDialog::eingaben_pruefen() const {
    if (!zahlen_pruefen(this)) return false;
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(kFalschesDatum, MeldungArt::Information);
        return false;
    }
    datum_text = MaskEdit2->text().left(10);
    if (!zeit_pruefen()) {
        meldung(kFalscheZeit, MeldungArt::Information);
        return false;
    }
    return true;
}

void TMesswertDialog::zeile(const QString& text, std::initializer_list<QWidget*> widgets, const QString& zusatz) {
    const int z = naechste_zeile_++;
    auto* l = new QLabel(text, Panel1);
    // An empty list has no first element to dereference, hence the test. As buddy, the first
    // widget gets the focus from the label's shortcut.
    if (widgets.size() > 0) l->setBuddy(*widgets.begin());
    felder->addWidget(l, z, 0);
    if (!zusatz.isEmpty()) felder->addWidget(new QLabel(zusatz, Panel1), z, 1);
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* w : widgets) h->addWidget(w);
    // The trailing stretch absorbs the free width, so the widgets stay together at the left.
    h->addStretch(1);
    felder->addLayout(h, z, 2);
}

// There is a single date control and a single time control, so each of these two methods is meant
// to be called once per dialog; a second call would move the control to the new row.
void TMesswertDialog::datum_zeile(const QString& text) { zeile(text, {DateEdit1, SpeedButton2}); }
void TMesswertDialog::zeit_zeile(const QString& text) { zeile(text, {MaskEdit2, SpeedButton3}); }

// The remark goes into the cell directly instead of through zeile(), whose trailing stretch would
// compete with it for the width.
void TMesswertDialog::bemerkung_zeile(const QString& text) {
    const int z = naechste_zeile_++;
    auto* l = new QLabel(text, Panel1);
    l->setBuddy(Bemerkung);
    felder->addWidget(l, z, 0);
    felder->addWidget(Bemerkung, z, 2);
}

// Uses up a row number like any other row and spans all three columns.
void TMesswertDialog::balken() {
    auto* b = new QFrame(Panel1);
    b->setFixedHeight(3);
    b->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    felder->addWidget(b, naechste_zeile_++, 0, 1, 3);
}

QLabel* TMesswertDialog::beschriftung(const char* name, const QString& text) {
    auto* l = new QLabel(text, Panel1);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The format has one part for positive and one for negative numbers, and arg() fills both %1 with
// the same zeros: 2 places give ",0.00;-,0.00". Zero places need their own text, or a bare point
// would remain at the end. The caller places the field.
TWaehrungEdit* TMesswertDialog::dezimal_feld(const char* name, int stellen) {
    auto* f = new TWaehrungEdit(Panel1);
    f->setObjectName(QString::fromLatin1(name));
    f->anzeigeformat_setzen(stellen == 0 ? QStringLiteral(",0;-,0")
                                         : QStringLiteral(",0.%1;-,0.%1").arg(QString(stellen, u'0')));
    f->dezimalstellen_setzen(stellen);
    f->null_leer_setzen(true);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(120);
    return f;
}

QPushButton* TMesswertDialog::knopf(int nummer, const QString& text) { return leisten_knopf(Leiste, nummer, text); }

// Equal stretches on both sides centre the buttons. Call it once, as a second call would append
// further stretches behind the first group.
void TMesswertDialog::knoepfe_setzen(std::initializer_list<QPushButton*> knoepfe) {
    auto* l = static_cast<QHBoxLayout*>(Leiste->layout());
    l->addStretch(1);
    for (QPushButton* b : knoepfe) l->addWidget(b);
    l->addStretch(1);
}

// The flag is set before done(), so a close event that arrives during or after it does not run
// beenden() again.
void TMesswertDialog::schliessen(int ergebnis) {
    beendet_ = true;
    done(ergebnis);
}

// The flag goes up before beenden(), which may close the window itself and so lead back here. The
// base handler runs in either case.
void TMesswertDialog::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        beenden();
    }
    TFenster::closeEvent(e);
}

// ---- MesswertEditor ----

void MesswertEditorTeile::ausgeben() { editor_->ausgeben(); }
// These forwarders use editor_ unchecked, and it starts as null: the dialog must create its
// MesswertEditor and store it there before calling them.
void MesswertEditorTeile::Button1Click() { editor_->speichern(); }
void MesswertEditorTeile::Button4Click() { editor_->loeschen(); }
void MesswertEditorTeile::Button6Click() { editor_->blaettern(Blatt::Erster); }
void MesswertEditorTeile::Button7Click() { editor_->blaettern(Blatt::Voriger); }
void MesswertEditorTeile::Button8Click() { editor_->blaettern(Blatt::Naechster); }
void MesswertEditorTeile::Button9Click() { editor_->blaettern(Blatt::Letzter); }
bool MesswertEditorTeile::hat_satz() const { return editor_->hat_satz(); }

// The dialog becomes the QObject parent and so deletes the editor. `teile` is kept by reference
// and must live as long as the editor is used. Nothing is shown until ausgeben() is called.
MesswertEditor::MesswertEditor(TMesswertDialog* dialog, MesswertEditorTeile& teile, Reihenart art,
                               const QString& speichern)
    : QObject(dialog), t_(teile), dialog_(dialog), art_(art) {
    blaetterleiste_bauen();
    knopfleiste_bauen(speichern);
    verbindungen();
}

// The paging bar below the field panel.
void MesswertEditor::blaetterleiste_bauen() {
    const BlaetterLeiste leiste = blaetter_leiste_bauen(dialog_, QStringLiteral("Panel2"));
    t_.Panel2 = leiste.panel;
    t_.Label7 = leiste.nummer;
    t_.Label8 = leiste.anzahl;
    // The order of leiste.knoepfe is first, previous, next, last; verbindungen() relies on it.
    t_.Button6 = leiste.knoepfe[0];
    t_.Button7 = leiste.knoepfe[1];
    t_.Button8 = leiste.knoepfe[2];
    t_.Button9 = leiste.knoepfe[3];
    auto* haupt = static_cast<QVBoxLayout*>(dialog_->layout());
    // With title, blue bar, field panel and bottom bar at 0 to 3, Panel1 is at 2, so the paging
    // bar goes in at 3 and moves the bottom bar to 4.
    haupt->insertWidget(haupt->indexOf(dialog_->Panel1) + 1, t_.Panel2);
}

void MesswertEditor::knopfleiste_bauen(const QString& speichern) {
    t_.Button1 = dialog_->knopf(1, speichern);
    t_.Button2 = dialog_->knopf(2, QStringLiteral("Beenden"));
    t_.Button3 = dialog_->knopf(3, QStringLiteral("Hilfe"));
    t_.Button4 = dialog_->knopf(4, QStringLiteral("Löschen !!!"));
}

void MesswertEditor::verbindungen() {
    // The clicks reach the editor directly, not through the ButtonNClick forwarders, so changing a
    // forwarder does not change what a mouse click does.
    connect(t_.Button1, &QPushButton::clicked, this, &MesswertEditor::speichern);
    connect(t_.Button3, &QPushButton::clicked, dialog_, &TFenster::hilfe_oeffnen);
    connect(t_.Button4, &QPushButton::clicked, this, &MesswertEditor::loeschen);
    connect(t_.Button6, &QPushButton::clicked, this, [this] { blaettern(Blatt::Erster); });
    connect(t_.Button7, &QPushButton::clicked, this, [this] { blaettern(Blatt::Voriger); });
    connect(t_.Button8, &QPushButton::clicked, this, [this] { blaettern(Blatt::Naechster); });
    connect(t_.Button9, &QPushButton::clicked, this, [this] { blaettern(Blatt::Letzter); });
}

void MesswertEditor::knoepfe_setzen() {
    QPushButton *Button6 = t_.Button6, *Button7 = t_.Button7, *Button8 = t_.Button8, *Button9 = t_.Button9;
    // In this order, a later rule overriding an earlier one.
    const int n = datensatz_nr, anzahl = datensatz_anzahl;
    // Record 1 of 5 can only go forward, 3 of 5 both ways, 5 of 5 only back. For 1 of 1 the first
    // and the last rule both apply, and the last one decides.
    if (n <= 1) {
        Button6->setEnabled(false);
        Button7->setEnabled(false);
        Button8->setEnabled(true);
        Button9->setEnabled(true);
    }
    if (n > 1 && n < anzahl)
        for (QPushButton* b : {Button6, Button7, Button8, Button9}) b->setEnabled(true);
    if (n >= anzahl) {
        Button6->setEnabled(true);
        Button7->setEnabled(true);
        Button8->setEnabled(false);
        Button9->setEnabled(false);
    }
}

// Counter and buttons follow datensatz_nr even if the read then fails. In that case gueltig_ is
// false, which sends a later save or removal to neu_zeigen() instead of to the file.
void MesswertEditor::ausgeben() {
    t_.Label7->setText(QString::number(datensatz_nr));
    t_.Label8->setText(QString::number(datensatz_anzahl));
    knoepfe_setzen();
    const Dateiart& a = reihen_dateiart(art_);
    SatzDatei datei(reihen_pfad(art_), a.satzgroesse);
    // lesen() writes through a bare pointer, so the buffer must have the full record size of this
    // series beforehand.
    QByteArray s(a.satzgroesse, '\0');
    gueltig_ = datei.existiert() && datei.lesen(datensatz_nr, s.data());
    if (!gueltig_) return;  // the fields stay as they were
    // Copied only after a successful read: after a failed one gezeigt_ still holds an earlier
    // record, so gueltig_ has to be tested before using it.
    gezeigt_ = s;
    if (felder_zeigen) felder_zeigen(gezeigt_.constData());
}

void MesswertEditor::neu_zeigen() {
    reihen_neu_zeigen(reihen_dateiart(art_), reihen_pfad(art_), gueltig_ ? gezeigt_.constData() : nullptr);
    ausgeben();
}

// Nothing is stored on the way: values typed into the fields are replaced by those of the record
// paged to.
void MesswertEditor::blaettern(Blatt b) {
    datensatz_nr = geblaettert(b, datensatz_nr, datensatz_anzahl);
    ausgeben();
}

void MesswertEditor::speichern() {
    if (pruefen && !pruefen()) return;
    if (!gueltig_) return neu_zeigen();
    // Without satz_bauen the shown bytes are written back unchanged.
    const QByteArray neu = satz_bauen ? satz_bauen() : gezeigt_;
    // A changed date can move the record within the series. The number starts as the old one and
    // is handed over by address to receive the new position, for instance 2 for a former record 4.
    int neue_nr = datensatz_nr;
    const Aenderung a = reihen_satz_aendern(reihen_dateiart(art_), reihen_pfad(art_), datensatz_nr,
                                            gezeigt_.constData(), neu.constData(), &neue_nr);
    if (a == Aenderung::NichtVorhanden) return neu_zeigen();
    if (a == Aenderung::Fehler) {
        meldung(kAenderungFehler, MeldungArt::Fehler);
        return;
    }
    // gezeigt_ still holds the bytes from before the change here. A dialog that stays open must
    // call ausgeben() before the next save, or the comparison would use the old record.
    if (geaendert) geaendert(neue_nr);
}

void MesswertEditor::loeschen() {
    if (frage(kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        const Aenderung a =
            gueltig_ ? reihen_satz_entfernen(reihen_dateiart(art_), reihen_pfad(art_), datensatz_nr, gezeigt_.constData())
                     : Aenderung::NichtVorhanden;
        if (a == Aenderung::Erledigt) {
            // Cleared before the callback, so nothing can act on the removed record any more.
            gueltig_ = false;
            if (geloescht) geloescht();
        } else if (a == Aenderung::NichtVorhanden) {
            neu_zeigen();
        } else {
            meldung(kAenderungFehler, MeldungArt::Fehler);
        }
    }
    // Reached after a No, a removal and a failure alike. The editor must therefore still exist
    // after geloescht(), which may close the dialog but must not delete it on the spot.
    if (nach_frage) nach_frage();
}
