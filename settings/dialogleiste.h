#pragma once
// The button bar of the small appearance dialogs ("Hauptbildschirm verändern",
// "Datenbildschirm verändern"): a panel "Panel1" in the button-bar colour with Button1 …
// Button3 centred in it.

#include <QSize>
#include <QString>
#include <array>

class QFrame;
class QPushButton;
class QWidget;

struct DialogLeistenMass {
    QSize knopf;         // the buttons' size
    bool fest = false;   // fixed size, else at least this size
    int hoehe = 0;       // fixed height of the bar; 0: as the layout gives
    int rand = -1;       // the bar's margins; -1: the style's
};

// The bar with the buttons `texte`, each stored into its place in `knoepfe`.
QFrame* dialog_leiste(QWidget* fenster, const std::array<QString, 3>& texte, const DialogLeistenMass& mass,
                      const std::array<QPushButton**, 3>& knoepfe);
