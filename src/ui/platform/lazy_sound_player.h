#pragma once

#include "core/platform/sound_player.h"

#include <memory>

// The program's sound player. Qt Multimedia and the audio libraries it pulls
// in cost memory and start-up time, so the real player (chronella_sound, a
// module beside this library) is loaded on the first sound. Without the
// module nothing is heard and nothing else changes, as without a device.
class LazySoundPlayer : public SoundPlayer {
public:
    LazySoundPlayer();
    ~LazySoundPlayer() override;

    void play(const QString& path) override;
    void stop() override;

    // Whether the real player has been loaded.
    bool loaded() const { return real != nullptr; }

private:
    std::unique_ptr<SoundPlayer> real;
    bool tried = false;
};
