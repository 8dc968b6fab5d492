/*
 * Estimates download time at 1800 bytes a second and at twice that speed, rounding each to whole
 * seconds and writing it as minutes and seconds.
 */
#include "site/download_time.h"

#include <cmath>

namespace quillane {

namespace {

constexpr double kModemBytesPerSecond = 1800;

// Whole seconds, halves going to the even neighbour.
std::uintmax_t RoundedSeconds(double seconds) { return static_cast<std::uintmax_t>(std::nearbyint(seconds)); }

std::string MinutesAndSeconds(std::uintmax_t seconds) {
    return SpacedNumber(seconds / 60) + "m" + SpacedNumber(seconds % 60) + "s";
}

}  // namespace

std::string SpacedNumber(std::uintmax_t n) { return " " + std::to_string(n); }

DownloadTimes DownloadTimesFor(std::uintmax_t bytes) {
    // 117000 bytes take 65 s, " 1m 5s". The faster time halves the rounded 65 s to 32.5, which
    // rounds to the even 32, giving " 0m 32s".
    const std::uintmax_t seconds = RoundedSeconds(static_cast<double>(bytes) / kModemBytesPerSecond);
    const std::uintmax_t half = RoundedSeconds(static_cast<double>(seconds) / 2);
    return {MinutesAndSeconds(seconds), MinutesAndSeconds(half)};
}

}  // namespace quillane
