#pragma once
// What the lab entry (TLab_erf) and the lab record editor (TLab_aend) share: the visit's
// header fields, the four fields of the current entry with its paging through 50 entries,
// the eight lists of earlier values of which one is shown beside the fields, the remark,
// and the close request that is granted only while schliessen_ok is 1.

#include <QString>
#include <array>
#include <initializer_list>

#include "platform/gui/tfenster.h"
#include "storage/satz/labor_satz.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QGridLayout;
class QHBoxLayout;
class TDatumEdit;

class LaborFormular : public TFenster {
    Q_OBJECT
public:
    static constexpr int kListen = 8;

    // Edit n (1..9; Edit9 only in the editor), ListBox n (1..8); nullptr outside.
    QLineEdit* edit(int n) const;
    QListWidget* liste(int n) const;

    // The entries being typed (entry editor: its own record; record editor: the record read).
    virtual TLabor_satz& eintraege() = 0;

    // Writes the four entry fields into entry labor_nr (cut to 20, 20, 10, 20 characters).
    void eintrag_speichern();
    // Shows entry labor_nr in the four fields and its number in Label13.
    void eintrag_zeigen();
    // Paging: "<<", "<", ">", ">>".
    void erster_eintrag();
    void voriger_eintrag();
    void naechster_eintrag();
    void letzter_eintrag();

    // Shows list n alone with its caption on GroupBox1.
    void liste_zeigen(int n);
    int gezeigte_liste() const;
    // Takes the lists of earlier values from the choice lists of `klasse` (after lab_lesen).
    void listen_laden();
    // Click into Edit n: clears the remark flag and shows its list; Edit5Click also moves
    // the focus to Edit5.
    void EditClick(int n);
    void Edit5Click();
    bool bemerkung_offen() const { return bemerkung_offen_; }
    // The characters the stored remark holds (a line break stored as two).
    static constexpr int kBemerkungGrenze = 5000;
    // A click into the remark: a line break at the caret, unless text is selected or the
    // stored remark would no longer hold the whole text.
    void zeilenumbruch_einfuegen();

    // False, with the wrong-date message and the focus in the date, for a date that does not exist.
    bool datum_pruefen_melden();
    // The header and the remark into `satz` (texts cut to their fields).
    void kopf_in_satz(TLabor_satz& satz) const;
    // Header fields and the remark from `satz`.
    void kopf_zeigen(const TLabor_satz& satz);

    QFrame* Panel1 = nullptr;        // form panel
    QFrame* Panel2 = nullptr;        // button bar
    QGroupBox* GroupBox1 = nullptr;  // the lists
    QGroupBox* GroupBox2 = nullptr;  // header and entries
    QGroupBox* GroupBox4 = nullptr;  // remark
    std::array<QLineEdit*, 10> Edit{};
    std::array<QListWidget*, kListen + 1> ListBox{};
    TDatumEdit* DateEdit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;   // empties the date
    QLabel* Label13 = nullptr;             // number of the current entry
    QPushButton* ButtonErster = nullptr;   // "<<"
    QPushButton* ButtonZurueck = nullptr;  // "<"
    QPushButton* ButtonVor = nullptr;      // ">"
    QPushButton* ButtonLetzter = nullptr;  // ">>"
    QPlainTextEdit* Memo1 = nullptr;
    QHBoxLayout* knopfreihe = nullptr;  // bottom buttons

protected:
    // `klasse` names the window's lists ("TLab_erf"); `aendern` builds the editor's fields.
    LaborFormular(const QString& klasse, bool aendern, QWidget* parent);

    // Entry limit of Edit n (0: none).
    int zeichen_grenze(int n) const;
    // A button of the bottom bar: where it goes and its text.
    struct Leistenknopf {
        QPushButton** knopf;
        const char* text;
    };
    // The bottom bar: Button1 .. ButtonN (100 × 30, no auto default) centred in their order.
    void knopfleiste_fuellen(std::initializer_list<Leistenknopf> knoepfe);
    // "Datensatz Kennung" in the header grid; the window puts its id beside it.
    void kennung_beschriften();

    // Row of the header grid where a window adds its own lines.
    QGridLayout* kopf_raster = nullptr;
    int naechste_kopfzeile = 0;

    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape asks to close like the title bar does.
    void reject() override;
    // Called when a close request is granted.
    virtual void schliessen_gewaehrt() {}

    QString klasse_;
    bool aendern_;
    bool bemerkung_offen_ = false;
    bool zeigt_ = false;  // eintrag_zeigen is writing the fields
    bool im_schliessen_ = false;
    bool doppelklick_ = false;  // the next release of the remark ends a double-click

private:
    void felder_bauen();
    void listen_bauen();
    void verbindungen();
    void ListBoxClick(int n, QListWidgetItem* eintrag);
};

// Text cut to `n` characters.
inline QString bis(const QString& s, int n) { return s.left(n); }
