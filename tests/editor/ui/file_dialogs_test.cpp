// The file commands of the pop-up file menu in the real main window: the
// copy, move and rename dialog FileFunct, the delete confirmation, the
// properties window FileProps and the folder dialog DirForm, and what each
// does to the files when the system refuses.
#include <QLabel>
#include <QLineEdit>
#include <filesystem>

#include "../small_disk.h"
#include "editor/ui/file_operation_dialog.h"
#include "editor/ui/file_properties_dialog.h"
#include "pane_driving.h"
#include "platform/qt/folder_dialog.h"

using namespace quillane;
using namespace quillane::testing;
namespace fs = std::filesystem;

namespace {

// Converts the fixture's std::string paths for comparison with widget text.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds a small site: a page whose IMG names logo.gif, a page with an upper-case .HTM name, an
// 1800-byte image and an empty backup folder. The file list and folder tree are refreshed so the
// new entries show. The 1800 bytes are what the properties test adds to the page's size.
void MakeSite(UiTestApp& app) {
    app.files.write("index.htm", "<HTML><TITLE>Home</TITLE><IMG SRC=\"logo.gif\"></HTML>");
    app.files.write("PAGE.HTM", "<HTML><TITLE>Upper</TITLE></HTML>");
    app.files.write("logo.gif", std::string(1800, 'g'));
    fs::create_directory(app.files.path("backup"));
    Files(app)->refresh();
    Folders(app)->reload();
}

// The pop-up menu of the selected file, and its item `name` chosen.
bool ChooseForFile(UiTestApp& app, const QString& file, const char* name) {
    // The entry is selected in File1 first, so the right-click menu is the one for that file;
    // false if either step fails.
    if (!Choose(&app.window, "File1", file)) return false;
    return ChooseFromMenu(RightClickEntry(Files(app), file), name);
}

// A missing label yields an empty string, so the comparison fails instead of dereferencing null.
QString LabelText(QWidget* dialog, const char* name) {
    auto* label = Find<QLabel>(dialog, name);
    return label ? label->text() : QString();
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void renameFollowsTheFileInTheListAndTheWindow() {
        UiTestApp app;
        MakeSite(app);
        // Opening the page in a window first lets the test check that the window's caption follows
        // the new name.
        QVERIFY(DoubleClickEntry(Files(app), "index.htm"));
        bool shown = false;
        // WhenModal is set up before the menu item is chosen, because choosing it does not return
        // until the dialog closes; shown proves the handler ran at all.
        WhenModal([&](QWidget* dialog) {
            shown = true;
            QCOMPARE(dialog->objectName(), QString("FileFunct"));
            QCOMPARE(dialog->windowTitle(), QString("Rename File"));
            QCOMPARE(LabelText(dialog, "Label1"), QString("Rename:   index.htm"));
            QCOMPARE(LabelText(dialog, "Label2"), QString("To:"));
            // For a rename, the drive and folder pickers are hidden and only the name box Text1 is
            // used.
            QVERIFY(!Find<QWidget>(dialog, "Dir1")->isVisible());
            QVERIFY(!Find<QWidget>(dialog, "Drive1")->isVisible());
            QVERIFY(Type(dialog, "Text1", "home.htm"));
            QVERIFY(Press(Qt::Key_Return));
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(ChooseForFile(app, "index.htm", "mnuRename"));
        QVERIFY(shown);
        QVERIFY(!fs::exists(app.files.path("index.htm")));
        QVERIFY(Listed(Files(app)).contains("home.htm"));
        QVERIFY(!Listed(Files(app)).contains("index.htm"));
        // Both the stored caption and the visible title now carry the new full path.
        QCOMPARE(app.active()->caption(), app.files.path("home.htm"));
        QCOMPARE(app.active()->windowTitle(), Q(app.files.path("home.htm")));
    }

    void aNameWithASlashIsRefused() {
        UiTestApp app;
        MakeSite(app);
        WhenModal([&](QWidget* dialog) {
            QVERIFY(Type(dialog, "Text1", "backup/x.htm"));
            // With an invalid name, the click only shows the message and leaves the dialog open.
            QVERIFY(Click(dialog, "Command1"));
            QVERIFY(dialog->isVisible());  // the name can be mended
        });
        QVERIFY(ChooseForFile(app, "index.htm", "mnuRename"));
        // The message names the source by its full path and the typed name in double quotes.
        QCOMPARE(app.messages.texts(), std::vector<std::string>{"Could not rename " + app.files.path("index.htm") +
                                                                " to \"backup/x.htm\": the name is not valid."});
        QVERIFY(fs::exists(app.files.path("index.htm")));
        // backup stays empty, so nothing was written under the slash path.
        QVERIFY(fs::is_empty(app.files.path("backup")));
    }

    void copyIntoAFolderChosenInTheTree() {
        UiTestApp app;
        MakeSite(app);
        WhenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Copy File"));
            QCOMPARE(LabelText(dialog, "Label1"), QString("Copy File to the specified directory below:"));
            QCOMPARE(LabelText(dialog, "Label2"), QString("Drive:"));
            QCOMPARE(LabelText(dialog, "Label3"), QString("Directory:"));
            QVERIFY(!Find<QWidget>(dialog, "Text1")->isVisible());
            auto* tree = Find<FolderList>(dialog, "Dir1");
            // The tree opens at the program's current folder, written without a trailing slash.
            QCOMPARE(tree->path(), Q(app.files.folderWithoutSlash()));  // the program's current folder
            QVERIFY(EnterFolder(tree, "backup"));
            QVERIFY(Click(dialog, "Command1"));
            QVERIFY(!dialog->isVisible());
        });
        QVERIFY(ChooseForFile(app, "logo.gif", "mnuFileCopy"));
        // All 1800 bytes arrive in backup, and the source stays where it was.
        QCOMPARE(ReadAll(app.files.path("backup/logo.gif")), std::string(1800, 'g'));
        QVERIFY(fs::exists(app.files.path("logo.gif")));
        QVERIFY(app.messages.shown.empty());
    }

    // An existing target is kept unless the user says Yes.
    void moveOntoAnExistingFileAsksFirst() {
        UiTestApp app;
        MakeSite(app);
        app.files.write("backup/index.htm", "keep me");
        // The scripted messages answer No to the replace question.
        app.messages.answers = {MessageAnswer::No};
        WhenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Move File"));
            QCOMPARE(LabelText(dialog, "Label1"), QString("Move File to the specified directory below:"));
            QVERIFY(EnterFolder(Find<FolderList>(dialog, "Dir1"), "backup"));
            QVERIFY(Click(dialog, "Command1"));
            QVERIFY(dialog->isVisible());
        });
        QVERIFY(ChooseForFile(app, "index.htm", "mnuFileMove"));
        QCOMPARE(app.messages.texts(), std::vector<std::string>{app.files.path("backup/index.htm") +
                                                                " already exists.\nDo you want to replace it?"});
        // After No, the target keeps its text and the source is not removed.
        QCOMPARE(ReadAll(app.files.path("backup/index.htm")), std::string("keep me"));
        QVERIFY(fs::exists(app.files.path("index.htm")));
    }

    void aReadOnlyFolderTakesNoCopy() {
        UiTestApp app;
        MakeSite(app);
        // The owner may list the folder but not write in it, so creating the copy fails.
        fs::permissions(app.files.path("backup"), fs::perms::owner_read | fs::perms::owner_exec);
        WhenModal([&](QWidget* dialog) {
            QVERIFY(EnterFolder(Find<FolderList>(dialog, "Dir1"), "backup"));
            QVERIFY(Click(dialog, "Command1"));
        });
        QVERIFY(ChooseForFile(app, "index.htm", "mnuFileCopy"));
        QCOMPARE(app.messages.texts(),
                 std::vector<std::string>{"Could not copy " + app.files.path("index.htm") + " to " +
                                          app.files.path("backup/index.htm") + ": permission denied for the folder " +
                                          app.files.path("backup") + "."});
        // Write access is given back before the checks, so a failing check does not leave the
        // folder unwritable.
        fs::permissions(app.files.path("backup"), fs::perms::owner_all);
        QVERIFY(fs::is_empty(app.files.path("backup")));
    }

    // A move to a disk too small for the file: nothing lost, nothing half
    // written.
    void aFullDiskLeavesBothFilesAsTheyWere() {
        UiTestApp app;
        MakeSite(app);
        // A 16k filesystem is mounted at disk; the 64 KiB file cannot fit on it.
        SmallDisk disk("16k", app.files.path("disk"));
        if (!disk.mounted()) QSKIP("mounting a small disk needs the superuser");
        app.files.write("big.jpg", std::string(64 * 1024, 'j'));
        // The list and tree are refreshed so big.jpg and the disk folder are shown.
        Files(app)->refresh();
        Folders(app)->reload();
        WhenModal([&](QWidget* dialog) {
            QVERIFY(EnterFolder(Find<FolderList>(dialog, "Dir1"), "disk"));
            QVERIFY(Click(dialog, "Command1"));
        });
        QVERIFY(ChooseForFile(app, "big.jpg", "mnuFileMove"));
        QCOMPARE(app.messages.texts(), std::vector<std::string>{"Could not move " + app.files.path("big.jpg") + " to " +
                                                                disk.path("big.jpg") + ": the disk is full."});
        // The source still holds all 65536 bytes, and the empty disk shows that no partial copy
        // was left.
        QCOMPARE(fs::file_size(app.files.path("big.jpg")), 64u * 1024);
        QVERIFY(fs::is_empty(disk.folder()));
    }

    void deleteAsksThenRemoves() {
        UiTestApp app;
        MakeSite(app);
        // The confirmation is answered Yes.
        app.messages.answers = {MessageAnswer::Yes};
        QVERIFY(ChooseForFile(app, "logo.gif", "mnuFileDelete"));
        // Exactly one message is shown, the confirmation, with no message afterwards.
        QCOMPARE(app.messages.shown.size(), 1u);
        QCOMPARE(app.messages.shown[0].title, std::string("Delete File"));
        QCOMPARE(app.messages.shown[0].text, "Are you sure you want to delete " + app.files.path("logo.gif"));
        QVERIFY(!fs::exists(app.files.path("logo.gif")));
        QVERIFY(!Listed(Files(app)).contains("logo.gif"));
    }

    // The upper-case PAGE.HTM is reported as an unknown type with no title and no pictures.
    void propertiesOfAPageAndOfAnUpperCaseName() {
        UiTestApp app;
        MakeSite(app);
        WhenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("FileProps"));
            QCOMPARE(dialog->windowTitle(), QString("File Properties"));
            QCOMPARE(LabelText(dialog, "Label8"), QString("File Type:     Unknown"));
            QCOMPARE(LabelText(dialog, "Label6"), QString());
            QVERIFY(!Find<QWidget>(dialog, "Picture1")->isVisible());
            QVERIFY(!Find<QWidget>(dialog, "Picture2")->isVisible());
            QVERIFY(Click(dialog, "Command1"));
        });
        QVERIFY(ChooseForFile(app, "PAGE.HTM", "mnuFileProps"));

        // The saved page through the View menu of its window.
        QVERIFY(DoubleClickEntry(Files(app), "index.htm"));
        // The size is read from disk before the dialog opens, so the expected labels are computed
        // from the real file.
        const qint64 size = fs::file_size(app.files.path("index.htm"));
        WhenModal([&](QWidget* dialog) {
            QCOMPARE(LabelText(dialog, "Label8"), QString("File Type:     HTML Document"));
            QCOMPARE(LabelText(dialog, "Label7"), "File name:     " + Q(app.files.path("index.htm")));
            QCOMPARE(LabelText(dialog, "Label6"), QString("Web Page Title:     Home"));
            QCOMPARE(LabelText(dialog, "Label2"), QString("File Size:     %1 bytes").arg(size));
            // The total is the page plus the 1800 bytes of logo.gif, which the page names in its
            // IMG tag.
            QCOMPARE(LabelText(dialog, "Label4"),
                     QString("File size including all images contained within it:     %1 bytes").arg(size + 1800));
            QCOMPARE(LabelText(dialog, "Label3"), QString("Time to download using a 14.4 modem:    0m 1s"));
            QVERIFY(Find<QWidget>(dialog, "Picture1")->isVisible());
            QVERIFY(Click(dialog, "Command1"));
        });
        // The View menu item of the page's window must be enabled; triggering it opens the dialog
        // handled above.
        QAction* item = app.active()->menus().action("mnuViewFileProps");
        QVERIFY(item && item->isEnabled());
        item->trigger();
    }

    void theFolderDialogAnswersWithItsText() {
        // FileDialogKind::Real makes chooseFolder show the real DirForm instead of returning a
        // scripted answer.
        UiTestApp app({}, {}, FileDialogKind::Real);
        MakeSite(app);
        std::optional<std::string> chosen;
        // RunModal runs the call and hands the dialog it opens to the second lambda; chosen
        // receives the call's result.
        RunModal([&] { chosen = app.ctx.platform.dialogs.chooseFolder("Working folder", app.files.folder()); },
                 [&](QWidget* dialog) {
                     QCOMPARE(dialog->objectName(), QString("DirForm"));
                     QCOMPARE(dialog->windowTitle(), QString("Choose Directory"));
                     QCOMPARE(Shown(dialog, "Text1"), Q(app.files.folderWithoutSlash()));
                     QVERIFY(EnterFolder(Find<FolderList>(dialog, "Dir1"), "backup"));
                     // Entering a folder in the tree rewrites Text1 to that folder's path.
                     QCOMPARE(Shown(dialog, "Text1"), Q(app.files.path("backup")));
                     QVERIFY(Click(dialog, "Command1"));
                 });
        // The answer is the text of Text1 at the moment of OK.
        QCOMPARE(chosen, std::optional<std::string>(app.files.path("backup")));

        RunModal([&] { chosen = app.ctx.platform.dialogs.chooseFolder("Working folder", app.files.folder()); },
                 [&](QWidget* dialog) {
                     // Typed text is returned as it stands, without checking that such a folder
                     // exists.
                     QVERIFY(Type(dialog, "Text1", "/typed/folder"));
                     QVERIFY(Press(Qt::Key_Return));
                 });
        QCOMPARE(chosen, std::optional<std::string>("/typed/folder"));

        RunModal([&] { chosen = app.ctx.platform.dialogs.chooseFolder("Working folder", app.files.folder()); },
                 [&](QWidget* dialog) { QVERIFY(Click(dialog, "Command2")); });
        QVERIFY(!chosen);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
