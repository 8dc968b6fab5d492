#pragma once
#include <string>

namespace quillane {

// The Form Maker's first page (Picture1).
enum class FormMethod { None, Get, Post };

struct FormStartFields {
    FormMethod method = FormMethod::None;  // Option3 GET, Option4 POST
    std::string action;                    // Text2
    bool useFormMailScript = false;        // Check4
    std::string email;                     // Text7, read only while Check4 is ticked
};

// Where a refused first page puts the focus.
enum class FormStartFocus { Stay, Action, Email };

struct FormStartBuild {
    std::string message;  // not empty: refused, nothing inserted
    FormStartFocus focus = FormStartFocus::Stay;
    std::string text;  // the FORM start tag and, for the form-mail script, its two hidden fields

    bool ok() const { return message.empty(); }
};

inline constexpr const char* kNoFormMethodMessage = "Choose a Form Method.";
inline constexpr const char* kNoFormActionMessage = "Input a Form Action in the text box.";
inline constexpr const char* kNoFormEmailMessage = "Enter your email address in the box below.";

// "&Next >>" (Command4).
FormStartBuild BuildFormStart(const FormStartFields& fields);

// Ticking Check4 fills in the script and POST; clearing it empties the
// action and the method. The e-mail address is kept either way.
inline constexpr const char* kFormMailScript = "formmail.cgi";
FormStartFields WithFormMailScript(FormStartFields fields, bool ticked);

// "&Done with Form": the end tag (no line break), then the message.
inline constexpr const char* kFormEndText = "</FORM>";
inline constexpr const char* kFormDoneMessage =
    "To implement this Form correctly, please refer to the Forms topic found in the Quillane help file\n"
    "or read the instruct.html file found in the Quillane\\Forms directory.";

}  // namespace quillane
