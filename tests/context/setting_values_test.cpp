/*
 * Tests how setting text is turned into 16-bit values and back: the on/off switch, the number at
 * the start of a text, and the text written for a number.
 */
#include "context/setting_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillane {
namespace {

TEST(SettingValues, SwitchIsOnForOnAndEmptyOnly) {
    struct Row {
        const char* text;
        std::int16_t value;
    };
    // Only the exact lower-case "on" and the empty text read as 1; other case, a leading space and
    // "1" all give 0.
    const Row rows[] = {{"on", 1}, {"", 1}, {"off", 0}, {"yes", 0}, {"ON", 0}, {" on", 0}, {"1", 0}};
    for (const Row& r : rows) EXPECT_EQ(SwitchValue(r.text), r.value) << '"' << r.text << '"';
    EXPECT_STREQ(SwitchText(true), "on");
    EXPECT_STREQ(SwitchText(false), "off");
}

TEST(SettingValues, LeadingNumberTakesSignAndDigitsAfterSpaces) {
    struct Row {
        const char* text;
        std::optional<std::int16_t> value;
    };
    // Leading spaces and tabs are skipped, then one sign and digits are read up to the first other
    // character, so "10.5" gives 10. Text with no digits, or a space after the sign as in "- 5",
    // gives 0. A value outside -32768 to 32767 gives no value at all.
    const Row rows[] = {
        {"5000", 5000},         {" 1200", 1200},     {"   -5", -5},   {"+7", 7},       {"12abc", 12},
        {"abc", 0},             {"", 0},             {"-", 0},       {" ", 0},        {"0", 0},
        {"32767", 32767},       {"-32768", -32768},  {"32768", std::nullopt},          {"-32769", std::nullopt},
        {"99999999999999999999", std::nullopt},     {"10.5", 10},   {"- 5", 0},      {"\t8", 8},
    };
    for (const Row& r : rows) EXPECT_EQ(LeadingNumber16(r.text), r.value) << '"' << r.text << '"';
}

TEST(SettingValues, NumberTextHasALeadingSpaceUnlessNegative) {
    // Zero and positive numbers get a leading space where a minus sign would stand.
    EXPECT_EQ(NumberText(1200), " 1200");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-5), "-5");
}

}  // namespace
}  // namespace quillane
