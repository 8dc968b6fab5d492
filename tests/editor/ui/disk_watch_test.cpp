/*
 * Qt tests that open a page file in a UiTestApp, change that file from outside (written in place,
 * replaced by a rename, deleted), and check the notices the app shows, the text it reloads and the
 * document's modified flag. The answers queued in app.messages.answers decide how each notice is
 * answered. NoticesShown waits for notices with a time limit, and LetTheWatcherSpeak pauses so
 * that late watcher events would show up as extra notices. Saves go through the FileSave menu
 * action, so the program's own writes to the watched file are exercised too.
 */
#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Another program's atomic save: a new file renamed over the old one.
void ReplaceByRename(const TempFolder& dir, const std::string& name, const std::string& bytes) {
    // The new bytes go to a sibling "name.new" first, so the rename swaps in a different file in
    // one step instead of rewriting the watched one.
    const std::string temp = dir.write(name + ".new", bytes);
    std::filesystem::rename(temp, dir.path(name));
}

// Polls for up to 5000 ms until at least count notices exist, then demands exactly count; with
// count 1, two notices arriving before the check still fail.
bool NoticesShown(UiTestApp& app, std::size_t count) {
    return QTest::qWaitFor([&] { return app.messages.shown.size() >= count; }, 5000) &&
           app.messages.shown.size() == count;
}

// Events the watcher may still have queued are delivered; a notice they
// would wrongly give is then there to be seen.
void LetTheWatcherSpeak() { QTest::qWait(300); }

// Finds FileSave by object name in the current menu bar; returning false when the bar or action is
// missing or disabled makes the caller's QVERIFY fail instead of silently not saving.
bool Save(UiTestApp& app) {
    QAction* save = app.window.currentMenuBar() ? app.window.currentMenuBar()->findChild<QAction*>("FileSave") : nullptr;
    if (!save || !save->isEnabled()) return false;
    save->trigger();
    return true;
}

}  // namespace

class DiskWatchTest : public QObject {
    Q_OBJECT

private slots:
    void aFileChangedInPlaceIsToldOnceAndReloadedOnYes() {
        TempFolder dir;
        const std::string page = dir.write("page.htm", "<B>one</B>");
        UiTestApp app({page});
        QVERIFY(app.active());
        app.messages.answers = {MessageAnswer::Yes};
        dir.write("page.htm", "<I>theirs</I>");
        QVERIFY(NoticesShown(app, 1));
        QCOMPARE(app.messages.texts()[0],
                 "[" + page + "] has been changed on the disk by another program.\nDo you want to reload it?");
        // The reload may land after the notice is answered, so the text is polled rather than read
        // once.
        QVERIFY(QTest::qWaitFor([&] { return app.editor().text() == "<I>theirs</I>"; }, 5000));
        QVERIFY(!app.active()->document().modified);
        // Still one notice after the pause, so the reload itself raises no second notice.
        LetTheWatcherSpeak();
        QCOMPARE(app.messages.shown.size(), std::size_t(1));
    }

    void aFileReplacedByARenameIsToldEachTime() {
        TempFolder dir;
        const std::string page = dir.write("page.htm", "<B>one</B>");
        UiTestApp app({page});
        QVERIFY(app.active());
        app.messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        ReplaceByRename(dir, "page.htm", "<I>second</I>");
        QVERIFY(NoticesShown(app, 1));
        QCOMPARE(app.editor().text(), std::string("<I>second</I>"));
        // The watch went over to the new file.
        LetTheWatcherSpeak();
        // A second notice here shows that the watch followed the renamed-in file rather than
        // staying on the one it replaced.
        ReplaceByRename(dir, "page.htm", "<I>third, longer</I>");
        QVERIFY(NoticesShown(app, 2));
        QCOMPARE(app.editor().text(), std::string("<I>third, longer</I>"));
        QVERIFY(!app.active()->document().modified);
    }

    void aDeletedFileKeepsItsTextAndIsToldOnce() {
        TempFolder dir;
        const std::string page = dir.write("page.htm", "<B>one</B>");
        UiTestApp app({page});
        QVERIFY(app.active());
        std::filesystem::remove(page);
        QVERIFY(NoticesShown(app, 1));
        QCOMPARE(app.messages.texts()[0], "[" + page +
                                              "] has been deleted from the disk by another program.\nIts text stays "
                                              "in this window; save it to write the file again.");
        QCOMPARE(app.editor().text(), std::string("<B>one</B>"));
        // The kept text counts as modified, which is what lets a later save write the file again.
        QVERIFY(app.active()->document().modified);
        LetTheWatcherSpeak();
        QCOMPARE(app.messages.shown.size(), std::size_t(1));
    }

    void saveAfterAnOutsideChangeOverwritesOnlyOnYes() {
        TempFolder dir;
        const std::string page = dir.write("page.htm", "<B>one</B>");
        UiTestApp app({page});
        QVERIFY(app.editorHasKeyboard());
        QVERIFY(Press(Qt::Key_End));
        QVERIFY(TypeInFocus(" mine"));
        // Answering No to the reload keeps the typed " mine" in the editor.
        app.messages.answers = {MessageAnswer::No};  // keep mine
        ReplaceByRename(dir, "page.htm", "<I>theirs</I>");
        QVERIFY(NoticesShown(app, 1));
        QCOMPARE(app.editor().text(), std::string("<B>one</B> mine"));

        app.messages.answers = {MessageAnswer::No};
        // Save asks before overwriting; this No leaves the outside text on disk and the document
        // still modified.
        QVERIFY(Save(app));
        QCOMPARE(app.messages.shown.size(), std::size_t(2));
        QCOMPARE(app.messages.texts()[1], "[" + page +
                                              "] has been changed on the disk since it was opened or last saved.\nDo "
                                              "you want to overwrite it?");
        // Index 1 is No, so the overwrite question defaults to keeping the disk file.
        QCOMPARE(app.messages.shown[1].defaultButton, 1);  // No
        QCOMPARE(ReadAll(page), std::string("<I>theirs</I>"));
        QVERIFY(app.active()->document().modified);

        app.messages.answers = {MessageAnswer::Yes};
        QVERIFY(Save(app));
        QCOMPARE(app.messages.shown.size(), std::size_t(3));
        // The saved file ends with "\r\n", which the editor text does not have.
        QCOMPARE(ReadAll(page), std::string("<B>one</B> mine\r\n"));
        QVERIFY(!app.active()->document().modified);
        // The program's own overwrite must not come back as an outside-change notice.
        LetTheWatcherSpeak();
        QCOMPARE(app.messages.shown.size(), std::size_t(3));
    }

    void theProgramsOwnSavesAreNotReported() {
        TempFolder dir;
        const std::string page = dir.write("page.htm", "<B>one</B>");
        UiTestApp app({page});
        QVERIFY(app.editorHasKeyboard());
        // Each round waits after saving, so a notice caused by either save would be seen before
        // the final check.
        for (const char* typed : {" two", " three"}) {
            QVERIFY(Press(Qt::Key_End));
            QVERIFY(TypeInFocus(typed));
            QVERIFY(Save(app));
            LetTheWatcherSpeak();
        }
        QCOMPARE(ReadAll(page), std::string("<B>one</B> two three\r\n"));
        QVERIFY(app.messages.shown.empty());
    }
};

QTEST_MAIN(DiskWatchTest)
#include "disk_watch_test.moc"
