/*
 * Shows a small pick window whose lists and outcome depend on the global auswahl_code. An opener
 * calls vorbereiten for the code and listen_laden for the entries. A pick in ListBox1 or ListBox2
 * goes through ListBoxClick, which keeps the index, writes the text to the global
 * gewaehlte_fachrichtung and enables Button1. Button1Click checks that index and hands over to
 * aktion_ausfuehren, which works from the two globals alone and can therefore also be called
 * without a pick in the window.
 */
#include "visits/tbtnrightdlg2.h"
#include "storage/dateiarten.h"
#include "storage/auswahl_namen.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "visits/besuch.h"
#include "visits/besuche_haken.h"
#include "visits/datumsbereich.h"
#include "visits/fensterteile.h"
#include "visits/buch_tabellenfenster.h"

namespace {

// One row per code: window title, the two lines above the list and the help page. The texts are
// UTF-8 and must be read with fromUtf8; a help page of 0 means that there is none.
struct Beschriftung {
    int code;
    const char* titel;
    const char* zeile1;
    const char* zeile2;
    int hilfe;
};

const Beschriftung kBeschriftungen[] = {
    {2, "Fachrichtung auswählen", "  Bitte einen Facharzt ", "zum bearbeiten auswählen.", 850},
    {3, "Bitte einen Arzt auswählen", "    Bitte einen Arzt   ", " zum drucken auswählen.", 1700},
    {4, "Bitte einen Facharzt auswählen", "  Bitte einen Facharzt ", " zum drucken auswählen.", 1700},
    {6, "Zuzahlungsbuch auswählen", "  Bitte ein Zuzahlungsbuch ", "            auswählen.", 0},
};

// The QPointer turns null by itself when the window is destroyed, so instanz creates a new one
// instead of returning a dangling pointer.
QPointer<TBtnRightDlg2>& fenster() {
    static QPointer<TBtnRightDlg2> f;
    return f;
}

}  // namespace

TBtnRightDlg2* TBtnRightDlg2::instanz() {
    if (!fenster()) fenster() = new TBtnRightDlg2;
    return fenster();
}

TBtnRightDlg2* TBtnRightDlg2::neu_erzeugen() {
    // deleteLater puts the deletion off until control is back in the event loop, so this may be
    // called while a slot of the old window is still running. Pointers to the old window and
    // connections made to its signals do not carry over; callers must use the returned one.
    if (fenster()) fenster()->deleteLater();
    fenster() = new TBtnRightDlg2;
    return fenster();
}

TBtnRightDlg2::TBtnRightDlg2(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TBtnRightDlg2"));
    setWindowTitle(QStringLiteral("Rubrik auswählen."));
    setModal(false);
    tasten_navigation_setzen(false);
    versatz_setzen(0, 0, 50);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Comes after both building steps, since it connects the buttons and lists they create.
    verbindungen();
    resize(360, 440);
}

// Panel1: the two caption lines over the three lists, one of them shown.
QFrame* TBtnRightDlg2::felder_bauen() {
    Panel1 = panel_anlegen(this, QStringLiteral("Panel1"));
    auto* oben = new QVBoxLayout(Panel1);
    oben->setContentsMargins(12, 10, 12, 10);
    Label1 = new QLabel(QStringLiteral("Bitte einen Facharzt für die "), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Bearbeitung auswählen."), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont f = Label1->font();
    f.setBold(true);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter);
        oben->addWidget(l);
    }
    int i = 0;
    // The loop goes over the addresses of the members so that it can assign them. The lists share
    // one column; a hidden widget takes no room in a layout, so the visible list fills the space.
    for (QListWidget** l : {&ListBox1, &ListBox2, &ListBox3}) {
        *l = new QListWidget(Panel1);
        (*l)->setObjectName(QStringLiteral("ListBox%1").arg(++i));
        (*l)->setMinimumSize(300, 260);
        oben->addWidget(*l, 1);
    }
    ListBox2->hide();
    ListBox3->hide();
    return Panel1;
}

// Panel2: "Weiter >>", "Beenden" and "Hilfe" in the middle.
QFrame* TBtnRightDlg2::knopfleiste_bauen() {
    const Knopfbalken balken = knopfbalken_anlegen(this);
    Panel2 = balken.panel;
    auto knopf = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), Panel2);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
        return b;
    };
    Button1 = knopf("Button1", "Weiter >>");
    Button2 = knopf("Button2", "Beenden");
    Button3 = knopf("Button3", "Hilfe");
    balken.reihe->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) balken.reihe->addWidget(b);
    balken.reihe->addStretch(1);
    return Panel2;
}

void TBtnRightDlg2::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TBtnRightDlg2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBtnRightDlg2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TBtnRightDlg2::Button3Click);
    // Two signals are needed: currentRowChanged covers the arrow keys, itemClicked a click on the
    // row that is already current. A click on another row fires both, which does no harm because
    // ListBoxClick just stores the same values twice.
    for (QListWidget* l : {ListBox1, ListBox2}) {
        connect(l, &QListWidget::currentRowChanged, this, [this, l](int row) { ListBoxClick(l, row); });
        connect(l, &QListWidget::itemClicked, this, [this, l](QListWidgetItem* e) { ListBoxClick(l, l->row(e)); });
    }
}

void TBtnRightDlg2::vorbereiten(int code) {
    auswahl_code = code;
    // Code 3 has the second list to itself, and other codes use the first. gezeigte_liste makes
    // the same choice and has to be kept in step.
    ListBox1->setVisible(code != 3);
    ListBox2->setVisible(code == 3);
    ListBox3->hide();
    Button1->setVisible(true);
    // Stays disabled until ListBoxClick has taken an entry.
    Button1->setEnabled(false);
    Button1->setText(QStringLiteral("Weiter >>"));
    // The help page is cleared first, so a code without a row in kBeschriftungen has none; its
    // title and caption lines stay as they were.
    hilfe_kontext_setzen(0);
    for (const Beschriftung& b : kBeschriftungen) {
        if (b.code != code) continue;
        setWindowTitle(QString::fromUtf8(b.titel));
        Label1->setText(QString::fromUtf8(b.zeile1));
        Label2->setText(QString::fromUtf8(b.zeile2));
        hilfe_kontext_setzen(b.hilfe);
    }
}

void TBtnRightDlg2::listen_laden() {
    int i = 0;
    for (QListWidget* l : {ListBox1, ListBox2, ListBox3}) {
        // Clearing and filling can change the current row, and currentRowChanged would then count
        // as a pick by the user. The former state is put back afterwards, in case the signals were
        // already blocked.
        const bool alt = l->blockSignals(true);
        l->clear();
        l->addItems(listen_sortiert(auswahl::eintraege(auswahl::liste(auswahl::kBtnRightDlg2, ++i))));
        l->blockSignals(alt);
    }
}

QListWidget* TBtnRightDlg2::gezeigte_liste() const { return auswahl_code == 3 ? ListBox2 : ListBox1; }

void TBtnRightDlg2::ListBoxClick(QListWidget* liste, int index) {
    if (index < 0) return;  // a click beside the entries keeps the choice
    listen_index = index;
    // The index check above must come first, because item returns null for -1, the row that
    // currentRowChanged reports when nothing is current.
    gewaehlte_fachrichtung = liste->item(index)->text();
    Button1->setEnabled(true);
}

void TBtnRightDlg2::Button1Click() {
    if (listen_index < 0) {
        rueckmeldung_piep();
        meldung(kEintragMarkieren, MeldungArt::Information);
        return;
    }
    aktion_ausfuehren();
}

void TBtnRightDlg2::aktion_ausfuehren() {
    switch (auswahl_code) {
    case 2: {
        done(0);
        haupt_zuruecktreten();
        Tform21* tabelle = form21();
        tabelle->setWindowTitle(QStringLiteral("Fachärzte ansehen/bearbeiten"));
        tabelle->fachrichtung_ansehen();
        // Called directly, as if the current row had been clicked. The focus is set only when the
        // table is visible, because filling it need not have shown it.
        tabelle->FilterGrid1Click();
        if (tabelle->isVisible()) tabelle->FilterGrid1->setFocus();
        tabelle->FilterGrid1->breiten_anpassen();
        break;
    }
    case 3:
    case 4: {
        done(0);
        // The period code tells the two printouts apart: 14 for the doctor (code 3), 17 for the
        // specialty (code 4).
        zeitraum_code = auswahl_code == 3 ? 14 : 17;
        haupt_zuruecktreten();
        if (!QFileInfo::exists(buch_datei(endung::kSal))) break;
        const std::optional<Datumsbereich> b = buch_datumsbereich_setzen();
        // No result from the scan and a result with no visits found are treated alike: a message,
        // and no period dialog. If the data file does not exist, the step above ends without a
        // message.
        if (!b || b->gefunden < 1) {
            meldung(kKeineDaten, MeldungArt::Information);
            break;
        }
        // The period dialog takes erstes_datum .. letztes_datum from the scan.
        haupt_zeitraum(zeitraum_code, auswahl_code == 3 ? QStringLiteral("Arzt drucken") : QStringLiteral("Facharzt drucken"));
        break;
    }
    default:
        break;
    }
    done(0);
    // Code 6 has no case of its own above; its whole action is this signal, sent after the window
    // has closed.
    if (auswahl_code == 6) emit zuzahlungsbuch_gewaehlt(gewaehlte_fachrichtung);
}

void TBtnRightDlg2::Button2Click() {
    done(0);
    haupt_erneuern();
}

void TBtnRightDlg2::Button3Click() {
    // Codes whose help page is 0 leave the button without effect.
    if (hilfe_kontext() > 0) hilfe_zeigen(hilfe_kontext());
}

void TBtnRightDlg2::done(int r) {
    haupt_zurueckkehren();
    TFenster::done(r);
}
