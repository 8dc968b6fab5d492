/*
 * Tests the file-browsing helpers against a fake dialog service that answers from a queue and
 * records every request. BrowseForFile sends one open-file request built from a filter, a filter
 * index and a start folder, then splits the answered path into name, full path, folder with a
 * trailing slash and folder without one. LastImageFolder gives the ImageDirectory setting until
 * SetLastImageFolder records a folder, which then wins over later setting changes.
 * RelativeFileReference makes a browsed file relative to the active document's folder, and
 * LinkFileName checks the real file system before using a lower-case name. BrowseFromImageFolder
 * starts in the last image folder, returns the relative reference and records the new folder only
 * when asked.
 */
#include "builders/browse_for_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "builders/image_file_filters.h"
#include "editor/document_lifecycle.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TempFolder;
using testing::TestApp;

TEST(BrowseForFile, AsksTheOpenDialogAndSplitsTheChoice) {
    TestApp app;
    // fileAnswers is consumed one entry per dialog in order; a string is the chosen path and
    // std::nullopt stands for a cancel.
    app.dialogs.fileAnswers = {std::string("/web/img/Logo.GIF")};
    // The filter index 2 and the start folder are passed on to the dialog unchanged, as the
    // request checks below show.
    BrowsedFile file = BrowseForFile(app.ctx, kImageFilter, 2, "/web/pics/");

    ASSERT_EQ(app.dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& asked = app.dialogs.fileRequests[0];
    EXPECT_EQ(asked.title, "Browse...");
    // kImageFilter expands to four label/pattern pairs joined by "|", with several patterns inside
    // one pair separated by ";".
    EXPECT_EQ(asked.filter,
              "All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
              "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg");
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.startFolder, std::optional<std::string>("/web/pics/"));
    // The dialog starts with an empty name, not with no name at all.
    EXPECT_EQ(asked.initialName, std::optional<std::string>(""));

    // "/web/img/Logo.GIF" is split at its last "/": the name keeps its letter case, folder keeps
    // the slash and folderBare drops it.
    EXPECT_TRUE(file.chosen());
    EXPECT_EQ(file.name, "Logo.GIF");
    EXPECT_EQ(file.path, "/web/img/Logo.GIF");
    EXPECT_EQ(file.folder, "/web/img/");
    EXPECT_EQ(file.folderBare, "/web/img");
}

TEST(BrowseForFile, CancelGivesNoName) {
    TestApp app;
    app.dialogs.fileAnswers = {std::nullopt};
    BrowsedFile file = BrowseForFile(app.ctx, kVideoFilter, 2, "/web/");
    // A cancel leaves every part empty and chosen() false, so callers must test chosen() before
    // using the path.
    EXPECT_FALSE(file.chosen());
    EXPECT_EQ(file.name, "");
    EXPECT_EQ(file.path, "");
    EXPECT_EQ(file.folder, "");
}

TEST(BrowseForFile, TheRootFolder) {
    TestApp app;
    app.dialogs.fileAnswers = {std::string("/a.gif")};
    BrowsedFile file = BrowseForFile(app.ctx, kImageFilter, 2, "/");
    EXPECT_EQ(file.name, "a.gif");
    // At the root the folder is "/" but folderBare is empty, so joining folderBare, "/" and the
    // name still gives "/a.gif".
    EXPECT_EQ(file.folder, "/");
    EXPECT_EQ(file.folderBare, "");
}

TEST(LastImageFolder, IsTheSettingUntilAnImageIsBrowsed) {
    TestApp app;
    app.ctx.settings.ImageDirectory = "/home/u/images/";
    // Before any image is browsed, the setting is returned as it stands.
    EXPECT_EQ(LastImageFolder(app.ctx), "/home/u/images/");
    SetLastImageFolder(app.ctx, "/web/img/");
    EXPECT_EQ(LastImageFolder(app.ctx), "/web/img/");
    // Later changes of the setting do not move it back.
    app.ctx.settings.ImageDirectory = "/elsewhere/";
    EXPECT_EQ(LastImageFolder(app.ctx), "/web/img/");
}

TEST(RelativeFileReference, PrefixesTheFolderAndKeepsAFindableName) {
    TestApp app;
    NewDocument(app.ctx);
    app.active()->setPath("/WEB/index.htm");
    // The initialiser fills name, path, folder and folderBare in that order.
    BrowsedFile file{"Logo.GIF", "/WEB/IMG/Logo.GIF", "/WEB/IMG/", "/WEB/IMG"};
    // This file system tells letter cases apart: logo.gif would name no file.
    EXPECT_EQ(RelativeFileReference(app.ctx, file), "IMG/Logo.GIF");

    // Once the document has no path there is no folder to be relative to, so only the file name is
    // returned.
    app.active()->document().path.reset();
    app.active()->setCaption("Untitled:1");
    EXPECT_EQ(RelativeFileReference(app.ctx, file), "Logo.GIF");

    BrowsedFile lower{"logo.gif", "/WEB/IMG/logo.gif", "/WEB/IMG/", "/WEB/IMG"};
    app.active()->setPath("/WEB/index.htm");
    // "/WEB/index.htm" lies in "/WEB/", so that prefix is dropped from "/WEB/IMG/logo.gif", giving
    // "IMG/logo.gif" with the name's case kept.
    EXPECT_EQ(RelativeFileReference(app.ctx, lower), "IMG/logo.gif");
}

TEST(LinkFileName, LowerCaseWhenTheFileSystemFindsTheSameFileSo) {
    // TempFolder gives a real folder on disk, because LinkFileName checks files that actually
    // exist.
    TempFolder folder;
    folder.write("Logo.GIF", "GIF89a");
    BrowsedFile file{"Logo.GIF", folder.path("Logo.GIF"), folder.folder(), folder.folderWithoutSlash()};
    // With only "Logo.GIF" on disk, "logo.gif" names no file, so the chosen name is kept.
    EXPECT_EQ(LinkFileName(file), "Logo.GIF");

    // The lower-case name reaching the same file, as on a file system without
    // letter case.
    ASSERT_EQ(::link(folder.path("Logo.GIF").c_str(), folder.path("logo.gif").c_str()), 0);
    EXPECT_EQ(LinkFileName(file), "logo.gif");

    // A different file under the lower-case name keeps the chosen one's name.
    folder.write("Photo.JPG", "a");
    // The two names hold different contents, so they are separate files, unlike the hard link made
    // above.
    folder.write("photo.jpg", "b");
    BrowsedFile photo{"Photo.JPG", folder.path("Photo.JPG"), folder.folder(), folder.folderWithoutSlash()};
    EXPECT_EQ(LinkFileName(photo), "Photo.JPG");
}

TEST(BrowseFromImageFolder, StartsInTheLastImageFolderAndMayRememberTheNewOne) {
    TestApp app;
    NewDocument(app.ctx);
    app.active()->setPath("/web/index.htm");
    app.ctx.settings.ImageDirectory = "/web/pics/";
    // Three answers for the three calls below: an image, a video and a cancel.
    app.dialogs.fileAnswers = {std::string("/web/img/a.gif"), std::string("/web/video/b.avi"), std::nullopt};

    // Passing true records "/web/img/" as the last image folder; the result is relative to the
    // document's folder "/web/".
    EXPECT_EQ(BrowseFromImageFolder(app.ctx, kImageFilter, 2, true), std::optional<std::string>("img/a.gif"));
    EXPECT_EQ(app.dialogs.fileRequests[0].startFolder, std::optional<std::string>("/web/pics/"));
    EXPECT_EQ(LastImageFolder(app.ctx), "/web/img/");

    // Passing false leaves the last image folder at "/web/img/", although the video lies in
    // "/web/video/".
    EXPECT_EQ(BrowseFromImageFolder(app.ctx, kVideoFilter, 2, false), std::optional<std::string>("video/b.avi"));
    // The second dialog starts in the folder that the first call recorded.
    EXPECT_EQ(app.dialogs.fileRequests[1].startFolder, std::optional<std::string>("/web/img/"));
    EXPECT_EQ(LastImageFolder(app.ctx), "/web/img/");

    // A cancel returns nullopt and leaves the recorded folder unchanged, even though recording was
    // asked for.
    EXPECT_EQ(BrowseFromImageFolder(app.ctx, kImageFilter, 2, true), std::nullopt);
    EXPECT_EQ(LastImageFolder(app.ctx), "/web/img/");
}

}  // namespace
}  // namespace quillane
