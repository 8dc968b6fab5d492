/*
 * Checks how LoadSettings fills the in-memory Settings from a section/key store, and how
 * SaveSettings, SaveMenuSystem and SaveWindowGeometry write values back, using TestApp fakes whose
 * screen is 15360 by 11520 twips. Loading turns stored text into folders, numbers, switches and
 * menu sets. It falls back to screen-based or built-in defaults, and it leaves memory untouched
 * when a number does not fit in 16 bits. Saving writes only what the page or window supplies, and
 * the file-backed tests check that a real settings file keeps every untouched byte. A counting
 * store then checks that each save call writing several keys reaches the disk once.
 */
#include "app/settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/recent_files.h"
#include "app/scoped_environment.h"
#include "app/settings/file_settings_backend.h"
#include "app/shell_operations.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::ScopedHome;
using testing::ScratchFolder;
using testing::TestApp;

// Expected folder after loading: the ScopedHome value used below, with the trailing slash that
// loading adds to folders.
constexpr const char* kHome = "/home/quill/";

// Each test gets HOME set to /home/quill and a fresh fake app, and s refers into that app's
// Settings, so the assertions read what LoadSettings just wrote.
class LoadSettingsTest : public ::testing::Test {
protected:
    ScopedHome home{"/home/quill"};
    TestApp app;
    Settings& s = app.ctx.settings;
    // Writes straight into the fake store that LoadSettings reads from; a later put to the same
    // key replaces the earlier value, which the row loops rely on.
    void put(const char* section, const char* key, const std::string& value) { app.store.put(section, key, value); }
};

// With nothing stored, every value comes from defaults, and loading must neither show a message
// nor put anything into the store.
TEST_F(LoadSettingsTest, FreshStoreGivesTheDefaultsAndWritesNothing) {
    LoadSettings(app.ctx);
    EXPECT_EQ(s.WorkingDirectory, kHome);
    EXPECT_EQ(s.ImageDirectory, kHome);
    EXPECT_EQ(s.FontName, "MS Sans Serif");
    EXPECT_EQ(s.FontSize, 10);
    for (const std::string* path : {&s.Browser, &s.Browser2, &s.ImageMapper, &s.FTPClient, &s.PrinterProgram})
        EXPECT_EQ(*path, "c:\\");
    // Two thirds of the fake 15360 x 11520 screen, centred.
    EXPECT_EQ(s.LeftXCoord, 2560);
    // Worked numbers: 10240 and 7680 are two thirds of each side, and centring gives (15360 -
    // 10240) / 2 = 2560 across and (11520 - 7680) / 2 = 1920 down.
    EXPECT_EQ(s.LeftYCoord, 1920);
    EXPECT_EQ(s.WindowXSize, 10240);
    EXPECT_EQ(s.WindowYSize, 7680);
    // Each of these switches defaults to on (1) when its key is absent.
    for (std::int16_t sw : {s.TipOfTheDay, s.ColorTags, s.QuoteColorTags, s.TableColorTags, s.WordWrap,
                            s.BeginnerTableWizard})
        EXPECT_EQ(sw, 1);
    EXPECT_EQ(s.MenuSystem, "");
    // HTML3Menu defaults to off, while the other menu strings default to empty.
    EXPECT_EQ(s.HTML3Menu, "off");
    EXPECT_EQ(s.StructMenu, "");
    EXPECT_EQ(s.JavaMenu, "");
    EXPECT_EQ(s.FavoriteURLs[1], "");
    EXPECT_EQ(s.ButtonText[4], "");
    // Loading only reads the store, even when it falls back to defaults.
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_TRUE(app.store.values.empty());
}

TEST_F(LoadSettingsTest, FoldersResolveToTheHomeFolderOrGainATrailingSlash) {
    struct Row {
        std::string stored;
        std::string loaded;
    };
    const Row rows[] = {
        {"c:\\", kHome}, {"/srv/site", "/srv/site/"}, {"/srv/site/", "/srv/site/"}, {"/", "/"}};
    for (const Row& r : rows) {
        // Both folder keys are overwritten on every row and the same app is loaded again, so each
        // row also checks that loading replaces the previous row's values.
        put("Directory", "WorkingDirectory", r.stored);
        put("Directory", "ImageDirectory", r.stored);
        LoadSettings(app.ctx);
        EXPECT_EQ(s.WorkingDirectory, r.loaded) << r.stored;
        EXPECT_EQ(s.ImageDirectory, r.loaded) << r.stored;
    }
}

TEST_F(LoadSettingsTest, ProgramPathsAreKeptAsStored) {
    put("Apps", "Browser", "/usr/bin/firefox");
    put("Apps", "PrinterProgram", "lpr");
    LoadSettings(app.ctx);
    EXPECT_EQ(s.Browser, "/usr/bin/firefox");
    EXPECT_EQ(s.PrinterProgram, "lpr");
    EXPECT_EQ(s.Browser2, "c:\\");
}

// Each row uses a new TestApp, so only the row's key is stored and the other three window keys are
// absent.
TEST_F(LoadSettingsTest, WindowGeometryTakesTheLeadingNumberAndFallsBackToTheScreen) {
    struct Row {
        const char* key;
        const char* stored;
        // Pointer to the Settings member the row checks, so one loop covers all four keys.
        std::int16_t Settings::*member;
        std::int16_t loaded;
    };
    // Rows: a leading space or minus sign is accepted, text with no leading number reads as 0, a
    // size of 0 or of no number falls back to the screen's width or height, and 32767 is kept as
    // is.
    const Row rows[] = {
        {"LeftXCoord", " 1200", &Settings::LeftXCoord, 1200},
        {"LeftYCoord", "-5", &Settings::LeftYCoord, -5},
        {"LeftXCoord", "abc", &Settings::LeftXCoord, 0},
        {"WindowXSize", "0", &Settings::WindowXSize, 15360},    // the fake screen's width
        {"WindowXSize", "abc", &Settings::WindowXSize, 15360},
        {"WindowYSize", "", &Settings::WindowYSize, 11520},     // and height
        {"WindowYSize", " 7000", &Settings::WindowYSize, 7000},
        {"WindowXSize", "32767", &Settings::WindowXSize, 32767},
    };
    for (const Row& r : rows) {
        TestApp fresh;
        fresh.store.put("Window", r.key, r.stored);
        LoadSettings(fresh.ctx);
        EXPECT_EQ(fresh.ctx.settings.*r.member, r.loaded) << r.key << "=" << r.stored;
    }
}

// Only a store with no place at all gets the first-start place; each key that
// is there makes the others take their own defaults.
TEST_F(LoadSettingsTest, FirstStartPlaceOnlyWithoutAnyWindowKey) {
    // Every key with every value, one key at a time: the absent positions read 0 and the absent
    // sizes 5000, while the present key follows the previous test's rules; for example
    // WindowXSize=0 gives width 15360 with height 5000.
    for (const char* key : {"LeftXCoord", "LeftYCoord", "WindowXSize", "WindowYSize"}) {
        for (const char* stored : {"0", "1", ""}) {
            SCOPED_TRACE(std::string(key) + "=" + stored);
            TestApp fresh;
            fresh.store.put("Window", key, stored);
            LoadSettings(fresh.ctx);
            const Settings& loaded = fresh.ctx.settings;
            const bool width = std::string(key) == "WindowXSize";
            const bool height = std::string(key) == "WindowYSize";
            // Only the text 1 reads back as a nonzero number; 0 and empty both read as 0 here.
            const int number = std::string(stored) == "1" ? 1 : 0;
            EXPECT_EQ(loaded.LeftXCoord, std::string(key) == "LeftXCoord" ? number : 0);
            EXPECT_EQ(loaded.LeftYCoord, std::string(key) == "LeftYCoord" ? number : 0);
            EXPECT_EQ(loaded.WindowXSize, width ? (number ? 1 : 15360) : 5000);
            EXPECT_EQ(loaded.WindowYSize, height ? (number ? 1 : 11520) : 5000);
        }
    }

    // Centred on the primary screen's usable area, wherever it lies.
    TestApp panel;
    // Two usable areas; the expected rectangle is two thirds of the first one, centred in it:
    // width 15360 * 2 / 3 = 10240, height 10920 * 2 / 3 = 7280, left -15360 + (15360 - 10240) / 2
    // = -12800, top 600 + (10920 - 7280) / 2 = 2420.
    panel.shell.screens = {{-15360, 600, 15360, 10920}, {0, 0, 28800, 16200}};
    LoadSettings(panel.ctx);
    const Settings& loaded = panel.ctx.settings;
    EXPECT_EQ((TwipsRect{loaded.LeftXCoord, loaded.LeftYCoord, loaded.WindowXSize, loaded.WindowYSize}),
              (TwipsRect{-12800, 2420, 10240, 7280}));
}

// Values set before loading show which fields keep their in-memory value when the stored number
// lies outside -32768..32767.
TEST_F(LoadSettingsTest, NumbersBeyondSixteenBitsLeaveTheValueInMemory) {
    s.LeftXCoord = 77;
    s.FontSize = 12;
    put("Window", "LeftXCoord", "40000");
    put("Window", "LeftYCoord", "-40000");
    put("Window", "WindowXSize", "99999");
    put("Font", "FontSize", "70000");
    put("Window", "WindowYSize", " 6000");  // the steps after the overflow still run
    LoadSettings(app.ctx);
    // 40000 is too large, so 77 stays; LeftYCoord and WindowXSize likewise keep the values memory
    // already held, and FontSize keeps 12.
    EXPECT_EQ(s.LeftXCoord, 77);
    EXPECT_EQ(s.LeftYCoord, 0);
    EXPECT_EQ(s.WindowXSize, 5000);
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_EQ(s.WindowYSize, 6000);
}

// A screen wider than 32767 twips does not fit the 16-bit width, so the fall-back for
// WindowXSize=0 is capped at 32767 rather than 57600.
TEST_F(LoadSettingsTest, WidthOfAScreenBeyondSixteenBitsIsClamped) {
    struct WideShell : testing::FakeShell {
        int screenWidthTwips() const override { return 57600; }  // 3840 pixels at 15 twips each
    };
    WideShell shell;
    // A context built on the wide shell but sharing the fixture's store, so the put below reaches
    // it.
    AppContext ctx(Platform{shell, app.messages, app.dialogs, app.store, app.launcher, app.clipboard, app.clock,
                            app.help}, QuillaneShellOperations());
    put("Window", "WindowXSize", "0");
    LoadSettings(ctx);
    EXPECT_EQ(ctx.settings.WindowXSize, 32767);
}

// Matching is exact and case-sensitive: On and yes both read as off, while an empty value counts
// as on.
TEST_F(LoadSettingsTest, SwitchesAreOnForOnOrEmptyAndOffForAnyOtherWord) {
    struct Row {
        const char* stored;
        std::int16_t loaded;
    };
    const Row rows[] = {{"on", 1}, {"", 1}, {"off", 0}, {"yes", 0}, {"On", 0}};
    const char* keys[] = {"TipOfTheDay", "BeginnerTableWizard", "ColorTags", "TableColorTags", "QuoteColorTags",
                          "WordWrap", "Recovery"};
    for (const Row& r : rows) {
        // Every switch key gets the row's value before a single load, including Recovery, which
        // the defaults test does not check.
        for (const char* key : keys) put("Miscellaneous", key, r.stored);
        LoadSettings(app.ctx);
        for (std::int16_t sw : {s.TipOfTheDay, s.ColorTags, s.QuoteColorTags, s.TableColorTags, s.WordWrap,
                                s.BeginnerTableWizard, s.Recovery})
            EXPECT_EQ(sw, r.loaded) << '"' << r.stored << '"';
    }
}

// At a level other than custom only HTML3Menu is read; StructMenu and JavaMenu stay empty even
// though they are stored.
TEST_F(LoadSettingsTest, CustomMenuSetIsReadOnlyForTheCustomLevel) {
    put("Menu", "StructMenu", "on");
    put("Menu", "JavaMenu", "on");
    put("Menu", "HTML3Menu", "on");
    put("Menu", "MenuSystem", "advanced");
    LoadSettings(app.ctx);
    EXPECT_EQ(s.MenuSystem, "advanced");
    EXPECT_EQ(s.HTML3Menu, "on");
    EXPECT_EQ(s.StructMenu, "");
    EXPECT_EQ(s.JavaMenu, "");

    // Setting the stored level to custom on the same store makes the groups load, and groups never
    // stored come back as off.
    put("Menu", "MenuSystem", "custom");
    LoadSettings(app.ctx);
    EXPECT_EQ(s.StructMenu, "on");
    EXPECT_EQ(s.JavaMenu, "on");
    for (const std::string* group : {&s.AnchorMenu, &s.FormsMenu, &s.TablesMenu, &s.NetscapeMenu, &s.IEMenu})
        EXPECT_EQ(*group, "off");
}

// Favorite URLs and user buttons are numbered keys that land at the same index in their arrays;
// index 2 shows that an unstored URL reads as empty.
TEST_F(LoadSettingsTest, FavoriteUrlsAndUserButtonsAreRead) {
    put("Favorite URLs", "URL1", "http://one.example/");
    put("Favorite URLs", "URL15", "http://fifteen.example/");
    put("Toolbox", "ButtonText4", "Sig");
    put("Toolbox", "ButtonInsText4", "<ADDRESS>me</ADDRESS>");
    put("Toolbox", "ButtonText8", "HR");
    put("Toolbox", "ButtonInsText8", "<HR>");
    LoadSettings(app.ctx);
    EXPECT_EQ(s.FavoriteURLs[1], "http://one.example/");
    EXPECT_EQ(s.FavoriteURLs[2], "");
    EXPECT_EQ(s.FavoriteURLs[15], "http://fifteen.example/");
    EXPECT_EQ(s.ButtonText[4], "Sig");
    EXPECT_EQ(s.ButtonInsText[4], "<ADDRESS>me</ADDRESS>");
    EXPECT_EQ(s.ButtonText[8], "HR");
    EXPECT_EQ(s.ButtonInsText[8], "<HR>");
}

// At most one message per load: an empty working folder is reported first, and then the image
// folder is not reported even if it is empty too.
TEST_F(LoadSettingsTest, EmptyStoredFoldersGiveOneMessageWorkingFolderFirst) {
    struct Row {
        const char* working;
        const char* image;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"", "", {"Working Directory statements not found in INI file."}},
        {"", "/srv/img", {"Working Directory statements not found in INI file."}},
        {"/srv/site", "", {"Image Directory statements not found in INI file."}},
        {"/srv/site", "/srv/img", {}},
    };
    for (const Row& r : rows) {
        TestApp fresh;
        fresh.store.put("Directory", "WorkingDirectory", r.working);
        fresh.store.put("Directory", "ImageDirectory", r.image);
        LoadSettings(fresh.ctx);
        EXPECT_EQ(fresh.messages.texts(), r.messages) << r.working << " | " << r.image;
        // An empty stored folder stays empty instead of becoming the home folder, while a set one
        // gains its trailing slash.
        EXPECT_EQ(fresh.ctx.settings.WorkingDirectory, r.working[0] ? std::string(r.working) + "/" : "");
    }
}

// Loading also pushes the font to the active document's editor; with no document window open it
// only fills memory.
TEST_F(LoadSettingsTest, EditorFontReachesTheActiveDocument) {
    LoadSettings(app.ctx);  // no document: the font step has no target
    EXPECT_EQ(s.FontName, "MS Sans Serif");

    // Opens document slot 1 in the fake shell so that there is an active editor to receive the
    // font.
    app.shell.createDocumentWindow(1);
    put("Font", "FontName", "DejaVu Sans Mono");
    put("Font", "FontSize", "14");
    LoadSettings(app.ctx);
    EXPECT_EQ(app.editor().fontName, "DejaVu Sans Mono");
    EXPECT_EQ(app.editor().fontSize, 14);
    // Loading sets the face and size and leaves bold off.
    EXPECT_FALSE(app.editor().fontBold);

    // A size of nothing, zero, below zero or beyond 16 bits leaves the editor
    // at the size it had; the name still changes.
    for (const char* size : {"abc", "0", "-3", "70000"}) {
        // Reset before each pass so that the expected 14 comes from the value in memory, not from
        // the previous pass.
        s.FontSize = 14;
        put("Font", "FontName", std::string("Face ") + size);
        put("Font", "FontSize", size);
        LoadSettings(app.ctx);
        EXPECT_EQ(app.editor().fontName, std::string("Face ") + size);
        EXPECT_EQ(app.editor().fontSize, 14) << size;
    }
    EXPECT_EQ(s.FontSize, 14);  // 70000 does not fit: the value in memory stays

    // With no usable size before either, the editor gets the default size.
    s.FontSize = 0;
    put("Font", "FontSize", "none");
    LoadSettings(app.ctx);
    EXPECT_EQ(app.editor().fontSize, 10);
}

class SaveSettingsTest : public ::testing::Test {
protected:
    TestApp app;
    std::string stored(const char* section, const char* key) { return app.store.get(section, key, "<none>"); }
};

// Page fields left empty, here browser and working folder, do not overwrite keys already in the
// store; filled fields are written as typed.
TEST_F(SaveSettingsTest, EmptyTextFieldsKeepTheStoredValue) {
    app.store.put("Apps", "Browser", "/usr/bin/firefox");
    app.store.put("Directory", "WorkingDirectory", "/srv/site");
    SettingsPageFields page;
    page.imageDirectory = "/srv/img";
    page.fontName = "Courier";
    page.fontSize = "12";
    page.browser2 = "/usr/bin/lynx";
    page.imageMapper = "gimp";
    page.ftpClient = "filezilla";
    page.printerProgram = "lpr";
    SaveSettings(app.ctx, page);
    EXPECT_EQ(stored("Apps", "Browser"), "/usr/bin/firefox");
    EXPECT_EQ(stored("Directory", "WorkingDirectory"), "/srv/site");
    EXPECT_EQ(stored("Directory", "ImageDirectory"), "/srv/img");
    EXPECT_EQ(stored("Font", "FontName"), "Courier");
    EXPECT_EQ(stored("Font", "FontSize"), "12");
    EXPECT_EQ(stored("Apps", "Browser2"), "/usr/bin/lynx");
    EXPECT_EQ(stored("Apps", "ImageMapper"), "gimp");
    EXPECT_EQ(stored("Apps", "FTPClient"), "filezilla");
    EXPECT_EQ(stored("Apps", "PrinterProgram"), "lpr");
}

// Check boxes store on or off; the hide-rarely-used box stores the opposite into HTML3Menu, so
// true writes off and false writes on.
TEST_F(SaveSettingsTest, CheckBoxesWriteOnOffAndTheHideBoxTheInverse) {
    SettingsPageFields page;
    page.tipOfTheDay = false;
    page.colorTags = true;
    page.quoteColorTags = false;
    page.tableColorTags = true;
    page.wordWrap = false;
    page.beginnerTableWizard = true;
    page.hideRarelyUsed = true;
    SaveSettings(app.ctx, page);
    EXPECT_EQ(stored("Miscellaneous", "TipOfTheDay"), "off");
    EXPECT_EQ(stored("Miscellaneous", "ColorTags"), "on");
    EXPECT_EQ(stored("Miscellaneous", "QuoteColorTags"), "off");
    EXPECT_EQ(stored("Miscellaneous", "TableColorTags"), "on");
    EXPECT_EQ(stored("Miscellaneous", "WordWrap"), "off");
    EXPECT_EQ(stored("Miscellaneous", "BeginnerTableWizard"), "on");
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "off");

    page.hideRarelyUsed = false;
    SaveSettings(app.ctx, page);
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "on");
}

// At the custom level the whole set of menu groups is copied from memory into the store, but
// HTML3Menu comes from the hide box, not from memory.
TEST_F(SaveSettingsTest, MenuSystemCustomStoresTheSetThenTheHideBoxOverridesHtml3) {
    Settings& s = app.ctx.settings;
    s.HTML3Menu = "off";  // as the custom-menu dialog left it
    s.StructMenu = "on";
    s.AnchorMenu = "off";
    s.FormsMenu = "on";
    s.TablesMenu = "off";
    s.NetscapeMenu = "on";
    s.IEMenu = "off";
    s.JavaMenu = "on";
    SaveMenuSystem(app.ctx, {MenuLevelOption::Custom, /*hideRarelyUsed=*/false});
    EXPECT_EQ(s.MenuSystem, "custom");
    EXPECT_EQ(stored("Menu", "MenuSystem"), "custom");
    // Memory held off, yet on is stored because the hide box was false.
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "on");
    EXPECT_EQ(stored("Menu", "StructMenu"), "on");
    EXPECT_EQ(stored("Menu", "AnchorMenu"), "off");
    EXPECT_EQ(stored("Menu", "FormsMenu"), "on");
    EXPECT_EQ(stored("Menu", "TablesMenu"), "off");
    EXPECT_EQ(stored("Menu", "NetscapeMenu"), "on");
    EXPECT_EQ(stored("Menu", "IEMenu"), "off");
    EXPECT_EQ(stored("Menu", "JavaMenu"), "on");

    s.HTML3Menu = "on";
    SaveMenuSystem(app.ctx, {MenuLevelOption::Custom, /*hideRarelyUsed=*/true});
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "off");
}

// Each level gets a fresh app so the store starts empty; has() then shows that no custom group is
// written, even with StructMenu on in memory.
TEST_F(SaveSettingsTest, MenuSystemOtherLevelsStoreNoCustomSet) {
    struct Row {
        MenuLevelOption option;
        const char* level;
    };
    const Row rows[] = {{MenuLevelOption::Beginner, "beginner"},
                        {MenuLevelOption::Intermediate, "intermediate"},
                        {MenuLevelOption::Advanced, "advanced"}};
    for (const Row& r : rows) {
        TestApp fresh;
        fresh.ctx.settings.StructMenu = "on";
        SaveMenuSystem(fresh.ctx, {r.option, true});
        EXPECT_EQ(fresh.ctx.settings.MenuSystem, r.level);
        EXPECT_EQ(fresh.store.get("Menu", "MenuSystem", "<none>"), r.level);
        // The hide box is true in every row, so HTML3Menu is stored as off.
        EXPECT_EQ(fresh.store.get("Menu", "HTML3Menu", "<none>"), "off");
        EXPECT_FALSE(fresh.store.has("Menu", "StructMenu"));
    }
}

// Without a selected level, the level already in memory is kept and stored, and HTML3Menu follows
// the hide box.
TEST_F(SaveSettingsTest, MenuSystemWithoutASelectedLevelStoresTheLevelInMemory) {
    app.ctx.settings.MenuSystem = "intermediate";
    SaveMenuSystem(app.ctx, {MenuLevelOption::None, false});
    EXPECT_EQ(app.ctx.settings.MenuSystem, "intermediate");
    EXPECT_EQ(stored("Menu", "MenuSystem"), "intermediate");
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "on");
}

// The fake window's rectangle is written as four keys: non-negative numbers with a leading space,
// negative ones with a minus sign.
TEST_F(SaveSettingsTest, WindowGeometryIsWrittenAsNumberTextAndReadsBack) {
    app.shell.rect = {1200, -5, 9000, 0};
    SaveWindowGeometry(app.ctx);
    EXPECT_EQ(stored("Window", "LeftXCoord"), " 1200");
    EXPECT_EQ(stored("Window", "LeftYCoord"), "-5");
    EXPECT_EQ(stored("Window", "WindowXSize"), " 9000");
    EXPECT_EQ(stored("Window", "WindowYSize"), " 0");
    // Exactly these four keys; saving the geometry touches nothing else.
    EXPECT_EQ(app.store.values.size(), 4u);

    // Reading back, the zero height is not kept and falls back to the screen height 11520.
    LoadSettings(app.ctx);
    EXPECT_EQ(app.ctx.settings.LeftXCoord, 1200);
    EXPECT_EQ(app.ctx.settings.LeftYCoord, -5);
    EXPECT_EQ(app.ctx.settings.WindowXSize, 9000);
    EXPECT_EQ(app.ctx.settings.WindowYSize, 11520);
}

// The program's flows over a settings file on disk.
class SettingsFileTest : public ::testing::Test {
protected:
    // The disk tests get their own HOME and a scratch folder for the settings file; path is only a
    // name until a test creates something there.
    ScopedHome home{"/home/quill"};
    ScratchFolder dir;
    std::filesystem::path path = dir.path() / "Quillane.ini";
    TestApp app;

    // Reads the whole file as raw bytes, so line endings and high bytes are compared exactly.
    std::string fileBytes() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the file with exactly these bytes, with no newline translation.
    void writeFile(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
    // Same fakes as TestApp but with the given store, so LoadSettings and the saves go through a
    // file-backed store.
    AppContext contextWith(SettingsBackend& store) {
        return AppContext(Platform{app.shell, app.messages, app.dialogs, store, app.launcher, app.clipboard,
                                   app.clock, app.help}, QuillaneShellOperations());
    }
    // The Settings page as the Preferences dialog fills it from memory.
    static SettingsPageFields PageOf(const Settings& s) {
        SettingsPageFields page;
        page.workingDirectory = s.WorkingDirectory;
        page.imageDirectory = s.ImageDirectory;
        page.fontName = s.FontName;
        // FontSize appears on the page as its decimal text.
        page.fontSize = std::to_string(s.FontSize);
        page.browser = s.Browser;
        page.browser2 = s.Browser2;
        page.imageMapper = s.ImageMapper;
        page.ftpClient = s.FTPClient;
        page.printerProgram = s.PrinterProgram;
        page.tipOfTheDay = s.TipOfTheDay != 0;
        page.colorTags = s.ColorTags != 0;
        page.quoteColorTags = s.QuoteColorTags != 0;
        page.tableColorTags = s.TableColorTags != 0;
        page.wordWrap = s.WordWrap != 0;
        page.beginnerTableWizard = s.BeginnerTableWizard != 0;
        // The hide box is the inverse of HTML3Menu, matching what the save writes.
        page.hideRarelyUsed = s.HTML3Menu != "on";
        return page;
    }
};

// The file mixes comments, blank lines, CRLF endings, high bytes, values containing = and commas,
// and sections and keys the program does not use; after one load and one save with two changes,
// only those two lines may differ.
TEST_F(SettingsFileTest, LoadAndSaveChangeOnlyTheLinesOfChangedValues) {
    const std::string before =
        "; My Quillane settings\r\n"
        "\r\n"
        "[Directory]\r\n"
        "WorkingDirectory=/srv/site/\r\n"
        "ImageDirectory=/srv/site/img/\r\n"
        "[Font]\r\n"
        "FontName=DejaVu Sans Mono\r\n"
        "FontSize=10\r\n"
        "[Apps]\r\n"
        "Browser=/usr/bin/caf\xE9\r\n"
        "Browser2=/opt/\xFF\xFE\x80/w3m\r\n"
        "ImageMapper=gimp\r\n"
        "FTPClient=ftp\r\n"
        "PrinterProgram=lpr\r\n"
        "# kept for later: Browser3=/usr/bin/links\r\n"
        "\r\n"
        "[Miscellaneous]\r\n"
        "TipOfTheDay=off\r\n"
        "ColorTags=on\r\n"
        "QuoteColorTags=on\r\n"
        "TableColorTags=on\r\n"
        "WordWrap=on\r\n"
        "BeginnerTableWizard=on\r\n"
        "MainMenuBox=off\r\n"
        "[Menu]\r\n"
        "MenuSystem=custom\r\n"
        "HTML3Menu=off\r\n"
        "[Favorite URLs]\r\n"
        "URL1=http://one.example/?a=1,b=2\r\n"
        "[Plugins of another version]\r\n"
        "Spell=on\r\n";
    writeFile(before);
    {
        // The block destroys the store and context before the file is read back, so the comparison
        // sees what the store has left on disk.
        FileSettingsBackend store(path.string());
        AppContext ctx = contextWith(store);
        LoadSettings(ctx);
        const Settings& s = ctx.settings;
        // High bytes, and everything after the first = in a value, come back unchanged.
        EXPECT_EQ(s.Browser, "/usr/bin/caf\xE9");
        EXPECT_EQ(s.Browser2, "/opt/\xFF\xFE\x80/w3m");
        EXPECT_EQ(s.FavoriteURLs[1], "http://one.example/?a=1,b=2");
        EXPECT_EQ(s.TipOfTheDay, 0);

        // The user changes the font size and the word wrap box, nothing else.
        SettingsPageFields page = PageOf(s);
        page.fontSize = "12";
        page.wordWrap = false;
        // PageOf(s) mirrors memory, so any other key SaveSettings writes must put back the same
        // text it found.
        SaveSettings(ctx, page);
    }
    std::string after = before;
    // Each search target is 11 characters long, so the replacements are exact and the expected
    // file differs only in those two values.
    after.replace(after.find("FontSize=10"), 11, "FontSize=12");
    after.replace(after.find("WordWrap=on"), 11, "WordWrap=off");
    EXPECT_EQ(fileBytes(), after);
}

// A FIFO where the file should be must load like a missing file, and must still be a FIFO after
// both saves.
TEST_F(SettingsFileTest, PipeInPlaceOfTheFileGivesTheDefaultsAndStaysAPipe) {
    // Mode 0644; ASSERT stops the test if the pipe cannot be made.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    FileSettingsBackend store(path.string());
    AppContext ctx = contextWith(store);
    LoadSettings(ctx);
    // The same as with no file at all.
    FileSettingsBackend none((dir.path() / "missing.ini").string());
    AppContext fresh = contextWith(none);
    LoadSettings(fresh);
    // Same geometry as the missing-file load, so the pipe's contents played no part.
    EXPECT_EQ(ctx.settings.WindowXSize, fresh.settings.WindowXSize);
    EXPECT_EQ(ctx.settings.LeftXCoord, fresh.settings.LeftXCoord);
    EXPECT_EQ(ctx.settings.Browser, "c:\\");
    // A window rectangle for SaveWindowGeometry to write, so both saves attempt a write.
    app.shell.rect = {1200, 300, 9000, 7000};
    SaveWindowGeometry(ctx);
    SaveSettings(ctx, PageOf(ctx.settings));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// Counts how often a store would reach the disk: each put outside a batch and
// each end of an outermost batch.
class CountingStore : public testing::MemorySettings {
public:
    // Every put lands in memory; only a put outside any batch counts as a disk write.
    void put(const std::string& section, const std::string& key, const std::string& value) override {
        MemorySettings::put(section, key, value);
        if (depth == 0) ++writes;
    }
    void beginBatch() override { ++depth; }
    // Only closing the outermost batch counts, so nested batches add one write in total.
    void endBatch() override {
        if (--depth == 0) ++writes;
    }
    int depth = 0;
    int writes = 0;
};

// Each save call writes more than one key yet must reach the disk once; AddToRecentFiles is called
// four times and gives one write per call.
TEST(SettingsWritesTest, EachSaveOfManyKeysReachesTheDiskOnce) {
    struct Row {
        const char* what;
        std::function<void(AppContext&)> save;
        int writes;
    };
    const Row rows[] = {
        {"SaveSettings", [](AppContext& ctx) { SaveSettings(ctx, SettingsPageFields{}); }, 1},
        {"SaveMenuSystem", [](AppContext& ctx) { SaveMenuSystem(ctx, {MenuLevelOption::Custom, true}); }, 1},
        {"SaveWindowGeometry", [](AppContext& ctx) { SaveWindowGeometry(ctx); }, 1},
        {"AddToRecentFiles",
         [](AppContext& ctx) {
             for (const char* page : {"/a.htm", "/b.htm", "/c.htm", "/d.htm"}) AddToRecentFiles(ctx, page);
         },
         4},  // one write for each file added
    };
    for (const Row& r : rows) {
        TestApp app;
        // A fresh counting store per row keeps the counts apart.
        CountingStore store;
        AppContext ctx(Platform{app.shell, app.messages, app.dialogs, store, app.launcher, app.clipboard, app.clock,
                                app.help}, QuillaneShellOperations());
        r.save(ctx);
        // More than one key is written, so a count of one shows batching rather than a single put.
        EXPECT_GT(store.values.size(), 1u) << r.what;
        EXPECT_EQ(store.writes, r.writes) << r.what;
    }
}

}  // namespace
}  // namespace quillane
