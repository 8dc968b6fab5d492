#include "app/daily_tip.h"

#include <string_view>

#include "context/app_context.h"
#include "context/setting_values.h"
#include "editor/file_bytes.h"

namespace quillane {

namespace {

constexpr const char* kSection = "Miscellaneous";
constexpr const char* kCounterKey = "DailyTipNumber";
// Far more than a file of one-line tips needs; a larger file is not read.
constexpr std::size_t kMaxTipsFileBytes = 1 << 20;

// Line `n` of the text (counting from 1), or its last line when it has fewer.
std::string_view LineOrLast(std::string_view text, long n) {
    std::string_view line;
    std::size_t start = 0;
    for (long read = 0; read < n && start < text.size(); ++read) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
    }
    return line;
}

}  // namespace

std::string TakeDailyTip(SettingsBackend& store, const std::string& tipsPath) {
    // A number too large for the counter counts as past the last tip.
    const std::optional<std::int16_t> stored = LeadingNumber16(store.get(kSection, kCounterKey, "1"));
    long n = stored ? *stored : kDailyTipCount + 1;
    // A counter past the last tip, however it got there, starts again at 1;
    // one below 1 shows nothing and leads to tip 1 next.
    if (n > kDailyTipCount) {
        n = 1;
        store.put(kSection, kCounterKey, "1");
    }
    if (n < 0) n = 0;

    std::string tip;
    if (n > 0) {
        FileReadResult file = ReadFileBytes(tipsPath, kMaxTipsFileBytes);
        if (file.ok()) tip = std::string(LineOrLast(file.bytes, n));
    }
    store.put(kSection, kCounterKey, std::to_string(n + 1));
    return tip;
}

void DailyTipClosed(SettingsBackend& store, bool dontShowAgain) {
    if (dontShowAgain) store.put(kSection, "TipOfTheDay", "off");
}

void ShowDailyTipAtStart(AppContext& ctx) {
    if (ctx.settings.TipOfTheDay != 1) return;
    const std::string tip = TakeDailyTip(ctx.platform.store, ctx.shell().programFolder() + kTipsFileName);
    DailyTipClosed(ctx.platform.store, ctx.shell().showDailyTip(tip));
}

}  // namespace quillane
