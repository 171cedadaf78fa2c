#pragma once
// Medication-plan entry "Medikationsplan erfassen für …": the patient header, the period, ten
// dosage rows and two rows for special times; seven pick lists, one visible at a time, fill
// the row their column was last clicked in (each window keeps its own seven row selectors),
// and a picked medication brings its ingredient, content, side effects and complaint from the
// book's medications. A successful store closes the window. Created once, shown without waiting.

#include "platform/gui/nummernfeld.h"
#include "plans/aplan_datei.h"
#include "plans/plan_fenster.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TDatumEdit;

class TAnwendung_n : public PlanFenster {
    Q_OBJECT
public:
    static constexpr int kZeilen = TAplan_n_satz::kZeilen + TAplan_n_satz::kSonderzeilen;  // 12
    // The columns with a pick list, in the order of ListBox1 … ListBox7.
    enum Spalte { Medikament = 1, Wirkstoff, Form, Einheit, Hinweise, Grund, Arzt };

    explicit TAnwendung_n(QWidget* parent = nullptr);
    ~TAnwendung_n() override = default;
    static TAnwendung_n* instanz();
    static void freigeben();  // tests

    // What the opening command does: the lists refilled, zeile_medikament 1, the medication
    // list shown, the header from the owner's master data, the caption, shown.
    void oeffnen();
    // The six lists from the choice lists of the window (ListBox3 keeps its fixed entries).
    void listen_laden();

    // A click into a cell of column `s` in row r: that column's list the only one shown, its
    // caption, the column's row selector := r.
    void spalte_geklickt(Spalte s, int r);
    // A click into Name: lists and row selectors stay as they are.
    void Edit111Click() {}
    // A pick from list n (1 … 7).
    void ListBoxClick(int n, QListWidgetItem* eintrag);
    int zeile(Spalte s) const { return zeile_[s]; }
    int gezeigte_liste() const;

    void Button1Click();  // "Speichern >>"
    void Button2Click() { fertig_schliessen(); }  // "Beenden"

    MedplanEingabe eingabe_lesen() const;
    bool pruefen();

    // Header.
    QLineEdit* Edit111 = nullptr;  // Name
    QLineEdit* Edit1 = nullptr;    // Vorname
    QLineEdit* Edit2 = nullptr;    // Strasse
    QLineEdit* Edit3 = nullptr;    // Ort
    QLineEdit* Edit4 = nullptr;    // Geb. am
    TDatumEdit* DateEdit1 = nullptr;
    TDatumEdit* DateEdit2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    // Cells of row r: column fields, the four amounts (rows 1-10) or Zeitpunkt (rows 11-12).
    QLineEdit* feld(Spalte s, int r) const;
    // All controls of row r (12 in rows 1-10, 9 in rows 11-12).
    QList<QLineEdit*> zeile_felder(int r) const;
    QLineEdit* staerke(int r) const { return S[r]; }
    QLineEdit* menge(int r, int i) const { return Menge[4 * (r - 1) + i]; }  // i 1 … 4
    QLineEdit* zeitpunkt(int r) const { return r > 10 ? Z[r - 10] : nullptr; }

    Nummernfeld<QListWidget, 7> ListBox;
    QGroupBox* GroupBox1 = nullptr;  // rows
    QGroupBox* GroupBox2 = nullptr;  // pick lists
    QGroupBox* GroupBox3 = nullptr;  // header

protected:
    // `aendern`: the change window's face (no button bar of its own, a clear button per row).
    TAnwendung_n(bool aendern, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;
    // Shows the rows and header of a stored plan (rows without a Medikament stay empty).
    void zeigen(const MedplanEingabe& e);
    void zeilen_leeren();
    void zeile_leeren(int r);
    void tab_folge();
    class QVBoxLayout* spalte_ = nullptr;           // the window's column above the button bar
    Nummernfeld<QToolButton, kZeilen> SpeedButton;  // the change window's row clear buttons

private:
    QWidget* mitte_bauen(bool aendern);
    QWidget* kopf_bauen();
    QWidget* listen_bauen();
    QWidget* zeilen_bauen(bool aendern);
    void liste_zeigen(int n, const QString& titel);

    Nummernfeld<QLineEdit, 7 * kZeilen> Feld;  // column s, row r at 12 (s - 1) + r
    Nummernfeld<QLineEdit, kZeilen> S;
    Nummernfeld<QLineEdit, 40> Menge;
    Nummernfeld<QLineEdit, 2> Z;
    std::array<int, 8> zeile_{};  // row selectors by Spalte
    QLatin1StringView listen_;
};
