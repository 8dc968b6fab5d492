// The driver acts only where a person could: each refusal below is a failed
// test where it is used, and what it does do reaches the control by the
// keyboard or the mouse.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "support/ui_driver.h"

using namespace quillane::testing;

namespace {

// A shown window with a box, a list, a check box and a button, all named.
struct Window {
    // The line edit starts out holding "old", which the refusal test checks is still there after
    // each refused step.
    Window() {
        auto* layout = new QVBoxLayout(&window);
        box->setObjectName("Box");
        list->setObjectName("List");
        list->addItems({"Left", "Right", "Center"});
        check->setObjectName("Check");
        button->setObjectName("Button");
        // Added to the layout, the widgets become children of window and are deleted with it.
        for (QWidget* w : std::initializer_list<QWidget*>{box, list, check, button}) layout->addWidget(w);
        // Shown so that the driver's visibility check passes for every control that a row does not
        // hide.
        window.show();
    }
    QWidget window;
    QLineEdit* box = new QLineEdit("old");
    QComboBox* list = new QComboBox;
    QCheckBox* check = new QCheckBox("Check");
    QPushButton* button = new QPushButton("Button");
};

using Step = std::function<bool(Window&)>;

}  // namespace
// Lets QTest carry a Step lambda as a column value of the data-driven test.
Q_DECLARE_METATYPE(Step)

class UiDriverTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatAPersonCouldNotDo_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("type into a hidden box") << Step([](Window& w) {
            w.box->hide();
            return Type(&w.window, "Box", "x");
        });
        QTest::newRow("type into a disabled box") << Step([](Window& w) {
            w.box->setEnabled(false);
            return Type(&w.window, "Box", "x");
        });
        // With a click giving no focus, ClickInto finds the keyboard elsewhere and refuses.
        QTest::newRow("type where a click gives no focus") << Step([](Window& w) {
            w.box->setFocusPolicy(Qt::NoFocus);
            return Type(&w.window, "Box", "x");
        });
        // The list is not editable, so Type refuses before any click.
        QTest::newRow("type into a list that takes no typing")
            << Step([](Window& w) { return Type(&w.window, "List", "Left"); });
        QTest::newRow("choose what the list does not hold")
            << Step([](Window& w) { return Choose(&w.window, "List", "Up"); });
        QTest::newRow("choose from a disabled list") << Step([](Window& w) {
            w.list->setEnabled(false);
            return Choose(&w.window, "List", "Right");
        });
        QTest::newRow("tick a hidden box") << Step([](Window& w) {
            w.check->hide();
            return Tick(&w.window, "Check");
        });
        QTest::newRow("click a disabled button") << Step([](Window& w) {
            w.button->setEnabled(false);
            return Click(&w.window, "Button");
        });
        QTest::newRow("a control that is not there")
            << Step([](Window& w) { return Click(&w.window, "Missing"); });
    }
    void refusesWhatAPersonCouldNotDo() {
        QFETCH(Step, step);
        Window w;
        // An empty tag covers every row: the one failure that the refused step reports counts as
        // expected, and Continue goes on to the checks below.
        QEXPECT_FAIL("", "refused", Continue);
        const bool done = step(w);
        QVERIFY(!done);
        // No row may have changed the box, which only the three typing rows aim at.
        QCOMPARE(w.box->text(), QString("old"));
    }

    // Typing replaces what the box held, key by key through the focus; a
    // choice is one activation of the chosen entry.
    void actsThroughTheKeyboardAndTheMouse() {
        Window w;
        int edits = 0;
        connect(w.box, &QLineEdit::textEdited, [&] { ++edits; });
        QVERIFY(Type(&w.window, "Box", "new"));
        QCOMPARE(w.box->text(), QString("new"));
        // One textEdited arrives per typed character; the first replaces the Ctrl+A selection, so
        // typing "new" gives three.
        QCOMPARE(edits, 3);
        QCOMPARE(QApplication::focusWidget(), w.box);

        QList<int> activated;
        connect(w.list, &QComboBox::activated, [&](int index) { activated << index; });
        QVERIFY(Choose(&w.window, "List", "Center"));
        // Moving through the dropped list with the arrow keys activates nothing; only Return
        // activates, once, on index 2.
        QCOMPARE(activated, QList<int>{2});
        QVERIFY(!QApplication::activePopupWidget());

        QVERIFY(Tick(&w.window, "Check"));
        // Ticking a box that is already on does nothing, so it stays checked.
        QVERIFY(Tick(&w.window, "Check"));
        QVERIFY(w.check->isChecked());
        QVERIFY(Tick(&w.window, "Check", false));
        QVERIFY(!w.check->isChecked());

        int clicks = 0;
        connect(w.button, &QPushButton::clicked, [&] { ++clicks; });
        QVERIFY(Click(&w.window, "Button"));
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(UiDriverTest)
#include "ui_driver_test.moc"
