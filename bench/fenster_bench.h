#pragma once
// The windows that read a book's files, each from its command until its rows (or its chart)
// are painted, against a plain QTableWidget or QChartView with the same cells plus reading
// the file once: the cost lists, the co-payment totals, the medication table, the chart
// window and the blood-pressure list with its chart. Then the growth of each from 1k to 8k
// records.

#include <QString>
#include <functional>
#include <string>

// One row of the speed table: what, the figure, the baseline, the goal, whether it is met.
using Tabellenzeile = std::function<void(const std::string& was, const std::string& wert, const std::string& basis,
                                         const std::string& ziel, bool erfuellt)>;

// A program folder of the book of n visits (bench/buchordner.h) with n / 5 medication records,
// n / 2 co-payments and lab records and a blood-pressure series of n readings.
bool fenster_ordner_anlegen(const QString& ordner, int n);

// `nur`: only the windows whose name begins with it (all when empty).
void fensterzeiten(const QString& wurzel, int wiederholungen, const QString& nur, const Tabellenzeile& zeile);
