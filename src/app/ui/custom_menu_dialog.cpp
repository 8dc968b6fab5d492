/*
 * Shows one checkbox per custom-menu group in a two-column grid. On OK the ticked states are
 * copied into a CustomMenuChoice and the dialog accepts; Cancel rejects and leaves the choice
 * empty. The caller reads choice() after the dialog has closed.
 */
#include "app/ui/custom_menu_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/user_levels.h"
#include "builders/ui/dialog_widgets.h"
#include "platform/help_topics.h"

namespace quillane {

CustomMenuDialog::CustomMenuDialog(AppContext& ctx, QWidget* parent) : BuilderDialog(ctx, parent) {
    setObjectName("CustomMenufrm");
    setWindowTitle("Custom Menu Settings");
    setHelpTopic(kCustomMenusHelpTopic);

    auto* frame = new QGroupBox("Include these items in your Custom menu:", this);
    frame->setObjectName("SSFrame1");
    auto* grid = new QGridLayout(frame);
    const auto groups = CustomMenuGroups();
    // Half the groups, rounded up, go in the first column: 7 groups give 4 per column, boxes 0 to
    // 3 on the left and 4 to 6 on the right.
    const int perColumn = static_cast<int>(groups.size() + 1) / 2;
    for (const CustomMenuGroup& group : groups) {
        const int i = static_cast<int>(boxes_.size());
        QCheckBox* box = NewCheckBox(frame, QString::fromUtf8(group.box.data(), static_cast<int>(group.box.size())),
                                     QString::fromUtf8(group.caption.data(), static_cast<int>(group.caption.size())));
        // The row is i % perColumn and the column i / perColumn: with 7 groups, box 5 goes to row
        // 1, column 1.
        grid->addWidget(box, i % perColumn, i / perColumn);
        boxes_.push_back(box);
    }

    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);
    QPushButton* cancel = NewButton(this, "Command2", "&Cancel");
    connect(ok, &QPushButton::clicked, this, [this] {
        CustomMenuChoice choice{};
        // Copies only as many entries as both the choice and the boxes have; choice entries past
        // the last box stay false.
        for (std::size_t i = 0; i < choice.size() && i < boxes_.size(); ++i) choice[i] = boxes_[i]->isChecked();
        // choice_ is set only here, so a cancelled or closed dialog leaves it empty.
        choice_ = choice;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(NewButtonRow({ok, cancel}));
}

}  // namespace quillane
