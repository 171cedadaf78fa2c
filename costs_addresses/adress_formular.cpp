/*
 * Builds an address form of twelve labelled fields and couples the first six to choice lists.
 * Entering or clicking one of these fields shows its list; picking an entry fills the field and
 * moves on to the next one. Fields and lists are numbered from 1, while the text and length tables
 * start at 0, hence the n - 1 throughout. AdressFelder carries the twelve values in and out.
 */
#include "costs_addresses/adress_formular.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/gui/anordnung.h"
#include "platform/gui/zeichengrenze.h"

namespace {

const char* const kBeschriftung[AdressFormular::kFelder] = {"Anrede", "Fachrichtung", "Vorname", "Name",
                                                           "Strasse", "Plz/Ort",      "Telefon", "Fax",
                                                           "Mobil",  "Email",        "Internet", "Bemerkung"};
// Capacities of the record fields; only "Bemerkung" says so when a key is refused.
constexpr int kLaenge[AdressFormular::kFelder] = {30, 60, 60, 60, 60, 60, 30, 30, 30, 80, 80, 60};
// One title per list, so a form may be created with at most seven lists.
const char* const kListenTitel[7] = {"Anrede",  "Fachrichtung", "Vorname",           "Name",
                                     "Strasse", "Plz./Ort",     "Vorhandene Adressen"};

}  // namespace

AdressFormular::AdressFormular(int listen, QString (*liste_name)(int), QWidget* parent)
    : AuswahlFormular(listen, liste_name, QStringLiteral("Adressdaten"), QStringLiteral("GroupBox1"),
                      QStringLiteral("Name, Vorname"), parent) {
    // The group box comes first because felder_anlegen() uses it as parent and lays its grid on
    // it.
    GroupBox1 = felder_gruppe();
    felder_anlegen();
    listen_anlegen(240);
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
    // The last field gets its limit here instead of through setMaxLength(), which would drop
    // surplus characters silently.
    zeichen_grenze_setzen(Edit[kFelder], kLaenge[kFelder - 1]);
    raster->setRowStretch(kFelder, 1);
    raster->setColumnStretch(1, 1);
    tab_folge_setzen(std::vector<QWidget*>(Edit.begin(), Edit.end()));
    erstes_feld_setzen(Edit[1]);
    tasten_setzen();
}

// Down stops in the e-mail field; the internet address and the remark keep the focus on both.
void AdressFormular::tasten_setzen() {
    tasten_ziel_setzen(Edit[10], Qt::Key_Down, nullptr);
    for (int n : {11, 12}) {
        tasten_ziel_setzen(Edit[n], Qt::Key_Down, nullptr);
        tasten_ziel_setzen(Edit[n], Qt::Key_Up, nullptr);
    }
}

// The values are assigned by position, so this order must match the member order of AdressFelder
// and the array in felder_setzen().
AdressFelder AdressFormular::felder() const {
    auto t = [this](int n) { return Edit[n]->text(); };
    return {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12)};
}

void AdressFormular::felder_setzen(const AdressFelder& f) {
    const QString werte[kFelder] = {f.anrede,  f.fachrichtung, f.vorname, f.name,  f.strasse,  f.plz_ort,
                                    f.telefon, f.fax,          f.mobil,   f.email, f.internet, f.bemerkung};
    for (int n = 1; n <= kFelder; ++n) Edit[n]->setText(werte[n - 1]);
}

// Clears fields 1 to bis, which must not exceed kFelder. With 11, for example, the remark in field
// 12 survives; with 0 nothing is cleared.
void AdressFormular::felder_leeren(int bis) {
    for (int n = 1; n <= bis; ++n) Edit[n]->clear();
}

void AdressFormular::liste_zeigen(int n) {
    if (n < 1 || n > listen_anzahl()) return;
    liste_allein_zeigen(n, QString::fromUtf8(kListenTitel[n - 1]));
}

// The mouse press is watched as well because clicking a field that already has the focus brings no
// FocusIn. The event is passed on afterwards, so the field still handles it normally.
bool AdressFormular::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        for (int n = 1; n <= 6; ++n)
            if (o == Edit[n]) liste_zeigen(n);
    return TFenster::eventFilter(o, e);
}

// A pick in list 2 fills Edit[2], then focuses Edit[3] and shows list 3. List 6 fills its field
// and stays, and list 7 is ignored here because it belongs to no single field.
void AdressFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag || n > 6) return;
    Edit[n]->setText(eintrag->text());
    if (n < 6) {
        Edit[n + 1]->setFocus();
        // Called directly because setFocus() delivers no FocusIn while the window is inactive.
        liste_zeigen(n + 1);
    }
}
