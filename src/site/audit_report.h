#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "site/site_audit.h"

namespace quillane {

enum class AuditFormat { Text, Csv, Json, Junit };

// "text", "csv", "json" or "junit".
std::optional<AuditFormat> AuditFormatNamed(std::string_view name);

// The results as a person or a program reads them. Every format is valid
// UTF-8 whatever bytes the pages hold (others become U+FFFD); the text table
// shows no control characters.
//  text:  one aligned line per row ("page:line:column  status  kind  link"),
//         then "N pages, N links: N problems".
//  csv:   the header kind,link,page,line,column,status,message and one
//         record per row (RFC 4180 quoting).
//  json:  {"schema": "quillane-check/1", "pages", "links", "problems",
//         "results": [{"kind", "link", "page", "line", "column", "status",
//         "message", "problem"}]}; line and column are 0 where there is no
//         place.
//  junit: one test case per page (and per orphan), failing with its
//         problems.
std::string AuditReport(const AuditResult& result, AuditFormat format);

// Any bytes as UTF-8: sequences that are not UTF-8 become U+FFFD.
std::string ValidUtf8(std::string_view bytes);

}  // namespace quillane
