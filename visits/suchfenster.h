#pragma once
// Parts the visit and the stay search share: the term box, the comparison field of the date,
// and the arrangement of the boxes above the button row.

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "GroupBox3" "Suchkriterien": the prompt "Label1", the term "Edit1" and "CheckBox1"
// "Exakte Suche ?", one below the other.
struct Suchbegriff {
    QGroupBox* box = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* exakt = nullptr;
};
Suchbegriff suchbegriff_bauen(QWidget* fenster);

// "ComboBox1": the editable comparison "  >=", "  <=", "  =" of the date.
QComboBox* vergleich_bauen(QWidget* eltern);
// 1 for ">=", 2 for "<=", 3 for "=" (blanks trimmed); 0 for any other text.
int vergleich_code(const QString& text);

// The criteria box over the term box on the left, the lists on the right (each half the
// width, `rand` pixels around), and below them "Panel1" with "Button1" "Suchen >>",
// "Button2" "Beenden" and "Button3" "Hilfe" in the middle. None of the buttons is a
// default button: Enter does not start the search.
struct Suchknoepfe {
    QWidget* panel = nullptr;
    QPushButton* knopf[3] = {nullptr, nullptr, nullptr};
};
Suchknoepfe suchfenster_anordnen(QWidget* fenster, QGroupBox* kriterien, QGroupBox* begriff, QGroupBox* listen,
                                 int rand);
