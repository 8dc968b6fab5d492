/*
 * Checks the Form Maker's first page in a fixed order and either refuses with a message and a
 * focus target or builds the FORM start tag. WithFormMailScript ties the script checkbox to the
 * action and method inputs.
 */
#include "makers/form_start.h"

namespace quillane {

FormStartBuild BuildFormStart(const FormStartFields& fields) {
    // The first failing check wins: no method, then no action, then a missing e-mail address only
    // when the script is used.
    if (fields.method == FormMethod::None) return {kNoFormMethodMessage, FormStartFocus::Stay, {}};
    if (fields.action.empty()) return {kNoFormActionMessage, FormStartFocus::Action, {}};
    if (fields.useFormMailScript && fields.email.empty()) return {kNoFormEmailMessage, FormStartFocus::Email, {}};

    std::string text = "<FORM METHOD=\"";
    text += fields.method == FormMethod::Get ? "GET" : "POST";
    // The action is written as typed, inside quotes.
    text += "\" ACTION=\"" + fields.action + "\">\r\n";
    if (fields.useFormMailScript) {
        text += "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n";
        text += "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"" + fields.email + "\">\r\n";
    }
    return {{}, FormStartFocus::Stay, text};
}

FormStartFields WithFormMailScript(FormStartFields fields, bool ticked) {
    fields.useFormMailScript = ticked;
    if (ticked) {
        // Ticking overwrites any typed action and method.
        fields.action = kFormMailScript;
        fields.method = FormMethod::Post;
    } else {
        fields.action.clear();
        // "clears POST": a chosen GET stays.
        if (fields.method == FormMethod::Post) fields.method = FormMethod::None;
    }
    return fields;
}

}  // namespace quillane
