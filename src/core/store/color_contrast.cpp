/*
 * Measures contrast from the luminance of two colours and moves a text colour towards black or
 * white until it reaches the minimum. ReadableTextColor tries the steps in rising order and tests
 * each with ContrastRatio, so the first one that passes is the smallest change tried.
 */
#include "core/store/color_contrast.h"

#include "core/store/color_number.h"

#include <algorithm>
#include <cmath>

namespace {

int redOf(int color) { return color & 0xFF; }
int greenOf(int color) { return (color >> 8) & 0xFF; }
int blueOf(int color) { return (color >> 16) & 0xFF; }

double linearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour moved `step` 255ths of the way towards `target`.
int blendedTowards(int color, int target, int step)
{
    // Going from 255 to 0 at step 51 gives 255 - 51 = 204.
    const auto mix = [step](int from, int to) { return int(std::lround(from + (to - from) * step / 255.0)); };
    return ColorNumber::rgb(mix(redOf(color), redOf(target)), mix(greenOf(color), greenOf(target)),
                            mix(blueOf(color), blueOf(target)));
}

} // namespace

double RelativeLuminance(int color)
{
    return 0.2126 * linearChannel(redOf(color)) + 0.7152 * linearChannel(greenOf(color))
           + 0.0722 * linearChannel(blueOf(color));
}

double ContrastRatio(int first, int second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The added 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int ReadableTextColor(int text, int back)
{
    text &= 0xFFFFFF;
    back &= 0xFFFFFF;
    if (ContrastRatio(text, back) >= MinimumTextContrast)
        return text;
    // Black or white always reaches the minimum on one side (at least 4.58).
    const int extreme = ContrastRatio(ColorNumber::Black, back) >= ContrastRatio(ColorNumber::White, back)
                            ? ColorNumber::Black
                            : ColorNumber::White;
    const bool plain = redOf(text) == greenOf(text) && greenOf(text) == blueOf(text);
    // A grey has no hue to keep, so the steps below are skipped.
    if (plain)
        return extreme;
    // Step 255 would be the extreme itself, which is returned after the loop.
    for (int step = 1; step < 255; ++step) {
        const int candidate = blendedTowards(text, extreme, step);
        if (ContrastRatio(candidate, back) >= MinimumTextContrast)
            return candidate;
    }
    return extreme;
}
