#pragma once
// Parts the visit and the stay search share: the term box, the comparison field of the date,
// and the arrangement of the boxes above the button row.

#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TDatumEdit;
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

// "GroupBox2" with the pick lists ListBox1 .. (one below the other, only the first shown); the
// lists are stored in `listen` (element n - 1 is ListBox n).
QGroupBox* suchlisten_bauen(QWidget* fenster, std::span<QListWidget* const> listen, int min_breite);
// Each list n takes the entries of the window's pick list n.
void suchlisten_laden(std::span<QListWidget* const> listen, QLatin1StringView fenster);
// List n alone shown, every list enabled.
void suchliste_zeigen(std::span<QListWidget* const> listen, int n);

// The fields of a search as it opens, after the first choice is checked: the prompt for the
// first field, the comparison "  >=" (disabled with the date), the list box titled with the
// field and its first list alone shown.
struct Suchfelder {
    QLabel* label;
    QComboBox* vergleich;
    TDatumEdit* datum;
    QGroupBox* listen_box;
    std::span<QListWidget* const> listen;
};
void suchfelder_zuruecksetzen(const Suchfelder& f, const QString& erstes_feld);
// Prompt and caption of the choices 1 … 7 the visit and the stay search name alike from the
// field labels `L` (label 2 for choice 1 …); false for another choice.
bool suchaufforderung(int nr, const std::function<QString(int)>& L, QString& prompt, QString& titel);

// The choices of a search: `gewaehlt(n)` runs when choice n (element n - 1) is checked.
void wahl_verbinden(QWidget* fenster, std::span<QRadioButton* const> wahl, const std::function<void(int)>& gewaehlt);
// The number of the checked choice, 0 when none is.
int gewaehlte_wahl(std::span<QRadioButton* const> wahl);
