#pragma once
// How a test types into a dialog's field, chooses from a list, ticks a box,
// clicks a button or presses a key: the one driver every window and dialog
// test uses. It acts as a person does. A control gets the keyboard by a click
// on it (or by Tab), and keys go to QApplication::focusWidget() (to the open
// popup while a list is dropped down); choices are made in the dropped-down
// list, with the keyboard. Nothing is set behind the control's back, so a
// fault on the way from the keyboard to the field is a failing test.
//
// Every action finds its control by objectName under `root` (or takes the
// control itself), and fails the running test when the control is missing,
// hidden or disabled, or when the keyboard did not arrive where it was sent.
// Each returns whether it succeeded, for the test that wants to stop there
// (QVERIFY(Type(...))); a failure is recorded against the test's own line.
//
// The windows to drive: ui_test_app.h (the real main window over the scripted
// platform) and ui_fixture.h (one dialog over the fakes and the real editor).
#include <QApplication>
#include <QString>
#include <QtTest>
#include <functional>
#include <source_location>

namespace quillane::testing {

using Where = std::source_location;

// The control named `name` under `root`; a missing one (or one of another
// kind) fails the test and gives nullptr.
QWidget* FindWidget(const QWidget* root, const char* name, const QMetaObject& kind,
                    const Where& at = Where::current());
template <typename T = QWidget>
T* Find(const QWidget* root, const char* name, const Where& at = Where::current()) {
    return static_cast<T*>(FindWidget(root, name, T::staticMetaObject, at));
}
template <typename T = QWidget>
T* Find(const QWidget& root, const char* name, const Where& at = Where::current()) {
    return Find<T>(&root, name, at);
}

// Replaces what the text box (or editable combo box, spin box, text area)
// holds with `text`: a click into it, select all, then the keys one by one
// to the focused widget. An empty `text` clears it.
bool Type(QWidget* control, const QString& text, const Where& at = Where::current());
bool Type(QWidget* root, const char* name, const QString& text, const Where& at = Where::current());

// Replaces what the text box holds with `text` pasted at once (select all,
// Ctrl+V), as a person brings in a long text.
bool Paste(QWidget* control, const QString& text, const Where& at = Where::current());

// Moves a scroll bar or slider to `value` by clicks on its arrows.
bool Scroll(QWidget* root, const char* name, int value, const Where& at = Where::current());

// A click into the control (a combo box in its text part), which takes the
// keyboard; the keys that follow go wherever the focus is.
bool ClickInto(QWidget* control, const Where& at = Where::current());
bool ClickInto(QWidget* root, const char* name, const Where& at = Where::current());
// Tab (or Shift+Tab with `backwards`) until the control has the keyboard.
bool TabTo(QWidget* root, const char* name, bool backwards = false, const Where& at = Where::current());

// Keys to the focused widget (or the open popup): text typed where the
// keyboard is, one key with its modifiers.
bool TypeInFocus(const QString& text, const Where& at = Where::current());
bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const Where& at = Where::current());

// Chooses `item` by its text: in a combo box the list is dropped down, the
// entry is reached with the arrow keys and taken with Enter; in a list or
// table view, or a tab bar, the entry is clicked.
bool Choose(QWidget* root, const char* name, const QString& item, const Where& at = Where::current());
// Chooses a radio button (or any checkable button of a group) by a click.
bool Choose(QWidget* root, const char* name, const Where& at = Where::current());

// Sets a check box to `on` by a click on its box, when it is not so already.
bool Tick(QWidget* root, const char* name, bool on = true, const Where& at = Where::current());

// A left click on the control: a button in its middle, a check box on its
// box.
bool Click(QWidget* control, const Where& at = Where::current());
bool Click(QWidget* root, const char* name, const Where& at = Where::current());
bool Click(QWidget& root, const char* name, const Where& at = Where::current());
// A left click at `point` of the control (a view's viewport, a grid's cell),
// with `modifiers` for Shift+click and the like.
bool ClickAt(QWidget* control, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const Where& at = Where::current());
// A double-click at `point` of the control.
bool DoubleClickAt(QWidget* control, QPoint point, const Where& at = Where::current());

// The text a text box or combo box shows.
QString Shown(const QWidget* root, const char* name, const Where& at = Where::current());

// Makes the control's window the active one, as a click on it would.
bool Activate(QWidget* window, const Where& at = Where::current());

// Runs `step` on the next modal dialog, once the call about to be made has
// opened it and it has the keyboard. Whatever `step` leaves open is closed,
// so that the blocking call returns; no dialog within a few seconds fails.
void WhenModal(std::function<void(QWidget*)> step, const Where& at = Where::current());
// Runs `open`, which shows a modal dialog, with `step` acting on the dialog
// as above; when `open` shows none, `step` does not run.
void RunModal(const std::function<void()>& open, std::function<void(QWidget*)> step,
              const Where& at = Where::current());

}  // namespace quillane::testing
