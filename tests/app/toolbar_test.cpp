/*
 * Tests the toolbar: how its buttons are looked up by tooltip code, which need an open document,
 * which clicks hide the tooltip, and where the tooltip box lands. It also covers the New page
 * command, the user text buttons, and the toolbar's mouse-move handlers. Each command test builds
 * a Toolbar fixture, whose table holds the core and toolbar commands, then runs a command by its
 * button name against the fixture's TestApp context.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/commands.h"
#include "app/settings/settings_store.h"
#include "app/toolbar_buttons.h"
#include "app/toolbar_commands.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

// Looks a button up by name and throws if none matches, so a misspelt row fails the test instead
// of dereferencing null.
const ToolbarButton& Button(const char* name) {
    const ToolbarButton* b = FindToolbarButton(name);
    if (!b) throw std::logic_error(std::string("no button ") + name);
    return *b;
}

// Each nonzero code must lead back to the very same button object, so no two buttons share a code.
// Code 0 stands for "no code", and looking it up yields nullptr. Tooltips are compared exactly,
// padding spaces included.
TEST(ToolbarButtons, TooltipCodesNameOneButtonEach) {
    for (const ToolbarButton& b : ToolbarButtons()) {
        if (b.code == 0) continue;
        EXPECT_EQ(FindToolbarButtonByCode(b.code), &b) << b.name;
    }
    EXPECT_EQ(FindToolbarButtonByCode(0), nullptr);
    EXPECT_EQ(FindToolbarButtonByCode(11)->toolTip, "Bold");
    EXPECT_EQ(FindToolbarButtonByCode(1)->toolTip, "New ");
    EXPECT_EQ(FindToolbarButtonByCode(5)->toolTip, " Cut");
}

// Rows marked false stay enabled with no document open; all other listed buttons need one.
TEST(ToolbarButtons, DocumentSetLeavesNewOpenBrowser2FtpAndGraphicsEnabled) {
    struct Row {
        const char* name;
        bool needsDocument;
    } rows[] = {
        {"SSCommand13", false}, {"SSCommand14", false}, {"SSCommand27", false}, {"SSCommand40", false},
        {"SSCommand41", false}, {"SSCommand16", true},  {"SSCommand24", true},  {"SSCommand28", true},
        {"SSCommand39", true},  {"SSCommand42", true},  {"SSCommand7", true},   {"SSCommand31", true},
        {"SSCommand25(2)", true}, {"SSCommand26(8)", true}, {"SSCommand22(0)", true}, {"Command1(4)", true},
    };
    for (const Row& r : rows) EXPECT_EQ(NeedsDocument(Button(r.name)), r.needsDocument) << r.name;
}

TEST(ToolbarButtons, OnlyTheListedClicksHideTheTooltip) {
    struct Row {
        const char* name;
        bool hides;
    } rows[] = {
        {"SSCommand17", true},    {"SSCommand21", true},    {"SSCommand22(3)", true}, {"SSCommand18", true},
        {"SSCommand24", true},    {"SSCommand25(0)", true}, {"SSCommand26(5)", true}, {"SSCommand27", true},
        {"SSCommand32", true},    {"SSCommand38", true},    {"SSCommand42", true},    {"SSCommand40", true},
        {"SSCommand7", false},    {"SSCommand13", false},   {"SSCommand23", false},   {"SSCommand28", false},
        {"SSCommand37", false},   {"SSCommand16", false},   {"Command1(0)", false},   {"SSCommand33", false},
    };
    for (const Row& r : rows) EXPECT_EQ(ClickHidesToolTip(Button(r.name)), r.hides) << r.name;
}

// For page buttons, the anchor's second field is added to the tab strip's left edge. The fourth
// field is the right limit the box is kept inside.
TEST(ToolbarButtons, TooltipPlacementFollowsTheButtonKind) {
    // A button at (1000, 600), 420 x 420; the tab strip at (9000, 60).
    ToolTipAnchor anchor{{1000, 600, 420, 420}, 840, {9000, 60, 6000, 900}, 30000};
    struct Row {
        const char* name;
        TwipsRect box;
    } rows[] = {
        {"SSCommand7", {9000 + 840, 60 + 35, 450, 285}},     // page button: on the tab strip
        {"SSCommand13", {1000 + 210, 600 + 420 + 35, 450, 285}},  // below
        {"SSCommand18", {1000 + 210, 600 - 285 - 35, 1275, 285}},  // above
        {"SSCommand27", {1000 + 210, 600 + 285 + 35, 2850, 285}},
        {"SSCommand40", {1000 + 420 - 600, 600 + 285 + 120, 1340, 285}},
        {"SSCommand28", {1000 + 210, 600 - 285 - 35, 1200, 285}},
    };
    for (const Row& r : rows) EXPECT_EQ(PlaceToolTip(Button(r.name), anchor), r.box) << r.name;
}

TEST(ToolbarButtons, TooltipStaysInsideTheToolbar) {
    // Near the right edge the box moves left until it fits; above the top it
    // moves down.
    ToolTipAnchor anchor{{9000, 100, 420, 420}, 0, {0, 0, 0, 0}, 10000};
    // Unclamped, the box would span 9210 to 12060, so it is shifted until its right edge sits on
    // the 10000 limit.
    EXPECT_EQ(PlaceToolTip(Button("SSCommand27"), anchor), (TwipsRect{10000 - 2850, 100 + 285 + 35, 2850, 285}));
    // Placed above, y would be 100 - 285 - 35 = -220, so it is raised to 0.
    EXPECT_EQ(PlaceToolTip(Button("SSCommand18"), anchor), (TwipsRect{10000 - 1275, 0, 1275, 285}));
}

struct Toolbar {
    Toolbar() {
        RegisterCoreCommands(commands);
        RegisterToolbarCommands(commands, [this](AppContext& ctx, DocumentView& view) {
            dialogShown = true;
            modeWhileShown = ctx.newPageMode;
            textWhileShown = view.editor().text();
            bodyWhileShown = ctx.builders.bodyAttributes;
            if (onDialog) onDialog(ctx, view);
        });
    }
    TestApp app;
    CommandTable commands;
    ShowNewPageProperties onDialog;
    bool dialogShown = false;
    bool modeWhileShown = false;
    std::string textWhileShown;
    std::string bodyWhileShown;
};

// The exact page New writes for the builder values set in the New page test, with CRLF line ends.
const std::string kNewPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
    "<META Name=\"keywords\" Content=\"k\">\r\n\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n\r\n\r\n"
    "<!-- Created on March 07, 1997  at 02:05 PM -->\r\n\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";

TEST(ToolbarNewPage, WritesThePageShowsTheDialogAndPutsTheCaretAfterBody) {
    // Both settings must write the same page; only the colour spans in the editor differ.
    for (int colorTags : {1, 0}) {
        SCOPED_TRACE(colorTags);
        Toolbar t;
        t.app.ctx.settings.ColorTags = static_cast<std::int16_t>(colorTags);
        t.app.ctx.builders.pageTitle = "Home";
        t.app.ctx.builders.metaLines = {"", "<META Name=\"keywords\" Content=\"k\">\r\n", ""};
        t.app.ctx.builders.bodyAttributes = " BGCOLOR=\"#FFFFFF\"";
        ASSERT_TRUE(t.commands.run("SSCommand13", t.app.ctx, nullptr));

        EXPECT_TRUE(t.dialogShown);
        EXPECT_TRUE(t.modeWhileShown);
        EXPECT_EQ(t.textWhileShown, kNewPage);
        // The body attributes set before the run are already cleared when the dialog appears, and
        // the page's BODY tag carries none.
        EXPECT_EQ(t.bodyWhileShown, "");
        // New page mode is on only while the dialog is shown.
        EXPECT_FALSE(t.app.ctx.newPageMode);
        const int slot = t.app.active()->slot();
        EXPECT_EQ(t.app.active()->caption(), "Untitled:" + std::to_string(slot));
        EXPECT_FALSE(t.app.active()->document().modified);
        EXPECT_EQ(t.app.editor().text(), kNewPage);
        EXPECT_EQ(!t.app.editor().appliedSpans.empty(), colorTags == 1);
        // The caret: the start of the first empty line after "<BODY>".
        const std::string text = t.app.editor().text();
        // The last 22 characters are the three "\r\n" pairs, "</BODY>", "\r\n" and "</HTML>" (6 +
        // 7 + 2 + 7). So the caret sits just after "<BODY>\r\n".
        EXPECT_EQ(t.app.editor().selStart(), text.size() - 22);
        EXPECT_EQ(text.substr(text.size() - 22 - 8, 8), "<BODY>\r\n");
        EXPECT_GT(t.app.editor().focusCount, 0);
    }
}

TEST(ToolbarNewPage, AfterTheLastDocumentClosedNewEnablesTheToolbarAgain) {
    Toolbar t;
    // Releasing slot 1 leaves no slot open, as the next assertion checks.
    t.app.ctx.editor.documentSlots.release(1);
    ASSERT_FALSE(t.app.ctx.editor.documentSlots.anyOpen());
    t.app.shell.documentToolbarEnabled = false;
    t.commands.run("SSCommand13", t.app.ctx, nullptr);
    EXPECT_TRUE(t.app.shell.documentToolbarEnabled);
}

TEST(ToolbarNewPage, AFailingDialogLeavesNewPageModeOff) {
    Toolbar t;
    // The dialog throws. The mode must still be switched off, and the failure reported as exactly
    // one message.
    t.onDialog = [](AppContext&, DocumentView&) { throw std::runtime_error("no dialog"); };
    t.commands.run("SSCommand13", t.app.ctx, nullptr);
    EXPECT_FALSE(t.app.ctx.newPageMode);
    ASSERT_EQ(t.app.messages.shown.size(), 1u);
}

TEST(UserButtons, InsertTheirTextsInPlaceOfTheSelection) {
    struct Row {
        const char* text;  // user text 6, for Command1(2)
        const char* before;
        const char* after;
    } rows[] = {
        {"<SPAN>", "a[bc]d", "a<SPAN>|d"},
        {"<SPAN>", "a|d", "a<SPAN>|d"},
        {"", "a[bc]d", "a|d"},  // an empty text deletes the selection
        {"", "a|d", "a|d"},     // never set: nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        Toolbar t;
        NewDocument(t.app.ctx);
        // The command run below is Command1(2), which reads user text 6.
        t.app.ctx.settings.ButtonInsText[6] = r.text;
        SetMarkedText(t.app.editor(), r.before);
        // Zeroing the count first proves that the command itself gives the editor focus.
        t.app.editor().focusCount = 0;
        ASSERT_TRUE(t.commands.run("Command1(2)", t.app.ctx, nullptr));
        EXPECT_EQ(MarkedText(t.app.editor()), r.after);
        EXPECT_GT(t.app.editor().focusCount, 0);
    }
    // No document: nothing, no failure.
    Toolbar none;
    none.commands.run("Command1(0)", none.app.ctx, nullptr);
    EXPECT_TRUE(none.app.messages.shown.empty());
}

// The setting ButtonText5 becomes caption 5, and ButtonInsText5 becomes insert text 5. Caption 4,
// never stored, stays empty.
TEST(UserButtons, LoadSettingsGivesTheButtonsTheirCaptions) {
    TestApp app;
    app.store.put("Toolbox", "ButtonText5", "Sig");
    app.store.put("Toolbox", "ButtonInsText5", "-- me");
    LoadSettings(app.ctx);
    EXPECT_EQ(app.shell.userCaptions[5], "Sig");
    EXPECT_EQ(app.shell.userCaptions[4], "");
    EXPECT_EQ(app.ctx.settings.ButtonInsText[5], "-- me");
}

// The background mouse move writes the help line, and the status bar mouse move clears it. Each
// one counts one tooltip hide.
TEST(ToolbarMouse, BackgroundAndStatusBarHideTheTooltipAndSetTheHelpLine) {
    TestApp app;
    OnToolbarBackgroundMouseMove(app.ctx);
    EXPECT_EQ(app.shell.status[StatusPanel::Help], "Press F1 for Help");
    EXPECT_EQ(app.shell.toolTipHides, 1);
    OnStatusBarMouseMove(app.ctx);
    EXPECT_EQ(app.shell.status[StatusPanel::Help], "");
    EXPECT_EQ(app.shell.toolTipHides, 2);
}

}  // namespace
}  // namespace quillane
