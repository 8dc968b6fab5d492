// The file pane of the real main window, driven with the mouse: the lists at
// start, double-clicks that open pages and insert pictures, the pop-up file
// menu, the filters, and a picture dragged onto a document.
#include <QDockWidget>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "editor/pane_commands.h"
#include "editor/ui/pane_driving.h"
#include "platform/qt/widget_twips.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A site in the program's working folder: pages, pictures and others.
void MakeSite(UiTestApp& app) {
    for (const char* name : {"index.htm", "PAGE.HTM", "about.html", "logo.gif", "photo.jpeg", "notes.txt"})
        app.files.write(name, std::string("<HTML>") + name + "</HTML>");
    std::filesystem::create_directory(app.files.path("img"));
    app.files.write("img/pic.jpg", "jpg");
    Files(app)->refresh();
    Folders(app)->reload();
}

}  // namespace

class FilePaneTest : public QObject {
    Q_OBJECT

private slots:
    void atStartThePaneShowsTheWorkingFolder() {
        UiTestApp app;
        MakeSite(app);
        auto* dock = app.window.findChild<QDockWidget*>("Picture3");
        QVERIFY(dock);
        QCOMPARE(dock->widget()->width(), TwipsToPixelsX(app.window, 2025));
        // The file list takes the pane's height but 2000 twips, also after a resize.
        app.window.resize(app.window.width(), app.window.height() + 120);
        QTRY_COMPARE(Files(app)->height(), Pane(app)->height() - TwipsToPixelsY(app.window, 2000));
        QCOMPARE(Folders(app)->path(), Q(app.files.folderWithoutSlash()));
        QCOMPARE(Files(app)->pattern(), QString("*.jpg;*.html;*.htm;*.gif "));
        // Pages and pictures in any case of their ending; photo.jpeg is neither.
        QStringList listed = Listed(Files(app));
        listed.sort();
        QCOMPARE(listed, QStringList({"PAGE.HTM", "about.html", "index.htm", "logo.gif"}));
        QVERIFY(Find<DriveList>(app.window, "Drive1"));
        auto* label = Find<QLabel>(app.window, "Label1");
        QVERIFY(label && !label->isVisible());
    }

    void theMouseOverTheListShowsTheHint() {
        UiTestApp app;
        QTest::mouseMove(Files(app)->viewport(), QPoint(5, 5));
        QTRY_COMPARE(Find<QLabel>(app.window, "Panel3D2")->text(), QString(kPaneHint));
    }

    // PAGE.HTM opens on a double-click, but "Open file..." reads the ending
    // in lower case only and does nothing for it.
    void upperCasePagesOpenOnlyByDoubleClick() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(Choose(&app.window, "File1", "PAGE.HTM"));
        QVERIFY(ChooseFromMenu(RightClickEntry(Files(app), "PAGE.HTM"), "mnuRightFileOpen"));
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});

        QVERIFY(DoubleClickEntry(Files(app), "PAGE.HTM"));
        QCOMPARE(app.captions(), (std::vector<std::string>{"Untitled:1", app.files.path("PAGE.HTM")}));
        QCOMPARE(app.window.recentEntryCaption(1), app.files.path("PAGE.HTM"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&app.editor()));

        QVERIFY(Choose(&app.window, "File1", "about.html"));
        QVERIFY(ChooseFromMenu(RightClickEntry(Files(app), "about.html"), "mnuRightFileOpen"));
        QCOMPARE(app.captions().back(), app.files.path("about.html"));
    }

    void neitherPageNorPictureDoesNothing() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(Choose(&app.window, "File1", "logo.gif"));
        QVERIFY(ChooseFromMenu(RightClickEntry(Files(app), "logo.gif"), "mnuAllFileview", "mnuFileView"));
        QVERIFY(Listed(Files(app)).contains("photo.jpeg"));
        const std::string before = app.editor().text();
        QVERIFY(DoubleClickEntry(Files(app), "photo.jpeg"));
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        QCOMPARE(app.editor().text(), before);
    }

    // The menu acts on the selected file, not on the one under the pointer.
    void rightClickActsOnTheSelection() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(!RightClickEntry(Files(app), "index.htm"));  // nothing selected: no menu
        QVERIFY(Choose(&app.window, "File1", "about.html"));
        QVERIFY(ChooseFromMenu(RightClickEntry(Files(app), "index.htm"), "mnuRightFileOpen"));
        QCOMPARE(app.captions().back(), app.files.path("about.html"));
    }

    void aFolderChangeShowsPagesAndPicturesAgain() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(Choose(&app.window, "File1", "index.htm"));
        QVERIFY(ChooseFromMenu(RightClickEntry(Files(app), "index.htm"), "mnuAllFileview", "mnuFileView"));
        QCOMPARE(Files(app)->pattern(), QString("*.*"));
        QVERIFY(EnterFolder(Folders(app), "img"));
        QCOMPARE(Folders(app)->path(), Q(app.files.path("img")));
        QCOMPARE(Files(app)->pattern(), QString("*.jpg;*.html;*.htm;*.gif "));
        QCOMPARE(Listed(Files(app)), QStringList({"pic.jpg"}));
    }

    // In the saved document's own folder a picture needs no folder; from a
    // folder below it the folder comes first.
    void doubleClickInsertsPicturesRelativeToTheDocument() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(DoubleClickEntry(Files(app), "index.htm"));
        QCOMPARE(app.captions().back(), app.files.path("index.htm"));
        app.editor().setSelStart(0);
        QVERIFY(DoubleClickEntry(Files(app), "logo.gif"));
        QVERIFY(app.editor().text().starts_with("<IMG SRC=\"logo.gif\"><HTML>index.htm"));
        QVERIFY(EnterFolder(Folders(app), "img"));
        QVERIFY(DoubleClickEntry(Files(app), "pic.jpg"));
        QVERIFY(app.editor().text().starts_with("<IMG SRC=\"logo.gif\"><IMG SRC=\"img/pic.jpg\"><HTML>"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&app.editor()));
    }

    // The folder list at the root: the path has one slash.
    void atTheRootThePathHasOneSlash() {
        const std::string name = "quillane-pane-test-" + std::to_string(QCoreApplication::applicationPid()) + ".htm";
        if (!std::ofstream("/" + name)) QSKIP("the root folder takes no file here");
        struct Remove {
            std::string path;
            ~Remove() { std::filesystem::remove(path); }
        } remove{"/" + name};
        UiTestApp app;
        Pane(app)->showFolder("/");
        QCOMPARE(Folders(app)->path(), QString("/"));
        QVERIFY(Choose(&app.window, "File1", Q(name)));
        QVERIFY(DoubleClickEntry(Files(app), Q(name)));
        QCOMPARE(app.captions().back(), "/" + name);
    }

    // A drag from the list carries the file; dropped on a document's editor
    // it becomes an image tag relative to the document. (The offscreen
    // platform moves no drags, so the drop is delivered as the window
    // system delivers it.)
    void draggingAPictureOntoTheEditorInsertsItsTag() {
        UiTestApp app;
        MakeSite(app);
        QVERIFY(DoubleClickEntry(Files(app), "index.htm"));
        app.editor().setSelStart(0);
        QVERIFY(EnterFolder(Folders(app), "img"));
        FileList* list = Files(app);
        const QPoint start = CentreOf(list, "pic.jpg");
        QVERIFY(Choose(&app.window, "File1", "pic.jpg"));
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(list->viewport(), start + QPoint(QApplication::startDragDistance() + 5, 0));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        auto* drag = Pane(app)->findChild<QDrag*>();
        QVERIFY(drag);
        QCOMPARE(drag->mimeData()->urls(), QList<QUrl>({QUrl::fromLocalFile(Q(app.files.path("img/pic.jpg")))}));

        QWidget* editor = app.editor().viewport();
        const QPoint over = editor->rect().center();
        QDragEnterEvent enter(over, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(over, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(app.editor().text().starts_with("<IMG SRC=\"img/pic.jpg\"><HTML>"));

        // A page from the document's own folder becomes a link to it.
        auto* page = new QMimeData;
        page->setUrls({QUrl::fromLocalFile(Q(app.files.path("about.html")))});
        app.editor().setSelStart(0);
        QDragEnterEvent enterAgain(over, Qt::CopyAction, page, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &enterAgain);
        QDropEvent link(over, Qt::CopyAction, page, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &link);
        QVERIFY(app.editor().text().starts_with("<A HREF=\"about.html\"></A><IMG"));
        delete page;
    }
};

QTEST_MAIN(FilePaneTest)
#include "file_pane_test.moc"
