/*
 * Turns a DateTime into the long date and the two 12-hour time texts declared in the header. Each
 * result is built by joining pieces from small local helpers for zero padding, the hour on a
 * 12-hour clock and the AM/PM suffix.
 */
#include "text/date_format.h"

#include <array>
#include <cstdio>

namespace quillane {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};

// Pads to at least two digits but never cuts: 7 gives "07", 123 stays "123", and the 16-byte
// buffer holds any int.
std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// 12 at noon and midnight, 1 to 11 otherwise.
int Hour12(int hour) {
    int h = hour % 12;
    return h == 0 ? 12 : h;
}

// Hours 0 to 11 give AM and 12 and up give PM, so 12 gives "12:00 PM" through Hour12.
const char* Meridiem(int hour) { return hour < 12 ? "AM" : "PM"; }

}  // namespace

std::string FormatLongDate(const DateTime& t) {
    // A month outside 1 to 12 gives an empty name, so the result then starts with the space.
    const char* month = t.month >= 1 && t.month <= 12 ? kMonthNames[t.month - 1] : "";
    return std::string(month) + " " + TwoDigits(t.day) + ", " + std::to_string(t.year) + " ";
}

std::string FormatTimeTwoDigitHour(const DateTime& t) {
    return TwoDigits(Hour12(t.hour)) + ":" + TwoDigits(t.minute) + " " + Meridiem(t.hour);
}

std::string FormatTime(const DateTime& t) {
    return std::to_string(Hour12(t.hour)) + ":" + TwoDigits(t.minute) + " " + Meridiem(t.hour);
}

}  // namespace quillane
