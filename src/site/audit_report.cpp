/*
 * Turns an AuditResult into one of four reports: an aligned text table, CSV, JSON or JUnit XML.
 * AuditReport picks the writer for the format. Each writer walks result.rows in order and adds
 * counts from result.pages, result.links and result.problems(). Every string taken from a row goes
 * through ValidUtf8 first, by way of Printable, CsvField, JsonString or XmlText, so the output is
 * valid UTF-8 whatever bytes the pages held. Each of these helpers then escapes what its own
 * format needs.
 */
#include "site/audit_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace quillane {

namespace {

// ValidUtf8 writes this once for each byte that cannot start a valid sequence.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence at `i`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // Lead bytes C0, C1 and F5 through FF fall to the final else and are refused, because they
    // could only begin overlong forms or values past U+10FFFF.
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // The narrowed second-byte ranges refuse overlong forms (E0 needs A0..BF, F0 needs 90..BF),
    // surrogates (ED stops at 9F) and values above U+10FFFF (F4 stops at 8F). For example, E0 80
    // 80 gives 0.
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c == 0xE0) length = 3, low = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC) length = 3;
    else if (c == 0xED) length = 3, high = 0x9F;  // no surrogates
    else if (c >= 0xEE && c <= 0xEF) length = 3;
    else if (c == 0xF0) length = 4, low = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) length = 4;
    else if (c == 0xF4) length = 4, high = 0x8F;
    else return 0;
    // A sequence cut off by the end of the input counts as invalid, so ValidUtf8 replaces its lead
    // byte and tries again at the next byte.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    // The third and fourth bytes only need to be continuation bytes, 80 through BF.
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Without control characters, for a terminal.
std::string Printable(std::string_view text) {
    // This runs after ValidUtf8, so only ASCII controls and DEL become '?'. The bytes of multibyte
    // characters are all 0x80 or above and pass untouched.
    std::string out = ValidUtf8(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

std::string Summary(const AuditResult& result) {
    // Each count is made singular or plural on its own; one page, three links and no problems give
    // "1 page, 3 links: no problems".
    const std::size_t problems = result.problems();
    return std::to_string(result.pages.size()) + (result.pages.size() == 1 ? " page, " : " pages, ") +
           std::to_string(result.links) + (result.links == 1 ? " link: " : " links: ") +
           (problems == 0 ? std::string("no problems")
                          : std::to_string(problems) + (problems == 1 ? " problem" : " problems"));
}

std::string Place(const AuditRow& row) {
    std::string place = row.page;
    // A line of 0 means the row has no place, so only the page is shown: "a.html:3:7" against a
    // plain "a.html".
    if (row.line) place += ":" + std::to_string(row.line) + ":" + std::to_string(row.column);
    return place;
}

std::string What(const AuditRow& row) {
    // Joins link and message and leaves out whichever is empty; link x.png with message m gives
    // "x.png (m)".
    if (row.link.empty()) return row.message;
    if (row.message.empty()) return row.link;
    return row.link + " (" + row.message + ")";
}

std::string Text(const AuditResult& result) {
    // A first pass over all rows finds the widths so that every column lines up. The widths count
    // bytes: of the already filtered place, and of the raw status and kind.
    std::size_t placeWidth = 0, statusWidth = 0, kindWidth = 0;
    std::vector<std::string> places;
    places.reserve(result.rows.size());
    for (const AuditRow& row : result.rows) {
        // The place is filtered once here and kept, so the width measured matches what the second
        // pass prints.
        places.push_back(Printable(Place(row)));
        placeWidth = std::max(placeWidth, places.back().size());
        statusWidth = std::max(statusWidth, row.status.size());
        kindWidth = std::max(kindWidth, row.kind.size());
    }
    std::string out;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const AuditRow& row = result.rows[i];
        auto cell = [&out](const std::string& text, std::size_t width) {
            out += text;
            // Pads to the column width plus a two-space gap. With a width of 10, a 6-byte place is
            // followed by 6 spaces; the min guards the subtraction.
            out.append(width - std::min(width, text.size()) + 2, ' ');
        };
        cell(places[i], placeWidth);
        cell(row.status, statusWidth);
        cell(row.kind, kindWidth);
        // The last column is not padded, so lines carry no trailing spaces.
        out += Printable(What(row));
        out += '\n';
    }
    out += Summary(result) + "\n";
    return out;
}

std::string CsvField(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    // Fields with no comma, quote, CR or LF are written bare. Others are quoted with each quote
    // doubled, so a"b,c becomes "a""b,c".
    if (valid.find_first_of(",\"\r\n") == std::string::npos) return valid;
    std::string out = "\"";
    for (char c : valid) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Csv(const AuditResult& result) {
    // Records end in CRLF. Line and column are written as bare numbers and are 0 for rows without
    // a place.
    std::string out = "kind,link,page,line,column,status,message\r\n";
    for (const AuditRow& row : result.rows) {
        out += CsvField(row.kind) + ',' + CsvField(row.link) + ',' + CsvField(row.page) + ',' +
               std::to_string(row.line) + ',' + std::to_string(row.column) + ',' + CsvField(row.status) + ',' +
               CsvField(row.message) + "\r\n";
    }
    return out;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    // Escaping runs over the repaired text, so every non-ASCII byte is copied as part of a valid
    // sequence.
    for (char c : ValidUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string Json(const AuditResult& result) {
    std::string out = "{\n  \"schema\": \"quillane-check/1\",\n";
    out += "  \"pages\": " + std::to_string(result.pages.size()) + ",\n";
    out += "  \"links\": " + std::to_string(result.links) + ",\n";
    out += "  \"problems\": " + std::to_string(result.problems()) + ",\n";
    out += "  \"results\": [";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const AuditRow& row = result.rows[i];
        // A comma goes before each element after the first, which keeps the array valid JSON.
        out += i ? ",\n    " : "\n    ";
        out += "{\"kind\": " + JsonString(row.kind) + ", \"link\": " + JsonString(row.link) +
               ", \"page\": " + JsonString(row.page) + ", \"line\": " + std::to_string(row.line) +
               ", \"column\": " + std::to_string(row.column) + ", \"status\": " + JsonString(row.status) +
               ", \"message\": " + JsonString(row.message) + ", \"problem\": " + (row.problem ? "true" : "false") +
               "}";
    }
    // An empty array closes on the same line, giving "results": [].
    out += result.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// Text for XML: valid UTF-8 without the characters XML 1.0 forbids.
std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : ValidUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Quotes are escaped too, because the page name is also placed inside the name
            // attribute.
            case '"': out += "&quot;"; break;
            default:
                // Controls other than LF and TAB, CR included, become '?'.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') out += '?';
                else out += c;
        }
    }
    return out;
}

std::string Junit(const AuditResult& result) {
    // The pages in order, then anything else a row names (orphans).
    std::vector<std::string> cases = result.pages;
    // Groups rows by page, keeping row order. The pointers stay valid because result is not
    // changed while Junit runs.
    std::map<std::string, std::vector<const AuditRow*>> byPage;
    for (const AuditRow& row : result.rows) {
        auto [it, added] = byPage.try_emplace(row.page);
        // A page is looked for among the cases only the first time it appears. Each orphan page is
        // therefore added once, in the order its first row appears.
        if (added && std::find(cases.begin(), cases.end(), row.page) == cases.end()) cases.push_back(row.page);
        it->second.push_back(&row);
    }
    std::size_t failures = 0;
    std::string body;
    for (const std::string& page : cases) {
        body += "    <testcase classname=\"quillane-check\" name=\"" + XmlText(page) + "\"";
        auto it = byPage.find(page);
        std::string problems, listed;
        std::size_t count = 0;
        if (it != byPage.end()) {
            for (const AuditRow* row : it->second) {
                std::string line = Place(*row) + " " + row->status + " " + row->kind + " " + What(*row) + "\n";
                if (row->problem) {
                    problems += line;
                    ++count;
                } else {
                    listed += line;
                }
            }
        }
        // A page with no rows gives a self-closing test case, which counts as passed.
        if (count == 0 && listed.empty()) {
            body += "/>\n";
            continue;
        }
        body += ">\n";
        // failures counts failing test cases, not rows; a page with three problem rows adds one
        // failure with the message "3 problems".
        if (count) {
            ++failures;
            body += "      <failure message=\"" + std::to_string(count) + (count == 1 ? " problem" : " problems") +
                    "\" type=\"links\">" + XmlText(problems) + "</failure>\n";
        }
        // Rows that are not problems go to system-out, so they are shown without failing the case.
        if (!listed.empty()) body += "      <system-out>" + XmlText(listed) + "</system-out>\n";
        body += "    </testcase>\n";
    }
    // The same counts go on both testsuites and testsuite because there is a single suite; errors
    // is always 0.
    const std::string counts =
        " tests=\"" + std::to_string(cases.size()) + "\" failures=\"" + std::to_string(failures) + "\" errors=\"0\"";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"quillane-check\"" + counts +
           ">\n  <testsuite name=\"quillane-check\"" + counts + ">\n" + body + "  </testsuite>\n</testsuites>\n";
}

}  // namespace

std::optional<AuditFormat> AuditFormatNamed(std::string_view name) {
    // Names must match exactly, including case; any other name gives nullopt.
    if (name == "text") return AuditFormat::Text;
    if (name == "csv") return AuditFormat::Csv;
    if (name == "json") return AuditFormat::Json;
    if (name == "junit") return AuditFormat::Junit;
    return std::nullopt;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // i moves on by the sequence length, or by one byte after a bad one, so each bad byte yields
    // one replacement. "A" followed by a lone C3 at the end gives "A" and one U+FFFD.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string AuditReport(const AuditResult& result, AuditFormat format) {
    switch (format) {
        case AuditFormat::Text: return Text(result);
        case AuditFormat::Csv: return Csv(result);
        case AuditFormat::Json: return Json(result);
        case AuditFormat::Junit: return Junit(result);
    }
    // Reached only for a value outside the four enumerators, and gives an empty report.
    return {};
}

}  // namespace quillane
