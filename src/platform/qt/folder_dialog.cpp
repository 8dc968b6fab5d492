/*
 * A modal folder chooser whose drive list, folder list and text box are kept in step by signals.
 * The folder list leads: its pathChanged signal rewrites the text and reselects the drive.
 * Choosing a drive moves the folder list, or, if that fails, puts the drive list back and shows a
 * drive message. The chosen folder is read from the text box, which the user may also type in.
 */
#include "platform/qt/folder_dialog.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/drive_message.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

FolderDialog::FolderDialog(const QString& startFolder, QWidget* parent) : QDialog(parent) {
    setObjectName("DirForm");
    setWindowTitle("Choose Directory");
    setModal(true);

    drives_ = new DriveList(this);
    drives_->setObjectName("Drive1");
    folders_ = new FolderList(this);
    folders_->setObjectName("Dir1");
    text_ = new QLineEdit(this);
    text_->setObjectName("Text1");
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Command2");

    QString start = startFolder;
    // Drops one trailing slash but keeps a lone "/"; "/home/x/" becomes "/home/x".
    if (start.size() > 1 && start.endsWith('/')) start.chop(1);
    // Falls back to the current directory when no start is given or it cannot be entered.
    if (start.isEmpty() || !folders_->setPath(start)) folders_->setPath(QDir::currentPath());
    drives_->showDriveOf(folders_->path());
    text_->setText(folders_->path());
    connect(folders_, &FolderList::pathChanged, text_, &QLineEdit::setText);
    connect(folders_, &FolderList::pathChanged, drives_, &DriveList::showDriveOf);
    connect(drives_, &DriveList::driveChosen, this, [this](const QString& root) {
        QString error;
        if (folders_->setPath(root, &error)) return;
        // The drive list is set back to the drive of the folder the list holds now, so it does not
        // show a drive that could not be entered.
        drives_->showDriveOf(folders_->path());
        QApplication::beep();
        QMessageBox box(QMessageBox::NoIcon, "Quillane", QString::fromStdString(DriveFailureMessage(error.toStdString())),
                        QMessageBox::Ok, this);
        box.exec();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drives_);
    layout->addWidget(folders_, 1);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    resize(360, 380);
    // Centred on the screen.
    CentreOnScreen(*this);
}

// The text box, not the folder list, so a path the user typed is what is returned.
QString FolderDialog::folder() const { return text_->text(); }

}  // namespace quillane
