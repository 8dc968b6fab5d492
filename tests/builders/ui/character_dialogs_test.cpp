/*
 * Qt Test suite that drives the Format Characters and Special Characters dialogs through the
 * command table, and checks both their controls and the HTML they leave in the editor. Each test
 * builds a Fixture, which activates a QsciView in the test app's shell and registers the character
 * dialog commands. Text is loaded and read back with selection or caret markers through the
 * marked-text helpers. runModal starts a command whose dialog is modal and hands the open dialog
 * to a callback. Most values are captured inside that callback and compared only after the dialog
 * has closed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <functional>

#include "builders/special_characters.h"
#include "builders/ui/character_dialog_commands.h"
#include "builders/ui/special_characters_dialog.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/editing_commands.h"
#include "editor/insertion.h"
#include "editor/ui/edit_tag_dialogs.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

struct Fixture {
    Fixture() {
        app.shell.activate(view);
        RegisterCharacterDialogs(commands, nullptr);
    }
    void setText(const std::string& marked) { SetMarkedText(view.control, marked); }
    std::string marked() const { return MarkedText(view.control); }

    // Runs a command whose dialog is modal: `drive` acts on it once it is up.
    void runModal(const char* command, const std::function<void(QWidget*)>& drive) {
        RunModal([&] { QVERIFY(commands.run(command, app.ctx, nullptr)); }, drive);
    }

    // A click on the middle of a cell of a page's picture.
    static void clickCell(QWidget* dialog, const char* picture, std::size_t page, std::size_t row, std::size_t cell,
                          Qt::MouseButton button = Qt::LeftButton) {
        const SpecialCharacterPage& p = SpecialCharacterPages()[page];
        const int columns = static_cast<int>(ColumnCount(p));
        const int rows = static_cast<int>(p.rows.size());
        // The point is the middle of the cell. Cell c of n columns spans width/n, so its centre is
        // (2c+1)*width/(2n). With a width of 200 and 10 columns, cell 0 lands at x=10 and cell 9
        // at x=190. Rows work the same way on the height, and integer division truncates.
        const QPoint at((2 * static_cast<int>(cell) + 1) * p.width / (2 * columns),
                        (2 * static_cast<int>(row) + 1) * p.height / (2 * rows));
        QWidget* target = Find<QWidget>(dialog, picture);
        // Left clicks go through ClickAt. Other buttons are sent directly with QTest, and only
        // when the named picture was found.
        if (button == Qt::LeftButton) ClickAt(target, at);
        else if (target) QTest::mouseClick(target, button, Qt::NoModifier, at);
    }

    TestApp app;
    QsciView view;
    // Holds only the character dialog commands unless a test registers more into it, as
    // editTagRoundTrip does.
    CommandTable commands;
};

}  // namespace

class CharacterDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void formatCharHasItsControls() {
        Fixture f;
        QString caption, size, position, face, color;
        QStringList sizes, positions;
        bool allFound = true;
        // Values are copied out inside the callback and compared after runModal returns, because a
        // failing QCOMPARE inside the lambda would only leave the lambda.
        f.runModal("mnuFormatChar", [&](QWidget* d) {
            caption = d->windowTitle();
            size = Shown(d, "Combo1");
            position = Shown(d, "Combo2");
            face = Shown(d, "Combo3");
            color = Shown(d, "Text1");
            for (int i = 0; i < Find<QComboBox>(d, "Combo1")->count(); ++i)
                sizes << Find<QComboBox>(d, "Combo1")->itemText(i);
            for (int i = 0; i < Find<QComboBox>(d, "Combo2")->count(); ++i)
                positions << Find<QComboBox>(d, "Combo2")->itemText(i);
            for (const char* name : {"Label3", "Command3", "Command2", "SSCommand1"})
                allFound = allFound && d->findChild<QPushButton*>(name);
            for (const char* name : {"SSFrame1", "SSFrame2"}) allFound = allFound && d->findChild<QGroupBox*>(name);
            // All sixteen style boxes must exist and start unticked. allFound turns false at the
            // first one that is missing or ticked.
            for (int i = 1; i <= 16; ++i) {
                auto* box = d->findChild<QCheckBox*>(QString("SSCheck%1").arg(i));
                allFound = allFound && box && !box->isChecked();
            }
            QCOMPARE(Find<QCheckBox>(d, "SSCheck9")->text(), QString("Emphasis <EM>"));
            QCOMPARE(d->objectName(), QString("FormatChar"));
            // Command2 closes the dialog without changes, which lets runModal return.
            Click(d, "Command2");
        });
        QCOMPARE(caption, QString("Format Characters"));
        QCOMPARE(size, QString("Default"));
        QCOMPARE(position, QString("Normal"));
        QCOMPARE(face, QString());
        QCOMPARE(color, QString());
        QCOMPARE(sizes, QStringList({"Default", "1 - small", "2", "3", "4", "5", "6", "7 - large"}));
        QCOMPARE(positions, QStringList({"Normal", "Subscript", "Superscript"}));
        QVERIFY(allFound);
    }

    void formatCharOkWrapsTheSelection_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<std::function<void(QWidget*)>>("fill");
        QTest::addColumn<QString>("after");
        // With no field changed, OK leaves the text and its selection or caret exactly as they
        // were, whether or not anything was selected.
        QTest::newRow("nothing changed, selection") << "a[Hello]b" << std::function<void(QWidget*)>([](QWidget*) {})
                                                    << "a[Hello]b";
        QTest::newRow("nothing changed, caret") << "ab|c" << std::function<void(QWidget*)>([](QWidget*) {})
                                                << "ab|c";
        // In the expected text FONT is outermost and the style tags sit inside it, with the
        // selection kept in the middle.
        QTest::newRow("size 3 and bold") << "x[Hello]y" << std::function<void(QWidget*)>([](QWidget* d) {
            Type(d, "Combo1", "3");
            Tick(d, "SSCheck1");
        }) << "x<FONT SIZE=3><B>[Hello]</B></FONT>y";
        QTest::newRow("face colour italic code superscript")
            << "|" << std::function<void(QWidget*)>([](QWidget* d) {
                   Type(d, "Combo3", "Arial");
                   Type(d, "Text1", "FF0000");
                   Tick(d, "SSCheck2");
                   Tick(d, "SSCheck7");
                   Type(d, "Combo2", "Superscript");
               })
            << "<FONT FACE=\"Arial\" COLOR=\"#FF0000\"><I><CODE><SUP>|</SUP></CODE></I></FONT>";
        // A size typed into the box, here a relative one, is written verbatim. Ticking SSCheck16
        // adds nothing to the output.
        QTest::newRow("typed size, base font not read")
            << "[w]" << std::function<void(QWidget*)>([](QWidget* d) {
                   Type(d, "Combo1", "+1");
                   Tick(d, "SSCheck16");
               })
            << "<FONT SIZE=+1>[w]</FONT>";
    }

    void formatCharOkWrapsTheSelection() {
        QFETCH(QString, before);
        QFETCH(std::function<void(QWidget*)>, fill);
        QFETCH(QString, after);
        Fixture f;
        f.setText(before.toStdString());
        bool closed = false;
        f.runModal("mnuFormatChar", [&](QWidget* d) {
            fill(d);
            Click(d, "Command3");
            // Read right after OK, inside the callback, while the dialog object still exists.
            closed = !d->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(QString::fromStdString(f.marked()), after);
    }

    void formatCharEnterIsNotOk() {
        Fixture f;
        f.setText("[a]");
        bool open = false;
        f.runModal("mnuFormatChar", [&](QWidget* d) {
            // Enter, first in the size combo and then in the colour box, must not act as OK. The
            // typed "4" is not added to the combo's eight entries either.
            Type(d, "Combo1", "4");
            Press(Qt::Key_Return);
            ClickInto(d, "Text1");
            Press(Qt::Key_Return);
            open = d->isVisible();
            QCOMPARE(Find<QComboBox>(d, "Combo1")->count(), 8);
            Click(d, "Command2");
        });
        QVERIFY(open);
        QCOMPARE(f.marked(), std::string("[a]"));
    }

    void formatCharColourBox() {
        Fixture f;
        // The fake colour picker answers in order. The first pick is cancelled and leaves the box
        // empty. The second gives 255,0,16, which the box shows in hex as FF, 00 and 10.
        f.app.dialogs.colorAnswers = {std::nullopt, Rgb{255, 0, 16}};
        QStringList seen;
        f.runModal("mnuFormatChar", [&](QWidget* d) {
            Click(d, "Label3");
            seen << Shown(d, "Text1");
            Click(d, "Label3");
            seen << Shown(d, "Text1");
            Click(d, "Command2");
        });
        QCOMPARE(seen, QStringList({"", "FF0010"}));
    }

    void cancelChangesNothingAndClearsEditTagMode() {
        Fixture f;
        f.setText("a[b]c");
        // Edit-tag mode is set beforehand so that the test can see Cancel clear it.
        f.app.ctx.editor.editTagMode = true;
        f.runModal("mnuFormatChar", [&](QWidget* d) {
            Type(d, "Combo3", "Arial");
            Click(d, "Command2");
        });
        QCOMPARE(f.marked(), std::string("a[b]c"));
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }

    // Edit Tag on a FONT tag fills face, size and colour; OK replaces the tag
    // alone, leaving the text and the old "</FONT>".
    void editTagRoundTrip() {
        Fixture f;
        RegisterEditingCommands(f.commands);
        // Both the Edit Tag command and its dialogs are added to the fixture's table; for a FONT
        // tag, the Format Characters dialog is the one that opens.
        RegisterEditTagDialogs(f.commands, nullptr);
        // The caret sits inside the FONT element's content, so the tag being edited is the opening
        // FONT tag.
        f.setText("x<font face=\"Times New Roman\" size=2 color=\"#00FF00\">T|ext</font>y");
        QString face, size, color, name;
        bool mode = false;
        RunModal([&] { QVERIFY(f.commands.run("mnuEditTag", f.app.ctx, nullptr)); },
                   [&](QWidget* d) {
                       name = d->objectName();
                       face = Shown(d, "Combo3");
                       size = Shown(d, "Combo1");
                       color = Shown(d, "Text1");
                       // Sampled while the dialog is open, because edit-tag mode holds during the
                       // edit and is cleared once it ends.
                       mode = f.app.ctx.editor.editTagMode;
                       Type(d, "Combo1", "5");
                       Tick(d, "SSCheck1");
                       Click(d, "Command3");
                   });
        QCOMPARE(name, QString("FormatChar"));
        QCOMPARE(face, QString("Times New Roman"));
        QCOMPARE(size, QString("2"));
        QCOMPARE(color, QString("00FF00"));
        QVERIFY(mode);
        // The new tag writes its attributes in upper case, with SIZE moved after COLOR and set to
        // 5. <B> follows it, and the caret lands after the inserted tags.
        QCOMPARE(f.marked(), std::string("x<FONT FACE=\"Times New Roman\" COLOR=\"#00FF00\" SIZE=5><B>|Text</font>y"));
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }

    void specialCharactersHasItsControls() {
        Fixture f;
        QString caption, status, current;
        QStringList tabs;
        bool found = true;
        f.runModal("mnuChars", [&](QWidget* d) {
            caption = d->windowTitle();
            status = Find<QLabel>(d, "Label2")->text();
            auto* strip = Find<QTabBar>(d, "TabStrip1");
            for (int i = 0; i < strip->count(); ++i) tabs << strip->tabText(i);
            for (const char* name : {"Picture4(0)", "Picture4(1)", "Picture4(2)", "Picture1", "Picture2", "Picture3"})
                found = found && d->findChild<QWidget*>(name);
            for (const char* name : {"Command3", "SSCommand2"}) found = found && d->findChild<QPushButton*>(name);
            // Vowels is the first tab, so Picture1 shows and Picture2 is hidden. Choosing Math
            // brings up Picture3 instead.
            found = found && Find<QWidget>(d, "Picture1")->isVisible() &&
                    !Find<QWidget>(d, "Picture2")->isVisible();
            Choose(d, "TabStrip1", "Math");
            found = found && Find<QWidget>(d, "Picture3")->isVisible() &&
                    !Find<QWidget>(d, "Picture1")->isVisible();
            Click(d, "Command3");
        });
        QCOMPARE(caption, QString("Special Characters"));
        QCOMPARE(status, QString());
        QCOMPARE(tabs, QStringList({"Vowels", "Various", "Math"}));
        QVERIFY(found);
        // No override cursor may be left set once the dialog has closed.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Each click inserts at the caret and the dialog stays open; an empty cell
    // removes the selection; a click outside every cell inserts nothing.
    void specialCharactersInsert() {
        Fixture f;
        f.setText("a[XY]b");
        QString status;
        bool open = false;
        std::vector<std::string> steps;
        f.runModal("mnuChars", [&](QWidget* d) {
            // Page 0, row 0, cell 0 replaces the selected XY, as the first recorded step shows.
            f.clickCell(d, "Picture1", 0, 0, 0);
            steps.push_back(f.marked());
            status = Find<QLabel>(d, "Label2")->text();
            Choose(d, "TabStrip1", "Various");
            // The right click is sent before the left click on the same page, and the step records
            // the text after both.
            f.clickCell(d, "Picture2", 1, 0, 8, Qt::RightButton);
            f.clickCell(d, "Picture2", 1, 0, 0);
            steps.push_back(f.marked());
            // Characters 1 and 2 of "a&Agrave;..." are "&A". Selecting them and clicking an empty
            // cell deletes just those two and leaves the caret at 1.
            f.view.control.setSelStart(1);
            f.view.control.setSelLength(2);
            f.clickCell(d, "Picture2", 1, 1, 6);
            steps.push_back(f.marked());
            Choose(d, "TabStrip1", "Vowels");
            f.clickCell(d, "Picture1", 0, 0, 10);  // right of the row's last cell
            steps.push_back(f.marked());
            // The dialog is still open after all these clicks; only Command3 closes it.
            open = d->isVisible();
            Click(d, "Command3");
        });
        QCOMPARE(status, QString("Character inserted!"));
        QVERIFY(open);
        QCOMPARE(steps, (std::vector<std::string>{"a&Agrave;|b", "a&Agrave;&copy;&#185;|b",
                                                  "a|grave;&copy;&#185;b", "a|grave;&copy;&#185;b"}));
    }

    void specialCharactersUndoSnapshot() {
        Fixture f;
        f.setText("ab|");
        f.runModal("mnuChars", [&](QWidget* d) {
            // Row 1, cell 6 of page 0, inserted at a caret at the very end of the text.
            f.clickCell(d, "Picture1", 0, 1, 6);
            Click(d, "Command3");
        });
        QCOMPARE(f.marked(), std::string("ab&aelig;|"));
        // An insertion made from the dialog must leave an undo snapshot on the document.
        QVERIFY(f.view.document().undo);
    }
};

QTEST_MAIN(CharacterDialogsTest)
#include "character_dialogs_test.moc"
