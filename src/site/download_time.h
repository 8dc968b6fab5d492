#pragma once
#include <cstdint>
#include <string>

namespace quillane {

// How long a page and its images take to arrive: at 1800 bytes a second (a
// 14.4 kbit/s modem) and at twice that, each as " Mm Ss" (" 1m 5s").
struct DownloadTimes {
    std::string modem14k;
    std::string modem28k;
};

DownloadTimes DownloadTimesFor(std::uintmax_t bytes);

// A number as the status labels show it: with a leading space (" 42").
std::string SpacedNumber(std::uintmax_t n);

}  // namespace quillane
