#pragma once
// The label editor of the pain diary "TE_schmerz": 27 rows, each the current label and an
// edit for the new one; "Speichern >>" writes slots 1 to 27 of "Schmerz_menü.Sme",
// "Grundeinstellung" writes the default texts at once. A new editor for every opening.

#include <array>

#include "platform/gui/tfenster.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TE_schmerz : public TFenster {
    Q_OBJECT
public:
    explicit TE_schmerz(QWidget* parent = nullptr);

    QLabel* Label(int n) const;     // 1..27: the current label
    QLineEdit* Edit(int n) const;   // 1..27: the new label
    // Row n takes slot n of the label record, as caption and as text.
    void vorbereiten();

    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Grundeinstellung"

    QFrame* Panel1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    // The 27 rows of current label and new label.
    QGroupBox* felder_bauen();
    // The rows in two columns under their headings.
    void zeilen_anordnen(QGridLayout* g);
    QFrame* knopfleiste_bauen();
    void verbindungen();
    std::array<QLabel*, 27> labels_{};
    std::array<QLineEdit*, 27> edits_{};
    bool beendet_ = false;
};
