/*
 * Tests the template picker. Each test writes two templates and one other file to a temporary
 * folder, points the fake app's shell folder at it, and builds a TemplatesDialog on the app
 * context. One test checks the listing and captions. The others choose an item, press OK,
 * double-click or Cancel, then read the dialog result, the active document and the app's recorded
 * messages.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/ui/templates_dialog.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"
#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// A program folder with two templates and a file that is not one.
struct TemplateFolder {
    // Writing both extension spellings means the listing must accept .qlt in either case, while
    // notes.txt must be left out.
    TemplateFolder() {
        folder.write("plain.qlt", "<HTML>plain</HTML>\r\n");
        folder.write("Frames.QLT", "<HTML>frames</HTML>\r\n");
        folder.write("notes.txt", "not a template");
        app.shell.folder = folder.folder();
    }
    // folder is declared before app, so it is built first and destroyed last, after the app that
    // points at it.
    TempFolder folder;
    TestApp app;
};

// Texts are collected in list order, so the comparison checks the order as well as the names.
QStringList Names(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

class TemplatesDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTemplatesOfTheProgramFolder() {
        TemplateFolder t;
        TemplatesDialog dialog(t.app.ctx);
        QCOMPARE(dialog.objectName(), QString("Templates"));
        QVERIFY(dialog.isModal());
        auto* list = dialog.findChild<QListWidget*>("File1");
        QVERIFY(list);
        // Frames.QLT is listed before plain.qlt, so index 1 is plain.qlt in the tests below.
        QCOMPARE(Names(list), (QStringList{"Frames.QLT", "plain.qlt"}));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QString("Templates:"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command1")->text(), QString("&OK"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command2")->text(), QString("&Cancel"));
    }

    // OK and a double-click open the chosen template as a new document.
    void openingAChosenTemplate_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK") << false;
        QTest::newRow("double-click") << true;
    }
    void openingAChosenTemplate() {
        QFETCH(bool, doubleClick);
        TemplateFolder t;
        TemplatesDialog dialog(t.app.ctx);
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>("File1");
        QListWidgetItem* plain = list->item(1);
        QVERIFY(Choose(&dialog, "File1", "plain.qlt"));
        if (doubleClick) {
            const QPoint at = list->visualItemRect(plain).center();
            // The point is in viewport coordinates, because list items are drawn in the list's
            // viewport, not in the list itself.
            DoubleClickAt(list->viewport(), at);
        } else {
            Click(dialog, "Command1");
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(t.app.active());
        QCOMPARE(t.app.active()->caption(), std::string("Untitled:2"));
        // The template opens as an untitled document rather than under its own name, and its text
        // is the file's bytes, CRLF included.
        QCOMPARE(t.app.editor().text(), std::string("<HTML>plain</HTML>\r\n"));
        QVERIFY(t.app.messages.shown.empty());
    }

    // OK with nothing chosen names the folder itself, which cannot be opened.
    void okWithoutAChoiceReportsTheFolder() {
        TemplateFolder t;
        TemplatesDialog dialog(t.app.ctx);
        dialog.show();
        Click(dialog, "Command1");
        // With nothing chosen, the folder path itself is opened and fails. That yields exactly one
        // message, no document, and the dialog still closes.
        QCOMPARE(t.app.messages.texts(), std::vector<std::string>{"Can't open file: " + t.folder.folder()});
        QVERIFY(!t.app.active());
        QVERIFY(!dialog.isVisible());
    }

    void cancelOpensNothing() {
        TemplateFolder t;
        TemplatesDialog dialog(t.app.ctx);
        dialog.show();
        Choose(&dialog, "File1", "Frames.QLT");
        Click(dialog, "Command2");
        // Cancel rejects the dialog even though Frames.QLT was chosen, and neither a document nor
        // a message follows.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!t.app.active());
        QVERIFY(t.app.messages.shown.empty());
    }
};

QTEST_MAIN(TemplatesDialogTest)
#include "templates_dialog_test.moc"
