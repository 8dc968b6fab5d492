#pragma once
#include <string>

namespace quillane {

// The small pictures of the result list, numbered as the list shows them.
enum class CheckIcon {
    Page = 1,
    BrokenLink = 2,
    Image = 3,
    MissingImage = 4,
    Unverified = 5,
    NotChecked = 6,
    BrokenScript = 7,
};

inline constexpr const char* kStatusOk = "OK";
inline constexpr const char* kStatusRemote = "Unverified remote link";
inline constexpr const char* kStatusScript = "Unverified CGI script";
inline constexpr const char* kStatusBrokenScript = "Broken CGI link";
inline constexpr const char* kStatusBrokenLink = "Broken Link";
inline constexpr const char* kStatusMissingImage = "Missing Image";
// A page of a site check that was not read: the site goes on without it.
inline constexpr const char* kStatusPageTooLarge = "Page over 64K, not checked";
inline constexpr const char* kStatusPageUnreadable = "Can't open file, not checked";

// The third column: the linked page's title or "Image" in a page check, the
// page holding the link in a site check.
inline constexpr const char* kThirdColumnImage = "Image";

// One row of the result list.
struct CheckRow {
    std::string link;    // as the page writes it
    std::string status;  // one of the texts above
    std::string third;
    CheckIcon icon = CheckIcon::Page;

    bool operator==(const CheckRow&) const = default;
};

}  // namespace quillane
