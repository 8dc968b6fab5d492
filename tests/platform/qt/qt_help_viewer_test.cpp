/*
 * Checks the help viewer against the shipped help pages. Context numbers open fixed pages in one
 * non-modal window that is made on first use, and the pages link to each other and back to the
 * contents. The window takes clicks while an application dialog is modal, and a missing help
 * folder is reported inside the window.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "platform/help_topics.h"
#include "platform/qt/qt_help_viewer.h"

using quillane::QtHelpViewer;

namespace {

// Resolved by name: the data folder need not exist.
const QString kHelpFolder = QDir::cleanPath(TEST_DATA_DIR "/../../resources/help") + "/";

// The shown page is taken from the browser's source URL as a local file name, so pages are
// compared by name alone, without the folder.
QString ShownPage(const QtHelpViewer& viewer) { return QFileInfo(viewer.browser()->source().toLocalFile()).fileName(); }

}  // namespace

class QtHelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void opensTopicsByContextNumber() {
        QtHelpViewer viewer(kHelpFolder);
        // The window does not exist until the first topic is shown.
        QVERIFY(viewer.window() == nullptr);
        viewer.showTopic(10);
        QVERIFY(viewer.window() != nullptr);
        QCOMPARE(viewer.window()->objectName(), QString("HelpWindow"));
        QVERIFY(viewer.window()->isVisible());
        QVERIFY(!viewer.window()->isModal());
        QCOMPARE(ShownPage(viewer), QString("tutorial.html"));
        QVERIFY(viewer.browser()->toPlainText().contains("Tutorial"));

        struct Row {
            int context;
            const char* page;
            const char* heading;
        };
        // Each context number maps to one page, and the heading text proves that the page really
        // loaded. Context 10 comes last so it is shown again after the others.
        const Row rows[] = {
            {33, "glossary.html", "HTML Glossary"},        {40, "howto.html", "How to use Quillane"},
            {42, "upload.html", "How to upload to the Web"}, {20, "index.html", "Quillane Help"},
            {17, "preferences.html", "Options"},         {18, "custom-buttons.html", "Custom Buttons"},
            {19, "custom-menus.html", "Custom Menu Settings"}, {10, "tutorial.html", "your first Web page"},
        };
        QWidget* window = viewer.window();
        for (const Row& row : rows) {
            viewer.showTopic(row.context);
            QCOMPARE(viewer.window(), window);  // one window, reused
            QCOMPARE(ShownPage(viewer), QString(row.page));
            QVERIFY2(viewer.browser()->toPlainText().contains(row.heading), row.page);
        }
        // The contents page is index.html.
        viewer.showContents();
        QCOMPARE(ShownPage(viewer), QString("index.html"));
    }

    // Every page the contents links to is shipped, and every shipped page
    // links back to the contents.
    void shippedPagesLinkUp() {
        const QStringList pages = QDir(kHelpFolder).entryList({"*.html"}, QDir::Files);
        QVERIFY(pages.contains("index.html"));
        QStringList linked;
        for (const QString& page : pages) {
            QFile file(kHelpFolder + page);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains("<title>"), qPrintable(page));
            // The pattern skips any href that holds '#' or ':', so anchors and links with a scheme
            // are not checked as files; every other target must exist in the help folder.
            auto links = QRegularExpression("href=\"([^\"#:]+)\"").globalMatch(html);
            while (links.hasNext()) {
                const QString target = links.next().captured(1);
                QVERIFY2(QFileInfo::exists(kHelpFolder + target), qPrintable(page + " -> " + target));
                linked << target;
            }
            // index.html itself need not link to itself.
            if (page != "index.html") QVERIFY2(html.contains("href=\"index.html\""), qPrintable(page));
        }
        // These are the context numbers opened above; some shipped page must link to each one's
        // page.
        for (int context : {10, 17, 18, 19, 33, 40, 42})
            QVERIFY(linked.contains(QString::fromStdString(quillane::HelpTopicPage(context))));
    }

    // Help asked for from a modal dialog takes clicks while the dialog is
    // still open, and the dialog goes on working.
    void helpFromAModalDialogTakesInput() {
        QWidget mainWindow;
        mainWindow.show();
        QtHelpViewer viewer(kHelpFolder, &mainWindow);
        QDialog dialog(&mainWindow);
        auto* help = new QPushButton("Help", &dialog);
        QObject::connect(help, &QPushButton::clicked, [&] { viewer.showTopic(10); });

        bool driven = false;
        // A zero-delay timer fires once dialog.exec below runs its event loop, so this code sees
        // the dialog as the active modal widget.
        QTimer::singleShot(0, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            QTest::mouseClick(help, Qt::LeftButton);
            QWidget* window = viewer.window();
            QVERIFY(window && window->isVisible());
            QCOMPARE(ShownPage(viewer), QString("tutorial.html"));
            // A click through the window system, where modality is enforced.
            auto* contents = window->findChild<QPushButton*>("HelpContents");
            // mapTo gives the button's centre in window coordinates, which is what a click on the
            // window handle takes.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              contents->mapTo(window, contents->rect().center()));
            QCOMPARE(ShownPage(viewer), QString("index.html"));
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            driven = true;
            dialog.accept();
        });
        QTimer::singleShot(10000, &dialog, &QDialog::reject);  // never left waiting
        // exec returns Accepted only if the driving code reached dialog.accept; the timeout's
        // reject gives Rejected instead.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driven);
    }

    void missingFolderSaysSo() {
        QtHelpViewer viewer("/nonexistent/help");
        viewer.showTopic(40);
        QVERIFY(viewer.window()->isVisible());
        // The window's text names the full path of the page it could not find.
        QVERIFY(viewer.browser()->toPlainText().contains("/nonexistent/help/howto.html"));
    }
};

QTEST_MAIN(QtHelpViewerTest)
#include "qt_help_viewer_test.moc"
