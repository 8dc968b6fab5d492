/*
 * Exercises opening (plain and UNIX), Save, Save As, Save UNIX, Insert File and templates against
 * real files in a temporary folder, with dialogs, messages and the store faked by TestApp. Dialog
 * answers are queued before a command runs and each request is recorded, so a test checks both
 * what was asked and what was written. ReadAll compares files byte for byte. Opening shows the
 * bytes unchanged and saving writes the text plus one CR LF. Failures must show the exact message,
 * keep the old file and the modified flag, and refocus the editor.
 */
#include "editor/file_commands.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>

#include "editor/file_bytes.h"
#include "editor/text_encoding.h"
#include "file_size_limit.h"
#include "hostile_files.h"
#include "platform/write_signals.h"
#include "support/fakes.h"
#include "temp_folder.h"

namespace quillane {
namespace {

using namespace std::string_literals;
using testing::FakeDocumentView;
using testing::FileSizeLimit;
using testing::kHundredGigabytes;
using testing::MakePipe;
using testing::MakeSparseFile;
using testing::PipeReleaser;
using testing::ReadAll;
using testing::TempFolder;
using testing::TestApp;

// Shown for every save target the tests treat as unwritable: a read-only file or folder, a missing
// folder, or a pipe.
constexpr const char* kReadOnlyMessage = "Read only file.  Use Save As to save the file.";
// Appended after a blank line to "Can't open file" for pipes and devices.
constexpr const char* kNotARegularFile = "Not a regular file (a pipe, socket or device)";
// The filter lists the dialogs are asked with, as the user reads them.
constexpr const char* kOpenFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|Quillane Template (*.qlt)|*.qlt";
// UNIX open has its own two-entry list, and filterIndex 2 selects the HTML pair.
constexpr const char* kOpenUnixFilter = "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html";
// Used by Save As, Save UNIX and Insert File. It is the open list without the template entry, so
// index 3 is still the HTML pair.
constexpr const char* kSaveFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";

// Fixed font settings and start folders make window settings and dialog requests comparable. Each
// test gets a fresh app and temp folder.
class FileCommands : public ::testing::Test {
protected:
    FileCommands() {
        app.ctx.settings.FontName = "Courier New";
        app.ctx.settings.FontSize = 12;
        // Separate document and save folders show which one each dialog starts in and which one
        // each command moves.
        app.ctx.editor.documentFolder = "/start/docs/";
        app.ctx.editor.saveFolder = "/start/save/";
        // Colouring on open has its own test below; it also moves the focus.
        app.ctx.settings.ColorTags = 0;
    }

    // Checks that the open returned a window, then hands back the now active view as the fake
    // type.
    FakeDocumentView& Open(const std::string& path) {
        DocumentView* view = OpenDocumentFile(app.ctx, path);
        EXPECT_NE(view, nullptr);
        return *app.active();
    }
    // A window with a text, as if typed: modified. An "Untitled:N" caption
    // makes it a document without a file, any other caption is its path.
    FakeDocumentView& Typed(const std::string& caption, const std::string& text) {
        // Starts from an opened empty typed.htm, which is why typed.htm appears in several folder
        // listings below.
        FakeDocumentView& view = Open(dir.write("typed.htm", ""));
        if (caption.starts_with("Untitled:")) {
            // Dropping the path is what makes it a document without a file. The caption is then
            // set on its own to match.
            view.document().path.reset();
            view.setCaption(caption);
        } else {
            view.setPath(caption);
        }
        view.editor().setText(text);
        return view;
    }
    bool Modified(DocumentView& view) { return view.document().modified; }
    // "Not Used" is the default returned when no first recent entry was recorded.
    std::string Recent1() { return app.store.get("Startup", "RecentFile1", "Not Used"); }

    TestApp app;
    TempFolder dir;
};

// With ColorTags on, opening applies colour spans but leaves the document unmodified, the editor
// visible and the colouring flag cleared. A UNIX open gets no spans at all.
TEST_F(FileCommands, OpenColoursTheTagsWithoutMarkingTheDocumentModified) {
    app.ctx.settings.ColorTags = 1;
    FakeDocumentView& view = Open(dir.write("page.htm", "<B>bold</B>"));
    EXPECT_FALSE(view.memoryEditor().appliedSpans.empty());
    EXPECT_TRUE(view.memoryEditor().visible());
    EXPECT_FALSE(Modified(view));
    EXPECT_FALSE(app.ctx.editor.coloringInProgress);

    // A UNIX file is never coloured.
    FakeDocumentView* unixView = dynamic_cast<FakeDocumentView*>(OpenUnixFile(app.ctx, dir.write("u.htm", "<B>x</B>\n")));
    ASSERT_NE(unixView, nullptr);
    EXPECT_TRUE(unixView->memoryEditor().appliedSpans.empty());
}

// Every byte pattern, including NULs, lone CRs and invalid UTF-8, must round-trip. The editor
// shows the decoder's output, and saving writes the original bytes plus CR LF, so nothing is
// normalised on the way in or out.
TEST_F(FileCommands, OpenShowsTheFileUnchangedAndSaveAddsOneLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"empty", "", TextEncoding::Utf8},
        {"CR LF page", "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n", TextEncoding::Utf8},
        {"no final line end", "<P>last line", TextEncoding::Utf8},
        {"mixed line ends and lone CR", "a\nb\r\nc\rd\n\n", TextEncoding::Utf8},
        {"NUL bytes", "a\0b\r\n\0"s, TextEncoding::Utf8},
        {"UTF-8 with a stray byte", "caf\xC3\xA9 na\xC3\xAFve \xFF", TextEncoding::Utf8},
        {"windows-1252", "caf\xE9 \x93quoted\x94\r\n\x81", TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write("page.htm", c.bytes);
        FakeDocumentView& view = Open(path);
        EXPECT_EQ(view.caption(), path);
        // DecodeFileBytes is the reference, so this checks that opening uses it rather than fixing
        // one particular decoding.
        EXPECT_EQ(view.editor().text(), DecodeFileBytes(c.bytes).utf8);
        // The row with a stray \xFF is still expected as UTF-8. Only the last row is expected as
        // Windows-1252.
        EXPECT_EQ(view.document().encoding, c.encoding);
        EXPECT_FALSE(Modified(view));
        EXPECT_FALSE(view.editor().canUndo());
        EXPECT_FALSE(app.shell.busy);

        ASSERT_TRUE(SaveCommand(app.ctx, view));
        // Even the empty file gains the CR LF, so it becomes two bytes.
        EXPECT_EQ(ReadAll(path), c.bytes + "\r\n");
        EXPECT_EQ(view.caption(), path);
        // Each iteration opens a new window, so its one focus comes from the save.
        EXPECT_EQ(view.memoryEditor().focusCount, 1);
    }
    // Seven saves left no temporary or backup file beside the page.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"page.htm"}));
}

// Releasing slot 1 leaves no document open. The next open takes slot 1, enables the document
// toolbar, applies the configured non-bold font and shows the length; a second open of the same
// file takes slot 2.
TEST_F(FileCommands, OpenFillsANewWindowInTheLowestFreeSlot) {
    app.ctx.editor.documentSlots.release(1);  // no document open
    app.shell.documentToolbarEnabled = false;
    std::string path = dir.write("page.htm", "<P>text</P>");
    FakeDocumentView& view = Open(path);
    EXPECT_EQ(view.slot(), 1);
    EXPECT_TRUE(app.shell.documentToolbarEnabled);
    EXPECT_EQ(view.memoryEditor().fontName, "Courier New");
    EXPECT_EQ(view.memoryEditor().fontSize, 12);
    EXPECT_FALSE(view.memoryEditor().fontBold);
    // "<P>text</P>" is 3 + 4 + 4 = 11 bytes, shown with a leading space.
    EXPECT_EQ(app.shell.status[StatusPanel::Length], " 11 bytes");
    EXPECT_EQ(Open(path).slot(), 2);
}

// A missing file and a folder both give "Can't open file: " plus the path, with an empty title and
// an Ok button, once for each open function. No window appears and busy is cleared.
TEST_F(FileCommands, FileThatCannotBeOpenedMakesNoWindow) {
    for (const std::string& path : {dir.path("missing.htm"), dir.folder()}) {
        SCOPED_TRACE(path);
        app.messages.shown.clear();
        EXPECT_EQ(OpenDocumentFile(app.ctx, path), nullptr);
        EXPECT_EQ(OpenUnixFile(app.ctx, path), nullptr);
        ASSERT_EQ(app.messages.shown.size(), 2u);
        EXPECT_EQ(app.messages.shown[0].text, "Can't open file: " + path);
        EXPECT_EQ(app.messages.shown[0].title, "");
        EXPECT_EQ(app.messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(app.shell.documentWindows().empty());
        EXPECT_EQ(app.ctx.editor.documentSlots.lastSlot(), 1);
        EXPECT_FALSE(app.shell.busy);
    }
}

// A file that is there but is no document says why, and the program goes on.
TEST_F(FileCommands, PipeDeviceOrHugeFileIsRefusedWithTheReason) {
    const std::string pipe = MakePipe(dir, "pipe.htm");
    PipeReleaser releaser(pipe);
    // A sparse file reports a hundred gigabytes without using the disk space.
    const std::string huge = MakeSparseFile(dir, "huge.htm", kHundredGigabytes);
    // The system's EFBIG text plus the cap in megabytes, MaxDocumentBytes() shifted right by 20.
    // For example, 67108864 >> 20 gives "64 MB".
    const std::string tooLarge =
        std::string(std::strerror(EFBIG)) + " (the largest document is " + std::to_string(MaxDocumentBytes() >> 20) + " MB)";
    const std::pair<std::string, std::string> cases[] = {
        {pipe, kNotARegularFile}, {"/dev/zero", kNotARegularFile}, {huge, tooLarge}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        app.messages.shown.clear();
        EXPECT_EQ(OpenDocumentFile(app.ctx, path), nullptr);
        EXPECT_EQ(OpenUnixFile(app.ctx, path), nullptr);
        // Both open functions show the same text, with the reason after a blank line.
        EXPECT_EQ(app.messages.texts(), std::vector<std::string>(2, "Can't open file: " + path + "\n\n" + reason));
        EXPECT_TRUE(app.shell.documentWindows().empty());
        EXPECT_FALSE(app.shell.busy);
    }
    // The Open command keeps it off the recent list.
    app.dialogs.fileAnswers = {huge};
    FileOpenCommand(app.ctx);
    EXPECT_EQ(Recent1(), "Not Used");
    EXPECT_EQ(app.ctx.editor.documentSlots.lastSlot(), 1);
}

// After an edit, a character with a Windows-1252 byte is written as that byte, and one without is
// written as a numeric reference. The arrow's UTF-8 bytes E2 86 92 decode to U+2192 = 8594, hence
// &#8594;.
TEST_F(FileCommands, EditedWindows1252DocumentIsWrittenInItsEncoding) {
    std::string path = dir.write("old.htm", "caf\xE9");
    FakeDocumentView& view = Open(path);
    view.editor().setSelStart(view.editor().length());
    view.editor().setSelText(" \xE2\x82\xAC \xE2\x86\x92");  // euro sign, arrow
    EXPECT_TRUE(Modified(view));
    ASSERT_TRUE(SaveCommand(app.ctx, view));
    EXPECT_EQ(ReadAll(path), "caf\xE9 \x80 &#8594;\r\n");
    EXPECT_FALSE(Modified(view));
}

// A .qlt extension in any case opens as Untitled:slot, so Save has no path and asks through Save
// As. A cancel writes nothing and returns false. A chosen name gets the text plus CR LF, while the
// template file keeps its bytes.
TEST_F(FileCommands, TemplateOpensUntitledAndSaveAsksForAName) {
    for (const char* name : {"page.QLT", "page.qlt", "page.Qlt"}) {
        SCOPED_TRACE(name);
        std::string path = dir.write(name, "<HTML></HTML>");
        FakeDocumentView& view = Open(path);
        EXPECT_EQ(view.caption(), "Untitled:" + std::to_string(view.slot()));

        app.dialogs.fileAnswers = {std::nullopt};
        EXPECT_FALSE(SaveCommand(app.ctx, view));
        EXPECT_EQ(app.dialogs.fileRequests.back().title, "Save As");
        EXPECT_EQ(dir.names(), (std::set<std::string>{name}));

        app.dialogs.fileAnswers = {dir.path("mine.htm")};
        ASSERT_TRUE(SaveCommand(app.ctx, view));
        EXPECT_EQ(ReadAll(dir.path("mine.htm")), "<HTML></HTML>\r\n");
        EXPECT_EQ(ReadAll(path), "<HTML></HTML>");
        EXPECT_EQ(view.caption(), dir.path("mine.htm"));
        std::filesystem::remove(dir.path("mine.htm"));
        std::filesystem::remove(path);
    }
}

// Open starts in documentFolder with the HTML pair preselected and no overwrite prompt. It then
// opens the file, puts it first among the recent files in the store and in the view's
// recentEntries, and moves documentFolder to the file's folder.
TEST_F(FileCommands, OpenCommandRemembersTheFileAndItsFolder) {
    std::string path = dir.write("page.htm", "<P>");
    app.dialogs.fileAnswers = {path};
    FileOpenCommand(app.ctx);
    const FileDialogRequest& request = app.dialogs.fileRequests.at(0);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.filter, kOpenFilter);
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(request.startFolder, "/start/docs/");
    EXPECT_EQ(request.initialName, "");
    EXPECT_FALSE(request.overwritePrompt);
    ASSERT_NE(app.active(), nullptr);
    EXPECT_EQ(app.active()->caption(), path);
    EXPECT_EQ(app.active()->editor().text(), "<P>");
    EXPECT_EQ(Recent1(), path);
    EXPECT_EQ(app.ctx.editor.documentFolder, dir.folder());
    EXPECT_EQ(app.active()->recentEntries[1].first, path);
}

// Cancel in each open dialog refocuses the active editor once, so the count is 2. It leaves
// documentFolder and the recent list alone.
TEST_F(FileCommands, OpenCommandCancelOnlyFocusesTheEditor) {
    FakeDocumentView& view = Typed("Untitled:1", "text");
    app.dialogs.fileAnswers = {std::nullopt};
    FileOpenCommand(app.ctx);
    app.dialogs.fileAnswers = {std::nullopt};
    OpenUnixCommand(app.ctx);
    EXPECT_EQ(app.shell.documentWindows().size(), 1u);
    EXPECT_EQ(view.memoryEditor().focusCount, 2);
    EXPECT_EQ(app.ctx.editor.documentFolder, "/start/docs/");
    EXPECT_EQ(Recent1(), "Not Used");

    // With no window at all, Cancel has nothing to focus.
    TestApp empty;
    // An empty answer queue answers Cancel, and with no window there is nothing else to do.
    FileOpenCommand(empty.ctx);
    EXPECT_TRUE(empty.shell.documentWindows().empty());
}

// documentFolder moves even when the chosen file fails to open, but the recent list is not
// touched.
TEST_F(FileCommands, FailedOpenFromTheDialogStaysOffTheRecentList) {
    app.dialogs.fileAnswers = {dir.path("gone.htm")};
    FileOpenCommand(app.ctx);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Can't open file: " + dir.path("gone.htm")});
    EXPECT_EQ(Recent1(), "Not Used");
    EXPECT_EQ(app.ctx.editor.documentFolder, dir.folder());
}

// A CR is added before every LF, even one that already follows a CR, so "b\r\n" becomes "b\r\r\n".
// The view is unmodified with no undo history, and a .qlt opened this way is still untitled.
TEST_F(FileCommands, OpenUnixTurnsEveryLineFeedIntoCrLf) {
    std::string path = dir.write("unix.htm", "a\nb\r\nc\n\n");
    app.dialogs.fileAnswers = {path};
    OpenUnixCommand(app.ctx);
    const FileDialogRequest& request = app.dialogs.fileRequests.at(0);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.filter, kOpenUnixFilter);
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.startFolder, "/start/docs/");
    EXPECT_EQ(request.initialName, "");
    FakeDocumentView& view = *app.active();
    EXPECT_EQ(view.editor().text(), "a\r\nb\r\r\nc\r\n\r\n");
    EXPECT_EQ(view.caption(), path);
    EXPECT_FALSE(Modified(view));
    EXPECT_FALSE(view.editor().canUndo());
    EXPECT_EQ(view.memoryEditor().fontName, "Courier New");
    EXPECT_EQ(Recent1(), path);
    EXPECT_EQ(app.ctx.editor.documentFolder, dir.folder());

    // A UNIX template is a template too.
    DocumentView* unixTemplate = OpenUnixFile(app.ctx, dir.write("t.qlt", "x\n"));
    ASSERT_NE(unixTemplate, nullptr);
    EXPECT_EQ(unixTemplate->caption(), "Untitled:" + std::to_string(unixTemplate->slot()));
}

// Save UNIX removes every CR, lone or paired, and then the usual CR LF ending is added. So
// "a\r\r\nb\r\n" becomes "a\nb\n" plus "\r\n". Only the export file is written: the caption and
// modified flag stay and no recent entry is made.
TEST_F(FileCommands, SaveUnixFormatDropsEveryCrAndChangesNothingElse) {
    struct Case {
        std::string text;
        std::string file;
    };
    const Case cases[] = {
        {"a\r\nb", "a\nb\r\n"},
        {"a\r\r\nb\r\n", "a\nb\n\r\n"},
        {"lone\rcr", "lonecr\r\n"},
        {"", "\r\n"},
    };
    FakeDocumentView& view = Typed("/site/page.htm", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        view.editor().setText(c.text);
        app.dialogs.fileAnswers = {dir.path("export.htm")};
        SaveUnixCommand(app.ctx, view);
        EXPECT_EQ(ReadAll(dir.path("export.htm")), c.file);
        EXPECT_EQ(view.caption(), "/site/page.htm");
        EXPECT_TRUE(Modified(view));
    }
    // Only the first of the four requests is inspected. There is no start folder, and the initial
    // name is empty rather than absent.
    const FileDialogRequest& request = app.dialogs.fileRequests.at(0);
    EXPECT_EQ(request.title, "Save UNIX File As...");
    EXPECT_EQ(request.filter, kSaveFilter);
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(request.startFolder, std::nullopt);
    EXPECT_EQ(request.initialName, "");
    // The chosen file may be open in another window: replacing it is asked.
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(Recent1(), "Not Used");
    EXPECT_TRUE(app.messages.shown.empty());
}

// A read-only target gives the Open Error message and keeps its old bytes. Both that failure and a
// later Cancel refocus the editor, and no other file is left behind.
TEST_F(FileCommands, SaveUnixFormatFailureAndCancel) {
    FakeDocumentView& view = Typed("/site/page.htm", "a\r\nb");
    std::string locked = dir.write("locked.htm", "old");
    chmod(locked.c_str(), 0444);
    app.dialogs.fileAnswers = {locked, std::nullopt};
    SaveUnixCommand(app.ctx, view);
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].title, "Open Error");
    EXPECT_EQ(app.messages.shown[0].text, "Error encountered while trying to open file.");
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ReadAll(locked), "old");
    EXPECT_EQ(view.memoryEditor().focusCount, 1);

    SaveUnixCommand(app.ctx, view);  // Cancel
    EXPECT_EQ(view.memoryEditor().focusCount, 2);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"locked.htm", "typed.htm"}));
}

// Four unwritable targets: a read-only file, a read-only file in a read-only folder, a new name in
// that folder, and a missing folder. Each shows the read-only message with an empty title, keeps
// the caption and modified flag, refocuses once and changes nothing on disk.
TEST_F(FileCommands, SaveOntoAReadOnlyFileOrFolderKeepsEverything) {
    FakeDocumentView& view = Typed("x", "new text");
    std::filesystem::create_directory(dir.path("shut"));
    std::string locked = dir.write("locked.htm", "old text\r\n");
    chmod(locked.c_str(), 0444);

    std::string lockedInShut = dir.write("shut/locked.htm", "locked in shut");
    chmod(lockedInShut.c_str(), 0444);
    // The folder is made read-only only after the file inside it has been written.
    chmod(dir.path("shut").c_str(), 0555);

    for (const std::string& path : {locked, lockedInShut, dir.path("shut/new.htm"), dir.path("no/such/folder.htm")}) {
        SCOPED_TRACE(path);
        view.setPath(path);
        app.messages.shown.clear();
        int focus = view.memoryEditor().focusCount;
        EXPECT_FALSE(SaveCommand(app.ctx, view));
        ASSERT_EQ(app.messages.shown.size(), 1u);
        EXPECT_EQ(app.messages.shown[0].text, kReadOnlyMessage);
        EXPECT_EQ(app.messages.shown[0].title, "");
        EXPECT_EQ(view.caption(), path);
        EXPECT_TRUE(Modified(view));
        EXPECT_EQ(view.memoryEditor().focusCount, focus + 1);
        EXPECT_FALSE(app.shell.busy);
    }
    EXPECT_EQ(ReadAll(locked), "old text\r\n");
    EXPECT_EQ(ReadAll(lockedInShut), "locked in shut");
    // Restores the folder's permissions before it is listed and compared.
    chmod(dir.path("shut").c_str(), 0755);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"locked.htm", "shut", "typed.htm"}));
    // Only the locked file is in the folder, so the failed saves left no new or temporary file
    // there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path("shut")), {}), 1);
}

// While FileSizeLimit(16) is in scope, saving 4096 bytes fails with EFBIG. The system text is
// shown titled Quillane, the old file keeps its bytes and no temporary file remains.
TEST_F(FileCommands, OtherWriteErrorShowsTheSystemText) {
    std::string path = dir.write("page.htm", "old");
    FakeDocumentView& view = Typed(path, std::string(4096, 'n'));
    bool saved = true;
    {
        FileSizeLimit limit(16);
        saved = SaveCommand(app.ctx, view);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].title, "Quillane");
    EXPECT_EQ(app.messages.shown[0].text, std::strerror(EFBIG));
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(Modified(view));
    EXPECT_EQ(view.memoryEditor().focusCount, 1);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"page.htm", "typed.htm"}));
}

// The folder cannot take a new file, a second name would lose its link:
// the file itself is written, and stays the same file.
TEST_F(FileCommands, SaveWritesInPlaceWhereANewFileWouldLoseSomething) {
    // Made read-only after the page is created, so no new file can be put beside it.
    std::filesystem::create_directory(dir.path("shut"));
    const std::string inShut = dir.write("shut/page.htm", "in shut, the old text");
    chmod(dir.path("shut").c_str(), 0555);
    const std::string linked = dir.write("linked.htm", "linked, the old text");
    // A second hard link. Replacing the file with a new one would leave this name holding the old
    // text.
    std::filesystem::create_hard_link(linked, dir.path("second name.htm"));
    FakeDocumentView& view = Typed("x", "new text");
    for (const std::string& path : {inShut, linked}) {
        SCOPED_TRACE(path);
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        view.setPath(path);
        view.editor().setText("new text for " + path);
        ASSERT_TRUE(SaveCommand(app.ctx, view));
        EXPECT_EQ(ReadAll(path), "new text for " + path + "\r\n");
        EXPECT_FALSE(Modified(view));
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        // An unchanged inode shows the file was rewritten in place rather than replaced.
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_TRUE(app.messages.shown.empty());
    // The second name sees the new text because it is the same file.
    EXPECT_EQ(ReadAll(dir.path("second name.htm")), "new text for " + linked + "\r\n");
    chmod(dir.path("shut").c_str(), 0755);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path("shut")), {}), 1);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"linked.htm", "second name.htm", "shut", "typed.htm"}));
}

// The reader keeps the pipe open but never reads, so opening for writing would succeed and a
// megabyte would fill the pipe and block. The save has to refuse with the read-only message
// instead.
TEST_F(FileCommands, SaveOntoAPipeIsRefusedWithoutWaiting) {
    const std::string pipe = MakePipe(dir, "pipe.htm");
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // never reads
    FakeDocumentView& view = Typed(pipe, std::string(1 << 20, 'p'));
    EXPECT_FALSE(SaveCommand(app.ctx, view));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{kReadOnlyMessage});
    EXPECT_TRUE(Modified(view));
    close(reader);
}

// As the program runs: its own signal setup, then a limit the save runs into.
// The child reports what it saw; the folder shows what it left.
TEST_F(FileCommands, SaveUnderTheFileSizeLimitReportsTheErrorAndKeepsTheOldFile) {
    const std::string path = dir.write("page.htm", "old page\r\n");
    const std::string linked = dir.write("linked.htm", "old linked page\r\n");
    std::filesystem::create_hard_link(linked, dir.path("link.htm"));
    // One saved through a temporary file, one in place.
    FakeDocumentView* views[] = {&Typed(path, std::string(4096, 'n')), &Typed(linked, std::string(4096, 'n'))};
    // EXPECT_EXIT runs the block in a child process, so the signal setup and the 64-byte
    // RLIMIT_FSIZE never reach the test process. The child exits 0 only if both saves fail with
    // EFBIG, stay modified and show exactly one Quillane message.
    EXPECT_EXIT(
        {
            IgnoreWriteSignals();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &limit);
            bool reported = true;
            for (FakeDocumentView* view : views) {
                // Cleared for each view so the count check sees only this save's message.
                app.messages.shown.clear();
                // Once any check fails, && keeps reported false and skips the remaining saves.
                reported = reported && !SaveCommand(app.ctx, *view) && Modified(*view) &&
                           app.messages.shown.size() == 1 && app.messages.shown[0].text == std::strerror(EFBIG) &&
                           app.messages.shown[0].title == "Quillane";
            }
            std::_Exit(reported ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Back in the parent, both old files are intact and no temporary file remains, though both
    // writes failed at 64 bytes.
    EXPECT_EQ(ReadAll(path), "old page\r\n");
    EXPECT_EQ(ReadAll(linked), "old linked page\r\n");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"page.htm", "linked.htm", "link.htm", "typed.htm"}));
}

// Saving through a symbolic link writes its target, keeps the link a link and keeps the target's
// 0640 mode.
TEST_F(FileCommands, SaveKeepsPermissionsAndSymbolicLinks) {
    std::string real = dir.write("real.htm", "old");
    chmod(real.c_str(), 0640);
    std::filesystem::create_symlink("real.htm", dir.path("link.htm"));
    FakeDocumentView& view = Typed(dir.path("link.htm"), "new");
    ASSERT_TRUE(SaveCommand(app.ctx, view));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("link.htm")));
    EXPECT_EQ(ReadAll(real), "new\r\n");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Save As starts in saveFolder with the HTML pair preselected and an overwrite prompt. It writes
// the file, renames the window, clears modified, moves saveFolder but not documentFolder, and
// records the recent file.
TEST_F(FileCommands, SaveAsWritesRemembersAndRenames) {
    FakeDocumentView& view = Typed("Untitled:2", "<P>");
    std::string path = dir.path("saved.htm");
    app.dialogs.fileAnswers = {path};
    SaveAsCommand(app.ctx, view);
    const FileDialogRequest& request = app.dialogs.fileRequests.at(0);
    EXPECT_EQ(request.title, "Save As");
    EXPECT_EQ(request.filter, kSaveFilter);
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(request.startFolder, "/start/save/");
    EXPECT_EQ(request.initialName, "");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(ReadAll(path), "<P>\r\n");
    EXPECT_EQ(view.caption(), path);
    EXPECT_FALSE(Modified(view));
    EXPECT_EQ(app.ctx.editor.saveFolder, dir.folder());
    EXPECT_EQ(app.ctx.editor.documentFolder, "/start/docs/");
    EXPECT_EQ(Recent1(), path);
}

// Cancel in Save As, in SaveDocumentAs with an empty queue, and in Save on an untitled document
// makes three requests and changes nothing. A read-only target then shows the read-only message
// and leaves the untitled caption and the recent list as they were.
TEST_F(FileCommands, SaveAsCancelOrFailureChangesNothing) {
    FakeDocumentView& view = Typed("Untitled:3", "<P>");
    app.dialogs.fileAnswers = {std::nullopt};
    SaveAsCommand(app.ctx, view);
    EXPECT_EQ(SaveDocumentAs(app.ctx), "");  // the queue is empty: Cancel
    EXPECT_FALSE(SaveCommand(app.ctx, view));
    EXPECT_EQ(app.dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(view.caption(), "Untitled:3");
    EXPECT_TRUE(Modified(view));
    EXPECT_EQ(app.ctx.editor.saveFolder, "/start/save/");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"typed.htm"}));

    std::string locked = dir.write("locked.htm", "old");
    chmod(locked.c_str(), 0444);
    app.dialogs.fileAnswers = {locked};
    SaveAsCommand(app.ctx, view);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{kReadOnlyMessage});
    EXPECT_EQ(view.caption(), "Untitled:3");
    EXPECT_EQ(Recent1(), "Not Used");
    EXPECT_EQ(ReadAll(locked), "old");
}

// The inserted file replaces the selected "World" and arrives as UTF-8. The caret ends after it: 6
// plus the 12 inserted bytes (3 + 3 + 2 + 4) gives 18, with nothing selected.
TEST_F(FileCommands, InsertFileReplacesTheSelection) {
    FakeDocumentView& view = Typed("page", "Hello World!");
    view.editor().setSelStart(6);
    view.editor().setSelLength(5);
    app.dialogs.fileAnswers = {dir.write("part.htm", "<B>caf\xE9</B>")};
    InsertFileCommand(app.ctx, view);
    EXPECT_EQ(view.editor().text(), "Hello <B>caf\xC3\xA9</B>!");
    EXPECT_EQ(view.editor().selStart(), 18u);
    EXPECT_EQ(view.editor().selLength(), 0u);
    const FileDialogRequest& request = app.dialogs.fileRequests.at(0);
    EXPECT_EQ(request.title, "Insert File...");
    EXPECT_EQ(request.filter, kSaveFilter);
    EXPECT_EQ(request.filterIndex, 3);
    // Insert File passes no start folder and no initial name at all, where the save dialogs pass
    // an empty name.
    EXPECT_EQ(request.startFolder, std::nullopt);
    EXPECT_EQ(request.initialName, std::nullopt);
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(FileCommands, InsertFileCancelMissingFileAndReadError) {
    FakeDocumentView& view = Typed("page", "text");
    // A Cancel and a missing file each just refocus, and neither shows a message.
    app.dialogs.fileAnswers = {std::nullopt, dir.path("missing.htm")};
    InsertFileCommand(app.ctx, view);
    InsertFileCommand(app.ctx, view);
    EXPECT_EQ(view.memoryEditor().focusCount, 2);
    EXPECT_TRUE(app.messages.shown.empty());

    // Opens, but reading fails with an I/O error.
    if (access("/proc/self/mem", R_OK) == 0) {
        app.dialogs.fileAnswers = {"/proc/self/mem"};
        InsertFileCommand(app.ctx, view);
        ASSERT_EQ(app.messages.shown.size(), 1u);
        EXPECT_EQ(app.messages.shown[0].title, "Open Error");
        EXPECT_EQ(app.messages.shown[0].text,
                  "Error encountered while trying to open file.  File could be too large or not a text file.");
        EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(view.memoryEditor().focusCount, 3);
    }
    EXPECT_EQ(view.editor().text(), "text");
}

// Pipes, a character device and the oversized sparse file all get the same Open Error text as a
// read error. Each refocuses once and leaves the text unchanged.
TEST_F(FileCommands, InsertFileRefusesPipesDevicesAndHugeFiles) {
    FakeDocumentView& view = Typed("page", "text");
    const std::string pipe = MakePipe(dir, "pipe.htm");
    PipeReleaser releaser(pipe);
    const std::string huge = MakeSparseFile(dir, "huge.htm", kHundredGigabytes);
    int focus = view.memoryEditor().focusCount;
    // /dev/zero never reaches an end, so reading it whole could not finish.
    for (const std::string& path : {pipe, "/dev/zero"s, huge}) {
        SCOPED_TRACE(path);
        app.messages.shown.clear();
        app.dialogs.fileAnswers = {path};
        InsertFileCommand(app.ctx, view);
        ASSERT_EQ(app.messages.shown.size(), 1u);
        EXPECT_EQ(app.messages.shown[0].title, "Open Error");
        EXPECT_EQ(app.messages.shown[0].text,
                  "Error encountered while trying to open file.  File could be too large or not a text file.");
        EXPECT_EQ(view.memoryEditor().focusCount, ++focus);
    }
    EXPECT_EQ(view.editor().text(), "text");
}

TEST_F(FileCommands, TemplatesAreListedSortedAndOpenedUntitled) {
    // Only three of these names should be listed. A plain file and a directory named like
    // templates test the filtering too.
    for (const char* name : {"b.qlt", "A.QLT", "c.Qlt", "notes.txt", "qlt", ".hidden.qlt", "x.qlt.bak"})
        dir.write(name, std::string("<P>") + name);
    std::filesystem::create_directory(dir.path("folder.qlt"));

    // The program folder with and without its final '/'.
    for (const std::string& folder : {dir.folder(), dir.folderWithoutSlash()}) {
        SCOPED_TRACE(folder);
        app.shell.folder = folder;
        // notes.txt, a bare "qlt", the dot-file .hidden.qlt, x.qlt.bak and the folder.qlt
        // directory are not listed.
        EXPECT_EQ(ListTemplates(app.ctx), (std::vector<std::string>{"A.QLT", "b.qlt", "c.Qlt"}));
        OpenTemplate(app.ctx, "b.qlt");
        EXPECT_EQ(app.active()->caption(), "Untitled:" + std::to_string(app.active()->slot()));
        EXPECT_EQ(app.active()->editor().text(), "<P>b.qlt");
        EXPECT_FALSE(Modified(*app.active()));

        // Nothing chosen: the folder itself, which cannot be opened.
        app.messages.shown.clear();
        std::size_t windows = app.shell.documentWindows().size();
        OpenTemplate(app.ctx, "");
        EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Can't open file: " + dir.folder()});
        EXPECT_EQ(app.shell.documentWindows().size(), windows);
    }

    // A missing program folder lists nothing.
    app.shell.folder = dir.path("missing") + "/";
    EXPECT_TRUE(ListTemplates(app.ctx).empty());
}

// The templates the program ships: CR LF lines, upper-case tags, each a whole
// page that opens as a new document.
TEST_F(FileCommands, ShippedTemplatesArePagesThatOpenUntitled) {
    namespace fs = std::filesystem;
    // Two levels above TEST_DATA_DIR, then resources/templates, ending in '/' like a program
    // folder.
    app.shell.folder = (fs::path(TEST_DATA_DIR).parent_path().parent_path() / "resources/templates/").string();
    std::vector<std::string> names = ListTemplates(app.ctx);
    EXPECT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        OpenTemplate(app.ctx, name);
        std::string text = app.active()->editor().text();
        EXPECT_EQ(app.active()->caption(), "Untitled:" + std::to_string(app.active()->slot()));
        EXPECT_TRUE(text.starts_with("<HTML>\r\n"));
        EXPECT_TRUE(text.ends_with("</HTML>\r\n"));
        // One pass over the text: every LF must follow a CR, and after each '<' (and an optional
        // '/') the run of letters and digits must have no lower-case letter.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
            }
            if (text[i] != '<') continue;
            // Adding the bool skips one '/'. For "</a" at i = 0, j starts at 2, the 'a'.
            std::size_t j = i + 1 + (i + 1 < text.size() && text[i + 1] == '/');
            for (; j < text.size() && std::isalnum(static_cast<unsigned char>(text[j])); ++j)
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(text[j]))) << "lower-case tag at " << i;
        }
    }
}

}  // namespace
}  // namespace quillane
