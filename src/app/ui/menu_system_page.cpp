/*
 * Lets the user pick a menu level from four radio buttons, each paired with a wrapped description,
 * plus a "hide rarely-used" check box and Set, OK and Cancel buttons. The constructor builds one
 * row per kLevels entry and records each level with its radio button in options_. setFields and
 * fields then map between those buttons and MenuSystemPageFields. Nothing here connects the
 * buttons' clicks.
 */
#include "app/ui/menu_system_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

// One option row: the level it stands for, the radio button's object name, its caption and the
// text shown beside it.
struct LevelRow {
    MenuLevelOption level;
    const char* name;
    const char* caption;
    const char* description;
};

// Top to bottom; the descriptions as written, double spaces included.
constexpr LevelRow kLevels[] = {
    {MenuLevelOption::Beginner, "SSOption6", "Beginner -",
     "HTML 3 tags and other rarely used tags are removed from this menu so as not to frighten new users.  There are "
     "many HTML tags out there which you will never use.  This menu system removes them to keep you thinking clearly "
     "and not overwhelm you."},
    {MenuLevelOption::Intermediate, "SSOption5", "Intermediate -",
     "Most of the HTML 3 tags which aren't commonly used are removed from this menu system.  Forms and HTML 3  Tables "
     "are included, however.  Internet Explorer tags are added to this menu."},
    {MenuLevelOption::Advanced, "SSOption3", "Advanced -",
     "All the HTML tags you could ever dream of are included in this file system.  All HTML 2 and HTML 3.2 tags are "
     "here.  Extra attribute tags, HTML extensions and Java tags are also included."},
    {MenuLevelOption::Custom, "SSOption4", "Custom -",
     "Take your pick!!  Choose from a variety of menu items for your very own custom Quillane menus.  This way you "
     "get just what you want."},
};

}  // namespace

MenuSystemPage::MenuSystemPage(QWidget* parent) : QWidget(parent) {
    auto* frame = new QGroupBox("Pick Menu System", this);
    frame->setObjectName("SSFrame2");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // row also numbers the description labels Label1 to Label4 in table order.
    for (const LevelRow& level : kLevels) {
        auto* option = new QRadioButton(level.caption, frame);
        option->setObjectName(level.name);
        QLabel* description = NewLabel(frame, QString("Label%1").arg(row + 1), level.description);
        description->setWordWrap(true);
        // Plain text: the double spaces stay as written.
        description->setTextFormat(Qt::PlainText);
        // AlignTop keeps each radio button level with the first line of its wrapped description.
        grid->addWidget(option, row, 0, Qt::AlignTop);
        grid->addWidget(description, row, 1);
        options_.push_back({level.level, option});
        ++row;
    }
    // Column 1 takes all spare width, so the descriptions wrap as wide as the frame allows.
    grid->setColumnStretch(1, 1);

    set_ = NewSideButton(this, "Command18", "Set");
    hideRarelyUsed_ = NewCheckBox(this, "Check3", "Hide rarely-used HTML menu items");
    ok_ = NewButton(this, "Command15", "&OK");
    cancel_ = NewButton(this, "Command14", "&Cancel");

    auto* extras = new QHBoxLayout;
    extras->addWidget(set_);
    extras->addWidget(hideRarelyUsed_);
    extras->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(extras);
    layout->addStretch();
    layout->addLayout(NewButtonRow({ok_, cancel_}));
}

// Radio buttons sharing a parent are auto-exclusive, so checking one clears the rest. A level
// matching no row leaves the previous choice checked.
void MenuSystemPage::setFields(const MenuSystemPageFields& fields) {
    for (const LevelOption& option : options_) {
        if (option.level == fields.level) option.button->setChecked(true);
    }
    hideRarelyUsed_->setChecked(fields.hideRarelyUsed);
}

// If no button is checked, f.level keeps its default. Otherwise it takes the level of the checked
// button, which auto-exclusivity makes at most one.
MenuSystemPageFields MenuSystemPage::fields() const {
    MenuSystemPageFields f;
    for (const LevelOption& option : options_) {
        if (option.button->isChecked()) f.level = option.level;
    }
    f.hideRarelyUsed = hideRarelyUsed_->isChecked();
    return f;
}

}  // namespace quillane
