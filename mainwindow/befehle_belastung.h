#pragma once
// The reasonable-burden commands of the co-payment book: "Diagramm Zuzahlungsbuch",
// "Zuzahlung berechnen" (menu and tool bar), "Zuzahlung gesamt berechnen", the two prints,
// and the income calculator behind "Berechnen" of the settings dialog.

void befehle_belastung_einrichten();

void DiagrammZuzahlungsbuch1Click();
void Zuzahlungberechnen1Click();
void Zuzahlunggesamtberechnen1Click();
void Zuzahlungsbuchberechnendrucken1Click();
void ZuzahlungsbuchGesamtberechnendrucken1Click();
