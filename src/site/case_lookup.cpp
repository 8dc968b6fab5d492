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

}  // namespace

const CaseLookup::Names& CaseLookup::namesIn(const std::string& folder) {
    std::lock_guard lock(mutex_);
    auto [it, added] = folders_.try_emplace(folder);
    if (!added) return it->second;
    if (DIR* dir = opendir(folder.empty() ? "/" : folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Of names that differ only in case, the smallest answers, so
            // that the answer does not depend on the order of the disk.
            auto [slot, fresh] = it->second.try_emplace(LowerAscii(name), name);
            if (!fresh && name < slot->second) slot->second = name;
        }
        closedir(dir);
    }
    // Elements of the map stay where they are as it grows.
    return it->second;
}

std::optional<std::string> CaseLookup::find(const std::string& path) {
    if (!path.starts_with('/') || Exists(path)) return std::nullopt;
    std::string found;  // the path as it is on disk so far, without a trailing '/'
    bool changed = false;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string name = path.substr(start, slash - start);
        start = slash + 1;
        if (name.empty()) continue;
        std::string next = found + "/" + name;
        if (!Exists(next)) {
            const Names& names = namesIn(found);
            auto entry = names.find(LowerAscii(name));
            if (entry == names.end()) return std::nullopt;
            next = found + "/" + entry->second;
            changed = true;
        }
        found = std::move(next);
    }
    if (!changed) return std::nullopt;
    if (path.ends_with('/')) found += '/';
    return found;
}

std::optional<std::string> FindInOtherCase(const std::string& path) {
    CaseLookup lookup;
    return lookup.find(path);
}

}  // namespace quillane
