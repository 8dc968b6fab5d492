#pragma once
#include <string>

namespace quillane {

struct AppContext;
class SettingsBackend;

// Settings read from the store at the moment they are used rather than from
// the in-memory copy LoadSettings fills: the recent-file list, the program
// paths the commands start, and the table wizard switch. Sections, keys,
// defaults and the reading of the values are those of LoadSettings.

// The program under `key` of section "Apps" ("Browser", "FTPClient"...);
// kUnsetPath when none is stored.
std::string StoredProgram(const SettingsBackend& store, const std::string& key);
// A program the user chose: into the store and into the in-memory setting.
void StoreProgram(AppContext& ctx, const std::string& key, const std::string& program);

// Entry i (1 to 4) of the stored recent-file list; "Not Used" when empty.
std::string StoredRecentFile(const SettingsBackend& store, int i);
void StoreRecentFile(SettingsBackend& store, int i, const std::string& path);

// The "BeginnerTableWizard" switch: the table properties open as the wizard.
bool StoredTableWizardSwitch(const SettingsBackend& store);

}  // namespace quillane
