#pragma once

#include "core/platform/sound_player.h"

#include <memory>

class QSoundEffect;

// The desktop program's sound: one QSoundEffect, looping without end; without
// an audio device nothing is heard and nothing else changes. It lives in a
// module of its own (chronella_sound) that LazySoundPlayer loads on the
// first sound, so that a start does not load Qt Multimedia.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;

    void play(const QString& path) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> effect;
};
