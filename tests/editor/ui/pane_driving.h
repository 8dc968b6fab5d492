#pragma once
// Driving the file pane of the real main window: its lists found by name,
// entries clicked, the right button pressed, the pop-up menu's items chosen
// with the mouse.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "app/ui/file_pane.h"
#include "platform/qt/folder_lists.h"
#include "support/ui_driver.h"
#include "support/ui_test_app.h"

namespace quillane::testing {

inline FilePane* Pane(UiTestApp& app) { return app.window.findChild<FilePane*>("FilePane"); }
inline FileList* Files(UiTestApp& app) { return Find<FileList>(app.window, "File1"); }
inline FolderList* Folders(UiTestApp& app) { return Find<FolderList>(app.window, "Dir1"); }

inline QStringList Listed(FileList* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

inline QPoint CentreOf(FileList* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return {-1, -1};
    list->scrollToItem(found.first());
    return list->visualItemRect(found.first()).center();
}

// A double-click on the entry, as a person opens a file.
inline bool DoubleClickEntry(FileList* list, const QString& name, const Where& at = Where::current()) {
    const QPoint p = CentreOf(list, name);
    if (p.x() < 0) {
        QTest::qFail(qPrintable("no entry " + name), at.file_name(), int(at.line()));
        return false;
    }
    // A person's double-click: the first click selects, the second opens.
    if (!ClickAt(list->viewport(), p, Qt::NoModifier, at) || !DoubleClickAt(list->viewport(), p, at)) return false;
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    return true;
}

// The right button pressed on the entry; the pop-up menu it opened, if any.
inline QMenu* RightClickEntry(FileList* list, const QString& name) {
    const QPoint p = CentreOf(list, name);
    if (p.x() < 0) return nullptr;
    Activate(list);
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, p);
    (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 500);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QAction* ItemOf(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == name) return a;
    return nullptr;
}

// Clicks the menu's item `name`; with `sub`, first opens that submenu.
inline bool ChooseFromMenu(QMenu* menu, const char* name, const char* sub = nullptr) {
    if (!menu) return false;
    if (sub) {
        QAction* opener = ItemOf(menu, sub);
        if (!opener || !opener->menu()) return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(opener).center());
        QMenu* submenu = opener->menu();
        if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 2000)) return false;
        menu = submenu;
    }
    QAction* item = ItemOf(menu, name);
    if (!item || !item->isEnabled()) return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    return true;
}

inline QTreeWidgetItem* ChildFolder(FolderList* tree, const QString& name) {
    QTreeWidgetItem* current = tree->currentItem();
    if (!current) return nullptr;
    current->setExpanded(true);
    for (int i = 0; i < current->childCount(); ++i)
        if (current->child(i)->text(0) == name) return current->child(i);
    return nullptr;
}

// A click on a subfolder of the current folder in the folder list.
inline bool EnterFolder(FolderList* tree, const QString& name) {
    QTreeWidgetItem* item = ChildFolder(tree, name);
    if (!item) return false;
    tree->scrollToItem(item);
    return ClickAt(tree->viewport(), tree->visualItemRect(item).center());
}

}  // namespace quillane::testing
