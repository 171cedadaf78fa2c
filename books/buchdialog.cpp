/*
 * Builds the widget groups the book dialogs have in common and fills the list of books. The
 * builders give each widget a Qt parent, so the dialog owns them all, and hand back plain pointers
 * for the caller to keep. The caller puts the panel into its own layout and connects the signals.
 * buchliste_bauen leaves the list empty, so buchliste_fuellen has to run before there is a book to
 * choose.
 */
#include "books/buchdialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "storage/buchverwaltung.h"

QFrame* panel_bauen(QWidget* eltern) {
    auto* p = new QFrame(eltern);
    p->setObjectName(QStringLiteral("Panel1"));
    p->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    return p;
}

Knopfleiste knopfleiste_bauen(QWidget* eltern, const QString& text1, const QString& text2, const QString& text3) {
    Knopfleiste k;
    k.panel = new QFrame(eltern);
    k.panel->setObjectName(QStringLiteral("Panel2"));
    k.panel->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    k.panel->setFrameShape(QFrame::Panel);
    k.panel->setFrameShadow(QFrame::Raised);
    k.panel->setAutoFillBackground(true);
    auto* reihe = new QHBoxLayout(k.panel);
    reihe->setContentsMargins(8, 10, 8, 10);
    reihe->setSpacing(5);
    const QString texte[3] = {text1, text2, text3};
    // The widest button sets the width of all three, with 100 as the least. A widest size hint of
    // 84 gives 94 and the width stays 100; one of 120 makes all three 130. The widths are
    // therefore set in a second loop, once every hint is known.
    int breite = 100;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(texte[i], k.panel);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        // In a QDialog push buttons are auto-default unless told otherwise, and Enter would press
        // one of them.
        b->setAutoDefault(false);
        breite = std::max(breite, b->sizeHint().width() + 10);
        k.knopf[i] = b;
    }
    reihe->addStretch(1);
    for (QPushButton* b : k.knopf) {
        b->setFixedWidth(breite);
        reihe->addWidget(b);
    }
    reihe->addSpacing(20);  // the row sits 10 pixels left of the middle
    reihe->addStretch(1);
    return k;
}

void verdeckt_setzen(QLineEdit* feld, bool an) {
    // The style sheet gives the password character: 35 is "#".
    feld->setStyleSheet(an ? QStringLiteral("QLineEdit { lineedit-password-character: 35; }") : QString());
    // Changes the display alone: text() still returns the characters as typed.
    feld->setEchoMode(an ? QLineEdit::Password : QLineEdit::Normal);
}

Buchliste buchliste_bauen(QWidget* eltern, const QStringList& zeilen) {
    Buchliste b;
    b.panel = panel_bauen(eltern);
    auto* reihe = new QHBoxLayout(b.panel);
    reihe->setContentsMargins(20, 16, 16, 16);
    reihe->setSpacing(16);
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(4);
    spalte->addStretch(1);
    // There are four label slots. A fifth line is ignored, and with fewer lines the remaining
    // pointers stay null.
    for (int i = 0; i < zeilen.size() && i < 4; ++i) {
        auto* l = new QLabel(zeilen[i], b.panel);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter);
        spalte->addWidget(l);
        b.label[i] = l;
    }
    spalte->addStretch(1);
    reihe->addLayout(spalte);
    b.liste = new QListWidget(b.panel);
    b.liste->setObjectName(QStringLiteral("FileListBox1"));
    b.liste->setSelectionMode(QAbstractItemView::SingleSelection);
    b.liste->setMinimumSize(260, 220);
    reihe->addWidget(b.liste, 1);
    return b;
}

void buchliste_fuellen(QListWidget* liste, Qt::Alignment ausrichtung) {
    liste->clear();
    liste->addItems(buchdateien_auflisten());
    // Alignment belongs to the single item, so it is set anew after each refill. Callers give the
    // horizontal part; the vertical centre is added here.
    for (int i = 0; i < liste->count(); ++i) liste->item(i)->setTextAlignment(ausrichtung | Qt::AlignVCenter);
}
