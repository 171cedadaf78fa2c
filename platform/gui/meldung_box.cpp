/*
 * Shows messages and questions in a modal box. BoxMeldungen makes a box for each call, adds the
 * buttons from left to right, picks the default one and waits in exec. For a question, the answer
 * for closing without a button is stored first, and a clicked button overwrites it.
 * meldungsboxen_einrichten hands one BoxMeldungen object to the program's message layer.
 */
#include "meldung_box.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Reports through `hat_bild` whether the kind has a symbol; when it is false the returned value is
// a mere filler and must not be drawn.
QStyle::StandardPixmap bild_fuer(MeldungArt art, bool& hat_bild) {
    hat_bild = true;
    switch (art) {
        case MeldungArt::Information: return QStyle::SP_MessageBoxInformation;
        case MeldungArt::Warnung: return QStyle::SP_MessageBoxWarning;
        case MeldungArt::Fehler: return QStyle::SP_MessageBoxCritical;
        case MeldungArt::Frage: return QStyle::SP_MessageBoxQuestion;
        case MeldungArt::Keine: break;
    }
    hat_bild = false;
    return QStyle::SP_MessageBoxInformation;
}

QString titel_oder_eigener(const QString& titel) {
    // The window titles carry the program name themselves; Qt would append a display name.
    return titel.isEmpty() ? QStringLiteral("Salvorantes-Master") : titel;
}

}  // namespace

MeldungsBox::MeldungsBox(const QString& text, MeldungArt art, const QString& titel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("MeldungsBox"));
    setWindowTitle(titel_oder_eigener(titel));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(text_zeile_bauen(text, art));
    knoepfe_ = new QHBoxLayout;
    // The stretch stands before every button and so pushes them to the right; knopf appends to
    // this row.
    knoepfe_->addStretch(1);
    spalte->addLayout(knoepfe_);
    // A short text would leave the box too narrow for its caption, which the title bar then cuts.
    spalte->addItem(new QSpacerItem(titel_breite(windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The box takes the size its contents ask for and cannot be resized by the user.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

// The symbol of the message's kind (none for MeldungArt::Keine) beside the text.
QHBoxLayout* MeldungsBox::text_zeile_bauen(const QString& text, MeldungArt art) {
    auto* zeile = new QHBoxLayout;
    bool hat_bild = false;
    const QStyle::StandardPixmap bild = bild_fuer(art, hat_bild);
    if (hat_bild) {
        auto* symbol = new QLabel(this);
        const int k = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        symbol->setPixmap(style()->standardIcon(bild, nullptr, this).pixmap(k, k));
        symbol->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        zeile->addWidget(symbol);
        zeile->addSpacing(10);
    }
    // The text breaks where it has its own line breaks, never where the box happens to end.
    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("MeldungsText"));
    // Plain text shows characters such as '<' as they are instead of reading them as HTML.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    zeile->addWidget(text_, 1);
    return zeile;
}

// Estimates the width the caption needs, in a bold font and with room for the title bar's buttons.
// A caption of 150 with a bar 30 high gives 150 + 4 * 30 + 40 = 310; a bar lower than 20 counts as
// 20.
int MeldungsBox::titel_breite(const QString& titel) const {
    QFont f = font();
    f.setBold(true);
    const int knopf = qMax(20, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    return QFontMetrics(f).horizontalAdvance(titel) + 4 * knopf + 40;
}

QPushButton* MeldungsBox::knopf(const QString& text, Antwort antwort) {
    auto* k = new QPushButton(text, this);
    // Enter then presses whichever button has the focus, not just the default one.
    k->setAutoDefault(true);
    knoepfe_->addWidget(k);
    connect(k, &QPushButton::clicked, this, [this, antwort] {
        // Stored before accept ends exec. Every button accepts, "Nein" and "Abbrechen" too, so the
        // choice is in antwort_ and not in the result of exec.
        antwort_ = antwort;
        accept();
    });
    return k;
}

// Default and focus go to the same button, so that Enter and the space bar give the same answer.
void MeldungsBox::vorgabe_setzen(QPushButton* k) {
    k->setDefault(true);
    k->setFocus();
}

void MeldungsBox::showEvent(QShowEvent* e) {
    // Runs first because QDialog places the dialog here itself; the move below must have the last
    // word.
    QDialog::showEvent(e);
    // Centred on the screen of the window it belongs to, and kept inside its work area.
    const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->availableGeometry();
    // The frame's size counts the title bar and borders where they are known, not just the
    // contents.
    QRect r(QPoint(), frameGeometry().size());
    r.moveCenter(a.center());
    // QRect::right() is left + width - 1, hence the + 1: on a work area from 0 to 1919 a box 400
    // wide may start at 1520 at most. For a box larger than the area the outer qMax wins, keeping
    // its left and top edges visible.
    r.moveLeft(qMax(a.left(), qMin(r.left(), a.right() - r.width() + 1)));
    r.moveTop(qMax(a.top(), qMin(r.top(), a.bottom() - r.height() + 1)));
    move(r.topLeft());
}

void BoxMeldungen::zeigen(const QString& text, MeldungArt art, const QString& titel) {
    // Without an active window the parent is nullptr, and showEvent uses the primary screen.
    MeldungsBox box(text, art, titel, QApplication::activeWindow());
    box.vorgabe_setzen(box.knopf(QStringLiteral("OK"), Antwort::Ok));
    box.exec();
}

Antwort BoxMeldungen::fragen(const QString& text, MeldungArt art, Knoepfe knoepfe, Vorgabe vorgabe,
                             const QString& titel) {
    MeldungsBox box(text, art, titel, QApplication::activeWindow());
    QPushButton* erster = nullptr;
    QPushButton* zweiter = nullptr;
    Antwort ohne = Antwort::Ok;  // closing the box without a button
    switch (knoepfe) {
        case Knoepfe::Ok: erster = box.knopf(QStringLiteral("OK"), Antwort::Ok); break;
        case Knoepfe::OkAbbrechen:
            erster = box.knopf(QStringLiteral("OK"), Antwort::Ok);
            zweiter = box.knopf(QStringLiteral("Abbrechen"), Antwort::Abbrechen);
            ohne = Antwort::Abbrechen;
            break;
        case Knoepfe::JaNein:
            erster = box.knopf(QStringLiteral("&Ja"), Antwort::Ja);
            zweiter = box.knopf(QStringLiteral("&Nein"), Antwort::Nein);
            ohne = Antwort::Nein;
            break;
        case Knoepfe::JaAbbrechen:
            erster = box.knopf(QStringLiteral("&Ja"), Antwort::Ja);
            zweiter = box.knopf(QStringLiteral("Abbrechen"), Antwort::Abbrechen);
            ohne = Antwort::Abbrechen;
            break;
        case Knoepfe::JaNeinAbbrechen:
            erster = box.knopf(QStringLiteral("&Ja"), Antwort::Ja);
            zweiter = box.knopf(QStringLiteral("&Nein"), Antwort::Nein);
            // Not kept in a variable, as this button can never be the default.
            box.knopf(QStringLiteral("Abbrechen"), Antwort::Abbrechen);
            ohne = Antwort::Abbrechen;
            break;
    }
    // Vorgabe::Nein stands for the second button, whatever its text: with OkAbbrechen it is
    // "Abbrechen". With a lone OK there is no second one and the first is taken.
    box.vorgabe_setzen(vorgabe == Vorgabe::Nein && zweiter ? zweiter : erster);
    // Must come before exec: Escape and the title-bar close run no click handler, so this value is
    // what remains.
    box.antwort_setzen(ohne);
    box.exec();
    return box.antwort();
}

void meldungsboxen_einrichten() {
    // Static because the message layer is given its address, which must stay valid after this
    // function returns; a repeated call passes the same object.
    static BoxMeldungen boxen;
    meldungsschicht_setzen(&boxen);
}
