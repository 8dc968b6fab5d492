#include "platform/tidy/tidy_html_validator.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <limits>

namespace quillane {

namespace {

Bool TIDY_CALL Collect(TidyMessage message) {
    auto* out = static_cast<std::vector<HtmlMessage>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level == TidyWarning || level == TidyError) {
        ctmbstr text = tidyGetMessage(message);
        out->push_back({tidyGetMessageLine(message), tidyGetMessageColumn(message),
                        level == TidyError ? HtmlMessageLevel::Error : HtmlMessageLevel::Warning,
                        text ? text : ""});
    }
    return no;  // nothing is printed by tidy itself
}

}  // namespace

std::vector<HtmlMessage> TidyHtmlValidator::validate(std::string_view bytes) const {
    std::vector<HtmlMessage> messages;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &messages);
    tidySetMessageCallback(doc, Collect);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    // Every error, not the first six.
    tidyOptSetInt(doc, TidyShowErrors, std::numeric_limits<int>::max());
    // A tab is one column, as the editor counts it.
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidySetInCharEncoding(doc, "utf8");
    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy's buffers count in 32 bits: a page larger than that is checked
    // in its first 4 GiB.
    const auto size = static_cast<uint>(std::min<std::size_t>(bytes.size(), std::numeric_limits<uint>::max()));
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(bytes.data())), size);
    if (tidyParseBuffer(doc, &input) >= 0) {
        tidyCleanAndRepair(doc);
        tidyRunDiagnostics(doc);
    }
    tidyBufDetach(&input);
    tidyRelease(doc);
    return messages;
}

}  // namespace quillane
