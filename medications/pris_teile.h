#pragma once
// Parts of the two PRISCUS windows (warning and information): the title and credit lines,
// the row of web-page buttons and the opening of an outside page.

#include <QString>
#include <QUrl>
#include <functional>
#include <initializer_list>

class QFrame;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Opens an http or https address in the default browser; other schemes are refused (false).
bool webseite_oeffnen(const QString& adresse);
// Tests: the routine that opens a checked address instead of the browser (empty: the browser).
void webseiten_oeffner_setzen(std::function<bool(const QUrl&)> oeffner);

// The content panel of both windows in the panel colour: its column (returned) begins with the
// title and credit lines (pris_kopf_anlegen); `*inhalt` receives the panel.
QVBoxLayout* pris_inhalt_anlegen(QWidget* fenster, QFrame** inhalt);
// The centred title, subtitle and five credit lines, added to `spalte`.
void pris_kopf_anlegen(QWidget* eltern, QVBoxLayout* spalte);
// "Hier finden Sie weitere Informationen ..." and the four web buttons; a button without an
// address is hidden.
void pris_seiten_anlegen(QWidget* eltern, QVBoxLayout* spalte);
// The button bar Panel1 of both windows: "Beenden", "Bearbeiten", "Hilfe" as Button1 to Button3.
QFrame* pris_knopfleiste_anlegen(QWidget* eltern, std::initializer_list<QPushButton**> knoepfe);
