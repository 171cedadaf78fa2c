#pragma once
// Main-window commands of the appearance and the about box: the colour dialog (menu and the
// tool-bar button "Gestalten"), the data-screen layout, the info window, the contact message,
// the web site and the update check (menu, menu bar, the info window's button and F12).

void Farbeneinstellen1Click();
void Datenbildschirmbewegen1Click();
void Info1Click();
void Autor1Click();
void Internet1Click();
// Starts the update program; the main window closes only after a successful start.
void AufverfgbareUpdatesprfen1Click();

// Registers the commands above and installs the main-window services of the dialogs.
void befehle_appearance_einrichten();
