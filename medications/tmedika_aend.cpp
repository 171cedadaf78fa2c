/*
 * Edits one medication record of the active book. ausgeben reads record medi_satz_nr into three
 * places: the global medi_satz, the working copy arbeit_ that the slot fields are written to, and
 * gelesen_, which stays as it was read. Saving and deleting hand gelesen_ and its position to the
 * storage functions, so that a record changed or moved in the meantime is noticed; neu_zeigen then
 * looks for it and shows it again. vorbereiten has to run before ausgeben when the window is
 * opened, and a successful save or delete closes the window and refreshes the one behind it.
 */
#include "medications/tmedika_aend.h"
#include "storage/dateiarten.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedi_anz.h"
#include "medications/tmedika_arch_erf.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/aktualisieren.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"

Tmedika_aend* Tmedika_aend::instanz() {
    static QPointer<Tmedika_aend> fenster;
    if (!fenster) fenster = new Tmedika_aend;
    return fenster;
}

// Gives the base form the record its slot methods work on, here the window's own copy and not the
// global medi_satz.
TMedi_satz& Tmedika_aend::arbeitssatz() { return *arbeit_; }

// Defined here because the unique_ptr members can delete a TMedi_satz only where its full
// definition is known.
Tmedika_aend::~Tmedika_aend() = default;

Tmedika_aend::Tmedika_aend(QWidget* parent)
    : TMediFormular(Art::Aendern, "Tmedika_aend", parent), arbeit_(std::make_unique<TMedi_satz>()) {
    // Until ausgeben has read a record, the slot methods find an all-zero one.
    std::memset(arbeit_.get(), 0, sizeof(TMedi_satz));
    setWindowTitle(QStringLiteral("Medikamente ändern"));
    hilfe_kontext_setzen(3520);
    waehrung->setObjectName(QStringLiteral("Label17"));
    datum_leeren->setObjectName(QStringLiteral("SpeedButton4"));

    // The parts in this order, so that the default focus chain stays as it was.
    QWidget* kennung = kennung_bauen();
    QWidget* extra = platz_extra_bauen();
    QWidget* satz = satz_panel_bauen();
    aufbauen(kennung, extra, satz);
    knopfleiste_bauen();
    verbindungen();
    tab_folge();
    resize(1040, 680);
}

namespace {
// Without focus policy a click leaves the cursor in the field being edited, and the button stays
// out of the tab order.
QToolButton* werkzeug(QWidget* eltern, const char* name, const QString& text) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

QWidget* Tmedika_aend::kennung_bauen() {
    Edit14 = new QLineEdit(this);
    Edit14->setObjectName(QStringLiteral("Edit14"));
    Edit14->setReadOnly(true);
    Edit14->setFixedWidth(100);
    // The same field under its number, so that code working through Edit[n] reaches it too; Edit14
    // and Edit[14] are one object.
    Edit[14] = Edit14;
    SpeedButton2 = werkzeug(this, "SpeedButton2", QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Daten löschen"));
    auto* kennung = new QWidget(this);
    auto* kz = new QHBoxLayout(kennung);
    kz->setContentsMargins(0, 0, 0, 0);
    kz->addWidget(Edit14);
    kz->addStretch(1);
    kz->addWidget(new QLabel(QStringLiteral("Daten löschen"), kennung));
    kz->addWidget(SpeedButton2);
    return kennung;
}

QWidget* Tmedika_aend::platz_extra_bauen() {
    SpeedButton1 = werkzeug(this, "SpeedButton1", QStringLiteral("Medikament löschen"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton3 = werkzeug(this, "SpeedButton3", QStringLiteral("X"));
    SpeedButton3->setToolTip(QStringLiteral("Datum löschen"));
    // The same button under the base form's name for it.
    haltbar_leeren = SpeedButton3;
    archiv_knopf_bauen(QStringLiteral("Medikament ins Archiv"));
    auto* extra = new QWidget(this);
    auto* ez = new QHBoxLayout(extra);
    ez->setContentsMargins(0, 0, 0, 0);
    ez->addWidget(SpeedButton1);
    ez->addStretch(1);
    ez->addWidget(archiv);
    return extra;
}

QWidget* Tmedika_aend::satz_panel_bauen() {
    // The record panel below the pick lists.
    auto* satz = new QFrame(this);
    satz->setObjectName(QStringLiteral("Panel3"));
    satz->setFrameShape(QFrame::StyledPanel);
    auto* sz = new QHBoxLayout(satz);
    sz->setContentsMargins(6, 4, 6, 4);
    Label20 = new QLabel(QStringLiteral("0"), satz);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label21 = new QLabel(QStringLiteral("0"), satz);
    Label21->setObjectName(QStringLiteral("Label21"));
    sz->addWidget(new QLabel(QStringLiteral("Datensatz "), satz));
    sz->addWidget(Label20);
    sz->addWidget(new QLabel(QStringLiteral("von"), satz));
    sz->addWidget(Label21);
    sz->addStretch(1);
    const char* const texte[] = {"<<", "<", ">", ">>"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(texte[i]), satz);
        b->setObjectName(QStringLiteral("Button%1").arg(10 + i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(40);
        // The array counts from 1 like the cases of navigieren: i = 0 is "<<", Button10 and
        // navigation[1].
        navigation[i + 1] = b;
        sz->addWidget(b);
        // `i` is captured by value, since the loop variable is gone when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { navigieren(i + 1); });
    }
    return satz;
}

void Tmedika_aend::knopfleiste_bauen() {
    Button1 = leisten_knopf_bauen("Button1", QStringLiteral("Speichern"), 100);
    Button2 = leisten_knopf_bauen("Button2", QStringLiteral("Bemerkung"), 100);
    Button14 = leisten_knopf_bauen("Button14", QStringLiteral("Löschen"), 100);
    Button3 = leisten_knopf_bauen("Button3", QStringLiteral("Beenden"), 100);
    Button4 = leisten_knopf_bauen("Button4", QStringLiteral("Hilfe"), 100);
    knoepfe_einreihen({Button1, Button2, Button14, Button3, Button4});
}

void Tmedika_aend::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tmedika_aend::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMediFormular::bemerkung_zeigen);
    connect(Button14, &QPushButton::clicked, this, &Tmedika_aend::Button14Click);
    connect(Button3, &QPushButton::clicked, this, &TMediFormular::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tmedika_aend::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tmedika_aend::SpeedButton2Click);
    connect(archiv, &QPushButton::clicked, this, &TMediFormular::Button9Click);
    connect(SpeedButton3, &QToolButton::clicked, DateEdit2, &TDatumEdit::leeren);
}

void Tmedika_aend::tab_folge() {
    // Follows the layout and not the numbers: field 15 comes between 6 and 7. Field 14 is left
    // out, as it is normally read-only.
    tab_folge_setzen({Edit[1],   Edit[2],  Edit[3],  CurrencyEdit1, DateEdit1, Edit[4],  Edit[5],  Edit[6],
                      Edit[15],  Edit[7],  Edit[8],  Edit[9],       Edit[10],  Edit[11], Edit[12], Edit[13],
                      DateEdit2, archiv,   Button1,  Button2,       Button14,  Button3,  Button4});
}

void Tmedika_aend::aus_liste_oeffnen(int nr) {
    medi_haupt_zuruecktreten();
    // 0 stands for an opening that did not come from the editor; speichern and Button14Click
    // choose the window to refresh by it.
    aufruf_aus_editor = 0;
    buch_lesen();
    medi_hausapotheke();
    Tmedika_aend* f = instanz();
    f->vorbereiten();
    // Only after vorbereiten, which resets the flag. With it set, deleting the record leads back
    // to the medication table.
    f->aus_liste_ = true;
    f->zentrieren();
    // Must be set before ausgeben, which reads the record with this number; anything below 1
    // becomes the first record.
    medi_satz_nr = nr < 1 ? 1 : nr;
    ohne_warten_zeigen(f);
    f->ausgeben();
    f->Edit[1]->setFocus();
}

void Tmedika_aend::vorbereiten() {
    aus_liste_ = false;
    daten_zeigen();
    waehrung->setText(stamm_satz.waehrungsbezeichnung.get());
    liste_zeigen(1);
    GroupBox1->setTitle(QStringLiteral("Fachrichtung"));
    schliessen_erlaubt_ = true;
    opener_setzen({}, {});
}

void Tmedika_aend::ausgeben() {
    // Another record starts at its first slot, so the number is reset before dsAnzeigen shows the
    // slot fields.
    medikament_nr_ = 1;
    med_lesen();
    listen_laden();
    Label20->setText(QString::number(medi_satz_nr));
    Label21->setText(QString::number(medi_satz_anzahl));
    // The backward buttons need a record before this one, the forward buttons one after it: record
    // 1 of 3 enables only ">" and ">>", a single record none of the four.
    navigation[1]->setEnabled(medi_satz_nr > 1);
    navigation[2]->setEnabled(medi_satz_nr > 1);
    navigation[3]->setEnabled(medi_satz_nr < medi_satz_anzahl);
    navigation[4]->setEnabled(medi_satz_nr < medi_satz_anzahl);
    Edit14->setReadOnly(true);

    // Dropped before the reading, so that after each early return below it is null. Saving and
    // deleting then go to neu_zeigen instead of working on a record that is no longer shown.
    gelesen_.reset();
    TypDatei<TMedi_satz> datei(buch_datei(endung::kMed));
    if (aktives_buch.isEmpty() || !datei.existiert()) return;
    const auto s = datei.lesen(medi_satz_nr);
    if (!s) return;
    medi_satz = *s;
    *arbeit_ = *s;
    // The untouched copy goes with gelesene_nr_: medi_satz_nr is global and can change while the
    // window is open, this pair cannot.
    gelesen_ = std::make_unique<TMedi_satz>(*s);
    gelesene_nr_ = medi_satz_nr;
    // Marks that the program and not the user fills these fields; it has to be cleared again
    // before the user can type.
    anzeigen_ = true;
    Edit[1]->setText(medi_satz.fachrichtung.get());
    Edit[2]->setText(medi_satz.arzt.get());
    Edit[3]->setText(medi_satz.patient.get());
    DateEdit1->setText(medi_satz.datum.get());
    anzeigen_ = false;
    CurrencyEdit1->setValue(medi_satz.preis);
    Memo1->setPlainText(bemerkung_lesen(medi_satz));
    Edit14->setText(QString::number(medi_satz.kennung));
    dsAnzeigen();
    if (!medikament_vorhanden(medi_satz)) {
        // A record without any medication shows the id 0 instead of its stored one, and a save
        // would take the id from this field.
        Edit14->setText(QStringLiteral("0"));
        meldung(kMediKeinMedikament, MeldungArt::Information);
    }
}

// Moves within 1 to medi_satz_anzahl and then reads from the file. Nothing is saved on the way:
// ausgeben replaces arbeit_ with the record it reads.
void Tmedika_aend::navigieren(int wohin) {
    switch (wohin) {
        case 1: medi_satz_nr = 1; break;
        case 2:
            if (medi_satz_nr > 1) --medi_satz_nr;
            break;
        case 3:
            if (medi_satz_nr < medi_satz_anzahl) ++medi_satz_nr;
            break;
        case 4: medi_satz_nr = medi_satz_anzahl; break;
        default: break;
    }
    ausgeben();
}

// Checks the input, stores the shown slot in arbeit_, and builds the new record from that copy
// plus the head fields. Only then is the file changed. On each `false` the window stays open;
// after a plain write error the input stays as well, while neu_zeigen replaces it with the record
// from the file.
bool Tmedika_aend::speichern() {
    // Every value is checked before the window closes or anything is written.
    const Medikamentkopf kopf = kopf_lesen(Edit14->text());
    if (const auto fehler = kopf_pruefen(kopf)) {
        meldung(*fehler, MeldungArt::Information);
        return false;
    }
    if (!daten_pruefen()) return false;
    if (!gelesen_) {
        neu_zeigen();
        return false;
    }
    // The slot on screen may hold edits that are not yet in arbeit_; without this step the copy
    // taken next would miss them.
    dsSpeichern();
    TMedi_satz neu = *arbeit_;
    kopf_schreiben(neu, kopf);
    medi_speicher_satz = neu;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MedAenderung e = med_satz_aendern(gelesene_nr_, *gelesen_, neu);
    // Restored before the result is looked at, so that no message appears under the wait cursor
    // and no return leaves it on.
    QApplication::restoreOverrideCursor();
    if (e == MedAenderung::NichtVorhanden) {
        neu_zeigen();
        return false;
    }
    if (e == MedAenderung::Fehler) {
        meldung(kMediAenderFehler, MeldungArt::Fehler);
        return false;
    }
    // The global and the working copy take over the new record only after the file has it; a
    // failed write leaves medi_satz as it was.
    medi_satz = neu;
    *arbeit_ = neu;
    if (gespeichert_) gespeichert_();
    schliessen_erlaubt_ = true;
    reject();
    if (aufruf_aus_editor == 0)
        medi_haupt_erneuern();
    else
        hauptfenster_aktualisieren();
    return true;
}

void Tmedika_aend::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    // Looks for the record as it was read, starting from its old position. Without a read record
    // the current number is kept; a result below 1, such as a record not found, ends at record 1.
    if (gelesen_)
        medi_satz_nr = TypDatei<TMedi_satz>(buch_datei(endung::kMed)).neue_stelle(gelesene_nr_, gelesen_.get());
    if (medi_satz_nr < 1) medi_satz_nr = 1;
    ausgeben();
}

void Tmedika_aend::Button1Click() { speichern(); }

void Tmedika_aend::Button14Click() {
    // "Nein" is the default answer, so a hasty Enter deletes nothing.
    if (frage(kMediSatzLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (!gelesen_) {
        neu_zeigen();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MedAenderung e = med_satz_entfernen(gelesene_nr_, *gelesen_);
    QApplication::restoreOverrideCursor();
    if (e == MedAenderung::NichtVorhanden) {
        neu_zeigen();
        return;
    }
    if (e == MedAenderung::Fehler) {
        meldung(kMediLoeschFehler, MeldungArt::Fehler);
        return;
    }
    // Back to the window it was opened from; from a list window the medication table anew.
    schliessen_erlaubt_ = true;
    // Noted before the window closes, because the choice of what to show next is made after
    // reject().
    const bool liste = aus_liste_;
    reject();
    if (aufruf_aus_editor != 0) {
        hauptfenster_aktualisieren();
        return;
    }
    if (!liste) {
        medi_haupt_erneuern();
        return;
    }
    hauptfenster_aktualisieren();
    // Counts the records again, so deleting the only one ends with the no-data message instead of
    // an empty table.
    Tmedi_anz::instanz()->oeffnen();
}


// Empties the fields of the shown slot and stores them in arbeit_. If another slot still holds a
// medication, the file stays unchanged until "Speichern". If none is left, the record is saved at
// once with the id 0, which closes the window; the closing message appears only when that save
// succeeded.
void Tmedika_aend::SpeedButton1Click() {
    // The slot fields only: 1 to 3 belong to the head of the record and 14 is its id.
    for (int n : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}) Edit[n]->clear();
    DateEdit2->leeren();
    dsSpeichern();
    dsAnzeigen();
    if (medikament_vorhanden(*arbeit_)) return;
    Edit14->setText(QStringLiteral("0"));
    if (speichern()) meldung(kMediKeinMedikamentNachLoeschen, MeldungArt::Information);
}

// Empties the head of the record on screen: specialty, doctor, patient, date and price. The slots
// and the id stay, and the file is not touched before "Speichern".
void Tmedika_aend::SpeedButton2Click() {
    for (int n : {1, 2, 3}) Edit[n]->clear();
    DateEdit1->leeren();
    CurrencyEdit1->setValue(0.0);
}


void Tmedika_aend::keyPressEvent(QKeyEvent* e) {
    // Alt must be the only modifier; with Shift or Ctrl added the key goes to the base form. The
    // id stays editable until the next ausgeben locks it, for example when paging to another
    // record.
    if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::AltModifier) {
        meldung(kMediKennungFrei, MeldungArt::Information);
        Edit14->setReadOnly(false);
        e->accept();
        return;
    }
    TMediFormular::keyPressEvent(e);
}
