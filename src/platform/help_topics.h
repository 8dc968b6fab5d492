#pragma once
#include <string>

namespace quillane {

// The page of the help folder that opens the help.
inline constexpr const char* kHelpContentsPage = "index.html";

// The topics of the Preferences dialog: the dialog as a whole, its
// "Custom Buttons" page, and the custom menu set.
inline constexpr int kPreferencesHelpTopic = 17;
inline constexpr int kCustomButtonsHelpTopic = 18;
inline constexpr int kCustomMenusHelpTopic = 19;

// The help page for a help context number; numbers without a topic give the
// contents page.
std::string HelpTopicPage(int contextNumber);

}  // namespace quillane
