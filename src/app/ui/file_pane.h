#pragma once
#include <QPoint>
#include <QWidget>
#include <functional>

#include "editor/file_pane_view.h"

class QLabel;
class QMenu;

namespace quillane {

struct AppContext;
class DriveList;
class FileList;
class FolderList;

// The file pane's contents (in the dock Picture3 of the main window): the
// drive list Drive1, the folder list Dir1 and the file list File1 of pages
// and pictures, and the hidden Label1 that stands for a file being dragged.
// A double-click opens a page or inserts a picture, a drag takes the file to
// a document's editor, the right button opens the active document window's
// pop-up file menu.
class FilePane : public QWidget, public FilePaneView {
    Q_OBJECT

public:
    // `fileMenu` gives the pop-up file menu of the active document window, or
    // nullptr when none is open.
    FilePane(AppContext& ctx, std::function<QMenu*()> fileMenu, QWidget* parent = nullptr);

    // FilePaneView
    std::string folder() const override;
    std::string selectedName() const override;
    void setFilter(const std::string& patternList) override;
    void showFolder(const std::string& folder) override;
    void refresh() override;

    DriveList* drives() const { return drives_; }
    FolderList* folders() const { return folders_; }
    FileList* files() const { return files_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();

    AppContext& ctx_;
    std::function<QMenu*()> fileMenu_;
    DriveList* drives_ = nullptr;
    FolderList* folders_ = nullptr;
    FileList* files_ = nullptr;
    QLabel* dragLabel_ = nullptr;
    QPoint pressedAt_;
    bool pressed_ = false;
};

}  // namespace quillane
