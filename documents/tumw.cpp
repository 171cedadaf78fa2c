/*
 * Builds the converter window and turns one picked bitmap at a time into a JPEG. The constructor
 * only lays out the widgets; both lists stay empty until vorbereiten() reads the document folder,
 * so that call has to come before the window is used. A pick in the left list puts the file name
 * into gewaehlt_ and enables the convert button. The button checks the name once more, converts,
 * rereads both lists and drops the pick, so each conversion needs a new one.
 */
#include "documents/tumw.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "documents/dokumente.h"
#include "documents/dokumente_texte.h"
#include "platform/meldung.h"
#include "platform/pfad.h"

Tumw::Tumw(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Tumw"));
    setWindowTitle(dok_text::kTitelUmwandeln);
    hilfe_kontext_setzen(kHilfeUmwandeln);
    versatz_setzen(0, 0, 0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Built first so that it gets tab index 0: vorbereiten() opens that index, and Button1Click()
    // converts only while it is the current one.
    dokumente_seite_bauen();
    hilfe_seite_bauen();
    knopfleiste_bauen();

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(5, 5, 5, 0);
    haupt->setSpacing(5);
    haupt->addWidget(PageControl1, 1);
    haupt->addWidget(Panel2);
    resize(427, 300);
    // Connected last, because connect() needs the lists and buttons that the three builders
    // create.
    verbindungen();
}

void Tumw::dokumente_seite_bauen() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    FileListBox1 = new QListWidget(TabSheet1);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setFixedWidth(200);
    FileListBox2 = new QListWidget(TabSheet1);
    FileListBox2->setObjectName(QStringLiteral("FileListBox2"));
    // The right list only shows results, so none of its rows can be selected.
    FileListBox2->setSelectionMode(QAbstractItemView::NoSelection);
    auto* listen = new QHBoxLayout(TabSheet1);
    listen->setContentsMargins(0, 0, 0, 0);
    listen->setSpacing(2);
    listen->addWidget(FileListBox1);
    listen->addWidget(FileListBox2, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Verzeichnis Dokumente"));
}

void Tumw::hilfe_seite_bauen() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Sie haben hier die Möglichkeit bereits vorhandene Dokumente im \n"
        "BMP-Format in das platzsparende JPG-Format zu konvertieren.\n"
        "In der Karteikarte 'Dokumente'  werden Ihnen auf der linken Seite \n"
        "alle Bilder im Bitmap-Format angezeigt.\n"
        "Wählen Sie mit der Maus ein Bild auf der linken Seite aus und \n"
        "klicken Sie auf 'Konvertieren'. Das Bild wird konvertiert und im Jpg-\n"
        "Format in der rechten Liste angezeigt.\n"
        "Wiederholen Sie den Vorgang, bis alle Bilder konvertiert sind.\n"));
    auto* hilfe = new QVBoxLayout(TabSheet2);
    hilfe->setContentsMargins(0, 0, 0, 0);
    hilfe->addWidget(Memo1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Hilfe"));
}

void Tumw::knopfleiste_bauen() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, kRolleKnopfleiste);
    Panel2->setFixedHeight(45);
    Button1 = new QPushButton(QStringLiteral("Konvertieren"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* reihe = new QHBoxLayout(Panel2);
    // Equal stretches before and after the buttons keep the pair centred at any window width.
    reihe->addStretch(1);
    for (QPushButton* b : {Button1, Button2}) {
        // Push buttons in a dialog are auto-default in Qt, so Enter could press one of them; here
        // a conversion has to be asked for on the button itself.
        b->setAutoDefault(false);
        b->setFixedSize(100, 30);
        reihe->addWidget(b);
    }
    reihe->addStretch(1);
}

void Tumw::verbindungen() {
    // The click signal also reports a click on the row that is already current; the change signal
    // covers moves with the arrow keys. One pick may reach the slot twice, which merely sets the
    // same name again.
    connect(FileListBox1, &QListWidget::itemClicked, this, &Tumw::FileListBox1Click);
    connect(FileListBox1, &QListWidget::currentItemChanged, this, &Tumw::FileListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &Tumw::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tumw::Button2Click);
}

void Tumw::vorbereiten() {
    PageControl1->setCurrentIndex(0);
    listen_lesen();
    gewaehlt_.clear();
    Button1->setEnabled(false);
}

void Tumw::listen_lesen() {
    const QString ordner = dokumente_ordner();
    // Emptying and filling the list can change its current row. With the signals on, that would
    // run FileListBox1Click() and could pick a file nobody chose.
    FileListBox1->blockSignals(true);
    FileListBox1->clear();
    FileListBox1->addItems(dokument_dateien_auflisten(ordner, QStringLiteral("*.bmp")));
    // With no current row, moving to any row counts as a change, the first one included.
    FileListBox1->setCurrentItem(nullptr);
    FileListBox1->blockSignals(false);
    FileListBox2->clear();
    FileListBox2->addItems(dokument_dateien_auflisten(ordner, QStringLiteral("*.jpg")));
}

void Tumw::FileListBox1Click() {
    QListWidgetItem* e = FileListBox1->currentItem();
    // There is no current row after a reload, and a row can be current without being selected;
    // neither counts as a pick, and gewaehlt_ stays as it was.
    if (!e || !e->isSelected()) return;
    gewaehlt_ = e->text();
    Button1->setEnabled(true);
}

void Tumw::Button1Click() {
    // Folder and name are joined without a separator, so the folder text has to end in one.
    const QString pfad = dokumente_ordner() + gewaehlt_;
    // The lists are a snapshot, so the file may have gone since they were read. If a test fails,
    // nothing is converted and no message appears, but the pick is dropped all the same.
    if (PageControl1->currentIndex() == 0 && !gewaehlt_.isEmpty() && QFileInfo::exists(pfad) &&
        gewaehlt_.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
        // The name keeps its letters; only the extension becomes ".jpg".
        if (const DokStatus s = bmp_umwandeln(pfad); !s) meldung(s.fehler, MeldungArt::Fehler);
        // Reread after a failure too, so both lists show what the folder holds now.
        listen_lesen();
    }
    gewaehlt_.clear();
    Button1->setEnabled(false);
}

void Tumw::Button2Click() { close(); }
