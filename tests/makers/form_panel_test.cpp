/*
 * Tests the form field panel. FormPanelState turns a chosen field type into a FormPanelView. Each
 * view's input markers are compared as a ten-letter row, and its caption and button flags are
 * checked. Select is the only type that moves through steps: inserting its start tag moves it to
 * an option step, and closing the select takes away the done button. Choosing a type again resets
 * the step. The captions, the marker texts and the example that FormSampleOf gives for each type
 * are checked on their own.
 */
#include "makers/form_panel.h"

#include <gtest/gtest.h>

#include <string>

namespace quillane {
namespace {

// The view as a row of letters in the FormInput order (Name, Value,
// Multiple, Size, MaxLength, Checked, Src, Rows, Columns, FormText):
// R required, O optional, U shown without a marker, - hidden.
std::string Row(const FormPanelView& view) {
    // One letter per entry of view.inputs, in that order; any marker other than the three named
    // ones is written as '-'.
    std::string out;
    for (FormMarker m : view.inputs) out += m == FormMarker::Required   ? 'R'
                                            : m == FormMarker::Optional ? 'O'
                                            : m == FormMarker::Unmarked ? 'U'
                                                                        : '-';
    return out;
}

// Each type is built fresh and checked once, right after construction, before any insert.
TEST(FormPanelState, ShowsEachTypesInputsWithTheirMarkers) {
    struct Case {
        FormFieldType type;
        const char* row;
    } cases[] = {
        {FormFieldType::Text, "RO-OO----U"},     {FormFieldType::Textarea, "RO-----RRU"},
        {FormFieldType::Select, "R-OORO O--U"},  {FormFieldType::Password, "RO-OO----U"},
        {FormFieldType::Checkbox, "RR---O---U"}, {FormFieldType::Radio, "RR---O---U"},
        {FormFieldType::Image, "R-----R---"},    {FormFieldType::Hidden, "RR--------"},
        {FormFieldType::Submit, "OO--------"},   {FormFieldType::Reset, "-O--------"},
    };
    for (const Case& c : cases) {
        std::string expected = c.row;
        // The Select row is written with a space only to split it for reading; erasing it leaves
        // the ten letters "R-OOROO--U".
        std::erase(expected, ' ');
        FormPanelState state(c.type);
        const FormPanelView view = state.view();
        EXPECT_EQ(Row(view), expected) << FormFieldTypeName(c.type);
        // Every type starts with the insert button shown; only Select also shows its captions, the
        // option button and the done button.
        EXPECT_TRUE(view.insertButton);
        const bool select = c.type == FormFieldType::Select;
        EXPECT_EQ(view.selectCaptions, select);
        EXPECT_EQ(view.optionButton, select);
        EXPECT_EQ(view.doneSelectButton, select);
    }
}

TEST(FormPanelState, SelectGoesFromStartTagToOptionsToClosed) {
    FormPanelState state(FormFieldType::Select);
    EXPECT_EQ(state.selectStep(), FormPanelState::SelectStep::StartTag);

    // Inserting the Select start tag moves the state from StartTag to Options, where the row and
    // buttons change.
    state.fieldInserted();
    EXPECT_EQ(state.selectStep(), FormPanelState::SelectStep::Options);
    FormPanelView options = state.view();
    // Only the option's text, Selected box and value are left.
    EXPECT_EQ(Row(options), "----ROO---");
    EXPECT_TRUE(options.selectCaptions);
    EXPECT_FALSE(options.insertButton);
    EXPECT_TRUE(options.optionButton);
    EXPECT_TRUE(options.doneSelectButton);

    // A second start tag cannot follow: the step stays.
    state.fieldInserted();
    EXPECT_EQ(state.selectStep(), FormPanelState::SelectStep::Options);

    // Closing the select keeps the option row and the option button but takes away the done
    // button.
    state.selectClosed();
    const FormPanelView closed = state.view();
    EXPECT_EQ(Row(closed), "----ROO---");
    EXPECT_FALSE(closed.insertButton);
    EXPECT_TRUE(closed.optionButton);
    EXPECT_FALSE(closed.doneSelectButton);

    // Choosing a type again starts over, Select included.
    state.choose(FormFieldType::Select);
    EXPECT_EQ(state.selectStep(), FormPanelState::SelectStep::StartTag);
    EXPECT_TRUE(state.view().insertButton);
    state.fieldInserted();
    // After a Select start tag has been inserted, choosing Text gives Text's own row and the
    // insert button, not the option row.
    state.choose(FormFieldType::Text);
    EXPECT_EQ(Row(state.view()), "RO-OO----U");
    EXPECT_TRUE(state.view().insertButton);
}

TEST(FormPanelState, OtherTypesHaveNoSteps) {
    // Neither fieldInserted nor selectClosed moves a non-Select type off StartTag, so insert stays
    // available.
    FormPanelState state(FormFieldType::Text);
    state.fieldInserted();
    state.selectClosed();
    EXPECT_EQ(state.selectStep(), FormPanelState::SelectStep::StartTag);
    EXPECT_TRUE(state.view().insertButton);
}

TEST(FormInputCaption, SelectRelabelsTheBoxesItBorrows) {
    // The second argument tells whether the Select captions apply: MaxLength, Checked and Src then
    // take option captions, while Multiple keeps its own. The dialog kind changes only the
    // FormText caption.
    constexpr FormDialogKind kMaker = FormDialogKind::FormMaker;
    EXPECT_EQ(FormInputCaption(FormInput::MaxLength, false, kMaker), "MaxLength:");
    EXPECT_EQ(FormInputCaption(FormInput::Checked, false, kMaker), "Checked:");
    EXPECT_EQ(FormInputCaption(FormInput::Src, false, kMaker), "Src:");
    EXPECT_EQ(FormInputCaption(FormInput::MaxLength, true, kMaker), "Option:");
    EXPECT_EQ(FormInputCaption(FormInput::Checked, true, kMaker), "Selected:");
    EXPECT_EQ(FormInputCaption(FormInput::Src, true, kMaker), "Value:");
    EXPECT_EQ(FormInputCaption(FormInput::Multiple, true, kMaker), "Multiple:");
    EXPECT_EQ(FormInputCaption(FormInput::FormText, false, kMaker),
              "Form Text (text to accompany/precede the Form input field):");
    EXPECT_EQ(FormInputCaption(FormInput::FormText, false, FormDialogKind::FormElements),
              "Form Text (text to accompany/precede the Form element):");
    EXPECT_EQ(FormMarkerText(FormMarker::Required), "Required");
    EXPECT_EQ(FormMarkerText(FormMarker::Optional), "Optional");
    // Unmarked gives an empty text, matching the 'U' that Row writes for an input shown without a
    // marker.
    EXPECT_EQ(FormMarkerText(FormMarker::Unmarked), "");
}

TEST(FormSampleOf, GivesEachTypesExample) {
    const FormSample area = FormSampleOf(FormFieldType::Textarea);
    EXPECT_EQ(area.kind, FormSampleKind::TextArea);
    EXPECT_EQ(area.prompt, "Enter your address:");
    // The textarea example's line break is CRLF.
    EXPECT_EQ(area.content, "34 Dover Road\r\nNew York, NY 00000");

    const FormSample list = FormSampleOf(FormFieldType::Select);
    // ASSERT stops the test before items[2] is read if fewer than three items came back.
    ASSERT_EQ(list.itemCount, 3u);
    EXPECT_EQ(list.items[2], "Oatmeal Cookies");

    const FormSample boxes = FormSampleOf(FormFieldType::Checkbox);
    ASSERT_EQ(boxes.itemCount, 2u);
    // chosen is an index into items and picks the example entry shown as chosen.
    EXPECT_EQ(boxes.items[boxes.chosen], "Science");
    const FormSample radios = FormSampleOf(FormFieldType::Radio);
    EXPECT_EQ(radios.items[radios.chosen], "Chocolate Cake");
    EXPECT_EQ(radios.items[1], "Strawberry Ice Cream");

    EXPECT_EQ(FormSampleOf(FormFieldType::Password).content, "********");
    EXPECT_EQ(FormSampleOf(FormFieldType::Submit).content, "Submit!");
    EXPECT_EQ(FormSampleOf(FormFieldType::Reset).prompt, "Click this to reset all form values to zero.");
    // Image and Hidden have no example to preview.
    EXPECT_EQ(FormSampleOf(FormFieldType::Image).kind, FormSampleKind::None);
    EXPECT_EQ(FormSampleOf(FormFieldType::Hidden).kind, FormSampleKind::None);
}

}  // namespace
}  // namespace quillane
