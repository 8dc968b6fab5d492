/*
 * Builds the numbered, bulleted and descriptive list dialogs on ListDialogBase. Each constructor
 * makes its boxes and options, calls addListButtons, then lays out the buttons it created with the
 * help frame. Each fields() packs the boxes and the chosen option into ListFields for the base
 * class. The helpers number the option buttons from 1 so that 0 can mean none chosen, and can
 * clear a group again.
 */
#include "builders/ui/list_dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"
#include "context/app_context.h"

namespace quillane {

namespace {

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

// Option buttons Option1 … OptionN, none chosen; their ids count from 1.
QButtonGroup* Options(QGroupBox* frame, std::initializer_list<const char*> captions) {
    auto* group = new QButtonGroup(frame);
    auto* layout = new QVBoxLayout(frame);
    int id = 1;
    for (const char* caption : captions) {
        auto* option = new QRadioButton(caption, frame);
        option->setObjectName(QString("Option%1").arg(id));
        group->addButton(option, id++);
        layout->addWidget(option);
    }
    return group;
}

// An exclusive group refuses to uncheck its checked button. Exclusivity is turned off briefly so
// every option can be cleared.
void ClearOptions(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons()) option->setChecked(false);
    group->setExclusive(true);
}

// Option id to choice; -1 (none chosen) is 0.
template <typename Choice>
Choice Chosen(const QButtonGroup* group) {
    const int id = group->checkedId();
    return static_cast<Choice>(id < 0 ? 0 : id);
}

template <typename Dialog>
void RunDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    // The dialog is modal on the stack and is destroyed when exec() returns.
    Dialog dialog(ctx, view, parent);
    dialog.exec();
}

}  // namespace

NumberedListDialog::NumberedListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : ListDialogBase(ctx, view, parent) {
    setObjectName("Numbered");
    setWindowTitle("Numbered (Ordered) List");

    QGroupBox* itemFrame = Frame(this, "SSFrame1", "Enter text for each Numbered list item:");
    item_ = NewTextBox(itemFrame, "Text1");
    (new QVBoxLayout(itemFrame))->addWidget(item_);

    QGroupBox* typeFrame = Frame(this, "SSFrame3", "NumberType");
    types_ = Options(typeFrame, {"Capital Letters", "Small Letters", "Large Roman Numerals", "Small Roman Numerals",
                                 "Numbers (default)"});
    QLabel* startLabel = NewLabel(this, "Label2", "Start=");
    start_ = NewTextBox(this, "Text2");
    start_->setText("1");
    startLabel->setBuddy(start_);

    // This must run before the layout below, which places startButton_, addButton_ and
    // closeButton_.
    addListButtons("SubmitOL", "AddOL", "Command2");

    auto* layout = new QGridLayout(this);
    layout->addWidget(itemFrame, 0, 0, 1, 3);
    layout->addWidget(typeFrame, 1, 0, 2, 1);
    layout->addWidget(startLabel, 1, 1, Qt::AlignTop);
    layout->addWidget(start_, 1, 2, Qt::AlignTop);
    layout->addLayout(NewButtonRow({startButton_, addButton_, closeButton_}), 3, 0, 1, 3);
    layout->addWidget(helpFrame("item"), 4, 0, 1, 3);

    // The item starts as the editor's selection. No number type is chosen, and the start value is
    // "1".
    SetLineEditBytes(item_, view.editor().selText());
    item_->setFocus();
}

ListFields NumberedListDialog::fields() const {
    ListFields f;
    f.kind = ListKind::Numbered;
    f.item = LineEditBytes(item_);
    f.numberType = Chosen<NumberType>(types_);
    f.start = start_->text().toStdString();
    return f;
}

// There is only one box, so it is returned for any ListBox.
QLineEdit* NumberedListDialog::box(ListBox) const { return item_; }

void NumberedListDialog::clearItemBoxes() { item_->clear(); }

void NumberedListDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    // The options and the start value are reset before the base handler sees the event.
    ClearOptions(types_);
    start_->setText("1");
    ListDialogBase::mouseDoubleClickEvent(event);
}

BulletedListDialog::BulletedListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : ListDialogBase(ctx, view, parent) {
    setObjectName("Bulleted");
    setWindowTitle("Bulleted (Unordered) List");

    QGroupBox* itemFrame = Frame(this, "SSFrame1", "Enter text for each bulleted list item:");
    item_ = NewTextBox(itemFrame, "Text1");
    (new QVBoxLayout(itemFrame))->addWidget(item_);

    QGroupBox* typeFrame = Frame(this, "SSFrame3", "Bullet Type");
    types_ = Options(typeFrame, {"Disc", "Circle", "Square"});

    // The names differ from the numbered dialog's, but the roles are start, add and close.
    addListButtons("Command1", "Command2", "Command4");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(itemFrame);
    layout->addWidget(typeFrame);
    layout->addLayout(NewButtonRow({startButton_, addButton_, closeButton_}));
    layout->addWidget(helpFrame("item"));

    // As in the numbered dialog, the item starts as the selection and no bullet type is chosen.
    SetLineEditBytes(item_, view.editor().selText());
    item_->setFocus();
}

ListFields BulletedListDialog::fields() const {
    ListFields f;
    f.kind = ListKind::Bulleted;
    f.item = LineEditBytes(item_);
    f.bulletType = Chosen<BulletType>(types_);
    return f;
}

QLineEdit* BulletedListDialog::box(ListBox) const { return item_; }

void BulletedListDialog::clearItemBoxes() { item_->clear(); }

void BulletedListDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    ClearOptions(types_);
    ListDialogBase::mouseDoubleClickEvent(event);
}

DescriptiveListDialog::DescriptiveListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : ListDialogBase(ctx, view, parent) {
    setObjectName("Descriptive");
    setWindowTitle("Descriptive List");

    QGroupBox* frame = Frame(this, "SSFrame1", "Enter Descriptive List Topic and List Text:");
    QLabel* topicLabel = NewLabel(frame, "Label2", "Descriptive List Topic:");
    topic_ = NewTextBox(frame, "Text1");
    topicLabel->setBuddy(topic_);
    QLabel* textLabel = NewLabel(frame, "Label3", "List Text to follow List Topic:");
    text_ = NewTextBox(frame, "Text2");
    textLabel->setBuddy(text_);

    auto* tagRow = new QHBoxLayout;
    struct TagButton {
        const char* name;
        const char* caption;
        const char* tooltip;
        const char* open;
        const char* close;
    };
    for (const TagButton& b : {TagButton{"SSCommand7", "B", "Bold", "<B>", "</B>"},
                               TagButton{"SSCommand8", "I", "Italic", "<I>", "</I>"},
                               TagButton{"SSCommand9", "U", "Underline", "<U>", "</U>"}}) {
        QPushButton* button = NewSideButton(frame, b.name, b.caption);
        button->setToolTip(b.tooltip);
        // Taking the focus would drop the topic box's selection.
        button->setFocusPolicy(Qt::NoFocus);
        const QString open = b.open;
        const QString close = b.close;
        connect(button, &QPushButton::clicked, this, [this, open, close] { wrapTopic(open, close); });
        tagRow->addWidget(button);
    }
    tagRow->addStretch();

    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(topicLabel, 0, 0);
    frameLayout->addLayout(tagRow, 0, 1);
    frameLayout->addWidget(topic_, 1, 0, 1, 2);
    frameLayout->addWidget(textLabel, 2, 0, 1, 2);
    frameLayout->addWidget(text_, 3, 0, 1, 2);

    addListButtons("Command1", "Command2", "Command4");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(NewButtonRow({startButton_, addButton_, closeButton_}));
    layout->addWidget(helpFrame("topic and text"));

    // Unlike the other two dialogs, nothing is taken from the selection here: both boxes start
    // empty.
    topic_->setFocus();
}

ListFields DescriptiveListDialog::fields() const {
    ListFields f;
    f.kind = ListKind::Descriptive;
    f.item = LineEditBytes(topic_);
    f.text = LineEditBytes(text_);
    return f;
}

// Text selects the text box, and any other value selects the topic box.
QLineEdit* DescriptiveListDialog::box(ListBox which) const { return which == ListBox::Text ? text_ : topic_; }

void DescriptiveListDialog::clearItemBoxes() {
    topic_->clear();
    text_->clear();
}

void DescriptiveListDialog::wrapTopic(const QString& openTag, const QString& closeTag) {
    const QString selected = topic_->selectedText();
    // With no selection, the pair is inserted at the caret. insert() leaves the caret after the
    // close tag, so it is moved back by that tag's length: "<B></B>" typed into an empty box
    // leaves the caret at 3, between the tags.
    if (selected.isEmpty()) {
        topic_->insert(openTag + closeTag);
        // The tag buttons never take the focus, so the topic box is focused here explicitly.
        topic_->setFocus();
        topic_->setCursorPosition(topic_->cursorPosition() - closeTag.size());
        return;
    }
    // The start is read before insert() replaces the selection. Selecting "def" at 4 in "abc def"
    // inserts "<B>def</B>" and reselects from 4 + 3 = 7 for 3 characters, so the same text stays
    // selected inside the tags.
    const int start = topic_->selectionStart();
    topic_->insert(openTag + selected + closeTag);
    topic_->setFocus();
    topic_->setSelection(start + openTag.size(), selected.size());
}

void OpenNumberedListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    RunDialog<NumberedListDialog>(ctx, view, parent);
}

void OpenBulletedListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    RunDialog<BulletedListDialog>(ctx, view, parent);
}

void OpenDescriptiveListDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    RunDialog<DescriptiveListDialog>(ctx, view, parent);
}

}  // namespace quillane
