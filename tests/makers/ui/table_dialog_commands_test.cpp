/*
 * Drives the table and conversion commands through their dialogs, the way a user would. Callbacks
 * are registered with WhenShown before a command runs, and each one fills in a dialog as it
 * appears. The test then checks the document text, written as MarkedText with '|' at the caret.
 * One test registers the commands into a fresh CommandTable and checks that they exist. The other
 * tests either trigger the real menu item or call CommandTable::run with the active window, and
 * compare the resulting text.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/ui_test_app.h"
#include "editor/document_lifecycle.h"
#include "makers/ui/convert_dialog.h"
#include "makers/ui/table_maker_dialog.h"
#include "makers/ui/table_dialog_commands.h"
#include "makers/ui/table_size_dialog.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"
#include "support/when_shown.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Row and column are 1-based, so (1, 1) clicks item(0, 0) at its centre; the text then goes to
// whatever widget took the focus from that click.
void TypeCell(TableMakerDialog& maker, int row, int column, const QString& text) {
    QTableWidget* grid = Find<QTableWidget>(maker, "Grid1");
    ClickAt(grid->viewport(), grid->visualItemRect(grid->item(row - 1, column - 1)).center());
    TypeInFocus(text);
}

}  // namespace

class TableDialogCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void registersTheTableAndConversionCommands() {
        CommandTable table;
        RegisterTableDialogs(table, nullptr);
        // All four names must be present after one registration call; QVERIFY2 prints the missing
        // name on failure.
        for (const char* name : {"mnuTableMaker", "TblCnvrt", "mnuListCnvrt", "HTMLCnvrt"})
            QVERIFY2(table.has(name), name);
    }

    // "&Table Maker..." in a document window: the wizard, then the Table
    // Maker, whose Done inserts the table with the caret after "</TABLE>".
    void tableMakerFromTheDocumentMenu() {
        UiTestApp app;
        // A window made now has the item enabled.
        NewDocument(app.ctx);
        DocumentWindow* form = app.active();
        QAction* item = form->menuBar()->findChild<QAction*>("mnuTableMaker");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("&Table Maker..."));
        QVERIFY(item->isEnabled());
        // With the caret after "a", the table lands between "a" and "b", which the expected text
        // below relies on.
        app.editor().setText("ab");
        app.editor().setSelStart(1);

        bool propertiesShown = false;
        bool makerShown = false;
        // Text9 and Text10 ask for 2 rows and 2 columns; the lambda then clicks the four buttons
        // in this order to get through the size dialog to the Table Maker.
        WhenShown<TableSizeDialog> fillProperties([&](TableSizeDialog& properties) {
            propertiesShown = true;
            Type(&properties, "Text9", "2");
            Type(&properties, "Text10", "2");
            for (const char* next : {"Command7", "Command3", "Command4", "Command1"}) Click(properties, next);
        });
        WhenShown<TableMakerDialog> fillMaker([&](TableMakerDialog& maker) {
            makerShown = true;
            TypeCell(maker, 1, 1, "a");
            TypeCell(maker, 1, 2, "b");
            TypeCell(maker, 2, 1, "c");
            TypeCell(maker, 2, 2, "d");
            Click(maker, "Command1");
        });
        // Both callbacks run while trigger() is still executing, so the flags are only checked
        // after it returns.
        item->trigger();

        QVERIFY(propertiesShown);
        QVERIFY(makerShown);
        // The table sits between "a" and "b" with the caret right after "</TABLE>", and two line
        // breaks follow it before "b".
        QCOMPARE(MarkedText(app.editor()), std::string("a<TABLE BORDER>\r\n"
                                                       "\t<TR>\r\n"
                                                       "\t\t<TD>a</TD>\r\n"
                                                       "\t\t<TD>b</TD></TR>\r\n"
                                                       "\t<TR>\r\n"
                                                       "\t\t<TD>c</TD>\r\n"
                                                       "\t\t<TD>d</TD></TR>\r\n"
                                                       "</TABLE>|\r\n\r\nb"));
        QVERIFY(app.slot(form->slot()).modified);
    }

    // Closing the properties dialog leaves without a table.
    void closingThePropertiesOpensNoMaker() {
        TestApp app;
        NewDocument(app.ctx);
        CommandTable table;
        RegisterTableDialogs(table, nullptr);
        bool makerShown = false;
        WhenShown<TableSizeDialog> closeProperties([](TableSizeDialog& dialog) { dialog.close(); });
        WhenShown<TableMakerDialog> noticeMaker([&](TableMakerDialog&) { makerShown = true; });
        // Closing the size dialog ends the command, so the maker callback never fires and the new
        // document stays empty.
        table.run("mnuTableMaker", app.ctx, app.active());
        QVERIFY(!makerShown);
        QCOMPARE(app.editor().text(), std::string());
    }

    // The three conversion items open the same dialog, no option chosen.
    void conversionItemsOpenTheConvertDialog() {
        // A fresh TestApp for each command keeps one run's converted text out of the next run's
        // check.
        for (const char* name : {"TblCnvrt", "mnuListCnvrt", "HTMLCnvrt"}) {
            TestApp app;
            NewDocument(app.ctx);
            SetMarkedText(app.editor(), "[a,b]");
            CommandTable table;
            RegisterTableDialogs(table, nullptr);
            bool shown = false;
            WhenShown<ConvertDialog> chooseComma([&](ConvertDialog& dialog) {
                shown = true;
                QCOMPARE(dialog.option(), ConvertOption::None);
                Choose(&dialog, "SSOption3");
                // With SSOption3 chosen, "a,b" is split at the comma into two cells of one row,
                // and the caret ends after "</TABLE>".
                Click(dialog, "Command1");
            });
            table.run(name, app.ctx, app.active());
            QVERIFY2(shown, name);
            QCOMPARE(MarkedText(app.editor()),
                     std::string("<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>|"));
        }
    }
};

QTEST_MAIN(TableDialogCommandsTest)
#include "table_dialog_commands_test.moc"
