#include "sound/effect_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

EffectSoundPlayer::EffectSoundPlayer() = default;
EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(const QString& path)
{
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setLoopCount(QSoundEffect::Infinite);
    }
    effect->stop();
    // The effect loads the file in the background and starts once it is loaded.
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

void EffectSoundPlayer::stop()
{
    if (effect)
        effect->stop();
}

// The module's one entry point: the program loads it on the first sound.
extern "C" Q_DECL_EXPORT SoundPlayer* ChronellaCreateSoundPlayer()
{
    return new EffectSoundPlayer;
}
