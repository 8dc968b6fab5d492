#pragma once
#include "platform/html_validator.h"

namespace quillane {

// The HTML check of libtidy: each page is parsed, cleaned and diagnosed as
// "tidy -e" does, and its errors and warnings are kept (information and
// accessibility notes are not). One tidy document per call, so calls on
// several threads do not meet.
class TidyHtmlValidator : public HtmlValidator {
public:
    std::vector<HtmlMessage> validate(std::string_view bytes) const override;
};

}  // namespace quillane
