#include "text/no_case.h"

#include <gtest/gtest.h>

#include <string>

namespace quillane {
namespace {

TEST(FindNoCase, FindsFromAPositionIgnoringCase) {
    EXPECT_EQ(FindNoCase("abcABC", "Bc", 2), 4u);
    EXPECT_EQ(FindNoCase("abc", "abcd"), std::string_view::npos);
    EXPECT_EQ(FindNoCase("abc", "", 1), 1u);  // nothing to look for is found at once
    EXPECT_EQ(FindNoCase("abc", "", 4), std::string_view::npos);
    EXPECT_EQ(FindNoCase("abc", "C", 4), std::string_view::npos);
    EXPECT_EQ(FindNoCase("a", "", 0), 0u);
    EXPECT_EQ(FindNoCase("", "", 0), 0u);
}

// Only ASCII letters change case: other bytes, UTF-8 among them, are matched
// and kept as they are, so lengths never change.
TEST(NoCase, TouchesAsciiLettersOnly) {
    struct Case {
        std::string a;
        std::string b;
        bool same;
    };
    const Case cases[] = {
        {"Bottom", "BOTTOM", true},
        {"bottom", "Bottom(Default)", false},
        {"", "", true},
        {"caf\xC3\xA9", "CAF\xC3\xA9", true},
        {"caf\xC3\xA9", "CAF\xC3\x89", false},
        {"[@`{", "[@`{", true},
        {"@", "`", false},  // one apart from 'A' and 'a', not letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameNoCase(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_EQ(UpperAscii("page.qlt \xC3\xA9z"), "PAGE.QLT \xC3\xA9Z");
    EXPECT_EQ(LowerAscii("C:\\ \xC3\x89Z"), "c:\\ \xC3\x89z");
}

}  // namespace
}  // namespace quillane
