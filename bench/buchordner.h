#pragma once
// Program folders for the benchmarks: one active book with generated visits in date order,
// realistic texts (12 specialties, 70 doctors, about 200 diagnoses, 5 % stays), its master
// data, the options naming it and the current data version.

#include <QString>

struct Buchvorgabe {
    int besuche = 10000;
    bool eindeutige_diagnosen = false;  // one diagnosis per visit, each distinct
    bool absteigend = false;            // records in falling date order (a book to sort)
};

// Writes the folder's files (the folder must exist); false when a write fails.
bool buchordner_anlegen(const QString& ordner, const Buchvorgabe& v);
// Only the ".Sal" file of the book "Bench" in the folder.
bool buchdatei_schreiben(const QString& pfad, const Buchvorgabe& v);

inline const QString kBenchBuch = QStringLiteral("Bench");
