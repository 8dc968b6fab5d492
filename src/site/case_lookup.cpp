#include "site/case_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string_view>

#include "text/no_case.h"

namespace quillane {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// The first entry of `folder` named `name` in another case, sorted so the
// answer does not depend on the order of the disk.
std::optional<std::string> OtherCaseEntry(const std::string& folder, std::string_view name) {
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (SameNoCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
    }
    closedir(dir);
    return best;
}

}  // namespace

std::optional<std::string> FindInOtherCase(const std::string& path) {
    if (!path.starts_with('/') || Exists(path)) return std::nullopt;
    std::string found;  // the path as it is on disk so far, without a trailing '/'
    bool changed = false;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string_view name = std::string_view(path).substr(start, slash - start);
        start = slash + 1;
        if (name.empty()) continue;
        std::string next = found + "/" + std::string(name);
        if (!Exists(next)) {
            auto entry = OtherCaseEntry(found, name);
            if (!entry) return std::nullopt;
            next = found + "/" + *entry;
            changed = true;
        }
        found = std::move(next);
    }
    if (!changed) return std::nullopt;
    if (path.ends_with('/')) found += '/';
    return found;
}

}  // namespace quillane
