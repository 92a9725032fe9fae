#pragma once

#include <QString>

// The program's one sound: a wave file played in a loop until stopped or
// replaced. The desktop program installs a real player; until then, and in
// tests that do not install their own, nothing is heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts the file at path looping, replacing whatever plays; returns at once.
    virtual void play(const QString& path) = 0;
    // Silences whatever plays, whichever window started it.
    virtual void stop() = 0;

    // The installed player. Installing does not take ownership.
    static SoundPlayer& instance();
    static void install(SoundPlayer* player);
};

// Plays path in a loop, or with stop set silences the sound and ignores path.
// Reports nothing.
void PlaySoundFile(const QString& path, bool stop);
