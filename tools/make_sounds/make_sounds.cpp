// Synthesises the program's alarm sounds as wave files, so that every sound
// it plays is its own and can always be made again.
//
// Usage: make_sounds <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>; // -1 .. 1

// A tone that starts at `start` seconds, with a short attack and an
// exponential fade, added into the buffer.
void addTone(Samples& out, double start, double length, const std::function<double(double)>& wave, double decay,
             double volume)
{
    const size_t first = size_t(start * Rate);
    const size_t count = size_t(length * Rate);
    if (out.size() < first + count)
        out.resize(first + count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / Rate;
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (length - t) / 0.01);
        out[first + i] += volume * attack * release * std::exp(-decay * t) * wave(t);
    }
}

std::function<double(double)> sine(double frequency)
{
    return [frequency](double t) { return std::sin(2 * Pi * frequency * t); };
}

// A soft square: odd harmonics, gentler on small speakers than a true square.
std::function<double(double)> softSquare(double frequency)
{
    return [frequency](double t) {
        double v = 0;
        for (int h = 1; h <= 7; h += 2)
            v += std::sin(2 * Pi * frequency * h * t) / h;
        return v * 0.8;
    };
}

Samples chimes()
{
    Samples s;
    const double notes[] = {1318.5, 1046.5, 784.0};
    for (int i = 0; i < 3; ++i)
        addTone(s, i * 0.35, 1.2, sine(notes[i]), 3.0, 0.4);
    s.resize(size_t(2.2 * Rate), 0.0);
    return s;
}

Samples beeps()
{
    Samples s;
    for (int i = 0; i < 4; ++i)
        addTone(s, i * 0.18, 0.1, softSquare(1000), 0.0, 0.9);
    s.resize(size_t(1.2 * Rate), 0.0);
    return s;
}

Samples bell()
{
    Samples s;
    // A struck bell: a few inharmonic partials, the higher ones dying first.
    const double base = 523.25;
    const double partials[][3] = {{1.0, 0.5, 1.5}, {2.76, 0.25, 2.5}, {5.4, 0.15, 4.0}, {8.93, 0.08, 6.0}};
    for (const auto& p : partials)
        addTone(s, 0.0, 2.0, sine(base * p[0]), p[2], p[1]);
    return s;
}

Samples risingTone()
{
    Samples s(size_t(1.0 * Rate), 0.0);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Rate;
        const double frequency = t < 0.7 ? 500 + 1000 * t / 0.7 : 0;
        phase += 2 * Pi * frequency / Rate;
        const double envelope = t < 0.7 ? std::min(1.0, t / 0.01) * std::min(1.0, (0.7 - t) / 0.02) : 0;
        s[i] = 0.4 * envelope * std::sin(phase);
    }
    return s;
}

// What an alarm plays when its own sound is missing: two alternating tones,
// hard to sleep through.
Samples defaultAlarm()
{
    Samples s;
    for (int i = 0; i < 4; ++i)
        addTone(s, i * 0.25, 0.22, softSquare(i % 2 ? 660 : 880), 0.0, 0.9);
    s.resize(size_t(1.4 * Rate), 0.0);
    return s;
}

void put16(std::FILE* f, uint16_t v)
{
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, uint32_t v)
{
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

bool writeWave(const std::string& path, const Samples& samples)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, Rate);
    put32(f, Rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (double v : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, v));
        put16(f, uint16_t(int16_t(std::lround(clipped * 32000))));
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Samples (*make)();
    } sounds[] = {{"Chimes.wav", chimes},
                  {"Beeps.wav", beeps},
                  {"Bell.wav", bell},
                  {"Rising Tone.wav", risingTone},
                  {"Chronella Alarm.wav", defaultAlarm}};
    for (const auto& sound : sounds) {
        const std::string path = folder + "/" + sound.name;
        if (!writeWave(path, sound.make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
