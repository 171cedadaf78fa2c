/*
 * Holds one read-ahead in a single slot: a worker thread reads, and a later taker gets the result
 * if the files are still as they were. The starter puts paths and functions into the slot, the
 * worker fills a Lesung shared with it, and vorab_nehmen joins the thread before looking at the
 * result. The slot's mutex guards the public functions against each other.
 */
#include "vorab_lesen.h"

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "storage/dateistand.h"

namespace {

std::vector<Dateistand> staende(const std::vector<QString>& dateien) {
    std::vector<Dateistand> r;
    r.reserve(dateien.size());
    for (const QString& d : dateien) r.push_back(dateistand(d));
    return r;
}

// Written by the worker only; read after the join.
struct Lesung {
    std::vector<Dateistand> vorher;
    std::optional<std::any> wert;
};

struct Vorab {
    std::mutex sperre;
    std::thread faden;
    std::vector<QString> dateien;
    std::shared_ptr<Lesung> lesung;
    std::function<void()> mithelfen, abbrechen;

    void warten() {
        if (faden.joinable()) faden.join();
    }
    void verwerfen() {
        // Has to come before the join, otherwise the drop would wait for the full read.
        if (faden.joinable() && abbrechen) abbrechen();
        warten();
        dateien.clear();
        lesung.reset();
        mithelfen = {};
        abbrechen = {};
    }
    // Destroying a std::thread that is still joinable would end the program.
    ~Vorab() { warten(); }
};

Vorab& vorab() {
    static Vorab v;
    return v;
}

}  // namespace

void vorab_starten(std::vector<QString> dateien, std::function<std::optional<std::any>()> lesen) {
    vorab_starten(std::move(dateien), VorabLesung{std::move(lesen), {}, {}});
}

void vorab_starten(std::vector<QString> dateien, VorabLesung teile) {
    Vorab& v = vorab();
    // The lock is held while joining, so neither lesen nor the two helpers may call a vorab
    // function; the worker would wait for the lock and this thread for the worker.
    const std::lock_guard<std::mutex> l(v.sperre);
    v.verwerfen();
    auto lesung = std::make_shared<Lesung>();
    // A copy, since the worker's lambda takes dateien by move below.
    v.dateien = dateien;
    v.lesung = lesung;
    v.mithelfen = std::move(teile.mithelfen);
    v.abbrechen = std::move(teile.abbrechen);
    try {
        v.faden = std::thread([lesung, dateien = std::move(dateien), lesen = std::move(teile.lesen)] {
            lesung->vorher = staende(dateien);
            std::optional<std::any> wert = lesen();
            // A file that changed while it was read gives nothing to take.
            if (wert && staende(dateien) == lesung->vorher) lesung->wert = std::move(wert);
        });
    } catch (const std::system_error&) {
        // No thread to be had: nothing is read ahead, the reader reads itself.
        v.verwerfen();
    }
}

std::optional<std::any> vorab_nehmen(const std::vector<QString>& dateien) {
    Vorab& v = vorab();
    const std::lock_guard<std::mutex> l(v.sperre);
    if (v.dateien != dateien) {
        v.verwerfen();
        return std::nullopt;
    }
    if (v.faden.joinable() && v.mithelfen) v.mithelfen();
    v.warten();
    std::optional<std::any> r;
    // The worker compared the states around its read; this comparison covers the time from then
    // until the taking.
    if (v.lesung && v.lesung->wert && staende(dateien) == v.lesung->vorher)
        r = std::move(v.lesung->wert);
    v.verwerfen();
    return r;
}

void vorab_verwerfen() {
    Vorab& v = vorab();
    const std::lock_guard<std::mutex> l(v.sperre);
    v.verwerfen();
}

bool vorab_vorhanden() {
    Vorab& v = vorab();
    const std::lock_guard<std::mutex> l(v.sperre);
    return v.lesung != nullptr;
}
