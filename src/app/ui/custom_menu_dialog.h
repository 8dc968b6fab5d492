#pragma once
#include <optional>
#include <vector>

#include "app/preferences/preferences_pages.h"
#include "builders/ui/builder_dialog.h"

class QCheckBox;

namespace quillane {

// Custom Menu Settings (CustomMenufrm), reached by "Set" on the Preferences
// dialog's "Menu System" page: one box per group of the custom menu set, all
// cleared when it opens. OK (Command1) gives the ticked boxes; nothing is
// stored until the Menu System page is confirmed. Cancel (Command2) gives
// nothing.
class CustomMenuDialog : public BuilderDialog {
    Q_OBJECT

public:
    CustomMenuDialog(AppContext& ctx, QWidget* parent);

    const std::optional<CustomMenuChoice>& choice() const { return choice_; }

private:
    std::vector<QCheckBox*> boxes_;
    std::optional<CustomMenuChoice> choice_;
};

}  // namespace quillane
