#pragma once
#include <array>
#include <string_view>

namespace quillane {

// The menu items (and, once the toolbar is built, the buttons) whose feature
// is not built yet. They have no command, so they are shown disabled; every
// other item and button must have one, which a test checks against the
// command table. The change that builds a feature takes its items off this
// list (the same test fails while an item is both listed and handled); when
// every feature is in, the list is empty.
inline constexpr auto kNotYetBuilt = std::to_array<std::string_view>({
    // Global find and replace.
    "mnuGlobalReplace",
    // The Preferences dialog and the file properties.
    "mnuPrefs",
    "mnuViewFileProps",
    // The page wizard and the About box.
    "mnuWebWiz",
    "About",
    // The file pane's pop-up menu.
    "mnuRightFileOpen",
    "mnuHTMLview",
    "mnuImageview",
    "mnuBothview",
    "mnuAllFileview",
    "mnuFileCopy",
    "mnuFileMove",
    "mnuRename",
    "mnuFileDelete",
    "mnuVerify",
    "mnuFileProps",
});

}  // namespace quillane
