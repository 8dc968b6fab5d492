// The drive, folder and file lists driven as a person drives them: a place
// chosen from the drop-down, folders walked with clicks and arrow keys,
// files picked with clicks.
#include "platform/qt/folder_lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Creates an empty file at path, or empties one that is already there.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// One window holding a drive list, a folder list and a file list, linked together, with two places
// to choose from: the root "/" and the test's site folder under label.
struct Lists {
    // Each root pairs the path, in local file-name encoding, with the label the drive list shows.
    explicit Lists(const QString& site, const QString& label = "site")
        : roots{{"/", "/"}, {QFile::encodeName(site).toStdString(), label.toStdString()}} {
        auto* layout = new QVBoxLayout(&window);
        drive = new DriveList(&window, roots);
        // The object names are what the driver's Choose finds the widgets by.
        drive->setObjectName("Drive1");
        folder = new FolderList(&window, roots);
        folder->setObjectName("Dir1");
        files = new FileList(&window);
        files->setObjectName("File1");
        files->setPattern("*.html;*.htm");
        layout->addWidget(drive);
        layout->addWidget(folder);
        layout->addWidget(files);
        // Each place that cannot be opened is recorded in failures as "root: error", so a test can
        // count the failures and see which root failed.
        LinkFolderLists(drive, folder, files, [this](const QString& root, const QString& error) {
            failures << root + ": " + error;
        });
        window.resize(400, 600);
        window.show();
        // Clicks at item positions need the window shown and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // visualItemRect is in viewport coordinates, the same ones ClickAt gets through viewport().
    QPoint centreOf(QTreeWidgetItem* item) { return folder->visualItemRect(item).center(); }
    QPoint centreOf(QListWidgetItem* item) { return files->visualItemRect(item).center(); }

    std::vector<DriveRoot> roots;
    QWidget window;
    DriveList* drive;
    FolderList* folder;
    FileList* files;
    QStringList failures;
};

}  // namespace

class FolderListsTest : public QObject {
    Q_OBJECT

private slots:
    void walkingFoldersShowsTheirMatchingFiles() {
        QTemporaryDir site;
        QDir(site.path()).mkpath("sub/deeper");
        Touch(site.filePath("index.htm"));
        Touch(site.filePath("PAGE.HTM"));
        Touch(site.filePath("photo.gif"));
        Touch(site.filePath("sub/inner.html"));
        Lists lists(site.path());
        QVERIFY(lists.folder->setPath(site.path()));
        // Opening a folder also selects the place that holds it, and the file list follows to the
        // same folder.
        QCOMPARE(lists.drive->drive(), site.path());
        QCOMPARE(lists.files->folder(), site.path());
        // photo.gif is filtered out by the pattern and the sub-folder is no file. That leaves two
        // names, ordered without regard to case.
        QCOMPARE(lists.files->count(), 2);
        QCOMPARE(lists.files->item(0)->text(), QString("index.htm"));
        QCOMPARE(lists.files->item(1)->text(), QString("PAGE.HTM"));

        // A click on the sub-folder opens it; the arrow key walks back up.
        QTreeWidgetItem* top = lists.folder->topLevelItem(0);
        // Only sub is listed below the open folder, because deeper lies inside sub.
        QCOMPARE(top->childCount(), 1);
        QVERIFY(ClickAt(lists.folder->viewport(), lists.centreOf(top->child(0))));
        QCOMPARE(lists.folder->path(), site.filePath("sub"));
        QCOMPARE(lists.files->count(), 1);
        QCOMPARE(lists.files->item(0)->text(), QString("inner.html"));
        // Up moves to the item above, the parent folder, and the file list follows it back.
        QVERIFY(Press(Qt::Key_Up));
        QCOMPARE(lists.folder->path(), site.path());
        QCOMPARE(lists.files->count(), 2);
    }

    void choosingAPlaceOpensItAndAFailedOneLeavesTheListsWhereTheyWere() {
        QTemporaryDir site;
        Touch(site.filePath("index.htm"));
        Lists lists(site.path());
        QVERIFY(lists.folder->setPath(site.path()));
        // Choose picks the entry by its label in the list named Drive1, and the folder list moves
        // to that root.
        QVERIFY(Choose(&lists.window, "Drive1", "/"));
        QCOMPARE(lists.folder->path(), QString("/"));
        QCOMPARE(lists.drive->drive(), QString("/"));
        QVERIFY(Choose(&lists.window, "Drive1", "site"));
        QCOMPARE(lists.folder->path(), site.path());
        QVERIFY(lists.failures.isEmpty());

        // A place that went away (a volume taken out): the lists stay where
        // they were, and the failure is told.
        QTemporaryDir other;
        // A path inside a live temporary folder that was never made, so opening it fails.
        QString gone = other.path() + "/gone";
        Lists broken(gone, "gone");
        QVERIFY(broken.folder->setPath(site.path()));
        // The site lies under "/", so that entry is shown, not "gone".
        QCOMPARE(broken.drive->drive(), QString("/"));
        // Chosen by hand: the driver's Choose would insist on it staying.
        QVERIFY(Click(broken.drive));
        // Down moves from "/" to "gone", the second entry, and Return chooses it.
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Press(Qt::Key_Return));
        // The failed choice leaves both lists where they were and reports once, with the report
        // starting with the root's path.
        QCOMPARE(broken.folder->path(), site.path());
        QCOMPARE(broken.drive->drive(), QString("/"));
        QCOMPARE(broken.failures.size(), 1);
        QVERIFY(broken.failures.front().startsWith(gone + ": "));
    }

    void aPathThatIsNoFolderIsRefused() {
        QTemporaryDir site;
        Touch(site.filePath("index.htm"));
        Lists lists(site.path());
        QVERIFY(lists.folder->setPath(site.path()));
        QString error;
        // A file and a missing path are both refused. The lists keep the site folder and its one
        // file.
        QVERIFY(!lists.folder->setPath(site.filePath("index.htm"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!lists.folder->setPath(site.filePath("missing"), &error));
        QCOMPARE(lists.folder->path(), site.path());
        QCOMPARE(lists.files->count(), 1);
    }

    void selectionKeepsListOrderAndSurvivesARefresh() {
        QTemporaryDir site;
        for (const char* name : {"a.htm", "b.htm", "c.htm"}) Touch(site.filePath(name));
        Lists lists(site.path());
        QVERIFY(lists.folder->setPath(site.path()));
        // With nothing selected the name is empty.
        QCOMPARE(lists.files->selectedName(), QString());
        lists.files->setMultiSelect(true);
        QVERIFY(ClickAt(lists.files->viewport(), lists.centreOf(lists.files->item(2))));
        // A plain click selects c.htm and a Ctrl-click adds a.htm. The names come back in list
        // order, not click order.
        QVERIFY(ClickAt(lists.files->viewport(), lists.centreOf(lists.files->item(0)), Qt::ControlModifier));
        QCOMPARE(lists.files->selectedNames(), QStringList({"a.htm", "c.htm"}));
        QFile::remove(site.filePath("c.htm"));
        Touch(site.filePath("d.htm"));
        // After refresh the deleted c.htm drops out of the selection and the list. The new d.htm
        // joins a.htm and b.htm unselected.
        lists.files->refresh();
        QCOMPARE(lists.files->selectedNames(), QStringList({"a.htm"}));
        QCOMPARE(lists.files->count(), 3);
    }
};

QTEST_MAIN(FolderListsTest)
#include "folder_lists_test.moc"
