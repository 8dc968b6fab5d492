/*
 * Qt Test cases for ConvertDialog, with every slot building its own TestApp and dialog. They check
 * the dialog's object names, captions and modality, and that its four radio buttons act as one
 * exclusive set across both frames with option() following the last choice. They also check that
 * OK without a choice shows a message and keeps the dialog open, and that each option rewrites the
 * selection. The last two check that F1 asks for the dialog's help topic and that Cancel leaves
 * the text untouched.
 */
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/help_topics.h"
#include "editor/document_lifecycle.h"
#include "makers/ui/convert_dialog.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

class ConvertDialogTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithNoOptionChosen() {
        TestApp app;
        ConvertDialog dialog(app.ctx);
        dialog.show();
        QCOMPARE(dialog.objectName(), QString("Convert"));
        QCOMPARE(dialog.windowTitle(), QString("Convert to HTML"));
        QVERIFY(dialog.isModal());
        const char* names[] = {"SSOption1", "SSOption2", "SSOption3", "SSOption4"};
        const char* captions[] = {"Space Delimited", "Tab Delimited", "Comma Delimited",
                                  "Convert Selected Text to List"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Find<QRadioButton>(dialog, names[i])->text(), QString(captions[i]));
            QVERIFY(!Find<QRadioButton>(dialog, names[i])->isChecked());
        }
        // No radio button is checked at first, so option() reports None.
        QCOMPARE(dialog.option(), ConvertOption::None);
        QCOMPARE(dialog.findChild<QPushButton*>("Command1")->text(), QString("&OK"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command2")->text(), QString("&Cancel"));
    }

    // A table option clears the list option and the other way round.
    void optionsOfBothFramesExcludeEachOther() {
        TestApp app;
        ConvertDialog dialog(app.ctx);
        dialog.show();
        // The list option is chosen first so that choosing a table option afterwards must clear
        // it.
        Choose(&dialog, "SSOption4");
        Choose(&dialog, "SSOption2");
        QVERIFY(!Find<QRadioButton>(dialog, "SSOption4")->isChecked());
        QCOMPARE(dialog.option(), ConvertOption::TabDelimited);
        Choose(&dialog, "SSOption4");
        for (const char* table : {"SSOption1", "SSOption2", "SSOption3"}) QVERIFY(!Find<QRadioButton>(dialog, table)->isChecked());
        QCOMPARE(dialog.option(), ConvertOption::List);
    }

    void okWithoutAnOptionAsksForOne() {
        TestApp app;
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), "[a,b]");
        ConvertDialog dialog(app.ctx);
        dialog.show();
        Click(dialog, "Command1");
        QCOMPARE(app.messages.texts(), std::vector<std::string>{"Select an Option."});
        // The dialog stays open after the refusal so that a choice can still be made.
        QVERIFY(dialog.isVisible());
        QCOMPARE(MarkedText(app.editor()), std::string("[a,b]"));
    }

    // Qt Test runs convertsTheSelection once for each row added here, with the columns read back
    // by QFETCH.
    void convertsTheSelection_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("result");
        QTest::newRow("comma") << "SSOption3" << "a,b\r\nc,d"
                               << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n"
                                  "\t<TR>\r\n\t\t<TD>c</TD>\r\n\t\t<TD>d</TD></TR>\r\n</TABLE>";
        QTest::newRow("space") << "SSOption1" << "a b"
                               << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n</TABLE>";
        // Only the chosen tab delimiter splits the text; the comma stays inside the second cell.
        QTest::newRow("tab") << "SSOption2" << "a\tb,c"
                             << "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b,c</TD></TR>\r\n</TABLE>";
        // The trailing CR LF adds no empty list item.
        QTest::newRow("list") << "SSOption4" << "one\r\ntwo\r\n"
                              << "<UL>\r\n<LI>one\r\n<LI>two\r\n</UL>";
    }
    void convertsTheSelection() {
        QFETCH(QString, option);
        QFETCH(QString, selection);
        QFETCH(QString, result);
        TestApp app;
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), "x[" + selection.toStdString() + "]y");
        ConvertDialog dialog(app.ctx);
        dialog.show();
        // Choose takes a plain char pointer, hence the Latin-1 conversion of the button name.
        Choose(&dialog, option.toLatin1().constData());
        Click(dialog, "Command1");
        // Accepted means OK closed the dialog after converting.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(MarkedText(app.editor()), "x" + result.toStdString() + "|y");
        QVERIFY(app.messages.shown.empty());
    }

    void f1OpensTheHelp() {
        TestApp app;
        ConvertDialog dialog(app.ctx);
        dialog.show();
        // Press takes no widget, so the dialog is made the active window first for the key to
        // reach it.
        QVERIFY(Activate(&dialog));
        Press(Qt::Key_F1);
        // The help topic looked up is the one for the dialog's object name, "Convert", and F1
        // leaves the dialog open.
        QCOMPARE(app.help.topics, std::vector<int>{HelpContextOf("Convert")});
        QVERIFY(dialog.isVisible());
    }

    void cancelConvertsNothing() {
        TestApp app;
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), "[a b]");
        ConvertDialog dialog(app.ctx);
        dialog.show();
        Choose(&dialog, "SSOption1");
        Click(dialog, "Command2");
        // Cancel rejects the dialog even though an option was chosen, and the selection stays
        // exactly as marked.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(MarkedText(app.editor()), std::string("[a b]"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(ConvertDialogTest)
#include "convert_dialog_test.moc"
