#pragma once
// The pain-diary day entry "Schmerztagebuch" (TForm19) and the base it shares with the day editor
// "TForm20": the date, five time-of-day marks, seven well-being ratings, nine joint sides,
// permanent pain, pain strength and restricted movement, and the remark, captioned by the user's
// labels; the ratings coloured by the book's settings.

#include <array>

#include "platform/gui/tfenster.h"
#include "vitals/schmerz.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDatumEdit;
class TSpinEdit;

class TSchmerzDialog : public TFenster {
    Q_OBJECT
public:
    explicit TSchmerzDialog(QWidget* parent = nullptr);

    // The numbered controls by their own numbers.
    QLineEdit* Edit(int n) const;        // 1..5 marks
    TSpinEdit* RxSpinEdit(int n) const;  // 1..10 ratings
    QComboBox* ComboBox(int n) const;    // 1..9 sides
    QLabel* Label(int n) const;          // 1..25

    // Captions from the label record: Label1..25 slots 1 to 25, the remark group slot 26.
    void beschriftungen_setzen();
    SchmerzFelder felder() const;
    void felder_setzen(const SchmerzFelder& f);
    // The colour a rating field was last painted with (invalid when none).
    QColor farbe_von(const QWidget* feld) const;

    QFrame* Panel1 = nullptr;  // button bar
    QFrame* Panel2 = nullptr;  // left column
    QFrame* Panel3 = nullptr;  // right column
    QFrame* Panel4 = nullptr;  // date
    QGroupBox* GroupBox1 = nullptr;  // "Tageszeit"
    QGroupBox* GroupBox2 = nullptr;  // "Schmerzort"
    QGroupBox* GroupBox3 = nullptr;  // "Befinden"
    QGroupBox* GroupBox5 = nullptr;  // remark
    TDatumEdit* DateEdit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;
    virtual void beenden() = 0;
    void knoepfe_anordnen(const std::vector<QPushButton*>& knoepfe);
    bool beendet_ = false;

private:
    // Left column: the date, the times of day, the well-being group (its ratings come later).
    QFrame* linke_spalte_bauen();
    QFrame* datum_bauen();
    QGroupBox* tageszeit_bauen();
    // Right column: the joint sides.
    QFrame* rechte_spalte_bauen();
    // The ten ratings: seven under well-being, three below the joints.
    void bewertungen_bauen();
    QGroupBox* bemerkung_bauen();
    // The empty button bar; each window adds its buttons with knoepfe_anordnen.
    QFrame* knopfleiste_bauen();
    void spin_faerben(int n);
    std::array<QLineEdit*, 5> marken_{};
    std::array<TSpinEdit*, 10> spins_{};
    std::array<QComboBox*, 9> seiten_{};
    std::array<QLabel*, 25> labels_{};
};

class TForm19 : public TSchmerzDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
    // Today's date and the captions.
    void vorbereiten();
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Konfigurieren"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void beenden() override { Button2Click(); }

private:
    void knoepfe_bauen();
    void verbindungen();
};
