#pragma once
// What tells a reader that keeps what it read whether a file changed since: present or
// missing, size, modification and status-change time, device and inode (one stat of the
// path, following links). Each reader compares what its rule needs.

#include <QString>

struct Dateizeit {
    long long s = 0, ns = 0;  // since the epoch of the system clock
    auto operator<=>(const Dateizeit&) const = default;
};

struct Dateistand {
    bool vorhanden = false;  // all else 0 when missing
    long long groesse = 0;
    Dateizeit geaendert, status;
    unsigned long long geraet = 0, knoten = 0;
    bool operator==(const Dateistand&) const = default;

    // Present or missing, size and modification time alike (device, inode and status time
    // not compared).
    bool gleiche_groesse_und_zeit(const Dateistand& o) const {
        return vorhanden == o.vorhanden && groesse == o.groesse && geaendert == o.geaendert;
    }
    // Whether the file was modified later than `sekunden` before `zeitpunkt`.
    bool geaendert_nach(const Dateizeit& zeitpunkt, int sekunden) const {
        return Dateizeit{geaendert.s + sekunden, geaendert.ns} > zeitpunkt;
    }
};

Dateistand dateistand(const QString& pfad);
// Now, on the clock of the modification times.
Dateizeit dateizeit_jetzt();
