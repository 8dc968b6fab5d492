#pragma once
#include <array>
#include <string_view>

namespace quillane {

// The menu items (and, once the toolbar is built, the buttons) whose feature
// is not built yet. They have no command, so they are shown disabled; every
// other item and button must have one, which a test checks against the
// command table. The change that builds a feature takes its items off this
// list (the same test fails while an item is both listed and handled); when
// every feature is in, the list is empty.
// Every feature is in: the list is empty.
inline constexpr std::array<std::string_view, 0> kNotYetBuilt{};

}  // namespace quillane
