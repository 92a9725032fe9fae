#pragma once

#include "core/platform/sound_player.h"

#include <memory>

class QSoundEffect;

// The desktop program's sound: one QSoundEffect, looping without end. It is
// made on the first sound, so a start costs no audio set-up; without an audio
// device nothing is heard and nothing else changes.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;

    void play(const QString& path) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> effect;
};
