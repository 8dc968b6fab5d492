#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/settings_store.h"
#include "app/toolbar_buttons.h"

namespace quillane {

struct AppContext;
struct Settings;

// The Preferences dialog (OptionsFrm): what its four pages show when it
// opens, and what each page's OK stores. Each OK stores its own page only.

// One row of the "Custom Buttons" page: the caption of a user-defined
// toolbar button and the text it inserts.
struct UserButtonRow {
    std::string caption;
    std::string text;
};
// Rows "Button 4" to "Button 8", top to bottom.
using CustomButtonsPageFields = std::array<UserButtonRow, kUserButtonCount>;

// The lines of the "Favorite URLs" list, top to bottom; empty favourites are
// empty lines.
using FavoriteUrlLines = std::vector<std::string>;

// The ticked boxes of the custom-menu dialog (CustomMenufrm), in the order
// of CustomMenuGroups().
using CustomMenuChoice = std::array<bool, 8>;

// Every page as the dialog fills it when it opens.
struct PreferencesFields {
    SettingsPageFields settings;
    CustomButtonsPageFields buttons;
    FavoriteUrlLines favoriteUrls;
    MenuSystemPageFields menuSystem;
};

// The message after the "Menu System" page is confirmed (two spaces after
// the first full stop).
inline constexpr const char* kRestartMessage =
    "Program settings have changed.  You should exit and restart Quillane for any changes to take effect.";

// Opening the dialog: LoadSettings, so that the pages show what is stored,
// then the pages filled from the in-memory settings. A program path that is
// not set shows as an empty box, which its page's OK leaves as it is.
PreferencesFields OpenPreferences(AppContext& ctx);

// "Settings" page OK: SaveSettings, then LoadSettings, so that the active
// document takes the new font and the rest of the program the new values.
void ConfirmSettingsPage(AppContext& ctx, const SettingsPageFields& page);

// "Custom Buttons" page OK: each row whose caption and text are both filled
// is stored in section "Toolbox" and takes effect at once (the toolbar
// button's caption, the text it inserts); a row with an empty box is left
// as it was.
void ConfirmCustomButtonsPage(AppContext& ctx, const CustomButtonsPageFields& page);

// "Favorite URLs" page OK: line i - 1 becomes favourite URL i, for i = 1 to
// 15, stored and held in memory; missing lines are empty favourites.
void ConfirmFavoriteUrlsPage(AppContext& ctx, const FavoriteUrlLines& lines);

// "Menu System" page OK: the custom menu set chosen with "Set" (if it was
// confirmed there) becomes the in-memory set, SaveMenuSystem stores the
// level and the set, and the restart message is shown. Windows made
// afterwards in this run get the new level and the rarely-used switch as
// stored, as they will after the restart.
void ConfirmMenuSystemPage(AppContext& ctx, const MenuSystemPageFields& page,
                           const std::optional<CustomMenuChoice>& customSet);

// The custom set as the custom-menu dialog's OK gives it: "on" for a ticked
// box, "off" for a cleared one.
void ApplyCustomMenuChoice(Settings& settings, const CustomMenuChoice& choice);

}  // namespace quillane
