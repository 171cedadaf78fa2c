#pragma once
// The paging bar of a series editor: "Datensatz <Label7> von <Label8>" and the buttons "<<",
// "<", ">", ">>" (Button6 to Button9) on a panel in the panel colour.

#include <QMargins>
#include <QString>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

struct BlaetterLeiste {
    QFrame* panel = nullptr;
    QLabel* nummer = nullptr;  // Label7
    QLabel* anzahl = nullptr;  // Label8
    QPushButton* knoepfe[4] = {};  // Button6 … Button9
};

// The panel `name` of `eltern`; `raender` the margins of its row (none: the style's).
BlaetterLeiste blaetter_leiste_bauen(QWidget* eltern, const QString& name,
                                     std::optional<QMargins> raender = std::nullopt);
