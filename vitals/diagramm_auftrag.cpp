/*
 * Keeps the one shared chart request, starting as a date range without texts.
 */
#include "vitals/diagramm_auftrag.h"


int diagramm_art = 0;
int diagramm_zeitraum = 3;
QString von_text, bis_text, diagramm_monat;

DiagrammZeitraum diagramm_zeitraum_jetzt() { return {diagramm_zeitraum, von_text, bis_text}; }

