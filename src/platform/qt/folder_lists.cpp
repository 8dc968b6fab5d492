/*
 * Builds three linked Qt widgets: a combo box of drive roots, a folder tree filled only as folders
 * are opened, and a list of the files in one folder that match a wildcard list. Paths cross to
 * std::filesystem and the listing code as bytes in QFile's file-name encoding. FolderList keeps
 * the current folder in path_ and the place shown at its single top-level item in root_. setPath
 * rebuilds the tree only when the place changes, then walks down one name at a time.
 * LinkFolderLists sends a chosen drive to setPath and each pathChanged to both the combo box and
 * the file list.
 */
#include "platform/qt/folder_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/file_listing.h"

namespace quillane {

namespace {

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Text(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// cleanPath drops doubled slashes, "." and ".." parts and a trailing slash, so "/home/a/../b/"
// becomes "/home/b"; an empty result stands for the root.
QString Clean(const QString& folder) {
    QString path = QDir::cleanPath(folder);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// Avoids a double slash at the root: Joined("/", "usr") gives "/usr", Joined("/usr", "lib") gives
// "/usr/lib".
QString Joined(const QString& folder, const QString& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Whether a folder can be listed; the system's reason when not.
bool CanEnter(const QString& folder, QString* error) {
    // With an error_code the iterator does not throw; a missing folder or a refused permission
    // leaves ec set, and its message becomes the reason.
    std::error_code ec;
    std::filesystem::directory_iterator it(Bytes(folder), ec);
    if (!ec) return true;
    if (error) *error = QString::fromStdString(ec.message());
    return false;
}

// The sub-folders of a folder, sorted as the file list sorts names.
QStringList SubFolders(const QString& folder) {
    QStringList names;
    std::error_code ec;
    std::filesystem::directory_iterator it(Bytes(folder), ec), end;
    // A read error ends the loop and keeps the names found so far; an entry whose type cannot be
    // read counts as no folder, and names starting with '.' are left out.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_directory(kind)) continue;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        names << Text(name);
    }
    // Case is ignored first and exact order breaks ties, so "apple" precedes "Banana" and "Docs"
    // precedes "docs".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

// Per-item data: the folder's full path, and whether its children have been read.
constexpr int kPathRole = Qt::UserRole;
constexpr int kReadRole = Qt::UserRole + 1;

}  // namespace

DriveList::DriveList(QWidget* parent, std::vector<DriveRoot> roots) : QComboBox(parent), roots_(std::move(roots)) {
    for (const auto& root : roots_) addItem(Text(root.label), Text(root.path));
    // activated comes only from the user's choice, so setting the index in code does not send
    // driveChosen.
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChosen(itemData(index).toString()); });
}

QString DriveList::drive() const { return currentData().toString(); }

void DriveList::showDriveOf(const QString& path) {
    // A negative index means no root holds the path; the combo box is then left as it is.
    int index = DriveRootOf(roots_, Bytes(Clean(path)));
    if (index < 0) return;
    QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

FolderList::FolderList(QWidget* parent, std::vector<DriveRoot> roots) : QTreeWidget(parent), roots_(std::move(roots)) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { readChildren(item); });
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { onCurrentItemChanged(current); });
}

QTreeWidgetItem* FolderList::addFolder(QTreeWidgetItem* parent, const QString& path, const QString& name) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, name);
    item->setData(0, kPathRole, path);
    item->setData(0, kReadRole, false);
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    // Whether it has sub-folders is found out when it is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void FolderList::readChildren(QTreeWidgetItem* item) {
    // The flag makes every later expansion or childNamed call a no-op, so children are never added
    // twice.
    if (item->data(0, kReadRole).toBool()) return;
    item->setData(0, kReadRole, true);
    QString folder = item->data(0, kPathRole).toString();
    const QStringList names = SubFolders(folder);
    for (const QString& name : names) addFolder(item, Joined(folder, name), name);
    item->setChildIndicatorPolicy(names.isEmpty() ? QTreeWidgetItem::DontShowIndicator
                                                  : QTreeWidgetItem::ShowIndicator);
}

QTreeWidgetItem* FolderList::childNamed(QTreeWidgetItem* item, const QString& name) {
    readChildren(item);
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == name) return item->child(i);
    return nullptr;
}

bool FolderList::setPath(const QString& folder, QString* error) {
    // A relative folder is resolved against the program's current folder. On any failure below,
    // the tree, root_ and path_ are left untouched.
    QString path = Clean(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(path).isDir()) {
        if (error) *error = QStringLiteral("No such folder");
        return false;
    }
    if (!CanEnter(path, error)) return false;

    int rootIndex = DriveRootOf(roots_, Bytes(path));
    QString root = rootIndex < 0 ? QStringLiteral("/") : Text(roots_[static_cast<std::size_t>(rootIndex)].path);
    // Blocked so the walk's selection changes reach no onCurrentItemChanged; the single
    // pathChanged is sent after unblocking.
    QSignalBlocker quiet(this);
    if (root != root_ || topLevelItemCount() == 0) {
        clear();
        root_ = root;
        addFolder(nullptr, root, root);
    }
    QTreeWidgetItem* item = topLevelItem(0);
    // With root "/home/u" and path "/home/u/src/app", rest is "/src/app" and parts are "src",
    // "app"; with root "/" and path "/usr", parts are just "usr".
    QString rest = path.mid(root.size());
    const QStringList parts = rest.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        item->setExpanded(true);
        readChildren(item);
        QTreeWidgetItem* child = childNamed(item, part);
        // A hidden folder is not listed, but it can still be current.
        if (!child) child = addFolder(item, Joined(item->data(0, kPathRole).toString(), part), part);
        item = child;
    }
    item->setExpanded(true);
    readChildren(item);
    setCurrentItem(item);
    scrollToItem(item);
    // Compared before path_ is overwritten; setting the same folder again emits nothing.
    bool changed = path != path_;
    path_ = path;
    quiet.unblock();
    if (changed) emit pathChanged(path_);
    return true;
}

void FolderList::reload() {
    // Emptying path_ makes setPath see a change, so pathChanged fires and the file list rereads
    // even when the same folder is reached. If that folder is gone, each parent is tried:
    // "/a/b/c", then "/a/b", "/a", "/", stopping when a folder's parent is the folder itself.
    QString keep = path_;
    clear();
    path_.clear();
    QString error;
    while (!keep.isEmpty() && !setPath(keep, &error)) {
        QString up = QFileInfo(keep).path();
        if (up == keep) break;
        keep = up;
    }
}

void FolderList::onCurrentItemChanged(QTreeWidgetItem* current) {
    // clear() makes the current item null.
    if (!current) return;
    QString path = current->data(0, kPathRole).toString();
    if (path == path_) return;
    QString error;
    // The tree stays on that item, but path_ and the file list keep the last folder that could be
    // entered.
    if (!CanEnter(path, &error)) return;  // shown but not entered; the files stay those of path_
    path_ = path;
    emit pathChanged(path_);
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setFolder(const QString& folder) {
    // Cleared first, so refresh finds nothing selected and no names from the old folder stay
    // selected.
    folder_ = folder;
    clear();
    refresh();
}

void FileList::setPattern(const QString& patternList) {
    pattern_ = patternList;
    refresh();
}

void FileList::refresh() {
    // Selection and current name are read before clear() and given back to the same names once
    // relisted; NoUpdate moves the current item without selecting it.
    QStringList keep = selectedNames();
    QString current = currentItem() ? currentItem()->text() : QString();
    clear();
    if (folder_.isEmpty()) return;
    for (const std::string& name : ListMatchingFiles(Bytes(folder_), Bytes(pattern_))) addItem(Text(name));
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        if (entry->text() == current) setCurrentItem(entry, QItemSelectionModel::NoUpdate);
        if (keep.contains(entry->text())) entry->setSelected(true);
    }
}

void FileList::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QStringList FileList::selectedNames() const {
    QStringList names;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) names << item(i)->text();
    return names;
}

QString FileList::selectedName() const {
    QListWidgetItem* entry = currentItem();
    // The current item wins when selected; otherwise the first selected name in list order.
    if (entry && entry->isSelected()) return entry->text();
    const QStringList names = selectedNames();
    return names.isEmpty() ? QString() : names.front();
}

void LinkFolderLists(DriveList* drive, FolderList* folder, FileList* files,
                     std::function<void(const QString& root, const QString& error)> driveFailed) {
    QObject::connect(drive, &DriveList::driveChosen, folder, [=](const QString& root) {
        QString error;
        if (folder->setPath(root, &error)) return;
        // The combo box goes back to the place of the folder the tree still shows, before the
        // caller hears why.
        drive->showDriveOf(folder->path());
        if (driveFailed) driveFailed(root, error);
    });
    QObject::connect(folder, &FolderList::pathChanged, files, [=](const QString& path) {
        // Keeps the combo box on the place holding the folder the user walked to.
        drive->showDriveOf(path);
        files->setFolder(path);
    });
}

}  // namespace quillane
