#include "app/preferences/preferences_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "app/preferences/favorite_url_list.h"
#include "app/preferences/preference_browsing.h"
#include "app/scoped_environment.h"
#include "app/toolbar_commands.h"
#include "app/user_levels.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::ScopedHome;
using testing::TestApp;

// Members are built in declaration order, so home is set before app is built and s refers to the
// settings of an app that already exists.
class PreferencesTest : public ::testing::Test {
protected:
    ScopedHome home{"/home/quill"};
    TestApp app;
    Settings& s = app.ctx.settings;

    void put(const char* section, const char* key, const std::string& value) { app.store.put(section, key, value); }
    std::string stored(const char* section, const std::string& key) const {
        return app.store.get(section, key, "<none>");
    }
    // The store as it is, to compare before and after.
    std::map<std::pair<std::string, std::string>, std::string> snapshot() const { return app.store.values; }
};

TEST_F(PreferencesTest, OpeningShowsWhatIsStored) {
    put("Directory", "WorkingDirectory", "/srv/site");
    put("Font", "FontName", "DejaVu Sans Mono");
    put("Font", "FontSize", "12");
    put("Apps", "Browser", "/usr/bin/firefox");
    put("Miscellaneous", "WordWrap", "off");
    put("Miscellaneous", "ColorTags", "off");
    put("Menu", "HTML3Menu", "on");
    put("Menu", "MenuSystem", "intermediate");
    put("Toolbox", "ButtonText5", "Sig");
    put("Toolbox", "ButtonInsText5", "-- me");
    put("Favorite URLs", "URL2", "http://b.example/");
    // A stale in-memory font name shows that opening reads the font from the store, not from
    // Settings.
    s.FontName = "stale";

    const PreferencesFields f = OpenPreferences(app.ctx);
    // The stored folder gains a trailing slash; the unstored image folder comes from the home
    // folder the fixture set.
    EXPECT_EQ(f.settings.workingDirectory, "/srv/site/");
    EXPECT_EQ(f.settings.imageDirectory, "/home/quill/");
    EXPECT_EQ(f.settings.fontName, "DejaVu Sans Mono");
    EXPECT_EQ(f.settings.fontSize, "12");
    EXPECT_EQ(f.settings.browser, "/usr/bin/firefox");
    // Programs that are not set show empty boxes, not the store's "c:\".
    EXPECT_EQ(f.settings.browser2, "");
    EXPECT_EQ(f.settings.printerProgram, "");
    EXPECT_FALSE(f.settings.wordWrap);
    EXPECT_FALSE(f.settings.colorTags);
    // Boxes with nothing stored open ticked.
    EXPECT_TRUE(f.settings.quoteColorTags);
    EXPECT_TRUE(f.settings.tipOfTheDay);
    // HTML3Menu is stored "on", so the rarely used groups are shown and the box is clear on both
    // pages.
    EXPECT_FALSE(f.settings.hideRarelyUsed);
    EXPECT_FALSE(f.menuSystem.hideRarelyUsed);
    EXPECT_EQ(f.menuSystem.level, MenuLevelOption::Intermediate);
    // buttons[1] holds toolbox entry 5, so buttons[0] is entry 4, as the custom-button case below
    // also shows.
    EXPECT_EQ(f.buttons[1].caption, "Sig");
    EXPECT_EQ(f.buttons[1].text, "-- me");
    EXPECT_EQ(f.buttons[0].caption, "");
    ASSERT_EQ(f.favoriteUrls.size(), 15u);
    EXPECT_EQ(f.favoriteUrls[0], "");
    EXPECT_EQ(f.favoriteUrls[1], "http://b.example/");
    // Opening stores nothing.
    EXPECT_EQ(app.store.values.size(), 11u);
}

TEST_F(PreferencesTest, OpeningSelectsTheStoredLevelAndTicksTheRarelyUsedBox) {
    struct Row {
        const char* level;
        const char* html3;  // nullptr: not stored
        MenuLevelOption option;
        bool hide;
    };
    // hide is true unless HTML3Menu is stored as "on"; an empty or missing level opens as
    // Advanced.
    const Row rows[] = {
        {"beginner", "off", MenuLevelOption::Beginner, true},
        {"intermediate", "on", MenuLevelOption::Intermediate, false},
        {"advanced", "", MenuLevelOption::Advanced, true},
        {"", nullptr, MenuLevelOption::Advanced, true},
        {"custom", "on", MenuLevelOption::Custom, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        // A fresh TestApp for each row keeps one row's stored keys from reaching the next.
        TestApp fresh;
        fresh.store.put("Menu", "MenuSystem", r.level);
        if (r.html3) fresh.store.put("Menu", "HTML3Menu", r.html3);
        const PreferencesFields f = OpenPreferences(fresh.ctx);
        EXPECT_EQ(f.menuSystem.level, r.option);
        EXPECT_EQ(f.menuSystem.hideRarelyUsed, r.hide);
        EXPECT_EQ(f.settings.hideRarelyUsed, r.hide);
    }
}

TEST_F(PreferencesTest, SettingsPageKeepsStoredValuesOfEmptyBoxesAndTakesEffect) {
    put("Apps", "Browser", "/usr/bin/firefox");
    put("Font", "FontName", "Courier");
    NewDocument(app.ctx);
    PreferencesFields f = OpenPreferences(app.ctx);
    EXPECT_EQ(app.editor().fontName, "Courier");

    // An empty browser box keeps the stored program rather than clearing it, as the checks below
    // show.
    f.settings.browser = "";
    f.settings.fontName = "DejaVu Sans Mono";
    // The size is text in the box; the editor below receives it as the number 14.
    f.settings.fontSize = "14";
    f.settings.wordWrap = false;
    f.settings.colorTags = false;
    ConfirmSettingsPage(app.ctx, f.settings);

    EXPECT_EQ(stored("Apps", "Browser"), "/usr/bin/firefox");
    // Programs shown empty are not stored either.
    EXPECT_EQ(stored("Apps", "Browser2"), "<none>");
    EXPECT_EQ(stored("Font", "FontName"), "DejaVu Sans Mono");
    EXPECT_EQ(stored("Font", "FontSize"), "14");
    EXPECT_EQ(stored("Miscellaneous", "WordWrap"), "off");
    EXPECT_EQ(stored("Miscellaneous", "ColorTags"), "off");
    // Untouched boxes are still written: TipOfTheDay as "on", and HTML3Menu as "off" because with
    // nothing stored the rarely used box opened ticked.
    EXPECT_EQ(stored("Miscellaneous", "TipOfTheDay"), "on");
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "off");
    // The active document has the new font; memory the new values.
    EXPECT_EQ(app.editor().fontName, "DejaVu Sans Mono");
    EXPECT_EQ(app.editor().fontSize, 14);
    EXPECT_EQ(s.Browser, "/usr/bin/firefox");
    EXPECT_EQ(s.WordWrap, 0);
    EXPECT_EQ(s.ColorTags, 0);
    // Nothing of the other pages.
    EXPECT_EQ(stored("Menu", "MenuSystem"), "<none>");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "<none>");
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(PreferencesTest, RecoveryBoxIsOnUntilClearedAndIsStoredOnlyOnceChanged) {
    PreferencesFields f = OpenPreferences(app.ctx);
    EXPECT_TRUE(f.settings.recovery);
    ConfirmSettingsPage(app.ctx, f.settings);
    // The box was left as it opened, so the first confirm adds no Recovery key.
    EXPECT_EQ(stored("Miscellaneous", "Recovery"), "<none>");

    f.settings.recovery = false;
    ConfirmSettingsPage(app.ctx, f.settings);
    EXPECT_EQ(stored("Miscellaneous", "Recovery"), "off");
    EXPECT_EQ(s.Recovery, 0);
    // A stored "off" opens the box cleared.
    EXPECT_FALSE(OpenPreferences(app.ctx).settings.recovery);

    f.settings.recovery = true;
    ConfirmSettingsPage(app.ctx, f.settings);
    EXPECT_EQ(stored("Miscellaneous", "Recovery"), "on");
    EXPECT_EQ(s.Recovery, 1);
}

TEST_F(PreferencesTest, ProgramBrowseOffersAllFilesAndACancelEmptiesTheBox) {
    struct Row {
        const char* title;
        std::optional<std::string> answer;
        std::string box;
    };
    const Row rows[] = {
        {"Browse For Browser...", std::string("/usr/bin/lynx"), "/usr/bin/lynx"},
        {"Browse For ImageMapper...", std::nullopt, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        // The fake file dialog answers from this queue; nullopt is a cancelled dialog.
        app.dialogs.fileAnswers = {r.answer};
        EXPECT_EQ(BrowseForProgram(app.ctx, r.title), r.box);
        const FileDialogRequest& asked = app.dialogs.fileRequests.back();
        EXPECT_EQ(asked.title, r.title);
        // Every program title gets the same filter list, with its first entry, all files,
        // preselected.
        EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
        EXPECT_EQ(asked.filterIndex, 1);
    }

    // OK after a cancelled browse keeps the stored program.
    put("Apps", "ImageMapper", "/usr/bin/gimp");
    PreferencesFields f = OpenPreferences(app.ctx);
    app.dialogs.fileAnswers = {std::nullopt};
    // The cancel leaves the box empty, and an empty box keeps the stored program, so the one
    // stored above survives.
    f.settings.imageMapper = BrowseForProgram(app.ctx, "Browse For ImageMapper...");
    ConfirmSettingsPage(app.ctx, f.settings);
    EXPECT_EQ(stored("Apps", "ImageMapper"), "/usr/bin/gimp");
}

TEST_F(PreferencesTest, FolderBrowseGivesTheChosenFolderOrNothing) {
    // Replies are used in order: the first call gets the folder, the second a cancel and so an
    // empty string.
    app.dialogs.folderAnswers = {std::string("/srv/pictures"), std::nullopt};
    EXPECT_EQ(BrowseForFolder(app.ctx, "/srv/"), "/srv/pictures");
    EXPECT_EQ(BrowseForFolder(app.ctx, "/srv/"), "");
}

// Only rows with both a caption and a text are stored; a half-filled row leaves any stored entry
// for that button untouched and adds no key.
TEST_F(PreferencesTest, CustomButtonsStoreOnlyWholeRowsAndShowAtOnce) {
    put("Toolbox", "ButtonText6", "Old");
    put("Toolbox", "ButtonInsText6", "old text");
    NewDocument(app.ctx);
    PreferencesFields f = OpenPreferences(app.ctx);
    const auto before = snapshot();

    f.buttons[0] = {"Sig", "-- Quill"};
    f.buttons[2] = {"Caption only", ""};  // Button 6
    f.buttons[4] = {"", "text only"};     // Button 8
    ConfirmCustomButtonsPage(app.ctx, f.buttons);

    EXPECT_EQ(stored("Toolbox", "ButtonText4"), "Sig");
    EXPECT_EQ(stored("Toolbox", "ButtonInsText4"), "-- Quill");
    EXPECT_EQ(stored("Toolbox", "ButtonText6"), "Old");
    EXPECT_EQ(stored("Toolbox", "ButtonInsText6"), "old text");
    EXPECT_EQ(stored("Toolbox", "ButtonText8"), "<none>");
    EXPECT_EQ(stored("Toolbox", "ButtonInsText8"), "<none>");
    // Two new keys, ButtonText4 and ButtonInsText4; entry 6 keeps its old values and entry 8 stays
    // absent.
    EXPECT_EQ(app.store.values.size(), before.size() + 2);

    // The toolbar button shows its caption and inserts its text at once.
    EXPECT_EQ(app.shell.userCaptions[4], "Sig");
    EXPECT_EQ(app.shell.userCaptions[6], "Old");
    app.editor().loadText("A");
    app.editor().setSelStart(1);
    // Index 0 is button 4; with the caret at 1, just after "A", its text is inserted at the end.
    InsertUserButtonText(app.ctx, 0);
    EXPECT_EQ(app.editor().text(), "A-- Quill");
}

// Rules shown by the rows: a selected line within the list is replaced, even by empty text; with
// no selection the text is appended to a short list, but a full 15-line list gets nothing; a
// selection past the end changes nothing.
TEST(ReplaceOrInsertUrl, ReplacesTheSelectedLineOrAddsBelowAShortList) {
    struct Row {
        const char* what;
        FavoriteUrlLines lines;
        std::optional<std::size_t> selected;
        std::string text;
        FavoriteUrlLines expected;
    };
    const FavoriteUrlLines full(15, "");
    FavoriteUrlLines tenth = full;
    tenth[9] = "http://ten.example/";
    FavoriteUrlLines blanked = tenth;
    blanked[9] = "";
    const Row rows[] = {
        {"the empty tenth line selected", full, 9, "http://ten.example/", tenth},
        {"an empty text empties the line", tenth, 9, "", blanked},
        {"no line selected, full list", full, std::nullopt, "http://x.example/", full},
        {"no line selected, short list", {"a"}, std::nullopt, "b", {"a", "b"}},
        {"a line past the end", {"a"}, 3, "b", {"a"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FavoriteUrlLines lines = r.lines;
        ReplaceOrInsertUrl(lines, r.selected, r.text);
        EXPECT_EQ(lines, r.expected);
    }
}

TEST_F(PreferencesTest, FavoriteUrlsStoreEveryLineAndServeTheBuilders) {
    put("Favorite URLs", "URL1", "http://old.example/");
    PreferencesFields f = OpenPreferences(app.ctx);
    // Index 9 is the tenth line, stored under URL10.
    ReplaceOrInsertUrl(f.favoriteUrls, 9, "http://ten.example/");
    ConfirmFavoriteUrlsPage(app.ctx, f.favoriteUrls);
    // Every one of the 15 keys is written, empty lines included, so the store ends with exactly 15
    // values.
    for (int i = 1; i <= 15; ++i) {
        const std::string expected = i == 1 ? "http://old.example/" : i == 10 ? "http://ten.example/" : "";
        EXPECT_EQ(stored("Favorite URLs", "URL" + std::to_string(i)), expected) << i;
        // Settings::FavoriteURLs is indexed from 1, like the keys.
        EXPECT_EQ(s.FavoriteURLs[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_EQ(app.store.values.size(), 15u);
}

TEST_F(PreferencesTest, MenuSystemTellsToRestartAndLaterWindowsTakeTheLevel) {
    NewDocument(app.ctx);
    FakeDocumentView* before = app.active();
    PreferencesFields f = OpenPreferences(app.ctx);
    f.menuSystem.level = MenuLevelOption::Beginner;
    // nullopt: no custom set comes with this confirm.
    ConfirmMenuSystemPage(app.ctx, f.menuSystem, std::nullopt);

    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{
        "Program settings have changed.  You should exit and restart Quillane for any changes to take effect."});
    EXPECT_EQ(stored("Menu", "MenuSystem"), "beginner");
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "off");
    // The window opened before the change keeps its menus; only windows made afterwards hide the
    // beginner-hidden items.
    EXPECT_TRUE(before->menuItemVisible("mnuTable"));
    NewDocument(app.ctx);
    EXPECT_FALSE(app.active()->menuItemVisible("mnuTable"));
    EXPECT_FALSE(app.active()->menuItemVisible("mnuJavaTags"));
}

TEST_F(PreferencesTest, CustomSetChosenWithSetIsStoredWithTheCustomLevel) {
    PreferencesFields f = OpenPreferences(app.ctx);
    f.menuSystem.level = MenuLevelOption::Custom;
    f.menuSystem.hideRarelyUsed = false;
    CustomMenuChoice none{};  // every box cleared
    ConfirmMenuSystemPage(app.ctx, f.menuSystem, none);

    // With every box cleared, each group key is stored "off".
    for (const char* key : {"StructMenu", "AnchorMenu", "FormsMenu", "TablesMenu", "NetscapeMenu", "IEMenu", "JavaMenu"})
        EXPECT_EQ(stored("Menu", key), "off") << key;
    // The page's box decides the HTML 3.0 group, in the store and for the
    // windows made from now on.
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "on");
    EXPECT_EQ(stored("Menu", "MenuSystem"), "custom");
    NewDocument(app.ctx);
    FakeDocumentView& view = *app.active();
    // Each hidden item belongs to one of the cleared groups, while CITE stays visible.
    for (const char* hidden : {"HeadElements", "Anchor", "mnuForm", "mnuTable", "mnuNSHR", "mnuIEtags", "mnuJavaTags"})
        EXPECT_FALSE(view.menuItemVisible(hidden)) << hidden;
    EXPECT_TRUE(view.menuItemVisible("CITE"));
}

TEST_F(PreferencesTest, CustomLevelWithoutSetStoresTheSetHeldInMemory) {
    // The level was not custom at start: the set held is empty and hides
    // nothing.
    PreferencesFields f = OpenPreferences(app.ctx);
    f.menuSystem.level = MenuLevelOption::Custom;
    ConfirmMenuSystemPage(app.ctx, f.menuSystem, std::nullopt);
    // Without a set, the empty set held in memory is stored, so TablesMenu is written empty and
    // the next window still shows tables and anchors.
    EXPECT_EQ(stored("Menu", "TablesMenu"), "");
    // Here HTML3Menu follows the page's rarely used box, which opened ticked with nothing stored.
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "off");
    NewDocument(app.ctx);
    EXPECT_TRUE(app.active()->menuItemVisible("mnuTable"));
    EXPECT_TRUE(app.active()->menuItemVisible("Anchor"));
}

// The choice is indexed in dialog order, 0 for "HTML 3.0 Tags" through 7 for "Java Tags", as the
// caption list at the end shows.
TEST(ApplyCustomMenuChoice, TickedBoxesAreOnInTheOrderOfTheDialog) {
    Settings s;
    CustomMenuChoice choice{};
    choice[2] = true;  // "Anchors"
    choice[7] = true;  // "Java Tags"
    ApplyCustomMenuChoice(s, choice);
    // Box 0 decides HTML3Menu here: unticked gives "off", and the ticked boxes 2 and 7 give "on".
    EXPECT_EQ(s.HTML3Menu, "off");
    EXPECT_EQ(s.StructMenu, "off");
    EXPECT_EQ(s.AnchorMenu, "on");
    EXPECT_EQ(s.TablesMenu, "off");
    EXPECT_EQ(s.JavaMenu, "on");
    std::vector<std::string_view> boxes;
    for (const CustomMenuGroup& g : CustomMenuGroups()) boxes.push_back(g.caption);
    EXPECT_EQ(boxes, (std::vector<std::string_view>{"HTML 3.0 Tags", "Structure Tags", "Anchors", "Forms", "Tables",
                                                    "Netscape 2 Tags", "Internet Explorer Tags", "Java Tags"}));
}

}  // namespace
}  // namespace quillane
