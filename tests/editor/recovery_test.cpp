/*
 * Tests crash recovery in three layers: the encoding of one document into a recovery copy and
 * back, and the RecoveryFolder that keeps one copy per slot and tells this run's copies from those
 * an ended run left. The third layer is the commands that keep, remove, offer and restore copies
 * in a running app. The folder tests use real files in a TempFolder. The command tests act out a
 * crash: one RecoveryApp is destroyed without closing its windows, then a second one opens the
 * same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/file_commands.h"
#include "editor/recovery_commands.h"
#include "editor/recovery_copy.h"
#include "editor/recovery_folder.h"
#include "support/fakes.h"
#include "temp_folder.h"

namespace quillane {
namespace {

using namespace std::string_literals;
using testing::FakeDocumentView;
using testing::TempFolder;
using testing::TestApp;

// Encodes a copy, joins header and text into one byte string as it would lie on disk, and decodes
// it. A failed decode fails the calling test and yields an empty RecoveryCopy, so the field
// comparisons that follow still run.
RecoveryCopy RoundTrip(const RecoveryCopy& c) {
    EncodedRecoveryCopy e = EncodeRecoveryCopy(c.path, c.caption, c.encoding, c.caret, c.text);
    auto back = DecodeRecoveryCopy(e.header + std::string(e.text));
    EXPECT_TRUE(back.has_value());
    return back.value_or(RecoveryCopy{});
}

// The cases cover an untitled document with no path and a path with a space in a second encoding.
// They also cover names and text holding newlines, an embedded NUL (the s suffix keeps it in the
// string) and lines that look like header fields, plus an empty text. Every field must survive the
// round trip.
TEST(RecoveryCopyTest, EveryKindOfDocumentComesBackAsItWas) {
    const RecoveryCopy cases[] = {
        {std::nullopt, "Untitled:3", TextEncoding::Utf8, 4, "<p>\r\nhi"},
        {"/home/u/a page.html", "/home/u/a page.html", TextEncoding::Windows1252, 0, "caf\xc3\xa9"},
        // Names and texts with line ends, NULs and header-like lines.
        {"/tmp/odd\nname 12\n", "/tmp/odd\nname 12\n", TextEncoding::Utf8, 1, "a\0b\ntext 99\n"s},
        {std::nullopt, "Untitled:1", TextEncoding::Utf8, 0, ""},
    };
    for (const RecoveryCopy& c : cases) {
        RecoveryCopy back = RoundTrip(c);
        EXPECT_EQ(back.path, c.path);
        EXPECT_EQ(back.caption, c.caption);
        EXPECT_EQ(back.encoding, c.encoding);
        EXPECT_EQ(back.caret, c.caret);
        EXPECT_EQ(back.text, c.text);
    }
}

// Only the exact encoding is accepted: empty input, plain HTML, half the header, and the whole
// copy one byte short or one byte long are all refused. The last two show that the text's length
// must match the header's count exactly.
TEST(RecoveryCopyTest, AnythingButAWholeCopyIsRefused) {
    EncodedRecoveryCopy e = EncodeRecoveryCopy("/a.html"s, "/a.html", TextEncoding::Utf8, 2, "<b>bold</b>");
    const std::string whole = e.header + std::string(e.text);
    const std::string broken[] = {
        "",
        "<html>not a copy</html>",
        whole.substr(0, whole.size() - 1),  // the text cut short
        whole + "x",                        // more than the text's count
        whole.substr(0, e.header.size() / 2),
    };
    for (const std::string& bytes : broken) EXPECT_FALSE(DecodeRecoveryCopy(bytes)) << bytes;
}

// A caret of 500 in a 3-byte text decodes as 3, the text's end.
TEST(RecoveryCopyTest, CaretPastTheTextIsBroughtToItsEnd) {
    EncodedRecoveryCopy e = EncodeRecoveryCopy(std::nullopt, "Untitled:1", TextEncoding::Utf8, 500, "abc");
    EXPECT_EQ(DecodeRecoveryCopy(e.header + std::string(e.text))->caret, 3u);
}

// Builds the encoded copy of an untitled UTF-8 document in the given slot, captioned
// UntitledCaption(slot), with the caret at 0.
EncodedRecoveryCopy Untitled(int slot, std::string_view text) {
    return EncodeRecoveryCopy(std::nullopt, UntitledCaption(slot), TextEncoding::Utf8, 0, text);
}

// While the first RecoveryFolder stays open, a second one on the same folder must not list its
// copies as left over, and the first still holds slot 1. open also makes the missing nested
// folders, with permissions for the owner only.
TEST(RecoveryFolderTest, CopiesOfARunStillGoingAreNotLeftOver) {
    TempFolder tmp;
    const std::string folder = tmp.folder() + "state/Quillane/recovery/";
    RecoveryFolder running;
    ASSERT_TRUE(running.open(folder));
    ASSERT_TRUE(running.write(1, Untitled(1, "one")).ok());

    RecoveryFolder next;
    ASSERT_TRUE(next.open(folder));
    EXPECT_TRUE(next.leftOver().empty());
    EXPECT_TRUE(running.holds(1));
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// Slot 2 is written twice and only its later text is left over. Slot 3 is removed before the crash
// and does not appear. After discarding both copies, the only file left in the folder is the lock
// held by next.
TEST(RecoveryFolderTest, CopiesOfAnEndedRunAreLeftOverUntilDiscarded) {
    TempFolder tmp;
    auto crashed = std::make_unique<RecoveryFolder>();
    ASSERT_TRUE(crashed->open(tmp.folder()));
    ASSERT_TRUE(crashed->write(1, Untitled(1, "first")).ok());
    ASSERT_TRUE(crashed->write(2, Untitled(2, "second")).ok());
    ASSERT_TRUE(crashed->write(2, Untitled(2, "second, later")).ok());
    ASSERT_TRUE(crashed->write(3, Untitled(3, "saved")).ok());
    crashed->remove(3);
    crashed.reset();  // its lock goes, its copies stay

    RecoveryFolder next;
    ASSERT_TRUE(next.open(tmp.folder()));
    std::vector<LeftOverCopy> left = next.leftOver();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].copy.text, "first");
    EXPECT_EQ(left[1].copy.text, "second, later");
    for (const LeftOverCopy& c : left) RecoveryFolder::discard(c);
    EXPECT_TRUE(next.leftOver().empty());
    // Only the running program's lock is left.
    EXPECT_EQ(tmp.names().size(), 1u);
}

// A file named like a copy whose content does not decode is neither offered nor deleted.
TEST(RecoveryFolderTest, AFileThatIsNotACopyIsLeftAlone) {
    TempFolder tmp;
    tmp.write("1_2-1.copy", "garbage");
    RecoveryFolder next;
    ASSERT_TRUE(next.open(tmp.folder()));
    EXPECT_TRUE(next.leftOver().empty());
    EXPECT_TRUE(tmp.names().count("1_2-1.copy"));
}

// A regular file in the path makes the folder impossible to create, so open fails, the folder
// stays inactive and a write reports failure.
TEST(RecoveryFolderTest, AFolderThatCannotBeMadeLeavesRecoveryOff) {
    TempFolder tmp;
    tmp.write("file", "x");
    RecoveryFolder f;
    EXPECT_FALSE(f.open(tmp.folder() + "file/recovery/"));
    EXPECT_FALSE(f.active());
    EXPECT_FALSE(f.write(1, Untitled(1, "x")).ok());
}

// The program over the scripted platform with a recovery folder of its own.
struct RecoveryApp {
    // Each RecoveryApp opens the given folder for its editor, so two apps built one after another
    // on the same folder act as a crashed run and the run after it.
    explicit RecoveryApp(const std::string& folder) { app.ctx.editor.recovery.open(folder); }
    TestApp app;
    // Opens a new document, types the text through the editor so the document counts as modified,
    // and returns the new active view.
    FakeDocumentView& type(std::string_view text) {
        NewDocument(app.ctx);
        app.editor().setSelText(text);
        return *app.active();
    }
};

class RecoveryCommandsTest : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string folder = tmp.folder() + "recovery/";
    // Lists the names ending in .copy in the folder. The error_code overload makes a missing
    // folder give an empty set instead of throwing.
    std::set<std::string> copies() {
        std::set<std::string> out;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            if (name.ends_with(".copy")) out.insert(name);
        }
        return out;
    }
};

// A full disk or a folder gone: the status line says so, nothing else is
// touched, and the next change tries again.
TEST_F(RecoveryCommandsTest, ACopyThatCannotBeWrittenIsToldOnTheStatusLine) {
    RecoveryApp run(folder);
    FakeDocumentView& view = run.type("<p>");
    // Removing the folder after the document exists makes the next write fail.
    std::filesystem::remove_all(folder);
    KeepRecoveryCopy(run.app.ctx, view);
    EXPECT_TRUE(run.app.shell.status[StatusPanel::Help].starts_with(kRecoveryCopyFailed));
    EXPECT_TRUE(run.app.messages.shown.empty());
    // Recreating the folder is enough for the next KeepRecoveryCopy to succeed, without reopening
    // the RecoveryFolder.
    std::filesystem::create_directories(folder);
    KeepRecoveryCopy(run.app.ctx, view);
    EXPECT_TRUE(run.app.ctx.editor.recovery.holds(view.slot()));
}

// Clearing the modified flag makes KeepRecoveryCopy drop the slot's existing copy instead of
// writing a new one.
TEST_F(RecoveryCommandsTest, OnlyModifiedDocumentsKeepACopy) {
    RecoveryApp run(folder);
    FakeDocumentView& view = run.type("<p>");
    KeepRecoveryCopy(run.app.ctx, view);
    EXPECT_TRUE(run.app.ctx.editor.recovery.holds(view.slot()));
    view.document().modified = false;
    KeepRecoveryCopy(run.app.ctx, view);
    EXPECT_FALSE(run.app.ctx.editor.recovery.holds(view.slot()));
}

// With Recovery set to 0, a modified document keeps no copy. A decodable copy written by hand into
// the folder is then not offered either: OfferRecovery shows no message.
TEST_F(RecoveryCommandsTest, SwitchedOffNothingIsWrittenAndOldCopiesAreNotOffered) {
    {
        RecoveryApp crashed(folder);
        crashed.app.ctx.settings.Recovery = 0;
        FakeDocumentView& view = crashed.type("<p>");
        KeepRecoveryCopy(crashed.app.ctx, view);
        EXPECT_FALSE(crashed.app.ctx.editor.recovery.holds(view.slot()));
    }
    tmp.write("recovery/1_1-1.copy", [] {
        EncodedRecoveryCopy e = Untitled(1, "x");
        return e.header + std::string(e.text);
    }());
    RecoveryApp next(folder);
    next.app.ctx.settings.Recovery = 0;
    OfferRecovery(next.app.ctx);
    EXPECT_TRUE(next.app.messages.shown.empty());
}

// Saving removes the slot's copy. Closing a modified document and answering No to the save
// question removes it too, after which no .copy file remains.
TEST_F(RecoveryCommandsTest, SavingOrClosingWithoutSavingRemovesTheCopy) {
    RecoveryApp run(folder);
    FakeDocumentView& saved = run.type("<p>saved");
    KeepRecoveryCopy(run.app.ctx, saved);
    ASSERT_TRUE(SaveDocument(run.app.ctx, saved, tmp.path("page.html")));
    EXPECT_FALSE(run.app.ctx.editor.recovery.holds(saved.slot()));

    FakeDocumentView& dropped = run.type("<p>dropped");
    int slot = dropped.slot();
    KeepRecoveryCopy(run.app.ctx, dropped);
    run.app.messages.answers = {MessageAnswer::No};
    ASSERT_TRUE(run.app.shell.closeDocumentWindow(dropped));
    EXPECT_FALSE(run.app.ctx.editor.recovery.holds(slot));
    EXPECT_TRUE(copies().empty());
}

// A run with two modified documents, one of a file, ends without closing them.
// Gives the untitled document's caption.
std::string Crash(const std::string& folder, const std::string& pagePath) {
    RecoveryApp crashed(folder);
    FakeDocumentView& untitled = crashed.type("<h1>unsaved \xc3\xa9\r\n</h1>");
    KeepRecoveryCopy(crashed.app.ctx, untitled);
    // Inserting text at the start of the opened page makes a second modified document. Its
    // encoding is set to Windows1252 so the restore can be checked to bring it back. If the page
    // fails to open, an empty caption is returned.
    DocumentView* page = OpenDocumentFile(crashed.app.ctx, pagePath);
    if (!page) return {};
    page->editor().setSelStart(0);
    page->editor().setSelText("<!-- mine -->");
    page->document().encoding = TextEncoding::Windows1252;
    KeepRecoveryCopy(crashed.app.ctx, *page);
    // The run ends here without closing its windows, as after a kill: its
    // lock goes, its copies stay.
    return untitled.caption();
}

// The next run already has its own untitled document before the offer, so the restored untitled
// one takes another slot and caption. The single question lists the untitled caption then the page
// path and offers Yes, No and Cancel. Yes restores both as windows 2 and 3, each modified, with
// text, caret, path and encoding back, while the page's file on disk stays unchanged.
TEST_F(RecoveryCommandsTest, RestoringPutsEachDocumentBackModifiedWithoutTouchingItsFile) {
    const std::string page = tmp.write("page.html", "<p>on disk</p>");
    const std::string untitledCaption = Crash(folder, page);
    ASSERT_EQ(copies().size(), 2u);

    RecoveryApp next(folder);
    NewDocument(next.app.ctx);  // the start's Untitled:1
    next.app.messages.answers = {MessageAnswer::Yes};
    OfferRecovery(next.app.ctx);
    ASSERT_EQ(next.app.messages.shown.size(), 1u);
    EXPECT_EQ(next.app.messages.shown[0].text, RecoveryQuestion({untitledCaption, page}));
    EXPECT_EQ(next.app.messages.shown[0].buttons, MessageButtons::YesNoCancel);

    std::vector<DocumentView*> windows = next.app.shell.documentWindows();
    ASSERT_EQ(windows.size(), 3u);
    DocumentView* untitled = windows[1];
    DocumentView* restored = windows[2];
    EXPECT_EQ(untitled->editor().textView(), "<h1>unsaved \xc3\xa9\r\n</h1>");
    EXPECT_EQ(untitled->caption(), UntitledCaption(untitled->slot()));
    EXPECT_FALSE(untitled->document().path);
    EXPECT_TRUE(untitled->document().modified);
    EXPECT_EQ(restored->editor().textView(), "<!-- mine --><p>on disk</p>");
    // The caret is where the crashed run left it, just after the inserted comment.
    EXPECT_EQ(restored->editor().selStart(), std::string("<!-- mine -->").size());
    EXPECT_EQ(restored->document().path, page);
    EXPECT_EQ(restored->caption(), page);
    EXPECT_EQ(restored->document().encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(restored->document().modified);
    EXPECT_EQ(ReadFileBytes(page).bytes, "<p>on disk</p>");
    // The old copies gave way to this run's own.
    EXPECT_EQ(copies().size(), 2u);
    EXPECT_TRUE(next.app.ctx.editor.recovery.holds(untitled->slot()));
    EXPECT_TRUE(next.app.ctx.editor.recovery.holds(restored->slot()));
    EXPECT_TRUE(next.app.ctx.editor.recovery.leftOver().empty());
}

// Cancel shows the question once, opens no windows and keeps both copies for a later start. No
// also opens nothing but deletes the copies.
TEST_F(RecoveryCommandsTest, DiscardingRemovesTheCopiesAndCancelKeepsThem) {
    Crash(folder, tmp.write("page.html", "<p>"));
    {
        RecoveryApp keep(folder);
        keep.app.messages.answers = {MessageAnswer::Cancel};
        OfferRecovery(keep.app.ctx);
        EXPECT_EQ(keep.app.messages.shown.size(), 1u);
        EXPECT_EQ(keep.app.shell.documentWindows().size(), 0u);
    }
    EXPECT_EQ(copies().size(), 2u);
    RecoveryApp next(folder);
    next.app.messages.answers = {MessageAnswer::No};
    OfferRecovery(next.app.ctx);
    EXPECT_EQ(next.app.shell.documentWindows().size(), 0u);
    EXPECT_TRUE(copies().empty());
}

}  // namespace
}  // namespace quillane
