/*
 * Shows the modal New dialog, listing the names from ListTemplates. OK or a double-click passes
 * the selected template's name to OpenTemplate and then accepts; Cancel rejects. Each item keeps
 * the name's raw bytes under Qt::UserRole, and openSelected reads those back instead of the
 * display text.
 */
#include "app/ui/templates_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/file_commands.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

TemplatesDialog::TemplatesDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("Templates");
    setWindowTitle("New");
    setModal(true);

    QLabel* caption = NewLabel(this, "Label1", "Templates:");
    list_ = new QListWidget(this);
    list_->setObjectName("File1");
    for (const std::string& name : ListTemplates(ctx_)) {
        // The shown text may lose bytes that are not UTF-8; the name is kept whole.
        auto* item = new QListWidgetItem(QString::fromStdString(name), list_);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    caption->setBuddy(list_);

    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);
    QPushButton* cancel = NewButton(this, "Command2", "&Cancel");

    QHBoxLayout* buttons = NewButtonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TemplatesDialog::openSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TemplatesDialog::openSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen, not on the main window.
    adjustSize();
    // adjustSize runs first so that the dialog is centred at its final width and height.
    CentreOnScreen(*this);
}

void TemplatesDialog::openSelected() {
    QListWidgetItem* chosen = list_->currentItem();
    // With no current item, or one that is current but not selected, the name passed on is empty;
    // OpenTemplate is still called and the dialog still accepts.
    std::string name = chosen && chosen->isSelected() ? chosen->data(Qt::UserRole).toByteArray().toStdString() : std::string();
    OpenTemplate(ctx_, name);
    accept();
}

}  // namespace quillane
