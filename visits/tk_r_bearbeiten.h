#pragma once
// The stays table "Krankenhaus/Reha bearbeiten/ansehen": one row per hospital or
// rehabilitation stay of the active book, under it the chosen stay's 50 treatment rows, its
// linked lab values and medications, and its note. Filled with all stays or with the hits of
// the stay search; shown without waiting. It writes no file of the book (the record editor it
// opens does), only the export.

#include <QColor>
#include <QString>
#include <functional>

#include "visits/besuche_texte.h"
#include "visits/tabellenteile.h"

class QListWidget;
struct TBuch_satz;

class TK_R_bearbeiten : public TTabellenfenster {
    Q_OBJECT
public:
    explicit TK_R_bearbeiten(QWidget* parent = nullptr);

    // What both commands do before they fill: main window stepped back, colours, caption,
    // the book counted, auswahl_code 8. With no record at all says so and returns false.
    bool tabelle_einrichten();
    // The two fills; each shows the window when it lists a stay and says so otherwise.
    void daten_ansehen();
    void daten_suchen();
    // Loads record datensatz_nr (0 is taken as 1) into the note and the detail grids.
    void datei_einlesen() override;
    void draw_style();
    void NewColFeatures(TFilterGrid* grd, int aCol, const QString& fdname, const QString& ftname, int tausr,
                        const QColor& dacl, const QColor& ftcl, const QColor& tcol, const QColor& tscl, int fdsize,
                        int ftsize);
    void NewColFeatures1(TFilterGrid* grd, int acol, QChar typ, int ausr);

    TFilterGrid* FilterGrid4;  // treatments
    QListWidget* ListBox1;     // not shown

    // Opens the record editor on datensatz_nr; while it is not set "Bearbeiten >>" stays off.
    static std::function<void()>& satz_bearbeiten();

public slots:
    void FilterGrid1Click() override;
    void Button1Click() override;
    void Button2Click() override;
    void Button3Click() override;
    void Button4Click() override;

private:
    // The parts of the window.
    void grids_bauen();
    void anordnen();
    void anfangs_zustand();

    void fuellen(bool suche, const std::function<bool(const TBuch_satz&)>& filter);
    void titel_setzen(const QString& medi_titel);
    void details_laden(const TBuch_satz& satz);
    void zeilen_hoehe(int vorgabe);
    void spalten_aussehen(TFilterGrid* grid);

    int zeilen_zaehler_ = 0;
    bool details_geladen_ = false;
};

// The program's one stays table, created on first use.
TK_R_bearbeiten* k_r_bearbeiten();
void k_r_bearbeiten_freigeben();  // tests
