#include "medications/medi_formular.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "appearance/fensterfarben.h"
#include "medications/formular_teile.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/priscus.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tpris1.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "platform/short_string.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

// ---- Slots and header ----

Medikamentplatz platz_lesen(const TMedi_satz& s, int i) {
    if (i < 1 || i > TMedi_satz::kPlaetze) return {};
    const int k = i - 1;
    return {s.beschwerden[k].get(),
            s.medikament[k].get(),
            s.anwenden_am[k].get(),
            s.anwendungsart[k].get(),
            s.dosierung[k].get(),
            s.wirksamkeit[k].get(),
            s.nebenwirkungen[k].get(),
            s.wirkstoff[k].get(),
            s.inhalt[k].get(),
            s.pzn_nummer[k].get(),
            s.verschreibungspflichtig[k].get(),
            s.haltbar_bis[k].get()};
}

void platz_schreiben(TMedi_satz& s, int i, const Medikamentplatz& p) {
    if (i < 1 || i > TMedi_satz::kPlaetze) return;
    const int k = i - 1;
    s.beschwerden[k].set(p.beschwerden);
    s.medikament[k].set(p.medikament);
    s.anwenden_am[k].set(p.anwenden_am);
    s.anwendungsart[k].set(p.anwendungsart);
    s.dosierung[k].set(p.dosierung);
    s.wirksamkeit[k].set(p.wirksamkeit);
    s.nebenwirkungen[k].set(p.nebenwirkungen);
    s.wirkstoff[k].set(p.wirkstoff);
    s.inhalt[k].set(p.inhalt);
    s.pzn_nummer[k].set(p.pzn_nummer);
    s.verschreibungspflichtig[k].set(p.verschreibungspflichtig);
    s.haltbar_bis[k].set(p.haltbar_bis);
}

void plaetze_leeren(TMedi_satz& s) {
    for (int i = 1; i <= TMedi_satz::kPlaetze; ++i) platz_schreiben(s, i, {});
}

bool medikament_vorhanden(const TMedi_satz& s) {
    for (const auto& m : s.medikament)
        if (m.len() != 0) return true;
    return false;
}

std::optional<QString> kopf_pruefen(const Medikamentkopf& k) {
    QString preis;
    for (QChar c : k.preis_text)
        if (!c.isSpace()) preis += c;
    if (!preis.isEmpty() && !geld_lesen(preis)) return kMediPreisFalsch;
    bool ok = false;
    const int id = k.kennung_text.trimmed().toInt(&ok);
    if (!ok || id < 0) return kMediKennungFalsch;
    return std::nullopt;
}

void kopf_schreiben(TMedi_satz& s, const Medikamentkopf& k) {
    s.fachrichtung.set(k.fachrichtung);
    s.arzt.set(k.arzt);
    s.patient.set(k.patient);
    s.datum.set(k.datum);
    QString preis;
    for (QChar c : k.preis_text)
        if (!c.isSpace()) preis += c;
    // An emptied price field is a price of 0, not the price stored before.
    s.preis = preis.isEmpty() ? 0.0 : geld_lesen(preis).value_or(0.0);
    s.kennung = k.kennung_text.trimmed().toInt();
    std::memset(s.bemerkung, 0, sizeof s.bemerkung);
    QString text = k.bemerkung;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray roh = cp1252::memo_kodieren(text).left(static_cast<int>(sizeof s.bemerkung) - 1);
    std::memcpy(s.bemerkung, roh.constData(), static_cast<std::size_t>(roh.size()));
}

QString bemerkung_lesen(const TMedi_satz& s) {
    const auto laenge = static_cast<std::size_t>(qstrnlen(s.bemerkung, sizeof s.bemerkung));
    QString t = cp1252::decode(s.bemerkung, laenge);
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// ---- Window ----

namespace {

// Slot fields in their order: Edit4 .. Edit6, the kind of use, Edit7 .. Edit13.
constexpr int kSlotTexte[] = {4, 5, 6, 0, 7, 8, 9, 10, 11, 12, 13};

}  // namespace

TMediFormular::TMediFormular(Art art, const char* name, QWidget* parent)
    : TFenster(parent), art_(art), anwendungsart_nr_(art == Art::Erfassen ? 14 : 15) {
    setObjectName(QString::fromLatin1(name));
    versatz_setzen(0, 0, 40);
    formular_felder_bauen();
    formular_verbinden();
}

void TMediFormular::formular_felder_bauen() {
    for (int n = 1; n <= 15; ++n) {
        // The change window's Edit14 is its id field, built there; the entry has no Edit15.
        if ((n == 14 && art_ == Art::Aendern) || (n == 15 && art_ == Art::Erfassen)) continue;
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->installEventFilter(this);
    }
    for (int n = 1; n <= 15; ++n)
        if (Edit[n] && zeichen_grenze(n) > 0) zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
    erstes_feld_setzen(Edit[1]);  // Up there moves nowhere
    waehrung = new QLabel(this);
    medi_listen_bauen(this, ListBox);
    for (QListWidget* l : ListBox) l->setSortingEnabled(false);
    ListBox[kWirkstoffListe]->viewport()->installEventFilter(this);
    DateEdit1 = datum_feld(this, 1);
    DateEdit2 = datum_feld(this, 2);
    CurrencyEdit1 = preis_feld(this);
    Label13 = new QLabel(QStringLiteral("1"), this);
    Label13->setObjectName(QStringLiteral("Label13"));
    datum_leeren = datum_leeren_knopf(this, DateEdit1, nullptr);
    const char* const blaetter_text[] = {"", "<<", "<", ">", ">>"};
    for (int i = 1; i <= 4; ++i) {
        blaetter[i] = new QPushButton(QString::fromLatin1(blaetter_text[i]), this);
        blaetter[i]->setAutoDefault(false);
        blaetter[i]->setFocusPolicy(Qt::NoFocus);
        blaetter[i]->setFixedWidth(40);
        blaetter[i]->setObjectName(QStringLiteral("Button%1").arg(i + 4));
        connect(blaetter[i], &QPushButton::clicked, this, [this, i] { blaettern(i); });
    }
    Memo1 = bemerkung_memo(this);
    zurueck = new QPushButton(QStringLiteral("Zurück"), this);
    zurueck->setAutoDefault(false);
    connect(zurueck, &QPushButton::clicked, this, &TMediFormular::zurueck_zeigen);
}

void TMediFormular::formular_verbinden() {
    for (int n = 1; n <= kListen; ++n) {
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) {
            klick_zeit_.start();
            ListBoxClick(n, e);
        });
        // Enter on an entry picks it too; the activation that ends a double click is no pick of its own.
        connect(ListBox[n], &QListWidget::itemActivated, this, [this, n](QListWidgetItem* e) {
            if (klick_zeit_.isValid() && klick_zeit_.elapsed() <= QApplication::doubleClickInterval()) return;
            ListBoxClick(n, e);
        });
    }
    // Each change of a slot field goes into the working record at once.
    for (int n : kSlotTexte) {
        QLineEdit* f = n ? Edit[n] : anwendungsart_feld();
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!anzeigen_) dsSpeichern();
        });
    }
    connect(DateEdit2, &QLineEdit::textChanged, this, [this] {
        if (!anzeigen_) dsSpeichern();
    });
    for (int n : {1, 2, 3, 4, 5}) connect(Edit[n], &QLineEdit::textChanged, this, [this, n] { feld_geaendert(n); });
    connect(DateEdit1, &QLineEdit::textChanged, this, [this] { feld_geaendert(0); });
    // The check while typing, when the book's setting asks for it.
    connect(Edit[10], &QLineEdit::textEdited, this, [this] {
        if (stamm_satz.priscus_pruefung == 1 && priscus_gewarnt == 0) Priscus_pruefen();
    });
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        if (art_ == Art::Erfassen && DateEdit1->leer()) DateEdit1->setText(datum_text_aus(QDate::currentDate()));
    });
}

void TMediFormular::aufbauen(QWidget* kennung_zeile, QWidget* slot_extra, QWidget* unter_listen) {
    const FormularRahmen r = formular_rahmen(this);
    Panel1 = r.panel;
    Panel2 = r.leiste;

    auto* links = new QVBoxLayout;
    r.spalten->addLayout(links, 3);
    GroupBox2 = new QGroupBox(QStringLiteral("Medikamente erfassen"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* gruppe = new QVBoxLayout(GroupBox2);
    gruppe->addLayout(kopf_bauen(kennung_zeile));
    gruppe->addWidget(platz_bauen(slot_extra));
    gruppe->addStretch(1);
    links->addWidget(GroupBox2, 1);
    links->addWidget(GroupBox4 = bemerkung_gruppe(Panel1, Memo1, zurueck), 1);

    auto* rechts = new QVBoxLayout;
    r.spalten->addLayout(rechts, 2);
    rechts->addWidget(GroupBox1 = listen_gruppe(Panel1, ListBox), 1);
    if (unter_listen) rechts->addWidget(unter_listen);
}

QPushButton* TMediFormular::leisten_knopf_bauen(const char* name, const QString& text, int breite) {
    auto* b = new QPushButton(text, Panel2);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(breite);
    return b;
}

void TMediFormular::knoepfe_einreihen(std::initializer_list<QPushButton*> knoepfe) {
    auto* leiste = static_cast<QHBoxLayout*>(Panel2->layout());
    leiste->addStretch(1);
    for (QPushButton* b : knoepfe) leiste->addWidget(b);
    leiste->addStretch(1);
}

QGridLayout* TMediFormular::kopf_bauen(QWidget* kennung_zeile) {
    auto* kopf = feld_raster();
    FeldZeilen zeilen(kopf, GroupBox2);
    kopf_zeilen(zeilen, {Edit[1], Edit[2], Edit[3], CurrencyEdit1, waehrung, DateEdit1, datum_leeren},
                art_ == Art::Erfassen ? QStringLiteral("Datum ") : QStringLiteral("Datum der Behandlung "));
    zeilen.zeile(QStringLiteral("Datensatz Kennung"), kennung_zeile);
    return kopf;
}

QGroupBox* TMediFormular::platz_bauen(QWidget* slot_extra) {
    GroupBox3 = new QGroupBox(QStringLiteral("Medikamente"), GroupBox2);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* slot = feld_raster();
    GroupBox3->setLayout(slot);
    const QString texte[] = {art_ == Art::Erfassen ? QStringLiteral("Diagnose") : QStringLiteral("Beschwerden"),
                             QStringLiteral("Medikament"),
                             QStringLiteral("Anwenden am"),
                             QStringLiteral("Anwendungsart"),
                             QStringLiteral("Dosierung"),
                             QStringLiteral("Wirksamkeit"),
                             QStringLiteral("Nebenwirkungen ?"),
                             QStringLiteral("Wirkstoff"),
                             QStringLiteral("Inhalt"),
                             QStringLiteral("PZN-Nummer"),
                             QStringLiteral("Verschreibungspfl.")};
    int s = 0;
    for (int i = 0; i < 11; ++i) {
        const int n = kSlotTexte[i];
        QLineEdit* f = n ? Edit[n] : anwendungsart_feld();
        slot->addWidget(feld_beschriftung(texte[i], f, GroupBox3), s, 0);
        slot->addWidget(f, s++, 1);
    }
    DateEdit2->setFixedWidth(120);
    slot->addWidget(feld_beschriftung(QStringLiteral("Haltbar bis"), DateEdit2, GroupBox3), s, 0);
    slot->addLayout(zeile_mit({DateEdit2, haltbar_leeren}), s++, 1);
    auto* platz_zeile = new QHBoxLayout;
    platz_zeile->setSpacing(4);
    platz_zeile->addWidget(new QLabel(QStringLiteral("Medikament"), GroupBox3));
    platz_zeile->addWidget(Label13);
    platz_zeile->addSpacing(12);
    for (int i = 1; i <= 4; ++i) platz_zeile->addWidget(blaetter[i]);
    platz_zeile->addStretch(1);
    slot->addLayout(platz_zeile, s++, 0, 1, 2);
    slot->addWidget(slot_extra, s++, 0, 1, 2);
    return GroupBox3;
}

const char* TMediFormular::listen_fenster() const { return art_ == Art::Erfassen ? kMedikaErf : kMedikaAend; }

int TMediFormular::zeichen_grenze(int n) const {
    if (n >= 1 && n <= 10) return 40;
    if (art_ == Art::Aendern && (n == 12 || n == 13)) return 40;
    return 0;
}

void TMediFormular::opener_setzen(std::function<void()> gespeichert, std::function<void()> geschlossen) {
    gespeichert_ = std::move(gespeichert);
    geschlossen_ = std::move(geschlossen);
}

void TMediFormular::dsSpeichern() {
    platz_schreiben(arbeitssatz(), medikament_nr_,
                    {Edit[4]->text(), Edit[5]->text(), Edit[6]->text(), anwendungsart_feld()->text(), Edit[7]->text(),
                     Edit[8]->text(), Edit[9]->text(), Edit[10]->text(), Edit[11]->text(), Edit[12]->text(),
                     Edit[13]->text(), DateEdit2->leer() ? QString() : DateEdit2->text()});
}

void TMediFormular::dsAnzeigen() {
    const Medikamentplatz p = platz_lesen(arbeitssatz(), medikament_nr_);
    const bool vorher = anzeigen_;
    anzeigen_ = true;
    const QString texte[] = {p.beschwerden,
                             p.medikament,
                             p.anwenden_am,
                             p.anwendungsart,
                             p.dosierung,
                             p.wirksamkeit,
                             p.nebenwirkungen,
                             p.wirkstoff,
                             p.inhalt,
                             p.pzn_nummer,
                             p.verschreibungspflichtig};
    for (int i = 0; i < 11; ++i) {
        QLineEdit* f = kSlotTexte[i] ? Edit[static_cast<std::size_t>(kSlotTexte[i])] : anwendungsart_feld();
        if (f->text() != texte[i]) f->setText(texte[i]);
    }
    DateEdit2->setText(p.haltbar_bis);
    anzeigen_ = vorher;
    Label13->setText(QString::number(medikament_nr_));
}

void TMediFormular::blaettern(int wohin) {
    dsSpeichern();
    switch (wohin) {
        case 1: medikament_nr_ = 1; break;
        case 2:
            if (medikament_nr_ > 1) --medikament_nr_;
            break;
        case 3:
            if (medikament_nr_ < kPlaetze) ++medikament_nr_;
            break;
        case 4: medikament_nr_ = kPlaetze; break;
        default: break;
    }
    dsAnzeigen();
    if (wohin == 3) {
        fokus_setzen(Edit[4]);
        liste_zeigen(4);
    }
}

QString TMediFormular::listen_titel(int n) const { return medi_listen_titel(n); }

void TMediFormular::liste_zeigen(int n) {
    if (!medi_liste_zeigen(ListBox, n)) return;
    GroupBox1->setTitle(listen_titel(n));
}

int TMediFormular::gezeigte_liste() const { return medi_gezeigte_liste(ListBox); }

void TMediFormular::listen_laden() { medi_listen_laden(ListBox, listen_fenster()); }

void TMediFormular::fokus_setzen(QWidget* w) { fokus_gehalten(w, fokus_halten_); }

void TMediFormular::EditClick(int n) {
    if (art_ == Art::Erfassen) bemerkung_offen_ = false;
    feld_betreten(n);
}

void TMediFormular::feld_betreten(int n) {
    if (n < 1 || n > kListen) return;
    liste_zeigen(n);
    if (n == kWirkstoffListe && art_ == Art::Erfassen) Priscus_pruefen();
}

void TMediFormular::feld_geaendert(int n) {
    if (anzeigen_) return;
    // A new header or complaint: the next ingredient is checked again while it is typed.
    if (n != 5 || art_ == Art::Aendern) priscus_gewarnt = 0;
}

void TMediFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    QLineEdit* feld = n == 14 ? anwendungsart_feld() : Edit[n];
    if (art_ == Art::Aendern && (n == 10 || n == 11 || n == 12 || n == 13)) priscus_gewarnt = 0;
    if (art_ == Art::Erfassen && (n == 12 || n == 13 || n == 14)) priscus_gewarnt = 0;
    feld->setText(eintrag->text());
    // Where the focus goes next, which list is shown and its caption.
    struct Weiter {
        QWidget* ziel;
        int liste;
        QString titel;
    };
    Weiter w{nullptr, n, {}};
    switch (n) {
        case 1: w = {Edit[2], 2, besuch_slot(3, "Behandelnder Arzt")}; break;
        case 2: w = {Edit[3], 3, QStringLiteral("Patient")}; break;
        case 3: w = {Edit[4], 4, QStringLiteral("Beschwerden")}; break;
        case 4: w = {Edit[5], 5, QStringLiteral("Medikament")}; break;
        case 5: w = {Edit[6], 6, QStringLiteral("Anwenden am")}; break;
        case 6: w = {anwendungsart_feld(), 14, QStringLiteral("Anwendungsart")}; break;
        case 14: w = {Edit[7], 7, QStringLiteral("Dosierung")}; break;
        case 7: w = {Edit[8], 8, QStringLiteral("Wirksamkeit")}; break;
        case 8:
            w = {Edit[9], 9, art_ == Art::Aendern ? QStringLiteral("Nebenwirkung") : QStringLiteral("Nebenwirkungen")};
            break;
        case 9: w = {Edit[10], 10, QStringLiteral("Wirkstoff")}; break;
        case 10: w = {Edit[11], 11, QStringLiteral("Inhalt")}; break;
        case 11: w = {Edit[12], 12, QStringLiteral("PZN-Nummer")}; break;
        case 12: w = {Edit[13], 13, QStringLiteral("Verschreibungspflichtig")}; break;
        case 13: w = {DateEdit2, 13, listen_titel(13)}; break;
        default: break;
    }
    if (w.ziel) fokus_setzen(w.ziel);
    liste_zeigen(w.liste);
    GroupBox1->setTitle(w.titel);
    if (n == kWirkstoffListe) Priscus_pruefen();
}

void TMediFormular::Priscus_pruefen() {
    const QStringList treffer = priscus_treffer(Edit[10]->text());
    for (const QString& wirkstoff : treffer) {
        TPris1 warnung(this);
        warnung.wirkstoff_setzen(wirkstoff);
        modal_zeigen(&warnung);
        priscus_gewarnt = 1;
    }
}

void TMediFormular::bemerkung_zeigen() {
    bemerkung_offen_ = true;
    // The pick lists rest while the remark is edited.
    GroupBox1->setEnabled(false);
    bemerkung_umschalten(this, true, GroupBox2, GroupBox4, Memo1, Edit[1], fokus_halten_);
}

void TMediFormular::zurueck_zeigen() {
    bemerkung_offen_ = false;
    GroupBox1->setEnabled(true);
    bemerkung_umschalten(this, false, GroupBox2, GroupBox4, Memo1, Edit[1], fokus_halten_);
}

Medikamentkopf TMediFormular::kopf_lesen(const QString& kennung_text) const {
    Medikamentkopf k;
    k.fachrichtung = Edit[1]->text();
    k.arzt = Edit[2]->text();
    k.patient = Edit[3]->text();
    k.datum = DateEdit1->text();
    k.preis_text = CurrencyEdit1->text();
    k.kennung_text = kennung_text;
    k.bemerkung = Memo1->toPlainText();
    return k;
}

bool TMediFormular::daten_pruefen() {
    dsSpeichern();
    TDatumEdit* falsch = falsches_datum({DateEdit1, DateEdit2});
    for (int n = 1; !falsch && n <= kPlaetze; ++n)
        if (!datum_gueltig_oder_leer(platz_lesen(arbeitssatz(), n).haltbar_bis)) {
            medikament_nr_ = n;
            dsAnzeigen();
            falsch = DateEdit2;
        }
    if (!falsch) return true;
    meldung(kMediFalschesDatum, MeldungArt::Information);
    falsch->setFocus();
    return false;
}

void TMediFormular::kopf_leeren() {
    for (int n : {1, 2, 3}) Edit[n]->clear();
    DateEdit1->leeren();
}

void TMediFormular::reject() {
    formular_verwerfen(this, schliessen_erlaubt_, [this] { nach_schliessen(); });
}

void TMediFormular::nach_schliessen() {
    if (geschlossen_) geschlossen_();
    if (aufruf_aus_editor == 0)
        medi_haupt_zurueckkehren();
    else
        fenster_offen = 1;
    eigenstaendig_machen(this);
    hide();
}

int TMediFormular::feld_nummer(const QObject* o) const {
    for (int n = 1; n <= 15; ++n)
        if (Edit[n] && o == Edit[n]) return n;
    return 0;
}

bool TMediFormular::eventFilter(QObject* o, QEvent* e) {
    if (o == Memo1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        bemerkung_offen_ = true;
        tasten_navigation_setzen(false);
        (void)zeilenumbruch_einfuegen(Memo1);  // not into a full remark, whose end the save would cut
        return false;
    }
    if (o == ListBox[kWirkstoffListe]->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // A click beside the entries checks the ingredient all the same.
        auto* m = static_cast<QMouseEvent*>(e);
        if (!ListBox[kWirkstoffListe]->itemAt(m->position().toPoint())) Priscus_pruefen();
        return false;
    }
    const int nr = feld_nummer(o);
    // The field's pick list: list n for Edit n, list 14 for the kind of use.
    const int liste = nr == anwendungsart_nr_ ? 14 : (nr >= 1 && nr <= 13 ? nr : 0);
    switch (e->type()) {
        case QEvent::FocusIn:
            if (!liste || !fokus_zeigt_liste(e, fokus_halten_)) break;
            if (art_ == Art::Aendern && liste == kWirkstoffListe)
                liste_zeigen(liste);  // no check here
            else
                feld_betreten(liste);
            break;
        case QEvent::MouseButtonPress:
            if (liste) {
                if (art_ == Art::Aendern && liste == kWirkstoffListe)
                    liste_zeigen(liste);
                else
                    EditClick(liste);
            } else if (o == DateEdit1 || o == DateEdit2) {
                if (art_ == Art::Erfassen) bemerkung_offen_ = false;
            }
            break;
        case QEvent::KeyPress:
            if (o == Edit[4]) heute_bei_pfeil(e, DateEdit1);
            break;
        default: break;
    }
    return TFenster::eventFilter(o, e);
}

QPushButton* TMediFormular::archiv_knopf_bauen(const QString& text) {
    archiv = new QPushButton(text, this);
    archiv->setObjectName(QStringLiteral("Button9"));
    archiv->setAutoDefault(false);
    return archiv;
}

void TMediFormular::daten_zeigen() {
    GroupBox4->hide();
    GroupBox2->show();
    GroupBox1->setEnabled(true);
    bemerkung_offen_ = false;
    tasten_navigation_setzen(true);
}

void TMediFormular::Button3Click() {
    schliessen_erlaubt_ = true;
    if (aufruf_aus_editor == 0)
        medi_haupt_erneuern();
    else
        fenster_offen = 1;
    reject();
}

void TMediFormular::Button9Click() {
    dsSpeichern();
    Tmedika_arch_erf::aus_fenster_oeffnen({Edit[1]->text(), Edit[2]->text(), Edit[3]->text(), DateEdit1->text(),
                                           CurrencyEdit1->text(), Memo1->toPlainText(), Edit[4]->text(),
                                           Edit[5]->text(), Edit[6]->text(), anwendungsart_feld()->text(),
                                           Edit[7]->text(), Edit[8]->text(), Edit[9]->text(), Edit[10]->text(),
                                           Edit[11]->text(), Edit[12]->text(), Edit[13]->text(), DateEdit2->text()});
}
