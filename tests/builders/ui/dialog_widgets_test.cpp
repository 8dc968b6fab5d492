// The dialog kit: what its controls do for every dialog that is built from
// them, in a dialog of their own.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "builders/ui/color_swatch.h"
#include "builders/ui/dialog_widgets.h"
#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

// Each control is built straight into a bare dialog or window, with no builder dialog around it.
class DialogWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // A browse button follows its box in the tab order; Enter in the box
    // never presses it, nor any other side button.
    void browseRowAndSideButtons() {
        QDialog dialog;
        // When given a caption, NewBrowseRow makes a push button with that text. Without one, as
        // for picture, the button is a tool button that carries the text as its tooltip instead.
        const BrowseRow file = NewBrowseRow(&dialog, "Text1", "Command1", "&Browse...");
        const BrowseRow picture = NewBrowseRow(&dialog, "Text2", "SSCommand2");
        QPushButton* ok = NewSideButton(&dialog, "Command2", "&OK");
        auto* layout = new QHBoxLayout(&dialog);
        for (QWidget* w : {static_cast<QWidget*>(file.box), static_cast<QWidget*>(file.button),
                           static_cast<QWidget*>(picture.box), static_cast<QWidget*>(picture.button),
                           static_cast<QWidget*>(ok)})
            layout->addWidget(w);
        int pressed = 0;
        // pressed counts clicks on both browse buttons and on OK, so a single assertion covers all
        // three.
        for (QAbstractButton* b : {file.button, picture.button, static_cast<QAbstractButton*>(ok)})
            connect(b, &QAbstractButton::clicked, [&] { ++pressed; });
        dialog.show();
        // The window must be active for the simulated keys to reach its focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QCOMPARE(file.button->text(), QString("&Browse..."));
        QVERIFY(qobject_cast<QToolButton*>(picture.button));
        QCOMPARE(picture.button->toolTip(), QString("Browse..."));

        QVERIFY(Type(&dialog, "Text1", "a.wav"));
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(pressed, 0);
        QVERIFY(dialog.isVisible());
        // Tab moves from a box to its own button, then on to the next row's box.
        QVERIFY(Press(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(file.button));
        QVERIFY(Press(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picture.box));
    }

    // The editable combo keeps what is typed, in its own letter case, and
    // Enter runs the action it was made with, once.
    void editableComboKeepsTypedTextAndRunsOk() {
        QDialog dialog;
        int oks = 0;
        // The callback counts OK runs; Enter must call it exactly once.
        EditableComboBox* combo = NewEditableCombo(&dialog, "Combo1", {"Left", "Right"}, [&] { ++oks; });
        (new QHBoxLayout(&dialog))->addWidget(combo);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The combo opens with no current item and empty text, even though it holds two entries.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());

        QVERIFY(Type(&dialog, "Combo1", "left"));
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(oks, 1);
        QCOMPARE(combo->currentText(), QString("left"));
        // Typing "left" over the entry "Left" keeps the lower case and does not add an item.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(BoxBytes(combo), std::string("left"));
    }

    void checkBoxesListsAndSwatches() {
        QWidget window;
        QCOMPARE(NewCheckBox(&window, "Check1", "Border")->isChecked(), false);
        QCOMPARE(NewCheckBox(&window, "Check2", "Scroll bars?", true)->isChecked(), true);
        QComboBox* list = NewDropDownList(&window, "Combo2", {"Top", "Bottom"});
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->objectName(), QString("Combo2"));
        ColorSwatch swatch;
        // A new swatch starts light grey, 192 on each channel, and never takes focus.
        QCOMPARE(swatch.color(), (Rgb{192, 192, 192}));
        swatch.setColor(Rgb{255, 0, 16});
        QCOMPARE(swatch.color(), (Rgb{255, 0, 16}));
        QCOMPARE(swatch.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(DialogWidgetsTest)
#include "dialog_widgets_test.moc"
