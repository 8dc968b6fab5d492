/*
 * Runs the validator on the editor's current text and sums up its messages by level. A second
 * function moves the caret to a message's position.
 */
#include "editor/html_check.h"

#include <algorithm>

#include "site/text_position.h"

namespace quillane {

namespace {

// Uses the singular only when n is exactly 1. For example, 1 gives "1 error", and 0 and 2 give "0
// errors" and "2 errors".
std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

HtmlCheckResult CheckPageHtml(const EditorControl& editor, const HtmlValidator& validator) {
    HtmlCheckResult result;
    result.messages = validator.validate(editor.textView());
    const auto errors = static_cast<std::size_t>(std::count_if(
        result.messages.begin(), result.messages.end(), [](const HtmlMessage& m) { return m.level == HtmlMessageLevel::Error; }));
    // Every message not at Error level is counted as a warning.
    const std::size_t warnings = result.messages.size() - errors;
    if (result.messages.empty()) result.summary = "No errors or warnings were found.";
    else result.summary = Counted(errors, "error", "errors") + ", " + Counted(warnings, "warning", "warnings");
    return result;
}

void GoToHtmlMessage(EditorControl& editor, const HtmlMessage& message) {
    // A line or column below 1, such as a message with no position, is raised to 1 before it is
    // turned into an offset.
    const std::size_t line = static_cast<std::size_t>(std::max(message.line, 1));
    const std::size_t column = static_cast<std::size_t>(std::max(message.column, 1));
    editor.setSelStart(OffsetOfPosition(editor.textView(), line, column));
}

}  // namespace quillane
