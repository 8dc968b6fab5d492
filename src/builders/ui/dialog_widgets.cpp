/*
 * Factory functions for named dialog controls, plus Enter handling and byte-level access to box
 * text. Enter is routed one of two ways: an EditableComboBox emits enterPressed from its own key
 * handler or from its line-edit filter, and any other widget gets an EnterKeyFilter child;
 * RunOnEnter chooses between them. Side buttons are made non-auto-default, so Enter does only what
 * RunOnEnter or EnterPressesDefault assign. BoxBytes and SetBoxBytes take either a line edit or a
 * combo and go through its line edit.
 */
#include "builders/ui/dialog_widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "builders/ui/line_edit_bytes.h"
#include "context/app_context.h"

namespace quillane {

namespace {

// Both the main Return key and the keypad Enter count, and only on KeyPress, so the release passes
// through.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Swallows Enter in one widget and runs an action instead.
class EnterKeyFilter : public QObject {
public:
    // The filter is a child of the watched widget and is deleted with it.
    EnterKeyFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsEnter(event)) {
            action_();
            // Returning true consumes the key, so the widget itself never sees Enter.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// For a combo this is its line edit, which is null when the combo is not editable; otherwise the
// widget if it is a QLineEdit, else null.
QLineEdit* EditOf(const QWidget* widget) {
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(const_cast<QWidget*>(widget));
}

}  // namespace

QLineEdit* NewTextBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* NewCaption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* NewSideButton(QWidget* parent, const QString& name, const QString& caption) {
    QPushButton* button = NewButton(parent, name, caption);
    // Otherwise the dialog would make the first of them its default on show,
    // and Enter in any box would press it.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, bool ticked) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    if (ticked) check->setChecked(true);
    return check;
}

QComboBox* NewDropDownList(QWidget* parent, const QString& name, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    // Index -1: the list shows no item until one is chosen.
    list->setCurrentIndex(-1);
    return list;
}

QAbstractButton* NewBrowseButton(QWidget* parent, const QString& name, const QString& caption) {
    // A caption gives a text side button; an empty caption gives an icon-only tool button with a
    // tooltip and an accessible name.
    if (!caption.isEmpty()) return NewSideButton(parent, name, caption);
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setToolTip("Browse...");
    button->setAccessibleName("Browse");
    return button;
}

BrowseRow NewBrowseRow(QWidget* parent, const QString& boxName, const QString& buttonName, const QString& caption) {
    QLineEdit* box = NewTextBox(parent, boxName);
    return {box, NewBrowseButton(parent, buttonName, caption)};
}

QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge.
    row->addStretch();
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

QStringList Numbers(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QString::number(i);
    return out;
}

QStringList FavoriteUrlItems(const AppContext& ctx) {
    QStringList items{"http://"};
    for (int i = 1; i <= 15; ++i) items << QString::fromStdString(ctx.settings.FavoriteURLs[i]);
    return items;
}

EditableComboBox::EditableComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The line edit's completer would complete and rewrite typed text
    // without regard to letter case.
    setCompleter(nullptr);
    // Typed text is never added to the list (duplicatesEnabled, which only
    // governs such additions, then has nothing to decide).
    setInsertPolicy(QComboBox::NoInsert);
    // Keys reach the line edit through the box, which hands them on past
    // any filter; a key sent to the line edit itself comes through here.
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // An activated signal raised while focusOutEvent runs is dropped, so only real picks emit
        // chosen.
        if (!leaving_) emit chosen(index);
    });
}

bool EditableComboBox::eventFilter(QObject* watched, QEvent* event) {
    // This catches Enter sent straight to the line edit, which keyPressEvent below would not see.
    if (watched == lineEdit() && IsEnter(event)) {
        emit enterPressed();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void EditableComboBox::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Accepting stops the key from reaching the dialog, so QDialog's own Enter handling does
        // not act as well.
        event->accept();
        emit enterPressed();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void EditableComboBox::focusOutEvent(QFocusEvent* event) {
    // The line edit is the box's focus proxy: it loses the focus only here.
    leaving_ = true;
    // leaving_ is reset only after the base handler returns, covering anything it emits.
    QComboBox::focusOutEvent(event);
    leaving_ = false;
}

EditableComboBox* NewEditableCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* box = new EditableComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // Clears the selection and the edit text, so the box starts empty instead of showing the first
    // item.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

EditableComboBox* NewEditableCombo(QWidget* parent, const QString& name, const QStringList& items,
                                   std::function<void()> ok) {
    EditableComboBox* box = NewEditableCombo(parent, name, items);
    RunOnEnter(box, std::move(ok));
    return box;
}

void RunOnEnter(QWidget* box, std::function<void()> action) {
    if (auto* combo = qobject_cast<EditableComboBox*>(box)) {
        // Combos use the signal; the combo is the connection's context, so the action is dropped
        // when the combo is destroyed.
        QObject::connect(combo, &EditableComboBox::enterPressed, combo, std::move(action));
        return;
    }
    box->installEventFilter(new EnterKeyFilter(box, std::move(action)));
}

void EnterPressesDefault(EditableComboBox* box) {
    // The default button is looked up at each press, not when this is connected.
    QObject::connect(box, &EditableComboBox::enterPressed, box, [box] { PressDefaultButton(box->window())(); });
}

std::function<void()> PressDefaultButton(QWidget* dialog) {
    return [dialog] {
        // The first default button that is visible and enabled is clicked; if there is none,
        // nothing happens.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    };
}

std::string BoxBytes(const QWidget* box) {
    QLineEdit* edit = EditOf(box);
    // A widget with no line edit reads as an empty string, and SetBoxBytes ignores it.
    return edit ? LineEditBytes(edit) : std::string();
}

void SetBoxBytes(QWidget* box, const std::string& bytes) {
    if (QLineEdit* edit = EditOf(box)) SetLineEditBytes(edit, bytes);
}

}  // namespace quillane
