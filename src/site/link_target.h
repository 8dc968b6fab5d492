#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// What a link found in a page refers to, and the rules that tell.

// A link to another machine or to something that is not a file: any
// "scheme:" link (http, https, ftp, mailto, tel, javascript, data, ...) and
// a "//host/..." link. A single letter before ":" is a drive, not a scheme.
bool IsRemoteLink(std::string_view link);

// The file part of a local link: without its "#fragment" and "?query", with
// its %-escapes decoded (an incomplete escape stays as written) and "\"
// read as "/".
std::string LinkFilePart(std::string_view link);

// Resolves a link's file part against the folder of the page holding it
// (ending in '/'); a link starting with "/" starts at `siteFolder` instead.
// "." and ".." segments are resolved here, and ".." never climbs above the
// root "/". Paths use '/'; a link ending in '/' names a folder and keeps it.
std::string NormalizeLink(std::string_view filePart, std::string_view folder, std::string_view siteFolder);

// The script of a script link: the path up to and including ".cgi" (looked
// for first) or ".pl" where the name ends there (at the end or before a
// "/"); none for other links.
std::optional<std::string> ScriptFile(std::string_view path);

// Names the checks treat as pictures: ending, in any case, in "gif", "jpg"
// or "jpeg".
bool HasImageName(std::string_view path);
// Names of pages whose titles are read and whose links a site check follows:
// ending, in any case, in "htm" or "html".
bool HasPageName(std::string_view path);

// A local file counts as there when it can be opened for reading.
bool LocalFileExists(const std::string& path);

}  // namespace quillane
