#pragma once
#include <string>

namespace quillane {

struct AppContext;
class SettingsBackend;

// The tips file beside the program, one tip per line.
inline constexpr const char* kTipsFileName = "tips.txt";
// Tips 1 to 19 are shown in turn; later lines of the file never are.
inline constexpr int kDailyTipCount = 19;

// Opening the tip window (DailyTip): the tip to show, read from the file at
// `tipsPath`, with the stored counter "DailyTipNumber" advanced. The counter
// names the line to show; past the last tip it starts again at 1. A missing
// file gives an empty tip, a file with fewer lines its last line, and a
// counter that is not a number (or below 1) no tip; the counter advances all
// the same.
std::string TakeDailyTip(SettingsBackend& store, const std::string& tipsPath);

// The tip window closed: a ticked "Don't show this screen again" turns the
// tip of the day off for the next start.
void DailyTipClosed(SettingsBackend& store, bool dontShowAgain);

// Start step 7: the tip window with the next tip, when the tip of the day is
// on.
void ShowDailyTipAtStart(AppContext& ctx);

}  // namespace quillane
