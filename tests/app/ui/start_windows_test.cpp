// The windows of the start as the program opens them: the start screen and
// the tip of the day over an empty settings store, their "Don't show this
// screen again" boxes, and the About box from the Help menu.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <map>

#include "app/ui/about_box.h"
#include "app/ui/daily_tip_window.h"
#include "app/ui/start_screen_window.h"
#include "editor/document_lifecycle.h"
#include "platform/help_topics.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/qt_help_viewer.h"
#include "support/ui_test_app.h"
#include "support/when_shown.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

using Store = std::map<std::pair<std::string, std::string>, std::string>;

// The start as after installing: nothing stored but the working folder the
// test app needs.
void EmptyStore(MemorySettings& store) {
    // Only the two show-again keys under Miscellaneous are removed, and every other stored value
    // stays. Erasing a key that is absent does nothing in a std::map, so this works whatever the
    // test app stored first.
    store.values.erase({"Miscellaneous", "MainMenuBox"});
    store.values.erase({"Miscellaneous", "TipOfTheDay"});
}

// An absent key becomes "(none)", so a test can tell a missing key from one stored as an empty
// string. The empty default given to get is never used, because has is checked first.
std::string Stored(MemorySettings& store, const char* key) {
    return store.has("Miscellaneous", key) ? store.get("Miscellaneous", key, "") : "(none)";
}

// Line n of the tips file the program reads, as the tip window shows it.
QString ShippedTip(int n) {
    // Each pass of the loop overwrites line, so afterwards it holds line n with its line ending
    // trimmed; for example, n = 1 reads once. A file shorter than n lines yields its last line,
    // and a file that cannot be opened yields an empty string.
    QFile file(ProgramFolder() + "tips.txt");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString line;
    for (int i = 0; i < n && !file.atEnd(); ++i) line = QString::fromUtf8(file.readLine()).trimmed();
    return line;
}

}  // namespace

// Each slot starts its own app or dialog. WhenShown handlers, RunModal and single-shot timers
// drive the modal windows from inside their event loops, so the checks run while each window is
// open.
class StartWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A first start: the start screen, then the tip, then Untitled:1.
    void firstStartShowsTheStartScreenThenTheTip() {
        // Each handler appends its window's objectName as it runs, so the final comparison proves
        // that the start screen came before the tip.
        std::vector<QString> order;
        // The handler runs while UiTestApp is being constructed below. It must hide the screen,
        // here through SSCommand2, before the tip handler is expected to run.
        WhenShown<StartScreenWindow> screen([&](StartScreenWindow& s) {
            order.push_back(s.objectName());
            QVERIFY(Activate(&s));
            QCOMPARE(s.windowTitle(), QString("Quillane Main Menu"));
            QVERIFY(s.isModal());
            // Pairs of object name and expected caption. Each button must also carry an icon, and
            // QVERIFY2 names the failing button.
            const std::pair<const char*, const char*> buttons[] = {{"SSCommand1", "HTML Tutorial"},
                                                                   {"SSCommand2", "Start Quillane Editor"},
                                                                   {"SSCommand3", "For Beginners"},
                                                                   {"SSCommand4", "How to Use Quillane"}};
            for (auto [name, caption] : buttons) {
                auto* button = Find<QAbstractButton>(s, name);
                QCOMPARE(button->text(), QString(caption));
                QVERIFY2(!button->icon().isNull(), name);
            }
            QCOMPARE(Find<QCheckBox>(s, "Check1")->text(), QString("Don't show this screen again"));
            // With the show-again key erased, the box starts unticked.
            QVERIFY(!Find<QCheckBox>(s, "Check1")->isChecked());
            QVERIFY(Click(s, "SSCommand2"));
            QVERIFY(!s.isVisible());
        });
        WhenShown<DailyTipWindow> tip([&](DailyTipWindow& t) {
            order.push_back(t.objectName());
            QVERIFY(Activate(&t));
            QCOMPARE(t.windowTitle(), QString("Tip Of The Day"));
            QCOMPARE(Find<QLabel>(t, "Label1")->text(), QString("Tip of the Day"));
            QCOMPARE(Find<QLabel>(t, "Label1")->font().family(), QString("Arial Black"));
            // The stored tip number is absent in the empty store, so the first line of the tips
            // file is expected; the stored number is checked as 2 afterwards.
            QCOMPARE(Find<QPlainTextEdit>(t, "Text1")->toPlainText(), ShippedTip(1));
            QCOMPARE(Find<QPushButton>(t, "Command1")->text(), QString("&OK"));
            QVERIFY(Click(t, "Command1"));
            QVERIFY(!t.isVisible());
        });
        // Constructing the app runs the whole start. EmptyStore prepares the store first, and both
        // handlers have run before the constructor returns.
        UiTestApp app({}, EmptyStore);
        QCOMPARE(order, (std::vector<QString>{"mainmenu", "DailyTip"}));
        // This guards the tip comparison: an unreadable tips file would make both sides empty, and
        // that check would pass without testing anything.
        QVERIFY(!ShippedTip(1).isEmpty());
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        QCOMPARE(Stored(app.store, "DailyTipNumber"), std::string("2"));
        // Neither box was ticked, so both keys stay absent, and no help topic was opened.
        QCOMPARE(Stored(app.store, "MainMenuBox"), std::string("(none)"));
        QCOMPARE(Stored(app.store, "TipOfTheDay"), std::string("(none)"));
        QVERIFY(app.help.topics.empty());
    }

    // Both boxes ticked: the next start shows neither window. The start
    // screen's help buttons leave it open, and its box is stored only when
    // it closes (here by Escape, as by the close box).
    void tickingDontShowKeepsThemAwayAtTheNextStart() {
        // This holds a copy of the first start's store, so the second app can begin from exactly
        // what the first one saved.
        Store afterFirst;
        {
            // Both help buttons are clicked while the screen stays visible. The screen then closes
            // on Escape, and that is when the ticked box is stored.
            WhenShown<StartScreenWindow> screen([](StartScreenWindow& s) {
                QVERIFY(Activate(&s));
                QVERIFY(Tick(&s, "Check1"));
                QVERIFY(Click(s, "SSCommand1"));
                QVERIFY(Click(s, "SSCommand4"));
                QVERIFY(s.isVisible());
                QVERIFY(Press(Qt::Key_Escape));
                QVERIFY(!s.isVisible());
            });
            WhenShown<DailyTipWindow> tip([](DailyTipWindow& t) {
                QVERIFY(Activate(&t));
                QVERIFY(Tick(&t, "Check1"));
                // Return closes the tip as its OK button does, which stores the ticked box.
                QVERIFY(Press(Qt::Key_Return));
                QVERIFY(!t.isVisible());
            });
            UiTestApp app({}, EmptyStore);
            QVERIFY(screen.shown() && tip.shown());
            // Help topics are recorded in click order: the tutorial first, then how-to-use.
            QCOMPARE(app.help.topics, (std::vector<int>{kTutorialTopic, kHowToUseTopic}));
            QCOMPARE(Stored(app.store, "MainMenuBox"), std::string("off"));
            QCOMPARE(Stored(app.store, "TipOfTheDay"), std::string("off"));
            // The store is copied before the app is destroyed at the end of this scope.
            afterFirst = app.store.values;
        }
        // Empty handlers only record whether each window appears.
        WhenShown<StartScreenWindow> screen([](StartScreenWindow&) {});
        WhenShown<DailyTipWindow> tip([](DailyTipWindow&) {});
        UiTestApp next({}, [&](MemorySettings& store) { store.values = afterFirst; });
        // Any deferred window gets 50 ms to appear before the test asserts that neither did.
        QTest::qWait(50);
        QVERIFY(!screen.shown());
        QVERIFY(!tip.shown());
        QCOMPARE(next.captions(), std::vector<std::string>{"Untitled:1"});
    }

    // The screen stays open while the help it opened is read, and the help
    // window takes clicks beside it.
    void helpFromTheStartScreenIsUsableBesideIt() {
        QWidget owner;
        owner.show();
        // The help files are read from the resources folder, found relative to the test data
        // folder.
        QtHelpViewer help(QString::fromStdString(std::string(TEST_DATA_DIR) + "/../../resources/help"), &owner);
        StartScreenWindow screen(help, &owner);
        bool driven = false;
        // A zero-delay timer fires only after exec() below has entered its modal loop, so the
        // screen is already the active modal widget.
        QTimer::singleShot(0, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &screen);
            QVERIFY(Click(screen, "SSCommand4"));
            QWidget* window = help.window();
            QVERIFY(window && window->isVisible());
            QVERIFY(help.browser()->toPlainText().contains("How to use Quillane"));
            auto* contents = window->findChild<QPushButton*>("HelpContents");
            // A real mouse event is sent through the window handle at the button's centre, mapped
            // into window coordinates. This proves the help window takes input while the modal
            // screen is open, which a direct click() call would not exercise.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              contents->mapTo(window, contents->rect().center()));
            QVERIFY(help.browser()->toPlainText().contains("Quillane Help"));
            QVERIFY(screen.isVisible());
            driven = true;
            // driven is set before this click because a failing QVERIFY returns early from the
            // lambda. In that case the screen is never accepted, and only the timeout ends exec().
            QVERIFY(Click(screen, "SSCommand2"));
        });
        // If the driving lambda stops early, the reject makes exec() return Rejected after 10 s,
        // and the comparison below fails.
        QTimer::singleShot(10000, &screen, &QDialog::reject);  // never left waiting
        QCOMPARE(screen.exec(), int(QDialog::Accepted));
        QVERIFY(driven);
        // SSCommand2 was the button used, so the answer is not the beginners' choice.
        QCOMPARE(screen.answer().forBeginners, false);
    }

    void aboutBoxFromTheHelpMenu() {
        // The same checks run with the app's open document and again after all documents are
        // closed, so About must stay enabled without any document.
        for (bool withDocument : {true, false}) {
            UiTestApp app;
            if (!withDocument) CloseAllDocuments(app.ctx);
            QAction* about = app.window.currentMenuBar()->findChild<QAction*>("About");
            QVERIFY(about && about->isEnabled());
            QCOMPARE(about->text(), QString("&About..."));
            bool shown = false;
            // The first callable triggers the action. The second receives the box that appears and
            // must close it so that RunModal can return.
            RunModal([about] { about->trigger(); },
                     [&](QWidget* box) {
                         shown = true;
                         QCOMPARE(box->objectName(), QString("AboutFrm"));
                         QCOMPARE(box->windowTitle(), QString("About Quillane..."));
                         QVERIFY(!Find<QLabel>(box, "Picture1")->pixmap().isNull());
                         QVERIFY(Find<QLabel>(box, "Label2")->text().contains("97.5"));
                         QVERIFY(Click(box, "Command1"));
                         QVERIFY(!box->isVisible());
                     });
            QVERIFY(shown);
        }
    }
};

// QTEST_MAIN supplies main with a QApplication that runs every private slot. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(StartWindowsTest)
#include "start_windows_test.moc"
