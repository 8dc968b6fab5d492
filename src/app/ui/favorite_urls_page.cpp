/*
 * Edits the favourite URL lines on a Preferences page. lines_ holds the bytes and the list widget
 * only mirrors them: every edit goes through ReplaceOrInsertUrl on lines_, and then showLines
 * rebuilds the list. setLines replaces the whole set, and lines() returns the edited copy for the
 * owner to take when OK is handled.
 */
#include "app/ui/favorite_urls_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "app/preferences/favorite_url_list.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

FavoriteUrlsPage::FavoriteUrlsPage(QWidget* parent) : QWidget(parent) {
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    // Banded, so that the empty favourites show as lines to choose.
    list_->setAlternatingRowColors(true);
    url_ = NewTextBox(this, "Text3");
    QLabel* explanation = NewLabel(this, "Label1",
                                   "Select a URL or empty space above, type a new URL in the text box below and "
                                   "click the 'Replace/Insert URL' button.  Click OK when finished.");
    explanation->setWordWrap(true);
    QPushButton* replace = NewSideButton(this, "Command11", "&Replace/Insert URL");
    ok_ = NewButton(this, "Command13", "&OK");
    cancel_ = NewButton(this, "Command12", "&Cancel");
    connect(replace, &QPushButton::clicked, this, &FavoriteUrlsPage::replaceOrInsert);

    auto* entry = new QHBoxLayout;
    entry->addWidget(url_, 1);
    entry->addWidget(replace);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(explanation);
    layout->addLayout(entry);
    layout->addLayout(NewButtonRow({ok_, cancel_}));
}

void FavoriteUrlsPage::setLines(const FavoriteUrlLines& lines) {
    lines_ = lines;
    showLines();
}

void FavoriteUrlsPage::showLines() {
    // The current row and whether it is selected are read before clear() wipes them, so they can
    // be put back after the rebuild.
    const int current = list_->currentRow();
    const bool selected = list_->currentItem() && list_->currentItem()->isSelected();
    list_->clear();
    // Empty favourites are lines of full height, to be clicked like the others.
    const QSize lineSize(0, list_->fontMetrics().height() + 4);
    for (const std::string& line : lines_) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list_);
        item->setSizeHint(lineSize);
    }
    // The edited line stays the selected one.
    if (selected && current < list_->count()) list_->setCurrentRow(current);
}

void FavoriteUrlsPage::replaceOrInsert() {
    std::optional<std::size_t> selected;
    // A current item that is not selected counts as none, so ReplaceOrInsertUrl gets no row.
    if (QListWidgetItem* item = list_->currentItem(); item && item->isSelected())
        selected = static_cast<std::size_t>(list_->row(item));
    ReplaceOrInsertUrl(lines_, selected, BoxBytes(url_));
    showLines();
    // The box is emptied after each edit, ready for the next URL.
    url_->clear();
}

}  // namespace quillane
