/*
 * Qt tests of a DocumentWindow inside a UiTestApp. They cover its object name and tag, a caption
 * kept byte for byte, and the recent-file menu entries with their ampersand escaping. They also
 * cover menu items shown and hidden by name, the word-wrap right margin following the window width
 * in twips, a right-click opening the Edit menu without moving the selection, and editor focus
 * raising the search dialogs.
 */
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include "support/ui_test_app.h"
#include "editor/document_lifecycle.h"
#include "editor/ui/recent_menu_entries.h"
#include "platform/twips.h"

using namespace quillane;
using namespace quillane::testing;

class DocumentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndTagAreKeptExactly() {
        UiTestApp app;
        DocumentWindow* form = app.active();
        QCOMPARE(form->objectName(), QString("Form2"));
        QCOMPARE(form->property("tag").toString(), QString("1"));
        const std::string odd = "/tmp/caf\xe9 [*] & co.htm";  // not UTF-8, and Qt's title marker
        form->setCaption(odd);
        QCOMPARE(form->caption(), odd);
        // The subwindow title still carries the literal marker text from the caption.
        QVERIFY(app.subWindowOf(form)->windowTitle().contains("[*]"));
    }

    void recentEntriesKeepTheirPath() {
        UiTestApp app;
        DocumentWindow* form = app.active();
        // Entry 0 of the recent list acts as the separator (it is given the caption "-" below);
        // before any entry is set, all entries are hidden.
        QAction* separator = form->menus().action("mnuRecentFile(0)");
        QAction* second = form->menus().action("mnuRecentFile(2)");
        QVERIFY(separator && second);
        QVERIFY(!separator->isVisible() && !second->isVisible());
        // An entry never set reports its default caption, here "RecentFile2".
        QCOMPARE(RecentMenuEntryCaption(form->menus(), 2), std::string("RecentFile2"));

        form->setRecentEntry(0, "-", true);
        form->setRecentEntry(2, "/docs/R&D.htm", true);
        QVERIFY(separator->isVisible() && second->isVisible());
        // Qt reads a single '&' as a mnemonic, so the action text doubles it while
        // RecentMenuEntryCaption gives the path back as it was set.
        QCOMPARE(second->text(), QString("/docs/R&&D.htm"));  // shown with a plain '&'
        QCOMPARE(RecentMenuEntryCaption(form->menus(), 2), std::string("/docs/R&D.htm"));
    }

    void menuItemsShowAndHideByName() {
        UiTestApp app;
        DocumentWindow* form = app.active();
        const char* names[] = {"mnuTableMaker", "mnuImportExport", "FileSave"};
        for (const char* name : names) {
            form->setMenuItemVisible(name, false);
            QVERIFY2(!form->menuItemVisible(name), name);
            form->setMenuItemVisible(name, true);
            QVERIFY2(form->menuItemVisible(name), name);
        }
        // An unknown name changes nothing and reads back as not visible, rather than failing.
        form->setMenuItemVisible("noSuchItem", true);  // ignored
        QVERIFY(!form->menuItemVisible("noSuchItem"));
    }

    // With word wrap the right margin follows the window's width.
    void wordWrapMarginFollowsResize() {
        UiTestApp app;
        // The geometry is given in twips; the form's inner width is its pixel width converted at
        // the form's logical DPI.
        app.window.setGeometry(TwipsRect{0, 0, 12000, 9000});
        DocumentWindow* form = app.active();
        QVERIFY(form->wordWrapChecked());
        QVERIFY(form->menus().action("mnuWordWrap")->isChecked());
        QCOMPARE(form->innerWidthTwips(), PixelsToTwips(form->width(), form->logicalDpiX()));
        const int before = form->innerWidthTwips();
        // The margin sits 250 twips inside the inner width, e.g. an inner width of 11000 gives a
        // margin of 10750.
        QCOMPARE(form->editor().rightMargin(), before - 250);

        app.window.setGeometry(TwipsRect{0, 0, 9000, 9000});
        QVERIFY(form->innerWidthTwips() < before);
        QCOMPARE(form->editor().rightMargin(), form->innerWidthTwips() - 250);

        // Unchecked, the margin stays where it was.
        form->setWordWrapChecked(false);
        // A margin set by hand while wrap is off must survive the following resize.
        form->editor().setRightMargin(20000);
        app.window.setGeometry(TwipsRect{0, 0, 12000, 9000});
        QCOMPARE(form->editor().rightMargin(), 20000);
    }

    void rightButtonOpensTheEditMenu() {
        UiTestApp app;
        DocumentWindow* form = app.active();
        app.editor().setText("keep this selection");
        // Start 5 and length 4 select "this" in "keep this selection".
        app.editor().setSelStart(5);
        app.editor().setSelLength(4);
        QWidget* viewport = app.editor().viewport();
        // A press at (5,5) lies near the text start, so a caret move would show up as a changed
        // selection start.
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QMenu* edit = form->menus().menu("EditMenu");
        QTRY_VERIFY(edit->isVisible());
        edit->hide();
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The click did not move the caret: the menu acts on the selection.
        QCOMPARE(app.editor().selStart(), 5u);
        QCOMPARE(app.editor().selLength(), 4u);
    }

    // The editor taking the focus brings the search dialogs to the front.
    void editorFocusRaisesTheSearchDialogs() {
        // Implements SearchDialogs with no-op methods and counts only bringToFront calls.
        struct CountingDialogs : SearchDialogs {
            void showFind(const std::string&) override {}
            void showReplace(const std::string&, bool) override {}
            void hideReplace() override {}
            void closeAll() override {}
            void bringToFront() override { ++raised; }
            int raised = 0;
        };
        UiTestApp app;
        QVERIFY(app.activate());
        CountingDialogs dialogs;
        // The app's own dialogs are put back at the end, before the local CountingDialogs goes out
        // of scope.
        SearchDialogs* before = app.ctx.editor.search.dialogs;
        app.ctx.editor.search.dialogs = &dialogs;
        // Focus moves away first so that the click below is a real focus gain for the editor.
        app.window.statusBar()->setFocus();
        QCOMPARE(dialogs.raised, 0);
        ClickInto(&app.editor());
        QCOMPARE(dialogs.raised, 1);
        QVERIFY(app.editor().hasFocus());
        app.ctx.editor.search.dialogs = before;
    }
};

QTEST_MAIN(DocumentWindowTest)
#include "document_window_test.moc"
