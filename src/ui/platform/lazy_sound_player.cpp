#include "ui/platform/lazy_sound_player.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <dlfcn.h>

namespace {

// The module lies beside this library, in the build and when installed.
QString modulePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&modulePath), &info) == 0 || !info.dli_fname)
        return QStringLiteral("libchronella_sound.so");
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QStringLiteral("/libchronella_sound.so");
}

} // namespace

LazySoundPlayer::LazySoundPlayer() = default;
LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(const QString& path)
{
    if (!tried) {
        tried = true;
        // Never unloaded: the player's code must outlive the player.
        QLibrary module(modulePath());
        using Factory = SoundPlayer* (*)();
        if (auto create = reinterpret_cast<Factory>(module.resolve("ChronellaCreateSoundPlayer")))
            real.reset(create());
        else
            qWarning("No sound: %s", qPrintable(module.errorString()));
    }
    if (real)
        real->play(path);
}

void LazySoundPlayer::stop()
{
    if (real)
        real->stop();
}
