#pragma once
// The pass over the due appointments as a small state machine: it shows one appointment at a
// time and moves on when the user asks for the next one; there is no waiting loop.

#include <QList>
#include <QString>

#include "watcher/termine.h"

namespace waechter {

class Melodie;

class Durchgang {
public:
    enum class Zustand { Bereit, Zeigen, Ende };

    // `melodie_datei`: the tune, played before the first appointment when it exists and
    // `melodie_an` holds; `melodie` may be null (no sound).
    Durchgang(QList<Termin> faellige, bool melodie_an, QString melodie_datei, Melodie* melodie);

    // Shows the first due appointment, or ends when none is due.
    void starten();
    // The next appointment, or the end after the last.
    void weiter();
    // Ends at once.
    void beenden();

    Zustand zustand() const { return zustand_; }
    // The appointment shown; nullptr unless showing.
    const Termin* aktueller() const;
    int nummer() const { return index_ + 1; }
    int anzahl() const { return static_cast<int>(faellige_.size()); }

private:
    void zeigen(int index);

    QList<Termin> faellige_;
    bool melodie_an_;
    QString melodie_datei_;
    Melodie* melodie_;
    bool gespielt_ = false;
    int index_ = -1;
    Zustand zustand_ = Zustand::Bereit;
};

}  // namespace waechter
