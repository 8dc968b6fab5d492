#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace quillane {

// Finds the file that an absolute path names on a disk that ignores letter
// case: each missing name of the path is looked for in its folder without
// regard to case (ASCII letters). Each folder is listed once, so that many
// broken links into one large folder cost one listing; safe to use from
// several threads.
class CaseLookup {
public:
    // None when `path` exists as written or nothing matches.
    std::optional<std::string> find(const std::string& path);

private:
    using Names = std::unordered_map<std::string, std::string>;  // lower-cased name -> name on disk
    const Names& namesIn(const std::string& folder);

    std::mutex mutex_;
    std::unordered_map<std::string, Names> folders_;
};

// The same for one path, listing its folders afresh.
std::optional<std::string> FindInOtherCase(const std::string& path);

}  // namespace quillane
