/*
 * Tests TableMakerDialog opened directly over a document holding "ab|cd". The dialog reads and
 * writes two pieces of shared state in app.ctx.makers. tableSettings holds the row and column
 * counts, which the dialog rewrites on opening and on resizing. cellProperties holds each cell's
 * attributes; it outlives a cancelled dialog and is cleared by Done. The tests cover the grid
 * layout, how property inputs reach one cell or a whole selected block, the size and length
 * limits, resizing, and what Done, Cancel, Preview, Insert Image, Help and the colour swatch each
 * do to the document, the files and the fakes.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "platform/help_topics.h"
#include "editor/document_lifecycle.h"
#include "editor/temp_folder.h"
#include "makers/ui/table_maker_dialog.h"
#include "makers/ui/pick_swatch.h"
#include "platform/twips.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// A document with "ab|cd" and the table's counts as the properties dialog
// leaves them (with the header line).
struct MakerApp {
    // The settings count the header line, so rows and columns are stored one higher. MakerApp(3,
    // 2) stores 4 and 3, and the dialog then shows a 3 x 2 grid.
    explicit MakerApp(int rows = 2, int columns = 2, const std::string& border = "") {
        NewDocument(app.ctx);
        // The caret goes between "b" and "c", so an inserted table appears as "ab<TABLE>...cd".
        SetMarkedText(app.editor(), "ab|cd");
        app.ctx.makers.tableSettings.rows = static_cast<std::int16_t>(rows + 1);
        app.ctx.makers.tableSettings.columns = static_cast<std::int16_t>(columns + 1);
        app.ctx.makers.tableSettings.borderAttr = border;
    }
    TestApp app;
};

// Grid1 holds the cells, and Text7 edits the text of the current cell.
QTableWidget* Grid(const TableMakerDialog& t) { return Find<QTableWidget>(t, "Grid1"); }
QLineEdit* CellText(const TableMakerDialog& t) { return Find<QLineEdit>(t, "Text7"); }

// Converts the 1-based cell to item indices; passing Qt::ShiftModifier extends the selection into
// a block.
void ClickCell(const TableMakerDialog& t, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTableWidget* grid = Grid(t);
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column - 1));
    ClickAt(grid->viewport(), cell.center(), modifiers);
}

// Types a cell's text the way a user does: click the cell, type.
void TypeCell(const TableMakerDialog& t, int row, int column, const QString& text) {
    ClickCell(t, row, column);
    TypeInFocus(text);
}

// Reads the header item texts, one per row or column, to check the 1-based numbering.
QStringList HeaderLabels(QTableWidget* grid, Qt::Orientation o) {
    QStringList out;
    const int n = o == Qt::Vertical ? grid->rowCount() : grid->columnCount();
    for (int i = 0; i < n; ++i)
        out << (o == Qt::Vertical ? grid->verticalHeaderItem(i) : grid->horizontalHeaderItem(i))->text();
    return out;
}

}  // namespace

class HtmlTableTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheGridOfTheSettings() {
        MakerApp m(3, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        QCOMPARE(t.objectName(), QString("HTMLTable"));
        QCOMPARE(t.windowTitle(), QString("Table Maker"));
        QVERIFY(t.isModal());
        // The settings now hold the table's own counts.
        QCOMPARE(m.app.ctx.makers.tableSettings.rows, std::int16_t(3));
        QCOMPARE(m.app.ctx.makers.tableSettings.columns, std::int16_t(2));
        QTableWidget* grid = Grid(t);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(HeaderLabels(grid, Qt::Vertical), (QStringList{"1", "2", "3"}));
        QCOMPARE(HeaderLabels(grid, Qt::Horizontal), (QStringList{"1", "2"}));
        QCOMPARE(t.currentRow(), 1);
        QCOMPARE(t.currentColumn(), 1);
        // Sizes are given in twips and converted with the dialog's logical DPI. At 96 DPI, 600
        // twips is 600 / 1440 * 96 = 40 pixels.
        QCOMPARE(grid->rowHeight(0), TwipsToPixels(600, t.logicalDpiY()));
        QCOMPARE(grid->columnWidth(1), TwipsToPixels(2500, t.logicalDpiX()));

        QCOMPARE(Find<QComboBox>(t, "Combo1")->itemText(2), QString("Middle"));
        QCOMPARE(Find<QComboBox>(t, "Combo2")->count(), 3);
        QCOMPARE(Find<QComboBox>(t, "Combo4")->count(), 7);
        QCOMPARE(Find<QComboBox>(t, "Combo5")->count(), 10);
        QCOMPARE(Find<QComboBox>(t, "Combo6")->count(), 10);
        QVERIFY(Find<QComboBox>(t, "Combo3")->count() > 0);
        // The colour boxes take six characters, the length of a hex colour such as "ff0000".
        for (const char* color : {"Text1", "Text2", "Text3", "Text8"})
            QCOMPARE(Find<QLineEdit>(t, color)->maxLength(), 6);
        QVERIFY(Find<QLineEdit>(t, "Text6")->maxLength() > 255);
        QVERIFY(!Find(t, "Text4")->isVisible());
        QVERIFY(!Find(t, "Text5")->isVisible());
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "SSCommand1"}) QVERIFY(Find(t, name));
        QCOMPARE(Find<QPushButton>(t, "Command3")->text(), QString("&Preview Table"));
        auto* hscroll = Find<QScrollBar>(t, "HScroll1");
        // The scroll bar ranges are in twips: 350 to 2500 for column width and 100 to 1000 for row
        // height, matching the default sizes checked above.
        QCOMPARE(hscroll->minimum(), 350);
        QCOMPARE(hscroll->maximum(), 2500);
        auto* vscroll = Find<QScrollBar>(t, "VScroll1");
        QCOMPARE(vscroll->minimum(), 100);
        QCOMPARE(vscroll->maximum(), 1000);
    }

    // The cell border colours need a table border.
    void borderColourInputsFollowTheBorder() {
        // The border setting is tried empty and as " BORDER"; the border-colour inputs follow it
        // while Text1 and Label6 stay enabled in both cases.
        for (const std::string& border : {std::string(), std::string(" BORDER")}) {
            MakerApp m(2, 2, border);
            TableMakerDialog t(m.app.ctx);
            for (const char* name : {"Text2", "Text3", "Text8", "Label5", "Label4", "Label3"})
                QCOMPARE(Find(t, name)->isEnabled(), !border.empty());
            QVERIFY(Find(t, "Text1")->isEnabled());
            QVERIFY(Find(t, "Label6")->isEnabled());
        }
    }

    // The 2 x 2 example: cells typed in, Done inserts with the caret after
    // "</TABLE>" and the row count's line breaks behind it.
    void doneInsertsTheTable() {
        MakerApp m;
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "a");
        TypeCell(t, 1, 2, "b");
        TypeCell(t, 2, 1, "c");
        TypeCell(t, 2, 2, "d");
        // item(1, 1) is the 1-based cell (2, 2), the last one typed.
        QCOMPARE(Grid(t)->item(1, 1)->text(), QString("d"));
        Click(t, "Command1");

        QCOMPARE(t.result(), int(QDialog::Accepted));
        // No BORDER appears because borderAttr is empty. Each of the two rows adds one "\r\n"
        // after the caret.
        QCOMPARE(MarkedText(m.app.editor()),
                 std::string("ab<TABLE>\r\n"
                             "\t<TR>\r\n"
                             "\t\t<TD>a</TD>\r\n"
                             "\t\t<TD>b</TD></TR>\r\n"
                             "\t<TR>\r\n"
                             "\t\t<TD>c</TD>\r\n"
                             "\t\t<TD>d</TD></TR>\r\n"
                             "</TABLE>|\r\n\r\ncd"));
        // The undo entry holds the text as it was before the table went in.
        QCOMPARE(m.app.undo().text, std::string("abcd"));
    }

    // The header cell example through the inputs.
    void cellPropertiesThroughTheInputs() {
        MakerApp m(1, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "Name");
        // Check2 makes cell (1, 1) a TH, and Combo4 gives it FONT SIZE=4.
        Click(t, "Check2");
        Choose(&t, "Combo2", "Center");
        Type(Find<QComboBox>(t, "Combo4"), "4");
        ClickCell(t, 1, 2);
        // These apply to cell (1, 2) after the click there. Text1 is the background and drives the
        // Label6 swatch, so "ff0000" becomes Rgb{255, 0, 0}. Text6 adds a FONT COLOR even though
        // the cell text is empty.
        Type(&t, "Text1", "ff0000");
        Type(&t, "Text6", "00FF00");
        QVERIFY(Find<PickSwatch>(t, "Label6")->color() == (Rgb{255, 0, 0}));
        Click(t, "Command1");
        // The table has one row, so only one "\r\n" follows "</TABLE>".
        QCOMPARE(m.app.editor().text(),
                 std::string("ab<TABLE>\r\n"
                             "\t<TR>\r\n"
                             "\t\t<TH ALIGN=Center><FONT SIZE=4>Name</FONT></TH>\r\n"
                             "\t\t<TD BGCOLOR=ff0000><FONT COLOR=00FF00></FONT></TD></TR>\r\n"
                             "</TABLE>\r\ncd"));
        // Done clears the properties.
        QVERIFY(m.app.ctx.makers.cellProperties.empty());
    }

    void movingToACellLoadsItsProperties() {
        MakerApp m;
        // The stored properties for (2, 1) exist before opening, so the inputs must load them when
        // that cell becomes current.
        m.app.ctx.makers.cellProperties.set(2, 1, CellProperty::VAlign, "Top");
        m.app.ctx.makers.cellProperties.set(2, 1, CellProperty::Header, "1");
        m.app.ctx.makers.cellProperties.set(2, 1, CellProperty::BgColor, "0000FF");
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "top");
        ClickCell(t, 2, 1);
        QCOMPARE(Find<QComboBox>(t, "Combo1")->currentText(), QString("Top"));
        QVERIFY(Find<QCheckBox>(t, "Check2")->isChecked());
        QCOMPARE(Find<QLineEdit>(t, "Text1")->text(), QString("0000FF"));
        QVERIFY(Find<PickSwatch>(t, "Label6")->color() == (Rgb{0, 0, 255}));
        QCOMPARE(CellText(t)->text(), QString());
        ClickCell(t, 1, 1);
        QCOMPARE(Find<QComboBox>(t, "Combo1")->currentText(), QString());
        QVERIFY(!Find<QCheckBox>(t, "Check2")->isChecked());
        // A cell with no background shows the swatch as Rgb{192, 192, 192}.
        QVERIFY(Find<PickSwatch>(t, "Label6")->color() == (Rgb{192, 192, 192}));
        QCOMPARE(CellText(t)->text(), QString("top"));
        // Loading is not an edit.
        QCOMPARE(m.app.ctx.makers.cellProperties.at(1, 1), CellFormat{});
    }

    // Typing a list entry into Horizontal Align, font Name or Size sets only
    // the current cell however the box is left; taking it from the list
    // sets the whole block.
    void typedEntriesStayInTheCurrentCell_data() {
        // Each of three combos is left in three ways after typing, which must set 1 cell. A pick
        // from the list must set all 4 cells of the 2 x 2 block, giving 12 rows in all.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("cells");
        for (const char* combo : {"Combo2", "Combo3", "Combo4"}) {
            for (const char* how : {"tab", "click", "enter"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(combo, how))) << QString(combo) << QString(how) << 1;
            QTest::newRow(qPrintable(QString("%1 list").arg(combo))) << QString(combo) << QString("list") << 4;
        }
    }
    void typedEntriesStayInTheCurrentCell() {
        QFETCH(QString, combo);
        QFETCH(QString, how);
        QFETCH(int, cells);
        MakerApp m(2, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        ClickCell(t, 1, 1);
        ClickCell(t, 2, 2, Qt::ShiftModifier);
        auto* box = Find<QComboBox>(t, qPrintable(combo));
        // The last list entry is used, so the typed text and the picked text are the same value.
        const QString entry = box->itemText(box->count() - 1);
        if (how == "list") {
            ClickInto(&t, qPrintable(combo));
            // Alt+Down opens the popup, End moves to the last entry, and Return accepts it.
            Press(Qt::Key_Down, Qt::AltModifier);
            QVERIFY(QApplication::activePopupWidget());
            Press(Qt::Key_End);
            Press(Qt::Key_Return);
        } else {
            ClickInto(&t, qPrintable(combo));
            TypeInFocus(entry);
        }
        if (how == "tab" || how == "list") Press(Qt::Key_Tab);
        if (how == "click") ClickInto(&t, "Text6");
        // In the "enter" row, Return finishes the dialog the same way Done does; the other rows
        // click Done.
        if (how == "enter") Press(Qt::Key_Return);
        else Click(t, "Command1");
        QVERIFY(!t.isVisible());
        // Counting the attribute in the inserted HTML gives the number of cells that received it,
        // for example " SIZE=" once per cell.
        const QString attribute = combo == "Combo2"   ? " ALIGN=" + entry
                                  : combo == "Combo3" ? " FACE=\"" + entry + "\""
                                                      : " SIZE=" + entry;
        QCOMPARE(QString::fromStdString(m.app.editor().text()).count(attribute), cells);
    }

    // A block: picking from a list sets every cell, typing into the
    // alignment box only the current one.
    void blockSelectionRules() {
        MakerApp m(2, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        ClickCell(t, 1, 1);
        ClickCell(t, 2, 2, Qt::ShiftModifier);
        // Clicking (1, 1) and then shift-clicking (2, 2) selects a block of rows 1 to 2 and
        // columns up to 2.
        const CellBlock block = t.selectedBlock();
        QCOMPARE(block.firstRow, 1);
        QCOMPARE(block.lastRow, 2);
        QCOMPARE(block.lastColumn, 2);
        Choose(&t, "Combo2", "Center");
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) QCOMPARE(m.app.ctx.makers.cellProperties.at(r, c).align, std::string("Center"));

        // Clearing first means the single Left found afterwards can only come from the typed
        // entry.
        m.app.ctx.makers.cellProperties.clear();
        Type(Find<QComboBox>(t, "Combo2"), "Left");
        QCOMPARE(m.app.ctx.makers.cellProperties.at(t.currentRow(), t.currentColumn()).align, std::string("Left"));
        int set = 0;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) set += !m.app.ctx.makers.cellProperties.at(r, c).align.empty();
        QCOMPARE(set, 1);

        // A colour box reaches the whole block, the header box too.
        Type(&t, "Text1", "A");
        Click(t, "Check2");
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c) {
                QCOMPARE(m.app.ctx.makers.cellProperties.at(r, c).bgColor, std::string("A"));
                QCOMPARE(m.app.ctx.makers.cellProperties.at(r, c).header, 1);
            }
        }

        // A key typed into the cell text collapses the block.
        ClickInto(CellText(t));
        TypeInFocus("x");
        QVERIFY(t.selectedBlock().singleCell());
    }

    void cellTextHoldsAtMost255Characters() {
        MakerApp m;
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "ok");
        // Exactly 255 characters passes silently. 256 shows the message, and the cell and box fall
        // back to the previous 255 characters.
        Paste(CellText(t), QString(255, 'x'));
        QVERIFY(m.app.messages.shown.empty());
        Paste(CellText(t), QString(256, 'y'));
        QCOMPARE(m.app.messages.texts(),
                 std::vector<std::string>{"The maximum number of characters in each cell is 255."});
        // The cell keeps its text, and the box shows it again.
        QCOMPARE(Grid(t)->item(0, 0)->text(), QString(255, 'x'));
        QCOMPARE(CellText(t)->text(), QString(255, 'x'));
    }

    // In the cell text, Return moves down one row but stops at the last row without closing the
    // dialog.
    void enterMovesDownToTheLastRow() {
        MakerApp m(2, 1);
        TableMakerDialog t(m.app.ctx);
        t.show();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        TypeCell(t, 1, 1, "one");
        Press(Qt::Key_Return);
        QCOMPARE(t.currentRow(), 2);
        TypeInFocus("two");
        Press(Qt::Key_Return);
        QCOMPARE(t.currentRow(), 2);
        // Enter did not finish the dialog.
        QVERIFY(t.isVisible());
        QVERIFY(t.cellTexts() == (CellTextGrid{{"one"}, {"two"}}));

        // On the grid: Enter moves down, a character starts the cell anew.
        ClickCell(t, 1, 1);
        QVERIFY(TabTo(&t, "Grid1"));
        // Key_Enter on the grid moves down just as Return does in the text box, and the focus
        // stays on the grid.
        Press(Qt::Key_Enter);
        QCOMPARE(t.currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid(t)));
        // A character typed on the grid moves the focus to the cell text and replaces "two" with
        // "z", with the cursor after the "z".
        TypeInFocus("z");
        QCOMPARE(QApplication::focusWidget(), CellText(t));
        QCOMPARE(CellText(t)->text(), QString("z"));
        QCOMPARE(CellText(t)->cursorPosition(), 1);
        QVERIFY(t.cellTexts() == (CellTextGrid{{"one"}, {"z"}}));
    }

    // Expected outcomes by row. "3" and "1" resize the grid. "2.5" rounds to 2. "0" and "abc"
    // change nothing and show no message. "51" leaves 5 rows with the rows message. "5x" leaves 5
    // columns with the columns message. "-2" leaves the size unchanged but shows the rows message.
    void resizingTheTable_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("message");
        QTest::newRow("rows 3") << "Text9" << "3" << 3 << 2 << "";
        QTest::newRow("columns 1") << "Text10" << "1" << 2 << 1 << "";
        QTest::newRow("rows 2.5 rounds to even") << "Text9" << "2.5" << 2 << 2 << "";
        QTest::newRow("zero") << "Text9" << "0" << 2 << 2 << "";
        QTest::newRow("abc") << "Text10" << "abc" << 2 << 2 << "";
        QTest::newRow("rows 51") << "Text9" << "51" << 5 << 2 << "The maximum number of table rows is 50.";
        QTest::newRow("columns 5x") << "Text10" << "5x" << 2 << 5 << "The maximum number of table columns is 50.";
        QTest::newRow("rows -2") << "Text9" << "-2" << 2 << 2 << "The maximum number of table rows is 50.";
    }
    void resizingTheTable() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, message);
        MakerApp m(2, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        Type(&t, box.toLatin1().constData(), text);
        QCOMPARE(Grid(t)->rowCount(), rows);
        QCOMPARE(Grid(t)->columnCount(), columns);
        // After a resize the settings hold the grid's own counts, without the header line.
        QCOMPARE(int(m.app.ctx.makers.tableSettings.rows), rows);
        QCOMPARE(int(m.app.ctx.makers.tableSettings.columns), columns);
        if (message.isEmpty())
            QVERIFY(m.app.messages.shown.empty());
        else
            QCOMPARE(m.app.messages.texts().back(), message.toStdString());
    }

    // Shrinking and growing again: the cells that stay keep their texts and
    // properties, the header numbers follow, (1, 1) becomes current.
    void resizingKeepsTheRemainingCells() {
        // Cell (2, 2) goes out of view when the table shrinks to 1 row but keeps its "d" and its
        // Right alignment once row 2 returns. Each resize makes (1, 1) current.
        MakerApp m(2, 2);
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "a");
        TypeCell(t, 2, 2, "d");
        m.app.ctx.makers.cellProperties.set(2, 2, CellProperty::Align, "Right");
        Type(&t, "Text9", "1");
        QCOMPARE(Grid(t)->rowCount(), 1);
        Type(&t, "Text10", "3");
        QCOMPARE(HeaderLabels(Grid(t), Qt::Horizontal), (QStringList{"1", "2", "3"}));
        QCOMPARE(t.currentRow(), 1);
        QCOMPARE(t.currentColumn(), 1);
        QCOMPARE(CellText(t)->text(), QString("a"));
        Type(&t, "Text9", "2");
        QVERIFY(t.cellTexts() == (CellTextGrid{{"a", "", ""}, {"", "d", ""}}));
        QCOMPARE(m.app.ctx.makers.cellProperties.at(2, 2).align, std::string("Right"));
    }

    void scrollBarsSizeTheGridLines() {
        MakerApp m(2, 3);
        TableMakerDialog t(m.app.ctx);
        t.show();
        // Values are in twips, and every column and every row takes the same size.
        Scroll(&t, "HScroll1", 1000);
        Scroll(&t, "VScroll1", 300);
        for (int c = 0; c < 3; ++c) QCOMPARE(Grid(t)->columnWidth(c), TwipsToPixels(1000, t.logicalDpiX()));
        for (int r = 0; r < 2; ++r) QCOMPARE(Grid(t)->rowHeight(r), TwipsToPixels(300, t.logicalDpiY()));
    }

    // Cancel keeps the properties for the next opening; Done clears them.
    void cellPropertiesLiveOnAfterCancel() {
        MakerApp m(2, 2);
        {
            TableMakerDialog t(m.app.ctx);
            t.show();
            ClickCell(t, 2, 2);
            Choose(&t, "Combo1", "Bottom");
            Click(t, "Command2");
            QCOMPARE(t.result(), int(QDialog::Rejected));
        }
        // Cancel leaves the document unchanged.
        QCOMPARE(m.app.editor().text(), std::string("abcd"));
        // Opening the dialog rewrote the counts to 2 and 2, so they are set back to 3 (header
        // included) to get the 2 x 2 grid again.
        m.app.ctx.makers.tableSettings.rows = 3;
        m.app.ctx.makers.tableSettings.columns = 3;
        {
            TableMakerDialog t(m.app.ctx);
            t.show();
            ClickCell(t, 2, 2);
            QCOMPARE(Find<QComboBox>(t, "Combo1")->currentText(), QString("Bottom"));
            // Done inserts the table and clears the stored properties, so a third opening shows
            // (2, 2) without Bottom.
            Click(t, "Command1");
        }
        QVERIFY(m.app.ctx.makers.cellProperties.empty());
        m.app.ctx.makers.tableSettings.rows = 3;
        m.app.ctx.makers.tableSettings.columns = 3;
        TableMakerDialog t(m.app.ctx);
        t.show();
        ClickCell(t, 2, 2);
        QCOMPARE(Find<QComboBox>(t, "Combo1")->currentText(), QString());
    }

    // Preview writes the table to qlnvtabl.htm in the shell folder and launches the browser
    // configured under Apps/Browser with that path; the dialog stays open.
    void previewWritesTheFileAndStartsTheBrowser() {
        MakerApp m(1, 1);
        TempFolder program;
        m.app.shell.folder = program.folder();
        m.app.store.put("Apps", "Browser", "/usr/bin/browser");
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "x");
        Click(t, "Command3");
        const std::string path = program.path("qlnvtabl.htm");
        QCOMPARE(ReadAll(path), std::string("<TABLE>\r\n\t<TR>\r\n\t\t<TD>x</TD>\r\n</TR>\r\n</TABLE>\r\n"));
        QCOMPARE(m.app.launcher.launches.size(), std::size_t(1));
        QCOMPARE(m.app.launcher.launches[0].program, std::string("/usr/bin/browser"));
        QVERIFY(m.app.launcher.launches[0].arguments == std::vector<std::string>{path});
        // The dialog stays open.
        QVERIFY(t.isVisible());
    }

    void insertImagePutsAnImgTagIntoTheCellText() {
        MakerApp m(1, 1);
        // The image reference is made relative to the document's folder: /home/u/web/img/dog.gif
        // becomes img/dog.gif.
        m.app.active()->setPath("/home/u/web/page.htm");
        TableMakerDialog t(m.app.ctx);
        t.show();
        TypeCell(t, 1, 1, "see ");
        // The second answer, nullopt, is what the file dialog returns for the second click, which
        // cancels without changing anything.
        m.app.dialogs.fileAnswers = {std::string("/home/u/web/img/dog.gif"), std::nullopt};
        Click(t, "Command4");
        QCOMPARE(CellText(t)->text(), QString("see <IMG SRC=\"img/dog.gif\">"));
        QVERIFY(t.cellTexts() == (CellTextGrid{{"see <IMG SRC=\"img/dog.gif\">"}}));
        QCOMPARE(m.app.dialogs.fileRequests.back().filterIndex, 2);
        // Cancelled: nothing.
        Click(t, "Command4");
        QCOMPARE(CellText(t)->text(), QString("see <IMG SRC=\"img/dog.gif\">"));
    }

    void helpButtonOpensTheHelp() {
        MakerApp m;
        TableMakerDialog t(m.app.ctx);
        t.show();
        // The help topic is looked up by the dialog's object name, "HTMLTable".
        Click(t, "SSCommand1");
        QCOMPARE(m.app.help.topics, std::vector<int>{HelpContextOf("HTMLTable")});
        QVERIFY(t.isVisible());
    }

    void swatchPicksACellColour() {
        // " BORDER" enables the border-colour inputs, Label5 and Text2. The picked Rgb{0, 128,
        // 255} is written as "0080FF" to both the box and cell (1, 2); the second pick returns
        // nullopt and leaves it unchanged.
        MakerApp m(1, 2, " BORDER");
        TableMakerDialog t(m.app.ctx);
        t.show();
        ClickCell(t, 1, 2);
        m.app.dialogs.colorAnswers = {Rgb{0, 128, 255}, std::nullopt};
        auto* swatch = Find<PickSwatch>(t, "Label5");
        Click(swatch);
        QCOMPARE(Find<QLineEdit>(t, "Text2")->text(), QString("0080FF"));
        QCOMPARE(m.app.ctx.makers.cellProperties.at(1, 2).borderColor, std::string("0080FF"));
        QVERIFY(swatch->color() == (Rgb{0, 128, 255}));
        Click(swatch);
        QCOMPARE(m.app.ctx.makers.cellProperties.at(1, 2).borderColor, std::string("0080FF"));
    }
};

QTEST_MAIN(HtmlTableTest)
#include "table_maker_dialog_test.moc"
