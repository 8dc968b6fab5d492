#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

enum class HtmlMessageLevel { Warning, Error };

// One message of an HTML check: where (1-based line and column, in
// characters; 0 when the message is about the whole page) and what.
struct HtmlMessage {
    int line = 0;
    int column = 0;
    HtmlMessageLevel level = HtmlMessageLevel::Warning;
    std::string text;
    bool operator==(const HtmlMessage&) const = default;
};

// Parses a page's bytes as HTML and lists its errors and warnings in the
// order of the page. Bytes that are not UTF-8 are reported, never a reason
// to fail. Must be callable from several threads at once.
class HtmlValidator {
public:
    virtual ~HtmlValidator() = default;
    virtual std::vector<HtmlMessage> validate(std::string_view bytes) const = 0;
};

}  // namespace quillane
