#pragma once
#include <string>

#include "site/check_options.h"

namespace quillane {

// How the site manager was last asked for: by Check Links, whose page it
// checks as it opens, or as the site manager itself, which opens empty.
enum class SiteManagerMode { CheckLinks = 0, Manager = 1 };

// What the site tools share across the program. The program's context holds
// one (AppContext::site); it outlives the site manager window.
struct SiteState {
    // The page the site manager's Quick View and browser act on, and the
    // folder it is in (ending in '/').
    std::string currentPage;
    std::string currentFolder;
    SiteManagerMode siteManagerMode = SiteManagerMode::Manager;
    // The title the last page check found: a site check names the site by it.
    std::string lastPageTitle;
    // The site manager's optional checks, as last ticked.
    SiteCheckOptions checkOptions;
};

}  // namespace quillane
