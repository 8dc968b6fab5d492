/*
 * Builds the drive list from a mount table. The root and the home folder come first; then each
 * mount line is unescaped, its trailing slashes are dropped, and it is kept only when it looks
 * like a user's volume. Under decides what lies inside a folder, both when mounts are filtered and
 * when DriveRootOf picks the entry with the longest matching path for a given path.
 * SystemDriveRoots passes the live mount table and home folder through the same steps.
 */
#include "platform/drive_roots.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/home_folder.h"

namespace quillane {

namespace {

// The mount table writes a space, tab, newline and backslash as \040 and
// the like.
std::string Unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash is decoded only when three more characters follow and they form an octal
        // number whose first digit is 0-3, so the result is at most 255. Anything else is copied
        // as it is; for example \040 gives 4*8+0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size()) {
            auto d = field.substr(i + 1, 3);
            if (d[0] >= '0' && d[0] <= '3' && d[1] >= '0' && d[1] <= '7' && d[2] >= '0' &&
                d[2] <= '7') {
                out += static_cast<char>((d[0] - '0') * 64 + (d[1] - '0') * 8 + (d[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Keeps a lone "/" so the root stays the root; "/mnt/usb//" becomes "/mnt/usb".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Inside means equal to the folder or followed by a slash, so "/mnt" holds "/mnt/usb" but not
// "/mntx". The root holds any path that starts with '/'.
bool Under(std::string_view path, std::string_view folder) {
    if (folder == "/") return !path.empty() && path.front() == '/';
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsNetworkType(std::string_view type) {
    static constexpr std::array<std::string_view, 8> kTypes{"nfs",  "nfs4",       "cifs",   "smb3",
                                                            "smbfs", "fuse.sshfs", "davfs", "fuse.rclone"};
    for (auto t : kTypes)
        if (type == t) return true;
    return false;
}

// Folders of the system itself: what is mounted there is not a user's volume.
bool IsSystemFolder(std::string_view mountPoint) {
    static constexpr std::array<std::string_view, 12> kSystem{"/proc", "/sys", "/dev", "/run",  "/boot", "/efi",
                                                              "/usr",  "/var", "/snap", "/tmp", "/etc", "/opt"};
    for (auto folder : kSystem)
        if (Under(mountPoint, folder)) return true;
    return false;
}

bool IsRemovableFolder(std::string_view mountPoint) {
    return Under(mountPoint, "/media") || Under(mountPoint, "/mnt") || Under(mountPoint, "/run/media");
}

bool IsKernelType(std::string_view type) {
    static constexpr std::array<std::string_view, 20> kKernel{
        "proc",     "sysfs",   "cgroup",  "cgroup2",  "devpts",    "devtmpfs", "securityfs",
        "debugfs",  "tracefs", "configfs", "fusectl", "mqueue",    "hugetlbfs", "pstore",
        "bpf",      "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs"};
    for (auto t : kKernel)
        if (type == t) return true;
    return false;
}

std::string LastName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<DriveRoot> DriveRoots(std::string_view mountsText, const std::string& home) {
    std::vector<DriveRoot> roots{{"/", "/"}};
    // An empty home counts as the root, which is already listed and so is not added a second time.
    std::string homePath = WithoutTrailingSlash(home.empty() ? std::string("/") : home);
    if (homePath != "/") roots.push_back({homePath, "~ " + LastName(homePath)});
    // The first entry for a path wins, so a home folder that is also a mount point keeps its "~ "
    // label.
    auto known = [&](const std::string& path) {
        for (const auto& r : roots)
            if (r.path == path) return true;
        return false;
    };

    std::istringstream lines{std::string(mountsText)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, point, type;
        // Lines with fewer than three fields are skipped.
        if (!(fields >> source >> point >> type)) continue;
        point = WithoutTrailingSlash(Unescaped(point));
        // Relative paths, the root and paths already listed are skipped.
        if (point.empty() || point.front() != '/' || point == "/" || known(point)) continue;
        if (IsKernelType(type)) continue;
        // Removable folders are offered whatever their source. Anywhere else a mount needs a /dev/
        // source or a network type and must lie outside the system folders. So /run/media/usb is
        // offered even though /run is a system folder.
        bool offered = IsRemovableFolder(point) ||
                       (!IsSystemFolder(point) && (source.starts_with("/dev/") || IsNetworkType(type)));
        if (offered) roots.push_back({point, LastName(point) + " (" + point + ")"});
    }
    return roots;
}

std::vector<DriveRoot> SystemDriveRoots() {
    // When the file cannot be read the text is empty, and only the root and home remain.
    std::ifstream in("/proc/self/mounts");
    std::stringstream text;
    text << in.rdbuf();
    return DriveRoots(text.str(), HomeFolder());
}

int DriveRootOf(const std::vector<DriveRoot>& roots, std::string_view path) {
    int best = -1;
    // The longest holding path wins, and ties keep the earlier entry. For "/media/usb/docs", both
    // "/" and "/media/usb" hold it, and "/media/usb" is chosen.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!Under(path, roots[i].path)) continue;
        if (best < 0 || roots[i].path.size() > roots[static_cast<std::size_t>(best)].path.size())
            best = static_cast<int>(i);
    }
    return best;
}

}  // namespace quillane
