/*
 * Runs the form for one archived medication: header and medication fields, a remark view, and
 * fourteen pick lists of which one shows at a time. The constructor creates and connects the
 * controls. A derived window then calls aufbauen, which must precede knopfleiste_fuellen,
 * oeffnung_vorbereiten and the showing of a list, because panels and group boxes are null until
 * then. Field n and list n share a number: eventFilter shows the list of the field that is
 * reached, and ListBoxClick copies a clicked entry into the field and leads on to the next one.
 * fokus_halten_ keeps the window's own focus moves from switching lists.
 */
#include "medications/archiv_formular.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "medications/formular_teile.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"

namespace {

// The medication fields from top to bottom: Edit4 .. Edit6, the kind of use, Edit7 .. Edit13.
constexpr int kFelder[] = {4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

// The name is both the object name and, kept in name_, the window key under which listen_laden
// fetches the choice lists. Just the pointer is stored, so the string must outlive the window, as
// a literal does.
TArchivFormular::TArchivFormular(const char* name, QWidget* parent) : TFenster(parent), name_(name) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Medikamenten Archiv"));
    hilfe_kontext_setzen(3500);
    versatz_setzen(0, 0, 40);
    // verbindungen dereferences the controls made here, so this call has to come first.
    felder_bauen();
    verbindungen();
}

// The controls start as direct children of the window; the layouts of aufbauen move them under the
// panel and group boxes later.
void TArchivFormular::felder_bauen() {
    for (int n = 1; n <= 14; ++n) {
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        // Lets eventFilter see the field's focus, mouse and key events before the field does.
        Edit[n]->installEventFilter(this);
        // Typing stops at 40 characters in Edit1 .. Edit10; the record cuts the others.
        if (n <= 10) zeichen_grenze_setzen(Edit[n], 40);
    }
    erstes_feld_setzen(Edit[1]);  // Up there moves nowhere
    medi_listen_bauen(this, ListBox);
    DateEdit1 = datum_feld(this, 1);
    DateEdit2 = datum_feld(this, 2);
    CurrencyEdit1 = preis_feld(this);
    // The date fields get this filter inside datum_feld; preis_feld installs none, so it is added
    // here.
    CurrencyEdit1->installEventFilter(this);
    Label22 = new QLabel(this);
    Label22->setObjectName(QStringLiteral("Label22"));
    SpeedButton1 = datum_leeren_knopf(this, DateEdit1, "SpeedButton1");
    Memo1 = bemerkung_memo(this);
    Button15 = new QPushButton(QStringLiteral("Zurück"), this);
    Button15->setObjectName(QStringLiteral("Button15"));
    Button15->setAutoDefault(false);
}

// Each list's lambda holds its own copy of n, so one handler serves all fourteen lists.
void TArchivFormular::verbindungen() {
    for (int n = 1; n <= kListen; ++n)
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
    // A click fills in today only while the field is empty; a date already there is kept.
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        if (DateEdit1->leer()) DateEdit1->setText(datum_text_aus(QDate::currentDate()));
    });
    connect(Button15, &QPushButton::clicked, this, &TArchivFormular::zurueck_zeigen);
    // A changed header or diagnosis: the next PRISCUS check of a medication window may warn again.
    for (int n : {1, 2, 3, 4}) connect(Edit[n], &QLineEdit::textChanged, this, [] { priscus_gewarnt = 0; });
    // textChanged also fires for setText, so filling the form by program resets the flag too
    // whenever the text really changes.
    connect(DateEdit1, &QLineEdit::textChanged, this, [] { priscus_gewarnt = 0; });
}

// Called once by the derived window after construction. unter_feldern may be null; otherwise it
// becomes the last row of the medication grid.
void TArchivFormular::aufbauen(QWidget* unter_feldern) {
    const FormularRahmen r = formular_rahmen(this);
    // Set before daten_bauen and the group builders run, since they take Panel1 as parent.
    Panel1 = r.panel;
    Panel2 = r.leiste;
    auto* links = new QVBoxLayout;
    links->addWidget(daten_bauen(unter_feldern), 1);
    // Shares the left column with the data group at equal stretch. As one of the two is hidden,
    // the other fills the whole column.
    links->addWidget(GroupBox4 = bemerkung_gruppe(Panel1, Memo1, Button15), 1);
    r.spalten->addLayout(links, 3);
    r.spalten->addWidget(GroupBox1 = listen_gruppe(Panel1, ListBox), 2);

    // Tab order: the fields from top to bottom (Up and Down follow it).
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], CurrencyEdit1, DateEdit1, Edit[4], Edit[5], Edit[6], Edit[14], Edit[7],
                      Edit[8], Edit[9], Edit[10], Edit[11], Edit[12], Edit[13], DateEdit2});
    // The price has no arrow keys of its own.
    tasten_ziel_setzen(CurrencyEdit1, Qt::Key_Up, nullptr);
    tasten_ziel_setzen(CurrencyEdit1, Qt::Key_Down, nullptr);
}

void TArchivFormular::knopfleiste_fuellen(std::initializer_list<Leistenknopf> knoepfe) {
    // The cast holds because formular_rahmen gives the bar a QHBoxLayout; another layout type
    // there would make it undefined.
    auto* leiste = static_cast<QHBoxLayout*>(Panel2->layout());
    int nummer = 0;
    leiste->addStretch(1);
    for (const Leistenknopf& k : knoepfe) {
        *k.knopf = leisten_knopf(Panel2, ++nummer, QString::fromUtf8(k.text));
        leiste->addWidget(*k.knopf);
    }
    leiste->addStretch(1);
}

QGroupBox* TArchivFormular::daten_bauen(QWidget* unter_feldern) {
    GroupBox2 = new QGroupBox(QStringLiteral("Medikamenten Archiv"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* gruppe = new QVBoxLayout(GroupBox2);
    auto* kopf = feld_raster();
    FeldZeilen zeilen(kopf, GroupBox2);
    kopf_zeilen(zeilen, {Edit[1], Edit[2], Edit[3], CurrencyEdit1, Label22, DateEdit1, SpeedButton1},
                QStringLiteral("Datum "));
    gruppe->addLayout(kopf);

    GroupBox3 = new QGroupBox(QStringLiteral("Medikamentendaten"), GroupBox2);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* daten = feld_raster();
    GroupBox3->setLayout(daten);
    // Runs parallel to kFelder: entry i is the label of Edit[kFelder[i]]. For i = 3 that is Edit14
    // with "Anwendungsart", for i = 4 Edit7 with "Dosierung", so a change in one array needs the
    // same change in the other.
    const char* const texte[] = {"Diagnose",  "Medikament",  "Anwenden am",       "Anwendungsart",
                                 "Dosierung", "Wirksamkeit", "Nebenwirkungen ?",  "Wirkstoff",
                                 "Inhalt",    "PZN-Nummer",  "Verschreibungspfl."};
    // Next free grid row. The label uses s as it is and the field advances it, which keeps both in
    // one row: the loop fills rows 0 to 10, "Haltbar bis" takes row 11 and unter_feldern row 12.
    int s = 0;
    for (int i = 0; i < 11; ++i) {
        daten->addWidget(feld_beschriftung(QString::fromUtf8(texte[i]), Edit[kFelder[i]], GroupBox3), s, 0);
        daten->addWidget(Edit[kFelder[i]], s++, 1);
    }
    DateEdit2->setFixedWidth(120);
    daten->addWidget(feld_beschriftung(QStringLiteral("Haltbar bis"), DateEdit2, GroupBox3), s, 0);
    daten->addLayout(zeile_mit({DateEdit2}), s++, 1);
    if (unter_feldern) daten->addWidget(unter_feldern, s++, 0, 1, 2);
    gruppe->addWidget(GroupBox3);
    gruppe->addStretch(1);
    return GroupBox2;
}

// Returns the texts exactly as shown, without trimming or checking; the price and both dates are
// handed over as text as well.
Archivfelder TArchivFormular::felder() const {
    Archivfelder f;
    f.fachrichtung = Edit[1]->text();
    f.arzt = Edit[2]->text();
    f.patient = Edit[3]->text();
    f.datum = DateEdit1->text();
    f.preis_text = CurrencyEdit1->text();
    f.bemerkung = Memo1->toPlainText();
    f.beschwerden = Edit[4]->text();
    f.medikament = Edit[5]->text();
    f.anwenden_am = Edit[6]->text();
    f.anwendungsart = Edit[14]->text();
    f.dosierung = Edit[7]->text();
    f.wirksamkeit = Edit[8]->text();
    f.nebenwirkungen = Edit[9]->text();
    f.wirkstoff = Edit[10]->text();
    f.inhalt = Edit[11]->text();
    f.pzn_nummer = Edit[12]->text();
    f.verschreibungspflichtig = Edit[13]->text();
    f.haltbar_bis = DateEdit2->text();
    return f;
}

// The counterpart of felder(): a field added to one has to be added to the other, or it is lost
// when a record is read and written back.
void TArchivFormular::felder_setzen(const Archivfelder& f) {
    // Ordered by Edit number, not by position on the form: entry n - 1 goes to Edit n. That is why
    // anwendungsart comes last, as texte[13] for Edit14.
    const QString texte[14] = {f.fachrichtung,
                               f.arzt,
                               f.patient,
                               f.beschwerden,
                               f.medikament,
                               f.anwenden_am,
                               f.dosierung,
                               f.wirksamkeit,
                               f.nebenwirkungen,
                               f.wirkstoff,
                               f.inhalt,
                               f.pzn_nummer,
                               f.verschreibungspflichtig,
                               f.anwendungsart};
    for (int n = 1; n <= 14; ++n) Edit[n]->setText(texte[n - 1]);
    DateEdit1->setText(f.datum);
    DateEdit2->setText(f.haltbar_bis);
    CurrencyEdit1->setText(f.preis_text);
    Memo1->setPlainText(f.bemerkung);
}

QString TArchivFormular::listen_titel(int n) const { return medi_listen_titel(n); }

// For an n outside 1..14 both the shown list and the caption stay as they are.
void TArchivFormular::liste_zeigen(int n) {
    if (!medi_liste_zeigen(ListBox, n)) return;
    GroupBox1->setTitle(listen_titel(n));
}

int TArchivFormular::gezeigte_liste() const { return medi_gezeigte_liste(ListBox); }

// Runs on every mouse press in a field, even one that already has the focus and so gets no
// FocusIn. It also ends the remark state and gives Enter back to field navigation.
void TArchivFormular::EditClick(int n) {
    bemerkung_aktiv_ = false;
    tasten_navigation_setzen(true);
    liste_zeigen(n);
}

void TArchivFormular::listen_laden() { medi_listen_laden(ListBox, name_); }

// The files are read first, because listen_laden just copies the choice lists as they stand into
// the list widgets.
void TArchivFormular::listen_erneuern() {
    med_lesen();
    arc_lesen();
    listen_laden();
}

void TArchivFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    // Lists 1 to 4 reach the same reset through the textChanged connections; these three have no
    // such connection.
    if (n == 12 || n == 13 || n == 14) priscus_gewarnt = 0;
    Edit[n]->setText(eintrag->text());
    // Where the focus goes next (nullptr: to the list shown next), which list is shown and its caption.
    struct Weiter {
        QWidget* ziel;
        int liste;
        QString titel;
    };
    // The caption is read before liste_zeigen replaces it, so case 13 can put it back unchanged.
    Weiter w{nullptr, n, GroupBox1->title()};
    // The chain follows the order on the form but skips "Anwenden am": an entry of list 5 fills
    // Edit5 and leads to Edit14 with list 14, whose entry leads to Edit7 with list 7. From lists
    // 7, 8 and 9 the focus goes into the next list itself, and list 13 ends the chain at
    // DateEdit2.
    switch (n) {
        case 1: w = {Edit[2], 2, besuch_slot(3, "Behandelnder Arzt")}; break;
        case 2: w = {Edit[3], 3, QStringLiteral("Patient")}; break;
        case 3: w = {Edit[4], 4, QStringLiteral("Beschwerden")}; break;
        case 4: w = {Edit[5], 5, QStringLiteral("Medikament")}; break;
        case 5: w = {Edit[14], 14, QStringLiteral("Anwendungsart")}; break;
        case 6:
        case 14: w = {Edit[7], 7, QStringLiteral("Dosierung")}; break;
        case 7: w = {nullptr, 8, QStringLiteral("Wirksamkeit")}; break;
        case 8: w = {nullptr, 9, QStringLiteral("Nebenwirkungen")}; break;
        case 9: w = {nullptr, 10, QStringLiteral("Wirkstoff")}; break;
        case 10: w = {Edit[11], 11, QStringLiteral("Inhalt")}; break;
        case 11: w = {Edit[12], 12, QStringLiteral("PZN-Nummer")}; break;
        case 12: w = {Edit[13], 13, QStringLiteral("Verschreibungspflichtig")}; break;
        case 13: w = {DateEdit2, 13, GroupBox1->title()}; break;
        default: break;
    }
    liste_zeigen(w.liste);
    // Must follow liste_zeigen, which sets the caption of a field click. After an entry of list 3,
    // for example, the caption for list 4 is replaced by "Beschwerden".
    GroupBox1->setTitle(w.titel);
    // Moved with the hold set; otherwise the FocusIn of the target field would call liste_zeigen
    // again and overwrite the caption just set.
    fokus_setzen(w.ziel ? w.ziel : static_cast<QWidget*>(ListBox[w.liste]));
}

void TArchivFormular::bemerkung_zeigen() {
    bemerkung_aktiv_ = true;
    bemerkung_umschalten(this, true, GroupBox2, GroupBox4, Memo1, Edit[1], fokus_halten_);
}

// Edit1 gets the focus, but the pick list shown before stays, since the move is made with the hold
// set.
void TArchivFormular::zurueck_zeigen() {
    bemerkung_aktiv_ = false;
    bemerkung_umschalten(this, false, GroupBox2, GroupBox4, Memo1, Edit[1], fokus_halten_);
}

// Switches the views directly instead of through zurueck_zeigen, so no focus is moved here. Price
// and remark are not touched.
void TArchivFormular::oeffnung_vorbereiten() {
    priscus_gewarnt = 0;
    GroupBox4->hide();
    GroupBox2->show();
    bemerkung_aktiv_ = false;
    tasten_navigation_setzen(true);
    setWindowTitle(QStringLiteral("Medikamente erfassen für ") + stamm_satz.vorname.get() + u' ' +
                   stamm_satz.name.get());
    // Edit3 is left out because it receives the default patient in the next step.
    for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) Edit[n]->clear();
    Edit[3]->setText(vorgabe_patient);
    DateEdit1->datum_setzen(QDate::currentDate());
    DateEdit2->leeren();
    Label22->setText(stamm_satz.waehrungsbezeichnung.get());
    liste_zeigen(1);
    // Replaces the caption liste_zeigen(1) has just set, which may come from the visit labels.
    GroupBox1->setTitle(QStringLiteral("Fachrichtung"));
    // A refusal left over from an earlier opening would otherwise keep the window from closing.
    schliessen_erlaubt_ = true;
}

void TArchivFormular::felder_leeren() {
    for (int n = 1; n <= 14; ++n) Edit[n]->clear();
    DateEdit1->leeren();
    DateEdit2->leeren();
}

void TArchivFormular::fokus_setzen(QWidget* w) { fokus_gehalten(w, fokus_halten_); }

void TArchivFormular::reject() {
    // The lambda calls nach_schliessen virtually, so a derived window decides what follows the
    // close.
    formular_verwerfen(this, schliessen_erlaubt_, [this] { nach_schliessen(); });
}

void TArchivFormular::nach_schliessen() { medi_haupt_zurueckkehren(); }

// Returns 0 for anything that is not one of the fourteen fields; eventFilter relies on 0 meaning
// "no list, no click".
int TArchivFormular::feld_nummer(const QObject* o) const {
    for (int n = 1; n <= 14; ++n)
        if (o == Edit[n]) return n;
    return 0;
}

// Apart from the remark branch, every event goes on to TFenster::eventFilter, whose result decides
// whether it is swallowed.
bool TArchivFormular::eventFilter(QObject* o, QEvent* e) {
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // The remark is being edited: Enter starts a new line there.
        bemerkung_aktiv_ = true;
        // Stays off until EditClick, zurueck_zeigen or the next opening turns it on again.
        tasten_navigation_setzen(false);
        return false;
    }
    const int nr = feld_nummer(o);
    // The list a control shows when it is reached: its own; the price and the date the
    // patients', Haltbar bis the prescription list.
    int liste = nr;
    if (o == CurrencyEdit1 || o == DateEdit1) liste = 3;
    if (o == DateEdit2) liste = 13;
    switch (e->type()) {
        case QEvent::FocusIn:
            // Focus gained by mouse is refused here, because the press below already runs
            // EditClick. Price and dates have nr 0, so clicking them leaves the list unchanged.
            if (liste && fokus_zeigt_liste(e, fokus_halten_)) liste_zeigen(liste);
            break;
        case QEvent::MouseButtonPress:
            if (nr) EditClick(nr);
            break;
        case QEvent::KeyPress:
            // The key is not consumed: after today is filled in, Down still reaches the base
            // class.
            if (o == Edit[4]) heute_bei_pfeil(e, DateEdit1);
            break;
        default: break;
    }
    return TFenster::eventFilter(o, e);
}
