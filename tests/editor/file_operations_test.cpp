/*
 * Tests the low-level file functions directly on a temporary folder with subfolders "a" and "b",
 * where the source a/page.htm is created. CopyFileTo and MoveFileTo share the signature (source,
 * target, overwrite) and return a FileOperationResult. That result is either ok or carries a
 * FileRefusal code and a reason text. Every refusal case also checks that source and target are
 * left as they were, and directory listings show that no temporary file is left behind.
 */
#include "editor/file_operations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "editor/temp_folder.h"
#include "small_disk.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::SmallDisk;
using testing::TempFolder;

class FileOperations : public ::testing::Test {
protected:
    FileOperations() {
        fs::create_directory(files.path("a"));
        fs::create_directory(files.path("b"));
        source = files.write("a/page.htm", "<HTML>source</HTML>");
    }
    // Lists the plain file names in a subfolder, used to catch leftover temporary files.
    std::set<std::string> namesIn(const std::string& sub) const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(files.path(sub))) out.insert(e.path().filename().string());
        return out;
    }

    TempFolder files;
    std::string source;
};

TEST_F(FileOperations, CopyLeavesTheSourceAndKeepsItsPermissions) {
    // Mode 0640, which the copy must reproduce exactly.
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string target = files.path("b/page.htm");
    ASSERT_TRUE(CopyFileTo(source, target, false).ok());
    EXPECT_EQ(ReadAll(target), "<HTML>source</HTML>");
    EXPECT_EQ(ReadAll(source), "<HTML>source</HTML>");
    EXPECT_EQ(fs::status(target).permissions(), fs::status(source).permissions());
    EXPECT_EQ(namesIn("b"), std::set<std::string>{"page.htm"});  // no temporary file left
}

TEST_F(FileOperations, AnExistingTargetIsReplacedOnlyWhenAsked) {
    const std::string target = files.write("b/page.htm", "old");
    // Taking the functions' addresses lets one loop check both operations against the same
    // existing target.
    for (auto op : {&CopyFileTo, &MoveFileTo}) {
        FileOperationResult refused = op(source, target, false);
        EXPECT_EQ(refused.refusal, FileRefusal::TargetExists);
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(ReadAll(source), "<HTML>source</HTML>");
    }
    ASSERT_TRUE(CopyFileTo(source, target, true).ok());
    EXPECT_EQ(ReadAll(target), "<HTML>source</HTML>");
    EXPECT_EQ(namesIn("b"), std::set<std::string>{"page.htm"});
}

// The source path itself, a path through "..", and a hard link all reach the same file. Each is
// refused as SameFile, with or without overwrite, so identity is decided by the file and not by
// the spelling of its path.
TEST_F(FileOperations, AFileNeverTakesItsOwnPlace) {
    const std::string viaOtherPath = files.path("a/../a/page.htm");
    fs::create_hard_link(source, files.path("b/link.htm"));
    for (const std::string& target : {source, viaOtherPath, files.path("b/link.htm")}) {
        for (bool overwrite : {false, true}) {
            EXPECT_EQ(CopyFileTo(source, target, overwrite).refusal, FileRefusal::SameFile) << target;
            EXPECT_EQ(MoveFileTo(source, target, overwrite).refusal, FileRefusal::SameFile) << target;
            EXPECT_EQ(ReadAll(source), "<HTML>source</HTML>");
        }
    }
}

TEST_F(FileOperations, MoveAndRenameTakeTheFileAway) {
    ASSERT_TRUE(MoveFileTo(source, files.path("b/page.htm"), false).ok());
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(ReadAll(files.path("b/page.htm")), "<HTML>source</HTML>");
    // A move within one folder serves as a rename.
    ASSERT_TRUE(MoveFileTo(files.path("b/page.htm"), files.path("b/x.htm"), false).ok());
    EXPECT_EQ(namesIn("b"), std::set<std::string>{"x.htm"});
}

TEST_F(FileOperations, RefusalsSayWhyAndChangeNothing) {
    const std::string missing = files.path("a/gone.htm");
    EXPECT_EQ(CopyFileTo(missing, files.path("b/gone.htm"), false).refusal, FileRefusal::Missing);
    EXPECT_EQ(MoveFileTo(missing, files.path("b/gone.htm"), false).refusal, FileRefusal::Missing);
    EXPECT_EQ(RemoveFile(missing).refusal, FileRefusal::Missing);
    // A missing target folder is reported as Missing, just like a missing source.
    EXPECT_EQ(CopyFileTo(source, files.path("nowhere/page.htm"), false).refusal, FileRefusal::Missing);

    // A folder without write permission takes no file and gives none away.
    fs::permissions(files.path("b"), fs::perms::owner_read | fs::perms::owner_exec);
    for (auto op : {&CopyFileTo, &MoveFileTo}) {
        FileOperationResult refused = op(source, files.path("b/page.htm"), false);
        EXPECT_EQ(refused.refusal, FileRefusal::NoPermission);
        EXPECT_NE(refused.reason.find(files.path("b")), std::string::npos) << refused.reason;
    }
    // Removing the write permission from "a" forbids deleting the source.
    fs::permissions(files.path("a"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(RemoveFile(source).refusal, FileRefusal::NoPermission);
    EXPECT_EQ(ReadAll(source), "<HTML>source</HTML>");
    // Restores owner permissions before listing "b" and before the temporary folder is removed,
    // since entries cannot be deleted from a folder without write permission.
    fs::permissions(files.path("a"), fs::perms::owner_all);
    fs::permissions(files.path("b"), fs::perms::owner_all);
    EXPECT_TRUE(namesIn("b").empty());
}

TEST(FileNames, WhatAFileMayBeCalled) {
    for (const char* good : {"x.htm", "page one.html", ".hidden", "a..b"}) EXPECT_TRUE(IsValidFileName(good)) << good;
    for (const char* bad : {"", ".", "..", "sub/x.htm", "/x.htm"}) EXPECT_FALSE(IsValidFileName(bad)) << bad;
    // Names with dots are allowed, while "." and ".." are not. A 256-character name is refused as
    // too long.
    EXPECT_FALSE(IsValidFileName(std::string(256, 'x')));
}

// On a disk too small for it a copy or move fails before anything changes:
// the source stays whole, no partial file is left on the small disk.
TEST_F(FileOperations, AFullDiskLosesNothing) {
    SmallDisk disk("64k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs the superuser";
    // 200 KB against a 64K disk, so both operations must report DiskFull.
    const std::string big = files.write("a/big.jpg", std::string(200 * 1024, 'j'));
    for (auto op : {&CopyFileTo, &MoveFileTo}) {
        FileOperationResult refused = op(big, disk.path("big.jpg"), false);
        EXPECT_EQ(refused.refusal, FileRefusal::DiskFull) << refused.reason;
        EXPECT_EQ(fs::file_size(big), 200u * 1024);
        EXPECT_TRUE(fs::is_empty(disk.folder()));
    }
    // A file that fits moves across the two file systems whole.
    ASSERT_TRUE(MoveFileTo(source, disk.path("page.htm"), false).ok());
    EXPECT_EQ(ReadAll(disk.path("page.htm")), "<HTML>source</HTML>");
    EXPECT_FALSE(fs::exists(source));
}

}  // namespace
}  // namespace quillane
