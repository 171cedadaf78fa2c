#pragma once
// Yearly co-payment overview "Gesamtzuzahlung berechnen": one row per year of the active
// book's co-payments with the sum and the share of a quarter of the creditable income for
// each quarter, the year's total, the yearly limit and the difference. Created for each
// opening; shown without waiting until "Beenden".

#include "costs_addresses/belastung.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QPushButton;

class TForm5 : public TFenster {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Fills the grid with the years `jahre` of `saetze`, the records of the active book's own
    // file as the command read them.
    void gesamt_berechnen(const BelastungJahre& jahre, const std::vector<TZuza_satz>& saetze);

    void Button1Click();  // "Beenden"
    void Button3Click();  // "Export nach *.csv"

    const std::vector<JahresZeile>& zeilen() const { return zeilen_; }

    TFilterGrid* FilterGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    TListenRahmen rahmen_;
    std::vector<JahresZeile> zeilen_;
    bool eigener_schluss_ = false;
};
