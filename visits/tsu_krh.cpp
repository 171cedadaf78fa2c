#include "tsu_krh.h"
#include "storage/auswahl_namen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/datum.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/short_string.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/spalten_layout.h"
#include "visits/suchfenster.h"
#include "visits/tform9.h"
#include "visits/tk_r_bearbeiten.h"

namespace {

// Stay label slot k (1..21).
QString L(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

// Slot of the label of choice 1..8.
int slot_der_wahl(int nr) { return nr == 8 ? 12 : nr + 1; }

const char* const kEntwurf[9] = {"Name Klinik/Reha", "Patient",           "Eingewiesen von",
                                 "Diagnose",         "Chefarzt",          "Stationsarzt",
                                 "Behandelnder Arzt", "Station",          "Datum"};

const QString kDatumWahl = QStringLiteral("Datum des Aufenthalts");

}  // namespace

Tsu_krh::Tsu_krh(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Tsu_krh"));
    setWindowTitle(QStringLiteral("Daten in Klinik/Reha suchen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(1560);
    // The search has no key handling of its own.
    tasten_navigation_setzen(false);

    GroupBox1 = new QGroupBox(QStringLiteral("Auswahlkriterien"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kriterien = new QGridLayout(GroupBox1);
    kriterien->setVerticalSpacing(5);
    for (int i = 0; i < 9; ++i) {
        RadioButton[i + 1] = new QRadioButton(QString::fromUtf8(kEntwurf[i]), GroupBox1);
        RadioButton[i + 1]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    }
    ComboBox1 = vergleich_bauen(GroupBox1);
    DateEdit1 = new TDatumEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setFixedWidth(110);
    for (int i = 0; i < 8; ++i) kriterien->addWidget(RadioButton[i + 1], i, 0, 1, 3);
    kriterien->addWidget(RadioButton[9], 8, 0);
    kriterien->addWidget(ComboBox1, 8, 1);
    kriterien->addWidget(DateEdit1, 8, 2);
    kriterien->setColumnStretch(0, 1);

    const Suchbegriff begriff = suchbegriff_bauen(this);
    GroupBox3 = begriff.box;
    Label1 = begriff.label;
    Edit1 = begriff.edit;
    CheckBox1 = begriff.exakt;

    for (int i = 0; i < 8; ++i) {
        ListBox[i + 1] = new QListWidget(this);
        connect(ListBox[i + 1], &QListWidget::itemClicked, this,
                [this, i](QListWidgetItem* e) { ListBoxClick(i + 1, e); });
    }
    GroupBox2 = suchlisten_bauen(this, ListBox.alle(), 240);

    const Suchknoepfe k = suchfenster_anordnen(this, GroupBox1, GroupBox3, GroupBox2, 8);
    Panel1 = k.panel;
    Button1 = k.knopf[0];
    Button2 = k.knopf[1];
    Button3 = k.knopf[2];
    resize(600, 380);

    wahl_verbinden(this, RadioButton.alle(), [this](int nr) { RadioButtonClick(nr); });
    connect(DateEdit1, &TDatumEdit::geklickt, this, &Tsu_krh::DateEdit1Click);
    connect(Button1, &QPushButton::clicked, this, &Tsu_krh::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tsu_krh::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tsu_krh::Button3Click);

    ComboBox1->setEnabled(false);
    DateEdit1->setEnabled(false);
}

int Tsu_krh::gewaehlt() const { return gewaehlte_wahl(RadioButton.alle()); }

void Tsu_krh::listen_laden() { suchlisten_laden(ListBox.alle(), auswahl::kSuKrh); }

void Tsu_krh::oeffnen() {
    listen_laden();
    Edit1->setEnabled(true);
    Edit1->clear();
    DateEdit1->leeren();
    CheckBox1->setChecked(false);
    // Choosing the first field runs its set-up only when it was not chosen yet.
    RadioButton[1]->setChecked(true);
    suchfelder_zuruecksetzen({Label1, ComboBox1, DateEdit1, GroupBox2, ListBox.alle()}, L(2));
    for (int i = 0; i < 8; ++i) RadioButton[i + 1]->setText(L(slot_der_wahl(i + 1)));
    Edit1->setFocus();
}

void Tsu_krh::RadioButtonClick(int nr) {
    Label1->setEnabled(true);
    Edit1->setEnabled(true);
    CheckBox1->setEnabled(true);
    Edit1->clear();
    Edit1->setFocus();
    const bool datum = nr == 9;
    ComboBox1->setEnabled(datum);
    DateEdit1->setEnabled(datum);
    if (datum) {
        DateEdit1->leeren();
        for (QListWidget* l : ListBox) l->setEnabled(false);
    } else {
        suchliste_zeigen(ListBox.alle(), nr);
        GroupBox2->setTitle(L(slot_der_wahl(nr)));
    }
    QString prompt, titel;
    if (!suchaufforderung(nr, &L, prompt, titel)) prompt = titel = nr == 8 ? L(12) : kDatumWahl;
    Label1->setText(prompt);
    setWindowTitle(titel);
}

void Tsu_krh::ListBoxClick(int liste, QListWidgetItem* eintrag) {
    if (eintrag && liste >= 1 && liste <= 8 && ListBox[liste]->isEnabled()) Edit1->setText(eintrag->text());
    Edit1->setFocus();
}

void Tsu_krh::DateEdit1Click() {
    if (DateEdit1->text() != kLeeresDatum) return;
    DateEdit1->setText(datum_text_aus(QDate::currentDate()));
}

void Tsu_krh::Button1Click() {
    fenster_offen = 1;
    such_art = 0;
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    TK_R_bearbeiten* tabelle = k_r_bearbeiten();
    if (!tabelle->tabelle_einrichten()) {
        an_tabelle_ = true;
        close();
        meldung(kKeineSalvorantesdaten, MeldungArt::Information);
        if (!tabelle->isVisible()) haupt_zurueckkehren();
        return;
    }
    const int nr = gewaehlt();
    const bool ok = nr == 9 ? cp1252::encode(DateEdit1->text()) > QByteArrayLiteral(" . .   ")
                            : nr >= 1 && cp1252::encode(Edit1->text()) > QByteArrayLiteral(" ");
    if (!ok) {
        meldung(kKeinSuchbegriff, MeldungArt::Information);
        tabelle->FilterGrid1->breiten_anpassen();
        return;
    }
    an_tabelle_ = true;
    close();
    such_art = nr;
    if (nr == 9) {
        such_begriff = DateEdit1->text();
        if (const int v = vergleich_code(ComboBox1->currentText())) such_vergleich = v;
    } else {
        ShortString<80> begriff;
        begriff.set(Edit1->text());
        such_begriff = begriff.get();
    }
    tabelle->daten_suchen();
    if (treffer_anzahl > 0) {
        tabelle->FilterGrid1Click();
        tabelle->FilterGrid1->setFocus();
    }
    tabelle->FilterGrid1->breiten_anpassen();
}

void Tsu_krh::Button2Click() {
    druck_auftrag = 0;
    close();
    haupt_erneuern();
}

void Tsu_krh::Button3Click() { hilfe_zeigen(1560); }

void Tsu_krh::done(int r) {
    // Closed otherwise than by a search (also by the title bar): the main window comes back.
    if (!an_tabelle_) haupt_zurueckkehren();
    an_tabelle_ = false;
    TFenster::done(r);
}

namespace {
QPointer<Tsu_krh>& instanz() {
    static QPointer<Tsu_krh> f;
    return f;
}
}  // namespace

Tsu_krh* su_krh() {
    if (!instanz()) instanz() = new Tsu_krh;
    return instanz();
}

void su_krh_freigeben() { delete instanz().data(); }

bool kh_exakte_suche() { return instanz() && instanz()->CheckBox1->isChecked(); }
