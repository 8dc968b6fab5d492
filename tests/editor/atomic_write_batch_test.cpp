/*
 * Tests for AtomicWriteBatch, which stages new file contents with add and puts them in place with
 * commit. Each add returns its own result. commit returns one result per add, in add order, and
 * leaves the batch empty. A batch destroyed without commit leaves the original files as they were.
 * A file with a second hard link is the exception: it is written directly during add.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "editor/file_bytes.h"
#include "editor/temp_folder.h"

namespace quillane {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// Wraps one byte view in the one-element span that add takes, so each test passes a single string.
FileWriteResult Add(AtomicWriteBatch& batch, const std::string& path, std::string_view bytes) {
    return batch.add(path, std::span<const std::string_view>(&bytes, 1));
}

// Files are added but the batch is never committed. The existing file keeps its bytes, the new
// path never appears, and once the batch is gone the folder holds nothing but a.htm.
TEST(AtomicWriteBatchTest, NothingChangesBeforeCommit) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "old a");
    std::string b = dir.path("b.htm");
    {
        AtomicWriteBatch batch;
        EXPECT_TRUE(Add(batch, a, "new a").ok());
        EXPECT_TRUE(Add(batch, b, "new b").ok());
        EXPECT_EQ(ReadAll(a), "old a");
        EXPECT_FALSE(std::filesystem::exists(b));
    }
    // Never committed: the temporary files are gone, the files as they were.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"a.htm"}));
    EXPECT_EQ(ReadAll(a), "old a");
}

// commit reports one result per add, failed adds included. The second add fails because the folder
// "none" does not exist, so its result sits at index 1 as CannotOpen. Writing through the symbolic
// link changes its target a. No staging files are left behind, and a second commit finds nothing
// to do.
TEST(AtomicWriteBatchTest, CommitPutsEveryFileInPlaceInOrder) {
    TempFolder dir;
    std::filesystem::create_directories(dir.path("sub"));
    std::string a = dir.write("a.htm", "old a");
    std::string b = dir.write("sub/b.htm", "old b");
    std::string link = dir.path("link.htm");
    std::filesystem::create_symlink(a, link);
    AtomicWriteBatch batch;
    EXPECT_TRUE(Add(batch, b, "new b").ok());
    EXPECT_FALSE(Add(batch, dir.path("none/c.htm"), "c").ok());
    EXPECT_TRUE(Add(batch, link, "new a").ok());
    auto results = batch.commit();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].ok());
    EXPECT_EQ(results[1].status, FileStatus::CannotOpen);
    EXPECT_TRUE(results[2].ok());
    EXPECT_EQ(ReadAll(a), "new a");
    EXPECT_EQ(ReadAll(b), "new b");
    EXPECT_TRUE(std::filesystem::is_symlink(link));  // a link stays a link
    EXPECT_EQ(dir.names(), (std::set<std::string>{"a.htm", "sub", "link.htm"}));
    EXPECT_TRUE(batch.commit().empty());
}

// The file has a second hard link, so add writes it at once: twin already reads "new" before
// commit. commit still reports that entry as ok.
TEST(AtomicWriteBatchTest, HardLinkedFilesAreWrittenInPlaceAtOnce) {
    TempFolder dir;
    std::string a = dir.write("a.htm", "old");
    std::string twin = dir.path("twin.htm");
    ASSERT_EQ(link(a.c_str(), twin.c_str()), 0);
    AtomicWriteBatch batch;
    EXPECT_TRUE(Add(batch, a, "new").ok());
    EXPECT_EQ(ReadAll(twin), "new");
    EXPECT_TRUE(batch.commit()[0].ok());
    EXPECT_EQ(ReadAll(twin), "new");
}

}  // namespace
}  // namespace quillane
