/*
 * Edits the master data of the active book on three tab pages: owner, insurer and the insurer's
 * address. fuellen copies the shared record stamm_satz into the fields, and uebernehmen checks the
 * entries and copies them back. Button1Click wraps that in a save which either reaches the file or
 * leaves the record in memory as it was. The constructor builds the pages before their fields and
 * connects the signals last.
 */
#include "books/tpagesdlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "books/buchdialog.h"
#include "books/buecher_haken.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/buch_texte.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zuzahlung.h"

namespace {

// An amount field's value: nullopt for an empty field, *gueltig false for a text that is no number.
std::optional<double> betrag_aus(const TWaehrungEdit* feld, bool* gueltig) {
    *gueltig = true;
    // Blanks go first, inside the number too, so "1 234,5" is read as "1234,5".
    QString s = feld->text().simplified();
    s.remove(u' ');
    // An empty field counts as valid but has no value. The caller must tell this apart from an
    // error by *gueltig, since both return nullopt.
    if (s.isEmpty()) return std::nullopt;
    if (auto w = betrag_lesen(s)) return w;
    // "1.75" typed with a point as decimal sign.
    if (!s.contains(u',') && s.count(u'.') == 1) {
        // Reached only when the text was not accepted as it stood: "1.75" becomes "1,75" and is
        // tried again. Texts such as "1.234,5" or "1.2.3" fail the condition and are not
        // rewritten.
        s.replace(u'.', u',');
        if (auto w = betrag_lesen(s)) return w;
    }
    *gueltig = false;
    return std::nullopt;
}

QString betrag_fehler(const QString& text) {
    // Quotes the entry as typed apart from blanks at the ends, so the user can recognise it in the
    // field.
    return QStringLiteral("\n  \"%1\" ist kein gültiger Zahlenwert.  \n").arg(text.trimmed());
}

QLineEdit* edit(QWidget* seite, const char* name, int max_laenge = 0) {
    auto* e = new QLineEdit(seite);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(260);
    // With 0 the field keeps the length limit that Qt gives it.
    if (max_laenge > 0) e->setMaxLength(max_laenge);
    return e;
}

TWaehrungEdit* betrag(QWidget* seite, const char* name) {
    auto* e = new TWaehrungEdit(seite);
    e->setObjectName(QString::fromLatin1(name));
    e->anzeigeformat_setzen(QStringLiteral("0.00;-0.00"));
    e->setFixedWidth(110);
    return e;
}

// A field with its unit behind it.
QHBoxLayout* mit_einheit(QWidget* seite, QWidget* feld, const QString& einheit) {
    // The row has no parent yet; it gets one when the caller adds it to the page's grid.
    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(6);
    zeile->addWidget(feld);
    zeile->addWidget(new QLabel(einheit, seite));
    // Takes up the spare width, so the unit stays right behind its field.
    zeile->addStretch(1);
    return zeile;
}

QGridLayout* seitenraster(QWidget* seite) {
    auto* g = new QGridLayout(seite);
    g->setContentsMargins(18, 16, 18, 16);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    return g;
}


}  // namespace

TPagesDlg::TPagesDlg(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TPagesDlg"));
    setWindowTitle(kStammdatenTitel);
    hilfe_kontext_setzen(2650);

    auto* haupt = randlose_spalte(this);
    // This call creates the three pages, which the builders below need as parents for their
    // fields.
    haupt->addWidget(seiten_bauen(), 1);
    inhaber_seite_bauen();
    kasse_seite_bauen();
    kassenadresse_seite_bauen();
    haupt->addWidget(knopfleiste_anlegen());
    // QTabWidget reports a page change when its first tab is added. Connecting only now keeps
    // PageControl1Change from running before Edit1 exists.
    verbindungen();
}

QFrame* TPagesDlg::seiten_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* seiten = new QVBoxLayout(Panel1);
    seiten->setContentsMargins(8, 8, 8, 8);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    seiten->addWidget(PageControl1);

    auto seite_neu = [this](const char* name, const QString& titel) {
        // Created without a parent, because addTab hands the page over to the tab widget.
        auto* s = new QWidget;
        s->setObjectName(QString::fromLatin1(name));
        s->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
        PageControl1->addTab(s, titel);
        return s;
    };
    TabSheet1 = seite_neu("TabSheet1", QStringLiteral("Stammdaten Inhaber"));
    TabSheet2 = seite_neu("TabSheet2", QStringLiteral("Krankenkassendaten 1"));
    TabSheet3 = seite_neu("TabSheet3", QStringLiteral("Krankenkassendaten 2"));
    return Panel1;
}

QLabel* TPagesDlg::beschriftung(QWidget* seite, const char* name, const QString& text) {
    auto* l = new QLabel(text, seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setMinimumWidth(170);
    l->setMargin(3);
    // Collected so that beschriftungen_faerben can colour the captions of pages 1 and 2 in one
    // pass. The plain labels on page 3 do not come through here.
    beschriftungen_ << l;
    return l;
}

// Puts one caption and one field in each row, starting at row 0, and returns the next free row.
// Six entries fill rows 0 to 5 and return 6, where the caller carries on.
int TPagesDlg::feld_zeilen(QWidget* seite, QGridLayout* g, std::initializer_list<FeldZeile> zeilen) {
    int r = 0;
    for (const FeldZeile& z : zeilen) {
        g->addWidget(beschriftung(seite, z.panel, QString::fromUtf8(z.text)), r, 0);
        g->addWidget(z.feld, r++, 1);
    }
    return r;
}

// Page 1: owner.
void TPagesDlg::inhaber_seite_bauen() {
    auto* g = seitenraster(TabSheet1);
    Edit1 = edit(TabSheet1, "Edit1");
    Edit2 = edit(TabSheet1, "Edit2");
    Edit5 = edit(TabSheet1, "Edit5");
    Edit6 = edit(TabSheet1, "Edit6");
    Edit7 = edit(TabSheet1, "Edit7");
    Edit8 = edit(TabSheet1, "Edit8");
    CurrencyEdit1 = betrag(TabSheet1, "CurrencyEdit1");
    DateEdit1 = new TDatumEdit(TabSheet1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setFixedWidth(130);
    int r = feld_zeilen(TabSheet1, g,
                        {{"Panel6", " Name", Edit1},
                         {"Panel7", " Vorname", Edit2},
                         {"Panel8", " Strasse", Edit5},
                         {"Panel9", " PLZ/Ort", Edit6},
                         {"Panel10", " Telefon", Edit7},
                         {"Panel11", " Fax", Edit8}});
    // Row 6 is an empty gap of 8 pixels, the height goes to row 7 and the birth date to row 8.
    g->setRowMinimumHeight(r++, 8);
    g->addWidget(beschriftung(TabSheet1, "Panel12", QStringLiteral("Körpergrösse")), r, 0);
    g->addLayout(mit_einheit(TabSheet1, CurrencyEdit1, QStringLiteral("mtr.")), r++, 1);
    g->addWidget(beschriftung(TabSheet1, "Panel13", QStringLiteral("Geburtsdatum")), r, 0);
    auto* datum = new QHBoxLayout;
    datum->addWidget(DateEdit1);
    // Keeps the date field, which has a fixed width, at the left edge of its column.
    datum->addStretch(1);
    g->addLayout(datum, r++, 1);
    // r is now 9, a row without widgets that takes the spare height and keeps the fields together
    // at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
}

// Page 2: insurer.
void TPagesDlg::kasse_seite_bauen() {
    auto* g = seitenraster(TabSheet2);
    Edit12 = edit(TabSheet2, "Edit12");
    Edit13 = edit(TabSheet2, "Edit13");
    Edit14 = edit(TabSheet2, "Edit14");
    Edit15 = edit(TabSheet2, "Edit15");
    CurrencyEdit2 = betrag(TabSheet2, "CurrencyEdit2");
    // Four entries return 4, so the gap is row 4, the contribution rate row 5 and the stretching
    // row 6.
    int r = feld_zeilen(TabSheet2, g,
                        {{"Panel14", " Krankenkasse", Edit12},
                         {"Panel15", " Versicherungsnummer", Edit13},
                         {"Panel16", " Krankenkassennummer", Edit14},
                         {"Panel21", " Kartennummer", Edit15}});
    g->setRowMinimumHeight(r++, 8);
    g->addWidget(beschriftung(TabSheet2, "Panel3", QStringLiteral("Beitragssatz")), r, 0);
    g->addLayout(mit_einheit(TabSheet2, CurrencyEdit2, QStringLiteral("%")), r++, 1);
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
}

// Page 3: the insurer's address.
void TPagesDlg::kassenadresse_seite_bauen() {
    auto* aussen = new QVBoxLayout(TabSheet3);
    aussen->setContentsMargins(18, 12, 18, 16);
    auto* gruppe = new QGroupBox(QStringLiteral("Krankenkassenadresse"), TabSheet3);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    aussen->addWidget(gruppe);
    aussen->addStretch(1);
    auto* g = new QGridLayout(gruppe);
    g->setContentsMargins(12, 12, 12, 12);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    // Qt moves with Tab in the order of creation, so the fields are created in the order they are
    // shown. The first four take at most 30 characters.
    Edit16 = edit(gruppe, "Edit16", 30);
    Edit17 = edit(gruppe, "Edit17", 30);
    Edit18 = edit(gruppe, "Edit18", 30);
    Edit19 = edit(gruppe, "Edit19", 30);
    Edit11 = edit(gruppe, "Edit11");
    Edit20 = edit(gruppe, "Edit20");
    Edit21 = edit(gruppe, "Edit21");
    // One line for each row: object name, caption and field. The order here is the order on the
    // page.
    const struct { const char* label; const char* text; QLineEdit* feld; } zeilen[] = {
        {"Label1", "Strasse", Edit16}, {"Label2", "PLZ/Ort", Edit17},  {"Label3", "Telefon", Edit18},
        {"Label4", "Fax", Edit19},     {"Label5", "Email", Edit11},    {"Label6", "Webseite", Edit20},
        {"Label7", "Ansprechpartner", Edit21},
    };
    int r = 0;
    for (const auto& z : zeilen) {
        auto* l = new QLabel(QString::fromUtf8(z.text), gruppe);
        l->setObjectName(QString::fromLatin1(z.label));
        l->setBuddy(z.feld);
        g->addWidget(l, r, 0);
        g->addWidget(z.feld, r++, 1);
    }
    g->setColumnStretch(1, 1);
}

QFrame* TPagesDlg::knopfleiste_anlegen() {
    knopfleiste_bauen(this, QStringLiteral("Speichern"), QStringLiteral("Beenden"), QStringLiteral("Hilfe"))
        .uebergeben(Panel2, Button1, Button2, Button3);
    return Panel2;
}

// No button is tied to Enter here, unlike in the password dialog, so saving takes a press of
// "Speichern".
void TPagesDlg::verbindungen() {
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPagesDlg::PageControl1Change);
    connect(Button1, &QPushButton::clicked, this, &TPagesDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPagesDlg::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Shows what stamm_satz holds at the moment and reads no file, so the record must be loaded
// beforehand. The list mirrors the one in uebernehmen: a field added in only one of them would be
// shown but not saved, or overwrite the record with an entry that was never filled.
void TPagesDlg::fuellen() {
    const TStamm_satz& s = stamm_satz;
    Edit1->setText(s.name.get());
    Edit2->setText(s.vorname.get());
    Edit5->setText(s.strasse.get());
    Edit6->setText(s.plz_ort.get());
    Edit7->setText(s.telefon.get());
    Edit8->setText(s.fax.get());
    CurrencyEdit1->setValue(s.koerpergroesse);
    DateEdit1->setText(s.geburtsdatum.get());
    Edit12->setText(s.krankenkasse.get());
    Edit13->setText(s.versicherungsnummer.get());
    Edit14->setText(s.krankenkassennummer.get());
    Edit15->setText(s.kartennummer.get());
    CurrencyEdit2->setValue(s.beitragssatz);
    Edit16->setText(s.kasse_strasse.get());
    Edit17->setText(s.kasse_plz_ort.get());
    Edit18->setText(s.kasse_telefon.get());
    Edit19->setText(s.kasse_fax.get());
    Edit11->setText(s.kasse_email.get());
    Edit20->setText(s.kasse_webseite.get());
    Edit21->setText(s.ansprechpartner.get());
    // The dialog starts on the owner page. If another page was in front, the change also sets the
    // focus through PageControl1Change.
    PageControl1->setCurrentWidget(TabSheet1);
}

void TPagesDlg::beschriftungen_faerben() {
    // The colours are read at the time of the call, so after a change of colours this has to run
    // again.
    const QColor grund = farbe(farb_satz.eingabe_farbe);
    const QColor schrift = farbe(farb_satz.eingabe_schriftfarbe);
    for (QLabel* l : beschriftungen_) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, grund);
        p.setColor(QPalette::WindowText, schrift);
        l->setPalette(p);
        // A label does not paint its background by itself; without this the Window colour would
        // have no effect.
        l->setAutoFillBackground(true);
    }
}

// Pages are found by their widget, so the order of the tabs may change without touching this.
// TabSheet2 has no branch of its own.
void TPagesDlg::PageControl1Change(int seite) {
    if (seite == PageControl1->indexOf(TabSheet1)) Edit1->setFocus();
    else if (seite == PageControl1->indexOf(TabSheet3)) Edit16->setFocus();
}

// Makes all checks before the first assignment, so a false result means stamm_satz is unchanged.
// Each failed check shows a message and leads to the field concerned.
bool TPagesDlg::uebernehmen() {
    bool gueltig = true;
    const std::optional<double> groesse = betrag_aus(CurrencyEdit1, &gueltig);
    if (!gueltig) {
        meldung(betrag_fehler(CurrencyEdit1->text()), MeldungArt::Fehler);
        // The page must change before the focus is set: the change runs PageControl1Change, which
        // puts the focus on Edit1, and the next line then moves it to the wrong entry.
        PageControl1->setCurrentWidget(TabSheet1);
        CurrencyEdit1->setFocus();
        return false;
    }
    // gueltig can be used again because betrag_aus sets it to true at its start.
    const std::optional<double> satz = betrag_aus(CurrencyEdit2, &gueltig);
    if (!gueltig) {
        meldung(betrag_fehler(CurrencyEdit2->text()), MeldungArt::Fehler);
        PageControl1->setCurrentWidget(TabSheet2);
        CurrencyEdit2->setFocus();
        return false;
    }
    // The date is checked last, so with a wrong amount and a wrong date the amount is reported
    // first.
    if (falsches_datum({DateEdit1})) {
        meldung(kFalschesDatumMeldung, MeldungArt::Information);
        PageControl1->setCurrentWidget(TabSheet1);
        DateEdit1->setFocus();
        return false;
    }
    TStamm_satz& s = stamm_satz;
    s.name.set(Edit1->text());
    s.vorname.set(Edit2->text());
    s.strasse.set(Edit5->text());
    s.plz_ort.set(Edit6->text());
    s.telefon.set(Edit7->text());
    s.fax.set(Edit8->text());
    // An emptied amount keeps the stored value: with 1.75 in the record and nothing in the field,
    // 1.75 remains. Entering 0 is what replaces it. The contribution rate works the same way.
    if (groesse) s.koerpergroesse = *groesse;
    s.geburtsdatum.set(DateEdit1->text());
    s.krankenkasse.set(Edit12->text());
    s.versicherungsnummer.set(Edit13->text());
    s.krankenkassennummer.set(Edit14->text());
    s.kartennummer.set(Edit15->text());
    if (satz) s.beitragssatz = *satz;
    s.kasse_strasse.set(Edit16->text());
    s.kasse_plz_ort.set(Edit17->text());
    s.kasse_telefon.set(Edit18->text());
    s.kasse_fax.set(Edit19->text());
    s.kasse_email.set(Edit11->text());
    s.kasse_webseite.set(Edit20->text());
    s.ansprechpartner.set(Edit21->text());
    return true;
}

void TPagesDlg::Button1Click() {
    if (fertig_) return;
    zuza_stamm_lesen();
    // Nothing is stored before every amount converts.
    const TStamm_satz vorher = stamm_satz;
    // Needs no way back, because a failed check has written nothing.
    if (!uebernehmen()) return;
    if (!stamm_speichern()) {
        // The dialog stays open with the entries still in the fields and fertig_ still false, so
        // the user can try to save again.
        stamm_satz = vorher;  // reported; the record in memory stays as the file is
        return;
    }
    // Set only after a successful save and shared with Button2Click, so neither button acts a
    // second time.
    fertig_ = true;
    done(QDialog::Accepted);
    // Tdat_anlegen calls up the master data after creating a book only while this is 1, so a saved
    // record ends that until it is set again.
    neuanlage_hinweis = 0;
    // Reads the record back after the save, before the main window is refreshed with it.
    stamm_lesen();
    buecher_erneuern();
}

// The entries are dropped with the dialog. stamm_satz needs no restoring, since only Button1Click
// lets the fields write to it.
void TPagesDlg::Button2Click() {
    if (fertig_) return;
    fertig_ = true;
    done(QDialog::Rejected);
    buecher_erneuern();
}
