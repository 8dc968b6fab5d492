#pragma once
// The drive list, folder list and file list that the file pane, the global
// replace dialog and the site manager show together: choose a place, walk
// its folders, pick files matching a list of wildcards.
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "platform/drive_roots.h"

namespace quillane {

// The places to start from: the file-system root, the home folder and the
// mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr, std::vector<DriveRoot> roots = SystemDriveRoots());

    const std::vector<DriveRoot>& roots() const { return roots_; }
    // The chosen place's path.
    QString drive() const;
    // Shows the place holding `path`, without telling anyone.
    void showDriveOf(const QString& path);

signals:
    // The user chose another place.
    void driveChosen(const QString& root);

private:
    std::vector<DriveRoot> roots_;
};

// The folders of the current place as a tree, the current folder open and
// selected. Children are read when a folder is opened, so that a large disk
// costs nothing until it is walked.
class FolderList : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr, std::vector<DriveRoot> roots = SystemDriveRoots());

    // The current folder: no trailing '/' except the root "/".
    QString path() const { return path_; }
    // Makes `folder` current, the tree starting at the place holding it.
    // False, with the reason in `error`, when the folder cannot be entered;
    // the list then stays where it was.
    bool setPath(const QString& folder, QString* error = nullptr);
    // Reads the current place's folders again (after folders were made or
    // removed), keeping the current folder when it is still there.
    void reload();

signals:
    // The current folder changed, by the user or by setPath.
    void pathChanged(const QString& path);

private:
    QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& path, const QString& name);
    void readChildren(QTreeWidgetItem* item);
    QTreeWidgetItem* childNamed(QTreeWidgetItem* item, const QString& name);
    void onCurrentItemChanged(QTreeWidgetItem* current);

    std::vector<DriveRoot> roots_;
    QString root_;
    QString path_;
    bool settingPath_ = false;
};

// The names of the files of one folder that match the pattern list (such as
// "*.html;*.htm"), without the folder.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    void setFolder(const QString& folder);
    void setPattern(const QString& patternList);
    // Reads the folder again, keeping the selected names that are still there.
    void refresh();
    QString folder() const { return folder_; }
    QString pattern() const { return pattern_; }
    // Several names may be selected at once (global replace).
    void setMultiSelect(bool on);
    // The selected names, in list order.
    QStringList selectedNames() const;
    // The current name when it is selected; empty when nothing is.
    QString selectedName() const;

private:
    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
};

// Joins the three lists: a place chosen in the drive list opens in the
// folder list (when it cannot be entered, `driveFailed` hears why and the
// drive list goes back to the folder's place); a folder change shows that
// folder in the file list.
void LinkFolderLists(DriveList* drive, FolderList* folder, FileList* files,
                     std::function<void(const QString& root, const QString& error)> driveFailed = {});

}  // namespace quillane
