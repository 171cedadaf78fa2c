#pragma once
// Co-payment commands of the main window: "Zuzahlungen bei Arzt && Apotheke efassen" (menu and
// tool bar), "Zuzahlungsbuch ansehen/bearbeiten", "Daten im Zuzahlungsbuch suchen ", the cost
// transfer of the visit entry and the data screen's double click on a co-payment year.

void ZuzahlungenbeiArztApothekeefassen1Click();
void Zuzahlungsbuchansehenbearbeiten1Click();
void DatensuchenZuzahlungsbuch1Click();

void befehle_zuzahlung_einrichten();
// The program's feedback of the stores: the co-payment entry's success caption and the beep
// after a co-payment was appended (installed by main(), not by the tests' set-up).
void zuzahlung_rueckmeldung_einrichten();
