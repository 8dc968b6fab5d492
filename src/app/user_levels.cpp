/*
 * Holds the menu item names that each user level hides and applies them to a document view by
 * making those items invisible. The beginner list is the rarely-used list joined at compile time
 * with extra items; the intermediate list is kept separately. ApplyUserLevel chooses by the
 * MenuSystem setting, and for custom it hides each group whose setting is off.
 * ApplyRarelyUsedSwitch hides the rarely-used items when HTML3Menu is off or empty. Nothing here
 * makes an item visible again.
 */
#include "app/user_levels.h"

#include <array>
#include <cstddef>

#include "context/app_context.h"

namespace quillane {

namespace {

using namespace std::string_view_literals;

// The 24 rarely-used items, which also form the HTML3Menu custom group.
constexpr std::array kRarelyUsed = {
    "mnuBanner"sv,   "BASE"sv,      "ISINDEX"sv,       "LINK"sv,         "NEXTID"sv,
    "mnuByline"sv,   "Listing"sv,   "mnuLit"sv,        "mnuAbbrev"sv,    "mnuAcronym"sv,
    "mnuArg"sv,      "mnuAuthor"sv, "CITE"sv,          "mnuCode"sv,      "mnuCredit"sv,
    "DFN"sv,         "mnuDeleteText"sv, "mnuFootNote"sv, "mnuInlineQuote"sv, "mnuInsertText"sv,
    "mnuKBD"sv,      "mnuPerson"sv, "SAMP"sv,          "VAR"sv,
};

// What a beginner does not need yet, on top of the rarely-used items.
constexpr std::array kBeginnerExtra = {
    "mnuAlignP"sv,   "Pre"sv,       "mnuStrikethru"sv, "mnuSUB"sv,       "mnuSUP"sv,
    "mnuTable"sv,    "mnuForm"sv,   "mnuFrameMaker"sv, "mnuNSHR"sv,      "mnuLineBreak"sv,
    "mnuNoBreak"sv,  "mnuUsemap"sv, "mnuWordBreak"sv,  "mnuIEtags"sv,    "mnuJavaTags"sv,
    "sep14"sv,       "sep15"sv,
};

// Copies a and then b into one array of A + B entries; with 24 and 17 names, kBeginner holds 41.
template <std::size_t A, std::size_t B>
constexpr std::array<std::string_view, A + B> Join(const std::array<std::string_view, A>& a,
                                                   const std::array<std::string_view, B>& b) {
    std::array<std::string_view, A + B> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

constexpr auto kBeginner = Join(kRarelyUsed, kBeginnerExtra);

// Intermediate keeps CITE, mnuCode, mnuKBD, SAMP and VAR from the rarely-used list and adds only
// seven of the beginner extras, for 26 names.
constexpr std::array kIntermediate = {
    "mnuBanner"sv,   "BASE"sv,      "ISINDEX"sv,       "LINK"sv,         "NEXTID"sv,
    "mnuByline"sv,   "Listing"sv,   "mnuLit"sv,        "mnuAbbrev"sv,    "mnuAcronym"sv,
    "mnuArg"sv,      "mnuAuthor"sv, "mnuCredit"sv,     "DFN"sv,          "mnuDeleteText"sv,
    "mnuFootNote"sv, "mnuInlineQuote"sv, "mnuInsertText"sv, "mnuPerson"sv, "mnuStrikethru"sv,
    "mnuFrameMaker"sv, "mnuNoBreak"sv, "mnuUsemap"sv,  "mnuWordBreak"sv, "mnuJavaTags"sv,
    "sep15"sv,
};

// One list per custom group; the separators sep14 and sep15 are hidden along with the IE and Java
// groups.
constexpr std::array kStructureGroup = {"HeadElements"sv};
constexpr std::array kFormsGroup = {"mnuForm"sv};
constexpr std::array kTablesGroup = {"mnuTable"sv};
constexpr std::array kNetscapeGroup = {"mnuNSHR"sv, "mnuLineBreak"sv, "mnuNoBreak"sv, "mnuWordBreak"sv};
constexpr std::array kIEGroup = {"mnuIEtags"sv, "sep14"sv};
constexpr std::array kJavaGroup = {"mnuJavaTags"sv, "sep15"sv};

// "AnchorMenu" is kept and stored like the others but governs no item, so
// that every level keeps the anchor dialog.
const std::array<CustomMenuGroup, 8> kCustomGroups = {{
    {"HTML3Menu", &Settings::HTML3Menu, kRarelyUsed},
    {"StructMenu", &Settings::StructMenu, kStructureGroup},
    {"AnchorMenu", &Settings::AnchorMenu, {}},
    {"FormsMenu", &Settings::FormsMenu, kFormsGroup},
    {"TablesMenu", &Settings::TablesMenu, kTablesGroup},
    {"NetscapeMenu", &Settings::NetscapeMenu, kNetscapeGroup},
    {"IEMenu", &Settings::IEMenu, kIEGroup},
    {"JavaMenu", &Settings::JavaMenu, kJavaGroup},
}};

// Builds a std::string from each name for setMenuItemVisible.
void Hide(DocumentView& view, std::span<const std::string_view> items) {
    for (std::string_view name : items) view.setMenuItemVisible(std::string(name), false);
}

}  // namespace

std::span<const std::string_view> RarelyUsedItems() { return kRarelyUsed; }
std::span<const std::string_view> BeginnerItems() { return kBeginner; }
std::span<const std::string_view> IntermediateItems() { return kIntermediate; }
std::span<const CustomMenuGroup> CustomMenuGroups() { return kCustomGroups; }

void HideRarelyUsedItems(DocumentView& view) { Hide(view, kRarelyUsed); }
void HideBeginnerItems(DocumentView& view) { Hide(view, kBeginner); }
void HideIntermediateItems(DocumentView& view) { Hide(view, kIntermediate); }

void ApplyCustomMenus(const Settings& settings, DocumentView& view) {
    for (const CustomMenuGroup& group : kCustomGroups) {
        // Only the exact value "off" hides a group; any other value, empty included, leaves it
        // shown.
        if (settings.*group.value == "off") Hide(view, group.items);
    }
}

// Any other MenuSystem value, empty included, hides nothing.
void ApplyUserLevel(AppContext& ctx, DocumentView& view) {
    const std::string& level = ctx.settings.MenuSystem;
    if (level == "beginner") HideBeginnerItems(view);
    else if (level == "intermediate") HideIntermediateItems(view);
    else if (level == "custom") ApplyCustomMenus(ctx.settings, view);
}

void ApplyRarelyUsedSwitch(AppContext& ctx, DocumentView& view) {
    const std::string& html3 = ctx.settings.HTML3Menu;
    // Unlike the custom groups, an empty HTML3Menu counts as off here.
    if (html3 == "off" || html3.empty()) HideRarelyUsedItems(view);
}

}  // namespace quillane
