#pragma once
#include <QDialog>

class QLineEdit;

namespace quillane {

class DriveList;
class FolderList;

// DirForm, "Choose Directory": the program's folder dialog. The drive and
// folder lists start at `startFolder` (or the program's current folder when
// it cannot be entered); every change of folder is copied into the text box
// Text1, which may also be typed into. OK answers with the text as it stands.
class FolderDialog : public QDialog {
    Q_OBJECT

public:
    explicit FolderDialog(const QString& startFolder, QWidget* parent = nullptr);
    // The text of Text1.
    QString folder() const;

private:
    DriveList* drives_ = nullptr;
    FolderList* folders_ = nullptr;
    QLineEdit* text_ = nullptr;
};

}  // namespace quillane
