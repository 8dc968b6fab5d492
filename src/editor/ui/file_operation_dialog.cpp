/*
 * Runs the modal dialog that renames, copies or moves the file selected in the file pane. Rename
 * asks for a new name in a text box. Copy and move hide that box and show linked drive and folder
 * lists that start at the program's current folder. RunFileOperationDialog stores the kind in the
 * context before opening the dialog. OK passes the name or folder path to FinishFileOperation, and
 * the dialog closes only when that succeeds.
 */
#include "editor/ui/file_operation_dialog.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/file_operation_flow.h"
#include "platform/drive_message.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

namespace {

struct KindTexts {
    const char* caption;
    const char* label1;
    const char* label2;
    const char* label3;
};

KindTexts TextsFor(FileOperationKind kind) {
    switch (kind) {
        // Rename has no third label, and its Label3 is hidden anyway.
        case FileOperationKind::Rename: return {"Rename File", "Rename:   ", "To:", ""};
        case FileOperationKind::Copy:
            return {"Copy File", "Copy File to the specified directory below:", "Drive:", "Directory:"};
        case FileOperationKind::Move:
            return {"Move File", "Move File to the specified directory below:", "Drive:", "Directory:"};
    }
    return {};
}

}  // namespace

FileOperationDialog::FileOperationDialog(AppContext& ctx, FileOperationKind kind, PaneFile file, QWidget* parent)
    : QDialog(parent), ctx_(ctx), kind_(kind), file_(std::move(file)) {
    setObjectName("FileFunct");
    const KindTexts texts = TextsFor(kind);
    setWindowTitle(texts.caption);
    setModal(true);
    const bool rename = kind == FileOperationKind::Rename;

    QString first = texts.label1;
    if (rename) first += QString::fromStdString(file_.name);
    QLabel* label1 = NewLabel(this, "Label1", first);
    // Plain text, so the file name shown after "Rename:" is never read as rich text.
    label1->setTextFormat(Qt::PlainText);
    QLabel* label2 = NewLabel(this, "Label2", texts.label2);
    name_ = NewTextBox(this, "Text1");
    drives_ = new DriveList(this);
    drives_->setObjectName("Drive1");
    QLabel* label3 = NewLabel(this, "Label3", texts.label3);
    folders_ = new FolderList(this);
    folders_->setObjectName("Dir1");
    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);
    QPushButton* cancel = NewButton(this, "Command2", "&Cancel");

    name_->setVisible(rename);
    drives_->setVisible(!rename);
    label3->setVisible(!rename);
    folders_->setVisible(!rename);
    // The label's mnemonic goes to whichever control is visible for this kind.
    label2->setBuddy(rename ? static_cast<QWidget*>(name_) : drives_);

    if (!rename) {
        // The target lists start at the program's current folder.
        folders_->setPath(QDir::currentPath());
        // The drive list follows the folder list, both from the start and on every later folder
        // change.
        drives_->showDriveOf(folders_->path());
        connect(folders_, &FolderList::pathChanged, drives_, &DriveList::showDriveOf);
        connect(drives_, &DriveList::driveChosen, this, [this](const QString& root) {
            QString error;
            // If the chosen drive's root cannot be opened, the drive list goes back to the current
            // folder's drive, and the user hears a beep and sees the error.
            if (folders_->setPath(root, &error)) return;
            drives_->showDriveOf(folders_->path());
            QApplication::beep();
            ctx_.messages().say(DriveFailureMessage(error.toStdString()));
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(name_);
    layout->addWidget(drives_);
    layout->addWidget(label3);
    layout->addWidget(folders_, 1);
    layout->addLayout(NewButtonRow({ok, cancel}));

    connect(ok, &QPushButton::clicked, this, &FileOperationDialog::finish);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog is 360 pixels wide. A rename dialog is as tall as its contents need, while copy
    // and move are 360 tall.
    resize(rename ? 360 : 360, rename ? sizeHint().height() : 360);
    CentreOnScreen(*this);
    if (rename) name_->setFocus();
}

void FileOperationDialog::finish() {
    const std::string target = kind_ == FileOperationKind::Rename ? name_->text().toStdString()
                                                                  : folders_->path().toStdString();
    if (FinishFileOperation(ctx_, kind_, file_, target)) accept();
}

void RunFileOperationDialog(AppContext& ctx, FileOperationKind kind, QWidget* parent) {
    // Without a selected pane file, only a message is shown and no dialog opens.
    std::optional<PaneFile> file = SelectedPaneFile(ctx);
    if (!file) {
        ctx.messages().say(kNoFileSelected);
        return;
    }
    ctx.files.operationKind = kind;
    FileOperationDialog dialog(ctx, kind, *file, parent);
    dialog.exec();
}

}  // namespace quillane
