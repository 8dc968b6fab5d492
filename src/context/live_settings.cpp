/*
 * Reads and writes single settings in the backend under fixed sections: program paths under
 * "Apps", recent files under "Startup" and the table wizard switch under "Miscellaneous".
 * StoreProgram also copies a value into the matching Settings member through the kProgramKeys
 * member pointers, so that memory and the store agree.
 */
#include "context/live_settings.h"

#include <utility>

#include "context/app_context.h"
#include "context/setting_values.h"
#include "context/settings.h"

namespace quillane {

namespace {

constexpr const char* kAppsSection = "Apps";
constexpr const char* kRecentSection = "Startup";

// The "Apps" keys and the in-memory settings that mirror them.
constexpr std::pair<const char*, std::string Settings::*> kProgramKeys[] = {
    {"Browser", &Settings::Browser},         {"Browser2", &Settings::Browser2},
    {"ImageMapper", &Settings::ImageMapper}, {"FTPClient", &Settings::FTPClient},
    {"PrinterProgram", &Settings::PrinterProgram},
};

// Slot 3, for example, is stored under the key "RecentFile3".
std::string RecentKey(int i) { return "RecentFile" + std::to_string(i); }

}  // namespace

std::string StoredProgram(const SettingsBackend& store, const std::string& key) {
    // Gives kUnsetPath when the key is absent.
    return store.get(kAppsSection, key, kUnsetPath);
}

void StoreProgram(AppContext& ctx, const std::string& key, const std::string& program) {
    ctx.platform.store.put(kAppsSection, key, program);
    for (const auto& [name, member] : kProgramKeys) {
        // A key missing from kProgramKeys is written to the store only; the match is exact and
        // case-sensitive.
        if (key == name) ctx.settings.*member = program;
    }
}

std::string StoredRecentFile(const SettingsBackend& store, int i) {
    // Gives "Not Used" for a slot that was never stored.
    return store.get(kRecentSection, RecentKey(i), "Not Used");
}

void StoreRecentFile(SettingsBackend& store, int i, const std::string& path) {
    store.put(kRecentSection, RecentKey(i), path);
}

bool StoredTableWizardSwitch(const SettingsBackend& store) {
    // An absent key counts as "on"; the result is true only when SwitchValue gives 1.
    return SwitchValue(store.get("Miscellaneous", "BeginnerTableWizard", "on")) == 1;
}

}  // namespace quillane
