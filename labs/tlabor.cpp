/*
 * Lets the user pick one name from a list and continues according to auswahl_code. Both openers go
 * through zeigen(), which stores the code, loads the names and shows the picker only if there are
 * some. Marking a row puts its text into the global gewaehlte_bezeichnung and enables Button1;
 * Button1Click() hides the picker and branches on the code. Where the next step cannot open, for
 * lack of dated records or of a registered hook, labor_erneuern() runs instead.
 */
#include "labs/tlabor.h"
#include "storage/auswahl_namen.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "labs/tlaborwerte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/medlab.h"
#include "storage/satz/medi_satz.h"

namespace {
// Holds the single picker; the reference lets instanz() fill it and freigeben() reset it, after
// which instanz() builds a new one.
TLabor*& zeiger() {
    static TLabor* f = nullptr;
    return f;
}
}  // namespace

TLabor* TLabor::instanz() {
    if (!zeiger()) zeiger() = new TLabor;
    return zeiger();
}

void TLabor::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

// Both panels are built before verbindungen(), which needs the list and the buttons to exist.
TLabor::TLabor(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Labor"));
    setWindowTitle(QStringLiteral("Laborbezeichnung auswählen."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(273, 336);
    tasten_navigation_setzen(false);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(liste_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
}

QFrame* TLabor::liste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(4, 4, 4, 4);
    // Needs Panel1, which becomes the parent of Panel3, and must run before Panel3 is added to the
    // layout below.
    aufforderung_bauen();
    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    p1->addWidget(Panel3);
    p1->addWidget(ListBox1, 1);
    return Panel1;
}

// The two texts are only a starting state: zeigen() sets both labels anew at each opening, for lab
// labels or medications.
void TLabor::aufforderung_bauen() {
    Panel3 = new QFrame(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* p3 = new QVBoxLayout(Panel3);
    p3->setContentsMargins(2, 2, 2, 2);
    p3->setSpacing(0);
    Label1 = new QLabel(QStringLiteral("Bitte eine Laborbezeichnung für die "), Panel3);
    Label2 = new QLabel(QStringLiteral("Anzeige auswählen."), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignHCenter);
        p3->addWidget(l);
    }
}

QFrame* TLabor::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(6, 6, 6, 6);
    auto knopf = [this](int n, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), Panel2);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        // An auto-default button in a dialog reacts to Enter; switched off, Enter in the list does
        // not press one of the buttons.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = knopf(1, "Weiter >>");
    Button2 = knopf(2, "Beenden");
    Button3 = knopf(3, "Hilfe");
    // Equal stretches before and after the buttons keep them centred in the bar.
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel2;
}

void TLabor::verbindungen() {
    // Marked by a click or the keys; the focus alone marks nothing.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TLabor::ListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TLabor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLabor::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TLabor::Button3Click);
}

bool TLabor::oeffnen(int code) {
    return zeigen(code, false, {QStringLiteral("Laborbezeichnung auswählen"), QStringLiteral("Bitte eine Laborbezeichnung "),
                                QStringLiteral("Weiter >>"), labor_text::kKeineBezeichnung});
}

// Only the message for an empty list depends on the code: 9 has its own, other codes share one.
// `druck` changes nothing but the text of Button1.
bool TLabor::medikamente_oeffnen(int code, bool druck) {
    return zeigen(code, true,
                  {QStringLiteral("Medikament auswählen"), QStringLiteral("Bitte ein Medikament "),
                   druck ? QStringLiteral("Weiter") : QStringLiteral("Weiter >>"),
                   code == 9 ? labor_text::kKeineMedikamenteListe : labor_text::kKeineMedikamente});
}

// Resets the shared picker completely, since it still holds the list, mark and texts of the
// previous opening. The code is stored first because Button1Click() and Button3Click() read it
// later.
bool TLabor::zeigen(int code, bool medikamente, const Texte& t) {
    labor_zuruecktreten();
    auswahl_code = code;
    ListBox1->clear();
    markiert_ = -1;
    if (medikamente)
        med_lesen();
    else
        lab_lesen();
    // Lab labels and medication names are fetched from the same list, so the matching loader must
    // have run just before; otherwise the names of the previous opening could appear.
    ListBox1->addItems(auswahl::eintraege(auswahl::liste(auswahl::kLabor, 1)));
    ListBox1->setCurrentRow(-1);
    markiert_ = -1;
    Button1->setVisible(true);
    // Stays disabled until ListBox1Click() sees a marked row.
    Button1->setEnabled(false);
    Button1->setText(t.knopf);
    setWindowTitle(t.titel);
    Label1->setText(t.aufforderung);
    Label2->setText(QStringLiteral(" für die Anzeige auswählen."));
    hilfe_kontext_setzen(1650);
    // The picker stays hidden here, so labor_zurueckkehren() must hand control back after the
    // labor_zuruecktreten() at the start.
    if (ListBox1->count() == 0) {
        meldung(t.leer, MeldungArt::Information);
        labor_zurueckkehren();
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

// An emptied selection sets markiert_ to -1 but leaves gewaehlte_bezeichnung as it was, so
// markiert_ is the value that tells whether a row is marked.
void TLabor::ListBox1Click() {
    const QList<QListWidgetItem*> gewaehlt = ListBox1->selectedItems();
    markiert_ = gewaehlt.isEmpty() ? -1 : ListBox1->row(gewaehlt.front());
    if (markiert_ >= 0) {
        gewaehlte_bezeichnung = ListBox1->item(markiert_)->text();
        Button1->setEnabled(true);
    }
}

bool labor_zeitraum_vorbereiten() {
    // The scan gets the record size and the position of the date within it, both taken from
    // TLabor_satz, so they follow a change of the record layout.
    const DatumsVorlauf v = datum_vorlauf(lab_pfad(), sizeof(TLabor_satz), offsetof(TLabor_satz, datum), 20);
    if (v.anzahl > 0) return true;
    meldung(labor_text::kKeineDaten, MeldungArt::Information);
    return false;
}

bool medi_zeitraum_vorbereiten() {
    // Same scan with the medication record's own size and date position; lab and medication
    // offsets must not be mixed.
    const DatumsVorlauf v = datum_vorlauf(buch_datei(endung::kMed), sizeof(TMedi_satz),
                                          offsetof(TMedi_satz, datum), 20);
    if (v.anzahl > 0) return true;
    meldung(labor_text::kKeineDaten, MeldungArt::Information);
    return false;
}

void TLabor::Button1Click() {
    hide();
    // Lets the hiding take effect on screen before the next step starts scanning files or opening
    // a window.
    QApplication::processEvents();
    if (markiert_ < 0) {
        QApplication::beep();
        meldung(labor_text::kEintragMarkieren, MeldungArt::Information);
        return;
    }
    switch (auswahl_code) {
        case 1:
        case 8: {
            // Code 1 becomes period code 3 and code 8 becomes 11; the period dialog receives this
            // value, not auswahl_code.
            zeitraum_code = auswahl_code == 1 ? 3 : 11;
            labor_zuruecktreten();
            // The scan comes first, so its message about missing data appears even without a
            // registered dialog. The hook is tested before it is called, as it may be empty.
            if (!labor_zeitraum_vorbereiten() || !labor_haken().zeitraum_dialog) {
                labor_erneuern();
                return;
            }
            labor_haken().zeitraum_dialog(zeitraum_code);
            return;
        }
        case 9:
            labor_zuruecktreten();
            if (labor_haken().medikamente_zeigen)
                labor_haken().medikamente_zeigen();
            else
                labor_erneuern();
            return;
        case 10:
            // zeitraum_code stays as the opener set it: 19 the search, 18 the print.
            labor_zuruecktreten();
            if (!medi_zeitraum_vorbereiten() || !labor_haken().zeitraum_dialog) {
                labor_erneuern();
                return;
            }
            labor_haken().zeitraum_dialog(zeitraum_code);
            return;
        // Creates a new series window for each pick and fills it through daten_ansehen();
        // labor_erneuern is handed over as the way back.
        case 6: (void)diagrammliste_oeffnen(laborwerte_neu(), &TLaborwerte::daten_ansehen, &labor_erneuern); return;
        default: labor_erneuern(); return;
    }
}

// Hides rather than destroys, because instanz() hands out the same picker next time.
void TLabor::Button2Click() {
    hide();
    labor_erneuern();
}

void TLabor::Button3Click() {
    if (auswahl_code == 1 || auswahl_code == 6 || auswahl_code == 8 || auswahl_code == 9 || auswahl_code == 10)
        hilfe_zeigen(1650);
}
