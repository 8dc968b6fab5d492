#pragma once
#include <QComboBox>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillane {

struct AppContext;

// The kit of controls every dialog builds with, so that a text box, a list or
// a button behaves the same in all of them. Each maker gives the control its
// objectName (by which tests find it) and its parent at once: controls join
// the tab order in the order they are made. The colour swatch and the colour
// box are in color_swatch.h and color_box.h beside this file.

// A text box.
QLineEdit* NewTextBox(QWidget* parent, const QString& name);
// A label.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text);
// A label whose access key moves the focus to `buddy`.
QLabel* NewCaption(QWidget* parent, const QString& text, QWidget* buddy);
// A push button. In a dialog Qt lets Enter press the focused button, or else
// the first button that may be the default.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption);
// A push button that Enter in a box never presses: only a click or the space
// bar on it, or a dialog that makes it the default, runs it.
QPushButton* NewSideButton(QWidget* parent, const QString& name, const QString& caption);
// A check box, ticked or not.
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, bool ticked = false);
// A drop-down list of fixed items, opened with none chosen.
QComboBox* NewDropDownList(QWidget* parent, const QString& name, const QStringList& items);

// A text box for a file name with its browse button after it: a side button
// with `caption`, or, without one, a folder picture with the tooltip
// "Browse...".
struct BrowseRow {
    QLineEdit* box;
    QAbstractButton* button;
};
BrowseRow NewBrowseRow(QWidget* parent, const QString& boxName, const QString& buttonName, const QString& caption = {});
// The browse button alone, for a box made otherwise.
QAbstractButton* NewBrowseButton(QWidget* parent, const QString& name, const QString& caption = {});

// A dialog's row of buttons, pushed to the right.
QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons);

// "first" ... "last", one item each.
QStringList Numbers(int first, int last);
// "http://" and the favourite URL list, empty entries included.
QStringList FavoriteUrlItems(const AppContext& ctx);

// An editable drop-down list whose text is exactly what the user typed.
// Qt's own editable combo box completes typed text case-insensitively and,
// when Enter is pressed or the box loses the focus, replaces a text that
// matches an item by that item's spelling and reports it as chosen. This box
// has no completer, never adds typed text to its list, and keeps Enter to
// itself: Enter (or the keypad's Enter) only emits enterPressed, whether the
// key reaches the box or its line edit, so a dialog decides what it does.
class EditableComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit EditableComboBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    // An item taken from the list: from the popup (mouse or keyboard), by
    // the arrow keys or the mouse wheel. Typed text never counts, not even
    // when it matches an item.
    void chosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Set while the line edit handles losing the focus: Qt then reports a
    // typed text that matches an item as activated.
    bool leaving_ = false;
};

// A named EditableComboBox with its items, opened with none chosen and an
// empty text.
EditableComboBox* NewEditableCombo(QWidget* parent, const QString& name, const QStringList& items);
// The same, with Enter running `ok` (the dialog's OK, or its main action).
EditableComboBox* NewEditableCombo(QWidget* parent, const QString& name, const QStringList& items,
                                   std::function<void()> ok);

// Enter (or the keypad's Enter) in `box` runs `action` instead of reaching
// the box or the dialog. For an EditableComboBox this is its enterPressed.
void RunOnEnter(QWidget* box, std::function<void()> action);

// Enter in `box` does what it does in the dialog's text boxes: it presses
// the dialog's default button, the one shown at the time.
void EnterPressesDefault(EditableComboBox* box);
// What Enter in a text box does, as an action for an editable combo: presses
// the default button of `dialog` shown at the time, if any.
std::function<void()> PressDefaultButton(QWidget* dialog);

// Converts between the text of a text box or an editable combo and the
// bytes of document text (see line_edit_bytes.h).
std::string BoxBytes(const QWidget* lineEditOrCombo);
void SetBoxBytes(QWidget* lineEditOrCombo, const std::string& bytes);

}  // namespace quillane
