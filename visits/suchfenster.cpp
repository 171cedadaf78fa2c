/*
 * Builds the window that the searches share and supplies the steps a derived class calls from its
 * own click handlers. Checking a choice leads to the virtual RadioButtonClick, while the search
 * button leads to the virtual Button1Click. The search is described by globals: suche_beginnen
 * resets them and loads the table layout, begriff_uebernehmen then stores choice, term and
 * comparison, and treffer_zeigen runs the fill and looks at treffer_anzahl. That order matters,
 * because suche_beginnen sets such_art back to 0.
 */
#include "visits/suchfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/pickliste.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/short_string.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "visits/besuch_suche.h"
#include "visits/spalten_layout.h"

// The trimming is needed because the entries of ComboBox1 begin with blanks: "  <=" becomes "<="
// and gives 2. The box is editable, so other text can arrive here and gives 0.
int vergleich_code(const QString& text) {
    const QString v = blank_trimmen(text);
    if (v == QLatin1String(">=")) return 1;
    if (v == QLatin1String("<=")) return 2;
    if (v == QLatin1String("=")) return 3;
    return 0;
}

// Choice nr uses label nr + 1. If L(2) were "Diagnose", choice 1 would give the prompt "Diagnose
// eingeben." and the caption "Eine Diagnose suchen". For an unknown choice both outputs keep what
// they held, so the caller has to look at the result before using them.
bool suchaufforderung(int nr, const std::function<QString(int)>& L, QString& prompt, QString& titel) {
    switch (nr) {
        case 1:
            prompt = L(2) + QStringLiteral(" eingeben.");
            titel = QStringLiteral("Eine ") + L(2) + QStringLiteral(" suchen");
            return true;
        case 2:
            prompt = L(3) + QStringLiteral(" eingeben.");
            titel = QStringLiteral("Einen ") + L(3) + QStringLiteral(" suchen");
            return true;
        case 3:
            prompt = L(4) + QStringLiteral(" eingeben.");
            titel = L(4);
            return true;
        case 4: prompt = titel = L(5); return true;
        case 5:
            prompt = L(6) + QStringLiteral(" suchen");
            titel = L(6);
            return true;
        case 6: prompt = titel = L(7); return true;
        case 7: prompt = titel = L(8); return true;
        default: return false;
    }
}

// ---- Parts ----

TSuchfenster::TSuchfenster(QWidget* parent, const char* name, const QString& titel, int hilfe) : TFenster(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(titel);
    hilfe_kontext_setzen(hilfe);
    // The search has no key handling of its own: Enter neither moves on nor searches.
    tasten_navigation_setzen(false);

    // Made here and not in teile_anlegen, because wahl_anlegen needs it as the parent of the
    // choices, and those come first.
    GroupBox1 = new QGroupBox(QStringLiteral("Auswahlkriterien"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
}

QRadioButton* TSuchfenster::wahl_anlegen(int nr, const char* text) {
    auto* r = new QRadioButton(QString::fromUtf8(text), GroupBox1);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(nr));
    return r;
}

// Made after the choices, so that Tab reaches them first.
void TSuchfenster::teile_anlegen() {
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("  >="), QStringLiteral("  <="), QStringLiteral("  =")});
    ComboBox1->setFixedWidth(70);
    DateEdit1 = new TDatumEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));

    GroupBox3 = new QGroupBox(QStringLiteral("Suchkriterien"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* such = new QVBoxLayout(GroupBox3);
    Label1 = new QLabel(GroupBox3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(GroupBox3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Exakte Suche ?"), GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    such->addWidget(Label1);
    such->addWidget(Edit1);
    such->addWidget(CheckBox1);

    // The pick lists one below the other, only the first shown.
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* spalte = new QVBoxLayout(GroupBox2);
    for (int n = 1; n <= kListen; ++n) {
        ListBox[n] = new QListWidget(GroupBox2);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        spalte->addWidget(ListBox[n]);
        if (n > 1) ListBox[n]->hide();
        // An entry chosen by the arrow keys goes into the term as a click puts it there; the
        // focus stays in the list for the next key.
        tasten_pick_verbinden(ListBox[n], this, [this](QListWidgetItem* e) { Edit1->setText(e->text()); });
    }

    // None of the buttons is a default button: Enter does not start the search.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* leiste = new QHBoxLayout(Panel1);
    auto knopf = [this](int nr, const QString& text) {
        auto* b = new QPushButton(text, Panel1);
        b->setObjectName(QStringLiteral("Button%1").arg(nr));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
        return b;
    };
    Button1 = knopf(1, QStringLiteral("Suchen >>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) leiste->addWidget(b);
    leiste->addStretch(1);
}

// The criteria box over the term box on the left, the lists on the right (each half the
// width), the button row below.
void TSuchfenster::teile_anordnen(std::span<QRadioButton* const> wahl, const Masse& m) {
    // The span does not own or copy the array of buttons. The derived class's field must therefore
    // stay in place as long as the window uses wahl_, as gewaehlte_wahl and erste_wahl do.
    wahl_ = wahl;
    teile_anlegen();
    auto* kriterien = new QGridLayout(GroupBox1);
    kriterien->setVerticalSpacing(m.wahl_abstand);
    for (int i = 0; i < static_cast<int>(wahl.size()); ++i) {
        // Index 8 is choice 9. It shares grid row 8 with the comparison and the date, so it takes
        // one column where the other choices span all three.
        if (i == 8) {
            kriterien->addWidget(wahl[8], 8, 0);
            kriterien->addWidget(ComboBox1, 8, 1);
            kriterien->addWidget(DateEdit1, 8, 2);
        } else {
            kriterien->addWidget(wahl[static_cast<std::size_t>(i)], i, 0, 1, 3);
        }
    }
    kriterien->setColumnStretch(0, 1);
    GroupBox2->setMinimumWidth(m.listen_breite);

    auto* links = new QVBoxLayout;
    links->addWidget(GroupBox1);
    links->addWidget(GroupBox3);
    links->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(m.rand, m.rand, m.rand, m.rand);
    oben->addLayout(links, 1);
    oben->addWidget(GroupBox2, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(oben, 1);
    haupt->addWidget(Panel1);

    // The signal carries no number, so each connection keeps its own: index 0 reports as choice 1.
    for (std::size_t i = 0; i < wahl.size(); ++i)
        connect(wahl[i], &QRadioButton::toggled, this, [this, n = static_cast<int>(i) + 1](bool an) {
            // toggled also fires for the button that loses its check. Going from choice 2 to
            // choice 5 sends two signals, and only the one for 5 may start a set-up.
            if (an) RadioButtonClick(n);
        });
    connect(DateEdit1, &TDatumEdit::geklickt, this, [this] { DateEdit1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &TSuchfenster::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSuchfenster::Button3Click);

    // Both stay off until wahl_beginnen enables them for choice 9.
    ComboBox1->setEnabled(false);
    DateEdit1->setEnabled(false);
}

// ---- Steps ----

int TSuchfenster::gewaehlte_wahl() const {
    // Choices are numbered from 1, which leaves 0 free for "none": a check at index 8 returns 9.
    for (std::size_t i = 0; i < wahl_.size(); ++i)
        if (wahl_[i]->isChecked()) return static_cast<int>(i) + 1;
    return 0;
}

void TSuchfenster::listen_fuellen(QLatin1StringView fenster) {
    for (int n = 1; n <= kListen; ++n) {
        // Without the clearing, a second call would append the entries again.
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(auswahl::liste(fenster, n)));
    }
}

// Leaves the comparison in ComboBox1 and the checked choice as they are; erste_wahl resets those.
void TSuchfenster::begriff_leeren() {
    Edit1->setEnabled(true);
    Edit1->clear();
    DateEdit1->leeren();
    CheckBox1->setChecked(false);
}

void TSuchfenster::erste_wahl(const QString& erstes_feld) {
    // When this changes the check, RadioButtonClick(1) runs before the next line. The settings
    // below come after it on purpose of order: they replace any prompt, title or list state that
    // the handler has set.
    wahl_[0]->setChecked(true);
    Label1->setText(QStringLiteral("Bitte eine ") + erstes_feld + QStringLiteral(" eingeben."));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(QStringLiteral("  >="));
    ComboBox1->setEnabled(false);
    DateEdit1->setEnabled(false);
    GroupBox2->setTitle(erstes_feld);
    ListBox[1]->show();
    // Needed after listen_sperren, which may have disabled the list. The hidden lists keep their
    // state until liste_zeigen enables them.
    ListBox[1]->setEnabled(true);
    for (int n = 2; n <= kListen; ++n) ListBox[n]->hide();
}

// Meant as the first step of a RadioButtonClick handler. It leaves prompt text, list choice and
// the state of "Exakte Suche ?" alone, so the handler sets what differs. A date from an earlier
// choice 9 may stay in its disabled field; begriff_uebernehmen reads it for choice 9 only.
void TSuchfenster::wahl_beginnen(int nr) {
    Label1->setEnabled(true);
    Edit1->setEnabled(true);
    CheckBox1->setEnabled(true);
    Edit1->clear();
    Edit1->setFocus();
    const bool datum = nr == 9;
    ComboBox1->setEnabled(datum);
    DateEdit1->setEnabled(datum);
    if (datum) DateEdit1->leeren();
}

// Enabling every list, hidden ones included, undoes listen_sperren. An n outside 1 to 8 hides them
// all.
void TSuchfenster::liste_zeigen(int n) {
    for (int i = 1; i <= kListen; ++i) {
        ListBox[i]->setVisible(i == n);
        ListBox[i]->setEnabled(true);
    }
}

void TSuchfenster::listen_sperren() {
    for (QListWidget* l : ListBox) l->setEnabled(false);
}

void TSuchfenster::suche_beginnen() {
    fenster_offen = 1;
    such_art = 0;
    // allge_lesen opens the file named here, so the name has to be set first.
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
}

void TSuchfenster::begriff_uebernehmen(int nr) {
    such_art = nr;
    ShortString<80> begriff;
    // The term passes through a short string of size 80, so such_begriff gets what that string
    // holds and not the raw input. For choice 9 the date counts as its displayed text.
    begriff.set(nr == 9 ? DateEdit1->text() : Edit1->text());
    such_begriff = begriff.get();
    if (nr == 9) {
        // A text without a code, such as ">", gives 0 and leaves such_vergleich at its former
        // value.
        if (const int v = vergleich_code(ComboBox1->currentText())) such_vergleich = v;
    }
}

void TSuchfenster::treffer_zeigen(const std::function<void()>& suchen, const std::function<void()>& erste_zeile,
                                  TFilterGrid* tabelle) {
    // The fill has to be finished when it returns and must have set treffer_anzahl, which the next
    // line tests.
    suchen();
    if (treffer_anzahl > 0) {
        erste_zeile();
        tabelle->setFocus();
    }
    // Also runs without hits, so the column widths follow an empty table too.
    tabelle->breiten_anpassen();
}

void TSuchfenster::Button2Click() {
    druck_auftrag = 0;
    close();
    haupt_erneuern();
}

void TSuchfenster::Button3Click() { hilfe_zeigen(hilfe_kontext()); }
