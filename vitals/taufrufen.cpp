/*
 * Lets the user pick one series file and runs the action registered for the current aufruf_code on
 * it. Actions are registered by code through aufrufen_aktion_setzen. The caller has to set
 * aufruf_code before opening the window, because the constructor takes the help topic from it and
 * Button1Click the action. The choice reaches the action through the global messreihe_name,
 * without its extension. Cancelling or closing runs no action and only calls vitals_erneuern.
 */
#include "vitals/taufrufen.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "vitals/messreihen.h"
#include "vitals/vitals_haken.h"

namespace {
// A local static is built at the first call, so registrations made while other globals are still
// being initialised find the map ready.
QMap<int, std::function<void()>>& aktionen() {
    static QMap<int, std::function<void()>> a;
    return a;
}
}  // namespace

// A second action for the same code replaces the first, and an empty function removes the entry.
// Stored functions can therefore be called without a test.
void aufrufen_aktion_setzen(int code, std::function<void()> aktion) {
    if (aktion) aktionen().insert(code, std::move(aktion));
    else aktionen().remove(code);
}

bool aufrufen_aktion_vorhanden(int code) { return aktionen().contains(code); }

// Help topic for a request code: 222 gives 750, for example. The result 0 means that there is no
// topic, and Button3Click then shows nothing.
int aufrufen_hilfe(int code) {
    switch (code) {
        case 1: case 2: case 3: case 4: case 5: case 44: case 55: case 1111: case 2222: case 3333:
        case 11111: case 22222: case 33333: case 111111: case 222222: case 333333: return 1020;
        case 11: case 22: case 33: case 16: return 1670;
        case 111: return 700;
        case 444: return 710;
        case 333: return 720;
        case 555: return 730;
        case 222: return 750;
        case 445: return 752;
        default: return 0;
    }
}

TAufrufen::TAufrufen(const QString& titel, const QString& maske, bool rot, QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Aufrufen"));
    setWindowTitle(titel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(311, 215);
    tasten_navigation_setzen(false);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    // Needs FileListBox1, which felder_bauen has created by now.
    liste_fuellen(maske, rot);
    // "Weiter" stays off until a file is selected.
    Button1->setEnabled(false);
    hilfe_kontext_setzen(aufrufen_hilfe(aufruf_code));
    verbindungen();
}

// The request beside the list of the series files.
QFrame* TAufrufen::felder_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* p1 = new QHBoxLayout(Panel1);
    auto* texte = new QVBoxLayout;
    Label1 = new QLabel(QStringLiteral("Bitte wählen Sie eine"), Panel1);
    Label2 = new QLabel(QStringLiteral("Datendatei"), Panel1);
    Label3 = new QLabel(QStringLiteral("mit der Maus aus."), Panel1);
    int n = 1;
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        texte->addWidget(l);
    }
    texte->addStretch(1);
    FileListBox1 = new QListWidget(Panel1);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setMinimumWidth(160);
    p1->addLayout(texte);
    p1->addWidget(FileListBox1, 1);
    return Panel1;
}

QFrame* TAufrufen::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(6, 6, 6, 6);
    Button1 = leisten_knopf(Panel2, 1, QStringLiteral("Weiter"));
    Button2 = leisten_knopf(Panel2, 2, QStringLiteral("Abbrechen"));
    Button3 = leisten_knopf(Panel2, 3, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel2;
}

// The series files of `maske`, in red for a deletion.
void TAufrufen::liste_fuellen(const QString& maske, bool rot) {
    for (const QString& datei : buch_reihen(maske)) FileListBox1->addItem(datei);
    if (rot) {
        QPalette p = FileListBox1->palette();
        // Text is the palette role the list draws its entries with, so all file names turn red
        // together.
        p.setColor(QPalette::Text, Qt::red);
        FileListBox1->setPalette(p);
    }
}

void TAufrufen::verbindungen() {
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TAufrufen::FileListBox1Click);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TAufrufen::FileListBox1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TAufrufen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAufrufen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAufrufen::Button3Click);
}

// Only switches "Weiter" on. If the selection is emptied later the button stays enabled, and
// Button1Click returns without doing anything.
void TAufrufen::FileListBox1Click() {
    if (FileListBox1->currentRow() >= 0 && !FileListBox1->selectedItems().isEmpty()) Button1->setEnabled(true);
}

void TAufrufen::FileListBox1DblClick() {
    if (!FileListBox1->selectedItems().isEmpty()) Button1Click();
}

void TAufrufen::Button1Click() {
    const QList<QListWidgetItem*> gewaehlt = FileListBox1->selectedItems();
    if (gewaehlt.isEmpty()) return;
    const QString name = QFileInfo(gewaehlt.front()->text()).fileName();
    // Drops the last four characters, a dot and three letters: "woche.smz" becomes "woche". A name
    // of four characters or fewer gives an empty series name.
    messreihe_name = name.size() > 4 ? name.chopped(4) : QString();
    // Set before the action runs, so that a close event from here on does not count as cancelling
    // and call vitals_erneuern.
    erledigt_ = true;
    // The chooser stays behind the window its action opens and closes when the action returns.
    setEnabled(false);
    // Without an action for the code the window just closes as accepted.
    if (const auto it = aktionen().constFind(aufruf_code); it != aktionen().constEnd()) {
        // Works on a copy, because the action may replace or remove its own entry in the map while
        // it is running.
        const std::function<void()> aktion = it.value();
        aktion();
    }
    done(QDialog::Accepted);
}

void TAufrufen::Button2Click() {
    erledigt_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// Looks the topic up again at the click, so it follows the aufruf_code of that moment.
void TAufrufen::Button3Click() {
    const int k = aufrufen_hilfe(aufruf_code);
    if (k > 0) hilfe_zeigen(k);
}

void TAufrufen::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Abbrechen" does.
    if (!erledigt_) {
        // After "Weiter" or "Abbrechen" the flag is already set, which keeps vitals_erneuern from
        // being called a second time.
        erledigt_ = true;
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}

void aufrufen_zeigen(const QString& titel, const QString& maske, bool rot) {
    auto* c = new TAufrufen(titel, maske, rot);
    modal_zeigen(c);
    // The deletion waits until control is back in the event loop, so events still pending for the
    // window do not meet a destroyed object.
    c->deleteLater();
}
