/*
 * Tests the modal GlobalReplace dialog, which replaces text in the pages selected from one
 * folder's list and reports counts in a closing message. Each test writes files through UiTestApp
 * and opens the dialog from the active window's Edit menu or by running mnuGlobalReplace by name.
 * The dialog is driven in a WhenModal handler set up before the trigger, because the dialog's loop
 * blocks until it closes. Results are checked by reading the files back and through the scripted
 * message fake, whose queued answers are used in the order the messages appear. A rewritten file
 * gets CR LF after its last line, and an open window on a changed file is offered a reload.
 */
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include <filesystem>

#include "editor/file_commands.h"
#include "platform/qt/folder_lists.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Compared verbatim with Label1's text.
const QString kExplanation =
    "You can replace text in more than one HTML document by entering in the text to find and replace in the input "
    "boxes below.  In the file list to the right, select the files you wish to perform the operation on and then "
    "click the 'Replace' button.";
// The first line of every summary message; the counts follow it.
const std::string kDone = "Text has been replaced in all files.";

// Opens the dialog from the Edit menu of the active document window and runs
// `step` on it; whatever `step` leaves open is closed.
void WithGlobalReplace(UiTestApp& app, std::function<void(QWidget*)> step) {
    // The action is found by object name in the current menu bar and must be enabled before it is
    // triggered.
    QAction* item = app.window.currentMenuBar()->findChild<QAction*>("mnuGlobalReplace");
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    // The handler is set up first because trigger does not return until the modal dialog closes.
    WhenModal(std::move(step));
    item->trigger();
}

// Selects the named entries of File1 by clicks, the first alone, the others
// added with Ctrl held.
bool SelectFiles(QWidget* dialog, const QStringList& names) {
    auto* list = Find<QListWidget>(dialog, "File1");
    if (!list) return false;
    bool first = true;
    for (const QString& name : names) {
        // Exactly one entry must match; a missing or duplicated name fails the selection.
        QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        if (items.size() != 1) {
            qWarning() << "File1 does not list" << name;
            return false;
        }
        // Scrolled into view first, so that the centre of its rectangle lies inside the viewport
        // when clicked.
        list->scrollToItem(items[0]);
        const QPoint at = list->visualItemRect(items[0]).center();
        // The first click alone replaces any earlier selection; each later click with Ctrl adds to
        // it.
        if (!ClickAt(list->viewport(), at, first ? Qt::NoModifier : Qt::ControlModifier)) return false;
        first = false;
    }
    return true;
}

// Types the two texts, selects the files and clicks Replace.
void ReplaceIn(QWidget* dialog, const QString& find, const QString& with, const QStringList& names) {
    QVERIFY(Type(dialog, "Text1", find));
    QVERIFY(Type(dialog, "Text2", with));
    QVERIFY(SelectFiles(dialog, names));
    QVERIFY(Click(dialog, "Command1"));
}

}  // namespace

class GlobalReplaceDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensModalCentredAtTheDocumentFolder() {
        UiTestApp app;
        // Only the .htm and .html pages are listed, and in the order a.html, b.htm, PAGE.HTM,
        // which ignores case; notes.txt is left out.
        app.files.write("b.htm", "");
        app.files.write("a.html", "");
        app.files.write("notes.txt", "");
        app.files.write("PAGE.HTM", "");
        // Case matching is set beforehand to check that chkCase shows the shared setting.
        app.ctx.editor.search.matchCase = true;
        bool ran = false;
        WithGlobalReplace(app, [&](QWidget* dialog) {
            ran = true;
            QCOMPARE(dialog->objectName(), QString("GlobalReplace"));
            QVERIFY(dialog->isModal());
            QCOMPARE(QApplication::focusWidget(), Find(dialog, "Text1"));
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // The frame's centre may be up to 40 pixels from the screen's centre in Manhattan
            // length.
            QVERIFY((dialog->frameGeometry().center() - screen.center()).manhattanLength() < 40);
            QCOMPARE(Find<QLabel>(dialog, "Label1")->text(), kExplanation);
            QCOMPARE(Find<QLabel>(dialog, "Label2")->text(), QString("Replace this text:"));
            QCOMPARE(Find<QLabel>(dialog, "Label3")->text(), QString("With this text:"));
            QCOMPARE(Find<QCheckBox>(dialog, "chkCase")->text(), QString("Match &Case"));
            QCOMPARE(Find<QPushButton>(dialog, "Command1")->text(), QString("&Replace"));
            QCOMPARE(Find<QPushButton>(dialog, "Command2")->text(), QString("&Cancel"));
            QVERIFY(Find<DriveList>(dialog, "Drive1"));
            QCOMPARE(Find<FolderList>(dialog, "Dir1")->path(), QString::fromStdString(app.files.folderWithoutSlash()));
            auto* files = Find<QListWidget>(dialog, "File1");
            QStringList listed;
            for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
            QCOMPARE(listed, (QStringList{"a.html", "b.htm", "PAGE.HTM"}));
            // Match Case is the one Find and Replace use, both ways.
            QVERIFY(Find<QCheckBox>(dialog, "chkCase")->isChecked());
            // Unticking writes back to the shared search state at once.
            QVERIFY(Tick(dialog, "chkCase", false));
            QVERIFY(!app.ctx.editor.search.matchCase);
            QVERIFY(Click(dialog, "Command2"));
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(ran);
        QVERIFY(app.messages.shown.empty());
    }

    void noFileSelectedGivesOnlyTheClosingMessage() {
        UiTestApp app;
        const std::string page = app.files.write("page.htm", "<B>");
        WithGlobalReplace(app, [&](QWidget* dialog) {
            QVERIFY(Type(dialog, "Text1", "<B>"));
            QVERIFY(Type(dialog, "Text2", "<I>"));
            QVERIFY(Click(dialog, "Command1"));
            // After a run, Cancel reads Done.
            QCOMPARE(Find<QPushButton>(dialog, "Command2")->text(), QString("&Done"));
            QVERIFY(Click(dialog, "Command2"));
        });
        // With no file selected, the summary counts 0 of 0.
        QCOMPARE(app.messages.texts(), std::vector<std::string>{kDone + "\n\n0 files changed (0 replacements) of 0."});
        // An untouched file gets no CR LF appended.
        QCOMPARE(ReadAll(page), std::string("<B>"));
    }

    // A match at the first character, <b> found for <B>, a replacement that
    // holds the text it replaces, and CR LF after the last line.
    void theEdgesOfMatching() {
        UiTestApp app;
        const std::string first = app.files.write("first.htm", "<b>bold</b> first");
        const std::string lower = app.files.write("lower.html", "one <b>two</b>");
        const std::string ending = app.files.write("ending.htm", "line\r\n<B>");
        const std::string other = app.files.write("other.htm", "<B> not selected");
        WithGlobalReplace(app, [&](QWidget* dialog) {
            // Case is off, so each file's one <b> or <B> matches, and the replacement holds the
            // find text itself.
            ReplaceIn(dialog, "<B>", "<B><B>", {"first.htm", "lower.html", "ending.htm"});
            QCOMPARE(Find<QPushButton>(dialog, "Command2")->text(), QString("&Done"));
            // Enter in a text box runs it again, on the same files.
            QVERIFY(ClickInto(dialog, "Text2"));
            QVERIFY(Press(Qt::Key_Return));
            QVERIFY(dialog->isVisible());
        });
        QCOMPARE(ReadAll(first), std::string("<B><B><B><B>bold</b> first\r\n\r\n"));
        QCOMPARE(ReadAll(lower), std::string("one <B><B><B><B>two</b>\r\n\r\n"));
        QCOMPARE(ReadAll(ending), std::string("line\r\n<B><B><B><B>\r\n\r\n"));
        // The unselected file is left as it was.
        QCOMPARE(ReadAll(other), std::string("<B> not selected"));
        QCOMPARE(app.messages.texts(),
                 (std::vector<std::string>{kDone + "\n\n3 files changed (3 replacements) of 3.",
                                           kDone + "\n\n3 files changed (6 replacements) of 3."}));
    }

    // A folder opened in Dir1 shows its pages, and the files replaced are
    // those of that folder.
    void theFilesOfTheFolderChosen() {
        UiTestApp app;
        const std::string top = app.files.write("page.htm", "<B>");
        std::filesystem::create_directory(app.files.path("sub"));
        const std::string inner = app.files.write("sub/page.htm", "<B>");
        app.files.write("sub/note.txt", "<B>");
        WithGlobalReplace(app, [&](QWidget* dialog) {
            QVERIFY(TabTo(dialog, "Dir1"));
            // Down moves from the open document folder into sub, and the file list follows.
            QVERIFY(Press(Qt::Key_Down));  // the document folder is open: to its first folder
            QCOMPARE(Find<FolderList>(dialog, "Dir1")->path(), QString::fromStdString(app.files.path("sub")));
            auto* files = Find<QListWidget>(dialog, "File1");
            // Only page.htm is listed there; note.txt is filtered out.
            QCOMPARE(files->count(), 1);
            ReplaceIn(dialog, "<B>", "<I>", {"page.htm"});
        });
        // Only the file in sub changes; the page of the same name in the top folder is left as it
        // was.
        QCOMPARE(ReadAll(inner), std::string("<I>\r\n"));
        QCOMPARE(ReadAll(top), std::string("<B>"));
    }

    void matchCaseTickedLeavesOtherCases() {
        UiTestApp app;
        const std::string page = app.files.write("page.htm", "<b>x<B>");
        WithGlobalReplace(app, [&](QWidget* dialog) {
            QVERIFY(Tick(dialog, "chkCase"));
            ReplaceIn(dialog, "<B>", "<STRONG>", {"page.htm"});
        });
        QVERIFY(app.ctx.editor.search.matchCase);
        // With case on, the lower-case <b> is left.
        QCOMPARE(ReadAll(page), std::string("<b>x<STRONG>\r\n"));
    }

    void aReadOnlyFileIsNamedAndKept() {
        UiTestApp app;
        const std::string locked = app.files.write("locked.htm", "<B>");
        // The file is made read-only, mode 0444.
        chmod(locked.c_str(), 0444);
        const std::string open = app.files.write("open.htm", "<B>");
        WithGlobalReplace(app, [&](QWidget* dialog) { ReplaceIn(dialog, "<B>", "<I>", {"locked.htm", "open.htm"}); });
        // The save error shows first, then the summary, which counts 1 of 2 and names the skipped
        // file with its reason.
        QCOMPARE(app.messages.texts(),
                 (std::vector<std::string>{"Read only file.  Use Save As to save the file.",
                                           kDone + "\n\n1 file changed (1 replacement) of 2.\n1 file skipped, unchanged:\n" +
                                               locked + ": Read only file.  Use Save As to save the file."}));
        QCOMPARE(ReadAll(locked), std::string("<B>"));
        QCOMPARE(ReadAll(open), std::string("<I>\r\n"));
    }

    void anOpenWindowIsReloadedOnYes() {
        UiTestApp app;
        const std::string page = app.files.write("page.htm", "one\r\n<B>two</B>");
        DocumentView* view = OpenDocumentFile(app.ctx, page);
        QVERIFY(view);
        view->editor().setSelStart(10);  // "<B>tw|o"
        // The answers are used in order: Ok for the summary, Yes for the reload question.
        app.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
        // Case is off, so "<b>" matches "<B>"; the closing "</B>" does not match because of its
        // slash.
        WithGlobalReplace(app, [&](QWidget* dialog) { ReplaceIn(dialog, "<b>", "<EM>", {"page.htm"}); });
        QCOMPARE(app.messages.texts().size(), std::size_t(2));
        QCOMPARE(app.messages.texts()[1],
                 "[" + page + "] has been changed on the disk by Global Replace.\nDo you want to reload it?");
        QCOMPARE(view->editor().text(), std::string("one\r\n<EM>two</B>\r\n"));
        // After the reload the caret keeps its offset, 10, though "<EM>" is one character longer
        // than "<B>".
        QCOMPARE(view->editor().selStart(), std::size_t(10));
        // The reloaded window is no longer marked modified.
        QVERIFY(!view->document().modified);
    }

    void unsavedChangesStayWhenTheUserSaysNo() {
        UiTestApp app;
        const std::string page = app.files.write("page.htm", "<B>");
        DocumentView* view = OpenDocumentFile(app.ctx, page);
        QVERIFY(view);
        // The editor must have the keyboard before the keys are sent.
        QVERIFY(app.editorHasKeyboard());
        QVERIFY(Press(Qt::Key_End));
        QVERIFY(TypeInFocus(" mine"));
        QVERIFY(view->document().modified);
        // The reload is answered No.
        app.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
        WithGlobalReplace(app, [&](QWidget* dialog) { ReplaceIn(dialog, "<B>", "<I>", {"page.htm"}); });
        QCOMPARE(app.messages.texts().size(), std::size_t(2));
        QVERIFY(app.messages.texts()[1].ends_with("The changes you have made in its window would be lost."));
        QCOMPARE(app.messages.shown[1].defaultButton, 1);  // No
        // The window keeps the user's edit and stays modified, while the file on disk has been
        // replaced.
        QCOMPARE(view->editor().text(), std::string("<B> mine"));
        QVERIFY(view->document().modified);
        QCOMPARE(ReadAll(page), std::string("<I>\r\n"));
    }

    // The window answers while the files are replaced: Stop (Command2
    // meanwhile) and Escape end the run after the file in hand, and the
    // dialog stays open.
    void aRunCanBeStopped() {
        UiTestApp app;
        const std::string a = app.files.write("a.htm", "<B>");
        const std::string b = app.files.write("b.htm", "<B>");
        const std::string c = app.files.write("c.htm", "<B>");
        WithGlobalReplace(app, [&](QWidget* dialog) {
            auto* command2 = Find<QPushButton>(dialog, "Command2");
            QString captionMeanwhile;
            // The zero-delay timer fires inside the event loop the run keeps turning, so Command2
            // is clicked while the run is in progress.
            QTimer::singleShot(0, dialog, [&] {
                captionMeanwhile = command2->text();
                Click(command2);
            });
            ReplaceIn(dialog, "<B>", "<I>", {"a.htm", "b.htm", "c.htm"});
            // Command2 read Stop during the run and reads Done after it.
            QCOMPARE(captionMeanwhile, QString("&Stop"));
            QVERIFY(dialog->isVisible());
            QCOMPARE(command2->text(), QString("&Done"));

            // Escape, pressed during the second run, stops it the same way without closing the
            // dialog.
            QTimer::singleShot(0, dialog, [] { Press(Qt::Key_Escape); });
            QVERIFY(Type(dialog, "Text1", "<I>"));
            QVERIFY(Type(dialog, "Text2", "<U>"));
            // Only a.htm is reached again, and its "<I>" becomes "<U>" with a second CR LF
            // appended.
            QVERIFY(Click(dialog, "Command1"));  // the same files again
            QVERIFY(dialog->isVisible());
        });
        const std::string stopped =
            "Global replace was stopped.\n\n1 file changed (1 replacement) of 3.\n2 files were not reached.";
        // Both runs stop after their first file: 1 of 3 changed and 2 not reached.
        QCOMPARE(app.messages.texts(), (std::vector<std::string>{stopped, stopped}));
        QCOMPARE(ReadAll(a), std::string("<U>\r\n\r\n"));
        QCOMPARE(ReadAll(b), std::string("<B>"));
        QCOMPARE(ReadAll(c), std::string("<B>"));
    }

    // The site manager runs the command by name, also with no document open.
    void runsWithNoDocumentOpen() {
        UiTestApp app;
        const std::string page = app.files.write("page.htm", "<B>");
        // Every document window is closed, so the command runs with no view.
        app.commands.run("mnuCloseAll", app.ctx, nullptr);
        QVERIFY(app.window.documentWindows().empty());
        WhenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("GlobalReplace"));
            ReplaceIn(dialog, "<B>", "<I>", {"page.htm"});
        });
        QVERIFY(app.commands.run("mnuGlobalReplace", app.ctx, nullptr));
        QCOMPARE(ReadAll(page), std::string("<I>\r\n"));
    }

    void opensOverTheModalWindowItIsRunFrom() {
        UiTestApp app;
        // A modal dialog over the main window stands in for the window the command is run from.
        QDialog manager(&app.window);
        QWidget* parentSeen = nullptr;
        WhenModal([&](QWidget* outer) {
            QCOMPARE(outer, &manager);
            // The inner handler is set up inside the outer one, so it catches the dialog opened
            // from within the manager's loop.
            WhenModal([&](QWidget* dialog) {
                parentSeen = dialog->parentWidget();
                QVERIFY(Click(dialog, "Command2"));
            });
            QVERIFY(app.commands.run("mnuGlobalReplace", app.ctx, nullptr));
        });
        manager.exec();
        // The dialog's parent is the modal window it was run from, not the main window.
        QCOMPARE(parentSeen, &manager);
    }
};

QTEST_MAIN(GlobalReplaceDialogTest)
#include "global_replace_dialog_test.moc"
