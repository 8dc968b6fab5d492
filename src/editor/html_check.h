#pragma once
#include <string>
#include <vector>

#include "platform/editor_control.h"
#include "platform/html_validator.h"

namespace quillane {

// Check HTML (mnuCheckHTML): the HTML check of the page's text as it stands
// in the editor, saved or not.
struct HtmlCheckResult {
    std::vector<HtmlMessage> messages;
    std::string summary;  // "2 errors, 1 warning" or "No errors or warnings were found."
};
HtmlCheckResult CheckPageHtml(const EditorControl& editor, const HtmlValidator& validator);

// Puts the caret on a message's line and column (nothing selected).
void GoToHtmlMessage(EditorControl& editor, const HtmlMessage& message);

}  // namespace quillane
