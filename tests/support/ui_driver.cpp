/*
 * Drives Qt widgets the way a person would, for UI tests: it finds a control by object name,
 * refuses it when it is hidden, disabled or unreachable, and otherwise acts through synthesized
 * mouse clicks and key presses rather than setters. Each action returns false after reporting the
 * reason through QTest::qFail at the caller's Where, so a test can stop on the first refusal. Keys
 * go to an open popup or to the focus widget, and clicks activate the control's window first.
 * Choosing an entry dispatches on the control's kind to combo boxes, item views and tab bars.
 * WhenModal and RunModal poll with a timer for a modal dialog and run a step on it.
 */
#include "support/ui_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace quillane::testing {

namespace {

// Reports at the caller's location rather than here, and returns false so that callers can write
// return Fail(...).
bool Fail(const QString& message, const Where& at) {
    QTest::qFail(qPrintable(message), at.file_name(), int(at.line()));
    return false;
}

QString Describe(const QWidget* w) {
    if (!w) return "nothing";
    // Gives the class and object name, for example "QLineEdit Box", for use in failure messages.
    const QString name = w->objectName().isEmpty() ? QString("(unnamed)") : w->objectName();
    return QString("%1 %2").arg(w->metaObject()->className(), name);
}

// A person can act on a control they can see and that is enabled.
bool Usable(const QWidget* control, const Where& at) {
    if (!control) return Fail("no control to act on", at);
    // isVisible is also false for a widget whose ancestor is hidden, not only for one hidden
    // itself.
    if (!control->isVisible()) return Fail(Describe(control) + " is hidden", at);
    if (!control->isEnabled()) return Fail(Describe(control) + " is disabled", at);
    return true;
}

// Where keys land: the open popup (a dropped-down list) or the focus widget.
QWidget* KeyTarget() {
    // Inside an open popup, keys go to its focus child when it has one, and otherwise to the popup
    // itself.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

bool HasKeyboard(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    // Focus on a child also counts, as with the line edit inside an editable combo box or spin
    // box.
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The part of a control a person clicks to type into it.
QWidget* ClickTarget(QWidget* control) {
    // An editable combo box takes typing in its line edit; a non-editable one is clicked as a
    // whole.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit() ? combo->lineEdit() : control;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        if (auto* edit = spin->findChild<QLineEdit*>()) return edit;
    }
    // Scroll areas receive mouse input on their viewport, not on the frame around it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) return area->viewport();
    return control;
}

// A check box or radio button answers on its indicator and caption only, not
// across its whole width: it is clicked on the indicator.
QPoint ClickPoint(QWidget* target) {
    const bool check = qobject_cast<QCheckBox*>(target);
    if (check || qobject_cast<QRadioButton*>(target)) {
        QStyleOptionButton option;
        option.initFrom(target);
        // The indicator rectangle comes from the widget's own style, so the click lands on the box
        // whatever the style.
        const auto element = check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        return target->style()->subElementRect(element, &option, target).center();
    }
    // Other controls are clicked at the centre of their whole rectangle.
    return target->rect().center();
}

void SendText(QWidget* target, QChar c) {
    if (c == '\n') {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
        // Printable ASCII goes through keyClick with the character itself.
        QTest::keyClick(target, char(c.unicode()));
    } else {
        // Beyond ASCII there is no key code; the text is what an input method delivers.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QAbstractItemView* OpenPopupList(QComboBox* combo, const Where& at) {
    // After the click, Alt+Down goes to the focus widget, which ClickInto has checked lies inside
    // the combo box.
    if (combo->isEditable()) {
        // A click into the text, then Alt+Down drops the list.
        if (!ClickInto(combo, at) || !Press(Qt::Key_Down, Qt::AltModifier, at)) return nullptr;
    } else if (!Click(combo, at)) {
        return nullptr;
    }
    // The list may appear only after events are processed, so its visibility is polled for up to
    // two seconds.
    if (!QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000)) {
        Fail(Describe(combo) + ": its list did not drop down", at);
        return nullptr;
    }
    return combo->view();
}

bool ChooseInCombo(QComboBox* combo, const QString& item, const Where& at) {
    // Matches the exact text, case-sensitive: "center" does not match "Center".
    const int wanted = combo->findText(item, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (wanted < 0) return Fail(Describe(combo) + " has no entry \"" + item + "\"", at);
    QAbstractItemView* list = OpenPopupList(combo, at);
    if (!list) return false;
    // Allows at most count()+1 presses: enough to walk from any row to any other, and a bound for
    // when a key does not move the current row.
    for (int step = 0; list->currentIndex().row() != wanted && step <= combo->count(); ++step) {
        const int row = list->currentIndex().row();
        if (!Press(row < wanted ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, at)) return false;
        // An unchanged row means the arrow can go no further, so the loop stops instead of
        // pressing again.
        if (list->currentIndex().row() == row) break;  // stuck on a disabled entry or the end
    }
    if (list->currentIndex().row() != wanted) {
        // Escape closes the list, so a failed choice leaves no popup open for later steps.
        Press(Qt::Key_Escape, Qt::NoModifier, at);
        return Fail(Describe(combo) + ": the arrow keys do not reach \"" + item + "\"", at);
    }
    if (!Press(Qt::Key_Return, Qt::NoModifier, at)) return false;
    // Return on the current row must both close the list and set the combo box's index; if either
    // fails, the choice is refused.
    if (list->isVisible()) return Fail(Describe(combo) + ": Enter left its list open", at);
    if (combo->currentIndex() != wanted)
        return Fail(Describe(combo) + " shows \"" + combo->currentText() + "\", not \"" + item + "\"", at);
    return true;
}

bool ChooseInView(QAbstractItemView* view, const QString& item, const Where& at) {
    // Finds the first row under the view's root, in column 0, whose display text matches exactly.
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                                       item, 1, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.isEmpty()) return Fail(Describe(view) + " has no entry \"" + item + "\"", at);
    // Scrolled into view first, because the visualRect of an off-screen row lies outside the
    // viewport.
    view->scrollTo(found.first());
    const QRect rect = view->visualRect(found.first());
    // The click goes to the viewport, where item views take their mouse input.
    if (!ClickAt(view->viewport(), rect.center(), Qt::NoModifier, at)) return false;
    if (view->currentIndex() != found.first()) return Fail(Describe(view) + ": the click did not choose \"" + item + "\"", at);
    return true;
}

bool ChooseTab(QTabBar* bar, const QString& item, const Where& at) {
    for (int i = 0; i < bar->count(); ++i) {
        // Only the first tab with exactly that text is clicked, at its centre; later tabs with the
        // same text are never tried.
        if (bar->tabText(i) != item) continue;
        if (!ClickAt(bar, bar->tabRect(i).center(), Qt::NoModifier, at)) return false;
        if (bar->currentIndex() != i) return Fail(Describe(bar) + ": the click did not choose \"" + item + "\"", at);
        return true;
    }
    return Fail(Describe(bar) + " has no tab \"" + item + "\"", at);
}

// Declared here and defined after the public actions.
bool ChooseEntry(QWidget* control, const QString& item, const Where& at);

}  // namespace

QWidget* FindWidget(const QWidget* root, const char* name, const QMetaObject& kind, const Where& at) {
    if (!root) {
        Fail(QString("no window to look for %1 in").arg(name), at);
        return nullptr;
    }
    // The root itself counts when it carries the name; otherwise findChild searches all
    // descendants and returns the first match.
    QWidget* found = root->objectName() == name ? const_cast<QWidget*>(root) : root->findChild<QWidget*>(name);
    if (!found) {
        Fail(QString("%1 has no control %2").arg(Describe(root), name), at);
        return nullptr;
    }
    // kind.cast fails when the found widget is neither the requested class nor a subclass of it.
    if (!kind.cast(found)) {
        Fail(QString("%1 is not a %2").arg(Describe(found), kind.className()), at);
        return nullptr;
    }
    return found;
}

bool Activate(QWidget* window, const Where& at) {
    if (!window) return Fail("no window to activate", at);
    // Keys and clicks need the control's top-level window to be active, not the control itself.
    window = window->window();
    if (QApplication::activeWindow() == window) return true;
    // Not QTest::qWaitForWindowActive: it counts a dialog as active while its
    // parent window is, and the keys would still go to the parent.
    window->activateWindow();
    // Waits up to two seconds; on failure, the message names the window that holds activation
    // instead.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
        return Fail(Describe(window) + " did not become active; " + Describe(QApplication::activeWindow()) + " is", at);
    return true;
}

bool ClickAt(QWidget* control, QPoint point, Qt::KeyboardModifiers modifiers, const Where& at) {
    if (!Usable(control, at)) return false;
    // No activation is attempted while a popup is open, so a click inside a dropped-down list
    // reaches it directly.
    if (!QApplication::activePopupWidget() && !Activate(control, at)) return false;
    QTest::mouseClick(control, Qt::LeftButton, modifiers, point);
    return true;
}

bool DoubleClickAt(QWidget* control, QPoint point, const Where& at) {
    // A double click always activates the window first, even with a popup open.
    if (!Usable(control, at) || !Activate(control, at)) return false;
    QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool Click(QWidget* control, const Where& at) {
    // Checked here before ClickPoint reads the control's style.
    if (!Usable(control, at)) return false;
    return ClickAt(control, ClickPoint(control), Qt::NoModifier, at);
}

bool Click(QWidget* root, const char* name, const Where& at) {
    QWidget* control = Find(root, name, at);
    // A failed Find has already reported the failure, so only false is returned.
    return control && Click(control, at);
}

bool Click(QWidget& root, const char* name, const Where& at) { return Click(&root, name, at); }

bool ClickInto(QWidget* control, const Where& at) {
    if (!Usable(control, at)) return false;
    if (!Activate(control, at)) return false;
    QWidget* target = ClickTarget(control);
    // The inner part, such as a line edit or viewport, must itself be usable, not just its
    // container.
    if (!Usable(target, at)) return false;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    // The click must have moved the keyboard into the control; a control with the NoFocus policy
    // fails here.
    if (!HasKeyboard(control))
        return Fail(Describe(control) + " did not take the keyboard; it is at " + Describe(QApplication::focusWidget()) +
                        " (active window " + Describe(QApplication::activeWindow()) + ")",
                    at);
    return true;
}

bool ClickInto(QWidget* root, const char* name, const Where& at) {
    QWidget* control = Find(root, name, at);
    return control && ClickInto(control, at);
}

bool TabTo(QWidget* root, const char* name, bool backwards, const Where& at) {
    QWidget* control = Find(root, name, at);
    if (!Usable(control, at) || !Activate(control, at)) return false;
    // At most 64 presses, so a control outside the tab chain fails instead of looping forever.
    for (int presses = 0; presses < 64 && !HasKeyboard(control); ++presses) {
        if (!Press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier, at))
            return false;
    }
    if (!HasKeyboard(control)) return Fail(Describe(control) + " is never reached with Tab", at);
    return true;
}

bool TypeInFocus(const QString& text, const Where& at) {
    for (QChar c : text) {
        // The target is read again for each character, because a key may open a popup or move the
        // focus.
        QWidget* target = KeyTarget();
        if (!target) return Fail("no widget has the keyboard to type \"" + text + "\"", at);
        SendText(target, c);
    }
    return true;
}

bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const Where& at) {
    QWidget* target = KeyTarget();
    if (!target) return Fail("no widget has the keyboard to press a key", at);
    QTest::keyClick(target, key, modifiers);
    return true;
}

bool Type(QWidget* control, const QString& text, const Where& at) {
    // A non-editable combo box has no text entry; Choose is the way to set it.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable())
        return Fail(Describe(control) + " takes no typing; choose from its list", at);
    if (!ClickInto(control, at)) return false;
    // What was there goes: select all, then the typed text replaces it.
    if (!Press(Qt::Key_A, Qt::ControlModifier, at)) return false;
    // Empty text is typed as Delete, which clears the selected old text.
    if (text.isEmpty()) return Press(Qt::Key_Delete, Qt::NoModifier, at);
    return TypeInFocus(text, at);
}

bool Paste(QWidget* control, const QString& text, const Where& at) {
    if (!ClickInto(control, at)) return false;
    // The text goes onto the system clipboard, then Ctrl+A and Ctrl+V replace the control's
    // contents with it.
    QApplication::clipboard()->setText(text);
    return Press(Qt::Key_A, Qt::ControlModifier, at) && Press(Qt::Key_V, Qt::ControlModifier, at);
}

bool Scroll(QWidget* root, const char* name, int value, const Where& at) {
    auto* bar = Find<QScrollBar>(root, name, at);
    if (!Usable(bar, at)) return false;
    // A value outside the range could never be reached by stepping, so it is refused before any
    // click.
    if (value < bar->minimum() || value > bar->maximum())
        return Fail(QString("%1 does not reach %2").arg(Describe(bar)).arg(value), at);
    // Each pass clicks one line arrow; the arrow's rectangle is recomputed from a fresh style
    // option, because the slider has moved since the last pass.
    for (int clicks = 0; bar->value() != value; ++clicks) {
        const bool up = bar->value() < value;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        // AddLine is the arrow that raises the value and SubLine the one that lowers it.
        const QRect arrow = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, up ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
        const int before = bar->value();
        // Past 10000 clicks the walk ends with false.
        if (clicks > 10000 || !ClickAt(bar, arrow.center(), Qt::NoModifier, at)) return false;
        const bool stepped = bar->value() != before;
        // Stepping past means the value jumped across the target: from 0 toward 5 with a single
        // step of 2, the values run 0, 2, 4, 6, and 6 is past 5. A click that leaves the value
        // unchanged also fails, since repeating it would never arrive.
        const bool past = bar->value() != value && ((before < value) != (bar->value() < value));
        if (!stepped || past)
            return Fail(QString("%1: its arrows step past %2").arg(Describe(bar)).arg(value), at);
    }
    return true;
}

bool Type(QWidget* root, const char* name, const QString& text, const Where& at) {
    QWidget* control = Find(root, name, at);
    return control && Type(control, text, at);
}

namespace {
bool ChooseEntry(QWidget* control, const QString& item, const Where& at) {
    if (!Usable(control, at)) return false;
    // Combo boxes are checked before item views, and a tab widget is handled through its tab bar.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return ChooseInCombo(combo, item, at);
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) return ChooseInView(view, item, at);
    if (auto* bar = qobject_cast<QTabBar*>(control)) return ChooseTab(bar, item, at);
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) return ChooseTab(tabs->tabBar(), item, at);
    return Fail(Describe(control) + " has no entries to choose from", at);
}
}  // namespace

bool Choose(QWidget* root, const char* name, const QString& item, const Where& at) {
    QWidget* control = Find(root, name, at);
    return control && ChooseEntry(control, item, at);
}

bool Choose(QWidget* root, const char* name, const Where& at) {
    auto* button = Find<QAbstractButton>(root, name, at);
    // For a checkable button such as a radio button, the click must leave it checked.
    if (!button || !Click(button, at)) return false;
    if (!button->isChecked()) return Fail(Describe(button) + " is not chosen after a click on it", at);
    return true;
}

bool Tick(QWidget* root, const char* name, bool on, const Where& at) {
    auto* box = Find<QAbstractButton>(root, name, at);
    if (!Usable(box, at)) return false;
    // When the box is already in the wanted state, nothing is clicked and the call succeeds.
    if (box->isChecked() == on) return true;
    if (!Click(box, at)) return false;
    if (box->isChecked() != on) return Fail(Describe(box) + " did not change with a click on it", at);
    return true;
}

QString Shown(const QWidget* root, const char* name, const Where& at) {
    QWidget* control = Find(root, name, at);
    // Only combo boxes and line edits give text here; for a missing control, Find has already
    // reported and an empty string comes back.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (control) Fail(Describe(control) + " shows no text", at);
    return {};
}

namespace {

// Acts on the modal dialog once one other than `before` is up; false while
// there is none yet.
bool StepOnModal(QWidget* before, const std::function<void(QWidget*)>& step, const Where& at) {
    QWidget* dialog = QApplication::activeModalWidget();
    // A dialog that was already open when polling began is skipped, so only a newly opened one is
    // acted on.
    if (!dialog || dialog == before) return false;
    if (Activate(dialog, at)) step(dialog);
    // The dialog is closed if the step left it open, so that the code which opened it can return.
    if (dialog->isVisible()) dialog->close();
    return true;
}

}  // namespace

void WhenModal(std::function<void(QWidget*)> step, const Where& at) {
    QWidget* before = QApplication::activeModalWidget();
    // Allocated on the heap because it outlives this call; it deletes itself once it finishes.
    auto* poll = new QTimer;
    // Held through a shared pointer, because the lambda is not mutable and could not change a
    // captured int.
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, before, step, at, polls] {
        const bool done = StepOnModal(before, step, at);
        // Polls every millisecond for up to 5000 ticks before reporting that no dialog came.
        if (!done && ++*polls < 5000) return;
        if (!done) Fail("no modal dialog opened", at);
        poll->stop();
        poll->deleteLater();
    });
    poll->start(1);
}

void RunModal(const std::function<void()>& open, std::function<void(QWidget*)> step, const Where& at) {
    QWidget* before = QApplication::activeModalWidget();
    // Lives on this stack frame, so its ticks arrive only while open() runs an event loop, such as
    // a modal dialog's own.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Stops after the first step, so the step runs only once.
        if (StepOnModal(before, step, at)) poll.stop();
    });
    poll.start(1);
    open();  // when it opens no dialog, nothing is driven
}

}  // namespace quillane::testing
