#pragma once
// Base class of the program's windows: centring with the window's own offsets, the colouring
// hook when the window is shown, Enter and the Down/Up keys moving the focus to the next or
// previous control, F1 and a help button opening the help page of the window's context.
// Tab in a memo of any window moves on to the next control, never typing a TAB.

#include <QDialog>
#include <QAbstractButton>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>
#include <initializer_list>
#include <vector>

// Colours a window from the colour record; installed by the appearance layer.
using FensterFaerber = std::function<void(QWidget* fenster)>;
void fenster_faerber_setzen(FensterFaerber f);
// Calls the installed colouring, if any.
void fenster_faerben(QWidget* fenster);

class TFenster : public QDialog {
    Q_OBJECT
public:
    explicit TFenster(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Position of a window of size `fenster` on a screen of size `bildschirm`:
    // left = (screen width - width) / 2 + dx, top = (screen height - height) / 2 + zusatz_oben + dy,
    // each quotient rounded toward zero.
    static QPoint zentrier_position(const QSize& bildschirm, const QSize& fenster, int dx = 0, int dy = 0,
                                   int zusatz_oben = 50);

    // `lage` moved so that a window of size `fenster` stays inside the work area `arbeit`.
    static QPoint auf_arbeitsflaeche(const QPoint& lage, const QSize& fenster, const QRect& arbeit);

    // Offsets of the centring (0, 0 and 50 pixels below the centre by default).
    void versatz_setzen(int dx, int dy, int zusatz_oben = 50);
    // Centres the window on the primary screen now, inside its work area; a window not shown yet is
    // centred again by its final size when it is shown.
    void zentrieren();
    // Centres the window when it is shown for the first time (on by default).
    void beim_zeigen_zentrieren(bool an) { beim_zeigen_zentrieren_ = an; }

    // The window covers the work area of the primary screen, its frame and title bar included
    // (maximised), so nothing of it lies below the taskbar or the screen edge.
    void arbeitsflaeche_fuellen();

    // Help context of the window: F1 and hilfe_oeffnen() show its page (0: the index).
    void hilfe_kontext_setzen(int kontext) { hilfe_kontext_ = kontext; }
    int hilfe_kontext() const { return hilfe_kontext_; }

    // Enter and Down/Up move the focus (on by default). Not inside multi-line edits, lists,
    // grids, open pop-ups, spin fields and combo boxes (their own keys); Enter on a push
    // button presses it.
    void tasten_navigation_setzen(bool an) { tasten_navigation_ = an; }
    bool tasten_navigation() const { return tasten_navigation_; }
    // Enter outside a button and a multi-line field presses `knopf` (the window's confirm
    // button) instead of moving on; nullptr: Enter moves on.
    void enter_knopf_setzen(QAbstractButton* knopf) { enter_knopf_ = knopf; }
    QAbstractButton* enter_knopf() const { return enter_knopf_; }
    // Up in this field moves nowhere (the window's first field); nullptr: Up wraps round.
    void erstes_feld_setzen(QWidget* feld) { erstes_feld_ = feld; }
    QWidget* erstes_feld() const { return erstes_feld_; }
    // Moves the focus to the next (or previous) control in tab order.
    void naechstes_feld(bool vorwaerts = true);
    // The window's own key table: `taste` (Qt::Key_Down, Qt::Key_Up or Qt::Key_Return) in `feld`
    // moves the focus to `ziel`; a null `ziel` keeps the focus where it is. A field without an
    // entry for the key follows the general rule above. The table holds also while the general
    // rule is off (tasten_navigation_setzen(false)).
    void tasten_ziel_setzen(QWidget* feld, int taste, QWidget* ziel);
    // Down in each of `felder` moves to the one after it, Up to the one before it (the first
    // field's Up and the last one's Down are left as they are).
    void tasten_kette_setzen(std::initializer_list<QWidget*> felder);
    // True when the key table holds `taste` for `feld`; `ziel` then names where it moves.
    bool tasten_ziel(const QWidget* feld, int taste, QWidget** ziel) const;

public slots:
    // The help button: opens the window's help page.
    void hilfe_oeffnen();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int dx_ = 0, dy_ = 0, zusatz_oben_ = 50;
    int hilfe_kontext_ = 0;
    bool beim_zeigen_zentrieren_ = true;
    bool zentriert_ = false;
    bool beim_zeigen_nachzentrieren_ = false;
    bool tasten_navigation_ = true;
    QPointer<QAbstractButton> enter_knopf_;
    QPointer<QWidget> erstes_feld_;
    struct TastenZiel {
        const QWidget* feld;
        int taste;
        QPointer<QWidget> ziel;
    };
    std::vector<TastenZiel> tasten_ziele_;
};
