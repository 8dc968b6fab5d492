/*
 * Compares and maps ASCII letters without regard to case. Comparison and case mapping go byte by
 * byte through the local Upper and Lower, and searching is handed to FindForward with matchCase
 * off.
 */
#include "text/no_case.h"

#include "text/text_search.h"

namespace quillane {

namespace {
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    // FindForward never finds an empty needle, so that case is answered here: at `from` while it
    // lies within the text or at its end, npos past it, e.g. from 5 in a 3-byte text gives npos.
    if (needle.empty()) return from <= haystack.size() ? from : std::string_view::npos;
    return FindForward(haystack, needle, from, false).value_or(std::string_view::npos);
}

bool SameNoCase(std::string_view a, std::string_view b) {
    // Case mapping never changes a length, so texts of different lengths can be rejected before
    // any byte is compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

}  // namespace quillane
