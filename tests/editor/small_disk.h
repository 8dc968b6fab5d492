#pragma once
// A small disk of its own for a test: a tmpfs of a few kilobytes mounted on a
// fresh folder (only the superuser may mount; tests skip without it).
#include <sys/mount.h>

#include <filesystem>
#include <optional>
#include <string>

#include "editor/temp_folder.h"

namespace quillane::testing {

class SmallDisk {
public:
    // Mounted on `where` (made when missing), or on a folder of its own.
    explicit SmallDisk(const char* size = "64k", const std::string& where = {}) {
        if (where.empty()) place_.emplace();
        folder_ = where.empty() ? place_->path("disk") : where;
        std::filesystem::create_directory(folder_);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // The disk's root, without a trailing '/'.
    std::string folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

private:
    std::optional<TempFolder> place_;
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace quillane::testing
