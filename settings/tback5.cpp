/*
 * Runs backup and restore in one window with two pages and a shared start button.
 * sicherung_fuellen or wiederherstellung_fuellen sets modus and fills the matching page, and
 * Button1Click later follows modus to sichern or wiederherstellen. For a restore, a click in the
 * folder tree sets quelle and ziel and lists the files, and the selected rows are what gets
 * copied. The backup root and the automatic switch go into stamm_satz as soon as the user edits
 * them. After a restore that copied something, the records are read again and the windows
 * refreshed.
 */
#include "settings/tback5.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "settings/ordnerbaum.h"
#include "platform/meldung.h"
#include "storage/aktualisieren.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/sicherung.h"
#include "storage/stamm.h"

namespace {

const QString kSicherungTitel = QStringLiteral("Salvorantes-Master Datensicherung");

QPointer<TBack5>& fenster() {
    static QPointer<TBack5> f;
    return f;
}

QString anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

QLineEdit* feld(const char* name, QWidget* eltern, bool nur_lesen) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(nur_lesen);
    return e;
}

QLabel* hinweis(const char* name, QWidget* eltern) {
    auto* p = new QLabel(eltern);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setAlignment(Qt::AlignCenter);
    p->setMinimumHeight(30);
    p->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    return p;
}

}  // namespace

// Created without a parent on first use; if the dialog is ever destroyed, the QPointer is null and
// the next call builds a new one.
TBack5* TBack5::instanz() {
    if (!fenster()) fenster() = new TBack5;
    return fenster();
}

// Adding the first tab makes QTabWidget emit currentChanged. Because verbindungen runs last, that
// signal does not reach PageControl1Change, and all widgets exist when they are connected.
TBack5::TBack5(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TBack5"));
    setWindowTitle(kSicherungTitel);
    setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    hilfe_kontext_setzen(kHilfeSicherung);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(8, 8, 8, 0);
    haupt->setSpacing(6);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    haupt->addWidget(PageControl1, 1);

    sicherung_seite_bauen();
    wiederherstellung_seite_bauen();
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
    resize(720, 580);
}

void TBack5::sicherung_seite_bauen() {
    // Has no parent yet; addTab at the end of the method hands the page to PageControl1, which
    // then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* s = new QVBoxLayout(TabSheet1);
    s->setContentsMargins(12, 12, 12, 12);
    Label3 = new QLabel(QStringLiteral("Kopiere Dateien von Quellverzeichnis:"), TabSheet1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = feld("Edit1", TabSheet1, true);
    Label4 = new QLabel(
        QStringLiteral("Kopiere Dateien nach Zielverzeichnis:          (Das Datum wird automatisch angefügt)"),
        TabSheet1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit2 = feld("Edit2", TabSheet1, false);
    // The same limit as left(100) in Edit2KeyUp and CheckBox1Click, so the field and the stored
    // root cannot differ in length.
    Edit2->setMaxLength(100);
    Panel4 = hinweis("Panel4", TabSheet1);
    RzShellTree2 = ordnerbaum_erzeugen(TabSheet1, QStringLiteral("RzShellTree2"),
                                       [this](const QString& o) { RzShellTree2Click(o); });
    RzShellTree2->setMinimumHeight(200);
    CheckBox1 = new QCheckBox(QStringLiteral("Automatische Datensicherung nach Programmende."), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    s->addWidget(Label3);
    s->addWidget(Edit1);
    s->addSpacing(6);
    s->addWidget(Label4);
    s->addWidget(Edit2);
    s->addSpacing(6);
    s->addWidget(Panel4);
    s->addWidget(RzShellTree2, 1);
    s->addWidget(CheckBox1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Datensicherung"));
}

void TBack5::wiederherstellung_seite_bauen() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* s = new QVBoxLayout(TabSheet2);
    s->setContentsMargins(12, 12, 12, 12);
    Label5 = new QLabel(QStringLiteral("Kopiere Dateien von Backup Verzeichnis:"), TabSheet2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit3 = feld("Edit3", TabSheet2, true);
    Label6 = new QLabel(QStringLiteral("Kopiere Dateien nach Zielverzeichnis:  "), TabSheet2);
    Label6->setObjectName(QStringLiteral("Label6"));
    // The target follows from the chosen folder: the program folder or its subfolder.
    Edit4 = feld("Edit4", TabSheet2, true);
    Panel5 = hinweis("Panel5", TabSheet2);
    RadioButton1 = new QRadioButton(QStringLiteral("Markieren Sie eine oder mehrere Dateien zum wiederherstellen."),
                                    TabSheet2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Alle Dateien gemeinsam wiederherstellen."), TabSheet2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RzShellTree1 = ordnerbaum_erzeugen(TabSheet2, QStringLiteral("RzShellTree1"),
                                       [this](const QString& o) { RzShellTree1Click(o); });
    RzFileListBox1 = new QListView(TabSheet2);
    RzFileListBox1->setObjectName(QStringLiteral("RzFileListBox1"));
    RzFileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    RzFileListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel does not take ownership, so the dialog is made the parent of the model.
    dateiliste_ = new QStandardItemModel(this);
    RzFileListBox1->setModel(dateiliste_);
    auto* listen = new QHBoxLayout;
    listen->addWidget(RzShellTree1, 3);
    listen->addWidget(RzFileListBox1, 2);
    s->addWidget(Label5);
    s->addWidget(Edit3);
    s->addSpacing(6);
    s->addWidget(Label6);
    s->addWidget(Edit4);
    s->addSpacing(6);
    s->addWidget(Panel5);
    s->addWidget(RadioButton1);
    s->addWidget(RadioButton2);
    s->addLayout(listen, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Datenwiederherstellung"));
}

QWidget* TBack5::knopfleiste_bauen() {
    auto knopf = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, Enter typed in a field presses the default button. With both flags off,
        // Enter in Edit2 cannot start a backup.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(120);
        return b;
    };
    Button1 = knopf("Button1", "Daten sichern >>");
    Button2 = knopf("Button2", "Beenden");
    Button3 = knopf("Button3", "Hilfe ?");
    Panel1 = knopfleiste(this, {Button1, Button2, Button3});
    Panel1->layout()->setContentsMargins(8, 8, 8, 8);
    return Panel1;
}

void TBack5::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TBack5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBack5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TBack5::Button3Click);
    // textEdited reports typing but not setText, so filling the field from code does not write the
    // record through Edit2KeyUp.
    connect(Edit2, &QLineEdit::textEdited, this, &TBack5::Edit2KeyUp);
    connect(CheckBox1, &QCheckBox::toggled, this, &TBack5::CheckBox1Click);
    // toggled also fires for the button being switched off. The test lets only the newly chosen
    // one act; otherwise a change would run both the clearing and the selecting.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton2Click();
    });
    connect(RzFileListBox1, &QListView::clicked, this, [this](const QModelIndex& i) { RzFileListBox1Click(i.row()); });
    connect(RzFileListBox1, &QListView::doubleClicked, this,
            [this](const QModelIndex& i) { RzFileListBox1Click(i.row()); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TBack5::PageControl1Change);
}

// ---- Filling ----

void TBack5::panel_faerben() {
    // The colours are copied from farb_satz, so this has to run again whenever the record is
    // reread. A QLabel paints its palette background only with autoFillBackground on.
    for (QLabel* p : {Panel4, Panel5}) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, farbe(farb_satz.eingabe_farbe));
        pal.setColor(QPalette::WindowText, farbe(farb_satz.eingabe_schriftfarbe));
        p->setPalette(pal);
        p->setAutoFillBackground(true);
    }
}

void TBack5::seite_zeigen(int seite) {
    // setCurrentIndex emits currentChanged before it returns. The flag makes PageControl1Change
    // ignore it; otherwise a filling method would set off the page command as if the user had
    // turned the page.
    intern_ = true;
    PageControl1->setCurrentIndex(seite);
    intern_ = false;
}

void TBack5::sicherung_fuellen() {
    modus = 0;
    Edit1->setText(anzeige(daten_pfad));
    QString wurzel = stamm_satz.sicherungs_ordner.get();
    // An empty stored root is replaced by the default for display, so the field does not start
    // blank.
    if (sicherung_wurzel_leer(wurzel)) wurzel = sicherung_vorgabe_dialog();
    Edit2->setText(wurzel);
    setWindowTitle(kSicherungTitel);
    Panel4->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));
    Button1->setText(QStringLiteral("Daten sichern >>"));
    Button1->setEnabled(true);
    // Must come after Edit2 is filled: a change of state runs CheckBox1Click at once, which reads
    // the root from Edit2 and stores it. In the other order, the text of an earlier opening would
    // overwrite the stored root.
    CheckBox1->setChecked(stamm_satz.auto_sicherung == 1);
    hilfe_kontext_setzen(kHilfeSicherung);
    panel_faerben();
    seite_zeigen(0);
    ordnerbaum_zeigen(RzShellTree2, wurzel);
}

void TBack5::wiederherstellung_fuellen() {
    modus = 1;
    quelle = stamm_satz.sicherungs_ordner.get();
    ziel = daten_pfad;
    Edit3->setText(anzeige(quelle));
    Edit4->setText(anzeige(ziel));
    setWindowTitle(QStringLiteral("Salvorantes-Master Datenwiederherstellung"));
    Button1->setText(QStringLiteral("Wiederherstellen"));
    Button1->setEnabled(true);
    Panel5->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Backupverzeichnis."));
    RadioButton1->setChecked(true);
    // The list stays empty until the user clicks a folder, since ordnerbaum_zeigen below only
    // moves the selection and does not trigger RzShellTree1Click.
    dateiliste_->clear();
    hilfe_kontext_setzen(kHilfeWiederherstellung);
    panel_faerben();
    seite_zeigen(1);
    // Without a stored root the tree opens at the program's data folder; quelle itself stays as it
    // was read.
    ordnerbaum_zeigen(RzShellTree1, sicherung_wurzel_leer(quelle) ? daten_pfad : quelle);
}

// ---- The file list ----

void TBack5::dateien_zeigen(const QString& ordner) {
    dateiliste_->clear();
    for (const QString& name : wiederherstellbare_dateien(ordner)) {
        auto* e = new QStandardItem(name);
        e->setEditable(false);
        dateiliste_->appendRow(e);
    }
}

QStringList TBack5::aufgelistete_dateien() const {
    QStringList r;
    for (int i = 0; i < dateiliste_->rowCount(); ++i) r << dateiliste_->item(i)->text();
    return r;
}

QStringList TBack5::gewaehlte_dateien() const {
    QList<int> zeilen;
    // The selection model gives no promise about order. Sorting the row numbers restores list
    // order: rows picked as 4, then 1, come out as 1, 4.
    for (const QModelIndex& i : RzFileListBox1->selectionModel()->selectedRows()) zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end());
    QStringList r;
    for (int z : zeilen) r << dateiliste_->item(z)->text();
    return r;
}

// ---- Handlers ----

void TBack5::PageControl1Change(int seite) {
    // Page changes made by seite_zeigen stop here. For the user's own, an unset seitenwechsel
    // means nothing happens.
    if (intern_) return;
    if (seitenwechsel) seitenwechsel(seite);
}

void TBack5::RzShellTree2Click(const QString& ordner) {
    // A folder that has vanished since the tree read it leaves the field alone. The new text
    // counts for the next backup because sichern reads Edit2.
    if (QFileInfo(ordner).isDir()) Edit2->setText(ordner);
}

void TBack5::Edit2KeyUp() {
    stamm_satz.sicherungs_ordner.set(Edit2->text().left(100));
    (void)stamm_speichern();  // shows a failure; the field keeps the text for this backup
}

void TBack5::CheckBox1Click(bool an) {
    if (an) {
        // Two records carry this switch, so both branches set them together to keep them equal.
        stamm_satz.auto_sicherung = 1;
        optionen_satz.auto_sicherung = 1;
        // The root shown is the one the backups at the end go to; an empty field takes the
        // default of the automatic backup.
        QString wurzel = Edit2->text();
        if (sicherung_wurzel_leer(wurzel)) {
            wurzel = sicherung_vorgabe_auto();
            Edit2->setText(wurzel);
        }
        stamm_satz.sicherungs_ordner.set(wurzel.left(100));
        // On the restore page the same button starts the restore, so its state is left alone
        // there.
        if (modus == 0) Button1->setEnabled(true);
    } else {
        stamm_satz.auto_sicherung = 0;
        optionen_satz.auto_sicherung = 0;
    }
    (void)stamm_speichern();  // shows a failure; the choice holds for this session
}

void TBack5::RzShellTree1Click(const QString& ordner) {
    if (!QFileInfo(ordner).isDir()) return;
    // Kept with forward slashes for file work; the fields get the native form through anzeige.
    quelle = QDir::fromNativeSeparators(ordner);
    dateien_zeigen(quelle);
    Edit3->setText(anzeige(quelle));
    ziel = wiederherstellungs_ziel(quelle);
    Edit4->setText(anzeige(ziel));
    // Refilling the list has dropped the selection, so "all files" must be applied again to the
    // new rows.
    if (RadioButton2->isChecked()) RzFileListBox1->selectAll();
}

void TBack5::RzFileListBox1Click(int zeile) {
    if (zeile < 0 || zeile >= dateiliste_->rowCount()) return;
    // For display only: with quelle "/b/x" and the row "a.dat" the field shows "/b/x/a.dat", while
    // the restore works from quelle and the selected rows.
    Edit3->setText(anzeige(QDir(quelle).filePath(dateiliste_->item(zeile)->text())));
    Edit4->setText(anzeige(ziel));
    // Makes a further restore possible after wiederherstellen has switched the button off.
    Button1->setEnabled(true);
}

void TBack5::RadioButton1Click() { RzFileListBox1->clearSelection(); }
// Marks what is listed at this moment; RzShellTree1Click repeats it for folders opened later.
void TBack5::RadioButton2Click() { RzFileListBox1->selectAll(); }

void TBack5::Button1Click() {
    // Decided by the last filling, not by the page in view, so page and modus must change
    // together.
    if (modus == 0) sichern();
    else wiederherstellen();
}

void TBack5::sichern() {
    // Events are handled while copying, so the button is locked against a second start.
    Button1->setEnabled(false);
    QProgressDialog fortschritt(QStringLiteral("Die Daten werden gesichert . . ."), QStringLiteral("Abbrechen"), 0, 1, this);
    fortschritt.setObjectName(QStringLiteral("Fortschritt"));
    fortschritt.setWindowTitle(windowTitle());
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(0);
    // Otherwise the window would reset and disappear once the value reaches the maximum, before
    // the backup call has returned.
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    fortschritt.setMinimumWidth(460);
    // Stops the dialog's own timer, which would show it unasked. It appears when the last callback
    // given to datensicherung_ausfuehren calls show.
    fortschritt.reset();
    fortschritt.hide();
    KopierBegleitung b;
    b.beginn = [&fortschritt](int gesamt) {
        // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 is raised to
        // 1.
        fortschritt.setMaximum(std::max(gesamt, 1));
        fortschritt.setValue(0);
    };
    b.weiter = [&fortschritt](int erledigt, int, const QString& datei) {
        fortschritt.setLabelText(QDir::toNativeSeparators(datei));
        // For a modal progress dialog setValue also processes events; this is how a click on
        // "Abbrechen" gets through before wasCanceled is asked. False then tells the copying to
        // stop.
        fortschritt.setValue(erledigt);
        return !fortschritt.wasCanceled();
    };
    const Sicherung s =
        datensicherung_ausfuehren(Edit2->text(), QDate::currentDate(), b, [&fortschritt] { fortschritt.show(); });
    fortschritt.hide();
    // After these two outcomes the dialog stays open for another try. Every other outcome closes
    // it with the button still locked, and the next filling unlocks it.
    if (s == Sicherung::Abgelehnt || s == Sicherung::NichtGewuenscht) {
        Button1->setEnabled(true);
        return;
    }
    done(0);
}

void TBack5::wiederherstellen() {
    // "Nein" is preselected, so a hasty Enter does not overwrite files.
    if (frage(kWiederherstellFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    const WiederherstellErgebnis r =
        dateien_wiederherstellen(quelle, ziel, gewaehlte_dateien(), [this](const QString& von, const QString& nach) {
            // Called during the copying to show the current source and target in the fields;
            // quelle and ziel are not changed.
            Edit3->setText(anzeige(von));
            Edit4->setText(anzeige(nach));
        });
    if (r.vollstaendig) meldung(kWiederhergestellt, MeldungArt::Information);
    Edit4->setText(anzeige(daten_pfad));
    // Keeps the same restore from being started twice in a row; a click in the file list or a new
    // filling enables the button again.
    Button1->setEnabled(false);
    // Tested apart from vollstaendig: a run that is incomplete but copied 3 files shows no success
    // message, yet those 3 files still require the reload.
    if (r.kopiert > 0) {
        // Nothing held in memory may overwrite what came back.
        nach_wiederherstellung_einlesen();
        // The colour record must be read before the next two calls, which paint this window and
        // its panels from it.
        farben_lesen();
        fenster_einfaerben(this);
        panel_faerben();
        hauptfenster_aktualisieren();
    }
}

void TBack5::Button2Click() { done(0); }

void TBack5::Button3Click() { hilfe_oeffnen(); }
