#pragma once
#include <string>

namespace quillane {

struct AppContext;
class CommandTable;
class DocumentView;

inline constexpr const char* kSaveBeforeVerifying = "File must be saved before verifying links.";
inline constexpr const char* kCannotVerifyType = "Quillane can't verify this type of file.";

// Check Links of a document window (mnuVerifyLinks): a document with a file
// becomes the current page, its folder the current folder, and the site
// manager shows it checked. A document never saved is refused.
void CheckLinksOfDocument(AppContext& ctx, DocumentView& view);

// Check Links of the file pane (mnuVerify): `name` in `folder` becomes the
// current page when it is a page ("htm" or "html", any case); other files are
// refused.
void CheckLinksOfFile(AppContext& ctx, const std::string& folder, const std::string& name);

// The site manager itself (mnuSiteTarrow): shown without checking anything.
void OpenSiteManager(AppContext& ctx);

// Registers mnuVerifyLinks and mnuSiteTarrow.
void RegisterSiteCommands(CommandTable& table);

}  // namespace quillane
