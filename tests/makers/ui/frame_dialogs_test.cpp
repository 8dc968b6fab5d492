#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/help_topics.h"
#include "support/ui_test_app.h"
#include "editor/tag_colouring.h"
#include "makers/frames_page.h"
#include "makers/ui/frame_dialog_commands.h"
#include "makers/ui/frame_maker_dialog.h"
#include "makers/ui/frame_previews.h"
#include "makers/ui/frame_properties_dialog.h"
#include "makers/ui/frame_template_dialog.h"
#include "makers/ui/frames_chooser.h"
#include "support/ui_driver.h"
#include "support/when_shown.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/makers/frames/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page a new frames document starts with at the fixture's clock.
std::string Page(UiTestApp& app) { return FramesPageText(app.clock.time, app.ctx.builders.pageTitle); }
std::string PageWith(UiTestApp& app, const std::string& frameset) {
    std::string page = Page(app);
    const std::size_t caret = page.size() - kFramesPageCaretFromEnd;
    return page.substr(0, caret) + frameset + page.substr(caret);
}

// Where the frames maker is started from: the document window's menu or the
// main toolbar's frames button, which run the same command.
enum class From { Menu, Toolbar };

// "Frame Ma&ker..." of the active document window, as a person chooses it,
// or a click on the toolbar's "Opens Frame Maker".
void ChooseFrameMaker(UiTestApp& app, From from = From::Menu) {
    if (from == From::Toolbar) {
        QVERIFY(Click(app.window.findChild<QToolButton*>("SSCommand39")));
        return;
    }
    QAction* item = app.active()->menuBar()->findChild<QAction*>("mnuFrameMaker");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Frame Ma&ker..."));
    QVERIFY(item->isEnabled());
    item->trigger();
}

void Sources() {
    QTest::addColumn<From>("from");
    QTest::newRow("menu") << From::Menu;
    QTest::newRow("toolbar") << From::Toolbar;
}

// Focus into a scroll bar by a click on its handle, which leaves it where it
// is, then the keys a person would press.
void SetScrollBar(QWidget& dialog, const char* name, int value) {
    auto* bar = Find<QScrollBar>(dialog, name);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(ClickAt(bar, handle.center()));
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->value(), 0);
    // Down and Page Down move a row line down, Right a column line right.
    if (bar->orientation() == Qt::Vertical) {
        for (int i = 0; i < value / 10; ++i) QVERIFY(Press(Qt::Key_PageDown));
        for (int i = 0; i < value % 10; ++i) QVERIFY(Press(Qt::Key_Down));
    } else {
        for (int i = 0; i < value; ++i) QVERIFY(Press(Qt::Key_Right));
    }
    QCOMPARE(bar->value(), value);
}

QString Url(int frame) {
    static const char* urls[] = {"top.htm", "main.htm", "bottom.htm", "menu.htm"};
    return urls[frame];
}

void ChooseLayout(FrameTemplateDialog& dialog, int row) {
    auto* list = Find<QListWidget>(dialog, "List1");
    QVERIFY(ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center()));
    QCOMPARE(list->currentRow(), row);
}

}  // namespace

Q_DECLARE_METATYPE(From)

class FrameDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void registersTheFrameMaker() {
        CommandTable table;
        RegisterFrameDialogs(table, nullptr);
        QVERIFY(table.has("mnuFrameMaker"));
    }

    // Each template, from the menu and from the toolbar: its URL boxes typed
    // into, the three steps, Done; the document holds the layout at the caret
    // of the new page.
    void everyTemplate_data() { Sources(); }
    void everyTemplate() {
        QFETCH(From, from);
        UiTestApp app;
        for (int layout = 0; layout < kFrameTemplateCount; ++layout) {
            const FrameTemplate& t = FrameTemplates()[static_cast<std::size_t>(layout)];
            WhenShown<FramesChooser> choose([](FramesChooser& chooser) {
                QCOMPARE(chooser.windowTitle(), QString("Frames"));
                Click(chooser, "Command2");
            });
            WhenShown<FrameTemplateDialog> fill([&](FrameTemplateDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QString("Custom-Made Frames"));
                QVERIFY(!Find<QPushButton>(dialog, "Command2")->isEnabled());
                QCOMPARE(Find<QListWidget>(dialog, "List1")->currentRow(), 0);
                ChooseLayout(dialog, layout);
                QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString(t.description));
                Click(dialog, "Command1");
                QCOMPARE(dialog.step(), 2);
                QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString(kTemplateUrlsDescription));
                for (int f = 0; f < kTemplateFrameCount; ++f) {
                    const QByteArray name = "Combo1(" + QByteArray::number(f) + ")";
                    const bool used = TemplateUses(layout, static_cast<TemplateFrame>(f));
                    QCOMPARE(Find<QWidget>(dialog, name.constData())->isVisible(), used);
                    if (used) QVERIFY(Type(&dialog, name.constData(), Url(f)));
                }
                Click(dialog, "Command1");
                QCOMPARE(Find<QPushButton>(dialog, "Command1")->text(), QString("Done"));
                Click(dialog, "Command1");
                QVERIFY(!dialog.isVisible());
            });
            ChooseFrameMaker(app, from);
            QVERIFY(choose.shown());
            QVERIFY(fill.shown());
            char golden[32];
            std::snprintf(golden, sizeof golden, "template_%02d.htm", layout + 1);
            QCOMPARE(app.editor().text(), PageWith(app, Golden(golden)));
            QCOMPARE(app.active()->caption(), "Untitled:" + std::to_string(layout + 2));
        }
    }

    // Previous goes back a step and the button reads Next again; Enter in a
    // URL box goes on as Next does.
    void previousAndEnterInTheTemplateDialog() {
        UiTestApp app;
        WhenShown<FramesChooser> choose([](FramesChooser& chooser) { Click(chooser, "Command2"); });
        WhenShown<FrameTemplateDialog> fill([&](FrameTemplateDialog& dialog) {
            ChooseLayout(dialog, 3);  // side menu and main
            Click(dialog, "Command1");
            QVERIFY(Type(&dialog, "Combo1(3)", "side.htm"));
            QVERIFY(Press(Qt::Key_Return));
            QCOMPARE(dialog.step(), 3);
            Click(dialog, "Command2");
            QCOMPARE(dialog.step(), 2);
            QCOMPARE(Find<QPushButton>(dialog, "Command1")->text(), QString("&Next >"));
            Click(dialog, "Command2");
            QCOMPARE(dialog.step(), 1);
            QVERIFY(!Find<QPushButton>(dialog, "Command2")->isEnabled());
            QCOMPARE(dialog.urls()[3], std::string("side.htm"));
            QVERIFY(Press(Qt::Key_F1));
            QCOMPARE(app.help.topics, std::vector<int>{HelpContextOf(dialog.objectName().toStdString())});
            Click(dialog, "Command3");
        });
        ChooseFrameMaker(app);
        QVERIFY(fill.shown());
        QCOMPARE(app.editor().text(), Page(app));
    }

    // A browse button writes the file's reference and gives its box the focus.
    void browseFillsTheUrlBox() {
        UiTestApp app;
        app.dialogs.fileAnswers = {app.files.folder() + "frames/main.htm"};
        WhenShown<FramesChooser> choose([](FramesChooser& chooser) { Click(chooser, "Command2"); });
        WhenShown<FrameTemplateDialog> fill([&](FrameTemplateDialog& dialog) {
            QVERIFY(Activate(&dialog));
            Click(dialog, "Command1");
            Click(dialog, "Browse(1)");
            QCOMPARE(QApplication::focusWidget(), Find<QComboBox>(dialog, "Combo1(1)"));
            QCOMPARE(dialog.urls()[1], std::string("main.htm"));
        });
        ChooseFrameMaker(app);
        QVERIFY(fill.shown());
        QCOMPARE(app.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(app.dialogs.fileRequests[0].filter, std::string(kFrameFileFilter));
        QCOMPARE(app.dialogs.fileRequests[0].filterIndex, 2);
    }

    // Three row parts and three column parts: nine frames asked for one by
    // one, then the nested framesets at the caret.
    void threeByThree_data() { Sources(); }
    void threeByThree() {
        QFETCH(From, from);
        UiTestApp app;
        WhenShown<FramesChooser> choose([](FramesChooser& chooser) { Click(chooser, "Command1"); });
        int framesEntered = 0;
        WhenShown<FramePropertiesDialog> properties([&](FramePropertiesDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Frame Properties"));
            QVERIFY(Activate(&dialog));
            for (int k = 1; k <= 9; ++k) {
                QCOMPARE(Find<QLabel>(dialog, "Label5")->text(), "Frame " + QString::number(k));
                QCOMPARE(Find<LayoutPreview>(dialog, "Picture2")->currentFrame(), k);
                QCOMPARE(QApplication::focusWidget(), Find<QComboBox>(dialog, "Combo1"));
                QVERIFY(TypeInFocus("p" + QString::number(k) + ".htm"));
                QVERIFY(Type(&dialog, "Text1", "f" + QString::number(k)));
                Click(dialog, "Command1");
                ++framesEntered;
            }
            QVERIFY(!dialog.isVisible());
        });
        WhenShown<FrameMakerDialog> draw([&](FrameMakerDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Frame Maker"));
            QVERIFY(Find<QCheckBox>(dialog, "Check1")->isChecked());
            SetScrollBar(dialog, "VScroll1", 70);
            SetScrollBar(dialog, "VScroll2", 30);
            SetScrollBar(dialog, "HScroll1", 25);
            SetScrollBar(dialog, "HScroll2", 60);
            QVERIFY(Type(&dialog, "Text1", "4"));
            Click(dialog, "Command2");
            QVERIFY(!dialog.isVisible());
        });
        ChooseFrameMaker(app, from);
        QVERIFY(draw.shown());
        QCOMPARE(framesEntered, 9);
        QCOMPARE(app.editor().text(), PageWith(app, Golden("layout_3x3.htm")));
        QVERIFY(app.slot(app.active()->slot()).modified);
        const auto& undo = app.slot(app.active()->slot()).undo;
        QVERIFY(undo.has_value());
        QCOMPARE(undo->text, Page(app));
    }

    // No line: the message, the dialog stays. A cancelled Frame Properties
    // leaves it open too; OK again asks anew. Enter in the spacing box is OK;
    // the Layout inputs keep their values from one frame to the next.
    void refusalsKeepTheFrameMakerOpen() {
        UiTestApp app;
        WhenShown<FramesChooser> choose([](FramesChooser& chooser) { Click(chooser, "Command1"); });
        bool stillOpen = false;
        WhenShown<FrameMakerDialog> draw([&](FrameMakerDialog& dialog) {
            Click(dialog, "Command2");
            QCOMPARE(app.messages.texts(), std::vector<std::string>{kNoFramesCreatedMessage});
            QVERIFY(dialog.isVisible());
            SetScrollBar(dialog, "HScroll2", 50);
            auto* border = Find<QCheckBox>(dialog, "Check1");
            // On the box itself: the check box is wider than its caption.
            QVERIFY(Tick(&dialog, "Check1", false));
            QVERIFY(!border->isChecked());
            {
                WhenShown<FramePropertiesDialog> cancel([](FramePropertiesDialog& props) {
                    Click(props, "Command2");
                });
                Click(dialog, "Command2");
                QVERIFY(cancel.shown());
            }
            stillOpen = dialog.isVisible();
            WhenShown<FramePropertiesDialog> enter([](FramePropertiesDialog& props) {
                QVERIFY(Activate(&props));
                QVERIFY(TypeInFocus("a.htm"));
                // From the name box the Tab key leads to the Scrollbars list.
                auto* scrolling = Find<QComboBox>(props, "Combo2");
                QCOMPARE(scrolling->currentText(), QString());
                QVERIFY(ClickInto(&props, "Text1"));
                QVERIFY(Press(Qt::Key_Tab));
                QCOMPARE(QApplication::focusWidget(), scrolling);
                QVERIFY(Press(Qt::Key_Down));
                QCOMPARE(scrolling->currentText(), QString("Auto"));
                QVERIFY(Type(&props, "Text4", "3"));
                QVERIFY(Press(Qt::Key_Return));
                QCOMPARE(Find<QLabel>(props, "Label5")->text(), QString("Frame 2"));
                QCOMPARE(Shown(&props, "Combo1"), QString());
                QCOMPARE(Shown(&props, "Text4"), QString("3"));
                QVERIFY(Type(&props, "Text1", "right"));
                QVERIFY(Press(Qt::Key_Return));
            });
            QVERIFY(Type(&dialog, "Text1", "2"));
            QVERIFY(Press(Qt::Key_Return));
            QVERIFY(enter.shown());
        });
        ChooseFrameMaker(app);
        QVERIFY(draw.shown());
        QVERIFY(stillOpen);
        QCOMPARE(app.editor().text(),
                 PageWith(app, "<FRAMESET COLS=\"50%,*\" FRAMEBORDER=0 FRAMESPACING=2 BORDER=2>\r\n"
                               "     <FRAME SRC=\"a.htm\" SCROLLING=Auto MARGINHEIGHT=3>\r\n"
                               "     <FRAME NAME=right SCROLLING=Auto MARGINHEIGHT=3>\r\n"
                               "\r\n"
                               "<NOFRAMES>\r\n<BODY>\r\n     Enter HTML code and text here to be read by browsers "
                               "that can't display frames\r\n</BODY>\r\n</NOFRAMES>\r\n\r\n</FRAMESET>"));
    }

    // Closing the chooser leaves the new page alone: coloured although the
    // colouring setting is off, unmodified, the caret after the comment line.
    void closedChooserLeavesTheColouredPage() {
        UiTestApp app({}, [](MemorySettings& store) { store.put("Miscellaneous", "ColorTags", "off"); });
        QCOMPARE(app.ctx.settings.ColorTags, std::int16_t(0));
        WhenShown<FramesChooser> close([](FramesChooser& chooser) { chooser.close(); });
        ChooseFrameMaker(app);
        QVERIFY(close.shown());
        QCOMPARE(app.captions(), (std::vector<std::string>{"Untitled:1", "Untitled:2"}));
        const std::string page = Page(app);
        QCOMPARE(app.editor().text(), page);
        QCOMPARE(app.editor().styleAt(0), int(kTagStyle));
        QCOMPARE(app.editor().styleAt(page.find("<!--")), int(kTagStyle));
        QCOMPARE(app.editor().styleAt(page.find("-//W3C")), int(kQuotedValueStyle));
        QVERIFY(!app.slot(2).modified);
        QCOMPARE(app.editor().selStart(), page.size() - 15);
        QCOMPARE(app.editor().selLength(), std::size_t(0));
        QVERIFY(app.activate());
        QVERIFY(app.editor().hasFocus());
    }

    // The command needs no document: the frames button runs it also after
    // the last window has closed.
    void runsWithNoDocumentOpen() {
        UiTestApp app;
        QVERIFY(app.window.closeDocumentWindow(*app.active()));
        QVERIFY(app.window.documentWindows().empty());
        WhenShown<FramesChooser> close([](FramesChooser& chooser) { chooser.reject(); });
        QVERIFY(app.commands.run("mnuFrameMaker", app.ctx, nullptr));
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        QCOMPARE(app.editor().text(), Page(app));
    }

    // The title the page properties built last is the page's title.
    void titleFromThePageProperties() {
        UiTestApp app;
        app.ctx.builders.pageTitle = "Home";
        WhenShown<FramesChooser> close([](FramesChooser& chooser) { chooser.reject(); });
        ChooseFrameMaker(app);
        QVERIFY(app.editor().text().find("<TITLE>Home</TITLE>") != std::string::npos);
    }

    // A beginner's menus do not show the frame maker.
    void hiddenForABeginner() {
        UiTestApp app({}, [](MemorySettings& store) { store.put("Menu", "MenuSystem", "beginner"); });
        QVERIFY(!app.active()->menuItemVisible("mnuFrameMaker"));
    }
};

QTEST_MAIN(FrameDialogsTest)
#include "frame_dialogs_test.moc"
