/*
 * Qt Test suite that drives the web page properties dialog and the META tags dialog against a fake
 * application. Each test builds a Fixture holding a new document whose text carries a marked caret
 * ("|") or selection ("[...]"). It then constructs a dialog on the active view and works its named
 * child widgets through helpers such as Type, Tick, Click and Press. Afterwards it checks the
 * editor text, the marked selection, the shared context fields (editTagMode, pageTitle,
 * bodyAttributes, metaLines) and the fake recorders for colour, file, message and help requests.
 * Nested modal dialogs are handled by RunModal: its first callback opens the dialog and its second
 * is handed the dialog to work in.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "builders/ui/color_box.h"
#include "builders/ui/meta_tags_dialog.h"
#include "builders/ui/page_properties_dialog.h"
#include "builders/ui/page_property_dialogs.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The default page comes in three pieces so a test can put the caret or a selection between the
// head and the BODY tag; every line ends in CRLF, and the expected outputs keep it.
const std::string kHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Old title</TITLE>\r\n</HEAD>\r\n";
// One value here is quoted and two are not, and there is no ALINK or VLINK; after OK every written
// value comes back quoted, so the unquoted form only survives a cancel.
const std::string kBody = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=#000000 LINK=#0000FF>";
const std::string kRest = "\r\nHello\r\n</BODY>\r\n</HTML>";

// Each test gets a fresh TestApp with a new document built from the marked string; by default the
// caret sits directly before the BODY tag. The CommandTable stays empty until a test registers
// commands in it.
struct Fixture {
    explicit Fixture(const std::string& marked = kHead + "|" + kBody + kRest) {
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), marked);
    }
    DocumentView& view() { return *app.active(); }
    std::string text() { return app.editor().text(); }

    // Window is the fill colour and WindowText the ink; the colour tests read these two roles to
    // see what the dialog painted.
    static QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
    static QColor foreground(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    TestApp app;
    CommandTable commands;
};

}  // namespace

class PagePropertiesDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void pageDialogHasItsControls();
    void openingReadsThePageAndSelectsTheBodyTag();
    void okRewritesTitleAndBody();
    // Each _data slot supplies rows, and QtTest runs the slot of the same name once per row.
    void enterInEveryTextBoxRunsOk_data();
    void enterInEveryTextBoxRunsOk();
    void cancelAndCloseCollapseTheSelectionAndClearEditTagMode();
    void colourBoxesRunTheColourChooser();
    void colourFieldsRepaintBoxesPanelAndCaptions();
    void captionsStayReadableOnAnyBackground_data();
    void captionsStayReadableOnAnyBackground();
    void colorsFromAnotherPage();
    void backgroundBrowseAndFixedDir();
    void metaDialogHasItsControls();
    void advancedMetaLinesAreInsertedOnlyWhenConfirmed();
    void newPageModeReadsNothing();
    void editBodyTagFillsTheBodyFieldsFromTheTag();
    void commandsOpenTheDialogModallyAndCentred();
    void helpButtonAndF1OpenTheHelp();
};

void PagePropertiesDialogsTest::pageDialogHasItsControls() {
    // Text with no tags gives the dialog nothing to read, so every field must start empty.
    Fixture f("|no tags");
    // The dialog's object name is BGCOLOR; the modal tests further down recognise the dialog by
    // it.
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    QCOMPARE(d.objectName(), QString("BGCOLOR"));
    QCOMPARE(d.windowTitle(), QString("Web Page Properties"));
    QVERIFY(d.isModal());
    QCOMPARE(Find<QGroupBox>(&d, "SSFrame1")->title(), QString("Enter the Title of your Web page:"));
    QCOMPARE(Find<QGroupBox>(&d, "Frame1")->title(), QString("Enter graphic filename for background:"));
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Background color:"},
        {"Label2", "Text Color:"},
        {"Label3", "Link Color:"},
        {"Label4", "Visited Link Color:"},
        {"Label5", "Active Link Color:"},
        {"Label14", "Click on the outlined boxes to the right to select Web page colors."},
        {"Label15", "Get Colors from:"},
        {"Label16", "Another Web page"},
        {"Label7", "* Left Margin (pixels):"},
        {"Label8", "* Top Margin (pixels):"},
        {"Label6", "* Only supported by Internet Explorer"},
    };
    for (const auto& [name, caption] : labels) QCOMPARE(Find<QLabel>(&d, name)->text(), QString(caption));
    // All nine text fields. The tests below show Text5 is the title, Text1 to Text4 hold BGCOLOR,
    // TEXT, LINK and VLINK, Text10 holds ALINK, Text9 the background image and Text12 the left
    // margin.
    for (const char* name : {"Text5", "Text1", "Text2", "Text3", "Text4", "Text10", "Text9", "Text12", "Text13"})
        QCOMPARE(Shown(&d, name), QString());
    // The five colour boxes; their colours follow Text1, Text2, Text3, Text4 and Text10 in that
    // order, and each shows "Select" until a colour is chosen.
    for (const char* name : {"Label9", "Label10", "Label11", "Label12", "Label13"})
        QCOMPARE(Find<ColorBox>(&d, name)->text(), QString("Select"));
    QVERIFY(Find<QFrame>(&d, "SSPanel1"));
    QCOMPARE(Find<QCheckBox>(&d, "Check1")->text(), QString("Fixed Dir"));
    QCOMPARE(Find<QCheckBox>(&d, "SSCheck1")->text(), QString("Make background image a fixed watermark on page.*"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&Cancel"));
    QCOMPARE(Find<QPushButton>(&d, "Command3")->text(), QString("&Advanced..."));
    // Command4 fetches colours from another page and SSCommand1 opens help; both must carry an
    // icon, while SSCommand2 (background browse) only has to exist.
    QVERIFY(!Find<QPushButton>(&d, "Command4")->icon().isNull());
    QVERIFY(Find<QPushButton>(&d, "SSCommand2"));
    QVERIFY(!Find<QPushButton>(&d, "SSCommand1")->icon().isNull());
}

void PagePropertiesDialogsTest::openingReadsThePageAndSelectsTheBodyTag() {
    Fixture f;
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    QCOMPARE(Shown(&d, "Text5"), QString("Old title"));
    QCOMPARE(Shown(&d, "Text1"), QString("FFFFFF"));
    QCOMPARE(Shown(&d, "Text2"), QString("000000"));
    QCOMPARE(Shown(&d, "Text3"), QString("0000FF"));
    QCOMPARE(Shown(&d, "Text4"), QString());
    QVERIFY(f.app.ctx.editor.editTagMode);
    // The selection runs from the "<" of the BODY tag to just before its ">", so the expected
    // string drops the last character of kBody and puts the "]" in front of it.
    QCOMPARE(MarkedText(f.app.editor()), kHead + "[" + kBody.substr(0, kBody.size() - 1) + "]>" + kRest);
    // The boxes take the colours read, but keep their caption.
    QCOMPARE(Find<ColorBox>(&d, "Label9")->color(), (Rgb{255, 255, 255}));
    QCOMPARE(Find<ColorBox>(&d, "Label11")->color(), (Rgb{0, 0, 255}));
    // The VLINK field is empty, so its box falls back to the grey used for empty fields.
    QCOMPARE(Find<ColorBox>(&d, "Label12")->color(), (Rgb{192, 192, 192}));
    QCOMPARE(Find<ColorBox>(&d, "Label9")->text(), QString("Select"));
}

void PagePropertiesDialogsTest::okRewritesTitleAndBody() {
    Fixture f;
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    Type(&d, "Text5", "New title");
    Type(&d, "Text1", "00FF00");
    // Clearing TEXT and LINK removes those attributes altogether rather than writing empty values.
    Type(&d, "Text2", "");
    Type(&d, "Text3", "");
    Type(&d, "Text10", "FF0000");
    Type(&d, "Text9", "back.gif");
    Type(&d, "Text12", "5");
    Tick(&d, "SSCheck1");
    Click(&d, "Command2");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // The attributes come out in a fixed order: BACKGROUND, BGCOLOR, ALINK, LEFTMARGIN, then
    // BGPROPERTIES=FIXED unquoted for the watermark tick. Fields left empty write nothing.
    QCOMPARE(f.text(), "<HTML>\r\n<HEAD>\r\n<TITLE>New title</TITLE>\r\n</HEAD>\r\n"
                       "<BODY BACKGROUND=\"back.gif\" BGCOLOR=\"#00FF00\" ALINK=\"#FF0000\" LEFTMARGIN=\"5\" "
                       "BGPROPERTIES=FIXED>" +
                           kRest);
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // OK also stores the title and the attribute string in the builder context; the string starts
    // with a space so it can follow "<BODY" directly.
    QCOMPARE(f.app.ctx.builders.pageTitle, std::string("New title"));
    QCOMPARE(f.app.ctx.builders.bodyAttributes,
             std::string(" BACKGROUND=\"back.gif\" BGCOLOR=\"#00FF00\" ALINK=\"#FF0000\" LEFTMARGIN=\"5\" "
                         "BGPROPERTIES=FIXED"));
}

void PagePropertiesDialogsTest::enterInEveryTextBoxRunsOk_data() {
    QTest::addColumn<QString>("name");
    // Every text field, margins and background included, must treat Return as OK.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9", "Text10", "Text12", "Text13"})
        QTest::newRow(name) << name;
}

void PagePropertiesDialogsTest::enterInEveryTextBoxRunsOk() {
    QFETCH(QString, name);
    Fixture f;
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    // The helpers take a C string, so the row's QString is converted first.
    ClickInto(&d, name.toLatin1().constData());
    Press(Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // Written back as the builder writes it.
    QCOMPARE(f.text(), kHead + "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">" + kRest);
}

void PagePropertiesDialogsTest::cancelAndCloseCollapseTheSelectionAndClearEditTagMode() {
    const std::string collapsed = kHead + "|" + kBody + kRest;
    // Three ways to dismiss: the Cancel button, a plain close(), and Escape pressed inside a text
    // field. Each must act as a rejection.
    const std::function<void(PagePropertiesDialog&)> closers[] = {
        [](PagePropertiesDialog& d) { Click(&d, "Command1"); },
        [](PagePropertiesDialog& d) { d.close(); },
        [](PagePropertiesDialog& d) {
            ClickInto(&d, "Text5");
            Press(Qt::Key_Escape);
        },
    };
    for (const auto& close : closers) {
        Fixture f;
        PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
        d.show();
        // A typed change makes sure the rejection really discards edits, and editTagMode is
        // checked to be on before dismissing.
        Type(&d, "Text1", "123456");
        QVERIFY(f.app.ctx.editor.editTagMode);
        close(d);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The selection over the tag collapses back to a caret at its start, leaving the text
        // untouched.
        QCOMPARE(MarkedText(f.app.editor()), collapsed);
        QVERIFY(!f.app.ctx.editor.editTagMode);
        QCOMPARE(f.app.ctx.builders.bodyAttributes, std::string());
    }
}

void PagePropertiesDialogsTest::colourBoxesRunTheColourChooser() {
    Fixture f;
    // The fake colour chooser answers from this queue in order: the first request returns black,
    // the second returns nullopt, which stands for the user cancelling.
    f.app.dialogs.colorAnswers = {Rgb{0, 0, 0}, std::nullopt};
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    // Waiting for the window to be exposed lets the later focusWidget check work on a real shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Type(&d, "Text4", "ABCDEF");

    // Black fills "000000", the field gets the focus and the box its colour.
    Click(&d, "Label12");
    QCOMPARE(Shown(&d, "Text4"), QString("000000"));
    QCOMPARE(d.focusWidget(), Find(&d, "Text4"));
    // A box with a chosen colour drops its "Select" caption.
    QCOMPARE(Find<ColorBox>(&d, "Label12")->text(), QString());
    QCOMPARE(Find<ColorBox>(&d, "Label12")->color(), (Rgb{0, 0, 0}));

    // Cancelling changes nothing.
    Click(&d, "Label13");
    QCOMPARE(Shown(&d, "Text10"), QString());
    QCOMPARE(Find<ColorBox>(&d, "Label13")->text(), QString("Select"));
    // Both queued answers were used up, so each box click asked the chooser exactly once.
    QVERIFY(f.app.dialogs.colorAnswers.empty());
}

void PagePropertiesDialogsTest::colourFieldsRepaintBoxesPanelAndCaptions() {
    Fixture f("|no tags");
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    // Empty fields paint grey.
    QCOMPARE(f.background(Find<QFrame>(&d, "SSPanel1")), QColor(192, 192, 192));
    // Lower-case hex is accepted: ff8000 becomes Rgb{255,128,0}, and the box, the panel and every
    // caption fill take that colour.
    Type(&d, "Text1", "ff8000");
    Type(&d, "Text3", "0000FF");
    QCOMPARE(Find<ColorBox>(&d, "Label9")->color(), (Rgb{255, 128, 0}));
    QCOMPARE(f.background(Find<QFrame>(&d, "SSPanel1")), QColor(255, 128, 0));
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QCOMPARE(f.background(Find<QLabel>(&d, caption)), QColor(255, 128, 0));
    QCOMPARE(Find<ColorBox>(&d, "Label11")->color(), (Rgb{0, 0, 255}));
    // The link caption is inked in the link colour typed into Text3.
    QCOMPARE(f.foreground(Find<QLabel>(&d, "Label3")), QColor(0, 0, 255));
    // A colour not chosen keeps its caption readable on the empty grey.
    QCOMPARE(f.foreground(Find<QLabel>(&d, "Label4")), QColor(0, 0, 0));
}

// On any background the captions and the "Select" of the boxes not chosen
// are written in black or white, whichever reads.
void PagePropertiesDialogsTest::captionsStayReadableOnAnyBackground_data() {
    // Dark backgrounds (black, navy) expect white ink and light ones (white, yellow) expect black.
    QTest::addColumn<QString>("background");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("black") << "000000" << QColor(Qt::white);
    QTest::newRow("navy") << "000080" << QColor(Qt::white);
    QTest::newRow("white") << "FFFFFF" << QColor(Qt::black);
    QTest::newRow("yellow") << "FFFF00" << QColor(Qt::black);
}

void PagePropertiesDialogsTest::captionsStayReadableOnAnyBackground() {
    QFETCH(QString, background);
    QFETCH(QColor, ink);
    Fixture f("|no tags");
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    ClickInto(&d, "Text1");
        // Typing into the focused field, after clicking into it, fires the same per-keystroke
        // repaint a user would.
        TypeInFocus(background);
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QCOMPARE(f.foreground(Find<QLabel>(&d, caption)), ink);
    // The background's own box shows "Select" in that ink: some of its
    // pixels are near it.
    auto* box = Find<ColorBox>(&d, "Label9");
    QCOMPARE(box->text(), QString("Select"));
    // The box is rendered to an image and a 2-pixel border is skipped. A pixel counts as inked
    // when its summed channel distance from the ink is under 120; against white ink, (230,230,230)
    // scores 75 and counts, while (200,200,200) scores 165 and does not.
    const QImage shot = box->grab().toImage();
    int inked = 0;
    for (int y = 2; y < shot.height() - 2; ++y) {
        for (int x = 2; x < shot.width() - 2; ++x) {
            const QColor c = shot.pixelColor(x, y);
            inked += qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 120;
        }
    }
    // More than ten inked pixels are needed, and the count is printed if the check fails.
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
}

void PagePropertiesDialogsTest::colorsFromAnotherPage() {
    testing::TempFolder files;
    Fixture f;
    // The document folder is where the file dialog is asked to start, as checked at the end of the
    // first part.
    f.app.ctx.editor.documentFolder = files.folder();
    // The fake file dialog answers in order: first a page with an unquoted BGCOLOR and a quoted
    // VLINK, then a page with no colours at all.
    f.app.dialogs.fileAnswers = {files.write("other.htm", "<BODY BGCOLOR=#111111 VLINK=\"#222222\">"),
                                 files.write("none.htm", "<P>nothing</P>")};
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    Type(&d, "Text9", "keep.gif");
    Click(&d, "Command4");
    // The colour fields are replaced by the other page's colours; TEXT and LINK were filled from
    // the current page but are cleared because the other page has none.
    QCOMPARE(Shown(&d, "Text1"), QString("111111"));
    QCOMPARE(Shown(&d, "Text2"), QString());
    QCOMPARE(Shown(&d, "Text3"), QString());
    QCOMPARE(Shown(&d, "Text4"), QString("222222"));
    // Getting colours never touches the background image field.
    QCOMPARE(Shown(&d, "Text9"), QString("keep.gif"));
    QCOMPARE(f.app.dialogs.fileRequests.back().startFolder, std::optional<std::string>(files.folder()));

    // A page without colours: the message, and the dialog stays as it was.
    Click(&d, "Command4");
    // The failed read shows exactly this one message and leaves the previously loaded colours in
    // place.
    QCOMPARE(f.app.messages.texts(), std::vector<std::string>{"No colors in this HTML document."});
    QCOMPARE(Shown(&d, "Text1"), QString("111111"));
    QVERIFY(d.isVisible());
}

void PagePropertiesDialogsTest::backgroundBrowseAndFixedDir() {
    testing::TempFolder files;
    Fixture f;
    // The page is saved inside the temporary folder, so a browsed image next to it can be shown by
    // file name alone.
    f.view().setPath(files.path("index.htm"));
    const std::string image = files.write("back.gif", "GIF89a");
    f.app.dialogs.fileAnswers = {image};
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    // Without a browsed file the switch leaves the box alone.
    Type(&d, "Text9", "typed.gif");
    // Check1 is Fixed Dir; with nothing browsed, ticking it must not rewrite the typed name.
    Tick(&d, "Check1");
    QCOMPARE(Shown(&d, "Text9"), QString("typed.gif"));
    Tick(&d, "Check1", false);

    Click(&d, "SSCommand2");
    // The browse asks the file dialog for filter index 2.
    QCOMPARE(f.app.dialogs.fileRequests.back().filterIndex, 2);
    // After browsing, the field shows the name relative to the page's folder, and that folder is
    // remembered as the last image folder.
    QCOMPARE(Shown(&d, "Text9"), QString("back.gif"));
    QCOMPARE(f.app.ctx.builders.lastImageFolder, std::optional<std::string>(files.folder()));
    Tick(&d, "Check1");
    // With Fixed Dir ticked the field shows the full path the file dialog returned; unticking goes
    // back to the relative name.
    QCOMPARE(Shown(&d, "Text9"), QString::fromStdString(image));
    Tick(&d, "Check1", false);
    QCOMPARE(Shown(&d, "Text9"), QString("back.gif"));
}

void PagePropertiesDialogsTest::metaDialogHasItsControls() {
    Fixture f;
    MetaTagsDialog d(f.app.ctx);
    QCOMPARE(d.objectName(), QString("Metatags"));
    QCOMPARE(d.windowTitle(), QString("META Tags"));
    QVERIFY(d.isModal());
    QCOMPARE(Find<QGroupBox>(&d, "Frame1")->title(), QString("Description of your Web page:"));
    QCOMPARE(Find<QGroupBox>(&d, "Frame2")->title(), QString("Key Words of your Web page:"));
    QCOMPARE(Find<QGroupBox>(&d, "Frame3")->title(), QString("Make this Web page into a Splash Screen:"));
    QVERIFY(Find<QLabel>(&d, "Label1")->text().startsWith("Many search engines use the first 250 words"));
    QVERIFY(Find<QLabel>(&d, "Label2")->text().startsWith("Search engines, robots, and spiders"));
    QVERIFY(Find<QLabel>(&d, "Label3")->text().startsWith("Splash screens are Web pages"));
    QCOMPARE(Find<QCheckBox>(&d, "Check1")->text(), QString("Make this page a splash screen."));
    QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&Cancel"));
    QVERIFY(Find<QPushButton>(&d, "SSCommand1"));
    d.show();
    // The refresh delay and target fields (Text3, Text4) stay disabled until the splash-screen box
    // is ticked, and are disabled again when it is unticked.
    QVERIFY(!Find(&d, "Text3")->isEnabled());
    QVERIFY(!Find(&d, "Text4")->isEnabled());
    Tick(&d, "Check1");
    QVERIFY(Find(&d, "Text3")->isEnabled());
    QVERIFY(Find(&d, "Text4")->isEnabled());
    Tick(&d, "Check1", false);
    QVERIFY(!Find(&d, "Text3")->isEnabled());

    // Enter in a text box runs OK; the lines are kept for the program.
    Type(&d, "Text2", "html");
    Press(Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // metaLines has three slots; keywords go in the second and the others stay empty. Each line
    // ends in CRLF.
    QCOMPARE(f.app.ctx.builders.metaLines, (MetaLines{"", "<META Name=\"keywords\" Content=\"html\">\r\n", ""}));
}

void PagePropertiesDialogsTest::advancedMetaLinesAreInsertedOnlyWhenConfirmed() {
    Fixture f;
    // An existing description line stands in for META lines kept from an earlier session.
    f.app.ctx.builders.metaLines = {"<META Name=\"description\" Content=\"old\">\r\n", "", ""};
    {
        // A cancelled META dialog keeps the old lines and inserts nothing.
        PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
        d.show();
        RunModal([&] { Click(&d, "Command3"); }, [&](QWidget* meta) {
            QCOMPARE(meta->objectName(), QString("Metatags"));
            Type(meta, "Text1", "ignored");
            // In the META dialog Command2 is Cancel, the reverse of the page dialog, where
            // Command2 is OK.
            Click(meta, "Command2");
        });
        Click(&d, "Command2");
    }
    QCOMPARE(f.app.ctx.builders.metaLines.description, std::string("<META Name=\"description\" Content=\"old\">\r\n"));
    // The old stored lines are not written into the page, since no META dialog was confirmed in
    // this dialog session.
    QVERIFY(f.text().find("<META") == std::string::npos);

    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    RunModal([&] { Click(&d, "Command3"); }, [&](QWidget* meta) {
        Type(meta, "Text1", "My page");
        Tick(meta, "Check1");
        // The spaces around the delay are trimmed: " 5 " becomes "5;URL=next.htm".
        Type(meta, "Text3", " 5 ");
        Type(meta, "Text4", "next.htm");
        Click(meta, "Command1");
    });
    // The focus moves to OK.
    QCOMPARE(d.focusWidget(), Find<QPushButton>(&d, "Command2"));
    Click(&d, "Command2");
    // The confirmed META lines go straight after the HEAD tag and are followed by an extra blank
    // CRLF line before TITLE; the BODY values come back quoted as usual.
    QCOMPARE(f.text(), "<HTML>\r\n<HEAD>\r\n<META Name=\"description\" Content=\"My page\">\r\n"
                       "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=next.htm\">\r\n\r\n"
                       "<TITLE>Old title</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" "
                       "LINK=\"#0000FF\">" +
                           kRest);
}

void PagePropertiesDialogsTest::newPageModeReadsNothing() {
    // NewPage mode starts with the caret inside an empty body rather than before the BODY tag.
    Fixture f("<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n|</BODY>");
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::NewPage);
    for (const char* name : {"Text5", "Text1", "Text2"}) QCOMPARE(Shown(&d, name), QString());
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // Neither the caret nor the text moves, and no tag is selected.
    QCOMPARE(MarkedText(f.app.editor()), std::string("<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n|</BODY>"));
    d.show();
    Type(&d, "Text5", "Home");
    Type(&d, "Text1", "FFFFFF");
    Click(&d, "Command2");
    // Only the title and BGCOLOR are written; every empty field adds nothing.
    QCOMPARE(f.text(),
             std::string("<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n</BODY>"));
    QCOMPARE(f.app.ctx.builders.bodyAttributes, std::string(" BGCOLOR=\"#FFFFFF\""));
}

void PagePropertiesDialogsTest::editBodyTagFillsTheBodyFieldsFromTheTag() {
    // As Edit Tag leaves it: the tag selected through its ">".
    const std::string tag = "<BODY BGCOLOR=#FFFFFF>";
    Fixture f(kHead + "[" + tag + "]" + kRest);
    // An untitled document with no path checks that the body edit does not depend on a saved file.
    f.view().document().path.reset();
    f.view().setCaption("Untitled:1");
    f.app.ctx.editor.editTagMode = true;
    // The tag is passed without its leading "<", as the expected field values show.
    RunModal([&] { EditBodyTag(f.app.ctx, f.view(), nullptr, tag.substr(1)); }, [&](QWidget* d) {
        QCOMPARE(d->objectName(), QString("BGCOLOR"));
        QCOMPARE(Shown(d, "Text1"), QString("FFFFFF"));
        for (const char* name : {"Text2", "Text3", "Text4", "Text10", "Text9", "Text12", "Text13"})
            QCOMPARE(Shown(d, name), QString());
        QVERIFY(!Find<QCheckBox>(d, "SSCheck1")->isChecked());
        // The title is still read from the head, even though only the body tag was handed over.
        QCOMPARE(Shown(d, "Text5"), QString("Old title"));
        Type(d, "Text2", "000000");
        Click(d, "Command2");
    });
    // Only the edited attributes are written back, each quoted.
    QCOMPARE(f.text(), kHead + "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">" + kRest);
    QVERIFY(!f.app.ctx.editor.editTagMode);

    // Letters in any case, and the watermark.
    const std::string lower = "<body bgcolor=\"#abcdef\" link=#00ff00 bgproperties=fixed leftmargin=3>";
    Fixture g(kHead + "[" + lower + "]" + kRest);
    RunModal([&] { EditBodyTag(g.app.ctx, g.view(), nullptr, lower.substr(1)); }, [&](QWidget* d) {
        // Values keep the case they had in the tag.
        QCOMPARE(Shown(d, "Text1"), QString("abcdef"));
        QCOMPARE(Shown(d, "Text3"), QString("00ff00"));
        QCOMPARE(Shown(d, "Text12"), QString("3"));
        QVERIFY(Find<QCheckBox>(d, "SSCheck1")->isChecked());
        Click(d, "Command1");
    });
    // Cancelling leaves the lower-case tag exactly as it was.
    QCOMPARE(g.text(), kHead + lower + kRest);
    QVERIFY(!g.app.ctx.editor.editTagMode);
}

void PagePropertiesDialogsTest::commandsOpenTheDialogModallyAndCentred() {
    Fixture f;
    QWidget mainWindow;
    // Registering with a main window makes it the parent of the dialogs the commands open.
    RegisterPagePropertyDialogs(f.commands, &mainWindow);
    {
        const char* command = "mnuPageProps";
        SetMarkedText(f.app.editor(), kHead + "|" + kBody + kRest);
        // The flag proves the modal callback actually ran, since the checks inside it would
        // otherwise be skipped silently.
        bool ran = false;
        RunModal([&] { QVERIFY(f.commands.run(command, f.app.ctx, nullptr)); }, [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->objectName(), QString("BGCOLOR"));
            QVERIFY(d->isModal());
            QCOMPARE(d->parentWidget(), &mainWindow);
            const QRect screen = d->screen()->availableGeometry();
            // A one-pixel tolerance allows for rounding when the dialog is centred on the
            // available screen area.
            QVERIFY(qAbs(d->geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(d->geometry().center().y() - screen.center().y()) <= 1);
            Type(d, "Text2", "333333");
            Click(d, "Command2");
        });
        QVERIFY(ran);
        QVERIFY(f.text().find("TEXT=\"#333333\"") != std::string::npos);
    }
}

void PagePropertiesDialogsTest::helpButtonAndF1OpenTheHelp() {
    Fixture f;
    PagePropertiesDialog d(f.app.ctx, f.view(), PagePropertiesMode::ReadPage);
    d.show();
    // Help is asked for three times: the page dialog's help button, F1 in a text field, and the
    // META dialog's help button. Each records topic 0.
    Click(&d, "SSCommand1");
    ClickInto(&d, "Text5");
    Press(Qt::Key_F1);
    // The META dialog is shown without a modal loop, with the page dialog as its parent, so its
    // help button can be clicked directly.
    MetaTagsDialog meta(f.app.ctx, &d);
    meta.show();
    Click(&meta, "SSCommand1");
    QCOMPARE(f.app.help.topics, (std::vector<int>{0, 0, 0}));
    // Opening help leaves the page dialog open.
    QVERIFY(d.isVisible());
}

// QTEST_MAIN supplies main and the QApplication; the .moc include is needed because the Q_OBJECT
// test class lives in this .cpp file.
QTEST_MAIN(PagePropertiesDialogsTest)
#include "page_properties_dialogs_test.moc"
