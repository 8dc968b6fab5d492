#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quillane {

struct AppContext;
class CommandTable;
class DriveList;
class FileList;
class FolderList;

// GlobalReplace, modal and centred on the screen: the texts to find
// (Text1) and to put in their place (Text2), chkCase "Match &Case" (the
// search state's MatchCase, shared with Find and Replace), the drive, folder
// and file lists (Drive1, Dir1, File1: "*.html;*.htm", several selectable)
// opened at the document folder, Command1 "&Replace" (also Enter in a text
// box) and Command2 "&Cancel", which reads "&Done" after a run.
// While the files are replaced the dialog shows how far it is (ProgressBar1)
// and keeps answering: Command2 then reads "&Stop", and it, Escape and the
// close box end the run after the file being replaced.
class GlobalReplaceDialog : public QDialog {
    Q_OBJECT

public:
    GlobalReplaceDialog(AppContext& ctx, QWidget* parent);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openAt(const QString& folder);
    void replace();
    void setRunning(bool running);

    AppContext& ctx_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QCheckBox* matchCase_;
    DriveList* drive_;
    FolderList* folder_;
    FileList* files_;
    QProgressBar* progress_;
    QPushButton* replace_;
    QPushButton* cancel_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool centred_ = false;
};

// Opens the dialog over `parent` until it is closed.
void OpenGlobalReplace(AppContext& ctx, QWidget* parent);

// mnuGlobalReplace: the dialog over the main window (or over the modal
// window it was run from), with or without a document open: the site
// manager runs it by name too.
void RegisterGlobalReplaceDialog(CommandTable& table, QWidget* mainWindow);

}  // namespace quillane
