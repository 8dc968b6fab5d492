#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

#include "support/ui_test_app.h"
#include "editor/document_lifecycle.h"
#include "editor/ui/html_check_window.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

HtmlCheckWindow* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HTMLCheck" && w->isVisible()) return qobject_cast<HtmlCheckWindow*>(w);
    return nullptr;
}

}  // namespace

class HtmlCheckWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Functions > Check HTML lists the messages of the text in the editor,
    // saved or not; a double-click on a row puts the caret there.
    void listsTheMessagesAndGoesToOne() {
        UiTestApp app;
        NewDocument(app.ctx);
        DocumentWindow* form = app.active();
        // "é" before the error: the column counts characters, not bytes.
        app.editor().setText("<!DOCTYPE html>\r\n<html><head><title>T</title></head><body>\r\n"
                             "<p>caf\xc3\xa9 <b>x</p>\r\n</body></html>\r\n");
        QAction* item = form->menuBar()->findChild<QAction*>("mnuCheckHTML");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Check &HTML"));
        QVERIFY(item->isEnabled());
        item->trigger();

        HtmlCheckWindow* window = OpenWindow();
        QVERIFY(window);
        QCOMPARE(Find<QLabel>(window, "Label1")->text(), QString("0 errors, 1 warning"));
        auto* list = Find<QTreeWidget>(window, "List1");
        QCOMPARE(list->topLevelItemCount(), 1);
        QTreeWidgetItem* row = list->topLevelItem(0);
        QCOMPARE(row->text(0), QString("3"));
        QCOMPARE(row->text(1), QString("9"));
        QCOMPARE(row->text(2), QString("Warning"));
        QCOMPARE(row->text(3), QString("missing </b> before </p>"));

        // A double-click as the system delivers it: the first click, then the
        // second one as a double-click.
        const QPoint onRow = list->visualItemRect(row).center();
        QVERIFY(ClickAt(list->viewport(), onRow));
        QVERIFY(DoubleClickAt(list->viewport(), onRow));
        // Line 3, column 9: the "<b>" after "<p>café ".
        const std::string text = app.editor().text();
        QCOMPARE(app.editor().selStart(), text.find("<b>"));
        QCOMPARE(app.editor().selLength(), std::size_t{0});
        QTRY_VERIFY(QApplication::focusWidget() == &app.editor());
        window->close();
    }

    void aCleanPageSaysSo() {
        UiTestApp app;
        NewDocument(app.ctx);
        app.editor().setText("<!DOCTYPE html>\n<html><head><title>T</title></head><body><p>x</p></body></html>\n");
        app.active()->menuBar()->findChild<QAction*>("mnuCheckHTML")->trigger();
        HtmlCheckWindow* window = OpenWindow();
        QVERIFY(window);
        QCOMPARE(Find<QLabel>(window, "Label1")->text(), QString("No errors or warnings were found."));
        QCOMPARE(Find<QTreeWidget>(window, "List1")->topLevelItemCount(), 0);
        Click(window, "Command1");
        QTRY_VERIFY(!OpenWindow());
    }
};

QTEST_MAIN(HtmlCheckWindowTest)
#include "html_check_window_test.moc"
