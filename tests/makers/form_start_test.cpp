/*
 * Tests the start of a form. BuildFormStart checks the typed fields in the order method, action,
 * email. At the first failure it returns that step's message and the box to focus, with no text.
 * When all checks pass it writes the FORM tag, plus two hidden inputs when the mail script box is
 * ticked. WithFormMailScript is how ticking and clearing that box changes the other fields.
 */
#include "makers/form_start.h"

#include <gtest/gtest.h>

namespace quillane {
namespace {

// A missing method is reported first, even when an action is typed and the box is ticked. It keeps
// the focus where it is (Stay), while the later failures move focus to the box to fix.
TEST(BuildFormStart, ChecksMethodThenActionThenEmail) {
    struct Case {
        FormStartFields fields;
        const char* message;
        FormStartFocus focus;
    } cases[] = {
        {{FormMethod::None, "", false, ""}, kNoFormMethodMessage, FormStartFocus::Stay},
        {{FormMethod::None, "x.cgi", true, ""}, kNoFormMethodMessage, FormStartFocus::Stay},
        {{FormMethod::Get, "", false, ""}, kNoFormActionMessage, FormStartFocus::Action},
        {{FormMethod::Post, "", true, ""}, kNoFormActionMessage, FormStartFocus::Action},
        {{FormMethod::Post, "formmail.cgi", true, ""}, kNoFormEmailMessage, FormStartFocus::Email},
    };
    for (const Case& c : cases) {
        const FormStartBuild built = BuildFormStart(c.fields);
        EXPECT_EQ(built.message, c.message);
        EXPECT_EQ(built.focus, c.focus) << c.message;
        // A failing check never yields partial text.
        EXPECT_EQ(built.text, "");
    }
}

TEST(BuildFormStart, WritesTheFormTagAndTheScriptsHiddenFields) {
    struct Case {
        FormStartFields fields;
        const char* text;
    } cases[] = {
        {{FormMethod::Get, "/cgi-bin/a.pl", false, ""}, "<FORM METHOD=\"GET\" ACTION=\"/cgi-bin/a.pl\">\r\n"},
        // An address typed while the box is unticked is not used.
        {{FormMethod::Post, "a b", false, "me@x.org"}, "<FORM METHOD=\"POST\" ACTION=\"a b\">\r\n"},
        {{FormMethod::Post, "formmail.cgi", true, "me@x.org"},
         "<FORM METHOD=\"POST\" ACTION=\"formmail.cgi\">\r\n"
         "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
         "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@x.org\">\r\n"},
        // The script with GET chosen afterwards.
        {{FormMethod::Get, "formmail.cgi", true, "a\"b"},
         "<FORM METHOD=\"GET\" ACTION=\"formmail.cgi\">\r\n"
         "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
         "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"a\"b\">\r\n"},
    };
    for (const Case& c : cases) {
        const FormStartBuild built = BuildFormStart(c.fields);
        EXPECT_TRUE(built.ok()) << built.message;
        EXPECT_EQ(built.text, c.text);
    }
}

// Ticking sets POST and the mail script's action and leaves the typed address alone. Clearing
// resets the method to None and empties the action.
TEST(WithFormMailScript, TickingFillsInClearingEmpties) {
    FormStartFields typed{FormMethod::Get, "mine.cgi", false, "me@x.org"};
    const FormStartFields ticked = WithFormMailScript(typed, true);
    EXPECT_EQ(ticked.method, FormMethod::Post);
    EXPECT_EQ(ticked.action, "formmail.cgi");
    EXPECT_TRUE(ticked.useFormMailScript);
    EXPECT_EQ(ticked.email, "me@x.org");

    const FormStartFields cleared = WithFormMailScript(ticked, false);
    EXPECT_EQ(cleared.method, FormMethod::None);
    EXPECT_EQ(cleared.action, "");
    EXPECT_FALSE(cleared.useFormMailScript);

    // Clearing takes POST away, not a GET chosen since.
    FormStartFields get = ticked;
    // The method is changed to GET on a copy of the ticked fields, so the clear below acts on GET
    // rather than POST.
    get.method = FormMethod::Get;
    EXPECT_EQ(WithFormMailScript(get, false).method, FormMethod::Get);
}

}  // namespace
}  // namespace quillane
