#pragma once
// The health-book table "Salvorantesbuch bearbeiten/ansehen" (Tform21): one row per listed record
// in the columns of the layout "bearbeiten.ald", under it the lab values and the medications linked
// to the chosen record and its remark. Filled with all visits, with one specialty's records or with
// the hits of the visit search; shown without waiting.

#include <QColor>
#include <QString>
#include <functional>

#include "platform/gui/tlistenrahmen.h"
#include "visits/besuche_texte.h"
#include "visits/tabellenteile.h"

struct TBuch_satz;

class Tform21 : public TTabellenfenster {
    Q_OBJECT
public:
    explicit Tform21(QWidget* parent = nullptr);

    // The three fills; each shows the window when it lists a record and says so otherwise.
    void daten_ansehen();
    void fachrichtung_ansehen();
    void daten_suchen();

    // Loads record datensatz_nr (0 is taken as 1) into the lower grids and the remark.
    void datei_einlesen() override;
    // Colours, gradients and fonts of the three grids from the colour record.
    void draw_style();
    void NewColFeatures(TFilterGrid* grd, int aCol, int ftsize, int fdsize, const QColor& tscl, const QColor& tcol,
                        const QColor& ftcl, const QColor& dacl, int tausr, const QString& ftname, const QString& fdname);
    void NewColFeatures1(TFilterGrid* grd, int acol, int ausr, QChar typ);

    // Rows the latest fill put into the table.
    int zeilen_anzahl() const { return zeilen_anzahl_; }

    QPushButton* Button5;  // "Tabellenspalten bearbeiten"

    // Opens the record editor on datensatz_nr once that window exists; while it is not set
    // "Bearbeiten >>" stays disabled.
    static std::function<void()>& satz_bearbeiten();

public slots:
    void FilterGrid1Click() override;
    void Button1Click() override;
    void Button2Click() override;
    void Button3Click() override;
    void Button4Click() override;
    void Button5Click();

private:
    // The parts of the window.
    void grids_bauen();
    void knoepfe_bauen();
    void anordnen();
    void anfangs_zustand();

    enum class Fuellart { AlleBesuche, Fachrichtung, Suche };
    void fuellen(Fuellart art, const std::function<bool(const TBuch_satz&)>& filter);
    void untere_grids_leeren(const QString& medi_titel);
    void untere_grids_laden(const TBuch_satz& satz, bool letzte);
    void zeilen_hoehe(int vorgabe, bool immer_buch);
    void spalten_aussehen(TFilterGrid* grid);

    int zeilen_anzahl_ = 0;
};

// The program's one table window, created on first use.
Tform21* form21();
// Destroys it (tests).
void form21_freigeben();

QString export_fehler_text(const QString& pfad);
// The "Export nach *.csv" button of the tables: asks for the file and writes columns
// von_spalte..bis_spalte of every row of `grid`, then reports success or the failure.
void tabelle_exportieren(const TFilterGrid* grid, int von_spalte, int bis_spalte, QWidget* eltern);
