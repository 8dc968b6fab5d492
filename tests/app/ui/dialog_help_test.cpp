// Every window with a help topic of its own (the table of help context
// numbers) is opened as a person opens it, through its menu item or the
// buttons of the dialogs before it; F1 and its help button each open its
// topic, a page of the help folder headed with the window's title.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "platform/help_topics.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// What a person does in a dialog on the way: a click on one button, after
// moving a scroll bar or choosing a tab where one must be first.
struct Step {
    const char* dialog;
    const char* button;
    const char* scrollBar = nullptr;
    const char* tabBar = nullptr;
    int tab = 0;
};

// How a window is reached: a menu item of the document window, then the
// steps in each dialog on the way.
struct Way {
    const char* menuItem;
    std::vector<Step> clicks;
};

const std::map<std::string, Way> kWays = {
    {"BGCOLOR", {"mnuPageProps", {}}},
    {"Metatags", {"mnuPageProps", {{"BGCOLOR", "Command3"}}}},
    {"Vowels", {"mnuChars", {}}},
    {"Anchor1", {"Anchor", {}}},
    {"EMBEDITEM", {"mnuembed", {}}},
    {"FormElement", {"mnuForm", {}}},
    {"FormStuff", {"mnuForm", {}}},  // reached from the toolbar below
    {"Frames", {"mnuFrameMaker", {}}},
    {"CstmFrame", {"mnuFrameMaker", {{"Frames", "Command2"}}}},
    {"FrameMaker", {"mnuFrameMaker", {{"Frames", "Command1"}}}},
    // A layout of more than one frame: a column line moved into the picture.
    {"FrameProps", {"mnuFrameMaker", {{"Frames", "Command1"}, {"FrameMaker", "Command2", "HScroll1"}}}},
    {"LINKTEXT", {"Hypertext", {}}},
    {"LinkGraph", {"Graphics", {}}},
    {"Video", {"Graphics", {{"LinkGraph", "Command4"}}}},
    {"Bulleted", {"BulletList", {}}},
    {"Descriptive", {"DescriptList", {}}},
    {"Numbered", {"NumList", {}}},
    {"Convert", {"mnuListCnvrt", {}}},
    {"TableSizeForm", {"mnuTableMaker", {}}},
    {"HTMLTable", {"mnuTableMaker", {{"TableSizeForm", "Command9"}}}},
    {"FormatChar", {"mnuFormatChar", {}}},
    {"HRForm", {"mnuNSHR", {}}},
    {"MailToForm", {"mnuMailto", {}}},
    {"UseMap", {"mnuUsemap", {}}},
    {"BGSound", {"mnuBGSound", {}}},
    {"Float", {"mnuFloatFrame", {}}},
    {"Marquee", {"mnuMarquee", {}}},
    {"Applet", {"mnuJavaApplet", {}}},
    {"Parametr", {"mnuJavaParam", {}}},
    {"WebWiz", {"mnuWebWiz", {}}},
    {"OptionsFrm", {"mnuPrefs", {}}},
    // "Set" on the "Menu System" page.
    {"CustomMenufrm", {"mnuPrefs", {{"OptionsFrm", "Command18", nullptr, "TabStrip1", 3}}}},
};

QString TopicHeading(int contextNumber) {
    QFile file(QString(TEST_DATA_DIR) + "/../../resources/help/" + QString::fromStdString(HelpTopicPage(contextNumber)));
    if (!file.open(QIODevice::ReadOnly)) return "<no page " + file.fileName() + ">";
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype start = html.indexOf("<h1>");
    const qsizetype end = html.indexOf("</h1>");
    return start < 0 || end < start ? QString("<no heading>") : html.mid(start + 4, end - start - 4);
}

}  // namespace

class DialogHelpTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowsHelpOpensItsOwnTopic_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("contextNumber");
        for (const HelpTopic& topic : HelpTopics())
            if (*topic.window) QTest::newRow(topic.window) << QString(topic.window) << topic.contextNumber;
    }
    void everyWindowsHelpOpensItsOwnTopic() {
        QFETCH(QString, window);
        QFETCH(int, contextNumber);
        const auto way = kWays.find(window.toStdString());
        QVERIFY2(way != kWays.end(), "a window with a help topic that this test does not know how to open");

        UiTestApp app({}, [](MemorySettings& store) { store.put("Miscellaneous", "BeginnerTableWizard", "off"); });
        QVERIFY(app.activate());
        QString title;
        std::size_t clicked = 0;
        bool checked = false;
        bool unwinding = false;
        std::set<QWidget*> seen;
        // Each modal window as it comes: the ones on the way are clicked
        // through, the one wanted is asked for help, then all are closed.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (unwinding) {
                modal->close();
                return;
            }
            if (seen.count(modal)) return;
            seen.insert(modal);
            if (!Activate(modal)) {
                unwinding = true;
                return;
            }
            if (modal->objectName() == window) {
                title = modal->windowTitle();
                QVERIFY(Press(Qt::Key_F1));
                if (auto* help = modal->findChild<QPushButton*>("SSCommand1"); help && help->isVisible()) {
                    QVERIFY(Click(help));
                    QCOMPARE(app.help.topics, (std::vector<int>{contextNumber, contextNumber}));
                } else {
                    QCOMPARE(app.help.topics, std::vector<int>{contextNumber});
                }
                QVERIFY(modal->isVisible());
                checked = true;
                unwinding = true;
                modal->close();
            } else if (clicked < way->second.clicks.size() && modal->objectName() == way->second.clicks[clicked].dialog) {
                const Step step = way->second.clicks[clicked++];
                QTimer::singleShot(0, [modal, step] {
                    if (step.scrollBar) QVERIFY(Scroll(modal, step.scrollBar, 50));
                    if (step.tabBar) {
                        auto* tabs = Find<QTabBar>(modal, step.tabBar);
                        QVERIFY(tabs && ClickAt(tabs, tabs->tabRect(step.tab).center()));
                    }
                    Click(modal, step.button);
                });
                seen.erase(modal);  // a dialog that opens another comes back after it
            } else {
                qWarning() << "unexpected" << modal->objectName() << "on the way to" << window;
                unwinding = true;
            }
        });
        poll.start(2);

        if (window == "FormStuff") {
            // A form field button of the toolbar's Forms page.
            auto* tabs = app.window.findChild<QTabBar*>("TabStrip1Tabs");
            QVERIFY(tabs);
            QVERIFY(ClickAt(tabs, tabs->tabRect(3).center()));
            auto* button = app.window.findChild<QAbstractButton*>("SSCommand26(1)");
            QVERIFY(button);
            QVERIFY(Click(button));
        } else {
            QAction* item = app.window.currentMenuBar()->findChild<QAction*>(way->second.menuItem);
            QVERIFY(item && item->isEnabled());
            item->trigger();
        }
        poll.stop();
        QVERIFY2(checked, qPrintable(window + " did not open"));
        QCOMPARE(TopicHeading(contextNumber), title);
    }

    // The test's ways lead only to windows of the table.
    void everyWayLeadsToATopic() {
        for (const auto& [window, way] : kWays) QVERIFY2(HelpContextOf(window) != 0, window.c_str());
    }
};

QTEST_MAIN(DialogHelpTest)
#include "dialog_help_test.moc"
