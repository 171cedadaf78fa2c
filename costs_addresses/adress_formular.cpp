#include "costs_addresses/adress_formular.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/auswahllisten.h"

namespace {

const char* const kBeschriftung[AdressFormular::kFelder] = {"Anrede", "Fachrichtung", "Vorname", "Name",
                                                           "Strasse", "Plz/Ort",      "Telefon", "Fax",
                                                           "Mobil",  "Email",        "Internet", "Bemerkung"};
// Capacities of the record fields; only "Bemerkung" says so when a key is refused.
constexpr int kLaenge[AdressFormular::kFelder] = {30, 60, 60, 60, 60, 60, 30, 30, 30, 80, 80, 60};
const char* const kListenTitel[7] = {"Anrede",  "Fachrichtung", "Vorname",           "Name",
                                     "Strasse", "Plz./Ort",     "Vorhandene Adressen"};

}  // namespace

AdressFormular::AdressFormular(int listen, QString (*liste_name)(int), QWidget* parent)
    : TFenster(parent), listen_(listen), liste_name_(liste_name) {
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(8, 8, 8, 8);
    spalten->setSpacing(8);
    GroupBox1 = new QGroupBox(QStringLiteral("Adressdaten"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox3 = new QGroupBox(QStringLiteral("Name, Vorname"), Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    spalten->addWidget(GroupBox1, 3);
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

    felder_anlegen();
    listen_anlegen();
}

void AdressFormular::felder_anlegen() {
    auto* raster = new QGridLayout(GroupBox1);
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(4);
    for (int n = 1; n <= kFelder; ++n) {
        Label[n] = new QLabel(QString::fromUtf8(kBeschriftung[n - 1]), GroupBox1);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
        Edit[n] = new QLineEdit(GroupBox1);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(300);
        Label[n]->setBuddy(Edit[n]);
        raster->addWidget(Label[n], n - 1, 0);
        raster->addWidget(Edit[n], n - 1, 1);
        if (n <= 6) Edit[n]->installEventFilter(this);
        if (n < kFelder) Edit[n]->setMaxLength(kLaenge[n - 1]);
    }
    zeichen_grenze_setzen(Edit[kFelder], kLaenge[kFelder - 1]);
    raster->setRowStretch(kFelder, 1);
    raster->setColumnStretch(1, 1);
    for (int n = 1; n < kFelder; ++n) setTabOrder(Edit[n], Edit[n + 1]);
    erstes_feld_setzen(Edit[1]);
}

void AdressFormular::listen_anlegen() {
    auto* spalte = new QVBoxLayout(GroupBox3);
    for (int n = 1; n <= listen_; ++n) {
        ListBox[n] = new QListWidget(GroupBox3);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        ListBox[n]->setFocusPolicy(Qt::ClickFocus);
        ListBox[n]->setMinimumWidth(240);
        spalte->addWidget(ListBox[n]);
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
        if (n > 1) ListBox[n]->hide();
    }
}

QPushButton* AdressFormular::knopf(int nummer, const QString& text) {
    QPushButton* b = leisten_knopf(Panel2, nummer, text);
    auto* leiste = static_cast<QHBoxLayout*>(Panel2->layout());
    leiste->insertWidget(leiste->count() - 1, b);
    return b;
}

AdressFelder AdressFormular::felder() const {
    auto t = [this](int n) { return Edit[n]->text(); };
    return {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12)};
}

void AdressFormular::felder_setzen(const AdressFelder& f) {
    const QString werte[kFelder] = {f.anrede,  f.fachrichtung, f.vorname, f.name,  f.strasse,  f.plz_ort,
                                    f.telefon, f.fax,          f.mobil,   f.email, f.internet, f.bemerkung};
    for (int n = 1; n <= kFelder; ++n) Edit[n]->setText(werte[n - 1]);
}

void AdressFormular::felder_leeren(int bis) {
    for (int n = 1; n <= bis; ++n) Edit[n]->clear();
}

void AdressFormular::liste_zeigen(int n) {
    if (n < 1 || n > listen_) return;
    for (int i = 1; i <= listen_; ++i) ListBox[i]->setVisible(i == n);
    GroupBox3->setTitle(QString::fromUtf8(kListenTitel[n - 1]));
}

int AdressFormular::gezeigte_liste() const {
    for (int i = 1; i <= listen_; ++i)
        if (!ListBox[i]->isHidden()) return i;
    return 0;
}

void AdressFormular::listen_laden() {
    for (int n = 1; n <= listen_; ++n) {
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(liste_name_(n)));
    }
}

bool AdressFormular::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        for (int n = 1; n <= 6; ++n)
            if (o == Edit[n]) liste_zeigen(n);
    return TFenster::eventFilter(o, e);
}

void AdressFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag || n > 6) return;
    Edit[n]->setText(eintrag->text());
    if (n < 6) {
        Edit[n + 1]->setFocus();
        liste_zeigen(n + 1);
    }
}
