#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/file_commands.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/qsci_editor_control.h"
#include "platform/qt/widget_twips.h"
#include "platform/tidy/tidy_html_validator.h"
#include "site/check_options.h"
#include "site/page_check.h"
#include "site/site_check.h"
#include "site/site_manager_actions.h"
#include "site/site_tooltips.h"
#include "site/small_site.h"
#include "site/ui/quick_view_dialog.h"
#include "site/ui/site_manager_window.h"
#include "support/ui_test_app.h"
#include "support/when_shown.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

QAction* Item(QMenuBar* bar, const char* name) { return bar ? bar->findChild<QAction*>(name) : nullptr; }

QString LabelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(name);
    return label ? label->text() : QString("<missing %1>").arg(name);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The rows of the result list, as the core's rows are compared.
std::vector<CheckRow> Rows(QTreeWidget* list) {
    std::vector<CheckRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString(),
                        CheckIcon::Page});
    }
    return rows;
}
std::vector<CheckRow> WithOptionRows(std::vector<CheckRow> rows, const std::vector<OptionRow>& options) {
    for (const OptionRow& row : options) rows.push_back(row.row);
    return rows;
}
bool HasRow(QTreeWidget* list, const QString& link, const QString& status, const QString& third = {}) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(0).startsWith(link) && item->text(1) == status && (third.isNull() || item->text(2) == third))
            return true;
    }
    return false;
}
std::vector<CheckRow> WithoutIcons(std::vector<CheckRow> rows) {
    for (CheckRow& row : rows) row.icon = CheckIcon::Page;
    return rows;
}

// The mouse comes onto the control and moves on it. The moves go to the
// control's own window: the offscreen screen does not know which of two
// overlapping windows is in front.
void Hover(QWidget* w, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    QWindow* window = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), at);
    QTest::mouseMove(window, inWindow);
    QTest::mouseMove(window, inWindow + QPoint(1, 1));
}

// A command of another window, registered in the test's own table so that
// the site manager's buttons and items can be seen to run it.
void StandIn(CommandTable& commands, const std::string& name, int& runs) {
    CommandHandler handler = [&runs](AppContext&, DocumentView*) { ++runs; };
    if (commands.has(name))
        commands.replace(name, handler);
    else
        commands.add(name, handler);
}

// The program with a small site in its files folder, and the site manager
// as the document window's menu opens it.
struct SiteApp {
    SiteApp() { MakeSmallSite(app.files); }

    SiteManagerWindow* siteManager() { return app.window.siteManager(); }

    // Opens a page of the site and runs Check Links from its window's menu.
    SiteManagerWindow* checkLinksOf(const std::string& name) {
        if (!OpenDocumentFile(app.ctx, app.files.path(name))) return nullptr;
        QAction* item = Item(app.active()->menuBar(), "mnuVerifyLinks");
        if (!item || !item->isEnabled()) return nullptr;
        item->trigger();
        return siteManager();
    }
    SiteManagerWindow* openSiteManager() {
        QAction* item = Item(app.active()->menuBar(), "mnuSiteTarrow");
        if (!item || !item->isEnabled()) return nullptr;
        item->trigger();
        return siteManager();
    }

    UiTestApp app;
};

QRect RowRect(QTreeWidget* list, const QString& link) {
    const QList<QTreeWidgetItem*> found = list->findItems(link, Qt::MatchExactly, 0);
    return found.isEmpty() ? QRect() : list->visualItemRect(found.front());
}
QRect FileRect(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? QRect() : list->visualItemRect(found.front());
}

// Runs `act` once the pop-up menu is open, then closes it.
class WhenPopup {
public:
    explicit WhenPopup(std::function<void(QMenu&)> act) {
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            poll_.stop();
            shown_ = menu->objectName();
            act(*menu);
            if (menu->isVisible()) menu->close();
        });
        poll_.start(5);
    }
    QString shown() const { return shown_; }

private:
    QTimer poll_;
    QString shown_;
};

}  // namespace

class SiteManagerTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // From its menu item the window opens with nothing checked: the lists,
    // the empty result list, the status frame with its captions.
    void siteManagerItemOpensEmpty() {
        SiteApp site;
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        QVERIFY(sm->isVisible());
        QCOMPARE(sm->objectName(), QString("SiteMngr"));
        QCOMPARE(sm->windowTitle(), QString("Site Tarrow"));
        QCOMPARE(sm->width(), TwipsToPixelsX(*sm, 9615));
        // Centred on the screen (placed before its frame is known).
        const QRect screen = sm->screen()->geometry();
        QVERIFY(qAbs(sm->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(sm->geometry().center().y() - screen.center().y()) <= 3);
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        QCOMPARE(list->topLevelItemCount(), 0);
        QStringList headers;
        for (int c = 0; c < list->columnCount(); ++c) headers << list->headerItem()->text(c);
        QCOMPARE(headers, (QStringList{"Links", "Status", "Title", "Text Location"}));
        QCOMPARE(LabelText(sm, "Label1"), QString("Current File:"));
        QCOMPARE(LabelText(sm, "Label2"), QString("File Operation:"));
        QCOMPARE(LabelText(sm, "Label3"), QString("---"));
        QCOMPARE(LabelText(sm, "Label5"), QString("Number of pages in site:"));
        QCOMPARE(LabelText(sm, "Label8"), QString("Time to download page on 14.4 modem:"));
        QCOMPARE(LabelText(sm, "Label14"), QString("28.8:"));
        QVERIFY(!sm->findChild<QLabel*>("Label5")->isVisible());
        QVERIFY(!sm->findChild<QLabel*>("Label6")->isVisible());
        for (int n = 7; n <= 14; ++n)
            QVERIFY2(sm->findChild<QLabel*>(QString("Label%1").arg(n))->isVisible(), qPrintable(QString::number(n)));
        // The lists show the folder the Open dialogs start in, its pages only.
        QCOMPARE(Find<FolderList>(sm, "Dir1")->path(), QString::fromStdString(site.app.files.folderWithoutSlash()));
        auto* files = Find<FileList>(sm, "File1");
        QStringList names;
        for (int i = 0; i < files->count(); ++i) names << files->item(i)->text();
        QVERIFY(names.contains("index.htm"));
        QVERIFY(!names.contains("logo.gif"));
        QCOMPARE(Find<QPushButton>(sm, "Command2")->text(), QString("&Check Site"));
        QVERIFY(!Item(sm->menuBar(), "mnuPrint")->isVisible());
        for (const char* name : {"mnuExit", "mnuQuickView", "mnuOpenEditor", "mnuOpenGraphics", "mnuBrowser"})
            QVERIFY2(Item(sm->menuBar(), name) && Item(sm->menuBar(), name)->isEnabled(), name);
        QVERIFY(site.app.messages.shown.empty());

        // E&xit closes it; the menu item opens a new one.
        Item(sm->menuBar(), "mnuExit")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!site.siteManager());
        QVERIFY(site.openSiteManager());
    }

    // Check Links of a saved page opens the window with the page's links
    // checked; a second Check Links only brings it to the front.
    void checkLinksListsThePageOnceOnly() {
        SiteApp site;
        SiteManagerWindow* sm = site.checkLinksOf("index.htm");
        QVERIFY(sm);
        const std::string page = site.app.files.path("index.htm");
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        const PageCheckResult expected = PageCheck(page, site.app.files.folder());
        QCOMPARE(Rows(list), WithoutIcons(expected.rows));
        QCOMPARE(list->headerItem()->text(2), QString("Title"));
        QCOMPARE(sm->windowTitle(), QString("Site Tarrow"));
        QCOMPARE(LabelText(sm, "Label2"), QString("File Title:"));
        QCOMPARE(LabelText(sm, "Label3"), QString::fromStdString(page));
        QCOMPARE(LabelText(sm, "Label4"), QString("Home"));
        QCOMPARE(LabelText(sm, "Label9"), QString(" %1 bytes").arg(expected.fileSize));
        QCOMPARE(LabelText(sm, "Label12"), QString::fromStdString(expected.downloadTimes.modem14k));
        QCOMPARE(Find<FileList>(sm, "File1")->selectedName(), QString("index.htm"));
        QVERIFY(site.app.messages.shown.empty());

        // The page changes on disk; Check Links from another page and the
        // site manager item leave the window and its rows as they were.
        site.app.files.write("index.htm", "<A HREF=\"new.htm\">n</A>");
        QVERIFY(OpenDocumentFile(site.app.ctx, site.app.files.path("page2.htm")));
        Item(site.app.active()->menuBar(), "mnuVerifyLinks")->trigger();
        QCOMPARE(site.siteManager(), sm);
        QCOMPARE(Rows(list), WithoutIcons(expected.rows));
        QVERIFY(site.openSiteManager() == sm);
        QCOMPARE(Rows(list), WithoutIcons(expected.rows));
        QCOMPARE(sm->findChildren<QTreeWidget*>("ListView1").size(), 1);
    }

    // A new document cannot be checked.
    void checkLinksOfANewDocumentAsksForASave() {
        SiteApp site;
        Item(site.app.active()->menuBar(), "mnuVerifyLinks")->trigger();
        QVERIFY(!site.siteManager());
        QCOMPARE(site.app.messages.texts(), std::vector<std::string>{"File must be saved before verifying links."});
    }

    // At the root the page is the root and the name with no second '/':
    // with no file selected, opening in the editor names the root alone.
    void rootFolderGetsNoSecondSlash() {
        SiteApp site;
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        QVERIFY(Find<FolderList>(sm, "Dir1")->setPath("/"));
        QVERIFY(Find<FileList>(sm, "File1")->selectedName().isEmpty());
        QVERIFY(Click(sm, "SSCommand27"));
        QCOMPARE(site.app.messages.texts(), std::vector<std::string>{"Can't open file: /"});
        QCOMPARE(site.app.ctx.site.currentPage, std::string("/"));
        QCOMPARE(site.app.ctx.site.currentFolder, std::string("/"));
    }

    // A row with a relative link, clicked, is the page Quick View shows:
    // the folder and the link as it stands.
    void rowThenQuickView() {
        SiteApp site;
        SiteManagerWindow* sm = site.checkLinksOf("index.htm");
        QVERIFY(sm);
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        const QRect row = RowRect(list, "sub/deep.htm");
        QVERIFY(row.isValid());
        QVERIFY(ClickAt(list->viewport(), row.center()));
        const std::string page = site.app.files.folder() + "sub/deep.htm";
        QCOMPARE(site.app.ctx.site.currentPage, page);

        QString caption, text;
        WhenShown<QuickViewDialog> view([&](QuickViewDialog& dialog) {
            caption = dialog.windowTitle();
            text = QString::fromStdString(std::string(Find<QsciEditorControl>(dialog, "Text1")->textView()));
            Click(dialog, "Command1");
        });
        Item(sm->menuBar(), "mnuQuickView")->trigger();
        QVERIFY(view.shown());
        QCOMPARE(caption, "Quick View  - " + QString::fromStdString(page));
        QCOMPARE(text.toStdString(), Bytes(page));
    }

    // Quick View shows 64000 bytes and refuses 64001; a page the file list
    // names is checked as it is clicked.
    void quickViewLimit() {
        SiteApp site;
        site.app.files.write("at.htm", std::string(64000, 'a'));
        site.app.files.write("over.htm", std::string(64001, 'a'));
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        auto* files = Find<FileList>(sm, "File1");

        QVERIFY(ClickAt(files->viewport(), FileRect(files, "at.htm").center()));
        QCOMPARE(site.app.ctx.site.currentPage, site.app.files.path("at.htm"));
        WhenShown<QuickViewDialog> view([](QuickViewDialog& dialog) { Click(dialog, "Command1"); });
        Item(sm->menuBar(), "mnuQuickView")->trigger();
        QVERIFY(view.shown());
        QVERIFY(site.app.messages.shown.empty());

        QVERIFY(ClickAt(files->viewport(), FileRect(files, "over.htm").center()));
        // The page check itself meets the limit first.
        QCOMPARE(site.app.messages.texts(),
                 std::vector<std::string>{"Site Tarrow cannot open documents larger than 64K."});
        WhenShown<QuickViewDialog> refused([](QuickViewDialog&) {});
        Item(sm->menuBar(), "mnuQuickView")->trigger();
        QVERIFY(!refused.shown());
        QCOMPARE(site.app.messages.texts().back(), std::string("Quillane cannot open documents larger than 64K."));
    }

    // "&Save" writes what the box holds to the viewed file; saved unedited,
    // the file keeps its bytes.
    void quickViewSave() {
        SiteApp site;
        const std::string odd = "caf\xE9 one\r\ntwo\nthree\r";
        const std::string path = site.app.files.write("odd.htm", odd);
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        auto* files = Find<FileList>(sm, "File1");
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "odd.htm").center()));

        WhenShown<QuickViewDialog> unedited([](QuickViewDialog& dialog) {
            // The box and the buttons follow the window's size.
            dialog.resize(TwipsToPixelsX(dialog, 8000), TwipsToPixelsY(dialog, 5000));
            QCoreApplication::processEvents();
            auto* text = Find<QWidget>(dialog, "Text1");
            auto* exit = Find<QWidget>(dialog, "Command1");
            QVERIFY(qAbs(text->width() - TwipsToPixelsX(dialog, 8000 - 180)) <= 1);
            QVERIFY(qAbs(text->height() - TwipsToPixelsY(dialog, 5000 - 1200)) <= 1);
            QVERIFY(qAbs(exit->x() - TwipsToPixelsX(dialog, 8000 - 1250)) <= 1);
            QVERIFY(qAbs(exit->y() - TwipsToPixelsY(dialog, 5000 - 800)) <= 1);
            QCOMPARE(Find<QWidget>(dialog, "Command2")->y(), exit->y());
            Click(dialog, "Command2");
            Click(dialog, "Command1");
        });
        Item(sm->menuBar(), "mnuQuickView")->trigger();
        QVERIFY(unedited.shown());
        QCOMPARE(Bytes(path), odd);

        WhenShown<QuickViewDialog> edited([](QuickViewDialog& dialog) {
            QVERIFY(ClickInto(&dialog, "Text1"));
            QVERIFY(Press(Qt::Key_End, Qt::ControlModifier));
            QVERIFY(TypeInFocus("X"));
            Click(dialog, "Command2");
            Click(dialog, "Command1");
        });
        // Another document's text must not reach the file.
        site.app.editor().setText("<P>the document</P>");
        Item(sm->menuBar(), "mnuQuickView")->trigger();
        QVERIFY(edited.shown());
        QCOMPARE(Bytes(path), odd + "X");
        QVERIFY(site.app.messages.shown.empty());
    }

    // The right button over the file list and the result list pops up the
    // Functions menu; over the file list with no file selected the message
    // follows it.
    void rightButtonPopsUpFunctions() {
        SiteApp site;
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        auto* files = Find<FileList>(sm, "File1");
        const QPoint empty(files->viewport()->width() / 2, files->viewport()->height() - 3);
        QVERIFY(files->selectedName().isEmpty());
        {
            bool messageBefore = true;
            WhenPopup popup([&](QMenu&) { messageBefore = !site.app.messages.shown.empty(); });
            QTest::mousePress(files->viewport(), Qt::RightButton, {}, empty);
            QTest::mouseRelease(files->viewport(), Qt::RightButton, {}, empty);
            QCOMPARE(popup.shown(), QString("mnuFunctions"));
            QVERIFY(!messageBefore);
            QCOMPARE(site.app.messages.texts(),
                     std::vector<std::string>{"Select a file in order to view it with browser."});
        }
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "index.htm").center()));
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        const QRect row = RowRect(list, "page2.htm#part");
        QVERIFY(row.isValid());
        {
            // The menu's command runs on the row under the mouse.
            QString caption;
            WhenShown<QuickViewDialog> view([&](QuickViewDialog& dialog) { caption = dialog.windowTitle(); });
            WhenPopup popup([](QMenu& menu) {
                QAction* quickView = menu.findChild<QAction*>("mnuQuickView");
                menu.close();
                if (quickView) QTimer::singleShot(0, quickView, &QAction::trigger);
            });
            QTest::mousePress(list->viewport(), Qt::RightButton, {}, row.center());
            QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, row.center());
            QCOMPARE(popup.shown(), QString("mnuFunctions"));
            QTRY_VERIFY(view.shown());
            QCOMPARE(caption.toStdString(), "Quick View  - " + site.app.files.folder() + "page2.htm");
        }
    }

    // Resting on a button shows its box once Timer1 fires; the lists hide it.
    void toolTipsAfterTheTimer() {
        SiteApp site;
        int replaces = 0;
        StandIn(site.app.commands, "mnuGlobalReplace", replaces);
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        QVERIFY(QTest::qWaitForWindowExposed(sm));
        auto* box2 = Find<QLabel>(sm, "txtToolTip2");
        auto* box = Find<QLabel>(sm, "txtToolTip");
        QVERIFY(!box2->isVisible() && !box->isVisible());
        QCOMPARE(sm->findChild<QTimer*>("Timer1")->interval(), 400);
        QWidget* area = sm->centralWidget();
        struct Case {
            const char* button;
            QLabel* box;
            const char* text;
        };
        const Case cases[] = {
            {"SSCommand1", box2, "View Web page with Browser "},
            {"SSCommand27", box2, "Open Web page with Quillane "},
            {"SSCommand2", box2, "Global Replace"},
            {"Command2", box, "Select main page of site and click here to check entire Web site"},
        };
        auto* files = Find<FileList>(sm, "File1");
        for (const Case& c : cases) {
            auto* button = Find<QWidget>(sm, c.button);
            Hover(button);
            QTRY_VERIFY2(c.box->isVisible(), c.button);
            QCOMPARE(c.box->text(), QString(c.text));
            const QPoint corner = button->mapTo(area, QPoint(0, 0));
            if (c.box == box2) {
                QCOMPARE(c.box->y(), corner.y());
                QVERIFY(qAbs(c.box->x() - (corner.x() + button->width() + TwipsToPixelsX(*sm, 35))) <= 1);
                QVERIFY(c.box->width() >= TwipsToPixelsX(*sm, FindSiteToolTip(c.button)->width) - 1);
            } else {
                QVERIFY(c.box->y() < corner.y());
            }
            // Onto the file list: the button box goes (the other stays until
            // the background or the box itself is passed over).
            Hover(files->viewport());
            QTRY_VERIFY(!box2->isVisible());
            Hover(area, QPoint(2, 2));
            QTRY_VERIFY(!box->isVisible());
        }
        // The picture button runs global replace by its name.
        QVERIFY(Click(sm, "SSCommand2"));
        QCOMPARE(replaces, 1);
    }

    // Global replace and Preferences run the program's commands by name.
    void editAndViewMenusRunTheProgramsCommands() {
        SiteApp site;
        int replaces = 0, preferences = 0;
        StandIn(site.app.commands, "mnuGlobalReplace", replaces);
        StandIn(site.app.commands, "mnuPrefs", preferences);
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        Item(sm->menuBar(), "mnuGlobalReplace")->trigger();
        Item(sm->menuBar(), "mnuPreferences")->trigger();
        QCOMPARE(replaces, 1);
        QCOMPARE(preferences, 1);

        // The browser and the editor get the selected page.
        site.app.store.put("Apps", "Browser", "/usr/bin/browser");
        auto* files = Find<FileList>(sm, "File1");
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "page2.htm").center()));
        QVERIFY(Click(sm, "SSCommand1"));
        QCOMPARE(site.app.launcher.launches.size(), 1u);
        QCOMPARE(site.app.launcher.launches[0].arguments, std::vector<std::string>{site.app.files.path("page2.htm")});
        QVERIFY(Click(sm, "SSCommand27"));
        QCOMPARE(site.app.captions().back(), site.app.files.path("page2.htm"));
    }

    // "&Check Site" from the selected main page: the problems of the whole
    // site, where each is, the count, the pages and the closing message.
    void siteCheckOfASmallSite() {
        SiteApp site;
        SiteManagerWindow* sm = site.checkLinksOf("index.htm");
        QVERIFY(sm);
        QVERIFY(Click(sm, "Command2"));
        const std::string folder = site.app.files.folder();
        const std::string page = folder + "index.htm";
        QVERIFY(site.app.messages.texts().size() == 1);
        QCOMPARE(site.app.messages.texts()[0],
                 "Web site analysis is complete.  Refer to the following files\n in the Web site's main directory (" +
                     folder + ")\nfor more information:\n\n-   BrokenLinks.txt\n-   LinkReport.txt");
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        QCOMPARE(list->headerItem()->text(2), QString("Error Location"));
        QCOMPARE(sm->windowTitle(), QString("Site Tarrow - Home"));
        const SiteCheckResult expected = SiteCheck(page, folder);
        QVERIFY(expected.errors > 0);
        QCOMPARE(Rows(list), WithoutIcons(expected.rows));
        QCOMPARE(LabelText(sm, "Label3"), QString("Finished!"));
        QCOMPARE(LabelText(sm, "Label4"), QString(" %1 Errors in Site").arg(expected.errors));
        QCOMPARE(LabelText(sm, "Label6"), QString(" %1").arg(expected.pages));
        QVERIFY(sm->findChild<QLabel*>("Label6")->isVisible());
        QVERIFY(!sm->findChild<QLabel*>("Label9")->isVisible());
        QVERIFY(std::filesystem::exists(folder + "LinkReport.txt"));
        QVERIFY(!Find<QPushButton>(sm, "cmdStop")->isVisible());
    }

    // The optional checks: off at first; ticked, a page check and a site
    // check add their rows after the links' ones, each with its own status;
    // the choice stays while the program runs.
    void optionalChecksAddTheirRows() {
        SiteApp site;
        site.app.files.write("opt.htm",
                             "<html><head><title>Opt</title></head><body>\n"
                             "<a href=\"opt2.htm#nope\">n</a> <a href=\"Opt2.htm\">c</a>\n"
                             "<foo>x</foo></body></html>\n");
        site.app.files.write("opt2.htm", "<title>Two</title><a href=\"opt.htm#away\">back</a>");
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        const std::array<std::pair<const char*, const char*>, 3> boxes = {
            {{"chkFragments", "Check &fragments"}, {"chkCase", "Check letter &case"}, {"chkHTML", "Check &HTML"}}};
        for (const auto& [name, caption] : boxes) {
            auto* box = Find<QCheckBox>(sm, name);
            QVERIFY(box);
            QCOMPARE(box->text(), QString(caption));
            QVERIFY(!box->isChecked());
        }
        auto* files = Find<FileList>(sm, "File1");
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        const std::string folder = site.app.files.folder();
        const std::string page = folder + "opt.htm";
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "opt.htm").center()));
        QCOMPARE(Rows(list), WithoutIcons(PageCheck(page, folder).rows));

        for (const auto& [name, caption] : boxes) QVERIFY(Tick(sm, name));
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "opt.htm").center()));
        const TidyHtmlValidator validator;
        const SiteCheckOptions all{.fragments = true, .letterCase = true, .html = true};
        QCOMPARE(Rows(list), WithoutIcons(WithOptionRows(PageCheck(page, folder).rows,
                                                         PageOptionRows(all, page, folder, &validator))));
        QVERIFY(HasRow(list, "opt2.htm#nope", "Broken fragment"));
        QVERIFY(HasRow(list, "Opt2.htm", "Wrong case"));
        QVERIFY(HasRow(list, "line 3, column 1", "HTML error"));

        site.app.messages.shown.clear();
        QVERIFY(Click(sm, "Command2"));
        const QString here = QString::fromStdString(page);
        const QString there = QString::fromStdString(folder + "opt2.htm");
        QVERIFY(HasRow(list, "opt2.htm#nope", "Broken fragment", here));
        QVERIFY(HasRow(list, "Opt2.htm", "Wrong case", here));
        QVERIFY(HasRow(list, "line 3, column 1: ", "HTML error", here));
        QVERIFY(HasRow(list, "opt.htm#away", "Broken fragment", there));
        const SiteCheckResult links = SiteCheck(page, folder);
        QCOMPARE(Rows(list), WithoutIcons(WithOptionRows(links.rows, SiteOptionRows(all, page, folder, &validator))));
        // The reports and the closing message are those of the links alone.
        QCOMPARE(site.app.messages.texts().back(), SiteCheckEndMessage(links, folder));
        QVERIFY(Bytes(folder + "BrokenLinks.txt").find("#nope") == std::string::npos);

        sm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sm = site.openSiteManager();
        QVERIFY(sm);
        for (const auto& [name, caption] : boxes) QVERIFY(Find<QCheckBox>(sm, name)->isChecked());
    }

    // "&Stop" ends the check after the page it is reading; the rows found
    // stay and the message says how far it got.
    void stopKeepsTheRows() {
        SiteApp site;
        const int pages = 30;
        for (int i = 0; i < pages; ++i)
            site.app.files.write("chain" + std::to_string(i) + ".htm",
                                 "<A HREF=\"chain" + std::to_string(i + 1) + ".htm\">next</A><A HREF=\"gone" +
                                     std::to_string(i) + ".htm\">x</A>");
        SiteManagerWindow* sm = site.openSiteManager();
        QVERIFY(sm);
        auto* files = Find<FileList>(sm, "File1");
        QVERIFY(ClickAt(files->viewport(), FileRect(files, "chain0.htm").center()));
        // Pressed once the check has let events through twice: before the
        // first page and after it.
        QTimer::singleShot(0, sm, [sm] { QTimer::singleShot(0, sm, [sm] { Click(sm, "cmdStop"); }); });
        QVERIFY(Click(sm, "Command2"));
        auto* list = Find<QTreeWidget>(sm, "ListView1");
        QVERIFY(list->topLevelItemCount() >= 1);
        QVERIFY(list->topLevelItemCount() < pages + 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QString("gone0.htm"));
        QCOMPARE(list->topLevelItem(0)->text(2).toStdString(), site.app.files.path("chain0.htm"));
        QVERIFY(site.app.messages.texts().size() == 1);
        QVERIFY(site.app.messages.texts()[0].starts_with("The check was stopped after "));
        QVERIFY(Find<QLabel>(sm, "lblProgress")->text().startsWith("Stopped: "));
        QVERIFY(Find<QPushButton>(sm, "Command2")->isEnabled());

        // Closing the window during a check stops it; the window goes when
        // the check has ended.
        site.app.messages.shown.clear();
        QTimer::singleShot(0, sm, [sm] { QTimer::singleShot(0, sm, [sm] { sm->close(); }); });
        QVERIFY(Click(sm, "Command2"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!site.siteManager());
        QVERIFY(site.app.messages.texts()[0].starts_with("The check was stopped after "));
    }
};

QTEST_MAIN(SiteManagerTest)
#include "site_manager_test.moc"
