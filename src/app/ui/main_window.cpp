/*
 * Builds the program's main window and carries out the Shell calls on it. The constructor makes
 * only the frame parts: the client area, a stack of menu bars, a fixed toolbar, the file pane dock
 * and the status bar. attach must come next, because it supplies the context and command table
 * that document windows, dialogs and the site manager all dereference. Document windows live in
 * order_, the most recently active last. Activation moves a form to the back of order_ and shows
 * its menu bar, and closing removes both. Sizes and positions cross the Shell interface in twips
 * and are converted to pixels per window.
 */
#include "app/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main_window_close.h"
#include "app/new_page_text.h"
#include "app/ui/about_box.h"
#include "app/ui/daily_tip_window.h"
#include "app/ui/file_pane.h"
#include "app/ui/main_toolbar.h"
#include "app/ui/start_screen_window.h"
#include "app/ui/status_panels.h"
#include "app/ui/window_list_menu.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/menu_tree.h"
#include "editor/ui/document_window.h"
#include "editor/ui/recent_menu_entries.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/widget_twips.h"
#include "site/ui/web_wizard_dialog.h"
#include "site/ui/site_manager_window.h"

namespace quillane {

namespace {

// Converted with TwipsToPixelsY/X against this window, so the pixel size follows the screen the
// window is on.
constexpr int kToolbarHeight = 1035;  // twips
constexpr int kFilePaneWidth = 2025;  // twips

}  // namespace

// ctx_ stays null until attach, so the time-panel click, the close check and the activation
// handler do nothing before then.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIForm1");
    setWindowTitle(kMainWindowCaption);
    // No toolbar and dock toggles on a right click: the bars are fixed parts.
    setContextMenuPolicy(Qt::NoContextMenu);

    area_ = new QMdiArea(this);
    area_->setObjectName("ClientArea");
    // Closing the active window activates the one that was active before it.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Mouse tracking lets MouseMove reach eventFilter without a button held down.
    area_->viewport()->setMouseTracking(true);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowActivated);

    // The menu bars of the documents and the window's own take turns here; a
    // hidden bar's shortcuts do not fire, so only the active window's do.
    menuStack_ = new QStackedWidget(this);
    menuStack_->setObjectName("MenuBars");
    // The stack takes the menu bar's place, so exactly one of its bars is visible at a time.
    setMenuWidget(menuStack_);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Picture1");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setFixedHeight(TwipsToPixelsY(*this, kToolbarHeight));
    addToolBar(Qt::TopToolBarArea, toolbar_);

    filePane_ = new QDockWidget(this);
    filePane_->setObjectName("Picture3");
    filePane_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // A docked area, not a tool window: no title, no float or close.
    auto* noTitle = new QWidget(filePane_);
    // A zero-height widget replaces the dock's default title bar, so no caption or buttons show.
    noTitle->setFixedHeight(0);
    filePane_->setTitleBarWidget(noTitle);
    auto* paneContents = new QWidget(filePane_);
    paneContents->setObjectName("FilePaneContents");
    // Equal minimum and maximum widths fix the pane's width; the minimum height of 1 lets it
    // shrink vertically.
    paneContents->setMinimumSize(TwipsToPixelsX(*this, kFilePaneWidth), 1);
    paneContents->setMaximumWidth(TwipsToPixelsX(*this, kFilePaneWidth));
    // The file pane's lists go into this layout once the program is attached.
    auto* paneLayout = new QVBoxLayout(paneContents);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    filePane_->setWidget(paneContents);
    addDockWidget(Qt::RightDockWidgetArea, filePane_);

    panels_ = new StatusPanels(this);
    setStatusBar(panels_);
    connect(panels_, &StatusPanels::timePanelClicked, this, [this] {
        if (ctx_) TimePanelClick(*ctx_);
    });
}

// Clearing ctx_ first makes onFormClosed skip DocumentWindowClosed and onSubWindowActivated return
// early while the documents are torn down.
MainWindow::~MainWindow() {
    // The documents go first, while this window is still whole; they report
    // nothing on the way.
    ctx_ = nullptr;
    area_->viewport()->removeEventFilter(this);
    disconnect(area_, nullptr, this, nullptr);
    // Closed windows not yet destroyed are among them.
    for (DocumentWindow* form : area_->findChildren<DocumentWindow*>()) form->detach();
    order_.clear();
    // Deleting the area here destroys the documents before the QMainWindow base takes the rest of
    // the window apart.
    delete area_;
    area_ = nullptr;
    while (busyDepth_ > 0) setBusy(false);
}

void MainWindow::attach(AppContext& ctx, const CommandTable& commands) {
    ctx_ = &ctx;
    commands_ = &commands;
    // Built without a document (nullptr): this is the bar shown while no document window is open.
    ownMenus_ = BuildMenuBar(MainMenuTree(), commands, ctx, nullptr, menuStack_);
    ownMenus_.bar->setObjectName("MDIForm1Menu");
    ownMenus_.bar->setNativeMenuBar(false);
    menuStack_->addWidget(ownMenus_.bar);
    showActiveMenuBar();
    mainToolbar_ = new MainToolbar(ctx, commands, *this);
    toolbar_->addWidget(mainToolbar_);
    // The file pane's pop-up menu is the active document window's.
    auto* pane = new FilePane(ctx, [this]() -> QMenu* {
        DocumentWindow* form = activeForm();
        return form ? form->menus().menu("mnuRightFileMenu") : nullptr;
    });
    filePane_->widget()->layout()->addWidget(pane);
    ctx.files.pane = pane;
}

DocumentWindow* MainWindow::formOf(DocumentView& view) const {
    // Linear search over order_; a view not made by createDocumentWindow, or already closed,
    // yields nullptr.
    auto it = std::find_if(order_.begin(), order_.end(), [&](DocumentWindow* f) { return static_cast<DocumentView*>(f) == &view; });
    return it == order_.end() ? nullptr : *it;
}

QMdiSubWindow* MainWindow::subWindowOf(DocumentWindow* form) const {
    // QMdiSubWindow::setWidget made the sub-window the form's parent.
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// Requires attach to have run, since *ctx_ and *commands_ are dereferenced unchecked.
DocumentView& MainWindow::createDocumentWindow(int slot) {
    auto* form = new DocumentWindow(*ctx_, *commands_, slot);
    // The form's bar waits hidden in the stack until bringToFront makes it current.
    menuStack_->addWidget(form->menuBar());
    if (QMenu* windowMenu = form->menus().menu("Windowmenu")) AttachWindowList(*windowMenu, *area_);
    connect(form, &DocumentWindow::closed, this, &MainWindow::onFormClosed);

    auto* window = new QMdiSubWindow;
    // Closing the sub-window deletes it together with the form it holds.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    window->setWidget(form);
    // Pushed before the window is added and shown, so any activation signal raised meanwhile finds
    // the form in order_ instead of ignoring it.
    order_.push_back(form);
    area_->addSubWindow(window);
    window->showMaximized();
    area_->setActiveSubWindow(window);
    // Also called directly because onSubWindowActivated may return early; repeating it is
    // harmless, since the form is already last.
    bringToFront(form);
    return *form;
}

bool MainWindow::closeDocumentWindow(DocumentView& view) {
    QMdiSubWindow* window = subWindowOf(formOf(view));
    // False when the view has no window here or the close is not accepted.
    return window && window->close();
}

DocumentView* MainWindow::activeDocument() { return activeForm(); }

// Active means last in order_, the order kept by bringToFront, not QMdiArea's own idea of the
// active window.
DocumentWindow* MainWindow::activeForm() const { return order_.empty() ? nullptr : order_.back(); }

std::vector<DocumentView*> MainWindow::documentWindows() {
    // Sorts a copy so the activation order is untouched; std::sort is not stable, so equal slots
    // come back in no set order.
    std::vector<DocumentWindow*> bySlot = order_;
    std::sort(bySlot.begin(), bySlot.end(), [](DocumentWindow* a, DocumentWindow* b) { return a->slot() < b->slot(); });
    return {bySlot.begin(), bySlot.end()};
}

void MainWindow::activate(DocumentView& view) {
    DocumentWindow* form = formOf(view);
    if (!form) return;
    area_->setActiveSubWindow(subWindowOf(form));
    bringToFront(form);
}

void MainWindow::arrange(WindowArrangement how) {
    switch (how) {
        case WindowArrangement::Cascade: area_->cascadeSubWindows(); break;
        case WindowArrangement::TileHorizontally:
        case WindowArrangement::TileVertically: {
            // Rows or columns of equal size, in the order the windows were made.
            const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
            if (windows.isEmpty()) break;
            const QRect r = area_->viewport()->rect();
            const int n = windows.size();
            for (int i = 0; i < n; ++i) {
                // Restored from maximized or minimized first so the geometry set next is the one
                // that stays.
                windows[i]->showNormal();
                if (how == WindowArrangement::TileHorizontally) {
                    // Each edge is computed from i and i+1, so the rows meet with no gaps and the
                    // last one ends exactly at the bottom. For a height of 500 and 3 windows the
                    // tops are 0, 166 and 333 and the heights 166, 167 and 167.
                    int top = r.height() * i / n;
                    windows[i]->setGeometry(0, top, r.width(), r.height() * (i + 1) / n - top);
                } else {
                    int left = r.width() * i / n;
                    windows[i]->setGeometry(left, 0, r.width() * (i + 1) / n - left, r.height());
                }
            }
            break;
        }
        case WindowArrangement::ArrangeIcons: {
            // Minimized windows in rows along the bottom of the client area.
            const QRect r = area_->viewport()->rect();
            int x = 0;
            // y is the bottom pixel row; move places each icon so its bottom edge lies on y.
            int y = r.bottom();
            for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
                if (!w->isMinimized()) continue;
                // An icon that would pass the right edge starts a new row one icon higher. With a
                // width of 300 and 120-wide icons, the third icon wraps back to x 0. The x > 0
                // test keeps an icon wider than the area from opening an empty row.
                if (x > 0 && x + w->width() > r.width()) {
                    x = 0;
                    y -= w->height();
                }
                w->move(x, y - w->height() + 1);
                x += w->width();
            }
            break;
        }
    }
}

void MainWindow::setStatusText(StatusPanel panel, const std::string& text) {
    panels_->setPanelText(panel, QString::fromStdString(text));
}

void MainWindow::addDocumentControl(QWidget* control) {
    // QPointer turns null when a control is destroyed, so the loop below skips it. A new control
    // takes the current state at once.
    documentControls_.emplace_back(control);
    control->setEnabled(documentToolbarEnabled_);
}

void MainWindow::setDocumentToolbarEnabled(bool enabled) {
    documentToolbarEnabled_ = enabled;
    for (const QPointer<QWidget>& control : documentControls_) {
        if (control) control->setEnabled(enabled);
    }
}

// Null before attach and after the toolbar is destroyed.
MainToolbar* MainWindow::mainToolbar() const { return mainToolbar_.data(); }

void MainWindow::hideToolTip() {
    // Does nothing before attach, since the toolbar does not exist yet.
    if (mainToolbar_) mainToolbar_->hideToolTip();
}

void MainWindow::setUserButtonCaption(int number, const std::string& caption) {
    if (mainToolbar_) mainToolbar_->setUserButtonCaption(number, QString::fromStdString(caption));
}

void MainWindow::showSiteManager() {
    // The QPointer goes null once the window is destroyed, so the next call creates a fresh one.
    if (siteManager_) {
        // Already open: only brought to the front, its results left as they are.
        if (siteManager_->isMinimized()) siteManager_->showNormal();
        siteManager_->raise();
        siteManager_->activateWindow();
        return;
    }
    siteManager_ = new SiteManagerWindow(*ctx_, *commands_, this);
    siteManager_->show();
    siteManager_->load();
}

SiteManagerWindow* MainWindow::siteManager() const { return siteManager_.data(); }

// busyDepth_ counts nested busy calls. An unmatched setBusy(false) at depth 0 is ignored, so this
// window never restores more override cursors than it pushed.
void MainWindow::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

void MainWindow::setRecentEntry(int index, const std::string& caption, bool visible) {
    SetRecentMenuEntry(ownMenus_, index, caption, visible);
}

std::string MainWindow::recentEntryCaption(int index) const { return RecentMenuEntryCaption(ownMenus_, index); }

TwipsRect MainWindow::geometry() const {
    // The frame's size is the window manager's business and only known once
    // it has framed the window; the corner and the inner size are what move
    // and resize take back.
    const QPoint corner = frameGeometry().topLeft();
    return {PixelsToTwipsX(*this, corner.x()), PixelsToTwipsY(*this, corner.y()), PixelsToTwipsX(*this, width()),
            PixelsToTwipsY(*this, height())};
}

void MainWindow::setGeometry(const TwipsRect& rect) {
    // Before the window is first shown Qt asks the window manager to put the
    // frame's corner here; later it adds the frame it knows.
    move(TwipsToPixelsX(*this, rect.left), TwipsToPixelsY(*this, rect.top));
    resize(TwipsToPixelsX(*this, rect.width), TwipsToPixelsY(*this, rect.height));
}

void MainWindow::showMainWindow() { show(); }

// The full geometry of the screen the window is on; screenAreasTwips instead gives each screen's
// available area, without taskbars and docks.
int MainWindow::screenWidthTwips() const { return PixelsToTwipsX(*this, screen()->geometry().width()); }

int MainWindow::screenHeightTwips() const { return PixelsToTwipsY(*this, screen()->geometry().height()); }

std::vector<TwipsRect> MainWindow::screenAreasTwips() const {
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen first.
    std::stable_partition(screens.begin(), screens.end(), [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
    std::vector<TwipsRect> areas;
    for (QScreen* s : screens) {
        const QRect r = s->availableGeometry();
        areas.push_back({PixelsToTwipsX(*this, r.x()), PixelsToTwipsY(*this, r.y()), PixelsToTwipsX(*this, r.width()),
                         PixelsToTwipsY(*this, r.height())});
    }
    return areas;
}

std::string MainWindow::programFolder() const { return ProgramFolder().toStdString(); }

StartScreenAnswer MainWindow::showStartScreen() {
    // exec blocks until the dialog closes; the answer is read afterwards.
    StartScreenWindow screen(ctx_->platform.help, this);
    screen.exec();
    return screen.answer();
}

bool MainWindow::showDailyTip(const std::string& tip) {
    DailyTipWindow window(tip, this);
    window.exec();
    // Returns the dialog's "don't show again" choice, read after the user closes it.
    return window.dontShowAgain();
}

void MainWindow::showPageWizard() { OpenWebWizardDialog(*ctx_, this); }

void MainWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}

// Null when the current page of the stack is not a QMenuBar, for example while the stack is still
// empty.
QMenuBar* MainWindow::currentMenuBar() const { return qobject_cast<QMenuBar*>(menuStack_->currentWidget()); }

void MainWindow::bringToFront(DocumentWindow* form) {
    auto it = std::find(order_.begin(), order_.end(), form);
    // A form not in order_ is ignored and the menu bar stays as it is.
    if (it == order_.end()) return;
    order_.erase(it);
    order_.push_back(form);
    showActiveMenuBar();
}

void MainWindow::showActiveMenuBar() {
    DocumentWindow* active = activeForm();
    // Before attach ownMenus_.bar is null, so the stack keeps whatever page it has.
    QWidget* bar = active ? active->menuBar() : ownMenus_.bar;
    if (bar) menuStack_->setCurrentWidget(bar);
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* window) {
    // Qt passes nullptr when no sub-window is active, such as when the main window loses focus;
    // that call leaves order_ alone.
    if (!window || !ctx_) return;
    DocumentWindow* form = qobject_cast<DocumentWindow*>(window->widget());
    // Forms already closed, or not from createDocumentWindow, are ignored.
    if (!form || std::find(order_.begin(), order_.end(), form) == order_.end()) return;
    bringToFront(form);
    OnDocumentActivated(*ctx_, *form);
    // The new window's user level is applied once it is made.
    if (mainToolbar_) QTimer::singleShot(0, mainToolbar_, &MainToolbar::applyUserLevel);
}

void MainWindow::onFormClosed(DocumentWindow* form) {
    auto it = std::find(order_.begin(), order_.end(), form);
    // A second closed signal for the same form finds nothing and returns, so the slot is reported
    // only once.
    if (it == order_.end()) return;
    order_.erase(it);
    // The bar is removed from the stack before showActiveMenuBar picks the next most recent form's
    // bar, or the window's own bar.
    menuStack_->removeWidget(form->menuBar());
    showActiveMenuBar();
    if (ctx_) DocumentWindowClosed(*ctx_, form->slot());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // CloseMainWindow decides; false keeps the window open. Before attach the window simply
    // closes.
    if (ctx_ && !CloseMainWindow(*ctx_)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The pointer over the client area's own background hands the keyboard to
    // the active document's editor.
    if (area_ && watched == area_->viewport() && event->type() == QEvent::MouseMove) {
        if (DocumentWindow* form = activeForm()) form->editor().setFocus();
    }
    // The event is never swallowed: it always goes on to the base class handling.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quillane
