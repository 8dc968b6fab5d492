/*
 * Tests the colour helpers. HexColorToRGB reads six hex digits as red, green and blue pairs, with
 * grey for empty text; RgbToHexText writes a colour back as six upper-case digits;
 * RgbToColorNumber packs it with red in the low byte; and ReadableInk picks black or white text
 * for a background. ChooseColor wraps the fake colour dialog, and the registered "SSCommand42"
 * command inserts the chosen colour at the caret of the active editor.
 */
#include "builders/color_choice.h"

#include <gtest/gtest.h>

#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::TestApp;

TEST(HexColorToRGB, ReadsEachPairOfDigits) {
    struct Row {
        const char* text;
        Rgb expected;
    };
    // Empty text gives the grey 192,192,192, not black.
    const Row rows[] = {
        {"", {192, 192, 192}},
        {"ff8000", {255, 128, 0}},
        {"FF8000", {255, 128, 0}},
        {"000000", {0, 0, 0}},
        {"FFFFFF", {255, 255, 255}},
        {"12aB3c", {0x12, 0xAB, 0x3C}},
        // Anything that is not a hex digit counts as 0, also a leading "#".
        {"GG0000", {0, 0, 0}},
        {"#FFFFF", {0x0F, 0xFF, 0xFF}},
        {"z9 1x0", {9, 1, 0}},
        // Missing digits count as 0; digits beyond the sixth are ignored.
        {"F", {0xF0, 0, 0}},
        {"FF", {255, 0, 0}},
        {"FFFF8", {255, 255, 0x80}},
        {"00FF00FF", {0, 255, 0}},
        // Bytes of a multi-byte character are not digits.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", {0, 0, 0}},
    };
    // Worked reads: "#FFFFF" splits into "#F", "FF" and "FF", giving 0x0F, 0xFF, 0xFF; "F" is read
    // as "F0" because missing digits count as 0.
    for (const Row& row : rows) EXPECT_EQ(HexColorToRGB(row.text), row.expected) << row.text;
}

TEST(ReadableInk, BlackOnLightColoursWhiteOnDark) {
    struct Row {
        Rgb background;
        Rgb ink;
    };
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // Pure red gets white ink but pure green gets black, so the channels are weighted rather than
    // simply averaged.
    const Row rows[] = {
        {{0, 0, 0}, white},       {{255, 255, 255}, black}, {{192, 192, 192}, black},
        {{0, 0, 255}, white},     {{255, 0, 0}, white},     {{0, 255, 0}, black},
        {{255, 255, 0}, black},   {{128, 0, 128}, white},
        // The threshold: brightness 128 reads better in black, 127 in white.
        {{128, 128, 128}, black}, {{127, 127, 127}, white},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReadableInk(row.background), row.ink) << RgbToHexText(row.background);
}

TEST(ColorText, SixUpperCaseDigitsAndTheColorNumber) {
    EXPECT_EQ(RgbToHexText({0, 0, 0}), "000000");
    EXPECT_EQ(RgbToHexText({255, 128, 0}), "FF8000");
    EXPECT_EQ(RgbToHexText({1, 0x2A, 0xBC}), "012ABC");
    // Red sits in the lowest byte and blue in bits 16 to 23, so {255,128,0} packs to 0x000080FF.
    EXPECT_EQ(RgbToColorNumber({255, 128, 0}), 0x000080FFu);
    EXPECT_EQ(RgbToColorNumber({0x12, 0x34, 0x56}), 0x00563412u);
    // Writing a colour as text and reading it back gives the same colour.
    for (Rgb c : {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{7, 200, 99}}) EXPECT_EQ(HexColorToRGB(RgbToHexText(c)), c);
}

TEST(ChooseColor, GivesTheColorOrTheCancel) {
    TestApp app;
    // Answers are used in order: black, a cancel, then orange.
    app.dialogs.colorAnswers = {Rgb{0, 0, 0}, std::nullopt, Rgb{255, 128, 0}};

    ColorChoice black = ChooseColor(app.ctx);
    EXPECT_FALSE(black.cancelled);
    EXPECT_EQ(black.number, 0u);
    EXPECT_EQ(black.text, "000000");

    // A cancel also gives number 0, the same as black, so callers must check the cancelled flag
    // and not the number.
    ColorChoice cancelled = ChooseColor(app.ctx);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.number, 0u);
    EXPECT_EQ(cancelled.text, "");

    ColorChoice orange = ChooseColor(app.ctx);
    EXPECT_FALSE(orange.cancelled);
    EXPECT_EQ(orange.number, 0x000080FFu);
    EXPECT_EQ(orange.text, "FF8000");
}

TEST(ColorPickerButton, InsertsTheChosenColourAtTheCaret) {
    TestApp app;
    CommandTable commands;
    RegisterColorCommands(commands);
    app.dialogs.colorAnswers = {std::nullopt};
    // Without a document the chooser does not open.
    EXPECT_TRUE(commands.run("SSCommand42", app.ctx, nullptr));
    // The queued answer is still unused, which shows that no dialog was asked for; the command
    // still reports true.
    EXPECT_EQ(app.dialogs.colorAnswers.size(), 1u);

    NewDocument(app.ctx);
    // In the marked text, brackets mark the selection and "|" marks the caret.
    testing::SetMarkedText(app.editor(), "color=[red]>");
    commands.run("SSCommand42", app.ctx, nullptr);
    // A cancelled choice leaves both the text and the selection untouched.
    EXPECT_EQ(testing::MarkedText(app.editor()), "color=[red]>");
    app.dialogs.colorAnswers = {Rgb{0, 0, 0}};
    commands.run("SSCommand42", app.ctx, nullptr);
    // Choosing black replaces the selection with "#000000" and leaves the caret just after it.
    EXPECT_EQ(testing::MarkedText(app.editor()), "color=#000000|>");
}

}  // namespace
}  // namespace quillane
