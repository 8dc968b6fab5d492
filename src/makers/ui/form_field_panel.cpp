/*
 * The field panel both form dialogs share. buildAttributes makes a caption, an input and a marker
 * for each FormInput and stores them in rows_, indexed by the enum's value. refresh then shows,
 * captions and marks every row from the FormPanelState's view, sets the buttons and swaps in a
 * fresh read-only sample. The state stays empty until the first choose; before that, refresh uses
 * a default FormPanelView and keeps the insert button hidden. Each button press passes the box
 * contents to a form flow function that writes into the document, writes back what it returns,
 * refreshes and moves the focus.
 */
#include "makers/ui/form_field_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/line_edit_bytes.h"
#include "makers/form_flow.h"
#include "makers/ui/form_widgets.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

// Converts by explicit length, so the view needs no terminating null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The FormInput's value is its row's place in rows_ and in the view's inputs array.
std::size_t Index(FormInput input) { return static_cast<std::size_t>(input); }

// The sample field of a type, for looking at only: it takes no focus and
// no clicks.
QWidget* SampleWidget(const FormSample& sample, QWidget* parent) {
    // A new sample is built on every refresh; showSample deletes the previous one.
    auto* widget = new QWidget(parent);
    widget->setObjectName("Sample");
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(Text(sample.prompt), widget);
    prompt->setWordWrap(true);
    // The prompt label is made for every kind; None never places it and deletes it after the
    // switch.
    switch (sample.kind) {
        case FormSampleKind::None: break;
        case FormSampleKind::TextBox:
        case FormSampleKind::Password: {
            layout->addWidget(prompt);
            auto* box = new QLineEdit(Text(sample.content), widget);
            box->setReadOnly(true);
            layout->addWidget(box);
            break;
        }
        case FormSampleKind::TextArea: {
            layout->addWidget(prompt);
            // The sample's CRLF line ends become single newlines for the editor.
            auto* box = new QPlainTextEdit(Text(sample.content).replace("\r\n", "\n"), widget);
            box->setReadOnly(true);
            // Always four lines high, however long the sample text is.
            box->setFixedHeight(box->fontMetrics().lineSpacing() * 4);
            layout->addWidget(box);
            break;
        }
        case FormSampleKind::List: {
            layout->addWidget(prompt);
            auto* list = new QListWidget(widget);
            for (std::size_t i = 0; i < sample.itemCount; ++i) list->addItem(Text(sample.items[i]));
            // Fits every item without a scroll bar. For example, 3 items of 16 pixels with a
            // 1-pixel frame give 16 * 3 + 2 = 50. With no items the product is zero, so only the
            // frame remains.
            list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(sample.itemCount) + 2 * list->frameWidth());
            layout->addWidget(list);
            break;
        }
        case FormSampleKind::CheckBoxes:
        case FormSampleKind::RadioButtons: {
            layout->addWidget(prompt);
            for (std::size_t i = 0; i < sample.itemCount; ++i) {
                QAbstractButton* button = nullptr;
                if (sample.kind == FormSampleKind::CheckBoxes)
                    button = new QCheckBox(Text(sample.items[i]), widget);
                else
                    button = new QRadioButton(Text(sample.items[i]), widget);
                // Only the item whose index equals chosen starts checked; a chosen outside 0 to
                // itemCount - 1, such as -1, checks none.
                button->setChecked(static_cast<int>(i) == sample.chosen);
                layout->addWidget(button);
            }
            break;
        }
        // Unlike the other kinds, the button comes first and its prompt goes below it.
        case FormSampleKind::Button: {
            auto* button = new QPushButton(Text(sample.content), widget);
            button->setAutoDefault(false);
            layout->addWidget(button, 0, Qt::AlignLeft);
            layout->addWidget(prompt);
            break;
        }
    }
    // None never added the prompt to the layout, so it is removed rather than left as a loose
    // child.
    if (sample.kind == FormSampleKind::None) delete prompt;
    // Both the container and every child ignore the mouse, and no child takes focus. The sample
    // cannot be clicked, toggled or tabbed into.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return widget;
}

}  // namespace

// buildControls must run before refresh, which reads rows_ and the three buttons. With no state
// yet, refresh shows the default view.
FormFieldPanel::FormFieldPanel(AppContext& ctx, FormDialogKind dialog, QWidget* parent)
    : QWidget(parent), ctx_(ctx), dialog_(dialog) {
    setObjectName("FieldPanel");
    buildControls();
    refresh();
}

QGroupBox* FormFieldPanel::buildAttributes() {
    auto* frame = new QGroupBox("Attributes:", this);
    frame->setObjectName("AttributesFrame");
    auto line = [frame](const char* name) { return TextBox(name, frame); };
    auto tick = [frame](const char* name) {
        auto* box = new QCheckBox(frame);
        box->setObjectName(name);
        return box;
    };
    name_ = line("Nametxt");
    value_ = line("Value");
    multiple_ = tick("Check3");
    size_ = line("Size");
    maxLength_ = line("Maxlength");
    // The Checked tick box takes a different object name in each dialog.
    checked_ = tick(dialog_ == FormDialogKind::FormElements ? "checked" : "CheckedVal");
    src_ = line("Src");
    rowCount_ = line("Text4");
    columnCount_ = line("Text5");
    formText_ = line("Text1");

    // The rows in FormInput order, with the names of their captions and
    // markers. Multiple stands in the place of the Value box.
    struct RowSpec {
        FormInput input;
        QWidget* widget;
        const char* name;  // of the caption and marker: NameLabel, NameMarker
        int gridRow;
    };
    // Value and Multiple share grid row 1 and the same cells. Which one appears rests on the
    // markers the view gives.
    const RowSpec specs[] = {
        {FormInput::Name, name_, "Name", 0},         {FormInput::Value, value_, "Value", 1},
        {FormInput::Multiple, multiple_, "Multiple", 1}, {FormInput::Size, size_, "Size", 2},
        {FormInput::MaxLength, maxLength_, "Maxlength", 3}, {FormInput::Checked, checked_, "Checked", 4},
        {FormInput::Src, src_, "Src", 5},            {FormInput::Rows, rowCount_, "Rows", 6},
        {FormInput::Columns, columnCount_, "Columns", 7}, {FormInput::FormText, formText_, "FormText", 8},
    };
    auto* grid = new QGridLayout(frame);
    for (const RowSpec& spec : specs) {
        InputRow& row = rows_[Index(spec.input)];
        row.input = spec.widget;
        // Only FormText gets a wrapped caption, sized from its first text. Every caption's text is
        // set again on each refresh.
        row.caption = spec.input == FormInput::FormText
                          ? WrappedCaption(Text(FormInputCaption(spec.input, false, dialog_)), spec.widget, frame, 34)
                          : NewCaption(frame, QString(), spec.widget);
        row.caption->setObjectName(QString(spec.name) + "Label");
        row.marker = new QLabel(frame);
        row.marker->setObjectName(QString(spec.name) + "Marker");
        // FormText takes two grid rows, 8 and 9: the caption on the first, the box and its marker
        // on the second.
        if (spec.input == FormInput::FormText) {
            // The long caption over a full-width box.
            grid->addWidget(row.caption, spec.gridRow, 0, 1, 3);
            grid->addWidget(spec.widget, spec.gridRow + 1, 0, 1, 2);
            grid->addWidget(row.marker, spec.gridRow + 1, 2);
        } else {
            grid->addWidget(row.caption, spec.gridRow, 0);
            // A tick box is as wide as its box: a click beside it misses.
            const bool tickBox = qobject_cast<QCheckBox*>(spec.widget) != nullptr;
            grid->addWidget(spec.widget, spec.gridRow, 1, tickBox ? Qt::AlignLeft : Qt::Alignment());
            grid->addWidget(row.marker, spec.gridRow, 2);
        }
    }
    grid->setColumnStretch(1, 1);
    // Rows pack at the top when a type shows few of them.
    grid->setRowStretch(10, 1);
    // Tab order follows FormInput order, not grid position. For example, Value is followed by
    // Multiple, which sits in the same grid row.
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) setTabOrder(rows_[i].input, rows_[i + 1].input);
    return frame;
}

void FormFieldPanel::buildControls() {
    QGroupBox* attributes = buildAttributes();

    preview_ = new QGroupBox("Preview/Example", this);
    preview_->setObjectName("PreviewFrame");
    auto* previewLayout = new QVBoxLayout(preview_);
    // The stretch stays last because showSample inserts each sample at index 0, which keeps the
    // sample at the top of the frame.
    previewLayout->addStretch();
    // Wide enough for that line of text plus 24 pixels.
    preview_->setMinimumWidth(fontMetrics().horizontalAdvance("Press this button to submit this form!") + 24);

    insert_ = NewButton(this, "Command3", dialog_ == FormDialogKind::FormElements ? "Insert Form &Element" : "Insert Form &Input Line");
    insertOption_ = NewButton(this, "Command6", "Insert &Option");
    doneSelect_ = NewButton(this, "Command7", "Done with &Select");
    connect(insert_, &QPushButton::clicked, this, &FormFieldPanel::insertField);
    connect(insertOption_, &QPushButton::clicked, this, &FormFieldPanel::insertOption);
    connect(doneSelect_, &QPushButton::clicked, this, &FormFieldPanel::closeSelect);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(insert_);
    buttons->addWidget(insertOption_);
    buttons->addWidget(doneSelect_);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(attributes, 1);
    layout->addLayout(right);
}

// The first call creates the state with the type; later calls pass the type to the existing state.
// The boxes are not touched either way.
void FormFieldPanel::choose(FormFieldType type) {
    if (state_)
        state_->choose(type);
    else
        state_.emplace(type);
    refresh();
}

std::optional<FormFieldType> FormFieldPanel::type() const {
    if (!state_) return std::nullopt;
    return state_->type();
}

// Text boxes are read as bytes through LineEditBytes, tick boxes as bools.
FormFieldInputs FormFieldPanel::inputs() const {
    FormFieldInputs in;
    in.formText = LineEditBytes(formText_);
    in.name = LineEditBytes(name_);
    in.value = LineEditBytes(value_);
    in.size = LineEditBytes(size_);
    in.maxLength = LineEditBytes(maxLength_);
    in.checked = checked_->isChecked();
    in.src = LineEditBytes(src_);
    in.multiple = multiple_->isChecked();
    in.rows = LineEditBytes(rowCount_);
    in.columns = LineEditBytes(columnCount_);
    return in;
}

void FormFieldPanel::setInputs(const FormFieldInputs& in) {
    SetLineEditBytes(formText_, in.formText);
    SetLineEditBytes(name_, in.name);
    SetLineEditBytes(value_, in.value);
    SetLineEditBytes(size_, in.size);
    SetLineEditBytes(maxLength_, in.maxLength);
    checked_->setChecked(in.checked);
    SetLineEditBytes(src_, in.src);
    multiple_->setChecked(in.multiple);
    SetLineEditBytes(rowCount_, in.rows);
    SetLineEditBytes(columnCount_, in.columns);
}

// Returns the first row, in FormInput order, whose marker is not Hidden. If every row is hidden,
// it returns the insert button. It returns null only before the first choose.
QWidget* FormFieldPanel::firstInput() const {
    if (!state_) return nullptr;
    const FormPanelView view = state_->view();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (view.inputs[i] != FormMarker::Hidden) return rows_[i].input;
    return insert_;
}

// Captions are recomputed each time because view.selectCaptions can change them between the steps
// of a Select.
void FormFieldPanel::refresh() {
    const FormPanelView view = state_ ? state_->view() : FormPanelView{};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const FormMarker marker = view.inputs[i];
        const bool shown = marker != FormMarker::Hidden;
        const InputRow& row = rows_[i];
        row.caption->setText(Text(FormInputCaption(static_cast<FormInput>(i), view.selectCaptions, dialog_)));
        row.caption->setVisible(shown);
        row.input->setVisible(shown);
        row.marker->setText(Text(FormMarkerText(marker)));
        // A marker shows only on a visible row whose marker is not Unmarked.
        row.marker->setVisible(shown && marker != FormMarker::Unmarked);
    }
    // Without a state the insert button stays hidden, even if the default view asks for it.
    insert_->setVisible(state_ && view.insertButton);
    insertOption_->setVisible(view.optionButton);
    doneSelect_->setVisible(view.doneSelectButton);
    // Enter in a box presses the button that writes the next piece.
    if (state_ && view.insertButton)
        insert_->setDefault(true);
    else if (view.optionButton)
        insertOption_->setDefault(true);
    showSample(state_ ? FormSampleOf(state_->type()) : FormSample{});
}

// Deleting a null sample_ on the first call does nothing.
void FormFieldPanel::showSample(const FormSample& sample) {
    delete sample_;
    sample_ = SampleWidget(sample, preview_);
    static_cast<QVBoxLayout*>(preview_->layout())->insertWidget(0, sample_);
    // A None sample stays in the frame but hidden.
    sample_->setVisible(sample.kind != FormSampleKind::None);
}

void FormFieldPanel::focusFirstShown() {
    if (QWidget* first = firstInput()) first->setFocus();
}

// Nothing happens before a type is chosen. InsertFormField writes the field and returns the
// contents the boxes take next.
void FormFieldPanel::insertField() {
    if (!state_) return;
    const FormFieldInputs emptied = InsertFormField(ctx_, *state_, inputs(), dialog_);
    setInputs(emptied);
    refresh();
    // In the Select's Options step the focus goes to the MaxLength box, the same box insertOption
    // returns the focus to.
    if (state_->selectStep() == FormPanelState::SelectStep::Options)
        maxLength_->setFocus();
    else
        focusFirstShown();
}

// Works even without a state. The boxes are rewritten only when InsertSelectOption returns true,
// but the focus moves in either case.
void FormFieldPanel::insertOption() {
    FormFieldInputs in = inputs();
    if (InsertSelectOption(ctx_, in)) setInputs(in);
    maxLength_->setFocus();
}

// Ends the Select through the flow, then shows whatever view the state now gives.
void FormFieldPanel::closeSelect() {
    if (!state_) return;
    CloseSelect(ctx_, *state_);
    refresh();
    focusFirstShown();
}

}  // namespace quillane
