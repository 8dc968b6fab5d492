#pragma once
#include <string>
#include <string_view>

namespace quillane {

struct AppContext;
struct Document;

// RelativeDirectory: the folder prefix that leads from the folder of the
// document at `documentPath` to `fileFolder`, for writing a file reference
// into the document: "" when both are the same folder, "img/" below it,
// "../sales/img/" beside it, "../../" above it. Every non-empty result ends
// in '/'. Folder names are compared as the file system compares them, with
// letter case, and keep their case. "" when the document path has no folder
// or the two folders share no root. A fileFolder without its trailing '/' is
// taken as if it had one.
std::string RelativeDirectory(std::string_view documentPath, std::string_view fileFolder);

// The same from a document's file; "" for a document without one.
std::string RelativeDirectory(const Document& document, std::string_view fileFolder);
// The same for the active document; "" with no document open.
std::string RelativeDirectory(AppContext& ctx, std::string_view fileFolder);

}  // namespace quillane
