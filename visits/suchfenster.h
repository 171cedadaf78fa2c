#pragma once
// What the visit and the stay search share: the criteria box with the choices and the date
// with its comparison, the term box, the pick lists, the button row, and the steps of a
// search that do not depend on which table shows the hits.

#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <span>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "visits/besuche_texte.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class TDatumEdit;
class TFilterGrid;

// 1 for ">=", 2 for "<=", 3 for "=" (blanks trimmed); 0 for any other text.
int vergleich_code(const QString& text);

// Prompt and caption of the choices 1 … 7 the visit and the stay search name alike from the
// field labels `L` (label 2 for choice 1 …); false for another choice.
bool suchaufforderung(int nr, const std::function<QString(int)>& L, QString& prompt, QString& titel);

class TSuchfenster : public TFenster {
    Q_OBJECT
public:
    static constexpr int kListen = 8;

    QGroupBox* GroupBox1;  // "Auswahlkriterien"
    QGroupBox* GroupBox2;  // the lists, captioned with the chosen field
    QGroupBox* GroupBox3;  // "Suchkriterien"
    QWidget* Panel1;
    Nummernfeld<QListWidget, kListen> ListBox;  // ListBox1 .. ListBox8
    QComboBox* ComboBox1;  // the comparison of the date
    TDatumEdit* DateEdit1;
    QLabel* Label1;        // the prompt
    QLineEdit* Edit1;      // the term
    QCheckBox* CheckBox1;  // "Exakte Suche ?"
    QPushButton* Button1;  // "Suchen >>"
    QPushButton* Button2;  // "Beenden"
    QPushButton* Button3;  // "Hilfe"

public slots:
    virtual void RadioButtonClick(int nr) = 0;
    virtual void DateEdit1Click() = 0;
    virtual void Button1Click() = 0;
    // "Beenden": no print job pending, the window closed, the main window refreshed.
    void Button2Click();
    void Button3Click();

protected:
    TSuchfenster(QWidget* parent, const char* name, const QString& titel, int hilfe);

    // How the parts of one search stand: the spacing of the choices, the least width of the
    // lists, the margin around the boxes.
    struct Masse {
        int wahl_abstand;
        int listen_breite;
        int rand;
    };
    // Choices RadioButton1 .. N with their first captions; choice 9 is the date with its
    // comparison, the others fill a row each.
    template <int N>
    void teile_bauen(Nummernfeld<QRadioButton, N>& wahl, const char* const (&entwurf)[N], const Masse& m) {
        for (int i = 1; i <= N; ++i) wahl[i] = wahl_anlegen(i, entwurf[i - 1]);
        teile_anordnen(wahl.alle(), m);
    }

    // The number of the checked choice, 0 when none is.
    int gewaehlte_wahl() const;
    // Each list n takes the entries of the window's pick list n.
    void listen_fuellen(QLatin1StringView fenster);
    // The term emptied and enabled, the date emptied, "Exakte Suche ?" off.
    void begriff_leeren();
    // Choice 1 checked (its set-up runs only when it was not checked yet); then the prompt for
    // the first field, the comparison "  >=" (disabled with the date), the list box titled with
    // the field and its first list alone shown.
    void erste_wahl(const QString& erstes_feld);
    // The common start of choice nr: prompt, term and "Exakte Suche ?" enabled, the term empty
    // and focused; the comparison and the date enabled for the date choice (9), which starts
    // empty.
    void wahl_beginnen(int nr);
    // List n alone shown, every list enabled.
    void liste_zeigen(int n);
    // Every list disabled.
    void listen_sperren();
    // The start of "Suchen >>": the table layout and its settings read.
    static void suche_beginnen();
    // The chosen field and term (with the date: its text and the comparison) for the fill.
    void begriff_uebernehmen(int nr);
    // Runs the table's fill; with hits the first row is clicked and the table focused.
    static void treffer_zeigen(const std::function<void()>& suchen, const std::function<void()>& erste_zeile,
                               TFilterGrid* tabelle);

private:
    QRadioButton* wahl_anlegen(int nr, const char* text);
    void teile_anlegen();
    void teile_anordnen(std::span<QRadioButton* const> wahl, const Masse& m);

    std::span<QRadioButton* const> wahl_;
};
