#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "makers/form_fields.h"

namespace quillane {

// The inputs of the form dialogs' field panel, in their tab order.
enum class FormInput { Name, Value, Multiple, Size, MaxLength, Checked, Src, Rows, Columns, FormText };
inline constexpr std::size_t kFormInputCount = 10;

// How an input shows: hidden, or shown with its "Required" / "Optional"
// marker beside it, or (the Form Text) shown without one.
enum class FormMarker { Hidden, Required, Optional, Unmarked };

// The marker's text; empty for Hidden and Unmarked.
std::string_view FormMarkerText(FormMarker marker);

// What the panel shows at one moment.
struct FormPanelView {
    std::array<FormMarker, kFormInputCount> inputs{};
    // Select relabels MaxLength, Checked and Src as its option's text,
    // Selected box and value.
    bool selectCaptions = false;
    bool insertButton = false;      // Command3
    bool optionButton = false;      // Command6
    bool doneSelectButton = false;  // Command7

    FormMarker marker(FormInput input) const { return inputs[static_cast<std::size_t>(input)]; }
    bool shown(FormInput input) const { return marker(input) != FormMarker::Hidden; }
};

// An input's caption ("MaxLength:", or "Option:" under the Select captions).
std::string_view FormInputCaption(FormInput input, bool selectCaptions, FormDialogKind dialog);

// The field panel's state: the chosen type and, for a Select, how far its
// three steps have gone. Choosing a type (again) starts over; the inputs'
// contents are the dialog's and are not touched by a change of type.
class FormPanelState {
public:
    // StartTag: the insert button writes the SELECT start tag. Options: it
    // has; the options follow. Closed: Done with Select was pressed.
    enum class SelectStep { StartTag, Options, Closed };

    explicit FormPanelState(FormFieldType type) : type_(type) {}

    FormFieldType type() const { return type_; }
    SelectStep selectStep() const { return step_; }

    void choose(FormFieldType type);
    // The insert button wrote its field: a Select goes on to its options.
    void fieldInserted();
    // Done with Select.
    void selectClosed();

    FormPanelView view() const;

private:
    FormFieldType type_;
    SelectStep step_ = SelectStep::StartTag;
};

// The Preview/Example frame's sample of a type; nothing of it is written.
enum class FormSampleKind { None, TextBox, TextArea, List, Password, CheckBoxes, RadioButtons, Button };

struct FormSample {
    FormSampleKind kind = FormSampleKind::None;
    std::string_view prompt;   // the text beside the sample field
    std::string_view content;  // the box's text, or the button's caption
    std::array<std::string_view, 3> items{};
    std::size_t itemCount = 0;
    int chosen = -1;  // the ticked box or selected option, -1 for none
};

FormSample FormSampleOf(FormFieldType type);

}  // namespace quillane
