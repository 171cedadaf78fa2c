/*
 * Lets the user choose the chart view and the chart type, which are kept in stamm_satz as
 * diagramm_stil and diagramm_typ. The constructor builds two independent groups of radio buttons
 * and connects each button to one field and one value. vorbereiten() checks the buttons that match
 * the stored values; a button that becomes checked passes its value to setzen(), which saves it.
 * "Beenden" therefore has nothing left to store, and both ways of closing call
 * vitals_zurueckkehren() once.
 */
#include "vitals/tdiagr_einst.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

// The axes meet at x 6, y 42, and y grows downwards, so an upright bar starts at 42 minus its
// value: the second one, 30, covers y 12 to 42. Sideways bars are twice their value wide; the
// longest runs from x 7 to 67 and just stays within the 72 pixels. Any typ other than 0 and 1
// draws the line. A QPixmap needs a running QGuiApplication.
QPixmap beispielbild(int typ) {
    QPixmap bild(72, 48);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(90, 90, 90));
    p.drawLine(6, 42, 68, 42);
    p.drawLine(6, 4, 6, 42);
    const int werte[4] = {18, 30, 12, 26};
    const QColor farben[4] = {QColor(200, 40, 40), QColor(40, 140, 40), QColor(40, 80, 200), QColor(220, 170, 20)};
    if (typ == 0) {
        for (int i = 0; i < 4; ++i) p.fillRect(12 + i * 14, 42 - werte[i], 10, werte[i], farben[i]);
    } else if (typ == 1) {
        for (int i = 0; i < 4; ++i) p.fillRect(7, 6 + i * 9, werte[i] * 2, 7, farben[i]);
    } else {
        QPen stift(QColor(40, 80, 200));
        stift.setWidth(2);
        p.setPen(stift);
        QPointF punkte[4];
        for (int i = 0; i < 4; ++i) punkte[i] = QPointF(14 + i * 16, 42 - werte[i]);
        p.drawPolyline(punkte, 4);
        // Drawn after the line so that the square markers, centred on the points, lie on top of
        // it.
        for (const QPointF& q : punkte) p.fillRect(QRectF(q.x() - 2, q.y() - 2, 4, 4), QColor(200, 40, 40));
    }
    return bild;
}

TDiagr_einst::TDiagr_einst(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Diagr_einst"));
    setWindowTitle(QStringLiteral("Diagrammeinstellung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(2540);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(felder_bauen(), 1);
    haupt->addWidget(knopfleiste_bauen());
    verbindungen();
}

QGroupBox* TDiagr_einst::felder_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Diagrammeinstellung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    // Bold maroon is meant for the group title; the labels and radio buttons inside set normal
    // weight and the palette's text colour for themselves.
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: maroon; font-weight: bold; }"));
    auto* g = new QVBoxLayout(GroupBox1);
    for (const char* t : {"Bitte wählen Sie mit welcher Einstellung", "Ihre Diagramme angezeigtt werden sollen."}) {
        auto* l = new QLabel(QString::fromUtf8(t), GroupBox1);
        l->setAlignment(Qt::AlignHCenter);
        l->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(text);"));
        g->addWidget(l);
    }
    // Makes the two view buttons exclusive among themselves; the chart types get a group of their
    // own in typen_bauen(), so one choice does not clear the other.
    auto* ansicht = new QButtonGroup(this);
    RadioButton1 = new QRadioButton(QStringLiteral("Auswahl für 3D-Anzeige "), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("Auswahl für 2D-Anzeige"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        ansicht->addButton(r);
        r->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(text);"));
        g->addWidget(r);
    }
    g->addWidget(typen_bauen());
    return GroupBox1;
}

QFrame* TDiagr_einst::typen_bauen() {
    Panel2 = new QFrame(GroupBox1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto* p2 = new QGridLayout(Panel2);
    auto* typen = new QButtonGroup(this);
    RadioButton4 = new QRadioButton(QStringLiteral("Balkendiagramm"), Panel2);
    RadioButton5 = new QRadioButton(QStringLiteral("Balken Seitwärts"), Panel2);
    RadioButton3 = new QRadioButton(QStringLiteral("Liniendiagramm"), Panel2);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    int zeile = 0;
    // The order matters: zeile is the grid row and also the type given to beispielbild(). It has
    // to match the values in verbindungen(), where RadioButton4 stands for 0, RadioButton5 for 1
    // and RadioButton3 for 2.
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton3}) {
        typen->addButton(r);
        r->setStyleSheet(QStringLiteral("font-weight: normal; color: palette(text);"));
        auto* bild = new QLabel(Panel2);
        bild->setPixmap(beispielbild(zeile));
        bild->setFrameShape(QFrame::Box);
        p2->addWidget(r, zeile, 0);
        p2->addWidget(bild, zeile, 1);
        ++zeile;
    }
    return Panel2;
}

QFrame* TDiagr_einst::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Beenden"));
    leiste->addStretch(1);
    leiste->addWidget(Button1);
    leiste->addStretch(1);
    return Panel1;
}

void TDiagr_einst::verbindungen() {
    // A change toggles two buttons, the old one off and the new one on; reacting to "on" alone
    // gives one write per change. feld is captured as a pointer by value: it points into the
    // global stamm_satz, which outlives the dialog, whereas a reference to the parameter would
    // dangle once bei_an returns.
    auto bei_an = [this](QRadioButton* r, int* feld, int wert) {
        connect(r, &QRadioButton::toggled, this, [this, feld, wert](bool an) {
            if (an) setzen(*feld, wert);
        });
    };
    bei_an(RadioButton1, &stamm_satz.diagramm_stil, 0);
    bei_an(RadioButton2, &stamm_satz.diagramm_stil, 1);
    bei_an(RadioButton4, &stamm_satz.diagramm_typ, 0);
    bei_an(RadioButton5, &stamm_satz.diagramm_typ, 1);
    bei_an(RadioButton3, &stamm_satz.diagramm_typ, 2);
    connect(Button1, &QPushButton::clicked, this, &TDiagr_einst::Button1Click);
}

// stamm_speichern() takes no value, so the new one must be in the field before the call. If saving
// fails, the old value returns: a diagramm_typ changed from 0 to 2 is 0 again before the message
// appears.
void TDiagr_einst::setzen(int& feld, int wert) {
    const int alt = feld;
    feld = wert;
    if (!stamm_speichern()) {
        feld = alt;
        meldung(vitals_text::kDiagrammSchalterFehler, MeldungArt::Fehler);
    }
}

// Clearing beendet_ lets the same object be opened again and still report its next closing. A
// stored value outside 0 to 1 or 0 to 2 checks no button in its group.
void TDiagr_einst::vorbereiten() {
    beendet_ = false;
    if (stamm_satz.diagramm_stil == 0) RadioButton1->setChecked(true);
    if (stamm_satz.diagramm_stil == 1) RadioButton2->setChecked(true);
    if (stamm_satz.diagramm_typ == 0) RadioButton4->setChecked(true);
    if (stamm_satz.diagramm_typ == 1) RadioButton5->setChecked(true);
    if (stamm_satz.diagramm_typ == 2) RadioButton3->setChecked(true);
}

// The flag is set before done(), so a closeEvent() that follows does not call
// vitals_zurueckkehren() again.
void TDiagr_einst::Button1Click() {
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_zurueckkehren();
}

void TDiagr_einst::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        vitals_zurueckkehren();
    }
    TFenster::closeEvent(e);
}
