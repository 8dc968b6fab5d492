/*
 * Holds the fixed table of help topics and looks it up two ways: by context number for the page,
 * and by a window's objectName for its context number. Both lookups walk the table in order and
 * return the first match. A window name and a page stay tied through the table, so moving a topic
 * means editing only its row.
 */
#include "platform/help_topics.h"

#include <array>

namespace quillane {

namespace {

// One page per topic. The windows' topics are numbered from 100 in the order
// of the menus that open them.
constexpr std::array kHelpTopics{
    HelpTopic{kTutorialTopic, "tutorial.html", ""},
    HelpTopic{kPreferencesHelpTopic, "preferences.html", "OptionsFrm"},
    HelpTopic{kCustomButtonsTopic, "custom-buttons.html", ""},
    HelpTopic{kCustomMenusHelpTopic, "custom-menus.html", "CustomMenufrm"},
    HelpTopic{kGlossaryTopic, "glossary.html", ""},
    HelpTopic{kHowToUseTopic, "howto.html", ""},
    HelpTopic{kUploadTopic, "upload.html", ""},
    // Insert HTML
    HelpTopic{100, "page-properties.html", "BGCOLOR"},
    HelpTopic{101, "meta-tags.html", "Metatags"},
    HelpTopic{102, "special-characters.html", "Vowels"},
    HelpTopic{103, "bookmark.html", "Anchor1"},
    HelpTopic{104, "embedded-object.html", "EMBEDITEM"},
    HelpTopic{105, "form-maker.html", "FormElement"},
    HelpTopic{106, "form-elements.html", "FormStuff"},
    HelpTopic{107, "frames.html", "Frames"},
    HelpTopic{108, "frame-templates.html", "CstmFrame"},
    HelpTopic{109, "frame-maker.html", "FrameMaker"},
    HelpTopic{110, "frame-properties.html", "FrameProps"},
    HelpTopic{111, "hyperlink.html", "LINKTEXT"},
    HelpTopic{112, "inline-image.html", "LinkGraph"},
    HelpTopic{113, "advanced-image.html", "Video"},
    HelpTopic{114, "bulleted-list.html", "Bulleted"},
    HelpTopic{115, "descriptive-list.html", "Descriptive"},
    HelpTopic{116, "numbered-list.html", "Numbered"},
    HelpTopic{117, "convert-text.html", "Convert"},
    HelpTopic{118, "table-maker.html", "HTMLTable"},
    HelpTopic{119, "table-properties.html", "TableSizeForm"},
    // Format
    HelpTopic{120, "format-characters.html", "FormatChar"},
    // HTML Extensions
    HelpTopic{121, "horizontal-rule.html", "HRForm"},
    HelpTopic{122, "mailto.html", "MailToForm"},
    HelpTopic{123, "image-map.html", "UseMap"},
    HelpTopic{124, "background-sound.html", "BGSound"},
    HelpTopic{125, "floating-frame.html", "Float"},
    HelpTopic{126, "marquee.html", "Marquee"},
    HelpTopic{127, "applet.html", "Applet"},
    HelpTopic{128, "applet-parameter.html", "Parametr"},
    // Help
    HelpTopic{129, "web-wizard.html", "WebWiz"},
};

}  // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const HelpTopic> HelpTopics() { return kHelpTopics; }

// A number with no row falls back to the contents page; for example, 0 or 99 gives "index.html".
std::string HelpTopicPage(int contextNumber) {
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.contextNumber == contextNumber) return topic.page;
    }
    return kHelpContentsPage;
}

int HelpContextOf(std::string_view window) {
    // The empty check is needed: without it, "" would equal the blank window of the tutorial row
    // and return 10 instead of 0.
    if (window.empty()) return 0;
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.window == window) return topic.contextNumber;
    }
    return 0;
}

}  // namespace quillane
