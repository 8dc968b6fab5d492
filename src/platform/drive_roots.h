#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quillane {

// One entry of a drive list: where it leads and what the list shows.
struct DriveRoot {
    std::string path;   // no trailing '/' except the root "/"
    std::string label;
    bool operator==(const DriveRoot&) const = default;
};

// The places a drive list offers, from a mount table in the format of
// /proc/self/mounts: the file-system root, the home folder, then the volumes
// a user mounts (removable media and network shares under /media, /mnt and
// /run/media, and any other mounted disk or network share outside the
// system's own folders), each once, in the table's order. Kernel file
// systems (proc, sysfs, cgroups, ...) are never offered.
std::vector<DriveRoot> DriveRoots(std::string_view mountsText, const std::string& home);

// The same for this machine.
std::vector<DriveRoot> SystemDriveRoots();

// The entry of `roots` whose path holds `path` most closely (the root "/"
// holds every absolute path); -1 when none does.
int DriveRootOf(const std::vector<DriveRoot>& roots, std::string_view path);

}  // namespace quillane
