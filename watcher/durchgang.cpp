/*
 * Steps through the due appointments: starten() and weiter() both go through zeigen(), which alone
 * moves the index and ends the run past the last entry.
 */
#include "durchgang.h"

#include <QFileInfo>

#include "watcher/melodie.h"

namespace waechter {

Durchgang::Durchgang(QList<Termin> faellige, bool melodie_an, QString melodie_datei, Melodie* melodie)
    : faellige_(std::move(faellige)),
      melodie_an_(melodie_an),
      melodie_datei_(std::move(melodie_datei)),
      melodie_(melodie) {}

void Durchgang::starten() {
    if (zustand_ != Zustand::Bereit) return;
    zeigen(0);
}

void Durchgang::weiter() {
    if (zustand_ == Zustand::Zeigen) zeigen(index_ + 1);
}

void Durchgang::beenden() { zustand_ = Zustand::Ende; }

const Termin* Durchgang::aktueller() const { return zustand_ == Zustand::Zeigen ? &faellige_[index_] : nullptr; }

void Durchgang::zeigen(int index) {
    // An empty list ends at once, since 0 >= 0. index_ is left alone here, so nummer() stays at
    // the last one shown.
    if (index >= faellige_.size()) {
        zustand_ = Zustand::Ende;
        return;
    }
    // Once per run, before the first appointment shown; no file, no sound.
    if (!gespielt_ && melodie_an_ && melodie_ && QFileInfo::exists(melodie_datei_)) melodie_->spielen(melodie_datei_);
    // Set even when no tune was played, so later appointments stay silent.
    gespielt_ = true;
    index_ = index;
    zustand_ = Zustand::Zeigen;
}

}  // namespace waechter
