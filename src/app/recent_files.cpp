/*
 * Keeps four recent-file paths in the settings store and mirrors them into the recent entries of
 * the shell and of every document window. AddToRecentFiles looks the path up among the shell's
 * captions, writes it only when it is absent, then redraws all menus from the store.
 */
#include "app/recent_files.h"

#include <string_view>

#include "context/app_context.h"
#include "context/live_settings.h"

namespace quillane {

namespace {

constexpr int kRecentCount = 4;
constexpr std::string_view kNotUsed = "Not Used";

// An entry is in use unless its first eight characters are "Not Used".
bool InUse(const std::string& entry) { return std::string_view(entry).substr(0, kNotUsed.size()) != kNotUsed; }

}  // namespace

void GetRecentFiles(AppContext& ctx) {
    for (int i = 1; i <= kRecentCount; ++i) {
        std::string s = StoredRecentFile(ctx.platform.store, i);
        // An unused entry keeps its caption and visibility: entries are never
        // hidden again.
        if (!InUse(s)) continue;
        ctx.shell().setRecentEntry(0, "-", true);
        ctx.shell().setRecentEntry(i, s, true);
        for (DocumentView* view : ctx.shell().documentWindows()) {
            view->setRecentEntry(0, "-", true);
            view->setRecentEntry(i, s, true);
        }
    }
}

void WriteRecentFiles(AppContext& ctx, const std::string& path) {
    SettingsBatch batch(ctx.platform.store);
    // Walks from slot 3 down to 1 so each slot is copied before it is overwritten: [a,b,c,d] plus
    // p gives [p,a,b,c].
    for (int i = kRecentCount - 1; i >= 1; --i) {
        std::string s = StoredRecentFile(ctx.platform.store, i);
        if (InUse(s)) StoreRecentFile(ctx.platform.store, i + 1, s);
    }
    StoreRecentFile(ctx.platform.store, 1, path);
}

void AddToRecentFiles(AppContext& ctx, const std::string& path) {
    // A path already listed keeps its slot; it is not moved to the top.
    if (!IsOnRecentList(ctx, path)) WriteRecentFiles(ctx, path);
    GetRecentFiles(ctx);
}

bool IsOnRecentList(AppContext& ctx, const std::string& path) {
    for (int i = 1; i <= kRecentCount; ++i) {
        if (ctx.shell().recentEntryCaption(i) == path) return true;
    }
    return false;
}

}  // namespace quillane
