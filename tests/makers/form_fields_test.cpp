/*
 * Table tests of the form-field text builder. Each FieldCase is built twice, once for the Form
 * Maker and once for the Form Elements dialog. The two expected texts show where the dialogs
 * differ: a space after the Form Text, and the spacing before a TEXTAREA's NAME. Refused inputs
 * must give their message and an empty text under both dialogs. Select options reuse the field
 * inputs: maxLength carries the option text, src its value and checked whether it is selected.
 */
#include "makers/form_fields.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// Short names for the two dialogs that every case is built under.
constexpr FormDialogKind kMaker = FormDialogKind::FormMaker;
constexpr FormDialogKind kElements = FormDialogKind::FormElements;

// `what` labels a failing case in the test output.
struct FieldCase {
    const char* what;
    FormFieldType type;
    FormFieldInputs inputs;
    const char* maker;     // what the Form Maker writes
    const char* elements;  // what the Form Elements dialog writes
};

// Inputs with only a name; every other field keeps its default.
FormFieldInputs Named(std::string name) {
    FormFieldInputs in;
    in.name = std::move(name);
    return in;
}

TEST(FormFieldTypes, ListInTheTypeListOrderWithTheirWrittenNames) {
    const char* names[] = {"Text",     "Textarea", "Select", "Password", "Checkbox",
                           "Radio",    "Image",    "Hidden", "Submit",   "Reset"};
    // ASSERT ends the test on a length mismatch, so names[i] is never read past its end.
    ASSERT_EQ(std::size(names), kFormFieldTypes.size());
    for (std::size_t i = 0; i < kFormFieldTypes.size(); ++i) {
        EXPECT_EQ(FormFieldTypeName(kFormFieldTypes[i]), names[i]);
        // The written name must lead back to the same type.
        EXPECT_EQ(FormFieldTypeNamed(names[i]), kFormFieldTypes[i]);
    }
    // Lookup is case-sensitive, so "text" does not match "Text", and the empty name matches
    // nothing.
    EXPECT_EQ(FormFieldTypeNamed("text"), std::nullopt);
    EXPECT_EQ(FormFieldTypeNamed(""), std::nullopt);
}

TEST(BuildFormField, WritesEachTypeInBothDialogs) {
    // Every input is filled, so each case shows which attributes its type writes and which it
    // drops; Image, for one, keeps only NAME and SRC.
    FormFieldInputs all;
    all.formText = "T";
    all.name = "n";
    all.value = "v";
    all.size = "5";
    all.maxLength = "9";
    all.src = "s.gif";
    all.rows = "3";
    all.columns = "40";
    all.checked = true;
    all.multiple = true;

    FormFieldInputs textLike;
    textLike.formText = "Your name:";
    textLike.name = "who";
    textLike.size = "20";

    // A textarea with no value, so the case checks the empty line between its tags.
    FormFieldInputs area = Named("addr");
    area.rows = "4";
    area.columns = "30";

    FormFieldInputs box = Named("likes");
    box.value = "sci";
    box.formText = "Science";

    const FieldCase cases[] = {
        // Form Text, then the tag; TYPE, NAME, SIZE in that order, values quoted.
        {"text", FormFieldType::Text, textLike, "Your name:<INPUT TYPE=Text NAME=\"who\" SIZE=\"20\"><BR>\r\n",
         "Your name: <INPUT TYPE=Text NAME=\"who\" SIZE=\"20\"><BR>\r\n"},
        {"text, every attribute", FormFieldType::Text, all,
         "T<INPUT TYPE=Text NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n",
         "T <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n"},
        // No Form Text: the Form Elements dialog still writes its space.
        {"text, name only", FormFieldType::Text, Named("a"), "<INPUT TYPE=Text NAME=\"a\"><BR>\r\n",
         " <INPUT TYPE=Text NAME=\"a\"><BR>\r\n"},
        {"password", FormFieldType::Password, all,
         "T<INPUT TYPE=Password NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n",
         "T <INPUT TYPE=Password NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n"},
        // Two spaces before NAME in the Form Maker, one in Form Elements;
        // an empty Value still leaves its line.
        {"textarea, empty value", FormFieldType::Textarea, area,
         "<TEXTAREA  NAME=\"addr\" ROWS=4 COLS=30>\r\n\r\n</TEXTAREA>",
         " <TEXTAREA NAME=\"addr\" ROWS=4 COLS=30>\r\n\r\n</TEXTAREA>"},
        {"textarea", FormFieldType::Textarea, all, "T<TEXTAREA  NAME=\"n\" ROWS=3 COLS=40>\r\nv\r\n</TEXTAREA>",
         "T <TEXTAREA NAME=\"n\" ROWS=3 COLS=40>\r\nv\r\n</TEXTAREA>"},
        // The Form Text follows a check box or radio button.
        {"checkbox", FormFieldType::Checkbox, box, "<INPUT TYPE=Checkbox NAME=\"likes\" VALUE=\"sci\">Science<BR>\r\n",
         "<INPUT TYPE=Checkbox NAME=\"likes\" VALUE=\"sci\">Science<BR>\r\n"},
        {"checkbox, checked", FormFieldType::Checkbox, all, "<INPUT TYPE=Checkbox NAME=\"n\" VALUE=\"v\" CHECKED>T<BR>\r\n",
         "<INPUT TYPE=Checkbox NAME=\"n\" VALUE=\"v\" CHECKED>T<BR>\r\n"},
        {"radio, checked", FormFieldType::Radio, all, "<INPUT TYPE=Radio NAME=\"n\" VALUE=\"v\" CHECKED>T<BR>\r\n",
         "<INPUT TYPE=Radio NAME=\"n\" VALUE=\"v\" CHECKED>T<BR>\r\n"},
        {"select start", FormFieldType::Select, all, "T\r\n<SELECT NAME=\"n\" SIZE=\"5\" MULTIPLE>\r\n",
         "T\r\n<SELECT NAME=\"n\" SIZE=\"5\" MULTIPLE>\r\n"},
        {"select start, name only", FormFieldType::Select, Named("pick"), "\r\n<SELECT NAME=\"pick\">\r\n",
         "\r\n<SELECT NAME=\"pick\">\r\n"},
        // Image and Hidden ignore the Form Text.
        {"image", FormFieldType::Image, all, "<INPUT TYPE=Image NAME=\"n\" SRC=\"s.gif\"><BR>\r\n",
         "<INPUT TYPE=Image NAME=\"n\" SRC=\"s.gif\"><BR>\r\n"},
        {"hidden", FormFieldType::Hidden, all, "<INPUT TYPE=Hidden NAME=\"n\" VALUE=\"v\"><BR>\r\n",
         "<INPUT TYPE=Hidden NAME=\"n\" VALUE=\"v\"><BR>\r\n"},
        {"submit", FormFieldType::Submit, all, "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n",
         "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n"},
        {"submit, nothing typed", FormFieldType::Submit, {}, "<INPUT TYPE=Submit><BR>\r\n",
         "<INPUT TYPE=Submit><BR>\r\n"},
        // Reset: capitals, no line break tag.
        {"reset", FormFieldType::Reset, all, "<INPUT TYPE=RESET VALUE=\"v\">\r\n", "<INPUT TYPE=RESET VALUE=\"v\">\r\n"},
        {"reset, nothing typed", FormFieldType::Reset, {}, "<INPUT TYPE=RESET>\r\n", "<INPUT TYPE=RESET>\r\n"},
        // Texts go in exactly as typed.
        {"verbatim", FormFieldType::Hidden,
         [] {
             // Spaces, a quote and markup characters, to show that nothing is trimmed or escaped.
             FormFieldInputs in = Named(" a\"b ");
             in.value = "<&>";
             return in;
         }(),
         "<INPUT TYPE=Hidden NAME=\" a\"b \" VALUE=\"<&>\"><BR>\r\n",
         "<INPUT TYPE=Hidden NAME=\" a\"b \" VALUE=\"<&>\"><BR>\r\n"},
    };
    // Both dialogs build from the same inputs; when ok() fails, the builder's message is printed
    // beside the case name.
    for (const FieldCase& c : cases) {
        const FormBuild maker = BuildFormField(c.type, c.inputs, kMaker);
        EXPECT_TRUE(maker.ok()) << c.what << ": " << maker.message;
        EXPECT_EQ(maker.text, c.maker) << c.what;
        const FormBuild elements = BuildFormField(c.type, c.inputs, kElements);
        EXPECT_TRUE(elements.ok()) << c.what << ": " << elements.message;
        EXPECT_EQ(elements.text, c.elements) << c.what;
    }
}

struct RefusedCase {
    const char* what;
    FormFieldType type;
    FormFieldInputs inputs;
    const char* message;
};

TEST(BuildFormField, RefusesMissingRequiredInputs) {
    // Each input set below lacks one input that some type needs.
    FormFieldInputs areaNoRows = Named("a");
    areaNoRows.columns = "4";
    FormFieldInputs areaNoColumns = Named("a");
    areaNoColumns.rows = "4";
    // No name; value, src and formText are set to show that none of them stands in for it.
    FormFieldInputs valueOnly;
    valueOnly.value = "v";
    valueOnly.src = "s.gif";
    valueOnly.formText = "T";
    FormFieldInputs nameOnly = Named("n");

    // Password is the only type here with a message of its own.
    const RefusedCase cases[] = {
        {"text", FormFieldType::Text, valueOnly, kRequiredAttributeMessage},
        {"password", FormFieldType::Password, valueOnly, kPasswordNameMessage},
        {"textarea name", FormFieldType::Textarea, valueOnly, kRequiredAttributeMessage},
        {"textarea rows", FormFieldType::Textarea, areaNoRows, kRequiredAttributeMessage},
        {"textarea columns", FormFieldType::Textarea, areaNoColumns, kRequiredAttributeMessage},
        {"checkbox name", FormFieldType::Checkbox, valueOnly, kRequiredAttributeMessage},
        {"checkbox value", FormFieldType::Checkbox, nameOnly, kRequiredAttributeMessage},
        {"radio value", FormFieldType::Radio, nameOnly, kRequiredAttributeMessage},
        {"select", FormFieldType::Select, valueOnly, kRequiredAttributeMessage},
        {"image name", FormFieldType::Image, valueOnly, kRequiredAttributeMessage},
        {"image src", FormFieldType::Image, nameOnly, kRequiredAttributeMessage},
        {"hidden name", FormFieldType::Hidden, valueOnly, kRequiredAttributeMessage},
        {"hidden value", FormFieldType::Hidden, nameOnly, kRequiredAttributeMessage},
    };
    // Both dialogs must refuse alike and give no text at all.
    for (const RefusedCase& c : cases)
        for (FormDialogKind dialog : {kMaker, kElements}) {
            const FormBuild built = BuildFormField(c.type, c.inputs, dialog);
            EXPECT_EQ(built.message, c.message) << c.what;
            EXPECT_EQ(built.text, "") << c.what;
        }
}

// An empty value leaves VALUE out, and spaces inside the option text or the value are kept as
// typed.
TEST(BuildSelectOption, WritesValueAndSelectedOnlyWhenGiven) {
    struct OptionCase {
        const char* option;
        const char* value;
        bool selected;
        const char* text;
    } cases[] = {
        {"Chocolate Cake", "", false, "<OPTION>Chocolate Cake\r\n"},
        {"Apple Pie", "pie", true, "<OPTION VALUE=\"pie\" SELECTED>Apple Pie\r\n"},
        {"Apple Pie", "", true, "<OPTION SELECTED>Apple Pie\r\n"},
        {" x ", "a b", false, "<OPTION VALUE=\"a b\"> x \r\n"},
    };
    for (const OptionCase& c : cases) {
        FormFieldInputs in;
        // The option text lives in maxLength, the value in src and the selection in checked.
        in.maxLength = c.option;
        in.src = c.value;
        in.checked = c.selected;
        const FormBuild built = BuildSelectOption(in);
        EXPECT_TRUE(built.ok()) << c.option;
        EXPECT_EQ(built.text, c.text);
    }
}

TEST(BuildSelectOption, NeedsTheOptionText) {
    // Name and value are set, but without an option text in maxLength the option is refused.
    FormFieldInputs in = Named("n");
    in.src = "v";
    in.checked = true;
    const FormBuild built = BuildSelectOption(in);
    EXPECT_EQ(built.message, kRequiredAttributeMessage);
    EXPECT_EQ(built.text, "");
}

TEST(AfterSelectOption, ClearsTheOptionInputsOnly) {
    FormFieldInputs in = Named("n");
    in.maxLength = "opt";
    in.src = "v";
    in.checked = true;
    in.multiple = true;
    in.formText = "T";
    // Only the option's own inputs are cleared; name, multiple and formText stay, so the next
    // option goes into the same select.
    const FormFieldInputs after = AfterSelectOption(in);
    EXPECT_EQ(after.maxLength, "");
    EXPECT_EQ(after.src, "");
    EXPECT_FALSE(after.checked);
    EXPECT_EQ(after.name, "n");
    EXPECT_TRUE(after.multiple);
    EXPECT_EQ(after.formText, "T");
}

}  // namespace
}  // namespace quillane
