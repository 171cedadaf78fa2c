#include "costs_addresses/zuzahlung_formular.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {
const char* const kBeschriftung[ZuzahlungFormular::kTextfelder] = {"Fachrichtung", "Arzt/Apotheke *", "Patient",
                                                                   "Anlass", "Kosten für"};
// Caption of the pick-list group when a field is clicked (the remark is list 6).
const char* const kListenTitel[6] = {"Fachrichtung", "Behandelnder Arzt", "Patient",
                                     "Anlass",       "Kosten für",        "Bemerkung"};
}  // namespace

ZuzahlungFormular::ZuzahlungFormular(const QString& gruppe, const QString& bemerkung_name,
                                     QString (*liste_name)(int), QWidget* parent)
    : TFenster(parent), liste_name_(liste_name) {
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(8, 8, 8, 8);
    spalten->setSpacing(8);
    GroupBox2 = new QGroupBox(gruppe, Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox3 = new QGroupBox(QStringLiteral("Fachrichtung"), Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    spalten->addWidget(GroupBox2, 3);
    spalten->addWidget(GroupBox3, 2);
    haupt->addWidget(Panel1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(8, 6, 8, 6);
    leiste->addStretch(1);
    leiste->addStretch(1);
    haupt->addWidget(Panel2);

    // The fields.
    raster_ = new QGridLayout(GroupBox2);
    raster_->setHorizontalSpacing(8);
    raster_->setVerticalSpacing(5);
    auto beschriftung = [this](const QString& text, int zeile, QWidget* feld) {
        auto* l = new QLabel(text, GroupBox2);
        l->setBuddy(feld);
        raster_->addWidget(l, zeile, 0);
        return l;
    };
    for (int n = 1; n <= kTextfelder; ++n) {
        Edit[n] = new QLineEdit(GroupBox2);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(260);
        zeichen_grenze_setzen(Edit[n], zeichen_grenze(n));
        beschriftung(QString::fromUtf8(kBeschriftung[n - 1]), n - 1, Edit[n]);
        raster_->addWidget(Edit[n], n - 1, 1, 1, 2);
        Edit[n]->installEventFilter(this);
    }
    DateEdit1 = new TDatumEdit(GroupBox2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton1 = new QToolButton(GroupBox2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("×"));
    SpeedButton1->setToolTip(QStringLiteral("Datum löschen"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    beschriftung(QStringLiteral("Datum *"), 5, DateEdit1);
    auto* datum_zeile = new QHBoxLayout;
    datum_zeile->addWidget(DateEdit1);
    datum_zeile->addWidget(SpeedButton1);
    datum_zeile->addStretch(1);
    raster_->addLayout(datum_zeile, 5, 1, 1, 2);

    Bemerkung = new QLineEdit(GroupBox2);
    Bemerkung->setObjectName(bemerkung_name);
    zeichen_grenze_setzen(Bemerkung, zeichen_grenze(6));
    Bemerkung->installEventFilter(this);
    beschriftung(QStringLiteral("Bemerkung"), 6, Bemerkung);
    raster_->addWidget(Bemerkung, 6, 1, 1, 2);

    CurrencyEdit1 = new TWaehrungEdit(GroupBox2);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->anzeigeformat_setzen(QStringLiteral(",0.00;-,0.00"));
    CurrencyEdit1->null_leer_setzen(false);
    CurrencyEdit1->installEventFilter(this);
    Label8 = new QLabel(GroupBox2);
    Label8->setObjectName(QStringLiteral("Label8"));
    beschriftung(QStringLiteral("Betrag *"), 8, CurrencyEdit1);
    auto* betrag_zeile = new QHBoxLayout;
    betrag_zeile->addWidget(CurrencyEdit1);
    betrag_zeile->addWidget(Label8);
    betrag_zeile->addStretch(1);
    raster_->addLayout(betrag_zeile, 8, 1, 1, 2);
    auto* pflicht = new QLabel(QStringLiteral("* Pflichtfelder"), GroupBox2);
    raster_->addWidget(pflicht, 9, 1, 1, 2);
    raster_->setRowStretch(10, 1);
    raster_->setColumnStretch(1, 1);

    // The pick lists, one visible at a time.
    auto* spalte = new QVBoxLayout(GroupBox3);
    for (int n = 1; n <= kListen; ++n) {
        ListBox[n] = new QListWidget(GroupBox3);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        ListBox[n]->setFocusPolicy(Qt::ClickFocus);
        ListBox[n]->setMinimumWidth(220);
        spalte->addWidget(ListBox[n]);
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
        if (n > 1) ListBox[n]->hide();
    }

    connect(SpeedButton1, &QToolButton::clicked, DateEdit1, &TDatumEdit::leeren);
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(heute_setzen());
    });
    erstes_feld_setzen(Edit[1]);
}

QPushButton* ZuzahlungFormular::knopf(int nummer, const QString& text) {
    QPushButton* b = leisten_knopf(Panel2, nummer, text);
    auto* leiste = static_cast<QHBoxLayout*>(Panel2->layout());
    leiste->insertWidget(leiste->count() - 1, b);
    return b;
}

void ZuzahlungFormular::reihenfolge_setzen(const std::initializer_list<QWidget*>& steuerelemente) {
    QWidget* vorher = nullptr;
    for (QWidget* w : steuerelemente) {
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    }
}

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

void ZuzahlungFormular::felder_setzen(const ZuzFelder& f) {
    Edit[1]->setText(f.fachrichtung);
    Edit[2]->setText(f.arzt_apotheke);
    Edit[3]->setText(f.patient);
    Edit[4]->setText(f.anlass);
    Edit[5]->setText(f.kosten_fuer);
    DateEdit1->setText(f.datum);
    Bemerkung->setText(f.bemerkung);
}

void ZuzahlungFormular::liste_zeigen(int n, const QString& titel) {
    if (n < 1 || n > 6) return;
    for (int i = 1; i <= kListen; ++i) ListBox[i]->setVisible(i == n);
    GroupBox3->setTitle(titel.isEmpty() ? QString::fromUtf8(kListenTitel[n - 1]) : titel);
}

int ZuzahlungFormular::gezeigte_liste() const {
    for (int i = 1; i <= kListen; ++i)
        if (!ListBox[i]->isHidden()) return i;
    return 0;
}

void ZuzahlungFormular::listen_laden() {
    for (int n = 1; n <= kListen; ++n) {
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(liste_name_(n)));
    }
}

void ZuzahlungFormular::vorbereiten_gemeinsam() {
    fenster_faerben(this);
    Label8->setText(stamm_satz.waehrungsbezeichnung.get());
    listen_laden();
    liste_zeigen(1);
}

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
            if (n > 0 || o == CurrencyEdit1) feld_geklickt();
            break;
        case QEvent::KeyRelease:
            if (o == CurrencyEdit1) betrag_taste();
            break;
        default: break;
    }
    return TFenster::eventFilter(o, e);
}

void ZuzahlungFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag || n > 6) return;
    if (n == 6) {
        Bemerkung->setText(eintrag->text());
        return;
    }
    Edit[n]->setText(eintrag->text());
    const Weiter w = nach_auswahl(n);
    if (w.fokus) w.fokus->setFocus();
    // The list after the focus moved, so its caption is the pick's, not the field's own.
    liste_zeigen(n < 5 ? n + 1 : 5, w.titel);
}
