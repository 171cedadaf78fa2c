#pragma once
// The cost transfer of the visit entry: after a visit is stored, its doctor's and its
// medication costs are offered to the co-payment book when the book's transfer mode (master
// data 468) is 1 (own co-payment book) or 2 (the target book of the settings, which the
// co-payment entry's store takes by itself; the active book never changes). The main
// window's command module installs the co-payment entry; while none is installed nothing is
// asked.

#include <QString>
#include <functional>

// What the co-payment entry receives from a visit.
struct BesuchZuzahlung {
    QString fachrichtung, arzt, anlass, kosten_fuer, datum;
    double betrag = 0.0;
};

struct BesuchZuzahlungHaken {
    // Shows the co-payment entry modally with the values; it closes after one store.
    std::function<void(const BesuchZuzahlung&)> erfassen;
};
void besuch_zuzahlung_haken_setzen(BesuchZuzahlungHaken haken);

inline const QString kFrageArztkosten =
    QStringLiteral("  Möchten Sie die Arztkosten ins Zuzahlungsbuch übernehmen?   \n\n");
inline const QString kFrageMedikamentkosten =
    QStringLiteral("  Möchten Sie die Medikamentkosten ins Zuzahlungsbuch übernehmen?   \n\n");

// The stored visit's values; an amount counts when its field shows one (`..._da`).
struct BesuchKosten {
    QString fachrichtung, arzt, diagnose, datum;
    double arzt_kosten = 0.0, medi_kosten = 0.0;
    bool arzt_da = false, medi_da = false;
};
// Asks for the doctor's, then the medication costs and opens the co-payment entry for each
// Yes. kosten_uebernahme is 1.0 meanwhile and 0 afterwards, on every path.
void besuch_kosten_uebernehmen(const BesuchKosten& k);
