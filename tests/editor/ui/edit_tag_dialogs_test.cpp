/*
 * Qt tests of the Edit Tag command and the dialogs it opens. EditTagRun builds a TestApp with a
 * new document and a CommandTable holding the editing commands and the edit-tag dialogs, then sets
 * marked text and runs "mnuEditTag". In marked text, '|' marks the caret and MarkedText reports a
 * selection in brackets. Each test first registers a WhenModal callback that records the open
 * dialog's name, fields, selection and editTagMode and then clicks a button. After the command
 * returns, the test checks the resulting text and that editTagMode is off again.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/editing_commands.h"
#include "editor/ui/edit_tag_dialogs.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_driver.h"

using quillane::CommandTable;
using namespace quillane::testing;

namespace {

// A missing field yields "<no NAME>" instead of a null dereference, so a failed comparison names
// the absent field.
QString LineText(QWidget* dialog, const char* name) {
    auto* edit = dialog->findChild<QLineEdit*>(name);
    return edit ? edit->text() : QString("<no %1>").arg(name);
}

struct EditTagRun {
    // The document must exist and the commands must be registered before run() can find
    // "mnuEditTag".
    EditTagRun() {
        quillane::NewDocument(app.ctx);
        quillane::RegisterEditingCommands(commands);
        quillane::RegisterEditTagDialogs(commands, nullptr);
    }
    void run(const std::string& marked) {
        SetMarkedText(app.editor(), marked);
        QVERIFY(commands.run("mnuEditTag", app.ctx, app.active()));
    }
    TestApp app;
    CommandTable commands;
};

}  // namespace

class EditTagDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A link reopens the link dialog filled from it; OK replaces the link.
    void linkOpensFilledAndOkReplacesIt() {
        EditTagRun r;
        QString seenUrl, seenTarget, seenText, seenName;
        std::string seenSelection;
        bool seenEditTagMode = false;
        // The callback runs while the dialog is modal, so the selection and editTagMode it records
        // are those seen with the dialog open.
        WhenModal([&](QWidget* dialog) {
            seenName = dialog->objectName();
            seenUrl = Shown(dialog, "httpsite");
            seenTarget = Shown(dialog, "Combo1");
            seenText = LineText(dialog, "LText1");
            seenSelection = MarkedText(r.app.editor());
            seenEditTagMode = r.app.ctx.editor.editTagMode;
            Type(dialog, "httpsite", "new.htm");
            Click(dialog, "LtextOK");
        });
        r.run("x<a href=\"h.htm\" target=_top>Ho|me</a>y");

        QCOMPARE(seenName, QString("LINKTEXT"));
        QCOMPARE(seenUrl, QString("h.htm"));
        QCOMPARE(seenTarget, QString("_top"));
        QCOMPARE(seenText, QString("Home"));
        QCOMPARE(seenSelection, std::string("x[<a href=\"h.htm\" target=_top>Home</a>]y"));
        QVERIFY(seenEditTagMode);
        // OK writes the tag back with uppercase names and a quoted target: target=_top becomes
        // TARGET="_top", and the link text is kept.
        QCOMPARE(r.app.editor().text(), std::string("x<A HREF=\"new.htm\" TARGET=\"_top\">Home</A>y"));
        QVERIFY(!r.app.ctx.editor.editTagMode);
    }

    void cancelLeavesTheLinkSelected() {
        EditTagRun r;
        WhenModal([](QWidget* dialog) {
            // In this dialog, Command2 is the Cancel button.
            Click(dialog, "Command2");
        });
        r.run("<A HREF=\"a.htm\">|A</A>");
        QCOMPARE(MarkedText(r.app.editor()), std::string("[<A HREF=\"a.htm\">A</A>]"));
        QVERIFY(!r.app.ctx.editor.editTagMode);
    }

    // Each kind opens its own dialog, filled from the tag; Cancel leaves the
    // text as it was. (Which text Edit Tag selects is the core's, tested there.)
    void kindsOpenTheirDialogs_data() {
        // Columns: the page with its caret, the dialog's object name, the line edit to read, the
        // value it should show, and the button that cancels.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("IMG") << "<P><IMG SRC=\"a b.gif\" WIDTH=5>|</P>" << "LinkGraph" << "GraphText" << "a b.gif"
                             << "CANCELBUT";
        // Colours show without their '#': bgcolor "#FFFFFF" appears as FFFFFF in Text1.
        QTest::newRow("BODY") << "<HTML><body bgcolor=\"#FFFFFF\">|x</body></HTML>" << "BGCOLOR" << "Text1" << "FFFFFF"
                              << "Command1";
        QTest::newRow("APPLET") << "<APPLET CODE=a.class>|\r\n</APPLET>" << "Applet" << "Text1" << "a.class"
                                << "Command2";
        QTest::newRow("PARAM") << "<PARAM NAME=speed VALUE=5>|" << "Parametr" << "Text2" << "5" << "Command2";
        QTest::newRow("HR") << "<P><hr width=50%>|" << "HRForm" << "Text2" << "50%" << "Command2";
        QTest::newRow("FONT") << "<font color=#00FF00 size=2>|x</font>" << "FormatChar" << "Text1" << "00FF00"
                              << "Command2";
    }

    void kindsOpenTheirDialogs() {
        QFETCH(QString, page);
        QFETCH(QString, dialogName);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, cancel);
        EditTagRun r;
        const std::string before = page.toStdString();
        QString seenName, seenValue;
        bool seenEditTagMode = false;
        WhenModal([&](QWidget* dialog) {
            seenName = dialog->objectName();
            // findChild needs a char name, so the QString field is converted to Latin-1.
            seenValue = LineText(dialog, field.toLatin1().constData());
            seenEditTagMode = r.app.ctx.editor.editTagMode;
            Click(dialog, qPrintable(cancel));
        });
        r.run(before);
        QCOMPARE(seenName, dialogName);
        QCOMPARE(seenValue, value);
        QVERIFY(seenEditTagMode);
        // With the caret mark removed, the page must be unchanged, proving that Cancel wrote
        // nothing back.
        QCOMPARE(QString::fromStdString(r.app.editor().text()), QString(page).remove('|'));
        QVERIFY(!r.app.ctx.editor.editTagMode);
    }

    // Tags of other kinds: the tag is selected and nothing opens.
    void tagWithoutDialogStaysSelected() {
        EditTagRun r;
        r.run("<P ALIGN=CENTER>|");
        QCOMPARE(MarkedText(r.app.editor()), std::string("[<P ALIGN=CENTER>]"));
        QVERIFY(!r.app.ctx.editor.editTagMode);
        // No modal widget is left, so no dialog opened for a P tag.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(EditTagDialogsTest)
#include "edit_tag_dialogs_test.moc"
