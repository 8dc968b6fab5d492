/*
 * Builds the four-page Preferences dialog, fills every page from OpenPreferences when it opens,
 * and wires each page's buttons. The tab strip switches the stacked pages through showPage, which
 * also makes the OK of the page in front the default button. Each OK reads only its own page and
 * hands a storing closure to confirm, which accepts the dialog before storing. The Settings OK
 * also takes hideRarelyUsed from the Menu System page. The Menu System OK carries customSet_, the
 * choice left by chooseCustomMenus, or nothing if Set was never used or never gave a choice.
 */
#include "app/ui/options_dialog.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "context/app_context.h"
#include "app/ui/custom_buttons_page.h"
#include "app/ui/custom_menu_dialog.h"
#include "app/ui/favorite_urls_page.h"
#include "app/ui/menu_system_page.h"
#include "app/ui/settings_page.h"
#include "platform/help_topics.h"

namespace quillane {

OptionsDialog::OptionsDialog(AppContext& ctx, QWidget* parent) : BuilderDialog(ctx, parent) {
    setObjectName("OptionsFrm");
    setWindowTitle("Options");
    setHelpTopic(kPreferencesHelpTopic);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    pages_ = new QStackedWidget(this);
    settings_ = new SettingsPage(ctx_, this, pages_);
    buttons_ = new CustomButtonsPage(pages_);
    urls_ = new FavoriteUrlsPage(pages_);
    menus_ = new MenuSystemPage(pages_);
    // A page's position in this array fixes its tab index, its stacked index, its Picture2(n) name
    // and its okButtons_ entry, so showPage(2) shows Favorite URLs and makes that page's OK the
    // default.
    const std::pair<QWidget*, const char*> pages[] = {
        {settings_, "Settings"}, {buttons_, "Custom Buttons"}, {urls_, "Favorite URLs"}, {menus_, "Menu System"}};
    int index = 0;
    for (const auto& [page, caption] : pages) {
        page->setObjectName(QString("Picture2(%1)").arg(index++));
        tabs_->addTab(caption);
        pages_->addWidget(page);
    }
    okButtons_ = {settings_->okButton(), buttons_->okButton(), urls_->okButton(), menus_->okButton()};

    const PreferencesFields shown = OpenPreferences(ctx_);
    settings_->setFields(shown.settings);
    buttons_->setFields(shown.buttons);
    urls_->setLines(shown.favoriteUrls);
    menus_->setFields(shown.menuSystem);

    connect(tabs_, &QTabBar::currentChanged, this, &OptionsDialog::showPage);
    for (QPushButton* cancel : {settings_->cancelButton(), buttons_->cancelButton(), urls_->cancelButton(),
                                menus_->cancelButton()})
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(settings_->helpButton(), &QPushButton::clicked, this, &BuilderDialog::showHelp);
    connect(buttons_->helpButton(), &QPushButton::clicked, this,
            [this] { ctx_.platform.help.showTopic(kCustomButtonsTopic); });
    connect(menus_->setButton(), &QPushButton::clicked, this, &OptionsDialog::chooseCustomMenus);

    connect(settings_->okButton(), &QPushButton::clicked, this, [this] {
        SettingsPageFields page = settings_->fields();
        // The rarely-used switch sits on the Menu System page but is stored with the Settings
        // page, so its current state is copied in here.
        page.hideRarelyUsed = menus_->fields().hideRarelyUsed;
        confirm([this, page] { ConfirmSettingsPage(ctx_, page); });
    });
    connect(buttons_->okButton(), &QPushButton::clicked, this, [this] {
        const CustomButtonsPageFields page = buttons_->fields();
        confirm([this, page] { ConfirmCustomButtonsPage(ctx_, page); });
    });
    connect(urls_->okButton(), &QPushButton::clicked, this, [this] {
        const FavoriteUrlLines lines = urls_->lines();
        confirm([this, lines] { ConfirmFavoriteUrlsPage(ctx_, lines); });
    });
    connect(menus_->okButton(), &QPushButton::clicked, this, [this] {
        const MenuSystemPageFields page = menus_->fields();
        // Copied before confirm runs, so the choice stored is the one held when OK was pressed.
        const std::optional<CustomMenuChoice> set = customSet_;
        confirm([this, page, set] { ConfirmMenuSystemPage(ctx_, page, set); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_);
    // The first addTab made tab 0 current before currentChanged was connected, so this call is
    // needed to show page 0 and set its OK as default.
    showPage(0);
}

void OptionsDialog::showPage(int index) {
    pages_->setCurrentIndex(index);
    // Enter in a box presses the OK of the page in front.
    if (index >= 0 && index < static_cast<int>(okButtons_.size())) okButtons_[static_cast<std::size_t>(index)]->setDefault(true);
}

void OptionsDialog::chooseCustomMenus() {
    CustomMenuDialog dialog(ctx_, this);
    dialog.exec();
    // Closing the custom-menu dialog without a choice keeps any earlier choice rather than
    // clearing it.
    if (dialog.choice()) customSet_ = dialog.choice();
}

void OptionsDialog::confirm(const std::function<void()>& store) {
    accept();
    store();
}

void OpenPreferencesDialog(AppContext& ctx, QWidget* parent) {
    OptionsDialog dialog(ctx, parent);
    dialog.exec();
}

}  // namespace quillane
