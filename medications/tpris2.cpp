/*
 * Lets the user keep personal active-ingredient names and compare them with the PRISCUS list. A
 * single static pointer holds the window: oeffnen replaces it with a fresh one, fills it and shows
 * it. Names go from the entry field into the stored list, are read back from there and reach
 * ListBox1, which is sorted again after each fill. Saving and deleting both take the name from
 * Edit1.
 */
#include "medications/tpris2.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/priscus.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"

namespace {
// QPointer turns null by itself when the window is destroyed, which closing brings about through
// WA_DeleteOnClose. So the null tests in instanz, offen and schliessen need no clean-up code to
// hold.
QPointer<TPris2>& zeiger() {
    static QPointer<TPris2> p;
    return p;
}

// Alphabetical regardless of case, as the list is set up.
void alphabetisch(QListWidget* liste) {
    // The texts are copied out first because clear() deletes the items. The stable sort leaves
    // names that differ only in case in their former order.
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
    std::stable_sort(t.begin(), t.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    liste->clear();
    liste->addItems(t);
}

// Adds the names the list does not hold yet (regardless of case), keeping it alphabetical.
void namen_zeigen(QListWidget* liste, const QStringList& namen) {
    for (const QString& n : namen) {
        if (!wirkstoff_zeigbar(n)) continue;
        // The search covers names added earlier in this loop, so repeats within `namen` are
        // dropped too: with "Diazepam" in the list, "diazepam" and two "Zolpidem" add one row.
        bool da = false;
        for (int i = 0; i < liste->count() && !da; ++i)
            da = QString::compare(liste->item(i)->text(), n, Qt::CaseInsensitive) == 0;
        if (!da) liste->addItem(n);
    }
    alphabetisch(liste);
}
}  // namespace

TPris2* TPris2::instanz() {
    if (!zeiger()) zeiger() = new TPris2;
    return zeiger();
}

bool TPris2::offen() { return zeiger() && zeiger()->isVisible(); }

TPris2* TPris2::oeffnen(const QString& wirkstoff) {
    // A new window each time, as "Bearbeiten" opens it.
    if (zeiger()) zeiger()->deleteLater();
    // The old window is destroyed only when the event loop runs again. Overwriting the pointer now
    // sends later calls to the new one, and the old window's end does not null it.
    zeiger() = new TPris2;
    TPris2* f = zeiger();
    f->ListBox1->clear();
    f->Edit1->setText(wirkstoff);
    f->Priscus_lesen();
    ohne_warten_zeigen(f);
    return f;
}

void TPris2::schliessen() {
    if (zeiger()) zeiger()->close();
}

TPris2::TPris2(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TPris2"));
    setWindowTitle(QStringLiteral("Wirkstoffe erfassen/ansehen"));
    hilfe_kontext_setzen(3710);
    versatz_setzen(0, 0, 20);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(kopf_bauen());
    haupt->addWidget(liste_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    int n = 0;
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
        b->setObjectName(QStringLiteral("Button%1").arg(++n));
    Button5->setAutoDefault(false);

    verbindungen();
}

QWidget* TPris2::kopf_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* oben = new QHBoxLayout(Panel1);
    oben->setContentsMargins(8, 8, 8, 8);
    auto* l1 = new QLabel(QStringLiteral("Wirkstoff"), Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(260);
    l1->setBuddy(Edit1);
    Button5 = new QPushButton(QStringLiteral("Vergleichen"), Panel1);
    Label2 = new QLabel(QStringLiteral("0"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(40);
    oben->addWidget(l1);
    oben->addWidget(Edit1, 1);
    oben->addWidget(Button5);
    oben->addSpacing(12);
    oben->addWidget(new QLabel(QStringLiteral("Anz."), Panel1));
    oben->addWidget(Label2);
    return Panel1;
}

QWidget* TPris2::liste_bauen() {
    auto* mitte = new QFrame(this);
    mitte->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* ml = new QVBoxLayout(mitte);
    ml->setContentsMargins(8, 8, 8, 8);
    ListBox1 = new QListWidget(mitte);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumSize(380, 320);
    ml->addWidget(ListBox1);
    return mitte;
}

QWidget* TPris2::knopfleiste_bauen() {
    Button1 = new QPushButton(QStringLiteral("Speichern"), this);
    Button2 = new QPushButton(QStringLiteral("Lesen"), this);
    Button3 = new QPushButton(QStringLiteral("Löschen"), this);
    Button4 = new QPushButton(QStringLiteral("Beenden"), this);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
    }
    Panel2 = knopfleiste(this, {Button1, Button2, Button3, Button4}, QStringLiteral("Panel2"));
    Panel2->layout()->setContentsMargins(8, 8, 8, 8);
    return Panel2;
}

void TPris2::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TPris2::Priscus_speichern);
    connect(Button2, &QPushButton::clicked, this, &TPris2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TPris2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QWidget::close);
    connect(Button5, &QPushButton::clicked, this, &TPris2::Button5Click);
    // Button3Click deletes the name in Edit1, not the selected row, so this copy is what makes a
    // click followed by "Löschen" work.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (e) Edit1->setText(e->text());
    });
}

// Adds to the window's list and takes nothing out, so callers that need removed names gone clear
// ListBox1 first. A save only adds and skips that.
void TPris2::Priscus_lesen() {
    const auto namen = eigene_wirkstoffe_in_auswahl();
    if (!namen) return;  // no own list yet: the count keeps its text
    namen_zeigen(ListBox1, *namen);
    // Counts the names read, before the filter and the duplicate check, so it can exceed the
    // number of rows: five showable names with two equal ones give 5 beside four rows.
    Label2->setText(QString::number(namen->size()));
}

void TPris2::Priscus_speichern() {
    const QString name = Edit1->text();
    if (name.isEmpty()) return;
    if (!eigenen_wirkstoff_speichern(name)) {
        meldung(kPrisSpeicherFehler, MeldungArt::Fehler);  // the name stays in the field
        return;
    }
    Priscus_lesen();
    Edit1->clear();
}

void TPris2::Button2Click() {
    ListBox1->clear();
    Priscus_lesen();
}

void TPris2::Button3Click() {
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        meldung(kPrisWirkstoffMarkieren, MeldungArt::Information);
        return;
    }
    const int nr = eigenen_wirkstoff_finden(name);
    // The short-circuit order matters: no question when the name is not found (nr not above 0), no
    // deletion without "Ja", and the error message only when a confirmed deletion fails.
    if (nr > 0 && frage(pris_loesch_frage(name), MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja &&
        !eigenen_wirkstoff_entfernen(nr, name))
        meldung(kPrisLoeschFehler, MeldungArt::Fehler);
    // Reached after a deletion as well as after a refusal, a failure or an unknown name. The list
    // must be emptied, since Priscus_lesen would keep the deleted row.
    Edit1->clear();
    ListBox1->clear();
    Priscus_lesen();
}

void TPris2::Button5Click() {
    ListBox1->clear();
    auto namen = eigene_wirkstoffe_lesen();
    if (!namen) {
        // No own list yet: it is created and takes the name in the field.
        if (!eigene_wirkstoffe_anlegen()) {
            meldung(kPrisSpeicherFehler, MeldungArt::Fehler);
            return;
        }
        if (!Edit1->text().isEmpty()) {
            if (!eigenen_wirkstoff_speichern(Edit1->text())) meldung(kPrisSpeicherFehler, MeldungArt::Fehler);
        }
        namen = eigene_wirkstoffe_lesen();
    }
    // Label2 is left alone, so beside a comparison it still shows the count of the last load.
    for (const QString& n : eigene_nicht_in_priscus(namen.value_or(QStringList())))
        if (wirkstoff_zeigbar(n)) ListBox1->addItem(n);
    alphabetisch(ListBox1);
}
