/*
 * Turns the field panel's inputs into HTML text for one form field or one Select option.
 * BuildFormField dispatches by type to a helper that checks the type's required inputs first; a
 * FormBuild then carries either a message with empty text or text with an empty message. Optional
 * attributes are left out while empty, so only typed values appear. FormFieldTypeName supplies the
 * names used both in the type list and after TYPE=, and FormFieldTypeNamed reverses it by
 * searching kFormFieldTypes.
 */
#include "makers/form_fields.h"

namespace quillane {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string Quoted(std::string_view attribute, const std::string& value) {
    // The leading space lets pieces be appended straight after a tag name: Quoted("NAME", "q")
    // gives ` NAME="q"`.
    std::string out = " ";
    out += attribute;
    out += "=\"";
    out += value;
    out += '"';
    return out;
}

// An optional attribute is left out while its input is empty.
std::string OptionalQuoted(std::string_view attribute, const std::string& value) {
    return value.empty() ? std::string() : Quoted(attribute, value);
}

std::string TypePart(FormFieldType type) {
    std::string out = " TYPE=";
    // The name goes in unquoted and as listed, e.g. " TYPE=Checkbox".
    out += FormFieldTypeName(type);
    return out;
}

// An empty text with a non-empty message makes ok() false.
FormBuild Refused(const char* message) { return {message, {}}; }

// Text and Password: Form Text, then the INPUT tag.
FormBuild TextInput(FormFieldType type, const FormFieldInputs& in, FormDialogKind dialog) {
    if (in.name.empty())
        return Refused(type == FormFieldType::Password ? kPasswordNameMessage : kRequiredAttributeMessage);
    std::string out = in.formText;
    if (dialog == FormDialogKind::FormElements) out += ' ';
    // Example: Text, name "q", size "20", the rest empty, gives `<INPUT TYPE=Text NAME="q"
    // SIZE="20"><BR>` and a CR LF.
    out += "<INPUT" + TypePart(type) + Quoted("NAME", in.name) + OptionalQuoted("VALUE", in.value) +
           OptionalQuoted("SIZE", in.size) + OptionalQuoted("MAXLENGTH", in.maxLength) + "><BR>";
    out += kCrLf;
    return {{}, out};
}

FormBuild Textarea(const FormFieldInputs& in, FormDialogKind dialog) {
    if (in.name.empty() || in.rows.empty() || in.columns.empty()) return Refused(kRequiredAttributeMessage);
    // The Form Maker writes "<TEXTAREA " before NAME's own leading space.
    std::string out = in.formText;
    // In the Form Elements dialog the space goes before the tag, so only NAME's own space follows
    // it.
    out += dialog == FormDialogKind::FormElements ? " <TEXTAREA" : "<TEXTAREA ";
    // ROWS and COLS are unquoted and always present, since both were checked above.
    out += Quoted("NAME", in.name) + " ROWS=" + in.rows + " COLS=" + in.columns + ">";
    out += kCrLf;
    // The value sits on its own line between two CR LF; unlike the INPUT fields, no line break
    // follows the end tag.
    out += in.value;
    out += kCrLf;
    out += "</TEXTAREA>";
    return {{}, out};
}

// Checkbox and Radio: the Form Text follows the field.
FormBuild Tickable(FormFieldType type, const FormFieldInputs& in) {
    // A Checkbox or Radio needs a value as well as a name.
    if (in.name.empty() || in.value.empty()) return Refused(kRequiredAttributeMessage);
    std::string out = "<INPUT" + TypePart(type) + Quoted("NAME", in.name) + Quoted("VALUE", in.value);
    if (in.checked) out += " CHECKED";
    // The Form Text sits between the tag and <BR>, so it reads as the field's label.
    out += ">" + in.formText + "<BR>";
    out += kCrLf;
    return {{}, out};
}

FormBuild SelectStart(const FormFieldInputs& in) {
    if (in.name.empty()) return Refused(kRequiredAttributeMessage);
    // Only the start tag is written here; the OPTION lines come from BuildSelectOption and the end
    // tag from kSelectEndText.
    std::string out = in.formText;
    out += kCrLf;
    out += "<SELECT" + Quoted("NAME", in.name) + OptionalQuoted("SIZE", in.size);
    if (in.multiple) out += " MULTIPLE";
    out += ">";
    out += kCrLf;
    return {{}, out};
}

// Image, Hidden and Submit: a plain INPUT tag; the Form Text is not used.
FormBuild PlainInput(FormFieldType type, std::string nameAndRest) {
    // The caller builds nameAndRest from Quoted pieces, each with its own leading space.
    std::string out = "<INPUT" + TypePart(type) + nameAndRest + "><BR>";
    out += kCrLf;
    return {{}, out};
}

}  // namespace

std::string_view FormFieldTypeName(FormFieldType type) {
    switch (type) {
        case FormFieldType::Text: return "Text";
        case FormFieldType::Textarea: return "Textarea";
        case FormFieldType::Select: return "Select";
        case FormFieldType::Password: return "Password";
        case FormFieldType::Checkbox: return "Checkbox";
        case FormFieldType::Radio: return "Radio";
        case FormFieldType::Image: return "Image";
        case FormFieldType::Hidden: return "Hidden";
        case FormFieldType::Submit: return "Submit";
        case FormFieldType::Reset: return "Reset";
    }
    // Reached only for a value outside the enumerators; the empty name then matches nothing in
    // FormFieldTypeNamed.
    return {};
}

std::optional<FormFieldType> FormFieldTypeNamed(std::string_view name) {
    for (FormFieldType type : kFormFieldTypes)
        if (FormFieldTypeName(type) == name) return type;
    return std::nullopt;
}

FormBuild BuildFormField(FormFieldType type, const FormFieldInputs& in, FormDialogKind dialog) {
    switch (type) {
        case FormFieldType::Text:
        case FormFieldType::Password: return TextInput(type, in, dialog);
        case FormFieldType::Textarea: return Textarea(in, dialog);
        case FormFieldType::Checkbox:
        case FormFieldType::Radio: return Tickable(type, in);
        case FormFieldType::Select: return SelectStart(in);
        case FormFieldType::Image:
            if (in.name.empty() || in.src.empty()) return Refused(kRequiredAttributeMessage);
            return PlainInput(type, Quoted("NAME", in.name) + Quoted("SRC", in.src));
        case FormFieldType::Hidden:
            if (in.name.empty() || in.value.empty()) return Refused(kRequiredAttributeMessage);
            return PlainInput(type, Quoted("NAME", in.name) + Quoted("VALUE", in.value));
        case FormFieldType::Submit:
            return PlainInput(type, OptionalQuoted("NAME", in.name) + OptionalQuoted("VALUE", in.value));
        case FormFieldType::Reset: {
            // Reset spells its type in capitals instead of using TypePart, requires nothing and
            // has no <BR>.
            std::string out = "<INPUT TYPE=RESET" + OptionalQuoted("VALUE", in.value) + ">";
            out += kCrLf;
            return {{}, out};
        }
    }
    return {};
}

FormBuild BuildSelectOption(const FormFieldInputs& in) {
    // MaxLength holds the option text here and is the only required input; src, the value, is
    // optional.
    if (in.maxLength.empty()) return Refused(kRequiredAttributeMessage);
    std::string out = "<OPTION" + OptionalQuoted("VALUE", in.src);
    if (in.checked) out += " SELECTED";
    // Example: text "Pie", src "p", checked gives `<OPTION VALUE="p" SELECTED>Pie` and a CR LF,
    // with no end tag.
    out += ">" + in.maxLength;
    out += kCrLf;
    return {{}, out};
}

FormFieldInputs AfterSelectOption(FormFieldInputs inputs) {
    // Name, size and the other inputs are kept, so the next option goes into the same Select.
    inputs.maxLength.clear();
    inputs.src.clear();
    inputs.checked = false;
    return inputs;
}

}  // namespace quillane
