/*
 * Builds the settings dialog and carries its changes into the watcher's session. One list and one
 * name field serve two pages, and seite_ tells which is active: 1 for styles, 2 for fonts.
 * Colours, tune and a double-clicked style change the session at once, while sizes and font name
 * are taken over only on saving. After construction vorbereiten() must run, because the
 * constructor leaves the list and the values empty. Saving and leaving both close the dialog and
 * let the watcher move on.
 */
#include "stil_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "watcher/einstellungen.h"
#include "storage/datei_ersetzen.h"
#include "platform/eigene_farben.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/stil.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "platform/short_string.h"
#include "watcher/tanzeigen.h"
#include "watcher/texte.h"

namespace waechter {

namespace {

// Limit for the font name, used both to filter the list and to cut typed text. Windows-1252 has
// one byte per character, so 30 characters are 30 bytes.
constexpr int kSchriftLaenge = 30;

// Works on a copy of the palette, so the label's other colours stay. WindowText is the role a
// QLabel draws its text with.
void schriftfarbe(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

QIcon farbfeld(const QColor& c) {
    QPixmap bild(14, 14);
    bild.fill(c);
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given width, so 13 ends exactly on the last
    // column and row of the 14-pixel image.
    maler.drawRect(0, 0, 13, 13);
    return QIcon(bild);
}

// The screen fonts whose names fit the settings' font field, sorted.
QStringList bildschirm_schriften() {
    QStringList r;
    for (const QString& n : QFontDatabase::families())
        if (!n.isEmpty() && cp1252::darstellbar(n) && cp1252::encode(n).size() <= kSchriftLaenge) r << n;
    r.removeDuplicates();
    r.sort(Qt::CaseInsensitive);
    return r;
}

// Returns a reference into the record, so a caller can assign through it. Any number other than 1
// or 2 ends at the appointment colour; SpeedButtonClick therefore checks the range itself.
std::int32_t& einstellungs_farbe(TTerm_cfg_satz& e, int nr) {
    if (nr == 1) return e.farbe_ueberschriften;
    if (nr == 2) return e.farbe_ueberschriften_termin;
    return e.farbe_termine;
}

}  // namespace

TForm15::TForm15(Tanzeigen& anzeigen)
    : TFenster(&anzeigen, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      anzeigen_(anzeigen) {
    setObjectName(QStringLiteral("TForm15"));
    // close() also deletes the dialog, so it must be created with new and no pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Farb- und Schriftwahl"));
    hilfe_kontext_setzen(kHilfeKontext);
    // The controls must exist before verbindungen_herstellen() connects them, and before
    // sizeHint() is asked for the final size.
    felder_anlegen();
    verbindungen_herstellen();
    // The stated size, wider where the system's font needs more room for the labels.
    setFixedSize(sizeHint().expandedTo(QSize(427, 342)));
}

// The arrays are indexed by the control's own number, so slot 0 stays unused and null.
QPushButton* TForm15::knopf(int nr) const { return nr >= 1 && nr <= 6 ? Button[nr] : nullptr; }
QToolButton* TForm15::farbknopf(int nr) const { return nr >= 1 && nr <= 3 ? SpeedButton[nr] : nullptr; }
QLabel* TForm15::label(int nr) const { return nr >= 1 && nr <= 6 ? Label[nr] : nullptr; }

void TForm15::felder_anlegen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(12, 12, 8, 8);
    zeile->setSpacing(12);

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    links->setVerticalSpacing(4);
    auto neuer_knopf = [&](int nr, const QString& text) {
        Button[nr] = new QPushButton(text, this);
        Button[nr]->setObjectName(QStringLiteral("Button%1").arg(nr));
        // An auto-default button in a QDialog can be pressed by Enter, for instance while typing
        // in the name field.
        Button[nr]->setAutoDefault(false);
    };
    auto neues_label = [&](int nr, const QString& text) {
        Label[nr] = new QLabel(text, panel);
        Label[nr]->setObjectName(QStringLiteral("Label%1").arg(nr));
    };
    neuer_knopf(5, QStringLiteral("Style ändern"));
    neuer_knopf(6, QStringLiteral("Schriften ändern"));
    for (int nr : {5, 6}) Button[nr]->setFixedSize(150, 25);
    links->addWidget(Button[5], 0, 0, 1, 2, Qt::AlignHCenter);
    links->addWidget(Button[6], 1, 0, 1, 2, Qt::AlignHCenter);
    links->setRowMinimumHeight(2, 8);

    neues_label(2, QStringLiteral("Schriftgrösse Überschrift "));
    neues_label(3, QStringLiteral("Schriftgrösse Termine"));
    RxSpinEdit1 = new TSpinEdit(panel);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit2 = new TSpinEdit(panel);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2}) {
        // Sizes are limited to 1 to 99, which includes the defaults 18 and 10.
        s->setRange(1, 99);
        s->setFixedWidth(50);
    }
    links->addWidget(Label[2], 3, 0);
    links->addWidget(RxSpinEdit1, 3, 1, Qt::AlignLeft);
    links->addWidget(Label[3], 4, 0);
    links->addWidget(RxSpinEdit2, 4, 1, Qt::AlignLeft);

    neues_label(4, QStringLiteral("Schriftfarbe Überschriften"));
    neues_label(5, QStringLiteral("Schriftfarbe Überschriften Termin"));
    neues_label(6, QStringLiteral("Schriftfarbe Termine"));
    for (int nr = 1; nr <= 3; ++nr) {
        SpeedButton[nr] = new QToolButton(panel);
        SpeedButton[nr]->setObjectName(QStringLiteral("SpeedButton%1").arg(nr));
        SpeedButton[nr]->setFixedSize(25, 23);
        SpeedButton[nr]->setToolTip(QStringLiteral("Farbe wählen"));
        // Colour button nr belongs to label 3 + nr in grid row 4 + nr: button 1 stands beside
        // label 4 in row 5, button 3 beside label 6 in row 7. farblabels_setzen() relies on the
        // same offset.
        links->addWidget(Label[3 + nr], 4 + nr, 0);
        links->addWidget(SpeedButton[nr], 4 + nr, 1, Qt::AlignLeft);
    }
    CheckBox1 = new QCheckBox(kMelodieAusschalten, panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    links->addWidget(CheckBox1, 8, 0, 1, 2);
    links->setRowMinimumHeight(9, 6);
    neues_label(1, kSeiteSchrift);
    links->addWidget(Label[1], 10, 0, 1, 2);
    Edit5 = new QLineEdit(panel);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setFixedSize(208, 23);
    // The field shows a font preview, so its background and text colours are set explicitly
    // instead of being inherited.
    QPalette weiss = Edit5->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    Edit5->setPalette(weiss);
    links->addWidget(Edit5, 11, 0, 1, 2);
    links->setRowStretch(12, 1);
    // Attaching the grid to the panel's layout also makes the panel the parent of buttons 5 and 6,
    // which were created under the dialog.
    zeile->addLayout(links);

    ListBox1 = new QListWidget(panel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFixedWidth(188);
    // The list sorts itself, so row 0, the fallback in gewaehlter_eintrag(), is the first entry in
    // sort order and not the first one added.
    ListBox1->setSortingEnabled(true);
    zeile->addWidget(ListBox1);
    haupt->addWidget(panel, 1);
    haupt->addWidget(knopfleiste_anlegen());
}

QWidget* TForm15::knopfleiste_anlegen() {
    auto* leiste = new QFrame(this);
    leiste->setObjectName(QStringLiteral("Panel2"));
    leiste->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leiste->setFixedHeight(45);
    auto* l = new QHBoxLayout(leiste);
    l->setContentsMargins(8, 7, 8, 7);
    l->setSpacing(5);
    l->addStretch(1);
    const QString texte[] = {QStringLiteral("Speichern >>"), QStringLiteral("Beenden"), QStringLiteral("Grundeinst."),
                             QStringLiteral("Hilfe")};
    // Numbers run from 1 while the text array runs from 0, hence nr - 1. Buttons 5 and 6 are
    // created separately in felder_anlegen().
    for (int nr = 1; nr <= 4; ++nr) {
        Button[nr] = new QPushButton(texte[nr - 1], leiste);
        Button[nr]->setObjectName(QStringLiteral("Button%1").arg(nr));
        Button[nr]->setAutoDefault(false);
        Button[nr]->setFixedSize(90, 30);
        l->addWidget(Button[nr]);
    }
    l->addStretch(1);
    return leiste;
}

void TForm15::verbindungen_herstellen() {
    connect(Button[1], &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &TForm15::Button2Click);
    connect(Button[3], &QPushButton::clicked, this, &TForm15::Button3Click);
    connect(Button[4], &QPushButton::clicked, this, &TForm15::Button4Click);
    connect(Button[5], &QPushButton::clicked, this, &TForm15::Button5Click);
    connect(Button[6], &QPushButton::clicked, this, &TForm15::Button6Click);
    // Reacts to a change of the current row, so arrow keys count like a mouse click. The row
    // number is dropped; the slot asks the list itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm15::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm15::ListBox1DblClick);
    for (int nr = 1; nr <= 3; ++nr)
        connect(SpeedButton[nr], &QToolButton::clicked, this, [this, nr] { SpeedButtonClick(nr); });
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm15::CheckBox1Click);
}

void TForm15::vorbereiten() {
    // Chooses the fonts page first, so seite_ is 2 when felder_fuellen() decides whether to fill
    // the name field.
    Button6Click();
    Button[6]->setFocus();
    felder_fuellen();
}

void TForm15::felder_fuellen() {
    const TTerm_cfg_satz& e = anzeigen_.sitzung().einstellungen;
    RxSpinEdit1->setValue(e.schriftgroesse_titel);
    RxSpinEdit2->setValue(e.schriftgroesse_termin);
    // On the styles page the field holds a style name, which must not be overwritten by the font.
    if (seite_ == 2) Edit5->setText(e.schriftart.get());
    farblabels_setzen();
    CheckBox1->setChecked(e.melodie_aus != 0);
    CheckBox1Click(CheckBox1->isChecked());  // the box text also when the state did not change
}

void TForm15::farblabels_setzen() {
    // Colours come from the session record, so a choice not yet saved shows here too.
    TTerm_cfg_satz& e = anzeigen_.sitzung().einstellungen;
    for (int nr = 1; nr <= 3; ++nr) {
        const QColor c = farbe(einstellungs_farbe(e, nr));
        schriftfarbe(Label[3 + nr], c);
        SpeedButton[nr]->setIcon(farbfeld(c));
    }
}

void TForm15::Button5Click() {
    ListBox1->clear();
    seite_ = 1;
    // Saving from this page doesn't read the sizes, so their controls are disabled. Edits already
    // made there stay visible but are not stored by such a save.
    for (QWidget* w : std::initializer_list<QWidget*>{Label[2], Label[3], RxSpinEdit1, RxSpinEdit2})
        w->setEnabled(false);
    ListBox1->addItems(stil_namen());
    Label[1]->setText(kSeiteStil);
    // Drops the preview font that a click on the fonts page may have left in the field.
    Edit5->setFont(font());
    Edit5->setText(anzeigen_.sitzung().stil);
}

void TForm15::Button6Click() {
    seite_ = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{Label[2], Label[3], RxSpinEdit1, RxSpinEdit2})
        w->setEnabled(true);
    ListBox1->clear();
    Label[1]->setText(kSeiteSchrift);
    // Taken from the session: a font picked but not saved is lost when the user changes pages.
    Edit5->setText(anzeigen_.sitzung().einstellungen.schriftart.get());
    ListBox1->addItems(bildschirm_schriften());
}

void TForm15::ListBox1Click() {
    const QListWidgetItem* eintrag = ListBox1->currentItem();
    // Clearing the list leaves no current item; the field then keeps its text.
    if (!eintrag) return;
    // On the fonts page this text is what gets saved, so a click takes effect through the field.
    Edit5->setText(eintrag->text());
    // A preview of the font on the fonts page.
    QFont f = font();
    if (seite_ == 2) f.setFamily(eintrag->text());
    Edit5->setFont(f);
}

QString TForm15::gewaehlter_eintrag() {
    if (ListBox1->count() == 0) return {};
    // Selecting row 0 also fires ListBox1Click(), which puts that entry into the name field. The
    // result is empty for an empty list, so callers test for it.
    if (!ListBox1->currentItem()) ListBox1->setCurrentRow(0);
    return ListBox1->currentItem()->text();
}

void TForm15::ListBox1DblClick() {
    // On the fonts page a double click takes the font as a click does; no style changes.
    if (seite_ != 1) {
        ListBox1Click();
        return;
    }
    const QString name = gewaehlter_eintrag();
    if (name.isEmpty()) return;
    // Shows the name the session now holds rather than the one asked for. On failure the field
    // stays as it is.
    if (anzeigen_.stil_setzen(name)) Edit5->setText(anzeigen_.sitzung().stil);
}

void TForm15::SpeedButtonClick(int nr) {
    if (nr < 1 || nr > 3) return;
    Sitzung& s = anzeigen_.sitzung();
    const QString datei = s.ordner.datei(kEigeneFarbenDatei);
    // The custom colours of the shared file; a missing file starts with none.
    EigeneFarben eigene = eigene_farben_lesen(datei);
    // Snapshot of the 16 slots after the file's colours are loaded. Comparing with it later finds
    // slots the user changed: an empty slot shown white and left white stays out of the file,
    // while one turned red is added as 0x0000FF.
    QColor vorher[16];
    for (int i = 0; i < 16; ++i) {
        if (eigene[static_cast<std::size_t>(i)])
            QColorDialog::setCustomColor(i, farbe(*eigene[static_cast<std::size_t>(i)]));
        vorher[i] = QColorDialog::customColor(i);
    }
    // A reference into the session record, so assigning the chosen colour changes the running
    // settings immediately. They reach the settings file only on saving.
    std::int32_t& wert = einstellungs_farbe(s.einstellungen, nr);
    const std::optional<QColor> gewaehlt = farbe_waehlen_dialog(farbe(wert), this);
    // After a cancel neither the colour nor the custom slots are taken over.
    if (gewaehlt) {
        wert = farbwert(*gewaehlt);
        // A slot the user filled in the dialog joins the file; the others keep their lines.
        for (int i = 0; i < 16; ++i)
            if (eigene[static_cast<std::size_t>(i)] || QColorDialog::customColor(i) != vorher[i])
                eigene[static_cast<std::size_t>(i)] = farbwert(QColorDialog::customColor(i));
        // A failed write concerns only the custom colours; the chosen text colour is kept.
        if (!datei_ersetzen(datei, eigene_farben_in_text(eigene_farben_datei(datei), eigene)))
            meldung(kEigeneFarbenFehler, MeldungArt::Fehler);
    }
    farblabels_setzen();
    anzeigen_.einstellungen_anwenden();
}

void TForm15::CheckBox1Click(bool an) {
    // Any non-zero value in the record counts as tune off, and passing through here turns it into
    // 1. The box text then names the opposite action.
    anzeigen_.sitzung().einstellungen.melodie_aus = an ? 1 : 0;
    CheckBox1->setText(an ? kMelodieEinschalten : kMelodieAusschalten);
}

void TForm15::Button1Click() {
    Sitzung& s = anzeigen_.sitzung();
    TTerm_cfg_satz& e = s.einstellungen;
    if (seite_ == 1) {
        // The list's entry (the selected one, else the first) is the style applied and stored.
        const QString name = gewaehlter_eintrag();
        // If the style can't be set, the dialog stays open and the settings record is not written.
        if (!name.isEmpty() && !anzeigen_.stil_setzen(name)) return;
    } else {
        e.schriftgroesse_titel = RxSpinEdit1->value();
        e.schriftgroesse_termin = RxSpinEdit2->value();
        // The field accepts free typing, so the text is cut here; the list filter covers only
        // picked names.
        e.schriftart.set(Edit5->text().left(kSchriftLaenge));
        anzeigen_.einstellungen_anwenden();
    }
    // Remembers the page from which the user saved.
    e.dialog_seite = seite_;
    if (!einstellungen_schreiben(s.ordner.datei(kEinstellungsDatei), e)) {
        // Nothing stored: the dialog stays open, so the user can try again.
        meldung(kEinstellungenFehler, MeldungArt::Fehler);
        return;
    }
    // Deletion after close() is deferred to the event loop, so the members may still be used for
    // the call that follows.
    close();
    anzeigen_.weiter();
}

// Leaves without undoing anything: colours and tune state changed here stay in the session, and a
// later save would write them too.
void TForm15::Button2Click() {
    close();
    anzeigen_.weiter();
}

void TForm15::Button3Click() {
    Sitzung& s = anzeigen_.sitzung();
    // The session gets the defaults before the file is written, so they remain in memory even if
    // writing fails; the style is then left unchanged.
    einstellungen_grundwerte(s.einstellungen);
    felder_fuellen();
    // Needed for the styles page, where felder_fuellen() skips the name field.
    Edit5->setText(s.einstellungen.schriftart.get());
    // Unlike saving, this starts the file anew, so bytes after the first record are dropped.
    if (!einstellungen_anlegen(s.ordner.datei(kEinstellungsDatei), s.einstellungen)) {
        meldung(kEinstellungenFehler, MeldungArt::Fehler);
        return;
    }
    // The watcher's fonts and colours stay as they are until the next start; the style changes now.
    // A style file that cannot be written was reported; the settings are stored all the same.
    (void)anzeigen_.stil_setzen(kGrundStil);
}

void TForm15::Button4Click() { hilfe_oeffnen(); }

}  // namespace waechter
