#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "site/check_rows.h"

namespace quillane {

// What a running check tells its window, and how the window stops it. Every
// member may be left empty.
struct CheckProgress {
    // The page being read and the operation under way (the status labels).
    std::function<void(const std::string& page, const std::string& operation)> status;
    // Each row as it is added to the result list.
    std::function<void(const CheckRow& row)> row;
    // After each page of a site check: pages read, pages found so far, errors.
    std::function<void(std::size_t pagesDone, std::size_t pagesFound, std::size_t errors)> pages;
    // Asked between pages: true ends the check there, keeping what it has.
    std::function<bool()> stopRequested;
};

}  // namespace quillane
