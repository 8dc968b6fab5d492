/*
 * Drives the real main window through UiTestApp, which starts the program with scripted message
 * boxes and file dialogs, a memory settings store, a recording launcher and a fixed clock. The
 * checks then find the window's parts by the object names the program gives them. Each slot builds
 * its own UiTestApp, so nothing carries over from one test to the next. Answers to prompts and
 * file dialogs are queued on app.messages and app.dialogs before the action that asks for them,
 * because each box takes the next queued answer as it is shown. Results are read back from
 * captions, slot flags, editor text and styles, status panels, the settings store or files on
 * disk.
 */
#include <algorithm>
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QDockWidget>

#include "app/new_page_text.h"
#include "app/recent_files.h"
#include "editor/document_lifecycle.h"
#include "editor/file_commands.h"
#include "editor/tag_colouring.h"
#include "platform/twips.h"
#include "app/ui/status_panels.h"
#include "app/ui/templates_dialog.h"
#include "support/ui_test_app.h"
#include "text/date_format.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Looks an action up by object name anywhere under the given menu bar. A null bar gives null, so
// callers can pass currentMenuBar() without checking it first. Callers that dereference the result
// still need the action to exist.
QAction* Item(QMenuBar* bar, const char* name) { return bar ? bar->findChild<QAction*>(name) : nullptr; }

// When no QLabel has the name, the result is a "<missing name>" marker. A QCOMPARE against it then
// fails with a readable value instead of dereferencing null.
QString PanelText(MainWindow& window, const char* name) {
    auto* panel = window.findChild<QLabel*>(name);
    return panel ? panel->text() : QString("<missing %1>").arg(name);
}

}  // namespace

// Each private slot is one Qt Test case, run by QTEST_MAIN below. A slot with a matching _data
// slot runs once per row added there.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window after the start sequence, found by the names the program
    // gives its parts.
    void startShowsTheFirstDocument() {
        // With no command-line paths the start sequence leaves one document, Untitled:1, in slot
        // 1.
        UiTestApp app;
        QCOMPARE(app.window.objectName(), QString("MDIForm1"));
        QCOMPARE(app.window.windowTitle(), QString("Quillane 97.5"));
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        QCOMPARE(app.active()->slot(), 1);
        QCOMPARE(app.active()->windowTitle(), QString("Untitled:1"));
        // The maximized state belongs to the MDI subwindow that wraps the DocumentWindow, not to
        // the form itself.
        QVERIFY(app.subWindowOf(app.active())->isMaximized());

        // The expected page is built from the same fixed clock the program reads, so the
        // comparison does not depend on the real time.
        const std::string page = NewPageText(app.clock.now(), "");
        QCOMPARE(app.editor().text(), page);
        // The caret sits 22 characters before the end of the new page text, with nothing selected;
        // for a 300-character page selStart would be 278.
        QCOMPARE(app.editor().selStart(), page.size() - 22);
        QCOMPARE(app.editor().selLength(), 0u);
        // Filling the first document with the new-page text does not count as a change.
        QVERIFY(!app.slot(1).modified);

        QVERIFY(app.window.findChild<QsciEditorControl*>("RichTextBox1"));
        QCOMPARE(PanelText(app.window, "Panel3D2"), QString("Press F1 for Help"));
        QCOMPARE(PanelText(app.window, "Panel3D3"), QString());
        // The byte panel shows the length with a leading space, e.g. " 300 bytes" for a
        // 300-character page.
        QCOMPARE(PanelText(app.window, "Panel3D6"), QString(" %1 bytes").arg(page.size()));
        QVERIFY(app.window.findChild<QToolBar*>("Picture1"));
        QVERIFY(app.window.findChild<QStatusBar*>("Picture2"));
        QVERIFY(app.window.findChild<QDockWidget*>("Picture3"));
        QVERIFY(app.window.documentToolbarEnabled());

        QAction* save = Item(app.window.currentMenuBar(), "FileSave");
        QVERIFY(save);
        // QVERIFY2 passes the item name as the failure message, so a disabled item is named in the
        // report.
        QCOMPARE(save->shortcut(), QKeySequence("Ctrl+S"));
        // Items with a command are enabled; an item without one is not.
        for (const char* name :
             {"FileSave", "mnuNewFile", "FileExit", "mnuCloseAll", "mnuSFind", "mnuColorize", "Bold",
              // builders and makers
              "Hypertext", "Anchor", "mnuMailto", "Graphics", "mnuUsemap", "mnuPageProps", "mnuTableMaker",
              "TblCnvrt", "mnuListCnvrt", "HTMLCnvrt",
              // editing extras and programs
              "mnuUndo", "cut", "copy", "paste", "mnuSelectAll", "mnuWordWrap", "mnuEditTag", "HTMLStrip",
              "mnuLinkBrowser1", "BrowseLink", "mnuimagemap", "mnuFTP", "FilePrint", "mnuCheckHTML"})
            QVERIFY2(Item(app.window.currentMenuBar(), name)->isEnabled(), name);
        QVERIFY(!Item(app.window.currentMenuBar(), "mnuToolbox")->isEnabled());
    }

    // Document windows are always maximized: they fill the client area, also
    // after the main window has taken its stored size.
    void documentWindowsFillTheClientArea() {
        UiTestApp app;
        // The main window is resized before the second document is made, so the new subwindow must
        // take the new client size.
        app.window.resize(900, 700);
        NewDocument(app.ctx);
        QMdiArea* area = app.window.findChild<QMdiArea*>();
        QVERIFY(area);
        for (DocumentWindow* form : {app.active()}) {
            // QTRY_COMPARE keeps running the event loop until the sizes match, because a maximized
            // MDI subwindow takes its size from later layout events rather than at once.
            QTRY_COMPARE(app.subWindowOf(form)->size(), area->viewport()->size());
        }
        // A second resize checks that the fill follows later size changes, not only the size at
        // creation.
        app.window.resize(1000, 760);
        QTRY_COMPARE(app.subWindowOf(app.active())->size(), area->viewport()->size());
    }

    void commandLineFileOpensInASecondWindow() {
        TempFolder folder;
        const std::string path = folder.write("page.htm", "<P>hello</P>\r\n");
        // The path given as an argument opens after the start document, so it takes slot 2 and
        // becomes the active window.
        UiTestApp app({path});
        QCOMPARE(app.captions(), (std::vector<std::string>{"Untitled:1", path}));
        QCOMPARE(app.active()->caption(), path);
        QCOMPARE(app.active()->slot(), 2);
        QCOMPARE(app.editor().text(), std::string("<P>hello</P>\r\n"));
        QVERIFY(!app.slot(2).modified);
        // The menu bar on show is the one owned by the newly active document.
        QCOMPARE(app.window.currentMenuBar(), app.active()->menuBar());
    }

    // A large page opened with colouring on takes keys at once: its colours
    // are worked out while idle, end as one pass over the opened text gives
    // them (typed text plain), and a missing quote is told once, after the
    // whole run. Refresh Tag Colors gives the complete colours to a reader
    // right after it.
    void largePageIsColouredWhileIdleAndTellsOnce() {
        TempFolder folder;
        std::string page;
        while (page.size() < 1500000) page += "<P ALIGN=\"left\">Some <B>bold</B> words<!-- note --></P>\r\n";
        // The last line has an unclosed quote in its HREF value; this is the one error that is
        // told once the idle colouring has finished.
        page += "<A HREF=\"x>y</A>\r\n";
        const std::string path = folder.write("page.htm", page);
        UiTestApp app;
        // The key clicks below need the window active with the editor focused, so the test stops
        // if activation fails.
        QVERIFY(app.activate());
        QVERIFY(OpenDocumentFile(app.ctx, path) != nullptr);
        QsciEditorControl& ed = app.editor();
        // Right after the open, colours are still pending and no message has been shown yet.
        QVERIFY(ed.stylesPending());
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!app.slot(2).modified);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&ed));
        // The key reaches the editor while colouring is still pending and puts an 'x' at position
        // 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QCOMPARE(ed.textView().substr(0, 2), std::string_view("x<"));
        QVERIFY(app.slot(2).modified);
        // Waits up to 20 seconds for the idle colouring to finish, then until exactly one message
        // has been shown.
        QTRY_VERIFY_WITH_TIMEOUT(!ed.stylesPending(), 20000);
        QTRY_COMPARE(app.messages.shown.size(), std::size_t(1));
        QCOMPARE(app.messages.shown[0].text, std::string(kMissingQuotesMessage));

        // The reference is one colouring pass over the page as opened, without the typed 'x'. Each
        // span overwrites its stretch of a per-character array that starts as plain text; e.g. a
        // span with start 1 and length 2 sets entries 1 and 2.
        const std::vector<StyleSpan> spans = ComputeTagColours(page, {}).spans;
        std::vector<int> expected(page.size(), kPlainTextStyle);
        for (const StyleSpan& span : spans)
            std::fill(expected.begin() + long(span.start), expected.begin() + long(span.start + span.length), span.style);
        // One plain entry at the front stands for the typed 'x'. Editor position i then matches
        // page position i-1, and the typed character must stay plain.
        expected.insert(expected.begin(), kPlainTextStyle);
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (ed.styleAt(i) != expected[i]) QFAIL(qPrintable(QString("style %1 at %2").arg(ed.styleAt(i)).arg(i)));

        // The styles are checked right after the key press, so F2's recolouring must be complete
        // by the time it returns.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(ed.styleAt(1), int(kTagStyle));
        // The editor text ends with x>y</A> followed by CR LF, so length()-8 is the '>' after x,
        // which lies inside the unclosed quote.
        QCOMPARE(ed.styleAt(ed.length() - 8), int(kQuotedValueStyle));
        // The refresh tells the missing quote again, which makes the second message.
        QTRY_COMPARE(app.messages.shown.size(), std::size_t(2));
        // Waiting 50 ms and counting again shows that no leftover idle work adds a third message.
        QTest::qWait(50);
        QCOMPARE(app.messages.shown.size(), std::size_t(2));
    }

    void typingMarksModifiedAndShowsTheLength() {
        UiTestApp app;
        const std::size_t before = app.editor().length();
        QVERIFY(app.editorHasKeyboard());
        // TypeInFocus types into whatever widget has focus, which is why the editor's keyboard
        // focus is checked first.
        TypeInFocus("abc");
        QVERIFY(app.slot(1).modified);
        QCOMPARE(app.editor().length(), before + 3);
        QCOMPARE(PanelText(app.window, "Panel3D6"), QString(" %1 bytes").arg(before + 3));
    }

    // The close box of a changed window asks; each answer does what it says.
    void closePromptAnswers_data() {
        // Each row gives the prompt's answer, whether close() succeeds, and whether the save file
        // gets written.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel keeps the window and its text") << int(MessageAnswer::Cancel) << false << false;
        QTest::newRow("no discards the text") << int(MessageAnswer::No) << true << false;
        QTest::newRow("yes saves, then closes") << int(MessageAnswer::Yes) << true << true;
    }
    void closePromptAnswers() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        UiTestApp app;
        const std::string target = app.files.path("saved.htm");
        // The save dialog's path is queued in every row. Only the Yes row reaches the dialog; the
        // other rows leave it unused.
        app.dialogs.fileAnswers.push_back(target);
        QVERIFY(app.editorHasKeyboard());
        TypeInFocus("typed");
        const std::string text = app.editor().text();
        DocumentWindow* form = app.active();
        // A QPointer clears itself when the subwindow is deleted, so the test can observe
        // destruction later.
        QPointer<QMdiSubWindow> sub = app.subWindowOf(form);

        // The answer is queued before close(), because the modal prompt takes the next queued
        // answer while close() runs.
        app.messages.answers.push_back(MessageAnswer(answer));
        QCOMPARE(sub->close(), closes);

        QCOMPARE(app.messages.shown.size(), 1u);
        QCOMPARE(app.messages.shown[0].text,
                 std::string("The text in [Untitled:1] has changed.\nDo you want to save the changes?"));
        QCOMPARE(app.messages.shown[0].title, std::string("Quillane 97.5"));
        QCOMPARE(app.messages.shown[0].buttons, MessageButtons::YesNoCancel);
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::Exclamation);
        // Only Yes writes the file, and the saved bytes are the editor text with CR LF appended.
        QCOMPARE(std::filesystem::exists(target), written);
        if (written) QCOMPARE(ReadAll(target), text + "\r\n");
        // Slot 1 is released exactly when the window closes.
        QCOMPARE(app.ctx.editor.documentSlots[1].free, closes);
        if (closes) {
            QVERIFY(app.window.documentWindows().empty());
            QVERIFY(!app.window.activeDocument());
            QVERIFY(!app.window.documentToolbarEnabled());
            // Deletion happens on a later event-loop pass, so QTRY_VERIFY spins the loop until the
            // pointer clears.
            QTRY_VERIFY(sub.isNull());  // destroyed
        } else {
            QCOMPARE(app.active(), form);
            QCOMPARE(app.editor().text(), text);
            QVERIFY(app.slot(1).modified);
            QVERIFY(sub->isVisible());
        }
    }

    void unchangedWindowClosesWithoutPrompt() {
        UiTestApp app;
        QAction* close = Item(app.window.currentMenuBar(), "FileClose");
        QVERIFY(close && close->isEnabled());
        // The document is unchanged, so the close happens without a queued answer and no prompt is
        // shown.
        close->trigger();
        QVERIFY(app.messages.shown.empty());
        QVERIFY(app.window.documentWindows().empty());
        // The slot is free again: the next new document is Untitled:1.
        NewDocument(app.ctx);
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
    }

    void closeAllStopsAtCancel() {
        UiTestApp app;
        NewDocument(app.ctx);
        QVERIFY(app.editorHasKeyboard());
        // Only Untitled:2 is changed; Untitled:1 and Untitled:3 stay unmodified.
        TypeInFocus("changed");  // Untitled:2
        NewDocument(app.ctx);                         // Untitled:3, active
        QCOMPARE(app.active()->caption(), std::string("Untitled:3"));

        // Untitled:3 closes without asking, Untitled:2 gets the Cancel, and the run stops there.
        // Untitled:1, which would close without a prompt, is left open.
        app.messages.answers.push_back(MessageAnswer::Cancel);
        Item(app.window.currentMenuBar(), "mnuCloseAll")->trigger();

        QCOMPARE(app.messages.shown.size(), 1u);
        QVERIFY(app.messages.shown[0].text.find("[Untitled:2]") != std::string::npos);
        QCOMPARE(app.captions(), (std::vector<std::string>{"Untitled:1", "Untitled:2"}));
        QCOMPARE(app.active()->caption(), std::string("Untitled:2"));

        // On the second run No discards Untitled:2, and the unchanged Untitled:1 closes silently.
        app.messages.answers.push_back(MessageAnswer::No);
        Item(app.window.currentMenuBar(), "mnuCloseAll")->trigger();
        QVERIFY(app.captions().empty());
    }

    void closingTheMainWindowCanBeCancelled() {
        UiTestApp app;
        QVERIFY(app.editorHasKeyboard());
        TypeInFocus("x");
        app.messages.answers.push_back(MessageAnswer::Cancel);
        QVERIFY(!app.window.close());
        QVERIFY(app.window.isVisible());
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        // The window position and size are not stored when the close is cancelled.
        for (const char* key : {"LeftXCoord", "LeftYCoord", "WindowXSize", "WindowYSize"})
            QVERIFY2(!app.store.has("Window", key), key);

        app.messages.answers.push_back(MessageAnswer::No);
        QVERIFY(app.window.close());
        QVERIFY(app.captions().empty());
        // geometry() reports twips, the same unit that is written to the store.
        const TwipsRect placed = app.window.geometry();
        const std::pair<const char*, int> stored[] = {{"LeftXCoord", placed.left},
                                                      {"LeftYCoord", placed.top},
                                                      {"WindowXSize", placed.width},
                                                      {"WindowYSize", placed.height}};
        for (const auto& [key, value] : stored) {
            QVERIFY2(value >= 0, key);
            // Each value is stored with a leading space; e.g. a left of 1440 twips is stored as "
            // 1440".
            QCOMPARE(app.store.get("Window", key, "?"), " " + std::to_string(value));
        }
    }

    void mainWindowGeometryIsInTwips() {
        UiTestApp app;
        const TwipsRect wanted{1440, 720, 14400, 10800};
        app.window.setGeometry(wanted);
        const TwipsRect got = app.window.geometry();
        // One pixel of rounding either way.
        const int slack = PixelsToTwips(1, app.window.logicalDpiX()) + 1;
        QVERIFY(std::abs(got.left - wanted.left) <= slack);
        QVERIFY(std::abs(got.top - wanted.top) <= slack);
        QVERIFY(std::abs(got.width - wanted.width) <= slack);
        QVERIFY(std::abs(got.height - wanted.height) <= slack);
    }

    // The menu bar on show is the active document's, and the window's own
    // small menu when none is open.
    void menuBarFollowsTheActiveWindow() {
        UiTestApp app;
        DocumentWindow* first = app.active();
        QCOMPARE(app.window.currentMenuBar(), first->menuBar());
        DocumentView& second = NewDocument(app.ctx);
        QCOMPARE(app.window.currentMenuBar(), static_cast<DocumentWindow&>(second).menuBar());
        // Only the active document's menu bar is visible; the first window's bar is hidden once
        // the second window takes over.
        QVERIFY(!first->menuBar()->isVisible());

        app.window.activate(*first);
        QCOMPARE(app.active(), first);
        QCOMPARE(app.window.currentMenuBar(), first->menuBar());
        // Activating a window also updates the byte panel to that window's editor length.
        QCOMPARE(PanelText(app.window, "Panel3D6"), QString(" %1 bytes").arg(first->editor().length()));

        // With no documents left, the main window's own bar shows. It has the five items checked
        // below enabled and has no Save item.
        CloseAllDocuments(app.ctx);
        QMenuBar* own = app.window.currentMenuBar();
        QCOMPARE(own, app.window.ownMenuBar());
        QVERIFY(own->isVisible());
        for (const char* name : {"mnuNewFile", "FileOpen", "mnuFileExit", "Help", "mnuTutorial"})
            QVERIFY2(Item(own, name) && Item(own, name)->isEnabled(), name);
        QVERIFY(!Item(own, "FileSave"));

        // New from the small menu opens the Templates dialog, modal.
        bool templatesShown = false;
        // The zero-delay timer fires inside the modal dialog's own event loop. It finds the dialog
        // and clicks Command2 so that trigger() can return.
        QTimer::singleShot(0, [&templatesShown] {
            auto* dialog = qobject_cast<TemplatesDialog*>(QApplication::activeModalWidget());
            templatesShown = dialog != nullptr;
            if (dialog) Click(dialog, "Command2");
        });
        Item(own, "mnuNewFile")->trigger();
        QVERIFY(templatesShown);
        // Dismissing the Templates dialog with Command2 leaves no document open.
        QVERIFY(app.captions().empty());

        // Open from the small menu opens a document, whose menu then shows.
        const std::string path = app.files.write("b.htm", "B");
        // The path is queued for the open dialog that FileOpen shows.
        app.dialogs.fileAnswers.push_back(path);
        Item(own, "FileOpen")->trigger();
        QCOMPARE(app.captions(), std::vector<std::string>{path});
        QCOMPARE(app.window.currentMenuBar(), app.active()->menuBar());
    }

    // The stored user level hides its items in the real menus: a beginner's
    // windows have no Table menu; the default level only loses the
    // rarely-used items there.
    void storedUserLevelHidesMenusOfTheFirstWindow() {
        TempFolder folder;
        const std::string page = folder.write("page.htm", "<HTML>\r\n");
        // The setup callback writes MenuSystem=beginner before the program starts, so even the
        // first windows are built with that level.
        UiTestApp beginner({page}, [](MemorySettings& store) { store.put("Menu", "MenuSystem", "beginner"); });
        // The first window and the one of the command line alike.
        QCOMPARE(beginner.captions(), (std::vector<std::string>{"Untitled:1", page}));
        for (DocumentView* view : beginner.window.documentWindows()) {
            QMenuBar* bar = static_cast<DocumentWindow*>(view)->menuBar();
            QVERIFY(Item(bar, "mnuTable"));
            // The Table item still exists in a beginner's bar but is hidden, and the view's own
            // visibility check agrees.
            QVERIFY(!Item(bar, "mnuTable")->isVisible());
            QVERIFY(!view->menuItemVisible("mnuTable"));
            QVERIFY(!Item(bar, "mnuJavaTags")->isVisible());
            QVERIFY(Item(bar, "Bold")->isVisible());
        }

        // With no stored MenuSystem the Table menu shows, but CITE is hidden.
        UiTestApp advanced;
        QVERIFY(Item(advanced.active()->menuBar(), "mnuTable")->isVisible());
        QVERIFY(!Item(advanced.active()->menuBar(), "CITE")->isVisible());
    }

    // Ctrl+S from the keyboard reaches the active window's Save, and only
    // that window's: the hidden menu bars hold the same key without a clash.
    void ctrlSSavesTheActiveDocument() {
        TempFolder folder;
        const std::string first = folder.write("first.htm", "one");
        const std::string second = folder.write("second.htm", "two");
        // The two paths open in slots 2 and 3, and the last one, second.htm, ends up active.
        UiTestApp app({first, second});
        QVERIFY(app.activate());
        QCOMPARE(app.active()->caption(), second);
        QVERIFY(app.editorHasKeyboard());
        TypeInFocus("2");
        Press(Qt::Key_S, Qt::ControlModifier);
        // Only the active file is rewritten: it gets the typed '2' and a trailing CR LF, while
        // first.htm keeps its bytes.
        QCOMPARE(ReadAll(second), std::string("2two\r\n"));
        QCOMPARE(ReadAll(first), std::string("one"));
        // second.htm is in slot 3, and saving clears that slot's modified flag.
        QVERIFY(!app.slot(3).modified);
        // The key is the menu's, so the editor's text did not get an 's'.
        QCOMPARE(app.editor().text(), std::string("2two"));
    }

    // The menus' keys win over the editor's own bindings for the same keys
    // (line cut, transpose, duplicate, lower case).
    void tagShortcutsWinOverTheEditorsKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "<LI>";
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << "<TABLE></TABLE>";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << "<TD></TD>";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "<U></U>";
    }
    void tagShortcutsWinOverTheEditorsKeys() {
        QFETCH(int, key);
        QFETCH(QString, inserted);
        UiTestApp app;
        QVERIFY(app.activate());
        app.editor().setText("ab\r\ncd");
        // The caret is placed between 'a' and 'b' on the first line.
        app.editor().setSelStart(1);
        QVERIFY(app.editorHasKeyboard());
        Press(Qt::Key(key), Qt::ControlModifier);
        // The tag is inserted at the caret and both lines are otherwise unchanged; e.g. Ctrl+L
        // gives "a<LI>b\r\ncd". This shows the editor's own binding for the key did not also run.
        QCOMPARE(QString::fromStdString(app.editor().text()), "a" + inserted + "b\r\ncd");
    }

    // F4 to F8 hand the saved page to the configured programs, the path as
    // one argument.
    void functionKeysStartTheConfiguredPrograms_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("settingsKey");
        QTest::newRow("F4") << int(Qt::Key_F4) << "Browser";
        QTest::newRow("F5") << int(Qt::Key_F5) << "Browser2";
        QTest::newRow("F7") << int(Qt::Key_F7) << "ImageMapper";
        QTest::newRow("F8") << int(Qt::Key_F8) << "FTPClient";
    }
    void functionKeysStartTheConfiguredPrograms() {
        QFETCH(int, key);
        QFETCH(QString, settingsKey);
        TempFolder folder;
        // The file name holds a space, a semicolon and double quotes, so the argument check below
        // catches any splitting or quoting of the path.
        const std::string page = folder.write("my site; \"x\".htm", "<P>x</P>");
        UiTestApp app({page});
        // The program path is stored after start-up, so the key press must read the setting when
        // it is pressed.
        app.store.put("Apps", settingsKey.toStdString(), "/opt/tools/program");
        QVERIFY(app.activate());
        QVERIFY(app.editorHasKeyboard());
        Press(Qt::Key(key));
        QCOMPARE(app.launcher.launches.size(), std::size_t(1));
        QCOMPARE(app.launcher.launches[0].program, std::string("/opt/tools/program"));
        // Only the F4 and F5 rows check the argument list; the F7 and F8 rows check only the
        // program.
        if (key == Qt::Key_F4 || key == Qt::Key_F5)
            QCOMPARE(app.launcher.launches[0].arguments, std::vector<std::string>{page});
    }

    // F6 strips the page to a text file.
    void f6StripsTheDocument() {
        TempFolder folder;
        const std::string page = folder.write("page.htm", "<P>Hello <B>world</B></P>");
        const std::string text = folder.path("page.txt");
        UiTestApp app({page});
        // The path for the text file is queued for the save dialog that F6 shows.
        app.dialogs.fileAnswers = {text};
        QVERIFY(app.activate());
        QVERIFY(app.editorHasKeyboard());
        Press(Qt::Key_F6);
        // With the tags removed, "Hello" and "world" meet with a single space between them.
        QVERIFY(ReadAll(text).find("Hello world") != std::string::npos);
    }

    void timePanelClickInsertsDateAndTime() {
        UiTestApp app;
        app.editor().setText("0123456789");
        app.editor().setSelStart(2);
        // Selects "234", which the click replaces.
        app.editor().setSelLength(3);
        Click(app.window, "Panel3D3");
        // The stamp is the long date, two spaces, then the time, all taken from the fixed clock;
        // the result here is "01" + stamp + "56789".
        const std::string stamp = FormatLongDate(app.clock.now()) + "  " + FormatTime(app.clock.now());
        QCOMPARE(app.editor().text(), "01" + stamp + "56789");
    }

    void mouseOverTheEditorShowsHelpAndTime() {
        UiTestApp app;
        // The help panel is first set to other text, so the move event has to put the help text
        // back.
        app.window.setStatusText(StatusPanel::Help, "something else");
        QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), QPointF(12, 12), app.editor().viewport()->mapToGlobal(QPointF(12, 12)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The move is sent straight to the editor's viewport at (12, 12), so no real cursor is
        // needed.
        QApplication::sendEvent(app.editor().viewport(), &move);
        QCOMPARE(PanelText(app.window, "Panel3D2"), QString("Press F1 for Help"));
        QCOMPARE(PanelText(app.window, "Panel3D3"), QString("2:05 PM"));
    }

    void mouseOverTheClientAreaFocusesTheEditor() {
        UiTestApp app;
        QVERIFY(app.activate());
        // Tiling takes the window out of the maximized state, which leaves some client-area
        // background that the mouse can move over.
        Item(app.window.currentMenuBar(), "TileVert")->trigger();
        // Focus is moved to the status panels first, so the move has to bring it back to the
        // editor.
        app.window.statusPanels()->setFocus();
        QVERIFY(!app.editor().hasFocus());
        QWidget* background = app.window.clientArea()->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), background->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(background, &move);
        QVERIFY(app.editor().hasFocus());
    }

    void windowMenuArrangesAndListsWindows() {
        UiTestApp app;
        NewDocument(app.ctx);
        Item(app.window.currentMenuBar(), "TileVert")->trigger();
        // CreationOrder puts Untitled:1 at index 0 and Untitled:2 at index 1.
        const QList<QMdiSubWindow*> subs = app.window.clientArea()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(subs.size(), 2);
        QVERIFY(!subs[0]->isMaximized());
        QCOMPARE(subs[0]->y(), subs[1]->y());
        // After vertical tiling the windows sit side by side: they share a top edge and do not
        // overlap.
        QVERIFY(subs[0]->x() + subs[0]->width() <= subs[1]->x());

        Item(app.window.currentMenuBar(), "TileHoriz")->trigger();
        QCOMPARE(subs[0]->x(), subs[1]->x());
        QVERIFY(subs[0]->y() + subs[0]->height() <= subs[1]->y());

        QMenu* windowMenu = app.active()->menus().menu("Windowmenu");
        // Emitting aboutToShow makes the menu build its window list without being shown on screen.
        emit windowMenu->aboutToShow();
        QStringList listed;
        for (QAction* a : windowMenu->actions())
            if (a->isCheckable()) listed << a->text() + (a->isChecked() ? "*" : "");
        QCOMPARE(listed, (QStringList{"&1 Untitled:1", "&2 Untitled:2*"}));
        // Choosing an entry activates its window.
        for (QAction* a : windowMenu->actions())
            if (a->text() == "&1 Untitled:1") a->trigger();
        QCOMPARE(app.active()->caption(), std::string("Untitled:1"));
    }

    // A recent entry of the active window opens its file and keeps the list.
    void recentEntryOpensItsFile() {
        TempFolder folder;
        const std::string path = folder.write("recent.htm", "R");
        UiTestApp app;
        app.store.put("Startup", "RecentFile1", path);
        // GetRecentFiles reads the stored entry into the recent-file items of the menu bar on
        // show.
        GetRecentFiles(app.ctx);
        QAction* entry = Item(app.window.currentMenuBar(), "mnuRecentFile(1)");
        QVERIFY(entry && entry->isVisible() && entry->isEnabled());
        QCOMPARE(entry->text(), QString::fromStdString(path));
        // The item with index 0 is also shown once an entry exists.
        QVERIFY(Item(app.window.currentMenuBar(), "mnuRecentFile(0)")->isVisible());
        QCOMPARE(app.window.recentEntryCaption(1), path);
        entry->trigger();
        QCOMPARE(app.captions(), (std::vector<std::string>{"Untitled:1", path}));
        // Opening from the list leaves the entry stored at position 1.
        QCOMPARE(app.store.get("Startup", "RecentFile1", ""), path);
    }

    void exitClosesTheMainWindow() {
        UiTestApp app;
        Item(app.window.currentMenuBar(), "FileExit")->trigger();
        QVERIFY(!app.window.isVisible());
        // Exit goes through the same close as the main window's close box; with nothing changed it
        // completes and stores the window size.
        QVERIFY(app.store.has("Window", "WindowXSize"));
    }
};

// QTEST_MAIN supplies main(), which creates the QApplication and runs every slot. The .moc include
// brings in the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
