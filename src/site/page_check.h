#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "site/check_progress.h"
#include "site/check_rows.h"
#include "site/download_time.h"

namespace quillane {

inline constexpr const char* kVerifyingLinks = "Verifying Links";
inline constexpr const char* kVerifyingImages = "Verifying Images";

struct PageCheckResult {
    // Empty when the page was read; else the message to show (nothing else
    // of the result is filled).
    std::string failure;
    std::string title;
    std::vector<CheckRow> rows;
    std::uintmax_t fileSize = 0;
    std::uintmax_t imageBytes = 0;  // the images found, for the download time
    std::time_t modified = 0;
    DownloadTimes downloadTimes;
};

// Checks every frame source, link, background image and image of one page
// against the disk, kind by kind, each in the order of the page. A link
// starting with "/" is looked for in siteFolder (ending in '/').
PageCheckResult PageCheck(const std::string& page, const std::string& siteFolder, const CheckProgress& progress = {});

}  // namespace quillane
