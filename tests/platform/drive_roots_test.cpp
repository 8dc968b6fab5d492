/*
 * Tests DriveRoots, which turns mount-table text and a home directory into the list of places
 * offered to the user, and DriveRootOf, which picks the root that holds a path.
 */
#include "platform/drive_roots.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

TEST(DriveRootsTest, OffersRootHomeAndUserVolumesOnly) {
    const char* mounts =
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "/dev/sda2 / ext4 rw 0 0\n"
        "/dev/sda1 /boot/efi vfat rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /run/media/ann/CAMERA exfat rw 0 0\n"
        "server:/web /mnt/web nfs4 rw 0 0\n"
        "/dev/sdd1 /data ext4 rw 0 0\n"
        "//nas/share /srv/share cifs rw 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
        "overlay /var/lib/docker/x overlay rw 0 0\n"
        "garbage\n";
    // Pseudo and system mounts, the EFI partition, the docker overlay and the malformed line are
    // dropped, the repeated USB line appears once, \040 reads as a space, the home loses its
    // trailing slash, and the order is root, home, then mounts in table order labelled by last
    // name and path.
    EXPECT_EQ(DriveRoots(mounts, "/home/ann/"),
              (std::vector<DriveRoot>{{"/", "/"},
                                      {"/home/ann", "~ ann"},
                                      {"/media/ann/USB STICK", "USB STICK (/media/ann/USB STICK)"},
                                      {"/run/media/ann/CAMERA", "CAMERA (/run/media/ann/CAMERA)"},
                                      {"/mnt/web", "web (/mnt/web)"},
                                      {"/data", "data (/data)"},
                                      {"/srv/share", "share (/srv/share)"}}));
}

TEST(DriveRootsTest, AHomeAtTheRootIsNotListedTwice) {
    // A home of "/" is already the root entry, so it is not added again.
    EXPECT_EQ(DriveRoots("", "/"), (std::vector<DriveRoot>{{"/", "/"}}));
}

TEST(DriveRootsTest, APathBelongsToTheClosestRootHoldingIt) {
    std::vector<DriveRoot> roots{{"/", "/"}, {"/home/ann", "~ ann"}, {"/home/ann/usb", "usb"}};
    EXPECT_EQ(DriveRootOf(roots, "/etc"), 0);
    EXPECT_EQ(DriveRootOf(roots, "/home/ann"), 1);
    EXPECT_EQ(DriveRootOf(roots, "/home/ann/site/sub"), 1);
    // Roots match only at a path separator, so /home/annie falls to "/", and for /home/ann/usb/x
    // the deepest holding root wins.
    EXPECT_EQ(DriveRootOf(roots, "/home/annie"), 0);
    EXPECT_EQ(DriveRootOf(roots, "/home/ann/usb/x"), 2);
    // A relative path lies under no root and gives -1.
    EXPECT_EQ(DriveRootOf(roots, "relative"), -1);
}

}  // namespace
}  // namespace quillane
