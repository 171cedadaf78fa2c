#pragma once
// A read of files begun early on a worker thread, whose result one later reader takes instead
// of reading again: only when it read the same files and each is as it was then (the whole
// state of storage/dateistand.h alike, status time, device and inode too). The read is a
// function of the paths it is given alone. One read at a time; every write of a record file
// (satz_dateien_geaendert) first waits for a running read and drops it.

#include <QString>
#include <any>
#include <functional>
#include <optional>
#include <vector>

// The parts of a read. `lesen` runs on the worker thread and returns nullopt when the read
// failed; its result is then never taken. `mithelfen`, when given, is run by the taker before
// it waits for the worker: it reads what is left beside the worker instead of waiting for it.
// `abbrechen`, when given, is run before a drop waits for the worker: the read may end early
// (its result is dropped anyway). Both may run while `lesen` runs.
struct VorabLesung {
    std::function<std::optional<std::any>()> lesen;
    std::function<void()> mithelfen;
    std::function<void()> abbrechen;
};

// Drops a read still running or not taken, then starts `lesen` over `dateien` on a worker
// thread.
void vorab_starten(std::vector<QString> dateien, VorabLesung lesung);
void vorab_starten(std::vector<QString> dateien, std::function<std::optional<std::any>()> lesen);

// Helps the read to its end (or waits for it) and gives its result when it was made of
// `dateien` (same paths, same order) and none of them changed since; nullopt otherwise, and the
// caller reads itself (a read of other files is dropped without waiting for its end). Either
// way the read is gone afterwards.
std::optional<std::any> vorab_nehmen(const std::vector<QString>& dateien);

// Whether a read was started and is neither taken nor dropped yet.
bool vorab_vorhanden();

// Waits for a running read and drops it: before a write and before the program ends.
void vorab_verwerfen();
