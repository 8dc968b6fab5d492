/*
 * Reads and writes the "MainMenuBox" switch that decides whether the start screen appears, and
 * passes the screen's answers on to the store and the context.
 */
#include "app/start_screen.h"

#include <string>

#include "context/app_context.h"

namespace quillane {

namespace {
constexpr const char* kSection = "Miscellaneous";
constexpr const char* kKey = "MainMenuBox";
}  // namespace

bool StartScreenWanted(const SettingsBackend& store) {
    const std::string value = store.get(kSection, kKey, "on");
    // A missing key reads as "on"; any other text hides the screen.
    return value == "on" || value.empty();
}

void ShowStartScreenAtStart(AppContext& ctx) {
    if (!StartScreenWanted(ctx.platform.store)) return;
    const StartScreenAnswer answer = ctx.shell().showStartScreen();
    if (answer.dontShowAgain) ctx.platform.store.put(kSection, kKey, "off");
    if (answer.forBeginners) ctx.beginnerWizardRequested = true;
}

}  // namespace quillane
