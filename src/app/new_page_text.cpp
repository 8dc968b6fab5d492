/*
 * Builds the text of a new page and the date and time that a click on the time panel inserts.
 * NewPageText gives a whole page, while ToolbarNewPageText stops at "<BODY>" so the caller can
 * append kToolbarNewPageTail. Both use CRLF line ends and put the creation date and time in an
 * HTML comment after the HEAD.
 */
#include "app/new_page_text.h"

#include "context/app_context.h"
#include "text/date_format.h"

namespace quillane {

std::string NewPageText(const DateTime& now, const std::string& bodyAttributes) {
    const std::string crlf = "\r\n";
    // After "<BODY>" come four CRLFs, then "</BODY>", a CRLF and "</HTML>". Counting back from the
    // end, 7 + 2 + 7 + 2 + 2 + 2 = 22 characters reaches the start of the first empty line, which
    // is kNewPageCaretFromEnd.
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + crlf + "<HTML>" + crlf + "<HEAD>" + crlf +
           "<TITLE>Document Title should be typed here</TITLE>" + crlf + "</HEAD>" + crlf + crlf +
           "<!-- Created on " + FormatLongDate(now) + " at " + FormatTimeTwoDigitHour(now) + " -->" + crlf + crlf +
           "<BODY" + bodyAttributes + ">" + crlf + crlf + crlf + crlf + "</BODY>" + crlf + "</HTML>";
}

std::string ToolbarNewPageText(const DateTime& now, const std::string& metaLines, const std::string& title) {
    const std::string crlf = "\r\n";
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + crlf + "<HTML>" + crlf + "<HEAD>" + crlf +
           metaLines + crlf + "<TITLE>" + title + "</TITLE>" + crlf + "</HEAD>" + crlf + crlf + crlf +
           "<!-- Created on " + FormatLongDate(now) + " at " + FormatTimeTwoDigitHour(now) + " -->" + crlf + crlf +
           "<BODY>";
}

void TimePanelClick(AppContext& ctx) {
    DocumentView* doc = ctx.activeDocument();
    if (!doc) return;
    DateTime now = ctx.platform.clock.now();
    // The date and time are joined by two spaces. Nothing happens when no document is active.
    doc->editor().setSelText(FormatLongDate(now) + "  " + FormatTime(now));
}

}  // namespace quillane
