#pragma once
// A small disk of its own for a test: a tmpfs of a few kilobytes mounted on a
// fresh folder (only the superuser may mount; tests skip without it).
#include <sys/mount.h>

#include <filesystem>
#include <string>

#include "editor/temp_folder.h"

namespace quillane::testing {

class SmallDisk {
public:
    explicit SmallDisk(const char* size = "64k") {
        std::filesystem::create_directory(place_.path("disk"));
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", place_.path("disk").c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(place_.path("disk").c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // The disk's root, without a trailing '/'.
    std::string folder() const { return place_.path("disk"); }
    std::string path(const std::string& name) const { return folder() + "/" + name; }

private:
    TempFolder place_;
    bool mounted_ = false;
};

}  // namespace quillane::testing
