/*
 * Builds the shared window of the label editors and handles everything except the storing, which
 * the derived editor supplies. The constructor lays out the label rows and the button bar and then
 * connects the buttons. The editor fills the rows with zeilen_fuellen and collects the edited
 * texts with neue_texte, both in row order. "Grundeinstellung" asks first, lets the derived editor
 * write its defaults and then shows the texts it gets back.
 */
#include "visits/beschriftungs_editor.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "visits/besuche_haken.h"
#include "visits/besuche_texte.h"


// zeilen must be at least 1, because the first edit field is addressed directly while the rows are
// built. The connections come last since they need the buttons that knopfleiste_bauen creates.
TBeschriftungsEditor::TBeschriftungsEditor(int zeilen, const QString& rahmen_name, const QString& rahmen_titel,
                                           int hilfe, QWidget* parent)
    : TFenster(parent) {
    setWindowTitle(kDatenBeschriftungTitel);
    hilfe_kontext_setzen(hilfe);
    versatz_setzen(0, 0, 50);

    auto* haupt = randlose_spalte(this);
    auto* innen = new QVBoxLayout;
    innen->setContentsMargins(10, 10, 10, 10);
    innen->addWidget(felder_bauen(zeilen, rahmen_name, rahmen_titel));
    haupt->addLayout(innen, 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
}

QGroupBox* TBeschriftungsEditor::felder_bauen(int zeilen, const QString& rahmen_name, const QString& rahmen_titel) {
    Rahmen = new QGroupBox(rahmen_titel, this);
    Rahmen->setObjectName(rahmen_name);
    auto* raster = new QGridLayout(Rahmen);
    raster->setHorizontalSpacing(16);
    raster->setVerticalSpacing(4);
    auto* kopf1 = new QLabel(QStringLiteral("Aktuelle Beschriftung"), Rahmen);
    auto* kopf2 = new QLabel(QStringLiteral("Neue Beschriftung"), Rahmen);
    QFont f = kopf1->font();
    f.setBold(true);
    kopf1->setFont(f);
    kopf2->setFont(f);
    raster->addWidget(kopf1, 0, 0);
    raster->addWidget(kopf2, 0, 1);

    // One element more than there are rows, so that Label1 sits at index 1; index 0 stays null and
    // must not be used. zeilen() relies on this: 12 rows give 13 elements, and 13 - 1 is 12 again.
    Label.assign(static_cast<std::size_t>(zeilen) + 1, nullptr);
    Edit.assign(static_cast<std::size_t>(zeilen) + 1, nullptr);
    for (int r = 1; r <= zeilen; ++r) {
        auto* l = new QLabel(Rahmen);
        l->setObjectName(QStringLiteral("Label%1").arg(r));
        l->setMinimumWidth(220);
        auto* e = new QLineEdit(Rahmen);
        e->setObjectName(QStringLiteral("Edit%1").arg(r));
        e->setMinimumWidth(240);
        // With at most 28 characters a new label fits uncut into both the 40-character label slot
        // and the 30-character column header.
        zeichen_grenze_setzen(e, kGrenze);
        raster->addWidget(l, r, 0);
        raster->addWidget(e, r, 1);
        Label[static_cast<std::size_t>(r)] = l;
        Edit[static_cast<std::size_t>(r)] = e;
    }
    tasten_ziel_setzen(Edit[1], Qt::Key_Up, nullptr);  // the first row takes Down only
    raster->setColumnStretch(1, 1);
    return Rahmen;
}

QFrame* TBeschriftungsEditor::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 8, 8, 8);
    auto knopf = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), Panel1);
        b->setObjectName(QString::fromLatin1(name));
        // In a Qt dialog push buttons are auto-default unless told otherwise, and Return typed in
        // an edit field could then press one of them.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        return b;
    };
    Button1 = knopf("Button1", "Speichern >>");
    Button2 = knopf("Button2", "Beenden");
    Button3 = knopf("Button3", "Grundeinstellung");
    Button4 = knopf("Button4", "Hilfe");
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel1;
}

void TBeschriftungsEditor::verbindungen() {
    // Button1Click is pure virtual here; the call is resolved at the click, when the derived
    // editor is complete.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &TBeschriftungsEditor::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TBeschriftungsEditor::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TBeschriftungsEditor::zeilen_fuellen(const QStringList& texte) {
    // Row r shows text r - 1, and rows beyond the end of the list become empty. Both columns are
    // overwritten, so edits not yet saved are lost.
    for (int r = 1; r <= zeilen(); ++r) {
        Label[static_cast<std::size_t>(r)]->setText(texte.value(r - 1));
        Edit[static_cast<std::size_t>(r)]->setText(texte.value(r - 1));
    }
}

QStringList TBeschriftungsEditor::neue_texte() const {
    QStringList r;
    // Texts are returned as typed, without trimming, and unchanged rows are included, so entry r -
    // 1 belongs to row r.
    for (int i = 1; i <= zeilen(); ++i) r << Edit[static_cast<std::size_t>(i)]->text();
    return r;
}

void TBeschriftungsEditor::Button2Click() {
    // The window closes without saving or asking about edits, and the main window is renewed only
    // after that.
    done(0);
    haupt_erneuern();
}

void TBeschriftungsEditor::Button3Click() {
    // "Nein" is the preset answer, and anything but "Ja" leaves the stored labels alone.
    if (frage(kBeschriftungGrundeinstellungFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    const QStringList texte = grundeinstellung_schreiben();
    // An empty list means the defaults could not be written; the rows then keep what they showed.
    if (texte.isEmpty()) return;
    zeilen_fuellen(texte);
}

