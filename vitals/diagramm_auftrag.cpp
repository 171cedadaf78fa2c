#include "diagramm_auftrag.h"

#include "platform/datum.h"
#include "storage/globale.h"
#include "storage/zeitraum.h"

int diagramm_art = 0;
int diagramm_zeitraum = 3;
QString von_text, bis_text, diagramm_monat;

DiagrammZeitraum diagramm_zeitraum_jetzt() { return {diagramm_zeitraum, von_text, bis_text}; }

DiagrammZeitraum diagramm_zeitraum_aus_suche() {
    static const char* const monate[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    DiagrammZeitraum z;
    const int monat = such_monat.toInt();
    switch (such_modus) {
        case kZeitraumMonatJahr:
            z.art = 1;
            z.von = monat >= 1 && monat <= 12 ? QString::fromUtf8(monate[monat - 1]) : QString();
            z.bis = QString::number(such_jahr);
            break;
        case kZeitraumJahr:
            z.art = 2;
            z.von = z.bis = QString::number(such_jahr);
            break;
        case kZeitraumBereich:
            z.art = 3;
            z.von = datum_text_aus_tagnummer(such_von);
            z.bis = datum_text_aus_tagnummer(such_bis);
            break;
        case kZeitraumDatum:
            z.art = 3;
            z.von = z.bis = datum_text_aus_tagnummer(such_von);
            break;
        default:
            // A month of every year: no chart period fits; nothing is charted.
            z.art = 0;
            break;
    }
    return z;
}
