/*
 * Builds the small non-modal dialog in which a scan's mode and resolution are chosen from what the
 * device reports, and shows that a scan is running. It does no scanning itself: it emits scannen
 * and abbrechen, and its owner reads the choice through modus() and aufloesung(). The owner also
 * reports start and end through laeuft_setzen(), whose flag decides whether a second start is let
 * through and whether the close box may close the window. Which input fields are hidden is fixed
 * during construction and later tells the getters which value counts.
 */
#include "documents/tscanoptionen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "documents/dokumente_texte.h"
#include "platform/gui/tspinedit.h"

// Turns a mode name into its German caption, ignoring case: "Gray" and "grey" both give
// "Graustufen". An unknown name comes back unchanged, so the mode can still be chosen.
QString modus_anzeige(const QString& m) {
    const QString k = m.toLower();
    if (k == QLatin1String("gray") || k == QLatin1String("grey")) return QStringLiteral("Graustufen");
    if (k == QLatin1String("color") || k == QLatin1String("colour")) return QStringLiteral("Farbe");
    if (k == QLatin1String("lineart") || k == QLatin1String("binary")) return QStringLiteral("Schwarzweiß");
    if (k == QLatin1String("halftone")) return QStringLiteral("Raster");
    return m;
}

TScanOptionen::TScanOptionen(const QString& geraet, const ScannerOptionen& optionen, QWidget* parent)
    : TFenster(parent), optionen_(optionen) {
    setObjectName(QStringLiteral("TScanOptionen"));
    setWindowTitle(QStringLiteral("Scannen"));
    hilfe_kontext_setzen(kHilfeScanOptionen);
    setModal(false);

    // Both builders must run first: they create the widgets that the layout, the Enter button and
    // verbindungen() use below.
    QFormLayout* felder = felder_bauen(geraet, optionen);
    QWidget* leiste = knopfleiste_bauen();
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(Label4);
    haupt->addWidget(ProgressBar1);
    haupt->addStretch(1);
    haupt->addWidget(leiste);
    enter_knopf_setzen(Button1);
    setMinimumWidth(340);
    verbindungen();
}

QFormLayout* TScanOptionen::felder_bauen(const QString& geraet, const ScannerOptionen& optionen) {
    Label1 = new QLabel(geraet, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The caption is only for display; the device's own spelling travels as item data, and modus()
    // returns that.
    for (const QString& m : optionen.modi) ComboBox1->addItem(modus_anzeige(m), m);
    if (const int i = ComboBox1->findData(optionen.modus); i >= 0) ComboBox1->setCurrentIndex(i);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (int a : optionen.aufloesungen) ComboBox2->addItem(QString::number(a), a);
    // findData gives -1 when the preset is not in the list, and the first entry then stays
    // selected: with 100, 200, 300 and a preset of 150, the box shows 100.
    if (const int i = ComboBox2->findData(optionen.aufloesung); i >= 0) ComboBox2->setCurrentIndex(i);
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Keeps both limits at 1 or more, so a reported minimum of 0 becomes 1.
    SpinEdit1->setRange(std::max(1, optionen.aufloesung_min), std::max(1, optionen.aufloesung_max));
    SpinEdit1->setValue(optionen.aufloesung);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // An empty range makes Qt show a moving busy bar, as no percentage is known here.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Scanner"), Label1);
    if (!optionen.modi.isEmpty()) felder->addRow(QStringLiteral("Scanmodus"), ComboBox1);
    else ComboBox1->hide();
    // At most one of the two resolution fields is shown: the list if the device names fixed
    // values, otherwise the spin box. Without a resolution option both are hidden.
    const bool liste = optionen.hat_aufloesung && !optionen.aufloesungen.empty();
    const bool bereich = optionen.hat_aufloesung && optionen.aufloesungen.empty();
    if (liste) felder->addRow(QStringLiteral("Auflösung (dpi)"), ComboBox2);
    else ComboBox2->hide();
    if (bereich) felder->addRow(QStringLiteral("Auflösung (dpi)"), SpinEdit1);
    else SpinEdit1->hide();
    return felder;
}

QWidget* TScanOptionen::knopfleiste_bauen() {
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Panel1"));
    leiste->setProperty(kFarbrolle, kRolleKnopfleiste);
    Button1 = new QPushButton(QStringLiteral("Scannen"), leiste);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), leiste);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setMinimumSize(90, 30);
    }
    auto* reihe = new QHBoxLayout(leiste);
    reihe->addStretch(1);
    reihe->addWidget(Button1);
    reihe->addWidget(Button2);
    reihe->addStretch(1);
    return leiste;
}

void TScanOptionen::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!laeuft_) emit scannen();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { emit abbrechen(); });
}

// isHidden() is true only for an explicitly hidden field, so this also works while the dialog
// itself is not on screen; isVisible() would not. An empty string means there was no mode to
// choose.
QString TScanOptionen::modus() const { return ComboBox1->isHidden() ? QString() : ComboBox1->currentData().toString(); }

// Returns 0 when the device offers no resolution setting.
int TScanOptionen::aufloesung() const {
    if (!ComboBox2->isHidden()) return ComboBox2->currentData().toInt();
    if (!SpinEdit1->isHidden()) return SpinEdit1->value();
    return 0;
}

void TScanOptionen::laeuft_setzen(bool laeuft) {
    laeuft_ = laeuft;
    // "Abbrechen" is left out on purpose, since it must stay usable during a scan. Disabling does
    // not hide a field, so the getters keep returning the chosen values.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, SpinEdit1, Button1}) w->setEnabled(!laeuft);
    ProgressBar1->setVisible(laeuft);
    Label4->setText(laeuft ? QStringLiteral("Das Dokument wird gescannt ...") : QString());
}

void TScanOptionen::closeEvent(QCloseEvent* e) {
    // The close box is "Abbrechen": a running scan is cancelled, the dialog closes when it has ended.
    if (laeuft_) {
        e->ignore();
        emit abbrechen();
        return;
    }
    // Also emitted when no scan is running, so receivers must cope with that.
    emit abbrechen();
    TFenster::closeEvent(e);
}

void TScanOptionen::keyPressEvent(QKeyEvent* e) {
    // Escape only emits the signal and is not passed on, as the base dialog would otherwise close
    // at once, even in the middle of a scan.
    if (e->key() == Qt::Key_Escape) {
        emit abbrechen();
        return;
    }
    TFenster::keyPressEvent(e);
}
