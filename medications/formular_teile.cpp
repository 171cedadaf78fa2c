/*
 * Builds the controls, rows and frames from which the medication and archive forms are put
 * together, and holds the behaviour they share. The builders create controls as children of the
 * window; group and row builders then place them in layouts, which reparent them. The fourteen
 * pick lists must be made by medi_listen_bauen before another list function touches them. The
 * focus helpers work on a flag owned by the calling window: fokus_gehalten sets it during a move,
 * and fokus_zeigt_liste reads it while the resulting FocusIn is handled.
 */
#include "medications/formular_teile.h"

#include <QDate>
#include <QFrame>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "medications/medikamente_texte.h"
#include "platform/datum.h"
#include "platform/gui/datum_loeschknopf.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/auswahllisten.h"
#include "storage/globale_saetze.h"

// Slots count from 1, the array from 0: k = 4 reads beschriftung[3]. A label of nothing but spaces
// counts as empty and gives ersatz, while a used label is returned untrimmed. k is not
// range-checked.
QString besuch_slot(int k, const char* ersatz) {
    const QString t = daten_menue_satz.beschriftung[k - 1].get();
    return t.trimmed().isEmpty() ? QString::fromUtf8(ersatz) : t;
}

// Lists 1, 2 and 4 take their captions from visit slots 2, 3 and 4, so list and slot numbers are
// not the same thing. An n outside 1..14 gives an empty string.
QString medi_listen_titel(int n) {
    switch (n) {
        case 1: return besuch_slot(2, "Ärztliche Fachrichtung");
        case 2: return besuch_slot(3, "Behandelnder Arzt");
        case 3: return QStringLiteral("Patient");
        case 4: return besuch_slot(4, "Diagnose");
        case 5: return QStringLiteral("Medikament");
        case 6: return QStringLiteral("Anwenden am");
        case 7: return QStringLiteral("Dosierung");
        case 8: return QStringLiteral("Wirksamkeit");
        case 9: return QStringLiteral("Nebenwirkungen");
        case 10: return QStringLiteral("Wirkstoff");
        case 11: return QStringLiteral("Inhalt");
        case 12: return QStringLiteral("PZN-Nummer");
        case 13: return QStringLiteral("Verschreibungspflichtig ?");
        case 14: return QStringLiteral("Anwendungsart");
        default: return {};
    }
}

void medi_listen_laden(MediListen& listen, const char* fenster) {
    for (int n = 1; n <= 14; ++n) {
        // Without this a reload would append the entries a second time.
        listen[n]->clear();
        // A copy, so the sorting below leaves the stored order of the choice list alone.
        QStringList e = auswahl::eintraege(medi_liste(fenster, n));
        if (n != 14)
            std::stable_sort(e.begin(), e.end(), [](const QString& a, const QString& b) {
                // Compares character codes after case folding, not by German rules, so "Öl" comes
                // after "Zink". Entries that differ only in case count as equal and keep their
                // stored order.
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        listen[n]->addItems(e);
    }
}

bool medi_liste_zeigen(MediListen& listen, int n) {
    // Checked before anything is hidden, so a wrong number leaves the current list on screen.
    if (n < 1 || n > 14) return false;
    // The others are hidden first, so that two lists never share the column, even briefly.
    for (int i = 1; i <= 14; ++i)
        if (i != n) listen[i]->hide();
    listen[n]->show();
    return true;
}

int medi_gezeigte_liste(const MediListen& listen) {
    // isHidden() tells the list's own state. isVisible() would be false for every list while the
    // window or the group around them is not shown.
    for (int n = 1; n <= 14; ++n)
        if (!listen[n]->isHidden()) return n;
    return 0;
}

QLabel* feld_beschriftung(const QString& text, QWidget* feld, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

// The layout has no parent yet; the caller must add it to another layout, which then owns it. The
// stretch at the end keeps fixed-width controls on the left.
QHBoxLayout* zeile_mit(std::initializer_list<QWidget*> teile) {
    auto* z = new QHBoxLayout;
    z->setSpacing(4);
    for (QWidget* w : teile)
        if (w) z->addWidget(w);
    z->addStretch(1);
    return z;
}

QGridLayout* feld_raster() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    // The field column takes all spare width, the label column just what its texts need.
    g->setColumnStretch(1, 1);
    return g;
}

QGroupBox* bemerkung_gruppe(QWidget* eltern, QPlainTextEdit* memo, QPushButton* zurueck) {
    auto* g = new QGroupBox(QStringLiteral("Bemerkung"), eltern);
    g->setObjectName(QStringLiteral("GroupBox4"));
    auto* bem = new QVBoxLayout(g);
    bem->addWidget(memo, 1);
    auto* knopf = new QFrame(g);
    knopf->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* k = new QHBoxLayout(knopf);
    k->setContentsMargins(0, 4, 0, 0);
    k->addStretch(1);
    k->addWidget(zurueck);
    k->addStretch(1);
    bem->addWidget(knopf);
    // An explicit hide, so showing the window later does not bring the group up along with its
    // other children.
    g->hide();
    return g;
}

// All lists sit in one column. Hidden ones take no room, so whichever list is shown fills the
// group.
QGroupBox* listen_gruppe(QWidget* eltern, MediListen& listen) {
    auto* g = new QGroupBox(QStringLiteral("Fachrichtung"), eltern);
    g->setObjectName(QStringLiteral("GroupBox1"));
    auto* l = new QVBoxLayout(g);
    for (int n = 1; n <= 14; ++n) {
        l->addWidget(listen[n]);
        if (n > 1) listen[n]->hide();
    }
    return g;
}

void medi_listen_bauen(QWidget* fenster, MediListen& listen) {
    for (int n = 1; n <= 14; ++n) {
        listen[n] = new QListWidget(fenster);
        listen[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        // Keeps Tab moving between the fields and past the lists; setFocus from the program still
        // reaches them.
        listen[n]->setFocusPolicy(Qt::ClickFocus);
        listen[n]->setMinimumWidth(220);
    }
}

// The filter is how the window learns that the date field got the focus, so it must override
// eventFilter to react.
TDatumEdit* datum_feld(QWidget* fenster, int nr) {
    auto* d = new TDatumEdit(fenster);
    d->setObjectName(QStringLiteral("DateEdit%1").arg(nr));
    d->installEventFilter(fenster);
    return d;
}

// Installs no event filter, unlike datum_feld; a window that wants the field's events has to add
// one.
TWaehrungEdit* preis_feld(QWidget* fenster) {
    auto* p = new TWaehrungEdit(fenster);
    p->setObjectName(QStringLiteral("CurrencyEdit1"));
    p->anzeigeformat_setzen(QStringLiteral(",0.00;-,0.00"));
    return p;
}

QToolButton* datum_leeren_knopf(QWidget* fenster, TDatumEdit* datum, const char* name) {
    // A null name is turned into an empty string before it is passed on.
    return datum_loeschknopf(fenster, name ? name : "", datum);
}

QPlainTextEdit* bemerkung_memo(QWidget* fenster) {
    auto* m = new QPlainTextEdit(fenster);
    m->setObjectName(QStringLiteral("Memo1"));
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of a scroll area arrive at its viewport, so a filter on the memo itself would
    // not see the clicks.
    m->viewport()->installEventFilter(fenster);
    zeichen_grenze_setzen(m, 5000, {}, Zeilenende::CrLf);  // stored with CR LF line ends
    return m;
}

// The label goes into row zeile_ without advancing it, and whichever branch runs advances it once,
// so both cells share a row. feld is needed even when inhalt is given, as it becomes the label's
// buddy.
void FeldZeilen::zeile(const QString& text, QWidget* feld, QLayout* inhalt) {
    raster_->addWidget(feld_beschriftung(text, feld, eltern_), zeile_, 0);
    if (inhalt)
        raster_->addLayout(inhalt, zeile_++, 1);
    else
        raster_->addWidget(feld, zeile_++, 1);
}

// Fills five rows. preis and datum are dereferenced and must not be null, whereas waehrung and
// datum_leeren may be, since zeile_mit skips empty entries.
void kopf_zeilen(FeldZeilen& zeilen, const Kopffelder& f, const QString& datum_text) {
    zeilen.zeile(QStringLiteral("Ärztliche Fachrichtung"), f.fachrichtung);
    zeilen.zeile(QStringLiteral("Behandelnder Arzt"), f.arzt);
    zeilen.zeile(QStringLiteral("Patient"), f.patient);
    f.preis->setFixedWidth(120);
    zeilen.zeile(QStringLiteral("Preis"), f.preis, zeile_mit({f.preis, f.waehrung}));
    f.datum->setFixedWidth(120);
    zeilen.zeile(datum_text, f.datum, zeile_mit({f.datum, f.datum_leeren}));
}

FormularRahmen formular_rahmen(QWidget* fenster) {
    FormularRahmen r;
    auto* haupt = randlose_spalte(fenster);
    r.panel = new QFrame(fenster);
    r.panel->setObjectName(QStringLiteral("Panel1"));
    r.panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    r.spalten = new QHBoxLayout(r.panel);
    r.spalten->setContentsMargins(8, 8, 8, 8);
    r.spalten->setSpacing(8);
    // The stretch gives all spare height to the panel; the bar below keeps its own height.
    haupt->addWidget(r.panel, 1);
    r.leiste = new QFrame(fenster);
    r.leiste->setObjectName(QStringLiteral("Panel2"));
    r.leiste->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    r.leiste->setAutoFillBackground(true);
    // Left empty on purpose for the caller, who reaches it through the bar's layout() and relies
    // on it being a QHBoxLayout.
    auto* leiste = new QHBoxLayout(r.leiste);
    leiste->setContentsMargins(8, 8, 8, 8);
    haupt->addWidget(r.leiste);
    return r;
}

bool fokus_zeigt_liste(Qt::FocusReason grund) {
    // Mouse, popup and window-activation reasons are left out: coming back from another window or
    // a menu keeps the list that was showing.
    return grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::OtherFocusReason ||
           grund == Qt::ShortcutFocusReason;
}

// w must not be null. In an active window setFocus delivers the FocusIn before it returns, so the
// flag is still set when the window's filter sees it.
void fokus_gehalten(QWidget* w, bool& halten) {
    const bool vorher = halten;
    halten = true;
    w->setFocus(Qt::OtherFocusReason);
    // Restores the earlier value instead of false, so a nested call does not end the hold of the
    // outer one.
    halten = vorher;
}

void bemerkung_umschalten(TFenster* fenster, bool an, QGroupBox* daten, QGroupBox* bemerkung, QPlainTextEdit* memo,
                          QWidget* zurueck_feld, bool& fokus_halten) {
    // Enter can serve either the remark or the field navigation, so the two are switched together
    // with the view.
    fenster->tasten_navigation_setzen(!an);
    if (an) {
        daten->hide();
        bemerkung->show();
        // Comes after show(), because a hidden memo cannot take the focus at once.
        memo->setFocus();
        (void)zeilenumbruch_einfuegen(memo);  // not into a full remark, whose end the save would cut
    } else {
        bemerkung->hide();
        daten->show();
        fokus_gehalten(zurueck_feld, fokus_halten);
    }
}

void heute_bei_pfeil(const QEvent* e, TDatumEdit* datum) {
    // Tested before the cast, so a caller may pass an event of another type.
    if (e->type() != QEvent::KeyPress) return;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier && datum->leer())
        datum->setText(datum_text_aus(QDate::currentDate()));
}

void formular_verwerfen(TFenster* fenster, bool erlaubt, const std::function<void()>& danach) {
    if (!erlaubt) return;
    // Read before the close, after which it would be false. A reject on a window that is not
    // showing therefore does not run danach.
    const bool sichtbar = fenster->isVisible();
    // The qualified name bypasses the virtual call; a plain reject() would land in the derived
    // override, which calls this function again.
    fenster->TFenster::reject();
    if (sichtbar) danach();
}

bool fokus_zeigt_liste(const QEvent* e, bool halten) {
    // The cast requires a focus event, so callers check the type first. A set hold ends the test
    // before the reason is looked at.
    return !halten && fokus_zeigt_liste(static_cast<const QFocusEvent*>(e)->reason());
}
