/*
 * Moves values between the in-memory settings and the Preferences dialog's pages. OpenPreferences
 * reloads the settings and copies them into the page fields. Each Confirm function stores its own
 * page and updates the matching in-memory values; the button, URL and custom-menu writes happen
 * inside a SettingsBatch or through the Settings struct directly. The page's button rows are
 * offset by kFirstUserTextNumber, and the custom menu groups are set through member pointers.
 */
#include "app/preferences/preferences_pages.h"

#include <cstddef>

#include "context/app_context.h"
#include "context/setting_values.h"
#include "app/user_levels.h"
#include "editor/external_programs.h"

namespace quillane {

namespace {

constexpr int kFavoriteUrlCount = 15;

// A program box shows nothing for the store's "not set" value: a Windows
// folder means nothing here, and an empty box is not stored.
std::string ShownProgram(const std::string& path) { return IsProgramConfigured(path) ? path : std::string(); }

// Any text other than the three named levels, the empty text included, shows as Advanced.
MenuLevelOption LevelOption(const std::string& level) {
    if (level == "beginner") return MenuLevelOption::Beginner;
    if (level == "intermediate") return MenuLevelOption::Intermediate;
    if (level == "custom") return MenuLevelOption::Custom;
    return MenuLevelOption::Advanced;
}

// Row r of the page is user number r + kFirstUserTextNumber. That number indexes ButtonText and
// ButtonInsText and is the suffix of the stored keys.
std::size_t UserNumber(std::size_t row) { return row + static_cast<std::size_t>(kFirstUserTextNumber); }

}  // namespace

PreferencesFields OpenPreferences(AppContext& ctx) {
    // The settings are reloaded first, so the pages show what is stored rather than values changed
    // only in memory.
    LoadSettings(ctx);
    const Settings& s = ctx.settings;
    PreferencesFields f;

    SettingsPageFields& page = f.settings;
    page.workingDirectory = s.WorkingDirectory;
    page.imageDirectory = s.ImageDirectory;
    page.fontName = s.FontName;
    page.fontSize = std::to_string(s.FontSize);
    page.browser = ShownProgram(s.Browser);
    page.browser2 = ShownProgram(s.Browser2);
    page.imageMapper = ShownProgram(s.ImageMapper);
    page.ftpClient = ShownProgram(s.FTPClient);
    page.printerProgram = ShownProgram(s.PrinterProgram);
    page.tipOfTheDay = s.TipOfTheDay == 1;
    page.colorTags = s.ColorTags == 1;
    page.quoteColorTags = s.QuoteColorTags == 1;
    page.tableColorTags = s.TableColorTags == 1;
    page.liveColorTags = s.LiveColorTags == 1;
    page.wordWrap = s.WordWrap == 1;
    page.beginnerTableWizard = s.BeginnerTableWizard == 1;
    page.recovery = s.Recovery == 1;
    // The box is ticked when HTML3Menu is "off" or empty; any other value leaves it clear.
    page.hideRarelyUsed = s.HTML3Menu == "off" || s.HTML3Menu.empty();

    for (std::size_t row = 0; row < f.buttons.size(); ++row) {
        f.buttons[row] = {s.ButtonText[UserNumber(row)], s.ButtonInsText[UserNumber(row)]};
    }
    for (int i = 1; i <= kFavoriteUrlCount; ++i) f.favoriteUrls.push_back(s.FavoriteURLs[static_cast<std::size_t>(i)]);

    f.menuSystem.level = LevelOption(s.MenuSystem);
    f.menuSystem.hideRarelyUsed = page.hideRarelyUsed;
    return f;
}

void ConfirmSettingsPage(AppContext& ctx, const SettingsPageFields& page) {
    SaveSettings(ctx, page);
    // The reload comes after the save, so memory holds what was just stored and the new values
    // reach the rest of the program.
    LoadSettings(ctx);
}

void ConfirmCustomButtonsPage(AppContext& ctx, const CustomButtonsPageFields& page) {
    // The batch lives to the end of the function, around every put below.
    SettingsBatch batch(ctx.platform.store);
    Settings& s = ctx.settings;
    for (std::size_t row = 0; row < page.size(); ++row) {
        const UserButtonRow& r = page[row];
        // A row with either box empty is skipped, so its stored values, its in-memory values and
        // its button caption stay as they were.
        if (r.caption.empty() || r.text.empty()) continue;
        const std::size_t n = UserNumber(row);
        ctx.platform.store.put("Toolbox", "ButtonText" + std::to_string(n), r.caption);
        ctx.platform.store.put("Toolbox", "ButtonInsText" + std::to_string(n), r.text);
        s.ButtonText[n] = r.caption;
        s.ButtonInsText[n] = r.text;
        // The caption changes on the toolbar at once, without waiting for a restart.
        ctx.shell().setUserButtonCaption(static_cast<int>(n), r.caption);
    }
}

void ConfirmFavoriteUrlsPage(AppContext& ctx, const FavoriteUrlLines& lines) {
    SettingsBatch batch(ctx.platform.store);
    for (int i = 1; i <= kFavoriteUrlCount; ++i) {
        const auto line = static_cast<std::size_t>(i - 1);
        // Favourites beyond the end of the list are stored as empty text, and list lines past the
        // fifteenth are not stored.
        const std::string url = line < lines.size() ? lines[line] : std::string();
        ctx.platform.store.put("Favorite URLs", "URL" + std::to_string(i), url);
        ctx.settings.FavoriteURLs[static_cast<std::size_t>(i)] = url;
    }
}

void ConfirmMenuSystemPage(AppContext& ctx, const MenuSystemPageFields& page,
                           const std::optional<CustomMenuChoice>& customSet) {
    // The chosen set goes into memory before SaveMenuSystem, so that call stores the new set.
    if (customSet) ApplyCustomMenuChoice(ctx.settings, *customSet);
    SaveMenuSystem(ctx, page);
    // The page's box is stored last and decides the switch after the
    // restart; windows made before it follow the same value.
    ctx.settings.HTML3Menu = SwitchText(!page.hideRarelyUsed);
    ctx.messages().say(kRestartMessage);
}

void ApplyCustomMenuChoice(Settings& settings, const CustomMenuChoice& choice) {
    const auto groups = CustomMenuGroups();
    // The loop stops at the shorter of the choice and the group list. Each group's member pointer
    // selects the Settings string that takes "on" or "off".
    for (std::size_t i = 0; i < choice.size() && i < groups.size(); ++i) {
        settings.*groups[i].value = SwitchText(choice[i]);
    }
}

}  // namespace quillane
