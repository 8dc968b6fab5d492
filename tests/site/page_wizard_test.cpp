/*
 * Checks the web page wizard. PressWizardInsert applies one WizardElement to the active document
 * through the PageWizard, which records what has been inserted. A press out of order is refused
 * with a message, and the press returns the name of the box to focus. Each insert lands at the
 * editor's caret and moves it. Further tests cover the step table and Next/Previous limits, image
 * browsing through the file dialog, and OpenWebWizard.
 */
#include "site/page_wizard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "builders/browse_for_file.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;
using enum WizardElement;

// Read in binary so the CR LF line ends of the expected page compare as written.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PageWizardTest : public ::testing::Test {
protected:
    // Each test starts from a new document holding one space. The field values here are the ones
    // the expected sixteen-line page was made with.
    PageWizardTest() {
        NewDocument(app.ctx);
        app.editor().setText(" ");
        fields.title = "T";
        fields.text = "Hello";
        fields.linkText = "Home";
        fields.linkUrl = "http://";
        fields.image = "a.gif";
    }
    // The result is nullopt when the insert happened, or, on refusal, the focus name (which may be
    // empty).
    std::optional<std::string> press(WizardElement e) { return PressWizardInsert(app.ctx, wizard, e, fields); }

    TestApp app;
    PageWizard wizard;
    WizardFields fields;
};

TEST_F(PageWizardTest, TheSixButtonsInOrderBuildTheSixteenLinePage) {
    for (WizardElement e : {Html, Head, Body, Text, Link, Image}) {
        EXPECT_EQ(press(e), std::nullopt);
        EXPECT_TRUE(wizard.inserted(e));
    }
    const std::string expected = ReadAll(TEST_DATA_DIR "/site/web_wizard_page.htm");
    EXPECT_EQ(app.editor().text(), expected);
    EXPECT_TRUE(app.messages.shown.empty());
    // After the image line, before the empty lines that close the body.
    EXPECT_EQ(app.editor().selStart(), expected.find("<BR><BR>\r\n\r\n\r\n</BODY>") + 8);
}

TEST_F(PageWizardTest, CaretAfterEachButton) {
    press(Html);
    // The HTML insert leaves the caret at the very start of the document.
    EXPECT_EQ(app.editor().selStart(), 0u);
    press(Head);
    const std::string afterHead = app.editor().text();
    // The 7 is the length of "</HEAD>", so the caret sits right after it.
    EXPECT_EQ(app.editor().selStart(), afterHead.find("</HEAD>") + 7);
    press(Body);
    // The start of the first empty line inside the body.
    EXPECT_EQ(app.editor().selStart(), app.editor().text().find("<BODY>\r\n") + 8);
}

// Each button pressed before the one it needs: its message, the box that
// gets the keyboard, and nothing inserted.
TEST_F(PageWizardTest, OutOfOrderButtonsAreRefusedWithTheirMessages) {
    struct Case {
        WizardElement element;
        std::vector<WizardElement> before;  // pressed first, in order
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {Head, {}, "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
         "TitleText"},
        {Body, {},
         "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
         ""},
        {Body, {Html},
         "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
         ""},
        {Text, {Html, Head},
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.", "TextBox"},
        {Link, {Html, Head, Body},
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.", "Link"},
        {Image, {Html, Head, Body, Text},
         "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.", "ImageText"},
    };
    // Each case gets a fresh app and wizard so earlier presses and messages do not carry over;
    // only the fixture's fields are shared.
    for (const Case& c : cases) {
        TestApp app;
        NewDocument(app.ctx);
        app.editor().setText(" ");
        PageWizard wizard;
        for (WizardElement e : c.before) ASSERT_EQ(PressWizardInsert(app.ctx, wizard, e, fields), std::nullopt);
        const std::string before = app.editor().text();
        const std::size_t caret = app.editor().selStart();

        // Body needs both Html and Head, so it is refused even after Html, and its focus name is
        // empty.
        EXPECT_EQ(PressWizardInsert(app.ctx, wizard, c.element, fields), std::optional<std::string>(c.focus));
        EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{c.message}));
        // A refused press changes neither the text nor the caret, and does not mark the element as
        // inserted.
        EXPECT_EQ(app.editor().text(), before);
        EXPECT_EQ(app.editor().selStart(), caret);
        EXPECT_FALSE(wizard.inserted(c.element));
    }
}

TEST_F(PageWizardTest, TheHtmlButtonReplacesWhateverTheDocumentHolds) {
    app.editor().setText("<P>old</P>");
    app.editor().setSelStart(5);
    press(Html);
    // The whole text is replaced by the tags with six empty lines between them, whatever the caret
    // held before.
    EXPECT_EQ(app.editor().text(), "<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>");
    EXPECT_EQ(app.editor().selStart(), 0u);
    // Undone, the old text is back.
    app.editor().undo();
    EXPECT_EQ(app.editor().text(), "<P>old</P>");
}

// The wizard does not search the text: a click into the editor between two
// buttons moves where the next insert goes.
TEST_F(PageWizardTest, ACaretMovedBetweenInsertsMovesTheNextInsert) {
    press(Html);
    press(Head);
    press(Body);
    app.editor().setSelStart(0);
    press(Text);
    // Text goes in at offset 0, before <HTML>, because the insert follows the caret, not the tags.
    EXPECT_EQ(app.editor().text().rfind("Hello\r\n<BR><BR><HTML>", 0), 0u);
}

TEST_F(PageWizardTest, FieldsAreWrittenAsTyped) {
    fields.title = "My \"First\" Page";
    fields.linkText = "Birds & Bees";
    fields.linkUrl = "http://www.example.com/a b.html";
    fields.image = "pics/Bird.GIF";
    // No field is escaped: quotes, "&" and a space in the URL go in as typed, and the title gets a
    // space on each side.
    for (WizardElement e : {Html, Head, Body, Text, Link, Image}) press(e);
    const std::string text = app.editor().text();
    EXPECT_NE(text.find("<TITLE> My \"First\" Page </TITLE>"), std::string::npos);
    EXPECT_NE(text.find("<A HREF=\"http://www.example.com/a b.html\">Birds & Bees</A>"), std::string::npos);
    EXPECT_NE(text.find("<IMG SRC=\"pics/Bird.GIF\"><BR><BR>"), std::string::npos);
}

TEST(PageWizardSteps, NextAndPreviousStopAtTheEnds) {
    PageWizard wizard;
    EXPECT_EQ(wizard.step(), 1);
    EXPECT_FALSE(wizard.canGoBack());
    // Ten presses of Next stop at step 8, the last.
    for (int i = 0; i < 10; ++i) wizard.next();
    EXPECT_EQ(wizard.step(), 8);
    EXPECT_FALSE(wizard.canGoForward());
    EXPECT_TRUE(wizard.canGoBack());
    wizard.previous();
    EXPECT_EQ(wizard.step(), 7);
    EXPECT_TRUE(wizard.canGoForward());
}

// Every step's button and boxes, as the window shows them.
TEST(PageWizardSteps, TheStepTable) {
    const auto& steps = WizardSteps();
    // The steps are numbered from 1 in table order.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].number, static_cast<int>(i + 1));
    EXPECT_EQ(steps[0].button, std::nullopt);
    EXPECT_EQ(steps[7].button, std::nullopt);
    const WizardElement order[] = {Html, Head, Body, Text, Link, Image};
    for (std::size_t i = 0; i < 6; ++i) {
        // Steps 2 to 7 hold the six buttons in the order they must be pressed, and steps 1 and 8
        // have none.
        EXPECT_EQ(steps[i + 1].button, order[i]);
        EXPECT_EQ(WizardButton(order[i]).element, order[i]);
    }
    EXPECT_EQ(steps[2].focus, "TitleText");
    EXPECT_EQ(steps[4].focus, "TextBox");
    EXPECT_EQ(steps[5].focus, "Link");
    EXPECT_EQ(steps[6].focus, "");
    // The link step's own explanation names a web address around the word bird.
    EXPECT_NE(steps[5].text.find("<A HREF=\"http://"), std::string::npos);
    EXPECT_NE(steps[5].text.find("\">bird</A>"), std::string::npos);
}

TEST_F(PageWizardTest, BrowseGivesTheRelativeNameAndCancelKeepsTheBox) {
    app.ctx.settings.ImageDirectory = "/site/img/";
    app.active()->document().path = "/site/index.htm";
    // The fake dialog answers the next file request with this queued path.
    app.dialogs.fileAnswers.push_back("/site/img/Bird.GIF");
    const std::optional<std::string> chosen = BrowseWizardImage(app.ctx);
    ASSERT_EQ(app.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(app.dialogs.fileRequests[0].filter, kWizardImageFilter);
    // The dialog opens in ImageDirectory with the image filter's second entry selected.
    EXPECT_EQ(app.dialogs.fileRequests[0].filterIndex, 2);
    EXPECT_EQ(app.dialogs.fileRequests[0].startFolder, "/site/img/");
    ASSERT_TRUE(chosen);
    // The chosen file is given relative to the document's folder /site/, so it starts with "img/".
    EXPECT_EQ(chosen->substr(0, 4), "img/");
    // The last image folder stays as it was.
    EXPECT_EQ(LastImageFolder(app.ctx), "/site/img/");

    // A queued nullopt stands for a cancelled dialog, and browse then returns nothing.
    app.dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(BrowseWizardImage(app.ctx), std::nullopt);
}

TEST(OpenWebWizard, OpensANewDocumentThenTheWizard) {
    TestApp app;
    const int first = NewDocument(app.ctx).slot();
    app.editor().setText("kept");
    OpenWebWizard(app.ctx);
    ASSERT_EQ(app.shell.wizardsShown.size(), 1u);
    // The wizard is shown for the next slot, paired with an empty string. The document that was
    // open keeps its text.
    EXPECT_EQ(app.shell.wizardsShown[0], (std::pair<int, std::string>{first + 1, ""}));
    EXPECT_EQ(app.shell.window(first)->editor().text(), "kept");
}

}  // namespace
}  // namespace quillane
