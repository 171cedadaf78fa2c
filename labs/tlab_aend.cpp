/*
 * Edits one record of the lab file at a time. ausgeben reads record labor_satz_nr into satz_,
 * where the entry fields are written back, and keeps an unchanged copy with its number. Saving and
 * deleting pass that copy to the storage functions; if these report a changed file, the record is
 * looked up and shown anew instead. An opener calls vorbereiten or verknuepften_zeigen before the
 * window appears, and aufruf_aus_editor records which of the two kinds of opener gets control back
 * on closing.
 */
#include "labs/tlab_aend.h"
#include "storage/auswahl_namen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"

namespace {
TLab_aend*& zeiger() {
    static TLab_aend* f = nullptr;
    return f;
}
}  // namespace

TLab_aend* TLab_aend::instanz() {
    if (!zeiger()) zeiger() = new TLab_aend;
    return zeiger();
}

void TLab_aend::freigeben() {
    delete zeiger();
    // Reset so that the next instanz() builds a new window instead of returning the deleted one.
    zeiger() = nullptr;
}

TLab_aend::TLab_aend(QWidget* parent) : LaborFormular(auswahl::kLabAend, true, parent) {
    setWindowTitle(QStringLiteral("Laborwerte ändern/löschen"));
    hilfe_kontext_setzen(3600);
    versatz_setzen(0, 0, 20);
    // The next three calls create Edit9 and the buttons, so they must run before verbindungen and
    // tab_folge_setzen, which would otherwise get null pointers.
    kennung_zeile_bauen();
    leeren_knopf_bauen();
    knopfleiste_fuellen({{&Button1, "Speichern"}, {&Button2, "Löschen"}, {&Button3, "Beenden"}, {&Button4, "Hilfe"}});
    verbindungen();
    tab_folge_setzen(
        {Edit[1], Edit[2], Edit[3], Edit[4], DateEdit1, Edit9, Edit[5], Edit[6], Edit[7], Edit[8], Button1});
}

void TLab_aend::kennung_zeile_bauen() {
    Edit9 = new QLineEdit(GroupBox2);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setReadOnly(true);
    Edit9->setFixedWidth(90);
    Edit[9] = Edit9;
    auto* id_reihe = new QHBoxLayout;
    id_reihe->setSpacing(4);
    id_reihe->addWidget(Edit9);
    id_reihe->addSpacing(12);
    auto beschriftung = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, GroupBox2);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label15 = beschriftung("Label15", QStringLiteral("Datensatz "));
    Label16 = beschriftung("Label16", QStringLiteral("0"));
    Label22 = beschriftung("Label22", QStringLiteral("von"));
    Label17 = beschriftung("Label17", QStringLiteral("0"));
    for (QLabel* l : {Label15, Label16, Label22, Label17}) id_reihe->addWidget(l);
    id_reihe->addStretch(1);
    Button10 = blaetter_knopf(10, "|<");
    Button11 = blaetter_knopf(11, "<");
    Button12 = blaetter_knopf(12, ">");
    Button13 = blaetter_knopf(13, ">|");
    for (QPushButton* b : {Button10, Button11, Button12, Button13}) id_reihe->addWidget(b);
    kennung_beschriften();
    kopf_raster->addLayout(id_reihe, 5, 1, 1, 2);
}

QPushButton* TLab_aend::blaetter_knopf(int nummer, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), GroupBox2);
    b->setObjectName(QStringLiteral("Button%1").arg(nummer));
    // Without auto default, Enter in a field does not press a paging button; without focus, a
    // click leaves the caret in the field being typed in.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(36);
    return b;
}

void TLab_aend::leeren_knopf_bauen() {
    SpeedButton1 = new QToolButton(GroupBox2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Laborwerte"));
    SpeedButton1->setToolTip(QStringLiteral("Diesen Laborwert leeren"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    kopf_raster->addWidget(SpeedButton1, 8, 3);
}

void TLab_aend::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TLab_aend::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLab_aend::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TLab_aend::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(SpeedButton1, &QToolButton::clicked, this, &TLab_aend::SpeedButton1Click);
    connect(Button10, &QPushButton::clicked, this, [this] { navigieren(1); });
    // The target may be 0 or one past the last record; navigieren brings it back into range.
    connect(Button11, &QPushButton::clicked, this, [this] { navigieren(labor_satz_nr - 1); });
    connect(Button12, &QPushButton::clicked, this, [this] { navigieren(labor_satz_nr + 1); });
    connect(Button13, &QPushButton::clicked, this, [this] { navigieren(lab_anzahl); });
}

void TLab_aend::vorbereiten() {
    labor_zuruecktreten();
    Edit[3]->setText(aktives_buch);
    liste_zeigen(1);
    Label13->setText(QStringLiteral("1"));
    bemerkung_offen_ = false;
    lab_lesen();
    // Records count from 1, so a number still at 0 opens the first one.
    if (labor_satz_nr < 1) labor_satz_nr = 1;
    ausgeben();
}

void TLab_aend::ausgeben() {
    // Set before eintrag_zeigen, which shows entry labor_nr, so that each record opens at its
    // first entry.
    labor_nr = 1;
    lab_lesen();
    listen_laden();
    Label16->setText(QString::number(labor_satz_nr));
    Label17->setText(QString::number(lab_anzahl));
    // For record 1 of 3 only the two forward buttons work. With lab_anzahl 0 the tests are 1 > 1
    // and 1 < 0, so all four are off.
    Button10->setEnabled(labor_satz_nr > 1);
    Button11->setEnabled(labor_satz_nr > 1);
    Button12->setEnabled(labor_satz_nr < lab_anzahl);
    Button13->setEnabled(labor_satz_nr < lab_anzahl);
    // If the read fails, satz_ and the fields still hold the previous record; the flag then
    // disables saving, deleting and emptying below so that it is not written by mistake.
    gelesen_ = false;
    if (const auto s = lab_satz_lesen(labor_satz_nr)) {
        satz_ = *s;
        gelesener_satz_ = *s;
        gelesene_nr_ = labor_satz_nr;
        gelesen_ = true;
        Label13->setText(QStringLiteral("1"));
        Edit9->setReadOnly(true);
        kopf_zeigen(satz_);
        Edit9->setText(QString::number(satz_.kennung));
        eintrag_zeigen();
        if (lab_ohne_eintrag(satz_)) {
            // Only the field changes here. The id in the file stays until the record is saved, and
            // saving takes the id from this field.
            Edit9->setText(QStringLiteral("0"));
            meldung(labor_text::kKeinEintragMehr, MeldungArt::Information);
        }
    }
    Button1->setEnabled(gelesen_);
    Button2->setEnabled(gelesen_);
    SpeedButton1->setEnabled(gelesen_);
}

bool TLab_aend::verknuepften_zeigen(int kennung) {
    int nr = 0;
    // Copies just the id out of the raw record bytes. Returning true goes on to the next record
    // and false stops, so the first match wins: with ids 4, 7, 7 a search for 7 gives nr 2.
    SatzDatei(lab_pfad(), sizeof(TLabor_satz)).durchlaufen([&](int n, const char* p) {
        std::int32_t k;
        std::memcpy(&k, p + offsetof(TLabor_satz, kennung), sizeof k);
        if (k != kennung) return true;
        nr = n;
        return false;
    });
    // Up to here neither the window nor the shared state has changed, so the caller can carry on
    // after false.
    if (nr == 0) return false;
    labor_zuruecktreten();
    liste_zeigen(1);
    bemerkung_offen_ = false;
    labor_satz_nr = nr;
    // Marks the visit editor as opener: on closing, the main window is not refreshed and
    // fenster_offen stays 1.
    aufruf_aus_editor = 1;
    ausgeben();
    return true;
}

void TLab_aend::navigieren(int ziel) {
    // The upper bound is at least 1 because std::clamp needs low <= high; without records the
    // range is 1 to 1. Nothing is saved here, as ausgeben reads the target record over satz_.
    labor_satz_nr = std::clamp(ziel, 1, std::max(1, lab_anzahl));
    ausgeben();
}

bool TLab_aend::speichern() {
    // The entry on screen may exist only in the fields, so it goes into satz_ before satz_ is
    // copied for writing.
    eintrag_speichern();
    if (!datum_pruefen_melden()) return false;
    bool zahl = false;
    // " 12 " gives 12, while an empty text, "1,5" or 3000000000, which exceeds an int, leaves zahl
    // false.
    const int kennung = Edit9->text().trimmed().toInt(&zahl);
    if (!zahl) {
        meldung(labor_text::kKennungKeineZahl, MeldungArt::Fehler);
        return false;
    }
    TLabor_satz s = satz_;
    kopf_in_satz(s);
    s.kennung = kennung;
    const LabErgebnis e = lab_aendern(gelesene_nr_, gelesener_satz_, s);
    if (e.veraendert) {
        neu_zeigen();
        return false;
    }
    if (!e.ok) {
        meldung(e.fehler, MeldungArt::Fehler);
        return false;
    }
    labor_speicher_satz = s;
    labor_geaendert();
    return true;
}

void TLab_aend::Button1Click() {
    if (!speichern()) return;
    schliessen_ok = 1;
    // Read before close(), because a granted close runs schliessen_gewaehrt, which sets the flag
    // to 0 and would make this test true for both openers.
    const bool vom_haupt = aufruf_aus_editor == 0;
    close();
    if (vom_haupt) labor_erneuern();
}

void TLab_aend::Button2Click() {
    if (frage(labor_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LabErgebnis e = lab_loeschen(gelesene_nr_, gelesener_satz_);
        QApplication::restoreOverrideCursor();
        if (e.veraendert) return neu_zeigen();
        schliessen_ok = 1;
        if (!e.ok) meldung(e.fehler, MeldungArt::Fehler);
        const bool vom_haupt = aufruf_aus_editor == 0;
        close();
        if (vom_haupt) labor_erneuern();
    }
    labor_geaendert();
}

void TLab_aend::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    // Looks for the place where the record read earlier stands now; the lower bound of 1 keeps the
    // number valid if it is not found.
    labor_satz_nr = std::max(1, SatzDatei(lab_pfad(), sizeof(TLabor_satz)).neue_stelle(gelesene_nr_, &gelesener_satz_));
    ausgeben();
}

void TLab_aend::Button3Click() {
    schliessen_ok = 1;
    const bool vom_haupt = aufruf_aus_editor == 0;
    close();
    if (vom_haupt) labor_erneuern();
}

void TLab_aend::SpeedButton1Click() {
    for (int n = 5; n <= 8; ++n) Edit[static_cast<size_t>(n)]->clear();
    eintrag_speichern();
    // While another entry still has content, the emptied one is changed in satz_ only and reaches
    // the file with "Speichern".
    if (!lab_ohne_eintrag(satz_)) return;
    Edit9->setText(QStringLiteral("0"));
    Button1Click();
    meldung(labor_text::kKeinEintragMehrGeleert, MeldungArt::Information);
}

void TLab_aend::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F9 && (e->modifiers() & Qt::AltModifier)) {
        meldung(labor_text::kKennungFrei, MeldungArt::Information);
        Edit9->setReadOnly(false);
        return;
    }
    LaborFormular::keyPressEvent(e);
}

void TLab_aend::schliessen_gewaehrt() {
    if (aufruf_aus_editor == 0)
        labor_zurueckkehren();
    else
        fenster_offen = 1;
    // Back to the default, so the next opening counts as coming from the main window unless
    // verknuepften_zeigen sets it again.
    aufruf_aus_editor = 0;
}
