#pragma once
// Playing the tune: an interface, so that tests count the calls without a sound device.

#include <QString>
#include <memory>

class QSoundEffect;

namespace waechter {

class Melodie {
public:
    virtual ~Melodie() = default;
    // Starts playing the sound file and returns at once.
    virtual void spielen(const QString& datei) = 0;
};

// Through Qt Multimedia's QSoundEffect.
class SoundMelodie : public Melodie {
public:
    SoundMelodie();
    ~SoundMelodie() override;
    void spielen(const QString& datei) override;

private:
    std::unique_ptr<QSoundEffect> effekt_;
};

}  // namespace waechter
