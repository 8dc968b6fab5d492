/*
 * Decides what the form dialogs' field panel shows. kTypeInputs gives each type a marker for every
 * one of the ten inputs, indexed by FormInput. FormPanelState records the type and a Select's
 * step, and view() combines the row with that step to pick the inputs and buttons. The caption and
 * marker functions supply the labels, and FormSampleOf supplies the preview frame's sample for a
 * type.
 */
#include "makers/form_panel.h"

namespace quillane {

namespace {

// One-letter aliases keep the table rows short enough to read column by column.
constexpr FormMarker R = FormMarker::Required;
constexpr FormMarker O = FormMarker::Optional;
constexpr FormMarker U = FormMarker::Unmarked;

// The markers sit at the positions of the FormInput enumerators, so view.marker(input) reads this
// array directly.
struct TypeInputs {
    FormFieldType type;
    // Name, Value, Multiple, Size, MaxLength, Checked, Src, Rows, Columns, FormText
    std::array<FormMarker, kFormInputCount> inputs;
};

constexpr FormMarker H = FormMarker::Hidden;

// The inputs each type shows. A Select shows its option inputs from the
// start, and the Form Text its start tag is preceded by.
constexpr std::array kTypeInputs = {
    TypeInputs{FormFieldType::Text, {R, O, H, O, O, H, H, H, H, U}},
    TypeInputs{FormFieldType::Textarea, {R, O, H, H, H, H, H, R, R, U}},
    TypeInputs{FormFieldType::Select, {R, H, O, O, R, O, O, H, H, U}},
    TypeInputs{FormFieldType::Password, {R, O, H, O, O, H, H, H, H, U}},
    TypeInputs{FormFieldType::Checkbox, {R, R, H, H, H, O, H, H, H, U}},
    TypeInputs{FormFieldType::Radio, {R, R, H, H, H, O, H, H, H, U}},
    TypeInputs{FormFieldType::Image, {R, H, H, H, H, H, R, H, H, H}},
    TypeInputs{FormFieldType::Hidden, {R, R, H, H, H, H, H, H, H, H}},
    TypeInputs{FormFieldType::Submit, {O, O, H, H, H, H, H, H, H, H}},
    TypeInputs{FormFieldType::Reset, {H, O, H, H, H, H, H, H, H, H}},
};

// Indexes by the enumerator's value, matching the table's order.
void Hide(FormPanelView& view, FormInput input) { view.inputs[static_cast<std::size_t>(input)] = FormMarker::Hidden; }

}  // namespace

std::string_view FormMarkerText(FormMarker marker) {
    switch (marker) {
        case FormMarker::Required: return "Required";
        case FormMarker::Optional: return "Optional";
        case FormMarker::Hidden:
        // Hidden and Unmarked fall through to the empty text.
        case FormMarker::Unmarked: break;
    }
    return {};
}

std::string_view FormInputCaption(FormInput input, bool selectCaptions, FormDialogKind dialog) {
    switch (input) {
        case FormInput::Name: return "Name:";
        case FormInput::Value: return "Value:";
        case FormInput::Multiple: return "Multiple:";
        case FormInput::Size: return "Size:";
        // Under the Select captions MaxLength, Checked and Src carry the option's text, Selected
        // box and value.
        case FormInput::MaxLength: return selectCaptions ? "Option:" : "MaxLength:";
        case FormInput::Checked: return selectCaptions ? "Selected:" : "Checked:";
        case FormInput::Src: return selectCaptions ? "Value:" : "Src:";
        case FormInput::Rows: return "Rows:";
        case FormInput::Columns: return "Columns:";
        case FormInput::FormText:
            return dialog == FormDialogKind::FormElements
                       ? "Form Text (text to accompany/precede the Form element):"
                       : "Form Text (text to accompany/precede the Form input field):";
    }
    return {};
}

void FormPanelState::choose(FormFieldType type) {
    type_ = type;
    // Choosing even the same type again resets a Select to its start tag.
    step_ = SelectStep::StartTag;
}

void FormPanelState::fieldInserted() {
    // Moves only from StartTag; later presses and other types leave the step unchanged.
    if (type_ == FormFieldType::Select && step_ == SelectStep::StartTag) step_ = SelectStep::Options;
}

void FormPanelState::selectClosed() {
    // Closed can be reached from any step of a Select.
    if (type_ == FormFieldType::Select) step_ = SelectStep::Closed;
}

FormPanelView FormPanelState::view() const {
    FormPanelView view;
    // If no row matched, the array stays value-initialized, which is Hidden for every input.
    for (const TypeInputs& row : kTypeInputs)
        if (row.type == type_) view.inputs = row.inputs;
    view.insertButton = true;
    if (type_ != FormFieldType::Select) return view;

    view.selectCaptions = true;
    view.optionButton = true;
    view.doneSelectButton = true;
    // At StartTag a Select shows its start-tag and option inputs with all three buttons.
    if (step_ == SelectStep::StartTag) return view;
    // Past the start tag only the option inputs are left.
    for (FormInput input : {FormInput::Name, FormInput::Value, FormInput::Size, FormInput::Multiple,
                            FormInput::FormText})
        Hide(view, input);
    view.insertButton = false;
    // Options keeps Done with Select; Closed leaves only the option button.
    view.doneSelectButton = step_ == SelectStep::Options;
    return view;
}

FormSample FormSampleOf(FormFieldType type) {
    constexpr std::string_view kWhich = "Which do you like better?";
    switch (type) {
        // Fields in order: kind, prompt, content, items, itemCount, chosen; -1 means nothing is
        // ticked or selected.
        case FormFieldType::Text: return {FormSampleKind::TextBox, "Enter your name:", "", {}, 0, -1};
        case FormFieldType::Textarea:
            return {FormSampleKind::TextArea, "Enter your address:", "34 Dover Road\r\nNew York, NY 00000", {}, 0, -1};
        case FormFieldType::Select:
            return {FormSampleKind::List, kWhich, "", {"Chocolate Cake", "Apple Pie", "Oatmeal Cookies"}, 3, -1};
        case FormFieldType::Password: return {FormSampleKind::Password, "Enter Password:", "********", {}, 0, -1};
        // chosen 1 ticks "Science"; the Radio sample below selects its first item.
        case FormFieldType::Checkbox: return {FormSampleKind::CheckBoxes, kWhich, "", {"History", "Science"}, 2, 1};
        case FormFieldType::Radio:
            return {FormSampleKind::RadioButtons, kWhich, "", {"Chocolate Cake", "Strawberry Ice Cream"}, 2, 0};
        case FormFieldType::Submit:
            return {FormSampleKind::Button, "Press this button to submit this form!", "Submit!", {}, 0, -1};
        case FormFieldType::Reset:
            return {FormSampleKind::Button, "Click this to reset all form values to zero.", "Reset!", {}, 0, -1};
        case FormFieldType::Image:
        case FormFieldType::Hidden: break;
    }
    // Image and Hidden get the default sample, kind None.
    return {};
}

}  // namespace quillane
