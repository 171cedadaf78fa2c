#include "melodie.h"

#include <QSoundEffect>
#include <QUrl>

namespace waechter {

SoundMelodie::SoundMelodie() = default;
SoundMelodie::~SoundMelodie() = default;

void SoundMelodie::spielen(const QString& datei) {
    if (!effekt_) effekt_ = std::make_unique<QSoundEffect>();
    effekt_->setSource(QUrl::fromLocalFile(datei));
    // Played as soon as it is loaded; the watcher goes on meanwhile.
    effekt_->play();
}

}  // namespace waechter
