/*
 * Drives the modeless Find dialog (frmFind) and the Replace dialog through their widgets, and
 * checks their controls and their effect on the editor's selection and on the shared search state
 * in app.ctx.editor.search. Fixture builds a TestApp with one real editor view made active,
 * registers the find commands and the dialog commands, and keeps the SearchDialogHost so tests can
 * reach the open dialog, which reads null once closed. Commands are run by name with the view, as
 * the menus would run them. selection() returns start and length, so results compare as Sel pairs.
 * Closed dialogs are deleted later, so settle flushes deferred deletes before a QPointer check.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "context/command_table.h"
#include "editor/find_replace.h"
#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "editor/ui/search_dialogs.h"
#include "support/fakes.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The program around the dialogs: scripted platform, one document with the
// real editor, the search commands registered under a main window.
struct Fixture {
    // The view is activated before the commands are registered; RegisterSearchDialogCommands
    // returns the host, whose address is kept for the tests.
    Fixture() {
        app.shell.activate(view);
        RegisterFindCommands(commands);
        host = &RegisterSearchDialogCommands(commands, app.ctx, mainWindow);
    }
    void setText(const std::string& text) {
        // Setting the caret back to 0 makes the next search start at the beginning.
        view.control.setText(text);
        view.control.setSelStart(0);
    }
    void run(const char* command) { commands.run(command, app.ctx, &view); }
    std::pair<std::size_t, std::size_t> selection() const {
        return {view.control.selStart(), view.control.selLength()};
    }
    // Lets unloaded dialogs go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestApp app;
    QsciView view;
    QWidget mainWindow;
    CommandTable commands;
    // Null until the constructor stores the host.
    SearchDialogHost* host = nullptr;
};

using Sel = std::pair<std::size_t, std::size_t>;
// The message shown when a search runs out of matches.
const std::string kDone = "Quillane has finished searching the document.";

}  // namespace

class FindDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void findDialogHasItsControls();
    void typingAfterOpeningGoesIntoFindWhat();
    void findSelectsEachMatchThenReportsAndCloses();
    void aSelectionPrefillsAndIsFoundFirst();
    void directionCaseAndCancel();
    void replaceDialogHasItsControls();
    void replaceAlternatesAndReplaceAllCounts();
    void aSelectionPrefillsReplaceAndFocusesTheReplacement();
    void mouseOverADialogClearsTheStatusLine();
};

void FindDialogsTest::findDialogHasItsControls() {
    Fixture f;
    f.run("mnuSFind");
    FindDialog* d = f.host->findDialog();
    QVERIFY(d);
    QCOMPARE(d->objectName(), QString("frmFind"));
    QVERIFY(d->isVisible());
    // Modeless, so the editor stays usable while it is open.
    QVERIFY(!d->isModal());
    QCOMPARE(Find<QLabel>(d, "Label1")->text(), QString("Fi&nd What:"));
    // Label1 is the buddy of Text1, so its Alt+N shortcut focuses the box.
    QCOMPARE(Find<QLabel>(d, "Label1")->buddy(), Find<QLineEdit>(d, "Text1"));
    QCOMPARE(Find<QGroupBox>(d, "Frame1")->title(), QString("Direction"));
    QCOMPARE(Find<QRadioButton>(d, "optDirection(0)")->text(), QString("&Up"));
    QCOMPARE(Find<QRadioButton>(d, "optDirection(1)")->text(), QString("&Down"));
    QVERIFY(Find<QRadioButton>(d, "optDirection(1)")->isChecked());
    QCOMPARE(Find<QCheckBox>(d, "chkCase")->text(), QString("Match &Case"));
    QCOMPARE(Find<QPushButton>(d, "cmdFind")->text(), QString("&Find"));
    QCOMPARE(Find<QPushButton>(d, "cmdcancel")->text(), QString("&Cancel"));

    // Find is enabled exactly while there is something to find.
    QVERIFY(!Find<QPushButton>(d, "cmdFind")->isEnabled());
    // One character enables Find, and clearing the box disables it again.
    Type(d, "Text1", "x");
    QVERIFY(Find<QPushButton>(d, "cmdFind")->isEnabled());
    Type(d, "Text1", "");
    QVERIFY(!Find<QPushButton>(d, "cmdFind")->isEnabled());

    // Opening it again keeps the one dialog.
    f.run("mnuSFind");
    // The host hands back the same pointer, so no second dialog was made.
    QCOMPARE(f.host->findDialog(), d);
}

// Ctrl+F and type: the keys go into "Find What:", replacing what it was
// opened with; Tab then goes through the options and the buttons.
void FindDialogsTest::typingAfterOpeningGoesIntoFindWhat() {
    Fixture f;
    // A previous text is set so that typing can be seen to replace it instead of appending to it.
    f.app.ctx.editor.search.lastFindText = "old";
    f.run("mnuSFind");
    FindDialog* d = f.host->findDialog();
    // Waiting for activation first; otherwise the focus checks would see the focus from before the
    // dialog opened.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QLineEdit* text1 = Find<QLineEdit>(d, "Text1");
    QCOMPARE(QApplication::focusWidget(), text1);
    TypeInFocus("new");
    QCOMPARE(text1->text(), QString("new"));

    // The two direction options are one stop.
    QStringList order;
    // Five Tabs go round the four stops after Text1 and back to Text1, so the two direction
    // options share one stop.
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"optDirection(0)", "chkCase", "cmdFind", "cmdcancel", "Text1"}));
}

void FindDialogsTest::findSelectsEachMatchThenReportsAndCloses() {
    Fixture f;
    // In "abab" the matches start at 0 and 2.
    f.setText("abab");
    f.run("mnuSFind");
    FindDialog* d = f.host->findDialog();
    Type(d, "Text1", "ab");
    Click(d, "cmdFind");
    QCOMPARE(f.selection(), Sel(0, 2));
    Click(d, "cmdFind");
    QCOMPARE(f.selection(), Sel(2, 2));
    QVERIFY(d->isVisible());
    QVERIFY(f.app.messages.shown.empty());

    // Past the match at 2 nothing is left: the message is shown, the selection stays, and the
    // dialog closes so the host returns null.
    Click(d, "cmdFind");
    QCOMPARE(f.app.messages.texts(), std::vector<std::string>{kDone});
    QCOMPARE(f.selection(), Sel(2, 2));
    QVERIFY(!f.host->findDialog());
    // The QPointer becomes null once the deferred delete has been processed by settle.
    QPointer<FindDialog> gone(d);
    Fixture::settle();
    QVERIFY(gone.isNull());

    // F3 goes on with the same text; the next search starts past the caret.
    f.view.control.setSelStart(0);
    f.run("mnuSFindNext");
    QCOMPARE(f.selection(), Sel(0, 2));
    f.run("mnuSFindNext");
    QCOMPARE(f.selection(), Sel(2, 2));
}

void FindDialogsTest::aSelectionPrefillsAndIsFoundFirst() {
    Fixture f;
    f.setText("one two two");
    f.view.control.setSelStart(8);
    // This selects the second "two", characters 8 to 10.
    f.view.control.setSelLength(3);
    f.run("mnuSFind");
    FindDialog* d = f.host->findDialog();
    QCOMPARE(Find<QLineEdit>(d, "Text1")->text(), QString("two"));
    QVERIFY(Find<QPushButton>(d, "cmdFind")->isEnabled());
    Click(d, "cmdFind");
    // The search starts at the selection itself, so the selected match is found first, not the
    // next one.
    QCOMPARE(f.selection(), Sel(8, 3));
    QCOMPARE(f.app.ctx.editor.search.lastFindText, std::string("two"));

    // Without a selection the last text comes back.
    f.view.control.setSelStart(0);
    f.run("mnuReplace");
    QCOMPARE(Find<QLineEdit>(f.host->replaceDialog(), "Text1")->text(), QString("two"));
}

void FindDialogsTest::directionCaseAndCancel() {
    Fixture f;
    f.setText("AB ab AB");
    // The caret is at the end of "AB ab AB", offset 8.
    f.view.control.setSelStart(8);
    f.run("mnuSFind");
    FindDialog* d = f.host->findDialog();
    // Choosing Up writes to the shared search state at once.
    Choose(d, "optDirection(0)");
    QVERIFY(!f.app.ctx.editor.search.searchDown);
    Tick(d, "chkCase");
    QVERIFY(f.app.ctx.editor.search.matchCase);
    Type(d, "Text1", "ab");
    Click(d, "cmdFind");
    // Searching upward from 8 with case on passes "AB" at 6 and stops at "ab" at 3.
    QCOMPARE(f.selection(), Sel(3, 2));  // the upper-case ones are passed over

    Click(d, "cmdcancel");
    QVERIFY(!f.host->findDialog());
    // Cancel keeps the text last typed as findWhat.
    QCOMPARE(f.app.ctx.editor.search.findWhat, std::string("ab"));

    // The case rule outlives the dialog and shows in the next one, which
    // starts searching downward again.
    f.run("mnuSFind");
    d = f.host->findDialog();
    QVERIFY(Find<QCheckBox>(d, "chkCase")->isChecked());
    QVERIFY(Find<QRadioButton>(d, "optDirection(1)")->isChecked());
    // The reopened dialog shows case still on but the direction back to down.
    QVERIFY(f.app.ctx.editor.search.searchDown);

    // Escape acts as Cancel.
    Type(d, "Text1", "zz");
    // Typing "zz" then Escape still saves "zz" as findWhat.
    Press(Qt::Key_Escape);
    QVERIFY(!f.host->findDialog());
    QCOMPARE(f.app.ctx.editor.search.findWhat, std::string("zz"));
}

void FindDialogsTest::replaceDialogHasItsControls() {
    Fixture f;
    f.run("mnuReplace");
    ReplaceDialog* d = f.host->replaceDialog();
    QVERIFY(d);
    QCOMPARE(d->objectName(), QString("Replace"));
    QVERIFY(!d->isModal());
    QCOMPARE(Find<QLabel>(d, "Label1")->text(), QString("Fi&nd:"));
    QCOMPARE(Find<QLabel>(d, "Label2")->text(), QString("Re&place:"));
    QCOMPARE(Find<QLabel>(d, "Label2")->buddy(), Find<QLineEdit>(d, "Text2"));
    QCOMPARE(Find<QRadioButton>(d, "optDirection(0)")->text(), QString("&Up"));
    QCOMPARE(Find<QCheckBox>(d, "chkCase")->text(), QString("Match &Case"));
    const char* names[] = {"Command1", "Command2", "Command3", "Command4"};
    const char* captions[] = {"&Find Next", "&Replace", "Replace &All", "&Cancel"};
    for (int i = 0; i < 4; ++i) QCOMPARE(Find<QPushButton>(d, names[i])->text(), QString(captions[i]));

    // Centred on the screen.
    QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The centres may differ by up to 2 pixels in Manhattan length, which allows for rounding.
    QVERIFY((d->geometry().center() - screenCentre).manhattanLength() <= 2);

    struct Row {
        QString find, with;
        bool findNext, replace;
    };
    // Find Next needs find text, Replace and Replace All need both texts, and Cancel is always
    // enabled.
    const Row rows[] = {{"", "", false, false}, {"a", "", true, false}, {"", "b", false, false}, {"a", "b", true, true}};
    for (const Row& r : rows) {
        Type(d, "Text1", r.find);
        Type(d, "Text2", r.with);
        QCOMPARE(Find<QPushButton>(d, "Command1")->isEnabled(), r.findNext);
        QCOMPARE(Find<QPushButton>(d, "Command2")->isEnabled(), r.replace);
        QCOMPARE(Find<QPushButton>(d, "Command3")->isEnabled(), r.replace);
        QVERIFY(Find<QPushButton>(d, "Command4")->isEnabled());
    }
}

void FindDialogsTest::replaceAlternatesAndReplaceAllCounts() {
    Fixture f;
    f.setText("a-a-a");
    // The undo buffer is emptied so that the single undo later can only revert the Replace All.
    f.view.control.emptyUndoBuffer();
    f.run("mnuReplace");
    ReplaceDialog* d = f.host->replaceDialog();
    Type(d, "Text1", "a");
    Type(d, "Text2", "bb");
    // The first Replace only selects the match at 0; the second replaces it and leaves an empty
    // selection at 2, after "bb".
    Click(d, "Command2");
    QCOMPARE(f.selection(), Sel(0, 1));
    Click(d, "Command2");
    QCOMPARE(f.view.control.text(), std::string("bb-a-a"));
    QCOMPARE(f.selection(), Sel(2, 0));
    // Find Next then selects the "a" at 3.
    Click(d, "Command1");
    QCOMPARE(f.selection(), Sel(3, 1));

    // Replace All goes on from the caret, which stands on a match.
    Click(d, "Command3");
    // Only the "a" at 5 changes; the selected one at 3 is left, so the count is 1.
    QCOMPARE(f.view.control.text(), std::string("bb-a-bb"));
    QCOMPARE(f.app.messages.texts(),
             std::vector<std::string>{"Quillane has completed searching the document.  A total of  1 replacements were made"});
    QVERIFY(!f.host->replaceDialog());
    // The count is reset to zero once the run ends.
    QCOMPARE(f.app.ctx.editor.search.replaceCount, std::size_t(0));

    // From the start every match goes, in one undo step.
    f.view.control.setSelStart(0);
    f.run("mnuReplace");
    d = f.host->replaceDialog();
    // Case is off, so "B" matches each of the four b's of "bb-a-bb", and each becomes "ab".
    Type(d, "Text1", "B");
    Type(d, "Text2", "ab");
    Click(d, "Command3");
    QCOMPARE(f.view.control.text(), std::string("abab-a-abab"));
    QCOMPARE(f.app.messages.texts().back(),
             std::string("Quillane has completed searching the document.  A total of  4 replacements were made"));
    // The caret ends at 11, the end of the new text.
    QCOMPARE(f.selection(), Sel(11, 0));
    // One undo restores all four replacements.
    f.view.control.undo();
    QCOMPARE(f.view.control.text(), std::string("bb-a-bb"));
}

void FindDialogsTest::aSelectionPrefillsReplaceAndFocusesTheReplacement() {
    Fixture f;
    f.setText("<b>x</b>");
    f.view.control.setSelStart(0);
    // This selects "<b>", the first three characters.
    f.view.control.setSelLength(3);
    f.run("mnuReplace");
    ReplaceDialog* d = f.host->replaceDialog();
    QCOMPARE(Find<QLineEdit>(d, "Text1")->text(), QString("<b>"));
    // With Find already filled in, focus goes to the replacement box.
    QCOMPARE(d->focusWidget(), Find<QLineEdit>(d, "Text2"));
    QVERIFY(Find<QPushButton>(d, "Command1")->isEnabled());
    // Replace stays disabled while Text2 is empty.
    QVERIFY(!Find<QPushButton>(d, "Command2")->isEnabled());

    // A search that finds nothing closes both dialogs.
    f.run("mnuSFind");
    Type(f.host->findDialog(), "Text1", "zz");
    // "zz" is not in the text.
    Click(f.host->findDialog(), "cmdFind");
    QVERIFY(!f.host->findDialog());
    QVERIFY(!f.host->replaceDialog());
}

void FindDialogsTest::mouseOverADialogClearsTheStatusLine() {
    Fixture f;
    f.run("mnuSFind");
    // The status help panel is given text so that clearing it can be seen.
    f.app.shell.status[StatusPanel::Help] = "Press F1 for Help";
    QWidget* d = f.host->findDialog();
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), d->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A plain mouse move over the Find dialog, with no button pressed, empties the panel.
    QCoreApplication::sendEvent(d, &move);
    QCOMPARE(f.app.shell.status[StatusPanel::Help], std::string());
}

QTEST_MAIN(FindDialogsTest)
#include "find_dialogs_test.moc"
