#pragma once
#include <QDialog>

#include "editor/files_state.h"
#include "editor/pane_commands.h"

class QLabel;
class QLineEdit;

namespace quillane {

struct AppContext;
class DriveList;
class FolderList;

// FileFunct: "Copy File" and "Move File" choose a target folder with the
// drive and folder lists (which start at the program's current folder),
// "Rename File" takes a new name in Text1. OK does the operation; a refusal
// keeps the dialog open with the file as it was.
class FileOperationDialog : public QDialog {
    Q_OBJECT

public:
    FileOperationDialog(AppContext& ctx, FileOperationKind kind, PaneFile file, QWidget* parent = nullptr);

private:
    void finish();

    AppContext& ctx_;
    FileOperationKind kind_;
    PaneFile file_;
    QLineEdit* name_ = nullptr;
    DriveList* drives_ = nullptr;
    FolderList* folders_ = nullptr;
};

// mnuFileCopy, mnuFileMove and mnuRename: "No file is selected." without a
// selection, else the dialog for `kind`, modal.
void RunFileOperationDialog(AppContext& ctx, FileOperationKind kind, QWidget* parent);

}  // namespace quillane
