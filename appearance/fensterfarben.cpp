/*
 * Sets the palettes and fonts of a window and its child widgets from farb_satz. fenster_einfaerben
 * colours the window first, then bars and panels, and finally grids and entry fields. A widget's
 * farbrolle property is looked at before its type, so a role overrides the default classification.
 * No colours are cached, so calling it again after farb_satz changed applies the new values.
 */
#include "appearance/fensterfarben.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/lesbar.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"

namespace {

// A widget without the property yields an empty string, which the tests below take as "classify by
// type".
QString rolle(const QWidget* w) { return w->property(kFarbrolle).toString(); }

void hintergrund(QWidget* w, const QColor& farbe) {
    // Disabled text is not adjusted, so it keeps the colour the style gives it. The readable
    // colour is computed from the current text colour and the new background.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    // The labels, check boxes and group-box titles on it: readable whatever the style's text.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, QPalette::WindowText, lesbare_schrift(p.color(gruppe, QPalette::WindowText), farbe));
    w->setPalette(p);
    // Without this a child widget does not paint its Window colour.
    w->setAutoFillBackground(true);
}

// Any role other than the panel role, including "keine", rules a panel out. The meta object is
// compared for identity because a qobject_cast to QFrame would also accept QLabel and other
// subclasses.
bool ist_panel(const QWidget* w) {
    const QString r = rolle(w);
    if (r == QLatin1String(kRollePanel)) return true;
    if (!r.isEmpty()) return false;
    if (qobject_cast<const QGroupBox*>(w)) return true;
    // Plain frames only: labels, scroll areas and the like are frames too.
    return w->metaObject() == &QFrame::staticMetaObject;
}

bool ist_knopfleiste(const QWidget* w) {
    const QString r = rolle(w);
    if (r == QLatin1String(kRolleKnopfleiste)) return true;
    return r.isEmpty() && qobject_cast<const QDialogButtonBox*>(w);
}

// Any role at all takes a widget out of the entry fields. Date fields are covered as spin boxes
// and QListWidget as a QListView.
bool ist_eingabe(const QWidget* w) {
    if (!rolle(w).isEmpty()) return false;
    if (qobject_cast<const TFilterGrid*>(w)) return false;
    // The edit inside a combo or spin box follows its owner.
    if (qobject_cast<const QLineEdit*>(w) &&
        (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
        return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QListView*>(w);
}

void eingabe_faerben(QWidget* w) {
    const QColor grund = farbe(farb_satz.eingabe_farbe);
    const QColor schrift = farbe(farb_satz.eingabe_schriftfarbe);
    QPalette p = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::Base, grund);
        p.setColor(gruppe, QPalette::Text, schrift);
        // Combo boxes may be drawn with the Button colours, so these get the same values as Base
        // and Text.
        p.setColor(gruppe, QPalette::Button, grund);
        p.setColor(gruppe, QPalette::ButtonText, schrift);
    }
    // Disabled fields get the background only; their text keeps the style's colour and can still
    // be told apart.
    p.setColor(QPalette::Disabled, QPalette::Base, grund);
    p.setColor(QPalette::Disabled, QPalette::Button, grund);
    w->setPalette(p);
    w->setFont(satz_font(farb_satz.eingabe_schrift.get(), farb_satz.eingabe_schriftgroesse));
}

}  // namespace

void fenster_einfaerben(QWidget* fenster) {
    if (!fenster) return;
    // The role "keine" spares only the window's own background; its children are coloured all the
    // same.
    if (rolle(fenster) != QLatin1String(kRolleKeine))
        hintergrund(fenster, farbe(ist_knopfleiste(fenster) ? farb_satz.knopfleiste_farbe : farb_satz.panel_farbe));
    QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    // Windows owned by this one are coloured when they are shown themselves.
    kinder.removeIf([fenster](QWidget* w) { return w->window() != fenster; });
    // Backgrounds come before the entry fields because children inherit palette colours from their
    // parents.
    for (QWidget* w : kinder) {
        if (ist_knopfleiste(w))
            hintergrund(w, farbe(farb_satz.knopfleiste_farbe));
        else if (ist_panel(w))
            hintergrund(w, farbe(farb_satz.panel_farbe));
    }
    for (QWidget* w : kinder) {
        if (auto* grid = qobject_cast<TFilterGrid*>(w)) {
            // An empty role styles the grid with gradients, "liste_ohne_verlauf" without; any
            // other role leaves the grid alone.
            const QString r = rolle(grid);
            if (r.isEmpty()) liste_stylen(grid);
            else if (r == QLatin1String(kRolleListeOhneVerlauf)) liste_stylen(grid, false);
        } else if (ist_eingabe(w)) {
            eingabe_faerben(w);
        }
    }
}

// Hands over only a function pointer, so the colouring runs when the registered callback is
// invoked, not here.
void stilmanager_einrichten() { fenster_faerber_setzen(&fenster_einfaerben); }
