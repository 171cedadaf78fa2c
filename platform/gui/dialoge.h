#pragma once
// Thin seams for the open, save, colour and printer dialogs. Filters are given in the
// Windows form "CSV-Dateien (*.csv)|*.CSV" (pairs of description and patterns, patterns
// separated by ';'). Tests install a script that gives the next answers instead.

#include <QColor>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

// File name chosen, "" when cancelled. `ordner` may also name a file to preselect.
QString datei_oeffnen_dialog(const QString& titel, const QString& ordner, const QString& filter,
                             QWidget* eltern = nullptr);
QString datei_speichern_dialog(const QString& titel, const QString& ordner, const QString& filter,
                               QWidget* eltern = nullptr);
// Colour chosen, nullopt when cancelled.
std::optional<QColor> farbe_waehlen_dialog(const QColor& start, QWidget* eltern = nullptr);
// Printer set-up on `drucker`; false when cancelled.
bool drucker_dialog(QPrinter* drucker, QWidget* eltern = nullptr);

// "a|b|c|d" to Qt's "a (b);;c (d)"; a description that already ends in "(...)" keeps only
// its text, and the patterns are listed as given and in lower case.
QString qt_filter(const QString& windows_filter);

// Test double: the next answers, taken in order (an empty queue answers "cancelled"), and
// every call made.
struct DialogSkript {
    std::deque<QString> dateien;                // open and save
    std::deque<std::optional<QColor>> farben;
    std::deque<bool> drucker;
    struct Aufruf {
        QString art;  // "oeffnen", "speichern", "farbe", "drucker"
        QString titel, ordner, filter;
    };
    std::vector<Aufruf> aufrufe;
};
// Installs a script (nullptr: the real dialogs); returns the previous one.
DialogSkript* dialog_skript_setzen(DialogSkript* skript);
