#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The field types of the form dialogs, in the order of the Form Maker's type
// list (Combo1).
enum class FormFieldType { Text, Textarea, Select, Password, Checkbox, Radio, Image, Hidden, Submit, Reset };

inline constexpr std::array kFormFieldTypes = {
    FormFieldType::Text,     FormFieldType::Textarea, FormFieldType::Select, FormFieldType::Password,
    FormFieldType::Checkbox, FormFieldType::Radio,    FormFieldType::Image,  FormFieldType::Hidden,
    FormFieldType::Submit,   FormFieldType::Reset};

// The type's name as listed and as written after TYPE= ("Text", "Checkbox").
std::string_view FormFieldTypeName(FormFieldType type);
// The type of a listed name, exact spelling only.
std::optional<FormFieldType> FormFieldTypeNamed(std::string_view name);

// The two dialogs that share the field panel. The Form Elements dialog puts
// one space between the Form Text and a Text, Password or Textarea field.
enum class FormDialogKind { FormMaker, FormElements };

// The field panel's inputs, as typed. Select reuses three of them for its
// options: maxLength holds the option text, src the option's value and
// checked its Selected box.
struct FormFieldInputs {
    std::string formText;   // Text1
    std::string name;       // Nametxt
    std::string value;      // Value; a Textarea's initial content
    std::string size;       // Size
    std::string maxLength;  // Maxlength; a Select's option text
    bool checked = false;   // CheckedVal / checked; a Select option's Selected
    std::string src;        // Src; a Select option's value
    bool multiple = false;  // Check3
    std::string rows;       // Text4
    std::string columns;    // Text5
};

// What a button of the form dialogs yields: a message (shown, nothing
// inserted) or the text that replaces the selection.
struct FormBuild {
    std::string message;  // not empty: refused
    std::string text;

    bool ok() const { return message.empty(); }
};

inline constexpr const char* kRequiredAttributeMessage = "Please enter required attribute.";
inline constexpr const char* kPasswordNameMessage = "Please enter Name text.";

// The insert button (Command3): the field of that type, or the SELECT start
// tag for a Select.
FormBuild BuildFormField(FormFieldType type, const FormFieldInputs& inputs, FormDialogKind dialog);
// Insert Option (Command6): one OPTION line of a Select.
FormBuild BuildSelectOption(const FormFieldInputs& inputs);
// Done with Select (Command7).
inline constexpr const char* kSelectEndText = "</SELECT>\r\n";

// The inputs after any press of the insert button: all of them emptied.
inline FormFieldInputs EmptiedFormInputs() { return {}; }
// The inputs after an option was inserted: option text, value and Selected
// cleared, the rest kept.
FormFieldInputs AfterSelectOption(FormFieldInputs inputs);

}  // namespace quillane
