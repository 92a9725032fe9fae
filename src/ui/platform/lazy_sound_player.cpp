/*
 * Stands in for the real sound player, which the first play() creates from a module and later
 * calls are handed to.
 */
#include "ui/platform/lazy_sound_player.h"

#include "ui/platform/program_module.h"

#include <QtDebug>

LazySoundPlayer::LazySoundPlayer() = default;
LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(const QString& path)
{
    if (!tried) {
        // Set before the attempt, so a failed load is neither repeated nor warned of again.
        tried = true;
        using Factory = SoundPlayer* (*)();
        QString problem;
        if (auto create = reinterpret_cast<Factory>(
                ResolveModuleFunction(QStringLiteral("libchronella_sound.so"), "ChronellaCreateSoundPlayer", &problem)))
            real.reset(create());
        else
            qWarning("No sound: %s", qPrintable(problem));
    }
    if (real)
        real->play(path);
}

void LazySoundPlayer::stop()
{
    // Never loads the module: without a player there is nothing to stop.
    if (real)
        real->stop();
}
