#pragma once

namespace quillane {

struct AppContext;
class SettingsBackend;

// Whether the start shows the start screen (mainmenu): "MainMenuBox" is
// "on" or empty.
bool StartScreenWanted(const SettingsBackend& store);

// Start step 6: the start screen, when wanted. Closing it with "Don't show
// this screen again" ticked stores "off" for the next start; "For Beginners"
// asks for the page wizard at the end of the start.
void ShowStartScreenAtStart(AppContext& ctx);

}  // namespace quillane
