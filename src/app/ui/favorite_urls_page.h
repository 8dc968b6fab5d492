#pragma once
#include <QWidget>

#include "app/preferences/preferences_pages.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillane {

// The "Favorite URLs" page of the Preferences dialog: the list of the 15
// favourites, edited a line at a time through the box below it.
class FavoriteUrlsPage : public QWidget {
    Q_OBJECT

public:
    explicit FavoriteUrlsPage(QWidget* parent);

    void setLines(const FavoriteUrlLines& lines);
    const FavoriteUrlLines& lines() const { return lines_; }

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    // "&Replace/Insert URL".
    void replaceOrInsert();
    void showLines();

    // The lines as bytes; the list shows them.
    FavoriteUrlLines lines_;
    QListWidget* list_;
    QLineEdit* url_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quillane
