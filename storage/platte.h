#pragma once
// Written data onto the disk: a store reports success only after its data have been synced,
// and a new or renamed file only after its folder has been synced too.

#include <QString>
#include <functional>

class QFileDevice;

// Syncs the data of the open file (and what is needed to read them back, its size) to the
// disk. False with the system's reason in `fehler` when the disk did not take them.
[[nodiscard]] bool daten_syncen(QFileDevice& datei, QString* fehler = nullptr);
// Syncs the folder that holds `datei`: its entries (a file created, renamed or removed there).
[[nodiscard]] bool ordner_syncen(const QString& datei, QString* fehler = nullptr);

// Test seam: called with the file's path (for a folder: the folder's path) before each sync;
// false makes that sync fail as the system would. Returns the previous hook.
using SyncHaken = std::function<bool(const QString& pfad)>;
SyncHaken sync_haken_setzen(SyncHaken haken);
