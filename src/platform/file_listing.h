#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// The file lists of the file pane, the global replace dialog and the site
// manager show the files of one folder whose names match a list of
// wildcards, such as "*.html;*.htm".

// '*' matches any run of characters, '?' any one; letters match without
// regard to case, so "PAGE.HTM" is listed under "*.htm" as a web author
// expects from a site copied off another system.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// True when `name` matches one of the ';'-separated patterns of
// `patternList` (spaces around each are ignored; "*.*" matches every name,
// with or without a dot).
bool MatchesPatternList(std::string_view name, std::string_view patternList);

// The regular files of `folder` (links to regular files included) whose
// names match `patternList`, sorted by name. Hidden files (a leading '.')
// are left out unless a pattern itself starts with '.'. An unreadable or
// missing folder gives an empty list.
std::vector<std::string> ListMatchingFiles(const std::string& folder, std::string_view patternList);

}  // namespace quillane
