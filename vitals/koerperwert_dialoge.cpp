/*
 * Builds the dialogs that enter, change and delete weights and temperatures, with one base for the
 * value field and the kind held in art_. An entry runs vorbereiten to load the first and last
 * value; Button1Click then checks the input, fills the global record, writes it and updates the
 * labels, with the kind's virtual methods doing the steps that differ. The editor leaves the flow
 * to a MesswertEditor, which calls back to show, check and rebuild a record as raw bytes. The
 * value passes through wert_text() on its way to a check or a record, so what is checked is what
 * is stored.
 */
#include "vitals/koerperwert_dialoge.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTime>
#include <cstring>

#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "storage/stamm.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/koerperwerte.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {
bool gewicht(Reihenart art) { return art == Reihenart::Gewicht; }
}  // namespace

// The base is built first because the labels need its Panel1, and art_ is set before
// einheit_label() reads it. The value field is only created here; a derived class places it by
// calling wert_zeile().
TKoerperwertDialog::TKoerperwertDialog(Reihenart art, const QString& titel, const QString& leiste,
                                       int bemerkung_grenze, QWidget* parent)
    : TMesswertDialog(titel, leiste, bemerkung_grenze, parent), art_(art) {
    CurrencyEdit1 = dezimal_feld("CurrencyEdit1", 1);
    Einheit = einheit_label();
}

// Gives a new label on each call, owned by Panel1. The entries need three of them, since one
// widget can stand in only one layout row.
QLabel* TKoerperwertDialog::einheit_label() {
    auto* l = new QLabel(gewicht(art_) ? QStringLiteral("Kg") : QStringLiteral("°C"), Panel1);
    if (!gewicht(art_)) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void TKoerperwertDialog::wert_zeile() {
    zeile(gewicht(art_) ? QStringLiteral("Gewicht") : QStringLiteral("Temperatur"), {CurrencyEdit1, Einheit});
}

// Rounds to one place: 72.46 in the field becomes "72,5", and 0.04 becomes an empty text, which
// the value checks refuse.
QString TKoerperwertDialog::wert_text() const { return dezimal_feld_text(CurrencyEdit1, 1); }

// ---- entries ----

TKoerperwertEingabe::TKoerperwertEingabe(Reihenart art, QWidget* parent)
    : TKoerperwertDialog(art, gewicht(art) ? QStringLiteral("Körpergewicht erfassen") : QStringLiteral("Temperatur erfassen"),
                         QStringLiteral("Panel5"), 40, parent) {
    Panel5 = Leiste;
    Bemerkung->setObjectName(QStringLiteral("Edit1"));
    // The order matters: felder_bauen creates the fields and knopfleiste_bauen the buttons, and
    // the connections and the tab order below use those pointers. The virtual methods of the kind
    // are not called from here, because the derived part does not exist yet.
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    // The value keeps the arrow keys; Down does not leave the remark.
    pfeile_halten({CurrencyEdit1}, {CurrencyEdit1, Bemerkung});
    tab_folge_setzen({MaskEdit2, Bemerkung, DateEdit1, CurrencyEdit1, Button1, Button2, Button3});
}

void TKoerperwertEingabe::felder_bauen() {
    wert_zeile();
    datum_zeile(QStringLiteral("Datum "));
    zeit_zeile(QStringLiteral("Uhrzeit"));
    bemerkung_zeile(QStringLiteral("Bemerkung"));
    balken();
    datum_klick_heute();
    // "0" stands here until vorbereiten of the kind puts in the values of the series.
    Label13 = beschriftung("Label13", QStringLiteral("0"));
    Label7 = beschriftung("Label7", QStringLiteral("0"));
    const bool g = gewicht(art_);
    zeile(g ? QStringLiteral("Ihr Anfangsgewicht betrug  :") : QStringLiteral("Ihre Anfangstemperatur betrug  :"),
          {Label13, einheit_label()});
    zeile(g ? QStringLiteral("Ihr letztes Gewicht betrug   :") : QStringLiteral("Ihre letzte Temperatur betrug    :"),
          {Label7, einheit_label()});
}

void TKoerperwertEingabe::knopfleiste_bauen() {
    Button1 = knopf(1, QStringLiteral("Speichern >>>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    knoepfe_setzen({Button1, Button2, Button3});
}

void TKoerperwertEingabe::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TKoerperwertEingabe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TKoerperwertEingabe::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Not virtual: TGewicht and TTempe hide it with their own version, which calls this one first. A
// call through a TKoerperwertEingabe pointer would therefore set only the fields and leave the
// first and last value unread.
void TKoerperwertEingabe::vorbereiten(bool /*aus_auswahl*/) {
    DateEdit1->datum_setzen(QDate::currentDate());
    MaskEdit2->zeit_setzen(QTime::currentTime());
    CurrencyEdit1->setText(QStringLiteral("0,0"));
    CurrencyEdit1->setFocus();
}

void TKoerperwertEingabe::Button1Click() {
    // The value is checked only when the other inputs have passed, so a failure there does not
    // bring up the value message as well.
    if (eingaben_pruefen() && wert_pruefen()) {
        // With no series file of the kind the value goes into the book's own series.
        if (buecher_anzahl == 0) messreihe_name = aktives_buch;
        // The comparison must be read before the write. Read afterwards, an empty series would
        // already hold the new weight, which would then be compared with itself instead of being
        // reported as the first one.
        satz_fuellen();
        if (satz_speichern()) {
            nach_speichern();
            // Back to 0, which wert_pruefen refuses, so a second click without a new value stores
            // nothing. The date stays as entered, so more values for the same day need no new
            // date; only the time moves on.
            CurrencyEdit1->setText(QStringLiteral("0,0"));
            Bemerkung->clear();
            CurrencyEdit1->setFocus();
            MaskEdit2->zeit_setzen(QTime::currentTime());
        }
        // A failed write has been shown by the store routine; the fields keep the input.
    }
    (void)stamm_lesen();  // a failed read keeps the master data in memory
}

// Also reached through beenden(). The dialog closes first, then the master data is read and the
// main view renewed, in that order.
void TKoerperwertEingabe::Button2Click() {
    schliessen(QDialog::Rejected);
    (void)stamm_lesen();
    vitals_erneuern();
}

// ---- TGewicht ----

TGewicht::TGewicht(QWidget* parent) : TKoerperwertEingabe(Reihenart::Gewicht, parent) {
    setObjectName(QStringLiteral("Gewicht"));
    setWindowTitle(QStringLiteral("Körpergewicht erfassen."));
    hilfe_kontext_setzen(400);
    Label11 = beschriftung("Label11", QString());
    zeile(QStringLiteral("Ergebniss                           :"), {Label11});
    Label15 = beschriftung("Label15", QStringLiteral("BMI-Wert"));
    Panel4 = beschriftung("Panel4", QString());
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Sunken);
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setMinimumWidth(80);
    // Needed for the class colour: nach_speichern sets it as the palette's Window colour, and a
    // child label paints that background only with this switched on.
    Panel4->setAutoFillBackground(true);
    Label16 = beschriftung("Label16", QString());
    // This row is put into the grid by hand because its right side is a nested layout: the value,
    // the class text beside it, and a stretch that keeps both to the left.
    const int z = neue_zeile();
    felder->addWidget(Label15, z, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(Panel4);
    h->addWidget(Label16);
    h->addStretch(1);
    felder->addLayout(h, z, 2);
}

// Fills the labels from one pass over the series. With 80 first and 78.5 last the difference is
// -1.5, and aus_auswahl chooses the opening of the sentence about it. If no weight could be read,
// the result label stays empty.
void TGewicht::vorbereiten(bool aus_auswahl) {
    TKoerperwertEingabe::vorbereiten(aus_auswahl);
    const ErsterLetzter el = gewicht_erster_letzter(reihen_pfad(Reihenart::Gewicht));
    datei_satzanzahl = el.anzahl;
    // A first or last value that is not positive shows as "0", the same text the labels start
    // with.
    const auto zahl = [](double w) { return w > 0 ? dezimal_text(w) : QStringLiteral("0"); };
    Label13->setText(zahl(el.erster));
    Label7->setText(zahl(el.letzter));
    Label11->setText(gewicht_ergebnis(el.letzter - el.erster, el.gelesen, aus_auswahl));
    // The menu command shows the BMI row at once; from the chooser it shows after a store.
    for (QWidget* w : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Label16)})
        w->setVisible(!aus_auswahl);
    setWindowTitle(aus_auswahl ? QStringLiteral("Körpergewicht für ") + messreihe_name + QStringLiteral(" erfassen.")
                               : QStringLiteral("Körpergewicht erfassen für ") + stamm_satz.vorname.get() + u' ' +
                                     stamm_satz.name.get());
}

// QString compares character codes, not numbers: "72,5" wins at its first character and "0,1" at
// its last, while "-5" loses because the minus sign sorts before "0".
bool TGewicht::wert_pruefen() const {
    // Any positive weight sorts after "0,0"; a negative one and 0 (an empty text) do not.
    if (wert_text() > QStringLiteral("0,0")) return true;
    meldung(kGewichtPflicht, MeldungArt::Information);
    return false;
}

void TGewicht::satz_fuellen() {
    Label16->clear();
    // Starts from an empty record, so nothing of the previously stored one, such as its remark, is
    // carried into the new one.
    gewicht_satz = TGewicht_satz{};
    gewicht_satz.gewicht.set(wert_text());
    gewicht_satz.datum.set(DateEdit1->text().left(10));
    gewicht_satz.uhrzeit.set(MaskEdit2->text().left(10));
    gewicht_satz.bemerkung.set(Bemerkung->text());
    // The comparison base is the series' first weight, read anew at every store.
    const auto werte = gewichte_lesen(reihen_pfad(Reihenart::Gewicht));
    // Two cases are kept apart: no result at all (vergleich_ false, leer_ true) and a result
    // without weights (vergleich_ true, leer_ true). Both give the record the text for a first
    // weight, but nach_speichern touches the labels only in the second.
    vergleich_ = werte.has_value();
    leer_ = !werte || werte->empty();
    erster_ = leer_ ? 0.0 : werte->front().gewicht;
    // With a first weight of 80 and an entry of 78,5 this is -1.5, a loss. In an empty series it
    // is the weight itself, which is why leer_ goes along to gewicht_tendenz and decides there
    // before the sign does.
    differenz_ = gewicht_lesen(wert_text()).value_or(0.0) - erster_;
    gewicht_satz.tendenz.set(gewicht_tendenz(differenz_, leer_));
}

bool TGewicht::satz_speichern() { return gew_speichern(); }

// Works with the members satz_fuellen left behind and the record just written, not with the
// fields, and so has to run after both. The early return also leaves the BMI row and the last
// value as they were.
void TGewicht::nach_speichern() {
    if (!vergleich_) return;  // no series file before: no comparison
    const double w = gewicht_lesen(gewicht_satz.gewicht.get()).value_or(0.0);
    if (!leer_) Label13->setText(dezimal_text(erster_));
    Label11->setText(leer_ ? QStringLiteral("Ihr erstes Gewicht.") : gewicht_ergebnis(differenz_, true, true));
    const double h = stamm_satz.koerpergroesse;
    // A height of 0 or less gives no BMI: the message is shown and the old value and class are
    // cleared. The stored weight is not affected.
    if (h > 0) {
        const double b = bmi(w, h);
        const int k = bmi_klasse(b);
        // vorbereiten hides this row when the dialog comes from the chooser, so the first store
        // with a known height makes it visible.
        for (QWidget* x : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Label16)})
            x->show();
        Panel4->setText(bmi_text(b));
        // k comes from bmi_klasse and is between 0 and 4, so bmi_farbe must hold a colour for each
        // of the five classes.
        const QColor c = windows_farbe(static_cast<std::uint32_t>(stamm_satz.bmi_farbe[k]));
        QPalette p = Panel4->palette();
        p.setColor(QPalette::Window, c);
        // The value stays readable on a dark class colour (a new book's colours are black).
        p.setColor(QPalette::WindowText, c.lightness() < 128 ? Qt::white : Qt::black);
        Panel4->setPalette(p);
        Label16->setText(bmi_klassen_text(k));
    } else {
        meldung(kKoerpergroesseFehlt, MeldungArt::Information);
        Panel4->clear();
        Label16->clear();
    }
    // Shows the record's own text, so the last value reads exactly as it was stored.
    Label7->setText(gewicht_satz.gewicht.get());
}

// ---- TTempe ----

TTempe::TTempe(QWidget* parent) : TKoerperwertEingabe(Reihenart::Temperatur, parent) {
    setObjectName(QStringLiteral("Tempe"));
    setWindowTitle(QStringLiteral("Temperatur erfassen."));
    hilfe_kontext_setzen(352);
}

// Unlike the weight entry it changes the caption only when it comes from the chooser; otherwise
// the one from the constructor stands.
void TTempe::vorbereiten(bool aus_auswahl) {
    TKoerperwertEingabe::vorbereiten(aus_auswahl);
    const ErsterLetzter el = temperatur_erster_letzter(reihen_pfad(Reihenart::Temperatur));
    datei_satzanzahl = el.anzahl;
    Label13->setText(el.erster > 0 ? dezimal_text(el.erster) : QStringLiteral("0"));
    Label7->setText(el.letzter > 0 ? dezimal_text(el.letzter) : QStringLiteral("0"));
    if (aus_auswahl) setWindowTitle(QStringLiteral("Temperaturwerte für ") + messreihe_name + QStringLiteral(" erfassen."));
}

bool TTempe::wert_pruefen() const {
    // 0 leaves the field empty and is refused; a negative temperature passes.
    if (!wert_text().isEmpty()) return true;
    meldung(kTemperaturPflicht, MeldungArt::Information);
    return false;
}

void TTempe::satz_fuellen() {
    temperatur_satz = TTemperatur_satz{};
    // The temperature is stored as a number, but it still goes through the rounded text: 36.66 is
    // stored as 36.7.
    temperatur_satz.temperatur_setzen(dezimal_lesen(wert_text()).value_or(0.0));
    temperatur_satz.datum.set(DateEdit1->text().left(10));
    temperatur_satz.uhrzeit.set(MaskEdit2->text().left(10));
    temperatur_satz.bemerkung.set(Bemerkung->text());
    int anzahl = 0;
    const auto werte = temperaturen_lesen(reihen_pfad(Reihenart::Temperatur), &anzahl);
    anzeigen_ = werte.has_value();
    // front() counts as the first temperature only if it is record 1. If it is a later record,
    // erster_ stays 0, and nach_speichern then takes the new value for the first label.
    erster_ = (werte && !werte->empty() && werte->front().nr == 1) ? werte->front().grad : 0.0;
    // The trend text only in the first record of a series.
    temperatur_satz.tendenz.set(anzahl == 0 ? QStringLiteral("Ihre erste Temperatur.") : QString());
}

bool TTempe::satz_speichern() { return tem_speichern(); }

void TTempe::nach_speichern() {
    if (!anzeigen_) return;
    const double neu = temperatur_satz.temperatur;
    Label7->setText(dezimal_text(neu));
    // With erster_ at 0 and a new value of 37.2 both labels show "37,2".
    Label13->setText(dezimal_text(erster_ == 0 ? neu : erster_));
}

// ---- editors ----

TKoerperwertEditor::TKoerperwertEditor(Reihenart art, QWidget* parent)
    : TKoerperwertDialog(art, gewicht(art) ? QStringLiteral("Körpergewicht ändern/löschen")
                                           : QStringLiteral("Temperaturwerte ändern/löschen"),
                         QStringLiteral("Panel3"), 40, parent) {
    setObjectName(gewicht(art) ? QStringLiteral("Form224") : QStringLiteral("Form226"));
    setWindowTitle(gewicht(art) ? QStringLiteral("Körpergewicht ändern./löschen")
                                : QStringLiteral("Temperaturwerte ändern./löschen"));
    hilfe_kontext_setzen(1230);
    // Edit3 is only set in felder_bauen, and editor_ in knopfleiste_bauen. The connections, the
    // arrow keys and the tab order below depend on both.
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    // Up does not leave the value, Down does not leave the remark.
    pfeile_halten({CurrencyEdit1}, {Edit3});
    tab_folge_setzen({DateEdit1, MaskEdit2, Edit1, Edit3, Button6, Button7, Button8, Button9, CurrencyEdit1, Button1,
                      Button2, Button3, Button4});
}

void TKoerperwertEditor::felder_bauen() {
    zeichen_grenze_setzen(CurrencyEdit1, 10);
    // Edit3 is the base's remark field under a second name, not another widget; a change through
    // either pointer reaches the same field.
    Edit3 = Bemerkung;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(260);
    zeichen_grenze_setzen(Edit1, 30);
    wert_zeile();
    datum_zeile(QStringLiteral("Datum"));
    zeit_zeile(QStringLiteral("Uhrzeit"));
    zeile(QStringLiteral("Tendenz"), {Edit1});
    bemerkung_zeile(QStringLiteral("Bemerkung"));
    datum_klick_heute();
}

void TKoerperwertEditor::knopfleiste_bauen() {
    // Must come before the button row and verbindungen: the editor is handed this object's
    // MesswertEditorTeile, and its callbacks can be set only once it exists.
    editor_ = new MesswertEditor(this, *this, art_, QStringLiteral("Speichern"));
    knoepfe_setzen({Button1, Button4, Button2, Button3});
}

void TKoerperwertEditor::verbindungen() {
    connect(Button2, &QPushButton::clicked, this, &TKoerperwertEditor::Button2Click);
    // The callbacks form the editor's only link to the kind of value: one shows a record, one
    // checks the input, one turns it back into bytes. They capture this, so they must not run
    // after the dialog is gone.
    editor_->felder_zeigen = [this](const char* p) { felder_zeigen(p); };
    editor_->pruefen = [this] { return pruefen(); };
    editor_->satz_bauen = [this] { return satz_bauen(); };
    // A stored change closes the editor; the main window comes back.
    editor_->geaendert = [this](int) {
        schliessen(QDialog::Accepted);
        vitals_erneuern();
    };
    editor_->geloescht = [this] {
        schliessen(QDialog::Accepted);
        if (gewicht(art_)) vitals_erneuern();
        else vitals_befehl(befehl_name::kTemperaturBearbeiten);  // the list opens again
    };
}

void TKoerperwertEditor::showEvent(QShowEvent* e) {
    TKoerperwertDialog::showEvent(e);
    // Set at each showing, so typing starts in the value although the tab order begins with the
    // date.
    CurrencyEdit1->setFocus();
}

bool TKoerperwertEditor::pruefen() const {
    if (!eingaben_pruefen()) return false;
    // 0 leaves the field empty; unlike the entry the editor stores a negative value.
    if (!wert_text().isEmpty()) return true;
    meldung(gewicht(art_) ? kGewichtPflicht : kTemperaturPflicht, MeldungArt::Information);
    return false;
}

// p must point to a whole record of the kind in art_, since no length comes with it. The bytes are
// copied into a local record because p need not be aligned for one.
void TKoerperwertEditor::felder_zeigen(const char* p) {
    if (gewicht(art_)) {
        TGewicht_satz s;
        std::memcpy(&s, p, sizeof s);
        // A weight is stored as text; one that cannot be read appears as 0, and pruefen then
        // refuses to store until a value is entered.
        CurrencyEdit1->setValue(gewicht_lesen(s.gewicht.get()).value_or(0.0));
        DateEdit1->setText(s.datum.get());
        MaskEdit2->setText(s.uhrzeit.get());
        Edit1->setText(s.tendenz.get());
        Edit3->setText(s.bemerkung.get());
    } else {
        TTemperatur_satz s;
        std::memcpy(&s, p, sizeof s);
        CurrencyEdit1->setValue(s.temperatur);
        DateEdit1->setText(s.datum.get());
        MaskEdit2->setText(s.uhrzeit.get());
        Edit1->setText(s.tendenz.get());
        Edit3->setText(s.bemerkung.get());
    }
}

// The counterpart of felder_zeigen: a field shown there must be written here too, or a change
// would blank it in the record. The number of bytes differs between the kinds and must match the
// kind the editor was built with.
QByteArray TKoerperwertEditor::satz_bauen() const {
    if (gewicht(art_)) {
        TGewicht_satz s{};
        s.gewicht.set(wert_text());
        s.datum.set(DateEdit1->text().left(10));
        s.uhrzeit.set(MaskEdit2->text().left(10));
        s.tendenz.set(Edit1->text());
        s.bemerkung.set(Edit3->text());
        // QByteArray copies the bytes, so the result outlives the local record.
        return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    }
    TTemperatur_satz s{};
    // pruefen has already refused an empty text, so the 0.0 is only a fallback for a text that
    // cannot be read.
    s.temperatur_setzen(dezimal_lesen(wert_text()).value_or(0.0));
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.tendenz.set(Edit1->text());
    s.bemerkung.set(Edit3->text());
    return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
}

void TKoerperwertEditor::Button2Click() {
    schliessen(QDialog::Rejected);
    vitals_erneuern();
}
