#pragma once
#include <span>
#include <string>
#include <string_view>

namespace quillane {

// The page of the help folder that opens the help.
inline constexpr const char* kHelpContentsPage = "index.html";

// The topics the Help menu and the start screen open by number.
inline constexpr int kTutorialTopic = 10;
inline constexpr int kCustomButtonsTopic = 18;
inline constexpr int kGlossaryTopic = 33;
inline constexpr int kHowToUseTopic = 40;
inline constexpr int kUploadTopic = 42;

// The topics of the Preferences dialog as a whole and of the custom menu set;
// its "Custom Buttons" page opens kCustomButtonsTopic.
inline constexpr int kPreferencesHelpTopic = 17;
inline constexpr int kCustomMenusHelpTopic = 19;

// A help topic: its context number, its page in the help folder and, for a
// window's own topic, the objectName of the window whose F1 key and help
// button open it ("" for the others).
struct HelpTopic {
    int contextNumber;
    const char* page;
    const char* window;
};

// Every topic, each context number once.
std::span<const HelpTopic> HelpTopics();

// The help page for a help context number; numbers without a topic give the
// contents page.
std::string HelpTopicPage(int contextNumber);

// The context number of a window's topic; 0 (the contents) for a window
// without one.
int HelpContextOf(std::string_view window);

}  // namespace quillane
