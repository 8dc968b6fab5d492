#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

// The elements the page wizard (WebWiz) inserts, one insert button each, in
// the order a first page is built.
enum class WizardElement { Html, Head, Body, Text, Link, Image };
inline constexpr int kWizardElementCount = 6;

// What the wizard's boxes hold when a button is pressed.
struct WizardFields {
    std::string title;     // TitleText
    std::string text;      // TextBox
    std::string linkText;  // Link
    std::string linkUrl;   // LinkSite
    std::string image;     // ImageText
};

// An insert button: what it needs inserted before it, what it inserts and
// where the caret goes. Positions count from where the caret is: the wizard
// relies on it staying where the previous insert left it.
struct WizardInsertButton {
    WizardElement element;
    std::string_view name;     // objectName
    std::string_view caption;
    unsigned needs;            // WizardBit of each element needed first
    std::string_view refusal;  // the message when one is missing
    std::string_view focusOnRefusal;  // the box that then gets the keyboard, "" for none
    bool replacesWholeText;    // the text is replaced, the caret goes to the start
    int caretBefore;           // characters the caret moves forward first
    int caretAfter;            // characters it moves afterwards (back if negative)
    std::string (*snippet)(const WizardFields&);
};

constexpr unsigned WizardBit(WizardElement e) { return 1u << static_cast<unsigned>(e); }

// One of the eight steps: its explanation, its insert button if any, the
// other controls it shows and the one that gets the keyboard.
struct WizardStep {
    int number;
    std::string_view explanation;  // objectName of the explanation label
    std::string_view text;
    std::optional<WizardElement> button;
    std::array<std::string_view, 4> controls;  // further controls, "" unused
    std::string_view focus;                    // "" for none
};

inline constexpr int kWizardStepCount = 8;

const std::array<WizardStep, kWizardStepCount>& WizardSteps();
const std::array<WizardInsertButton, kWizardElementCount>& WizardInsertButtons();
const WizardInsertButton& WizardButton(WizardElement element);

// The captions of the controls every step shows, and of the link step's labels.
inline constexpr const char* kWizardCaption = "Web Wizard";
inline constexpr const char* kWizardHeading = "Web Wizard!";
inline constexpr const char* kWizardPrevious = "<< &Previous";
inline constexpr const char* kWizardNext = "&Next >>";
inline constexpr const char* kWizardExit = "&Exit";
inline constexpr const char* kWizardHypertextLabel = "Hypertext:";
inline constexpr const char* kWizardUrlLabel = "Web Site URL:";
inline constexpr const char* kWizardBrowse = "&Browse...";
// The link step's URL box starts with this text.
inline constexpr const char* kWizardUrlStart = "http://";
// The filter list of the image step's browse button; the GIF entry is chosen.
inline constexpr const char* kWizardImageFilter =
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg";
inline constexpr int kWizardImageFilterIndex = 2;

}  // namespace quillane
