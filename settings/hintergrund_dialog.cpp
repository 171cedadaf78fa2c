/*
 * Lets the user choose a bitmap from the folder "Hintergrund" and puts the choice straight into
 * the shared record farb_satz. oeffnen remembers the colour dialog, switches the record to picture
 * mode, then fills the list and the preview. A click in the list goes through bild_laden, which
 * feeds this preview and the colour dialog's, before the name is taken over. Saving is a separate
 * step in Button1Click, which also ends the colour dialog or, without one, returns to the main
 * window.
 */
#include "settings/hintergrund_dialog.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "settings/dialogleiste.h"
#include "settings/gestaltung.h"
#include "settings/tfarbe.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/bilddatei.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/globale.h"

namespace {

constexpr int kHilfeHintergrund = 1950;

// A QPointer turns null when the dialog is destroyed, so instanz builds a new one instead of
// returning a dangling pointer.
QPointer<TF_Hb>& fenster() {
    static QPointer<TF_Hb> f;
    return f;
}

}  // namespace

TF_Hb* TF_Hb::instanz() {
    if (!fenster()) fenster() = new TF_Hb;
    return fenster();
}

// Both building methods must run before verbindungen: the widget members have no initial value,
// and connect needs real objects.
TF_Hb::TF_Hb(QWidget* parent) : TFenster(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TF_Hb"));
    setWindowTitle(QStringLiteral("Hauptbildschirm verändern"));
    hilfe_kontext_setzen(kHilfeHintergrund);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
}

QWidget* TF_Hb::felder_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* oben = new QHBoxLayout(Panel2);
    oben->setContentsMargins(8, 8, 8, 8);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap is stretched to the label's size, so the preview does not keep the picture's
    // proportions.
    Image1->setScaledContents(true);
    Image1->setMinimumSize(360, 270);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);
    Image1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    oben->addWidget(Image1, 1);
    Panel3 = new QFrame(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* rechts = new QVBoxLayout(Panel3);
    rechts->setContentsMargins(0, 0, 0, 0);
    FileListBox1 = new QListWidget(Panel3);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setMinimumWidth(180);
    rechts->addWidget(FileListBox1, 1);
    Panel5 = new QLabel(Panel3);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setFrameShadow(QFrame::Sunken);
    Panel5->setMinimumHeight(26);
    Panel5->setAlignment(Qt::AlignCenter);
    rechts->addWidget(Panel5);
    oben->addWidget(Panel3);
    return Panel2;
}

QWidget* TF_Hb::knopfleiste_bauen() {
    // The addresses let dialog_leiste fill in Button1 to Button3, which verbindungen uses
    // afterwards.
    Panel1 = dialog_leiste(this, {QStringLiteral("Speichern"), QStringLiteral("Beenden"), QStringLiteral("Hilfe")},
                           {{85, 35}, true, 50}, {&Button1, &Button2, &Button3});
    return Panel1;
}

void TF_Hb::verbindungen() {
    // itemClicked answers to the mouse and not to a selection set by code, so putting the
    // highlight back in FileListBox1Click does not enter the handler again.
    connect(FileListBox1, &QListWidget::itemClicked, this, &TF_Hb::FileListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TF_Hb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TF_Hb::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TF_Hb::hilfe_oeffnen);
}

// The name is appended without a separator, so daten_pfad must end in one: "/x/" gives
// "/x/Hintergrund".
QString TF_Hb::ordner() const { return daten_pfad + QStringLiteral("Hintergrund"); }

// The one dialog is opened again and again; without the clear each opening would list the names
// once more.
void TF_Hb::liste_fuellen() {
    FileListBox1->clear();
    FileListBox1->addItems(dateien_auflisten(ordner(), QStringLiteral("*.bmp")));
}

// Decoding comes first, so a failure returns before either preview is touched. The colour dialog's
// own result is dropped: the return value speaks for this dialog's picture.
bool TF_Hb::bild_laden(const QString& datei) {
    const QImage bild = bilddatei_lesen(datei);
    if (bild.isNull()) return false;
    Image1->setPixmap(QPixmap::fromImage(bild));
    Image1->show();
    if (farbe_) (void)farbe_->vorschau_bild_laden(datei);
    return true;
}

void TF_Hb::oeffnen(TFarbe* farbe) {
    farbe_ = farbe;
    farb_satz.hintergrund_modus = 0;
    fenster_einfaerben(this);
    liste_fuellen();
    const QString name = farb_satz.hintergrund_bild.get();
    Panel5->setText(name);
    // A blank name stays an empty path and is not resolved against the folder. The checks below
    // then run in order, and the main window is recoloured only after the picture has loaded.
    const QString datei = name.trimmed().isEmpty() ? QString() : pfad_aufloesen(ordner(), name);
    // A stored picture that is missing or does not decode leaves the previews as they were.
    if (!datei.isEmpty() && QFileInfo(datei).isFile() && bild_laden(datei))
        haken_rufen(gestaltung_haken().farben_anwenden);
    show();
    raise();
    activateWindow();
}

void TF_Hb::FileListBox1Click() {
    QListWidgetItem* e = FileListBox1->currentItem();
    // Ctrl+click can deselect a row that stays the current one; such a click chooses nothing.
    if (!e || !e->isSelected()) return;
    const QString name = e->text();
    const QString datei = pfad_aufloesen(ordner(), name);
    if (QFileInfo(datei).isFile()) {
        if (!bild_laden(datei)) {
            // The old background stays, and the list highlights it again (or nothing).
            liste_markieren(FileListBox1, farb_satz.hintergrund_bild.get());
            meldung(kBildNichtLesbar, MeldungArt::Warnung);
            return;
        }
    }
    // A file removed meanwhile: the name is taken, the previews stay as they were.
    farb_satz.hintergrund_bild = name;
    // Read back from the record, so the panel shows what is really held there.
    Panel5->setText(farb_satz.hintergrund_bild.get());
}

void TF_Hb::Button1Click() {
    // A failed write is reported; the choice stays in effect until the program ends.
    (void)farben_speichern();
    close();
    haken_rufen(gestaltung_haken().farben_anwenden);
    fenster_offen = 0;
    if (farbe_) farbe_->close();
    else haken_rufen(gestaltung_haken().zurueckkehren);
}

void TF_Hb::Button2Click() { close(); }
