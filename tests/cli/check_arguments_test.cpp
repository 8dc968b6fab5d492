/*
 * Tests ParseCheckArguments on argument lists. It checks that options fill the audit settings,
 * format, output and job count, and that defaults hold when options are absent. It also checks
 * that each bad list yields a UsageError whose reason is the exact text compared here.
 */
#include "cli/check_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillane {
namespace {

// Takes the vector by value so each test can pass a braced list of string literals; the result
// holds either the parsed arguments or the usage error.
std::variant<CheckArguments, UsageError> Parse(std::vector<std::string> args) { return ParseCheckArguments(args); }

TEST(CheckArgumentsTest, ReadsEveryOption) {
    // Mixes "--root=/srv/www" with separate-value forms and puts paths both before options
    // ("site") and at the end ("page.htm"), so paths are gathered wherever they stand, in order.
    auto parsed = Parse({"--all", "--index", "home.htm,start.html", "--root=/srv/www", "site", "--orphans", "--html",
                         "--html-level", "error", "--format", "junit", "-o", "r.xml", "--list-remote", "-j", "3",
                         "page.htm"});
    // On failure, streams the usage reason so the test output shows why the list was rejected.
    ASSERT_TRUE(std::holds_alternative<CheckArguments>(parsed)) << std::get<UsageError>(parsed).reason;
    const CheckArguments& a = std::get<CheckArguments>(parsed);
    EXPECT_EQ(a.audit.paths, (std::vector<std::string>{"site", "page.htm"}));
    EXPECT_TRUE(a.audit.allPages);
    // The comma-separated --index value is split into names, keeping their order.
    EXPECT_EQ(a.audit.indexNames, (std::vector<std::string>{"home.htm", "start.html"}));
    EXPECT_EQ(a.audit.root, "/srv/www");
    EXPECT_TRUE(a.audit.orphans);
    EXPECT_TRUE(a.audit.html);
    // "--html-level error" sets htmlErrorsOnly; without the option it stays false.
    EXPECT_TRUE(a.audit.htmlErrorsOnly);
    EXPECT_EQ(a.format, AuditFormat::Junit);
    EXPECT_EQ(a.output, "r.xml");
    EXPECT_TRUE(a.audit.listRemote);
    // "-j 3" gives 3 jobs; with no -j the count stays 0.
    EXPECT_EQ(a.audit.jobs, 3u);
}

TEST(CheckArgumentsTest, DefaultsAndPathsAfterDoubleDash) {
    // After "--" every argument is a path, even "--all" and "-", so allPages stays false.
    auto parsed = Parse({"--", "--all", "-"});
    ASSERT_TRUE(std::holds_alternative<CheckArguments>(parsed));
    const CheckArguments& a = std::get<CheckArguments>(parsed);
    EXPECT_EQ(a.audit.paths, (std::vector<std::string>{"--all", "-"}));
    EXPECT_FALSE(a.audit.allPages);
    // With no --index, these two default names are used, in this order.
    EXPECT_EQ(a.audit.indexNames, (std::vector<std::string>{"index.html", "index.htm"}));
    EXPECT_EQ(a.format, AuditFormat::Text);
    EXPECT_EQ(a.audit.jobs, 0u);
    EXPECT_FALSE(a.audit.htmlErrorsOnly);
}

// --help parses with no path at all, while an empty list is a usage error.
TEST(CheckArgumentsTest, HelpNeedsNoPath) {
    auto parsed = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<CheckArguments>(parsed));
    EXPECT_TRUE(std::get<CheckArguments>(parsed).help);
}

// Each case breaks one rule: an empty list, an unknown option, a bad format or level name, a
// missing value, a job count outside 1 to 1024 or with trailing characters, a value given to a
// flag, an --index of separators only, and an empty --root.
TEST(CheckArgumentsTest, UsageErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{}, "no page or folder to check (see --help)"},
        {{"--bogus", "x"}, "unknown option --bogus (see --help)"},
        {{"x", "--format", "xml"}, "--format must be text, csv, json or junit, not \"xml\""},
        {{"x", "--html-level", "info"}, "--html-level must be error or warning, not \"info\""},
        {{"x", "-o"}, "option -o needs a value"},
        {{"x", "--jobs", "0"}, "--jobs must be a number of threads from 1 to 1024"},
        {{"x", "-j", "2x"}, "-j must be a number of threads from 1 to 1024"},
        {{"x", "--all=yes"}, "option --all takes no value"},
        {{"x", "--index", ","}, "--index needs at least one file name"},
        {{"x", "--root="}, "--root needs a folder"},
    };
    for (const auto& c : cases) {
        auto parsed = Parse(c.args);
        // ASSERT rather than EXPECT, since reading the reason from the other alternative would
        // throw std::bad_variant_access.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.reason;
        EXPECT_EQ(std::get<UsageError>(parsed).reason, c.reason);
    }
}

}  // namespace
}  // namespace quillane
