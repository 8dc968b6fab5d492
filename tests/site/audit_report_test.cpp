/*
 * Checks audit reports in each output format against stored golden files, and the report for a
 * site with no problems. It also checks the byte cleaning that keeps reports valid UTF-8 and the
 * lookup of a format by name.
 */
#include "site/audit_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quillane {
namespace {

std::string Golden(const std::string& name) {
    // The file is read in binary so that line endings such as CSV's CRLF compare byte for byte; a
    // missing file reads as an empty string, and the comparison then fails.
    std::ifstream in(std::string(TEST_DATA_DIR) + "/cli/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rows of each sort, with text that needs quoting or escaping in every
// format and bytes that are not UTF-8.
AuditResult Sample() {
    AuditResult r;
    r.pages = {"index.html", "docs/a, \"b\".htm", "clean.htm"};
    r.links = 12;
    r.rows = {
        {"link", "gone.htm", "index.html", 3, 9, "Broken Link", "", true},
        {"link", "http://example.com/", "index.html", 4, 1, "Unverified remote link", "", false},
        {"html", "", "index.html", 5, 2, "HTML warning", "<img> lacks \"alt\" attribute", true},
        {"image", "caf\xe9.gif", "docs/a, \"b\".htm", 1, 20, "Missing Image", "", true},
        {"link", "Page.htm#x", "docs/a, \"b\".htm", 2, 1, "Wrong case", "the file is page.htm", true},
        {"page", "", "docs/a, \"b\".htm", 0, 0, "Unreadable page", "tab\there & line\nend", true},
        {"orphan", "lonely.gif", "lonely.gif", 0, 0, "Orphan", "nothing links to it", true},
    };
    return r;
}

TEST(AuditReportTest, EachFormatAsItsGoldenFile) {
    const AuditResult result = Sample();
    EXPECT_EQ(AuditReport(result, AuditFormat::Text), Golden("report.txt"));
    EXPECT_EQ(AuditReport(result, AuditFormat::Csv), Golden("report.csv"));
    EXPECT_EQ(AuditReport(result, AuditFormat::Json), Golden("report.json"));
    EXPECT_EQ(AuditReport(result, AuditFormat::Junit), Golden("report.xml"));
}

TEST(AuditReportTest, NothingFound) {
    AuditResult result;
    result.pages = {"index.html"};
    result.links = 1;
    // With counts of one, the text uses singular forms; CSV still writes its header ending in
    // CRLF, and JSON gives an empty results list.
    EXPECT_EQ(AuditReport(result, AuditFormat::Text), "1 page, 1 link: no problems\n");
    EXPECT_EQ(AuditReport(result, AuditFormat::Csv), "kind,link,page,line,column,status,message\r\n");
    EXPECT_EQ(AuditReport(result, AuditFormat::Json),
              "{\n  \"schema\": \"quillane-check/1\",\n  \"pages\": 1,\n  \"links\": 1,\n  \"problems\": 0,\n"
              "  \"results\": []\n}\n");
}

// Valid sequences pass through unchanged, and invalid ones give the replacement bytes in the
// expected column. The NUL case is built with an explicit length of 6, since a plain literal would
// stop at the NUL.
TEST(AuditReportTest, AnyBytesBecomeValidUtf8) {
    struct Case {
        std::string bytes, expected;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"caf\xe9", "caf\xef\xbf\xbd"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},          // overlong
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    // On failure, the input bytes are printed to show which case failed.
    for (const auto& c : cases) EXPECT_EQ(ValidUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(AuditReportTest, FormatsByName) {
    EXPECT_EQ(AuditFormatNamed("json"), AuditFormat::Json);
    // Names must match exactly; an uppercase name finds nothing.
    EXPECT_EQ(AuditFormatNamed("JSON"), std::nullopt);
}

}  // namespace
}  // namespace quillane
