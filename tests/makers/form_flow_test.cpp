/*
 * Tests the steps that put form fields into the active document of a TestApp. Each test starts a
 * new document holding "a[sel]b", and in the expected MarkedText a `|` marks where the caret ends
 * up once an insertion has replaced the selection. InsertFormField hands back the inputs the panel
 * shows next. FormPanelState walks a Select through its start tag, its options and its close.
 * StartForm and FinishForm wrap the fields in a FORM, and app.messages records what each step
 * showed.
 */
#include "makers/form_flow.h"

#include <gtest/gtest.h>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

// NewDocument runs first so that there is an active editor for SetMarkedText to fill.
struct FormFlowTest : ::testing::Test {
    FormFlowTest() {
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), "a[sel]b");
    }
    TestApp app;
};

TEST_F(FormFlowTest, AFieldReplacesTheSelectionAndEveryInputIsEmptied) {
    FormPanelState panel(FormFieldType::Text);
    FormFieldInputs in;
    in.formText = "Name:";
    in.name = "who";
    in.size = "20";
    in.src = "left over";
    in.checked = true;
    in.multiple = true;
    // Even inputs a Text field never uses, such as src and multiple, come back emptied.
    const FormFieldInputs after = InsertFormField(app.ctx, panel, in, FormDialogKind::FormMaker);
    EXPECT_EQ(MarkedText(app.editor()), "aName:<INPUT TYPE=Text NAME=\"who\" SIZE=\"20\"><BR>\r\n|b");
    EXPECT_EQ(after.name, "");
    EXPECT_EQ(after.src, "");
    EXPECT_FALSE(after.checked);
    EXPECT_FALSE(after.multiple);
    EXPECT_TRUE(app.messages.shown.empty());
    // No undo snapshot is taken.
    EXPECT_EQ(app.undo().slot, 0);
    EXPECT_TRUE(app.active() && app.active()->document().modified);
}

TEST_F(FormFlowTest, AMissingNameShowsTheMessageInsertsNothingAndEmptiesTheInputs) {
    FormPanelState panel(FormFieldType::Password);
    FormFieldInputs in;
    in.formText = "Secret:";
    in.value = "v";
    in.size = "8";
    // The field is refused, yet the inputs still come back empty, unlike a refused option, which
    // keeps its inputs.
    const FormFieldInputs after = InsertFormField(app.ctx, panel, in, FormDialogKind::FormElements);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{kPasswordNameMessage});
    EXPECT_EQ(MarkedText(app.editor()), "a[sel]b");
    EXPECT_EQ(after.formText, "");
    EXPECT_EQ(after.value, "");
    EXPECT_EQ(after.size, "");
}

TEST_F(FormFlowTest, SelectInThreeSteps) {
    FormPanelState panel(FormFieldType::Select);
    FormFieldInputs in;
    in.formText = "Dessert:";
    in.name = "d";
    in.multiple = true;
    in = InsertFormField(app.ctx, panel, in, FormDialogKind::FormMaker);
    EXPECT_EQ(panel.selectStep(), FormPanelState::SelectStep::Options);

    // An option without its text is refused and keeps the inputs.
    in.src = "v";
    EXPECT_FALSE(InsertSelectOption(app.ctx, in));
    EXPECT_EQ(in.src, "v");
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{kRequiredAttributeMessage});
    in.src.clear();

    in.maxLength = "Cake";
    EXPECT_TRUE(InsertSelectOption(app.ctx, in));
    in.maxLength = "Pie";
    in.src = "pie";
    in.checked = true;
    // After each accepted option, its option inputs are cleared for the next one.
    EXPECT_TRUE(InsertSelectOption(app.ctx, in));
    EXPECT_EQ(in.maxLength, "");
    EXPECT_EQ(in.src, "");
    EXPECT_FALSE(in.checked);
    CloseSelect(app.ctx, panel);
    EXPECT_EQ(panel.selectStep(), FormPanelState::SelectStep::Closed);
    EXPECT_EQ(MarkedText(app.editor()),
              "aDessert:\r\n<SELECT NAME=\"d\" MULTIPLE>\r\n"
              "<OPTION>Cake\r\n"
              "<OPTION VALUE=\"pie\" SELECTED>Pie\r\n"
              "</SELECT>\r\n|b");
    // The refused option's message is the only one shown.
    EXPECT_EQ(app.messages.shown.size(), 1u);
}

TEST_F(FormFlowTest, ARefusedSelectStartTagStaysAtTheFirstStep) {
    FormPanelState panel(FormFieldType::Select);
    // With no name, the start tag is refused and the panel stays at its first step.
    InsertFormField(app.ctx, panel, {}, FormDialogKind::FormMaker);
    EXPECT_EQ(panel.selectStep(), FormPanelState::SelectStep::StartTag);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{kRequiredAttributeMessage});
}

TEST_F(FormFlowTest, AWholeFormWithTheFormMailScript) {
    FormStartFocus focus = FormStartFocus::Stay;
    FormStartFields start = WithFormMailScript({}, true);
    // Without an email, StartForm writes nothing and asks for the focus to move to the Email
    // field.
    EXPECT_FALSE(StartForm(app.ctx, start, focus));
    EXPECT_EQ(focus, FormStartFocus::Email);
    EXPECT_EQ(MarkedText(app.editor()), "a[sel]b");

    start.email = "me@x.org";
    ASSERT_TRUE(StartForm(app.ctx, start, focus));
    FormPanelState panel(FormFieldType::Submit);
    InsertFormField(app.ctx, panel, {}, FormDialogKind::FormMaker);
    FinishForm(app.ctx);
    EXPECT_EQ(MarkedText(app.editor()),
              "a<FORM METHOD=\"POST\" ACTION=\"formmail.cgi\">\r\n"
              "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
              "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@x.org\">\r\n"
              "<INPUT TYPE=Submit><BR>\r\n"
              "</FORM>|b");
    // The first message comes from the refused start, the second from FinishForm.
    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{kNoFormEmailMessage, kFormDoneMessage}));
    EXPECT_EQ(app.messages.shown.back().buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace quillane
