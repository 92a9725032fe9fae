/*
 * Sends sound requests to one replaceable player through a shared pointer, which starts at a
 * silent player and is never null.
 */
#include "core/platform/sound_player.h"

namespace {

class SilentPlayer : public SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

SilentPlayer silentPlayer;
SoundPlayer* installedPlayer = &silentPlayer;

} // namespace

SoundPlayer& SoundPlayer::instance()
{
    return *installedPlayer;
}

void SoundPlayer::install(SoundPlayer* player)
{
    // Null brings the silent player back; do this before destroying an installed player, since
    // only its pointer is kept.
    installedPlayer = player ? player : &silentPlayer;
}

void PlaySoundFile(const QString& path, bool stop)
{
    if (stop)
        SoundPlayer::instance().stop();
    else
        SoundPlayer::instance().play(path);
}
