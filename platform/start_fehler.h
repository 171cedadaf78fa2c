#pragma once
// Starting another program of the system (the main program from the watcher, the update
// program from the main window) and the German text of a failed start.

#include <QString>
#include <optional>

// The code of a start that failed: 2 when the program file is missing, 11 for any other failure.
inline constexpr int kStartDateiFehlt = 2;
inline constexpr int kStartUngueltig = 11;

// The text shown for a failed start with the code `code`; "" for a code the table lacks.
QString start_fehler_text(int code);

// Starts `programm` detached with no arguments and `arbeitsordner` as its working folder.
// Returns nullopt on success, else the code of the failure.
[[nodiscard]] std::optional<int> programm_starten(const QString& programm, const QString& arbeitsordner);
