/*
 * Runs the external-program commands by name through a CommandTable and checks what the fake app
 * recorded: launches, messages, dialog requests and the settings store. Each test builds a fresh
 * ProgramsFixture and sets a program path under "Apps". It may also save a document in the temp
 * folder and queue message and file-dialog answers before running a command. The browser commands
 * pass the page path, or a copy's path for a modified page, as one argument. FTP and the image
 * mapper start with no argument, and printing passes the caption. An unset program leads to a
 * notice, a choice and storing that choice.
 */
#include "editor/external_programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/file_commands.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::ReadAll;
using testing::TempFolder;
using testing::TestApp;

// Label and pattern pairs joined by '|'. Every program-selection dialog is expected to use exactly
// this string, and the browser one uses filterIndex 1.
const char* const kProgramFilter = "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
// A page name no shell could pass on unharmed.
const char* const kAwkwardName = "a;b's \"x\" $HOME.htm";

// Built fresh inside each table-driven loop, so launches, messages and stored settings from one
// row never carry into the next.
struct ProgramsFixture {
    // Only this fixture's own table holds the external-program commands, and run() looks them up
    // there by name.
    ProgramsFixture() { RegisterExternalProgramCommands(table); }

    // An ASSERT inside a void helper returns only from the helper, not from the test. The streamed
    // command name shows which run failed.
    void run(const std::string& command) { ASSERT_TRUE(table.run(command, app.ctx, app.active())) << command; }

    // A document saved as `path` (under the temp folder), unmodified.
    FakeDocumentView& savedDocument(const std::string& path, const std::string& text) {
        // The static_cast assumes the test app's NewDocument makes FakeDocumentView windows.
        FakeDocumentView& view = static_cast<FakeDocumentView&>(NewDocument(app.ctx));
        view.editor().setText(text);
        // A successful save gives the view its path as caption and clears modified, which is what
        // makes the browser get the path itself rather than a copy. EXPECT rather than ASSERT lets
        // the helper still return the view.
        EXPECT_TRUE(SaveDocument(app.ctx, view, path));
        return view;
    }

    // Writes straight into the "Apps" section under key. The tests below treat "c:\\", "C:\\" and
    // "" as unset.
    void configure(const std::string& key, const std::string& program) { app.store.put("Apps", key, program); }

    // at() throws when launch i was never recorded, so a missing launch fails the test instead of
    // reading past the end.
    std::vector<std::string> arguments(std::size_t i = 0) const { return app.launcher.launches.at(i).arguments; }

    TestApp app;
    TempFolder temp;
    CommandTable table;
};

// Both browser commands are covered. mnuLinkBrowser1 reads key Browser and BrowseLink reads
// Browser2. Each must hand a path with a spaced folder and shell metacharacters to a spaced
// program path as exactly one unquoted argument.
TEST(ViewInBrowser, PassesASavedPageAsOneArgument) {
    struct Row {
        const char* command;
        const char* key;
    };
    for (const Row& r : {Row{"mnuLinkBrowser1", "Browser"}, Row{"BrowseLink", "Browser2"}}) {
        SCOPED_TRACE(r.command);
        ProgramsFixture f;
        f.configure(r.key, "/opt/web browser/run it");
        const std::string page = f.temp.path("my site/") + kAwkwardName;
        // The folder must exist before SaveDocument can write the page into it.
        std::filesystem::create_directory(f.temp.path("my site"));
        f.savedDocument(page, "<P>x</P>");
        f.run(r.command);
        ASSERT_EQ(f.app.launcher.launches.size(), 1u);
        EXPECT_EQ(f.app.launcher.launches[0].program, "/opt/web browser/run it");
        EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
        // A saved, unmodified page needs no prompt of any kind.
        EXPECT_TRUE(f.app.messages.shown.empty());
        // No copy for an unmodified page.
        EXPECT_FALSE(std::filesystem::exists(f.temp.path("my site/qlnvtemp.htm")));
    }
}

// The conversions and conversations of other systems' browsers do not apply:
// every browser gets the local path unchanged.
TEST(ViewInBrowser, EveryBrowserGetsThePathUnchanged) {
    // Two Windows-style executables and a bare command name. The expected arguments are the same
    // for each.
    for (const char* browser : {"/wine/IEXPLORE.EXE", "/wine/netscape.exe", "firefox"}) {
        SCOPED_TRACE(browser);
        ProgramsFixture f;
        f.configure("Browser", browser);
        const std::string page = f.temp.path("with space.htm");
        f.savedDocument(page, "x");
        f.run("mnuLinkBrowser1");
        ASSERT_EQ(f.app.launcher.launches.size(), 1u);
        EXPECT_EQ(f.app.launcher.launches[0].program, browser);
        EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
    }
}

// For a modified page, the text is written to qlnvtemp.htm beside the page, with the document's
// encoding and the usual final CR LF. The browser gets that copy's path, while the page file,
// modified flag and caption are left alone.
TEST(ViewInBrowser, AModifiedPageIsShownThroughItsFoldersCopy) {
    ProgramsFixture f;
    f.configure("Browser", "/usr/bin/browser");
    const std::string page = f.temp.path("page.htm");
    FakeDocumentView& view = f.savedDocument(page, "<P>one</P>");
    // This stale copy is longer than the new content, so the exact ReadAll check below proves the
    // old file is replaced, not partly overwritten.
    f.temp.write("qlnvtemp.htm", std::string(300, 'o'));
    view.editor().setSelStart(view.editor().length());
    // The appended two-byte UTF-8 character is expected in the copy as the single byte \xE9,
    // because the encoding is switched to Windows-1252 before viewing.
    view.editor().setSelText("caf\xC3\xA9");
    view.document().encoding = TextEncoding::Windows1252;
    ASSERT_TRUE(view.document().modified);

    f.run("mnuLinkBrowser1");

    const std::string copy = f.temp.path("qlnvtemp.htm");
    ASSERT_EQ(f.app.launcher.launches.size(), 1u);
    EXPECT_EQ(f.arguments(), std::vector<std::string>{copy});
    EXPECT_EQ(ReadAll(copy), "<P>one</P>caf\xE9\r\n");
    // The document itself is untouched and still modified.
    EXPECT_EQ(ReadAll(page), "<P>one</P>\r\n");
    EXPECT_TRUE(view.document().modified);
    EXPECT_EQ(view.caption(), page);
    // Only the page and its copy remain, so viewing leaves no other file in the folder.
    EXPECT_EQ(f.temp.names(), (std::set<std::string>{"page.htm", "qlnvtemp.htm"}));
}

// When the copy cannot be written, nothing is launched and the only message contains the copy's
// full path. That path is built from the caption's folder, not from where the page was saved.
TEST(ViewInBrowser, ACopyThatCannotBeWrittenIsReported) {
    ProgramsFixture f;
    f.configure("Browser", "/usr/bin/browser");
    FakeDocumentView& view = f.savedDocument(f.temp.path("page.htm"), "x");
    // Typing makes the document modified, which sends viewing through the copy.
    view.editor().setSelText("y");
    // The caption names a folder that has gone.
    view.setPath(f.temp.path("gone/page.htm"));
    f.run("mnuLinkBrowser1");
    EXPECT_TRUE(f.app.launcher.launches.empty());
    ASSERT_EQ(f.app.messages.shown.size(), 1u);
    EXPECT_NE(f.app.messages.shown[0].text.find(f.temp.path("gone/qlnvtemp.htm")), std::string::npos);
}

// An untitled page shows a notice and then a Save As dialog. The chosen path is written, becomes
// the caption and is what the browser receives, so one run both saves and launches.
TEST(ViewInBrowser, AnUntitledPageIsSavedFirst) {
    ProgramsFixture f;
    f.configure("Browser", "/usr/bin/browser");
    NewDocument(f.app.ctx).editor().setText("<P>new</P>");
    const std::string page = f.temp.path("new page.htm");
    f.app.dialogs.fileAnswers = {page};

    f.run("mnuLinkBrowser1");

    // Only the first message, the notice, is pinned. Further messages are allowed.
    ASSERT_GE(f.app.messages.shown.size(), 1u);
    EXPECT_EQ(f.app.messages.texts()[0], "Save the document in order to view it using a browser.");
    ASSERT_EQ(f.app.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(f.app.dialogs.fileRequests[0].title, "Save As");
    EXPECT_EQ(ReadAll(page), "<P>new</P>\r\n");
    EXPECT_EQ(f.app.active()->caption(), page);
    ASSERT_EQ(f.app.launcher.launches.size(), 1u);
    EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
}

// Cancelling the Save As launches nothing, keeps the untitled caption and writes nothing to the
// temp folder. Focus goes back to the editor, which is seen as a rise in focusCount.
TEST(ViewInBrowser, CancelledSaveShowsNothing) {
    ProgramsFixture f;
    f.configure("Browser", "/usr/bin/browser");
    DocumentView& view = NewDocument(f.app.ctx);
    view.editor().setText("x");
    const std::string caption = view.caption();
    f.app.dialogs.fileAnswers = {std::nullopt};
    const int focusBefore = f.app.editor().focusCount;
    f.run("BrowseLink");
    EXPECT_TRUE(f.app.launcher.launches.empty());
    EXPECT_GT(f.app.editor().focusCount, focusBefore);
    EXPECT_EQ(view.caption(), caption);
    EXPECT_TRUE(f.temp.names().empty());
}

// With no window and with an empty new document alike, the same single message appears with no
// file dialog and no launch. So the empty-text check comes before any save prompt.
TEST(ViewInBrowser, NeedsADocumentWithText) {
    for (bool withWindow : {false, true}) {
        ProgramsFixture f;
        f.configure("Browser", "/usr/bin/browser");
        if (withWindow) NewDocument(f.app.ctx);
        f.run("mnuLinkBrowser1");
        EXPECT_EQ(f.app.messages.texts(), std::vector<std::string>{"Open a document in order to link to browser."});
        EXPECT_TRUE(f.app.launcher.launches.empty());
        EXPECT_TRUE(f.app.dialogs.fileRequests.empty());
    }
}

// The first notice when a browser is unset. Tests compare the whole string, including the line
// break.
const char* const kBrowserMissing =
    "Browser statement not found in Windows Registry.\nSelect the file/path of the browser you wish to use.";

// Answering Ok to the notice and Yes to the YesNoCancel question picks xdg-open with no file
// dialog. The choice is stored under Browser2 both in the store and in ctx.settings, Browser is
// left untouched, and a second run launches again without asking.
TEST(OpenInBrowser, WithoutABrowserOffersTheDefaultBrowserFirst) {
    for (const char* unset : {"c:\\", "C:\\", ""}) {
        SCOPED_TRACE(unset);
        ProgramsFixture f;
        f.configure("Browser2", unset);
        const std::string page = f.temp.path("page.htm");
        f.savedDocument(page, "x");
        // Answers are used in order: the notice, then the question that names xdg-open.
        f.app.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};

        f.run("BrowseLink");

        ASSERT_EQ(f.app.messages.shown.size(), 2u);
        EXPECT_EQ(f.app.messages.shown[0].text, kBrowserMissing);
        EXPECT_EQ(f.app.messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(f.app.messages.shown[1].buttons, MessageButtons::YesNoCancel);
        EXPECT_NE(f.app.messages.shown[1].text.find("xdg-open"), std::string::npos);
        EXPECT_TRUE(f.app.dialogs.fileRequests.empty());
        ASSERT_EQ(f.app.launcher.launches.size(), 1u);
        EXPECT_EQ(f.app.launcher.launches[0].program, "xdg-open");
        EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
        // Remembered: the next view asks nothing.
        EXPECT_EQ(f.app.store.get("Apps", "Browser2", ""), "xdg-open");
        EXPECT_EQ(f.app.ctx.settings.Browser2, "xdg-open");
        EXPECT_FALSE(f.app.store.has("Apps", "Browser"));
        f.run("BrowseLink");
        EXPECT_EQ(f.app.messages.shown.size(), 2u);
        EXPECT_EQ(f.app.launcher.launches.size(), 2u);
    }
}

// Nothing is configured, so Browser starts unset. Answering No opens the Select Browser dialog,
// and the chosen path is stored and launched at once.
TEST(OpenInBrowser, NoChoosesTheBrowserProgram) {
    ProgramsFixture f;
    const std::string page = f.temp.path("page.htm");
    f.savedDocument(page, "x");
    f.app.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    f.app.dialogs.fileAnswers = {"/opt/My Browser/browse"};

    f.run("mnuLinkBrowser1");

    ASSERT_EQ(f.app.dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = f.app.dialogs.fileRequests[0];
    EXPECT_EQ(request.title, "Select Browser...");
    EXPECT_EQ(request.filter, kProgramFilter);
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(f.app.store.get("Apps", "Browser", ""), "/opt/My Browser/browse");
    EXPECT_EQ(f.app.ctx.settings.Browser, "/opt/My Browser/browse");
    ASSERT_EQ(f.app.launcher.launches.size(), 1u);
    EXPECT_EQ(f.app.launcher.launches[0].program, "/opt/My Browser/browse");
    EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
}

// Cancel at the question skips the file dialog. No followed by a cancelled dialog shows that
// dialog once. Either way nothing is stored or launched and the editor is refocused.
TEST(OpenInBrowser, CancelStoresAndStartsNothing) {
    struct Row {
        const char* name;
        MessageAnswer question;
        bool fileDialog;
    };
    for (const Row& r : {Row{"question cancelled", MessageAnswer::Cancel, false},
                         Row{"file dialog cancelled", MessageAnswer::No, true}}) {
        SCOPED_TRACE(r.name);
        ProgramsFixture f;
        f.savedDocument(f.temp.path("page.htm"), "x");
        f.app.messages.answers = {MessageAnswer::Ok, r.question};
        // Queued for both rows. In the Cancel row it stays unused.
        f.app.dialogs.fileAnswers = {std::nullopt};
        const int focusBefore = f.app.editor().focusCount;
        f.run("mnuLinkBrowser1");
        EXPECT_EQ(f.app.dialogs.fileRequests.size(), r.fileDialog ? 1u : 0u);
        EXPECT_TRUE(f.app.launcher.launches.empty());
        EXPECT_FALSE(f.app.store.has("Apps", "Browser"));
        EXPECT_GT(f.app.editor().focusCount, focusBefore);
    }
}

// OpenInBrowser can be called directly with any path and key while no document is open. An
// absolute path passes unchanged, and a relative one gets "./" in front so a leading '-' cannot be
// read as a program option.
TEST(OpenInBrowser, CanBeAskedForAnyFile) {
    ProgramsFixture f;
    f.configure("Browser2", "/usr/bin/browser");
    OpenInBrowser(f.app.ctx, "/tmp/qlnvtabl.htm", kBrowser2Key);
    // A relative name is never taken for an option.
    OpenInBrowser(f.app.ctx, "-new-window.htm", kBrowser2Key);
    ASSERT_EQ(f.app.launcher.launches.size(), 2u);
    EXPECT_EQ(f.arguments(0), std::vector<std::string>{"/tmp/qlnvtabl.htm"});
    EXPECT_EQ(f.arguments(1), std::vector<std::string>{"./-new-window.htm"});
    // Neither direct call created a document window.
    EXPECT_TRUE(f.app.ctx.activeDocument() == nullptr);
}

// The first row's error already names the program and is shown unchanged. Any other error follows
// a generic "could not be started" line, and an empty error leaves that line alone. All rows use
// the Exclamation icon.
TEST(ExternalPrograms, AProgramThatCannotStartIsNamed) {
    struct Row {
        std::string error;
        std::string expected;
    };
    const Row rows[] = {
        {"The program \"/opt/gone/ftp\" was not found.", "The program \"/opt/gone/ftp\" was not found."},
        {"Permission denied", "The program \"/opt/gone/ftp\" could not be started.\nPermission denied"},
        {"", "The program \"/opt/gone/ftp\" could not be started."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.error);
        ProgramsFixture f;
        f.configure("FTPClient", "/opt/gone/ftp");
        // Makes every launch fail with this row's error text.
        f.app.launcher.result = {false, r.error};
        f.run("mnuFTP");
        ASSERT_EQ(f.app.messages.shown.size(), 1u);
        EXPECT_EQ(f.app.messages.shown[0].text, r.expected);
        EXPECT_EQ(f.app.messages.shown[0].icon, MessageIcon::Exclamation);
    }
}

// A browser that fails to start is reported the same way as other programs.
TEST(ExternalPrograms, ABrowserThatCannotStartIsNamed) {
    ProgramsFixture f;
    f.configure("Browser", "/opt/gone/browser");
    f.savedDocument(f.temp.path("page.htm"), "x");
    f.app.launcher.result = {false, "The program \"/opt/gone/browser\" was not found."};
    f.run("mnuLinkBrowser1");
    EXPECT_EQ(f.app.messages.texts(), std::vector<std::string>{"The program \"/opt/gone/browser\" was not found."});
}

// One row per non-browser program: the command that starts it, its key under "Apps", the notice
// shown when it is unset, and the selection dialog's title.
struct KindRow {
    const char* command;
    const char* key;
    const char* message;
    const char* title;
};

const KindRow kKinds[] = {
    {"mnuFTP", "FTPClient",
     "FTP Client statement not found in Windows Registry.\nSelect the file/path of the FTP Client you wish to use.",
     "Select FTP Client..."},
    {"mnuimagemap", "ImageMapper",
     "Image Mapper statement not found in Windows Registry.\nSelect the file/path of the Image Mapper you wish to use.",
     "Select Image Mapper..."},
    {"FilePrint", "PrinterProgram",
     "Program used to print not found in Windows Registry.\nSelect the file/path of the Printing program you wish to "
     "use.",
     "Select Program used to Print..."},
};

// For every program and each unset value, the test expects one notice, one dialog with the program
// filter, and the chosen path both stored and launched.
TEST(StartExternalProgram, NotConfiguredAsksForTheProgramAndStoresIt) {
    for (const KindRow& k : kKinds) {
        for (const char* unset : {"c:\\", "C:\\", ""}) {
            SCOPED_TRACE(std::string(k.command) + " [" + unset + "]");
            ProgramsFixture f;
            f.configure(k.key, unset);
            f.app.dialogs.fileAnswers = {"/usr/local/bin/the tool"};
            f.run(k.command);
            EXPECT_EQ(f.app.messages.texts(), std::vector<std::string>{k.message});
            ASSERT_EQ(f.app.dialogs.fileRequests.size(), 1u);
            EXPECT_EQ(f.app.dialogs.fileRequests[0].title, k.title);
            EXPECT_EQ(f.app.dialogs.fileRequests[0].filter, kProgramFilter);
            EXPECT_EQ(f.app.store.get("Apps", k.key, ""), "/usr/local/bin/the tool");
            ASSERT_EQ(f.app.launcher.launches.size(), 1u);
            EXPECT_EQ(f.app.launcher.launches[0].program, "/usr/local/bin/the tool");
        }
    }
    // A fresh app's default FTPClient is "c:\\", which is why that value has to count as unset.
    TestApp app;
    EXPECT_EQ(app.ctx.settings.FTPClient, "c:\\");
}

// No program is configured, so each defaults to unset. A cancelled selection stores nothing and
// refocuses the editor of the document opened for that purpose.
TEST(StartExternalProgram, CancelledSelectionStartsNothing) {
    for (const KindRow& k : kKinds) {
        SCOPED_TRACE(k.command);
        ProgramsFixture f;
        NewDocument(f.app.ctx);
        f.app.dialogs.fileAnswers = {std::nullopt};
        const int focusBefore = f.app.editor().focusCount;
        f.run(k.command);
        EXPECT_TRUE(f.app.launcher.launches.empty());
        EXPECT_FALSE(f.app.store.has("Apps", k.key));
        EXPECT_GT(f.app.editor().focusCount, focusBefore);
    }
}

// Both programs are configured so each command must pick its own key. Neither receives the open
// document as an argument.
TEST(StartExternalProgram, FtpAndGraphicsStartAlone) {
    for (const char* command : {"mnuFTP", "mnuimagemap"}) {
        SCOPED_TRACE(command);
        ProgramsFixture f;
        f.configure("FTPClient", "/usr/bin/ftp client");
        f.configure("ImageMapper", "/usr/bin/paint");
        f.savedDocument(f.temp.path("page.htm"), "x");
        f.run(command);
        ASSERT_EQ(f.app.launcher.launches.size(), 1u);
        EXPECT_EQ(f.app.launcher.launches[0].program,
                  std::string(command) == "mnuFTP" ? "/usr/bin/ftp client" : "/usr/bin/paint");
        EXPECT_TRUE(f.arguments().empty());
    }
}

// The print program gets the caption as one argument even for a hostile name. Unsaved edits are
// not written first, and an untitled document passes its "Untitled:N" caption just as a path would
// be passed.
TEST(StartExternalProgram, PrintPassesTheCaptionAsOneArgument) {
    ProgramsFixture f;
    f.configure("PrinterProgram", "/usr/bin/print");
    const std::string page = f.temp.path(kAwkwardName);
    FakeDocumentView& view = f.savedDocument(page, "x");
    // Unsaved changes are not written first: the file as last saved.
    view.editor().setSelText("more");
    f.run("FilePrint");
    ASSERT_EQ(f.app.launcher.launches.size(), 1u);
    EXPECT_EQ(f.app.launcher.launches[0].program, "/usr/bin/print");
    EXPECT_EQ(f.arguments(), std::vector<std::string>{page});
    EXPECT_EQ(ReadAll(page), "x\r\n");

    // A new document passes its caption.
    const std::string untitled = NewDocument(f.app.ctx).caption();
    // Guards the second half: the check below only means something if the caption really has the
    // untitled form.
    ASSERT_TRUE(untitled.starts_with("Untitled:"));
    f.run("FilePrint");
    ASSERT_EQ(f.app.launcher.launches.size(), 2u);
    EXPECT_EQ(f.arguments(1), std::vector<std::string>{untitled});
}

}  // namespace
}  // namespace quillane
