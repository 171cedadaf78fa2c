#pragma once
// The pain-diary table "Tschmerz_buch": every day of the diary in file order, 29 columns
// captioned by the user's labels (the narrow columns' titles turned upwards), the ratings
// coloured by the book's settings, an owner and legend header, the day editor, the "#"
// export, the picture of the window and the column widths kept per screen class.
// One window serves every opening; it is shown without waiting.

#include <array>

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"
#include "vitals/schmerz.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class Tschmerz_buch : public TFenster {
    Q_OBJECT
public:
    explicit Tschmerz_buch(QWidget* parent = nullptr);
    static Tschmerz_buch* instanz();

    // Fills the grid from the diary messreihe_name and shows the window when it holds a day;
    // otherwise the empty message. Returns whether it is shown.
    bool daten_ansehen();
    // Header labels: fonts of the screen's font block and their places.
    void kopf_einrichten();

    // Column widths of "FstbGridb.str".
    void stringb_lesen();
    void stringb_speichern();
    void stringb_anlegen();

    void FilterGrid1Click();
    void Button1Click();  // "Bearbeiten"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.Csv"
    void Button5Click();  // "Screenshot"
    void Popup1Click();   // "SpaltenbreiteGrundeinstellung"

    QLabel* Label(int n) const;  // 1..12 of the header

    QFrame* Panel1 = nullptr;  // header
    QFrame* Panel2 = nullptr;  // button bar
    TFilterGrid* FilterGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* SpaltenbreiteGrundeinstellung1 = nullptr;
    TSpaltenbreiten_satz spaltenbreiten_satz{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;

private:
    // Panel1: the legend above the table.
    void kopf_bauen();
    // FilterGrid1 with its painters and its context menu.
    void tabelle_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const;
    void titel_drehen(QPainter& p, const QRect& r, int spalte) const;
    QSize bildschirm() const;
    double dpi() const;
    TListenRahmen rahmen_;
    std::array<QLabel*, 12> labels_{};
    bool beendet_ = false;
};

// The table command's and the chooser's opening: "Keine Daten vorhanden." for a diary
// without a day; otherwise the prepared table. `zeile_waehlen`: the main window's path
// selects column 1 of the first row.
bool schmerz_tabelle_zeigen(bool zeile_waehlen);
