/*
 * Qt Test suite that drives the numbered, bulleted and descriptive list dialogs against a fake
 * document. It checks their controls, the markup each button writes, validation messages, the
 * button changes once a list is under way, cancel and close behaviour, keyboard shortcuts and the
 * command-table entry points. Every slot builds its own Fixture, so the document text, selection,
 * message log and edit-tag flag start fresh each time. The dialogs are constructed directly on the
 * fixture's context and view, except in the last test, which opens them modally through registered
 * commands.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "builders/list_builders.h"
#include "builders/ui/list_dialog_commands.h"
#include "builders/ui/list_dialogs.h"
#include "context/command_table.h"
#include "support/fakes.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

using Sel = std::pair<std::size_t, std::size_t>;

// Adds a parent window and a command table, used only when the dialogs are opened through
// commands. messages() flattens the app's message log to plain texts, so a test can compare a
// whole sequence of refusals at once.
struct Fixture : DocumentFixture {
    std::vector<std::string> messages() const { return app.messages.texts(); }

    QWidget mainWindow;
    CommandTable commands;
};

// The buttons of each dialog: start, add, cancel/done.
struct Buttons {
    const char* start;
    const char* add;
    const char* close;
};
// The numbered dialog names its buttons differently from the other two, which share one set.
// Command2 is the close button here but the add button in kOtherButtons.
constexpr Buttons kNumberedButtons{"SubmitOL", "AddOL", "Command2"};
constexpr Buttons kOtherButtons{"Command1", "Command2", "Command4"};

// Checks the three states a list dialog moves through. Before anything is written the start button
// is enabled and the last button reads Cancel. Once a list is started the start button is disabled
// and Cancel turns into Done.
void CheckState(QWidget* d, const Buttons& b, bool startEnabled, const char* addCaption, const char* closeCaption) {
    QCOMPARE(Find<QPushButton>(d, b.start)->isEnabled(), startEnabled);
    QCOMPARE(Find<QPushButton>(d, b.add)->text(), QString(addCaption));
    QCOMPARE(Find<QPushButton>(d, b.close)->text(), QString(closeCaption));
}

}  // namespace

class ListDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogsHaveTheirControls();
    void numberedListFromStartToDone();
    void numberedStartTagCarriesTypeAndStart();
    void startValueIsCheckedBeforeTheItem_data();
    void startValueIsCheckedBeforeTheItem();
    void bulletedDoneWithAPendingItem();
    void addingToAnExistingListWritesNoEndTag();
    void descriptiveChecksTopicThenTextAndDropsAHalfItem();
    void descriptiveTagButtonsWorkOnTheTopicBox();
    void cancelAndCloseChangeNothingAndClearEditTagMode();
    void enterRunsStartThenAdd();
    void doubleClickResetsTheChoices();
    void helpButtonAndF1OpenTheHelp();
    void commandsOpenTheDialogsModally();
};

void ListDialogsTest::dialogsHaveTheirControls() {
    Fixture f;
    // The selection is offset 3, length 4, that is "Home". The numbered and bulleted dialogs
    // prefill their item box with it.
    f.setText("go Home now", 3, 4);
    {
        NumberedListDialog d(f.app.ctx, f.view);
        QCOMPARE(d.objectName(), QString("Numbered"));
        QCOMPARE(d.windowTitle(), QString("Numbered (Ordered) List"));
        QVERIFY(d.isModal());
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame1")->title(), QString("Enter text for each Numbered list item:"));
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame3")->title(), QString("NumberType"));
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame2")->title(), QString("Help"));
        QVERIFY(Find<QLabel>(&d, "Label1"));
        const char* options[] = {"Capital Letters", "Small Letters", "Large Roman Numerals", "Small Roman Numerals",
                                 "Numbers (default)"};
        // None of the five options starts checked, so plain numbering is what an empty choice
        // produces rather than a checked default.
        for (int i = 0; i < 5; ++i) {
            auto* option = Find<QRadioButton>(&d, QString("Option%1").arg(i + 1).toLatin1().constData());
            QCOMPARE(option->text(), QString(options[i]));
            QVERIFY(!option->isChecked());
        }
        QCOMPARE(Shown(&d, "Text1"), QString("Home"));
        // The Start box defaults to "1". The next test shows that this default adds no START
        // attribute to the tag.
        QCOMPARE(Shown(&d, "Text2"), QString("1"));
        QCOMPARE(Find<QPushButton>(&d, "SubmitOL")->text(), QString("&Start a New List"));
        CheckState(&d, kNumberedButtons, true, "&Add to Existing List", "&Cancel");
        QVERIFY(Find<QPushButton>(&d, "SSCommand1"));
        // Focus is checked only after show(), because an unshown dialog has no focus widget.
        d.show();
        QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Text1"));
    }
    {
        BulletedListDialog d(f.app.ctx, f.view);
        QCOMPARE(d.objectName(), QString("Bulleted"));
        QCOMPARE(d.windowTitle(), QString("Bulleted (Unordered) List"));
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame1")->title(), QString("Enter text for each bulleted list item:"));
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame3")->title(), QString("Bullet Type"));
        const char* options[] = {"Disc", "Circle", "Square"};
        for (int i = 0; i < 3; ++i) {
            auto* option = Find<QRadioButton>(&d, QString("Option%1").arg(i + 1).toLatin1().constData());
            QCOMPARE(option->text(), QString(options[i]));
            QVERIFY(!option->isChecked());
        }
        QCOMPARE(Shown(&d, "Text1"), QString("Home"));
        QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&Start a New List"));
        CheckState(&d, kOtherButtons, true, "&Add to Existing List", "&Cancel");
        QVERIFY(Find<QPushButton>(&d, "SSCommand1"));
    }
    {
        DescriptiveListDialog d(f.app.ctx, f.view);
        QCOMPARE(d.objectName(), QString("Descriptive"));
        QCOMPARE(d.windowTitle(), QString("Descriptive List"));
        QCOMPARE(Find<QGroupBox>(&d, "SSFrame1")->title(), QString("Enter Descriptive List Topic and List Text:"));
        QCOMPARE(Find<QLabel>(&d, "Label2")->text(), QString("Descriptive List Topic:"));
        QCOMPARE(Find<QLabel>(&d, "Label3")->text(), QString("List Text to follow List Topic:"));
        // The selection is not copied.
        QCOMPARE(Shown(&d, "Text1"), QString());
        QCOMPARE(Shown(&d, "Text2"), QString());
        for (const char* name : {"SSCommand7", "SSCommand8", "SSCommand9", "SSCommand1"})
            QVERIFY(Find<QPushButton>(&d, name));
        CheckState(&d, kOtherButtons, true, "&Add to Existing List", "&Cancel");
    }
}

void ListDialogsTest::numberedListFromStartToDone() {
    Fixture f;
    // The caret sits between "a" and "b" with nothing selected. Edit-tag mode is switched on so
    // the end of the test can show that Done clears it.
    f.setText("ab", 1, 0);
    f.app.ctx.editor.editTagMode = true;
    NumberedListDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text1", "Apple");
    Click(&d, "SubmitOL");
    // Start writes a line break, the opening tag and the first item at the caret, leaving "b"
    // after them.
    QCOMPARE(f.text(), std::string("a\r\n<OL>\r\n     <LI> Apple\r\nb"));
    QCOMPARE(d.state(), ListState::NewList);
    CheckState(&d, kNumberedButtons, false, "&Add a List Item", "&Done");
    // The box is emptied and has the focus for the next item.
    QCOMPARE(Shown(&d, "Text1"), QString());
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Text1"));
    QVERIFY(d.isVisible());

    Type(&d, "Text1", "Pear");
    Click(&d, "AddOL");
    CheckState(&d, kNumberedButtons, false, "&Add a List Item", "&Done");
    Click(&d, "Command2");

    // Add appends one more item line. Done appends the end tag and a line break, closing the list.
    const std::string list = "\r\n<OL>\r\n     <LI> Apple\r\n     <LI> Pear\r\n</OL>\r\n";
    QCOMPARE(f.text(), "a" + list + "b");
    // The caret lands just past the list: 1 for "a" plus the list length, with nothing selected.
    QCOMPARE(f.selection(), Sel(1 + list.size(), 0));
    QVERIFY(!d.isVisible());
    QVERIFY(f.messages().empty());
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // No undo snapshot is taken.
    QCOMPARE(f.app.undo().text, std::string());
}

// The whole word "old" is selected and becomes the first item's prefilled text. Option3 (large
// Roman numerals) gives TYPE=I, and a Start of 3 gives START=3.
void ListDialogsTest::numberedStartTagCarriesTypeAndStart() {
    Fixture f;
    f.setText("old", 0, 3);
    NumberedListDialog d(f.app.ctx, f.view);
    d.show();
    QCOMPARE(Shown(&d, "Text1"), QString("old"));
    Choose(&d, "Option3");
    Type(&d, "Text2", "3");
    Type(&d, "Text1", "Apple");
    Click(&d, "SubmitOL");
    // The first insertion replaces the selection of the opening.
    QCOMPARE(f.text(), std::string("\r\n<OL TYPE=I START=3>\r\n     <LI> Apple\r\n"));
    // The Start box keeps its value.
    QCOMPARE(Shown(&d, "Text2"), QString("3"));
}

// The rows show that the Start value is validated before the item text. Both "0" and an empty box
// fail with the same message, even when an item is typed. Only a valid start with no item reaches
// the item message.
void ListDialogsTest::startValueIsCheckedBeforeTheItem_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero, no item") << "0" << "" << "The Netscape Start value must be equal to or greater than 1.";
    QTest::newRow("empty, no item") << "" << "" << "The Netscape Start value must be equal to or greater than 1.";
    QTest::newRow("zero, an item") << "0" << "Apple" << "The Netscape Start value must be equal to or greater than 1.";
    QTest::newRow("no item") << "2" << "" << "Please enter text for a Numbered List item.";
}

void ListDialogsTest::startValueIsCheckedBeforeTheItem() {
    QFETCH(QString, start);
    QFETCH(QString, item);
    QFETCH(QString, message);
    Fixture f;
    f.setText("abc", 1, 1);
    NumberedListDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text2", start);
    Type(&d, "Text1", item);
    // Focus is put on the Start box first, so the focus check at the end proves that a refusal
    // moves the focus to the item box.
    ClickInto(&d, "Text2");
    Click(&d, "SubmitOL");
    QCOMPARE(f.messages(), std::vector<std::string>{message.toStdString()});
    QCOMPARE(f.text(), std::string("abc"));
    QCOMPARE(f.selection(), Sel(1, 1));
    QVERIFY(d.isVisible());
    // Fresh means nothing was written. The typed values stay in place for the user to correct.
    QCOMPARE(d.state(), ListState::Fresh);
    QCOMPARE(Shown(&d, "Text1"), item);
    QCOMPARE(Shown(&d, "Text2"), start);
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Text1"));
}

void ListDialogsTest::bulletedDoneWithAPendingItem() {
    Fixture f;
    BulletedListDialog d(f.app.ctx, f.view);
    d.show();
    // Option2 (Circle) yields TYPE=circle. Done with "Pear" still in the box writes it as a last
    // item before the end tag. In this path no line break follows </UL>.
    Choose(&d, "Option2");
    Type(&d, "Text1", "Apple");
    Click(&d, "Command1");
    Type(&d, "Text1", "Pear");
    Click(&d, "Command4");
    QCOMPARE(f.text(), std::string("\r\n<UL TYPE=circle>\r\n     <LI> Apple\r\n     <LI> Pear\r\n</UL>"));
    QVERIFY(!d.isVisible());
}

void ListDialogsTest::addingToAnExistingListWritesNoEndTag() {
    Fixture f;
    // The caret is at offset 6, just after "<UL>\r\n" and before "</UL>", so items go inside the
    // existing list.
    f.setText("<UL>\r\n</UL>", 6, 0);
    BulletedListDialog d(f.app.ctx, f.view);
    d.show();
    // Add with an empty box is refused, and the state stays Fresh.
    Click(&d, "Command2");  // nothing typed
    QCOMPARE(f.messages(), std::vector<std::string>{"Please enter text for a Bulleted List item."});
    QCOMPARE(d.state(), ListState::Fresh);
    Type(&d, "Text1", "Apple");
    Click(&d, "Command2");
    // Existing state: the add button keeps its caption, unlike NewList where it becomes "&Add a
    // List Item". Start is disabled and the last button reads Done.
    QCOMPARE(d.state(), ListState::Existing);
    CheckState(&d, kOtherButtons, false, "&Add to Existing List", "&Done");
    Type(&d, "Text1", "Pear");
    Click(&d, "Command4");
    // Adding to an existing list writes no opening or closing tag. The pending "Pear" goes in
    // without a trailing line break, directly before the document's own "</UL>".
    QCOMPARE(f.text(), std::string("<UL>\r\n     <LI> Apple\r\n     <LI> Pear</UL>"));

    // With an empty box Done just closes.
    Fixture g;
    // Second document: add writes the item right after "x", with no leading line break. Done with
    // an empty box then writes nothing more before closing.
    g.setText("x", 1, 0);
    NumberedListDialog n(g.app.ctx, g.view);
    n.show();
    Type(&n, "Text1", "A");
    Click(&n, "AddOL");
    Click(&n, "Command2");
    QCOMPARE(g.text(), std::string("x     <LI> A\r\n"));
    QVERIFY(!n.isVisible());
}

// The descriptive dialog checks the topic (Text1) before the text (Text2). Each refusal puts the
// focus on the box that is missing, and nothing is written until both are filled.
void ListDialogsTest::descriptiveChecksTopicThenTextAndDropsAHalfItem() {
    Fixture f;
    DescriptiveListDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text2", "Meaning");
    Click(&d, "Command1");
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Text1"));
    Type(&d, "Text1", "Term");
    Type(&d, "Text2", "");
    Click(&d, "Command1");
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Text2"));
    QCOMPARE(f.messages(), (std::vector<std::string>{"Please enter text for a Descriptive list Topic.",
                                                     "Please enter text for the Descriptive list Text."}));
    QCOMPARE(f.text(), std::string());

    // With both boxes filled, start writes the DL opening, a DT line and an indented DD line, then
    // empties both boxes.
    Type(&d, "Text2", "Meaning");
    Click(&d, "Command1");
    QCOMPARE(Shown(&d, "Text1"), QString());
    QCOMPARE(Shown(&d, "Text2"), QString());
    CheckState(&d, kOtherButtons, false, "&Add a List Item", "&Done");
    // Done with only a topic typed writes just the end tag.
    Type(&d, "Text1", "Half");
    Click(&d, "Command4");
    QCOMPARE(f.text(), std::string("\r\n<DL>\r\n     <DT> Term\r\n          <DD> Meaning\r\n</DL>\r\n"));
    QVERIFY(!d.isVisible());
}

// The tag buttons always act on the topic box and hand the focus back to it, even when another box
// had the focus.
void ListDialogsTest::descriptiveTagButtonsWorkOnTheTopicBox() {
    Fixture f;
    DescriptiveListDialog d(f.app.ctx, f.view);
    d.show();
    auto* topic = Find<QLineEdit>(&d, "Text1");
    Type(&d, "Text1", "a word here");
    // "word" selected with the keyboard.
    ClickInto(topic);
    Press(Qt::Key_Home);
    for (int i = 0; i < 2; ++i) Press(Qt::Key_Right);
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
    Click(&d, "SSCommand9");
    QCOMPARE(topic->text(), QString("a <U>word</U> here"));
    QCOMPARE(topic->selectedText(), QString("word"));
    // The selection stays on "word" inside the tags: 2 for "a " plus 3 for "<U>" gives 5.
    QCOMPARE(topic->selectionStart(), 5);
    QCOMPARE(d.focusWidget(), topic);

    // Nothing selected: both tags at the caret, the caret between them.
    Type(topic, "xy");
    // The caret goes back one step to sit between "x" and "y". The text box is then focused to
    // show the button still targets the topic box.
    Press(Qt::Key_Left);
    ClickInto(&d, "Text2");
    Click(&d, "SSCommand7");
    QCOMPARE(topic->text(), QString("x<B></B>y"));
    // With no selection both tags go in at the caret, and the caret is left between them: 1 for
    // "x" plus 3 for "<B>" gives 4.
    QCOMPARE(topic->cursorPosition(), 4);
    QCOMPARE(d.focusWidget(), topic);
    Click(&d, "SSCommand8");
    // The caret was left at 4, so the italic pair nests inside the bold pair.
    QCOMPARE(topic->text(), QString("x<B><I></I></B>y"));
    // The text box is untouched.
    QCOMPARE(Shown(&d, "Text2"), QString());
}

void ListDialogsTest::cancelAndCloseChangeNothingAndClearEditTagMode() {
    // Covers both exits, the Cancel button and the window's close box. An item typed but never
    // started must leave the document, its selection and a rejected result, with edit-tag mode
    // cleared.
    for (bool closeBox : {false, true}) {
        Fixture f;
        f.setText("abc", 0, 3);
        f.app.ctx.editor.editTagMode = true;
        NumberedListDialog d(f.app.ctx, f.view);
        d.show();
        Type(&d, "Text1", "Apple");
        if (closeBox) d.close();
        else Click(&d, "Command2");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(f.text(), std::string("abc"));
        QCOMPARE(f.selection(), Sel(0, 3));
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }
    // Closing a started list by its close box leaves what was written.
    Fixture f;
    BulletedListDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text1", "Apple");
    Click(&d, "Command1");
    Type(&d, "Text1", "Pear");
    d.close();
    QCOMPARE(f.text(), std::string("\r\n<UL>\r\n     <LI> Apple\r\n"));
}

void ListDialogsTest::enterRunsStartThenAdd() {
    Fixture f;
    NumberedListDialog d(f.app.ctx, f.view);
    d.show();
    // Return in the item box triggers start while the dialog is Fresh and add once a list exists.
    // The dialog stays open after both.
    Type(&d, "Text1", "Apple");
    ClickInto(&d, "Text1");
    Press(Qt::Key_Return);
    QCOMPARE(d.state(), ListState::NewList);
    Type(&d, "Text1", "Pear");
    ClickInto(&d, "Text1");
    Press(Qt::Key_Return);
    QCOMPARE(f.text(), std::string("\r\n<OL>\r\n     <LI> Apple\r\n     <LI> Pear\r\n"));
    QVERIFY(d.isVisible());

    Fixture g;
    DescriptiveListDialog e(g.app.ctx, g.view);
    e.show();
    Type(&e, "Text1", "T");
    Type(&e, "Text2", "D");
    ClickInto(&e, "Text2");
    // The keypad Enter key also triggers start, here from the descriptive dialog's text box.
    Press(Qt::Key_Enter);
    QCOMPARE(g.text(), std::string("\r\n<DL>\r\n     <DT> T\r\n          <DD> D\r\n"));
}

void ListDialogsTest::doubleClickResetsTheChoices() {
    Fixture f;
    NumberedListDialog d(f.app.ctx, f.view);
    d.show();
    Choose(&d, "Option1");
    Type(&d, "Text2", "5");
    // A double-click on the dialog body, away from any control, unchecks every option. In the
    // numbered dialog it also puts the Start box back to "1".
    DoubleClickAt(&d, QPoint(2, 2));
    for (QRadioButton* option : d.findChildren<QRadioButton*>()) QVERIFY(!option->isChecked());
    QCOMPARE(Shown(&d, "Text2"), QString("1"));

    // The same fixture is reused, since these choices write nothing to the document.
    BulletedListDialog b(f.app.ctx, f.view);
    b.show();
    Choose(&b, "Option3");
    DoubleClickAt(&b, QPoint(2, 2));
    for (QRadioButton* option : b.findChildren<QRadioButton*>()) QVERIFY(!option->isChecked());
}

void ListDialogsTest::helpButtonAndF1OpenTheHelp() {
    Fixture f;
    DescriptiveListDialog d(f.app.ctx, f.view);
    d.show();
    // The help button and F1 each record one help topic, so two are expected. Neither closes the
    // dialog.
    Click(&d, "SSCommand1");
    ClickInto(&d, "Text1");
    Press(Qt::Key_F1);
    QCOMPARE(f.app.help.topics.size(), std::size_t(2));
    QVERIFY(d.isVisible());
}

// Each row registers the list dialogs on a command table and runs the command. The dialog is then
// driven while it runs modally. The numbered and bulleted dialogs copy the selected "Home" as
// their first item, and that item replaces the selection. The descriptive dialog needs both boxes
// typed.
void ListDialogsTest::commandsOpenTheDialogsModally() {
    struct Row {
        const char* command;
        const char* dialog;
        const char* start;
        std::string expected;
    } rows[] = {
        {"NumList", "Numbered", "SubmitOL", "\r\n<OL>\r\n     <LI> Home\r\n"},
        {"BulletList", "Bulleted", "Command1", "\r\n<UL>\r\n     <LI> Home\r\n"},
        {"DescriptList", "Descriptive", "Command1", "\r\n<DL>\r\n     <DT> T\r\n          <DD> D\r\n"},
    };
    for (const Row& row : rows) {
        Fixture f;
        RegisterListDialogs(f.commands, &f.mainWindow);
        f.setText("Home", 0, 4);
        // QPointer turns null once the dialog object is destroyed. The check after RunModal
        // therefore shows that the command deletes its dialog after it closes.
        QPointer<QWidget> opened;
        RunModal([&] { f.commands.run(row.command, f.app.ctx, nullptr); }, [&](QWidget* d) {
            opened = d;
            QCOMPARE(d->objectName(), QString(row.dialog));
            QVERIFY(d->isModal());
            if (QString(row.dialog) == "Descriptive") {
                Type(d, "Text1", "T");
                Type(d, "Text2", "D");
            }
            Click(d, row.start);
            // Start keeps the dialog open, so it is closed by hand to end the modal run.
            QVERIFY(d->isVisible());
            d->close();
        });
        QCOMPARE(f.text(), row.expected);
        QVERIFY(opened.isNull());
    }
}

// Generates main(), which creates the QApplication the widgets need and runs every slot.
QTEST_MAIN(ListDialogsTest)
#include "list_dialogs_test.moc"
