#pragma once
#include <QWidget>
#include <vector>

#include "app/settings/settings_store.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace quillane {

// The "Menu System" page of the Preferences dialog: the user level, "Set"
// for the custom menu set, and the rarely-used switch.
class MenuSystemPage : public QWidget {
    Q_OBJECT

public:
    explicit MenuSystemPage(QWidget* parent);

    void setFields(const MenuSystemPageFields& fields);
    MenuSystemPageFields fields() const;

    QPushButton* setButton() const { return set_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    struct LevelOption {
        MenuLevelOption level;
        QRadioButton* button;
    };
    std::vector<LevelOption> options_;
    QCheckBox* hideRarelyUsed_;
    QPushButton* set_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quillane
