#pragma once
// The program's help book: the folder "Hilfe/" in the program folder holds one German HTML
// page per help context ("200.html") and the contents page "index.html". Pages are shown in
// the program's help window (one window, reused).

#include <QString>

class QTextBrowser;
class QWidget;

// Help folder; by default the folder "Hilfe/" beside the executable. An empty text restores
// the default.
void hilfe_ordner_setzen(const QString& ordner);
QString hilfe_ordner();

// File shown for a context: its page, else the contents page; "" when neither exists.
QString hilfe_datei(int kontext);
QString hilfe_index_datei();

// Shows the page of a context (the contents when the context has no page).
void hilfe_zeigen(int kontext);
void hilfe_index_zeigen();

// The help window and its browser, nullptr until the help was first shown.
QWidget* hilfe_fenster();
QTextBrowser* hilfe_browser();
