// The Preferences dialog in the real main window, over a settings file on
// disk: opened from the View menu, each page changed through the focused
// widget, then its OK; the file's bytes and the program show the effect.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "app/settings/file_settings_backend.h"
#include "app/shell_operations.h"
#include "editor/document_lifecycle.h"
#include "editor/tag_colouring.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The program started over a settings file that holds `ini` (CR LF lines;
// "F/" stands for the test's own folder).
struct PrefsApp {
    explicit PrefsApp(const std::string& startIni = kStartIni)
        : ini(files.write("Quillane.ini", Expand(startIni))), store(ini) {
        RegisterCoreCommands(commands);
        RegisterUiCommands(commands, ctx, window);
        window.attach(ctx, commands);
        StartProgram(ctx, {});
    }

    static constexpr const char* kStartIni =
        "[Directory]\r\n"
        "WorkingDirectory=F/\r\n"
        "ImageDirectory=F/img/\r\n"
        "[Apps]\r\n"
        "Browser=/usr/bin/firefox\r\n"
        "[Miscellaneous]\r\n"
        "MainMenuBox=off\r\n"
        "TipOfTheDay=off\r\n";

    std::string Expand(std::string text) const {
        for (std::size_t at; (at = text.find("F/")) != std::string::npos;) text.replace(at, 2, files.folder());
        return text;
    }
    QByteArray fileBytes() const {
        std::ifstream in(ini, std::ios::binary);
        return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Opens the Preferences dialog from the View menu of the window in front
    // and runs `step` on it.
    void openPreferences(const std::function<void(QWidget*)>& step) {
        QAction* item = window.currentMenuBar()->findChild<QAction*>("mnuPrefs");
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        WhenModal(step);
        item->trigger();
    }
    DocumentWindow* active() { return window.activeForm(); }

    ScopedCurrentFolder restoreFolder;
    TempFolder files;
    std::string ini;
    FileSettingsBackend store;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    RecordingLauncher launcher;
    MemoryClipboard clipboard;
    FixedClock clock;
    RecordingHelp help;
    MainWindow window;
    AppContext ctx{Platform{window, messages, dialogs, store, launcher, clipboard, clock, help}, QuillaneShellOperations()};
    CommandTable commands;
};

QByteArray EditorFace(QsciEditorControl& editor) {
    char face[128] = {};
    editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT),
                         static_cast<void*>(face));
    return QByteArray(face);
}

bool Visible(QMenuBar* bar, const char* item) {
    QAction* action = bar ? bar->findChild<QAction*>(item) : nullptr;
    return action && action->isVisible();
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog shows what is stored, on page 1, with every font of the
    // system in the font box.
    void opensOnTheSettingsPageWithTheStoredValues() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QCOMPARE(d->objectName(), QString("OptionsFrm"));
            QCOMPARE(d->windowTitle(), QString("Options"));
            auto* tabs = Find<QTabBar>(d, "TabStrip1");
            QVERIFY(tabs);
            QCOMPARE(tabs->count(), 4);
            const QStringList captions = {"Settings", "Custom Buttons", "Favorite URLs", "Menu System"};
            for (int i = 0; i < 4; ++i) QCOMPARE(tabs->tabText(i), captions[i]);
            QVERIFY(Find(d, "Picture2(0)")->isVisible());
            QVERIFY(!Find(d, "Picture2(1)")->isVisible());

            QCOMPARE(Shown(d, "Text1"), QString::fromStdString(app.files.folder()));
            QCOMPARE(Shown(d, "Text6"), QString::fromStdString(app.files.folder() + "img/"));
            QCOMPARE(Shown(d, "Combo3"), QString("MS Sans Serif"));
            QCOMPARE(Shown(d, "Text5"), QString("10"));
            QCOMPARE(Shown(d, "Text4"), QString("/usr/bin/firefox"));
            // Programs not chosen yet show nothing.
            QCOMPARE(Shown(d, "Text9"), QString());
            QVERIFY(!Find<QCheckBox>(d, "Check4")->isChecked());
            QVERIFY(Find<QCheckBox>(d, "Check5")->isChecked());
            QVERIFY(Find(d, "SSFrame3")->isVisible());

            auto* fonts = Find<QComboBox>(d, "Combo3");
            QStringList listed;
            for (int i = 0; i < fonts->count(); ++i) listed << fonts->itemText(i);
            QCOMPARE(listed, QFontDatabase::families());
        });
        QCOMPARE(app.messages.shown.size(), std::size_t(0));
    }

    // The recovery box is ticked until cleared; cleared, the switch is stored.
    void recoveryBoxStoresTheSwitch() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Find<QCheckBox>(d, "chkRecovery")->isChecked());
            QVERIFY(Tick(d, "chkRecovery", false));
            QVERIFY(Click(d, "Command3"));
        });
        QVERIFY(app.fileBytes().contains("Recovery=off\r\n"));
        QCOMPARE(app.ctx.settings.Recovery, std::int16_t(0));
    }

    // Colouring as you type starts cleared; ticked, it is stored and what is
    // typed next is coloured at once, without F2.
    void liveColourBoxColoursWhatIsTypedNext() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(!Find<QCheckBox>(d, "chkLiveColorTags")->isChecked());
            QVERIFY(Tick(d, "chkLiveColorTags", true));
            QVERIFY(Click(d, "Command3"));
        });
        QVERIFY(app.fileBytes().contains("LiveColorTags=on\r\n"));
        QsciEditorControl& ed = app.active()->editorControl();
        ed.setText("");
        QVERIFY(ClickInto(&ed));
        QVERIFY(TypeInFocus("<B>x"));
        QCOMPARE(ed.textView(), std::string_view("<B>x"));
        QCOMPARE(ed.styleAt(0), int(kTagStyle));
        QCOMPARE(ed.styleAt(2), int(kTagStyle));
        QCOMPARE(ed.styleAt(3), int(kPlainTextStyle));
        QVERIFY(app.messages.shown.empty());
    }

    // Page 1: a font from the list (the first one), a size, the Browser #1
    // box emptied, Word Wrap cleared, OK. The file gets this page only; the
    // open document takes the font; the browser stays as stored.
    void settingsPageStoresItsPageAndTheDocumentTakesTheFont() {
        PrefsApp app;
        const QString first = QFontDatabase::families().value(0);
        QVERIFY(!first.isEmpty());
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "Combo3", first));
            QVERIFY(Type(d, "Text5", "14"));
            QVERIFY(Type(d, "Text4", ""));
            QVERIFY(Tick(d, "Check6", false));
            QVERIFY(Click(d, "Command3"));
            QVERIFY(!d->isVisible());
        });
        const std::string expected = app.Expand(
            "[Directory]\r\n"
            "WorkingDirectory=F/\r\n"
            "ImageDirectory=F/img/\r\n"
            "[Apps]\r\n"
            "Browser=/usr/bin/firefox\r\n"
            "[Miscellaneous]\r\n"
            "MainMenuBox=off\r\n"
            "TipOfTheDay=off\r\n"
            "ColorTags=on\r\n"
            "QuoteColorTags=on\r\n"
            "TableColorTags=on\r\n"
            "WordWrap=off\r\n"
            "BeginnerTableWizard=on\r\n"
            "\r\n"
            "[Font]\r\n"
            "FontName=" + first.toStdString() + "\r\n"
            "FontSize=14\r\n"
            "\r\n"
            "[Menu]\r\n"
            "HTML3Menu=off\r\n");
        QCOMPARE(app.fileBytes(), QByteArray::fromStdString(expected));
        QCOMPARE(EditorFace(app.active()->editorControl()), first.toUtf8());
        QCOMPARE(app.active()->editorControl().SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                                                             static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT)),
                 14L);
        QCOMPARE(app.ctx.settings.Browser, std::string("/usr/bin/firefox"));
        // A new window starts without word wrap.
        NewDocument(app.ctx);
        QVERIFY(!app.active()->wordWrapChecked());
    }

    // Enter in a box presses the OK of the page in front.
    void enterPressesThePagesOwnOk() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "TabStrip1", "Custom Buttons"));
            QVERIFY(Type(d, "Text17(1)", "Sig"));
            QVERIFY(Type(d, "Text12(1)", "-- Quill"));
            QVERIFY(Press(Qt::Key_Return));
            QVERIFY(!d->isVisible());
        });
        const QByteArray bytes = app.fileBytes();
        QVERIFY(bytes.endsWith("\r\n\r\n[Toolbox]\r\nButtonText5=Sig\r\nButtonInsText5=-- Quill\r\n"));
        // Nothing of page 1.
        QVERIFY(!bytes.contains("[Font]"));
    }

    // Page 2: rows with both boxes are stored and the toolbar shows them at
    // once; a caption without a text stores nothing.
    void customButtonsTakeTheirCaptionsAtOnce() {
        PrefsApp app;
        const QByteArray before = app.fileBytes();
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "TabStrip1", "Custom Buttons"));
            QVERIFY(Find(d, "Picture2(1)")->isVisible());
            QVERIFY(Type(d, "Text17(0)", "Sig"));
            QVERIFY(Type(d, "Text12(0)", "-- Quill"));
            QVERIFY(Type(d, "Text17(2)", "Caption only"));
            QVERIFY(Click(d, "Command10"));
        });
        QCOMPARE(app.fileBytes(), before + "\r\n[Toolbox]\r\nButtonText4=Sig\r\nButtonInsText4=-- Quill\r\n");
        auto* button = app.window.findChild<QToolButton*>("Command1(0)");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Sig"));
        QCOMPARE(app.window.findChild<QToolButton*>("Command1(2)")->text(), QString());

        // The button inserts its new text.
        app.active()->editorControl().setText("");
        QVERIFY(app.commands.run("Command1(0)", app.ctx, nullptr));
        QCOMPARE(app.active()->editorControl().text(), std::string("-- Quill"));
    }

    // Page 3: the empty tenth line chosen, a URL typed and put there; the
    // link dialog offers it after OK.
    void favoriteUrlGoesToTheChosenLine() {
        PrefsApp app;
        const QByteArray before = app.fileBytes();
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "TabStrip1", "Favorite URLs"));
            auto* list = Find<QListWidget>(d, "List1");
            QCOMPARE(list->count(), 15);
            // With no line chosen the full list takes nothing; the box empties.
            QVERIFY(Type(d, "Text3", "http://lost.example/"));
            QVERIFY(Click(d, "Command11"));
            QCOMPARE(list->count(), 15);
            QVERIFY(list->findItems("http://lost.example/", Qt::MatchExactly).isEmpty());
            QCOMPARE(Shown(d, "Text3"), QString());
            list->scrollToItem(list->item(9));
            QVERIFY(ClickAt(list->viewport(), list->visualItemRect(list->item(9)).center()));
            QVERIFY(Type(d, "Text3", "http://ten.example/"));
            QVERIFY(Click(d, "Command11"));
            QCOMPARE(list->item(9)->text(), QString("http://ten.example/"));
            QCOMPARE(Shown(d, "Text3"), QString());
            QVERIFY(Click(d, "Command13"));
        });
        std::string urls = "\r\n[Favorite URLs]\r\n";
        for (int i = 1; i <= 15; ++i) urls += "URL" + std::to_string(i) + "=" + (i == 10 ? "http://ten.example/" : "") + "\r\n";
        QCOMPARE(app.fileBytes(), before + QByteArray::fromStdString(urls));

        QAction* link = app.window.currentMenuBar()->findChild<QAction*>("Hypertext");
        QVERIFY(link);
        WhenModal([](QWidget* d) {
            auto* urlBox = Find<QComboBox>(d, "httpsite");
            QVERIFY(urlBox);
            QVERIFY(urlBox->findText("http://ten.example/") >= 0);
        });
        link->trigger();
    }

    // Page 4: Beginner, OK: the restart message; windows made afterwards
    // have the beginner menus, the open one keeps its own.
    void beginnerLevelAppliesToLaterWindows() {
        PrefsApp app;
        DocumentWindow* first = app.active();
        const QByteArray before = app.fileBytes();
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "TabStrip1", "Menu System"));
            QVERIFY(Choose(d, "SSOption6"));
            QVERIFY(Click(d, "Command15"));
        });
        QCOMPARE(app.messages.texts(), std::vector<std::string>{"Program settings have changed.  You should exit and "
                                                                "restart Quillane for any changes to take effect."});
        QCOMPARE(app.fileBytes(), before + "\r\n[Menu]\r\nMenuSystem=beginner\r\nHTML3Menu=off\r\n");
        QVERIFY(Visible(first->menuBar(), "mnuTable"));
        NewDocument(app.ctx);
        QVERIFY(app.active() != first);
        QVERIFY(!Visible(app.active()->menuBar(), "mnuTable"));
        QVERIFY(!Visible(app.active()->menuBar(), "mnuJavaTags"));
    }

    // "Set": the custom-menu dialog opens with every box cleared; its choice
    // is stored with the Custom level, and the Anchors group governs the
    // anchor item.
    void customMenuSetIsStoredWithTheCustomLevel() {
        PrefsApp app;
        const QByteArray before = app.fileBytes();
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Choose(d, "TabStrip1", "Menu System"));
            QVERIFY(Choose(d, "SSOption4"));
            WhenModal([](QWidget* custom) {
                QCOMPARE(custom->objectName(), QString("CustomMenufrm"));
                QCOMPARE(custom->windowTitle(), QString("Custom Menu Settings"));
                for (const char* box : {"SSCheck1", "SSCheck2", "SSCheck5", "SSCheck7", "SSCheck8", "SSCheck9",
                                        "SSCheck10", "SSCheck11"})
                    QVERIFY2(!Find<QCheckBox>(custom, box)->isChecked(), box);
                QVERIFY(Press(Qt::Key_F1));
                QVERIFY(Tick(custom, "SSCheck8"));   // Tables
                QVERIFY(Tick(custom, "SSCheck11"));  // Java Tags
                QVERIFY(Click(custom, "Command1"));
            });
            QVERIFY(Click(d, "Command18"));
            QVERIFY(d->isVisible());
            QVERIFY(Tick(d, "Check3", false));
            QVERIFY(Click(d, "Command15"));
        });
        QCOMPARE(app.fileBytes(), before +
                                      "\r\n[Menu]\r\nHTML3Menu=on\r\nStructMenu=off\r\nAnchorMenu=off\r\nFormsMenu=off\r\n"
                                      "TablesMenu=on\r\nNetscapeMenu=off\r\nIEMenu=off\r\nJavaMenu=on\r\n"
                                      "MenuSystem=custom\r\n");
        NewDocument(app.ctx);
        QMenuBar* bar = app.active()->menuBar();
        QVERIFY(Visible(bar, "mnuTable"));
        QVERIFY(Visible(bar, "mnuJavaTags"));
        QVERIFY(Visible(bar, "CITE"));
        QVERIFY(!Visible(bar, "mnuForm"));
        QVERIFY(!Visible(bar, "Anchor"));
        // F1 in the custom-menu dialog shows the menu systems' topic.
        QCOMPARE(app.help.topics, std::vector<int>{19});
    }

    // Cancel on any page stores nothing, whatever was changed on the pages,
    // and a custom set chosen with "Set" is dropped with it.
    void cancelStoresNothing_data() {
        QTest::addColumn<QString>("cancel");
        for (const char* button : {"Command4", "Command9", "Command12", "Command14"}) QTest::newRow(button) << button;
    }
    void cancelStoresNothing() {
        QFETCH(QString, cancel);
        PrefsApp app;
        const QByteArray before = app.fileBytes();
        const Settings held = app.ctx.settings;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Type(d, "Text5", "20"));
            QVERIFY(Choose(d, "TabStrip1", "Custom Buttons"));
            QVERIFY(Type(d, "Text17(0)", "X"));
            QVERIFY(Type(d, "Text12(0)", "Y"));
            QVERIFY(Choose(d, "TabStrip1", "Menu System"));
            WhenModal([](QWidget* custom) { QVERIFY(Click(custom, "Command1")); });
            QVERIFY(Click(d, "Command18"));
            // The Cancel of each page, in tab order.
            const QStringList cancels = {"Command4", "Command9", "Command12", "Command14"};
            const QStringList tabs = {"Settings", "Custom Buttons", "Favorite URLs", "Menu System"};
            QVERIFY(Choose(d, "TabStrip1", tabs[cancels.indexOf(cancel)]));
            QVERIFY(Click(d, cancel.toLatin1().constData()));
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(app.fileBytes(), before);
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.ctx.settings.TablesMenu, held.TablesMenu);
        QCOMPARE(app.window.findChild<QToolButton*>("Command1(0)")->text(), QString());
    }

    // "Colored Tags" shows and hides the boxes that only matter with colours.
    void coloredTagsShowsItsFrame() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Tick(d, "Check5", false));
            QVERIFY(!Find(d, "SSFrame3")->isVisible());
            QVERIFY(!Find(d, "Check1")->isVisible());
            QVERIFY(Tick(d, "Check5", true));
            QVERIFY(Find(d, "SSFrame3")->isVisible());
            QVERIFY(Find(d, "Check2")->isVisible());
        });
    }

    // The browse buttons fill their boxes; a cancelled program browse empties
    // the box, and OK then keeps the stored program.
    void browseButtonsFillTheirBoxes() {
        PrefsApp app;
        app.dialogs.fileAnswers = {std::string("/usr/bin/lynx"), std::nullopt};
        app.dialogs.folderAnswers = {std::string("/srv/site")};
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Click(d, "Command17"));
            QCOMPARE(Shown(d, "Text9"), QString("/usr/bin/lynx"));
            QVERIFY(Click(d, "Command2"));
            QCOMPARE(Shown(d, "Text4"), QString());
            QVERIFY(Click(d, "Command5"));
            QCOMPARE(Shown(d, "Text1"), QString("/srv/site"));
            QVERIFY(Click(d, "Command3"));
        });
        QCOMPARE(app.dialogs.fileRequests.size(), std::size_t(2));
        QCOMPARE(app.dialogs.fileRequests[0].title, std::string("Browse For Browser..."));
        QCOMPARE(app.dialogs.fileRequests[0].filterIndex, 1);
        const QByteArray bytes = app.fileBytes();
        QVERIFY(bytes.contains("Browser=/usr/bin/firefox\r\n"));
        QVERIFY(bytes.contains("Browser2=/usr/bin/lynx\r\n"));
        QVERIFY(bytes.contains("WorkingDirectory=/srv/site\r\n"));
        QCOMPARE(app.ctx.settings.WorkingDirectory, std::string("/srv/site/"));
    }

    // The help button of page 1 and F1 show the dialog's topic; the one of
    // the Custom Buttons page shows topic 18.
    void helpButtonsShowTheirTopics() {
        PrefsApp app;
        app.openPreferences([&](QWidget* d) {
            QVERIFY(Click(d, "SSCommand1"));
            QVERIFY(ClickInto(d, "Text5"));
            QVERIFY(Press(Qt::Key_F1));
            QVERIFY(Choose(d, "TabStrip1", "Custom Buttons"));
            QVERIFY(Click(d, "SSCommand2"));
        });
        QCOMPARE(app.help.topics, (std::vector<int>{17, 17, 18}));
    }

    // The View menu of the main window's own menu bar opens it too.
    void opensFromTheMainWindowsOwnMenu() {
        PrefsApp app;
        QVERIFY(app.commands.run("mnuCloseAll", app.ctx, nullptr));
        QVERIFY(!app.active());
        QCOMPARE(app.window.currentMenuBar(), app.window.ownMenuBar());
        bool opened = false;
        app.openPreferences([&](QWidget* d) { opened = d->objectName() == "OptionsFrm"; });
        QVERIFY(opened);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
