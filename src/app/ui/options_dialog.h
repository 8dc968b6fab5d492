#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "app/preferences/preferences_pages.h"
#include "builders/ui/builder_dialog.h"

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace quillane {

class CustomButtonsPage;
class FavoriteUrlsPage;
class MenuSystemPage;
class SettingsPage;

// The Preferences dialog (OptionsFrm, "Options"): four pages under the tab
// strip TabStrip1, each with its own OK, which stores that page only and
// closes the dialog, and its own Cancel, which stores nothing. It shows the
// stored settings when it opens.
class OptionsDialog : public BuilderDialog {
    Q_OBJECT

public:
    OptionsDialog(AppContext& ctx, QWidget* parent);

private:
    void showPage(int index);
    // "Set": the custom-menu dialog; its choice waits for the Menu System
    // page's OK.
    void chooseCustomMenus();
    // A page's OK: the dialog closes first, then the page is stored, so that
    // a message it brings shows over the main window.
    void confirm(const std::function<void()>& store);

    QTabBar* tabs_;
    QStackedWidget* pages_;
    SettingsPage* settings_;
    CustomButtonsPage* buttons_;
    FavoriteUrlsPage* urls_;
    MenuSystemPage* menus_;
    std::vector<QPushButton*> okButtons_;
    std::optional<CustomMenuChoice> customSet_;
};

// Opens the Preferences dialog modally.
void OpenPreferencesDialog(AppContext& ctx, QWidget* parent);

}  // namespace quillane
