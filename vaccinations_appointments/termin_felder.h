#pragma once
// The fields of an appointment as the entry and the editor show them: "Patient", "Arzt",
// "Hinweis", date and time each with a small button beside it, and the lead days, on the
// window's panel "Panel1" above its button bar.

#include <QString>

#include "storage/satz/termin_satz.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;
class TDatumEdit;
class TSpinEdit;
class TZeitEdit;

struct TerminFelder {
    QFrame* panel = nullptr;
    QGridLayout* raster = nullptr;  // rows 0 to 4 hold the fields
    QLineEdit* patient = nullptr;
    QComboBox* arzt = nullptr;
    QLineEdit* hinweis = nullptr;
    TDatumEdit* datum = nullptr;
    QToolButton* datum_knopf = nullptr;  // "SpeedButton1"
    TZeitEdit* zeit = nullptr;
    QToolButton* zeit_knopf = nullptr;  // "SpeedButton2"
    TSpinEdit* vorlauf = nullptr;

    // The appointment the fields hold, for the active book.
    TTermin_satz satz() const;
    // False, with the wrong-date message and the focus in the date, for a date that does not exist.
    bool datum_pruefen_melden() const;
};

// How a window names and shows the fields.
struct TerminFeldArt {
    QString patient, arzt, hinweis, datum, zeit, vorlauf;  // object names
    QString knopf_text, datum_tipp, zeit_tipp;             // the buttons beside date and time
    int spanne = 1;                                        // grid columns the fields take
};

// Builds the panel as the first part of `fenster`'s own column.
TerminFelder termin_felder_bauen(QWidget* fenster, const TerminFeldArt& art);
