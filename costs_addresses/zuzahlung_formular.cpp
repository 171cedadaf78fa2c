/*
 * Builds and runs the input form for one co-payment: the fields on the left and, on the right, the
 * pick list that belongs to the current field. The constructor creates the controls row by row;
 * vorbereiten_gemeinsam() then loads the lists and the currency. From there eventFilter() follows
 * focus and clicks to switch lists, and ListBoxClick() carries a pick into its field and leads on
 * to the next. For saving, datum_geprueft() has to run first, since felder_mit_betrag() takes the
 * date from the datum_text it leaves behind.
 */
#include "costs_addresses/zuzahlung_formular.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {
// Captions of Edit[1] to Edit[5], at index n - 1. The star marks a mandatory field, as the note
// under the fields explains.
const char* const kBeschriftung[ZuzahlungFormular::kTextfelder] = {"Fachrichtung", "Arzt/Apotheke *", "Patient",
                                                                   "Anlass", "Kosten für"};
// Caption of the pick-list group when a field is clicked (the remark is list 6).
const char* const kListenTitel[6] = {"Fachrichtung", "Behandelnder Arzt", "Patient",
                                     "Anlass",       "Kosten für",        "Bemerkung"};
}  // namespace

// Group and grid must exist before the creating methods run, as these put their controls straight
// into them. The grid rows are fixed: 0 to 4 text fields, 5 date, 6 remark, 8 amount, 9 the note,
// 10 the stretch that pushes everything up. Row 7 stays empty here for a derived window, which
// gets it from freie_zeile().
ZuzahlungFormular::ZuzahlungFormular(const QString& gruppe, const QString& bemerkung_name,
                                     QString (*liste_name)(int), QWidget* parent)
    : AuswahlFormular(kListen, liste_name, gruppe, QStringLiteral("GroupBox2"), QStringLiteral("Fachrichtung"),
                      parent) {
    GroupBox2 = felder_gruppe();
    raster_ = new QGridLayout(GroupBox2);
    raster_->setHorizontalSpacing(8);
    raster_->setVerticalSpacing(5);
    textfelder_anlegen();
    datum_anlegen();
    bemerkung_anlegen(bemerkung_name);
    betrag_anlegen();
    raster_->addWidget(new QLabel(QStringLiteral("* Pflichtfelder"), GroupBox2), 9, 1, 1, 2);
    raster_->setRowStretch(10, 1);
    raster_->setColumnStretch(1, 1);
    listen_anlegen(220);
    erstes_feld_setzen(Edit[1]);
}

QLabel* ZuzahlungFormular::beschriftung(const QString& text, int zeile, QWidget* feld) {
    auto* l = new QLabel(text, GroupBox2);
    l->setBuddy(feld);
    raster_->addWidget(l, zeile, 0);
    return l;
}

// A field and its companion side by side in the fields' column of row `zeile`.
void ZuzahlungFormular::paar_anlegen(int zeile, QWidget* feld, QWidget* daneben) {
    auto* paar = new QHBoxLayout;
    paar->addWidget(feld);
    paar->addWidget(daneben);
    paar->addStretch(1);
    raster_->addLayout(paar, zeile, 1, 1, 2);
}

void ZuzahlungFormular::textfelder_anlegen() {
    for (int n = 1; n <= kTextfelder; ++n) {
        Edit[n] = new QLineEdit(GroupBox2);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(260);
        // The limit depends on the field number: 20 characters for the patient (3), 30 for the
        // other four.
        zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
        beschriftung(QString::fromUtf8(kBeschriftung[n - 1]), n - 1, Edit[n]);
        raster_->addWidget(Edit[n], n - 1, 1, 1, 2);
        // Without the filter neither focus nor clicks in this field would reach eventFilter(), and
        // its list would not appear.
        Edit[n]->installEventFilter(this);
    }
}

// The date with its clear button; a click into the empty date puts today in.
void ZuzahlungFormular::datum_anlegen() {
    DateEdit1 = new TDatumEdit(GroupBox2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton1 = new QToolButton(GroupBox2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("×"));
    SpeedButton1->setToolTip(QStringLiteral("Datum löschen"));
    // The button takes no focus, so clearing the date leaves the cursor where it was.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    beschriftung(QStringLiteral("Datum *"), 5, DateEdit1);
    paar_anlegen(5, DateEdit1, SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, DateEdit1, &TDatumEdit::leeren);
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(heute_setzen());
    });
}

void ZuzahlungFormular::bemerkung_anlegen(const QString& name) {
    Bemerkung = new QLineEdit(GroupBox2);
    Bemerkung->setObjectName(name);
    zeichen_grenze_setzen(Bemerkung, zeichen_grenze(6));
    Bemerkung->installEventFilter(this);
    beschriftung(QStringLiteral("Bemerkung"), 6, Bemerkung);
    raster_->addWidget(Bemerkung, 6, 1, 1, 2);
}

// The amount with the book's currency label beside it.
void ZuzahlungFormular::betrag_anlegen() {
    CurrencyEdit1 = new TWaehrungEdit(GroupBox2);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->anzeigeformat_setzen(QStringLiteral(",0.00;-,0.00"));
    CurrencyEdit1->null_leer_setzen(false);
    // The amount has no pick list; it is watched for the mouse press that enables Button1 and for
    // released keys, which go to betrag_taste().
    CurrencyEdit1->installEventFilter(this);
    Label8 = new QLabel(GroupBox2);
    Label8->setObjectName(QStringLiteral("Label8"));
    beschriftung(QStringLiteral("Betrag *"), 8, CurrencyEdit1);
    paar_anlegen(8, CurrencyEdit1, Label8);
}

// betrag stays 0.0 and datum is the unchecked text of the date field; felder_mit_betrag() replaces
// both.
ZuzFelder ZuzahlungFormular::felder() const {
    ZuzFelder f;
    f.fachrichtung = Edit[1]->text();
    f.arzt_apotheke = Edit[2]->text();
    f.patient = Edit[3]->text();
    f.anlass = Edit[4]->text();
    f.kosten_fuer = Edit[5]->text();
    f.datum = DateEdit1->text();
    f.bemerkung = Bemerkung->text();
    return f;
}

// f.betrag is not used: a caller that loads a record has to set CurrencyEdit1 itself.
void ZuzahlungFormular::felder_setzen(const ZuzFelder& f) {
    Edit[1]->setText(f.fachrichtung);
    Edit[2]->setText(f.arzt_apotheke);
    Edit[3]->setText(f.patient);
    Edit[4]->setText(f.anlass);
    Edit[5]->setText(f.kosten_fuer);
    DateEdit1->setText(f.datum);
    Bemerkung->setText(f.bemerkung);
}

// Numbers outside 1 to 6 are ignored, which keeps the address list 7 hidden and the index n - 1
// inside kListenTitel.
void ZuzahlungFormular::liste_zeigen(int n, const QString& titel) {
    if (n < 1 || n > 6) return;
    liste_allein_zeigen(n, titel.isEmpty() ? QString::fromUtf8(kListenTitel[n - 1]) : titel);
}

void ZuzahlungFormular::vorbereiten_gemeinsam() {
    fenster_faerben(this);
    Label8->setText(stamm_satz.waehrungsbezeichnung.get());
    listen_laden();
    liste_zeigen(1);
}

// n is the number of the list that belongs to the object, 0 for an object without one. Focus and
// mouse press are both handled because a click into a field that already has the focus sends no
// FocusIn. Events are observed, not consumed: they go on to the base class, so typing and cursor
// placement work as usual.
bool ZuzahlungFormular::eventFilter(QObject* o, QEvent* e) {
    int n = 0;
    for (int i = 1; i <= kTextfelder; ++i)
        if (o == Edit[i]) n = i;
    if (o == Bemerkung) n = 6;
    switch (e->type()) {
        case QEvent::FocusIn:
            if (n > 0) liste_zeigen(n);
            break;
        case QEvent::MouseButtonPress:
            if (n > 0) liste_zeigen(n);
            // Button1 starts as nullptr and is not created in this class, hence the test.
            if ((n > 0 || o == CurrencyEdit1) && Button1) Button1->setEnabled(true);
            break;
        case QEvent::KeyRelease:
            if (o == CurrencyEdit1) betrag_taste();
            break;
        default: break;
    }
    return TFenster::eventFilter(o, e);
}

// A pick in list 3 fills Edit[3], moves the focus to Edit[4] and shows list 4 under
// folge_titel_[2]. A pick in list 5 has no next text field, so the focus goes to nach_letztem_, if
// set, and list 5 stays. The remark's list 6 only fills its field. If folge_titel_ is too short,
// value() gives an empty text and liste_zeigen() falls back to the field's own caption.
void ZuzahlungFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag || n > 6) return;
    if (n == 6) {
        Bemerkung->setText(eintrag->text());
        return;
    }
    Edit[n]->setText(eintrag->text());
    QWidget* fokus = n < 5 ? Edit[n + 1] : nach_letztem_;
    if (fokus) fokus->setFocus();
    // The list after the focus moved, so its caption is the pick's, not the field's own.
    liste_zeigen(n < 5 ? n + 1 : 5, folge_titel_.value(n - 1));
}

// The widget is only remembered, not owned, and has to live as long as picks can arrive.
void ZuzahlungFormular::auswahl_folge_setzen(const QStringList& titel, QWidget* nach_letztem) {
    folge_titel_ = titel;
    nach_letztem_ = nach_letztem;
}

bool ZuzahlungFormular::datum_geprueft() {
    // datum_pruefen() takes no argument, so the text has to be in datum_text beforehand. Ten
    // characters hold a full date such as 01.04.2023.
    datum_text = DateEdit1->text().left(10);
    if (datum_pruefen()) return true;
    meldung(zuz_text::kFalschesDatum, MeldungArt::Information);
    return false;
}

QString ZuzahlungFormular::betrag_text() const {
    QString t = CurrencyEdit1->text();
    t.remove(u' ');
    return t;
}

// An unreadable amount gives the message and nullopt, so a caller must test the result before
// building a record. On success the checked datum_text replaces the raw text that felder() took
// from the date field.
std::optional<ZuzFelder> ZuzahlungFormular::felder_mit_betrag(const QString& text) const {
    const auto betrag = zuz_betrag_lesen(text);
    if (!betrag) {
        meldung(zuz_text::kFalscherBetrag, MeldungArt::Information);
        return std::nullopt;
    }
    ZuzFelder f = felder();
    f.datum = datum_text;
    f.betrag = *betrag;
    return f;
}
