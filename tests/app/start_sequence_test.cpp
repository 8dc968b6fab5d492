/*
 * Drives StartProgram against TestApp fakes and checks what a start leaves behind: where the main
 * window is placed and that this happens before it is shown, the first Untitled:1 document and its
 * font, the working and current folders, and the store. Command-line arguments open after
 * Untitled:1 in order, relative ones against the folder the program started in. Files that cannot
 * be opened get one message each and do not stop the rest. Parameterised cases cover the start
 * screen and tip window by their stored switches and what ticking their boxes stores, and the last
 * tests cover the beginner wizard.
 */
#include "app/start_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/new_page_text.h"
#include "app/scoped_environment.h"
#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/hostile_files.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::ScopedCurrentFolder;
using testing::ScopedHome;
using testing::ScratchFolder;
using testing::TestApp;

// Writes the bytes as given in binary mode, creating or truncating the file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Member order matters: homeVariable is built from home's path, so home must be declared first,
// and TestApp is built once HOME already points at the scratch folder.
class StartProgramTest : public ::testing::Test {
protected:
    ScopedCurrentFolder keepFolder;
    ScratchFolder home;
    ScopedHome homeVariable{home.path().string()};
    TestApp app;
};

// No stored settings and no arguments, so defaults drive everything.
TEST_F(StartProgramTest, FirstStartWithAnEmptyStore) {
    StartProgram(app.ctx, {});

    // Two thirds of the screen, centred; placed before it is shown.
    EXPECT_EQ(app.shell.rect, (TwipsRect{2560, 1920, 10240, 7680}));
    EXPECT_TRUE(app.shell.placedWhileHidden);
    EXPECT_TRUE(app.shell.shown);
    ASSERT_EQ(app.shell.documentWindows().size(), 1u);
    testing::FakeDocumentView* view = app.active();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->slot(), 1);
    EXPECT_EQ(view->caption(), "Untitled:1");

    const std::string expected = NewPageText(app.clock.time, "");
    EXPECT_EQ(app.editor().text(), expected);
    // The caret sits 22 characters before the end of the new page text, with nothing selected.
    EXPECT_EQ(app.editor().selStart(), expected.size() - 22);
    EXPECT_EQ(app.editor().selLength(), 0u);
    EXPECT_GE(app.editor().focusCount, 1);
    // Slot 1 is marked in use, and the new page counts as unmodified with no undo history.
    EXPECT_FALSE(app.ctx.editor.documentSlots[1].free);
    EXPECT_FALSE(view->document().modified);
    EXPECT_FALSE(app.editor().canUndo());
    EXPECT_EQ(app.editor().fontName, "MS Sans Serif");
    EXPECT_EQ(app.editor().fontSize, 10);
    EXPECT_FALSE(app.editor().fontBold);
    EXPECT_EQ(app.shell.status[StatusPanel::Length], FormatDocumentLength(expected.size()));
    EXPECT_TRUE(app.shell.documentToolbarEnabled);

    // The home folder with its slash becomes the working, open and save folder, and the process
    // really changes into it.
    EXPECT_EQ(app.ctx.settings.WorkingDirectory, home.slashed());
    EXPECT_EQ(app.ctx.editor.documentFolder, home.slashed());
    EXPECT_EQ(app.ctx.editor.saveFolder, home.slashed());
    EXPECT_EQ(std::filesystem::current_path(), home.path());
    EXPECT_TRUE(app.messages.shown.empty());

    // The start screen, then the tip (none: no tips file in the fake's
    // folder); only the tip counter is stored.
    EXPECT_EQ(app.shell.startScreens, 1);
    EXPECT_EQ(app.shell.tipsShown, (std::vector<std::string>{""}));
    // Starting with no counter, showing one tip leaves DailyTipNumber at 2.
    EXPECT_EQ(app.store.values, (std::map<std::pair<std::string, std::string>, std::string>{
                                    {{"Miscellaneous", "DailyTipNumber"}, "2"}}));
    EXPECT_TRUE(app.shell.wizardsShown.empty());
}

// Stored settings, the body attributes for new pages and a recent-file entry all take effect on
// the first window.
TEST_F(StartProgramTest, StoredSettingsPlaceTheWindowAndReachTheFirstEditor) {
    ScratchFolder site;
    app.store.put("Window", "LeftXCoord", " 1200");
    app.store.put("Window", "LeftYCoord", "-5");
    app.store.put("Window", "WindowXSize", "0");
    app.store.put("Window", "WindowYSize", " 8000");
    app.store.put("Font", "FontName", "DejaVu Sans Mono");
    app.store.put("Font", "FontSize", "13");
    app.store.put("Directory", "WorkingDirectory", site.path().string());
    app.store.put("Startup", "RecentFile1", "/s/a.htm");
    app.ctx.builders.bodyAttributes = " BGCOLOR=\"#FFFFFF\"";

    StartProgram(app.ctx, {});

    // Width 0 falls back to the screen width 15360; the other three values are used as stored.
    EXPECT_EQ(app.shell.rect, (TwipsRect{1200, -5, 15360, 8000}));
    EXPECT_EQ(app.editor().fontName, "DejaVu Sans Mono");
    EXPECT_EQ(app.editor().fontSize, 13);
    EXPECT_EQ(app.editor().text(), NewPageText(app.clock.time, " BGCOLOR=\"#FFFFFF\""));
    EXPECT_EQ(app.ctx.editor.documentFolder, site.slashed());
    EXPECT_EQ(std::filesystem::current_path(), site.path());
    EXPECT_EQ(app.shell.recentEntries[1], (std::pair<std::string, bool>("/s/a.htm", true)));
    // The recent entry appears both on the shell and on the document window.
    EXPECT_EQ(app.active()->recentEntries[1], (std::pair<std::string, bool>("/s/a.htm", true)));
}

// A place left behind by a screen that is gone: the title bar comes back
// onto the screen, the size stays.
TEST_F(StartProgramTest, StoredPlaceOffTheScreenComesBackOnIt) {
    app.store.put("Window", "LeftXCoord", " 30000");
    app.store.put("Window", "LeftYCoord", "-20000");
    app.store.put("Window", "WindowXSize", " 9000");
    app.store.put("Window", "WindowYSize", " 6000");
    StartProgram(app.ctx, {});
    // Left becomes 15360 - 9000 = 6360, which puts the right edge on the screen's right edge, and
    // top becomes 0.
    EXPECT_EQ(app.shell.rect, (TwipsRect{6360, 0, 9000, 6000}));
    EXPECT_TRUE(app.shell.placedWhileHidden);
}

// The missing working folder is still kept as the document folder; only the change of current
// folder is skipped.
TEST_F(StartProgramTest, MissingWorkingFolderKeepsTheCurrentFolderAndGoesOn) {
    ScratchFolder launch;
    std::filesystem::current_path(launch.path());
    app.store.put("Directory", "WorkingDirectory", (launch.path() / "gone").string());
    StartProgram(app.ctx, {});
    EXPECT_EQ(std::filesystem::current_path(), launch.path());
    EXPECT_EQ(app.ctx.editor.documentFolder, (launch.path() / "gone").string() + "/");
    EXPECT_EQ(app.active()->caption(), "Untitled:1");
}

TEST_F(StartProgramTest, EmptyWorkingFolderIsReportedAtEachLoadAndTheStartGoesOn) {
    app.store.put("Directory", "WorkingDirectory", "");
    StartProgram(app.ctx, {});
    // The same message twice, once for each time the start loads the settings.
    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>(2, "Working Directory statements not found in INI file.")));
    EXPECT_EQ(app.active()->caption(), "Untitled:1");
}

TEST_F(StartProgramTest, CommandLineFilesOpenInOrderAfterUntitled) {
    ScratchFolder launch;
    WriteFile(launch.path() / "a.htm", "<P>a</P>");
    WriteFile(launch.path() / "b b.htm", "<P>b</P>");
    std::filesystem::current_path(launch.path());
    const std::string a = (launch.path() / "a.htm").string();
    const std::string b = (launch.path() / "b b.htm").string();

    // A relative argument names a file in the folder the program started in,
    // not in the working folder the start moves to.
    StartProgram(app.ctx, {a, "b b.htm"});

    // Windows come in creation order, Untitled:1 and then each argument, and the last one opened
    // is active.
    std::vector<DocumentView*> windows = app.shell.documentWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0]->caption(), "Untitled:1");
    EXPECT_EQ(windows[1]->caption(), a);
    EXPECT_EQ(windows[2]->caption(), b);
    EXPECT_EQ(windows[1]->editor().text(), "<P>a</P>");
    EXPECT_EQ(windows[2]->editor().text(), "<P>b</P>");
    EXPECT_EQ(app.active(), windows[2]);
    // After the files open, the current folder is the working folder, which is home here.
    EXPECT_EQ(std::filesystem::current_path(), home.path());
}

TEST_F(StartProgramTest, AnUnopenableCommandLineFileIsReportedAndTheRestStillOpen) {
    ScratchFolder launch;
    WriteFile(launch.path() / "ok.htm", "ok");
    const std::string missing = (launch.path() / "missing.htm").string();
    const std::string ok = (launch.path() / "ok.htm").string();
    StartProgram(app.ctx, {missing, ok});
    // The message names the missing path, and ok.htm still opens as the active second window.
    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{"Can't open file: " + missing}));
    ASSERT_EQ(app.shell.documentWindows().size(), 2u);
    EXPECT_EQ(app.active()->caption(), ok);
}

// A pipe, the zero device and a file far larger than memory on the command
// line: each is refused with its reason, the files after them still open.
TEST_F(StartProgramTest, PipesDevicesAndHugeFilesOnTheCommandLineAreRefused) {
    testing::TempFolder launch;
    const std::string pipe = testing::MakePipe(launch, "pipe.htm");
    testing::PipeReleaser releaser(pipe);
    const std::string huge = testing::MakeSparseFile(launch, "huge.htm", testing::kHundredGigabytes);
    const std::string ok = launch.write("ok.htm", "ok");
    StartProgram(app.ctx, {pipe, "/dev/zero", huge, ok});

    const std::string notAFile = "\n\nNot a regular file (a pipe, socket or device)";
    // The limit is shown in megabytes: MaxDocumentBytes() shifted right by 20.
    const std::string tooLarge = "\n\nFile too large (the largest document is " +
                                 std::to_string(MaxDocumentBytes() >> 20) + " MB)";
    EXPECT_EQ(app.messages.texts(),
              (std::vector<std::string>{"Can't open file: " + pipe + notAFile, "Can't open file: /dev/zero" + notAFile,
                                        "Can't open file: " + huge + tooLarge}));
    ASSERT_EQ(app.shell.documentWindows().size(), 2u);
    EXPECT_EQ(app.active()->caption(), ok);
    // The busy state is cleared after the refusals.
    EXPECT_FALSE(app.shell.busy);
}

// Start steps 6, 7 and 17: the start screen and the tip window by their
// settings, what closing them stores, and the wizard asked for by "For
// Beginners".
struct StartWindowsCase {
    const char* name;
    const char* mainMenuBox;  // nullptr: not stored
    const char* tipOfTheDay;
    // The answers the fake start screen and tip window give for their don't-show-again boxes.
    bool dontShowScreen;
    bool dontShowTip;
    // How many times each window must appear.
    int screens;
    int tips;
    const char* storedMainMenuBox;  // nullptr: still not stored
    const char* storedTipOfTheDay;
};

// Inherits the start fixture, so every case gets the same scratch HOME setup.
class StartWindowsTest : public StartProgramTest, public ::testing::WithParamInterface<StartWindowsCase> {};

TEST_P(StartWindowsTest, ShownByTheirSettingsAndTurnedOffWhenTicked) {
    const StartWindowsCase& c = GetParam();
    if (c.mainMenuBox) app.store.put("Miscellaneous", "MainMenuBox", c.mainMenuBox);
    if (c.tipOfTheDay) app.store.put("Miscellaneous", "TipOfTheDay", c.tipOfTheDay);
    app.shell.startScreenAnswer.dontShowAgain = c.dontShowScreen;
    app.shell.tipDontShowAgain = c.dontShowTip;
    StartProgram(app.ctx, {});

    EXPECT_EQ(app.shell.startScreens, c.screens);
    EXPECT_EQ(static_cast<int>(app.shell.tipsShown.size()), c.tips);
    auto stored = [&](const char* key) -> std::string {
        return app.store.has("Miscellaneous", key) ? app.store.get("Miscellaneous", key, "") : "(none)";
    };
    EXPECT_EQ(stored("MainMenuBox"), c.storedMainMenuBox ? c.storedMainMenuBox : "(none)");
    EXPECT_EQ(stored("TipOfTheDay"), c.storedTipOfTheDay ? c.storedTipOfTheDay : "(none)");
    // The tip counter is written only when a tip is shown.
    EXPECT_EQ(stored("DailyTipNumber"), c.tips ? "2" : "(none)");
    EXPECT_EQ(app.active()->caption(), "Untitled:1");
}

// Rows: absent or empty switches show both windows; ticking a box stores off for that window; off
// or any other word hides the window and leaves its stored text as it was; OnlyTheTip shows just
// the tip, and ticking it stores off.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartWindowsTest,
    ::testing::Values(StartWindowsCase{"FirstStart", nullptr, nullptr, false, false, 1, 1, nullptr, nullptr},
                      StartWindowsCase{"BothTicked", nullptr, nullptr, true, true, 1, 1, "off", "off"},
                      StartWindowsCase{"EmptyMeansOn", "", "", false, false, 1, 1, "", ""},
                      StartWindowsCase{"BothOff", "off", "off", false, false, 0, 0, "off", "off"},
                      StartWindowsCase{"OtherWordsAreOff", "yes", "yes", false, false, 0, 0, "yes", "yes"},
                      StartWindowsCase{"OnlyTheTip", "off", "on", false, true, 0, 1, "off", "off"}),
    [](const ::testing::TestParamInfo<StartWindowsCase>& info) { return std::string(info.param.name); });

// The tips file is read from the shell's program folder; counter 2 shows the second line without
// its CRLF and stores 3.
TEST_F(StartProgramTest, TheStartShowsTheTipFromTheProgramFolder) {
    ScratchFolder program;
    WriteFile(program.path() / "tips.txt", "first\r\nsecond\r\nthird\r\n");
    app.shell.folder = program.slashed();
    app.store.put("Miscellaneous", "DailyTipNumber", "2");
    StartProgram(app.ctx, {});
    EXPECT_EQ(app.shell.tipsShown, (std::vector<std::string>{"second"}));
    EXPECT_EQ(app.store.get("Miscellaneous", "DailyTipNumber", ""), "3");
}

// "For Beginners": after the first window is set up and the command-line
// files are open, Untitled:1 holds a single space and the wizard opens over
// it, not over the opened file.
TEST_F(StartProgramTest, ForBeginnersOpensTheWizardOverUntitledOne) {
    ScratchFolder launch;
    WriteFile(launch.path() / "a.htm", "<P>a</P>");
    const std::string a = (launch.path() / "a.htm").string();
    app.shell.startScreenAnswer.forBeginners = true;
    StartProgram(app.ctx, {a});

    ASSERT_EQ(app.shell.wizardsShown.size(), 1u);
    // The wizard targets slot 1, whose text is a single space, while the command-line file in slot
    // 2 keeps its text.
    EXPECT_EQ(app.shell.wizardsShown[0], (std::pair<int, std::string>{1, " "}));
    EXPECT_EQ(app.shell.window(2)->editor().text(), "<P>a</P>");
    // The request flag is cleared once the wizard has opened.
    EXPECT_FALSE(app.ctx.beginnerWizardRequested);
}

// Without For Beginners no wizard opens, and Untitled:1 keeps its new page text.
TEST_F(StartProgramTest, StartEditorOpensNoWizard) {
    StartProgram(app.ctx, {});
    EXPECT_TRUE(app.shell.wizardsShown.empty());
    EXPECT_NE(app.editor().text(), " ");
}

}  // namespace
}  // namespace quillane
