#pragma once
#include <QWidget>
#include <array>

#include "app/preferences/preferences_pages.h"

class QLineEdit;
class QPushButton;

namespace quillane {

// The "Custom Buttons" page of the Preferences dialog: caption and inserted
// text of the user-defined toolbar buttons 4 to 8.
class CustomButtonsPage : public QWidget {
    Q_OBJECT

public:
    explicit CustomButtonsPage(QWidget* parent);

    void setFields(const CustomButtonsPageFields& fields);
    CustomButtonsPageFields fields() const;

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

private:
    std::array<QLineEdit*, kUserButtonCount> captions_{};  // Text17(k)
    std::array<QLineEdit*, kUserButtonCount> texts_{};     // Text12(k)
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* help_;
};

}  // namespace quillane
