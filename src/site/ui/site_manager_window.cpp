/*
 * Builds the site manager window and drives its page checks and site checks. The drive, folder and
 * file lists in the left column pick a page, and a click or key move on the file list runs a page
 * check on it. Check Site runs SiteCheck with callbacks that fill the result list and the status
 * frame and let events through; meanwhile checking_ disables the controls and a close waits for
 * the check to stop. Actions go through run, which calls RunGuarded and brings the window back to
 * the front. An event filter catches presses on the lists for pop-up menus, and mouse moves for
 * the delayed tooltip boxes.
 */
#include "site/ui/site_manager_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "context/app_context.h"
#include "context/command_table.h"
#include "platform/home_folder.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/widget_twips.h"
#include "platform/tidy/tidy_html_validator.h"
#include "site/check_options.h"
#include "site/check_progress.h"
#include "site/download_time.h"
#include "site/site_manager_actions.h"
#include "site/site_tooltips.h"
#include "site/ui/quick_view_dialog.h"

namespace quillane {

namespace {

// Layout measures are in twips and are converted to this window's pixels where they are used.
constexpr int kWindowWidth = 9615;   // twips
constexpr int kWindowHeight = 6900;
constexpr int kListLeft = 120;       // the left column
constexpr int kListWidth = 2175;
constexpr int kResultLeft = 2400;    // the result list and the status frame
constexpr int kRightGap = 200;       // right of the result list
constexpr int kToolTipFontPixels = 12;
// The data role in which each result row keeps the link of its page, read back when the row is
// clicked.
constexpr int kRowLinkRole = Qt::UserRole;

// Paths are bytes on this system: a name that is not UTF-8 keeps them.
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
// The reverse of FromPath, giving back the path's bytes for file calls.
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The folder list's form of a folder: no trailing '/' except the root.
QString ListFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return FromPath(folder);
}

// One validator serves the whole program run; it is built on first use.
const HtmlValidator& PageValidator() {
    static const TidyHtmlValidator validator;
    return validator;
}

const QIcon& RowIcon(CheckIcon icon) {
    static const std::array<QIcon, 7> icons = [] {
        std::array<QIcon, 7> out;
        for (int i = 0; i < 7; ++i) out[i] = QIcon(QString(":/site/check%1.svg").arg(i + 1));
        return out;
    }();
    // Icon values are clamped into 1 to 7: both 1 and 0 pick check1.svg, and 9 picks check7.svg.
    const int index = std::clamp(static_cast<int>(icon), 1, 7) - 1;
    return icons[index];
}

}  // namespace

SiteManagerWindow::SiteManagerWindow(AppContext& ctx, const CommandTable& commands, QWidget* parent)
    : QMainWindow(parent, Qt::Window), ctx_(ctx), commands_(commands) {
    setObjectName("SiteMngr");
    setWindowTitle(kSiteManagerCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto tx = [this](int twips) { return TwipsToPixelsX(*this, twips); };
    auto ty = [this](int twips) { return TwipsToPixelsY(*this, twips); };

    buildMenus();
    auto* area = new QWidget(this);
    area->setObjectName("SiteMngrArea");
    setCentralWidget(area);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(tx(kListLeft), ty(120), tx(kRightGap), ty(120));
    // The gap between the two columns is 2400 − 120 − 2175 = 105 twips.
    layout->setSpacing(tx(kResultLeft - kListLeft - kListWidth));
    QWidget* left = buildLeftColumn(area);
    left->setFixedWidth(tx(kListWidth));
    layout->addWidget(left);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    results_ = new QTreeWidget(area);
    results_->setObjectName("ListView1");
    results_->setColumnCount(4);
    results_->setHeaderLabels({"Links", "Status", "Title", "Text Location"});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setIconSize(QSize(16, 16));
    // Paths are told apart by their ends.
    results_->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* header = results_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Only the third column stretches, so the link, status and location columns keep their set
    // widths.
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->resizeSection(0, tx(2200));
    header->resizeSection(1, tx(1800));
    header->resizeSection(3, tx(1200));
    right->addWidget(results_, 1);
    right->addWidget(buildStatusFrame(area));
    auto* progressRow = new QHBoxLayout;
    stop_ = new QPushButton("&Stop", area);
    stop_->setObjectName("cmdStop");
    stop_->setAutoDefault(false);
    progress_ = new QLabel(area);
    progress_->setObjectName("lblProgress");
    progressRow->addWidget(stop_);
    progressRow->addWidget(progress_, 1);
    right->addLayout(progressRow);
    // Stop and the progress line stay hidden until the first site check.
    stop_->hide();
    progress_->hide();
    connect(stop_, &QPushButton::clicked, this, &SiteManagerWindow::stopCheck);
    layout->addLayout(right, 1);

    // The tooltip boxes float over the window; Timer1 shows them.
    for (QLabel** box : {&toolTip_, &toolTip2_}) {
        *box = new QLabel(area);
        (*box)->setObjectName(box == &toolTip_ ? "txtToolTip" : "txtToolTip2");
        (*box)->setAutoFillBackground(true);
        (*box)->setForegroundRole(QPalette::ToolTipText);
        (*box)->setBackgroundRole(QPalette::ToolTipBase);
        (*box)->setFrameShape(QFrame::Box);
        (*box)->setContentsMargins(2, 0, 2, 0);
        QFont font = (*box)->font();
        font.setPixelSize(kToolTipFontPixels);
        (*box)->setFont(font);
        (*box)->setMouseTracking(true);
        (*box)->installEventFilter(this);
        (*box)->hide();
    }
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(kSiteToolTipDelayMs);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SiteManagerWindow::showToolTip);
    // Mouse tracking on the backgrounds sends plain moves to the filter, which hides the boxes
    // once the mouse leaves the buttons.
    for (QWidget* background : {area, left}) {
        background->setMouseTracking(true);
        background->installEventFilter(this);
    }
    for (QWidget* list : {static_cast<QWidget*>(folders_), static_cast<QWidget*>(files_),
                          static_cast<QWidget*>(results_)}) {
        list->setMouseTracking(true);
        list->installEventFilter(this);
        // Item views receive mouse events on their viewport, so the viewport is watched as well.
        if (auto* view = qobject_cast<QAbstractItemView*>(list)) {
            view->viewport()->setMouseTracking(true);
            view->viewport()->installEventFilter(this);
        }
    }

    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        // The event filter sets pressedButton_ before the click arrives, so a right click, which
        // opens the menu, does not check the page.
        if (pressedButton_ != Qt::LeftButton) return;
        run([this] {
            SelectPage(ctx_.site, folder(), selectedName());
            checkPage(ctx_.site.currentPage);
        });
    });
    // Moving through the list with the keys checks each page reached, as a
    // click does.
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Changes made in code while the list lacks focus are ignored, and so are changes during a
        // check.
        if (!item || !files_->hasFocus() || QApplication::mouseButtons() != Qt::NoButton || checking_) return;
        run([this] {
            SelectPage(ctx_.site, folder(), selectedName());
            checkPage(ctx_.site.currentPage);
        });
    });
    connect(results_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (pressedButton_ != Qt::LeftButton || !item) return;
        // A left click on a result row only selects that row's page; it checks nothing.
        SelectResultRow(ctx_.site, folder(), item->data(0, kRowLinkRole).toByteArray().toStdString());
    });

    // Load: the width, centred on the screen, and the page figures shown.
    resize(tx(kWindowWidth), ty(kWindowHeight));
    if (QScreen* screen = this->screen()) {
        const QRect s = screen->geometry();
        // The window is centred by its frame size, so the title bar is counted.
        move(s.x() + (s.width() - frameGeometry().width()) / 2, s.y() + (s.height() - frameGeometry().height()) / 2);
    }
    // The window opens with the page figures shown and the site's page count hidden.
    showPageFigures(true);
}

void SiteManagerWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> act) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        // Open with Quillane leaves the new document in front.
        const bool stay = std::string_view(name) != "mnuOpenEditor";
        // Every menu item runs through run, and all of them except Open with Quillane bring this
        // window back to the front afterward.
        connect(action, &QAction::triggered, this, [this, act, stay] { run(act, stay); });
        return action;
    };
    auto command = [this](QMenu* menu, const char* name, const char* caption, const char* command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        // Commands of other windows, run by their names; missing ones are off.
        action->setEnabled(commands_.has(command));
        // The command is given a null target window.
        connect(action, &QAction::triggered, this, [this, command] { commands_.run(command, ctx_, nullptr); });
        return action;
    };
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    // The item stays in the menu, hidden and doing nothing.
    item(file, "mnuPrint", "&Print...", [] {})->setVisible(false);
    item(file, "mnuExit", "E&xit", [this] { close(); });
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    command(edit, "mnuGlobalReplace", "&Global Replace...", "mnuGlobalReplace");
    QMenu* options = bar->addMenu("&View");
    options->setObjectName("mnuOptions");
    command(options, "mnuPreferences", "&Preferences...", "mnuPrefs");
    functions_ = bar->addMenu("&Functions");
    functions_->setObjectName("mnuFunctions");
    item(functions_, "mnuQuickView", "&Quick View...", [this] { ShowQuickView(ctx_, this); });
    item(functions_, "mnuOpenEditor", "Open with &Quillane...", [this] { openInEditor(false); });
    item(functions_, "mnuOpenGraphics", "Open with &Graphics Editor...", [this] { OpenGraphicsProgram(ctx_); });
    item(functions_, "mnuBrowser", "View with &Browser...", [this] { BrowseCurrentPage(ctx_); });
}

QWidget* SiteManagerWindow::buildLeftColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName("SiteLists");
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    drive_ = new DriveList(column);
    drive_->setObjectName("Drive1");
    folders_ = new FolderList(column);
    folders_->setObjectName("Dir1");
    // The column is narrow: deep folders scroll sideways rather than lose
    // their names.
    folders_->setIndentation(12);
    folders_->header()->setStretchLastSection(false);
    folders_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    files_ = new FileList(column);
    files_->setObjectName("File1");
    files_->setPattern(kSitePagePattern);
    LinkFolderLists(drive_, folders_, files_, [this](const QString& root, const QString& error) {
        ctx_.messages().say("Can't open folder: " + ToPath(root) + "\n\n" + ToPath(error));
    });
    layout->addWidget(drive_);
    layout->addWidget(folders_, 3);
    layout->addWidget(files_, 2);

    checkSite_ = new QPushButton("&Check Site", column);
    checkSite_->setObjectName("Command2");
    checkSite_->setAutoDefault(false);
    connect(checkSite_, &QPushButton::clicked, this, [this] { run([this] { checkSite(); }); });
    layout->addWidget(checkSite_);

    // The optional checks of both the page and the site check; kept while
    // the program runs, off at its start.
    SiteCheckOptions& options = ctx_.site.checkOptions;
    // Each box is bound by reference to one field of ctx.site.checkOptions. SiteState outlives the
    // window, so each toggle writes straight into the shared options.
    auto option = [this, column, layout](const char* name, const char* caption, bool& chosen) {
        auto* box = new QCheckBox(caption, column);
        box->setObjectName(name);
        box->setChecked(chosen);
        connect(box, &QCheckBox::toggled, this, [&chosen](bool on) { chosen = on; });
        layout->addWidget(box);
        return box;
    };
    fragments_ = option("chkFragments", "Check &fragments", options.fragments);
    case_ = option("chkCase", "Check letter &case", options.letterCase);
    html_ = option("chkHTML", "Check &HTML", options.html);

    auto* buttons = new QHBoxLayout;
    browser_ = pictureButton("SSCommand1", "browser", column);
    editor_ = pictureButton("SSCommand27", "editor", column);
    replace_ = pictureButton("SSCommand2", "replace", column);
    // Global Replace is enabled only when mnuGlobalReplace has been registered in the command
    // table.
    replace_->setEnabled(commands_.has("mnuGlobalReplace"));
    connect(browser_, &QToolButton::clicked, this, [this] { run([this] { viewInBrowser(); }); });
    // Open with Quillane leaves the new document in front, as its menu item does.
    connect(editor_, &QToolButton::clicked, this, [this] { run([this] { openInEditor(true); }, false); });
    connect(replace_, &QToolButton::clicked, this, [this] { globalReplace(true); });
    buttons->addWidget(browser_);
    buttons->addWidget(editor_);
    buttons->addWidget(replace_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // These buttons are watched so that entering one starts its tooltip.
    for (QWidget* b : {static_cast<QWidget*>(checkSite_), static_cast<QWidget*>(browser_),
                       static_cast<QWidget*>(editor_), static_cast<QWidget*>(replace_)}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    return column;
}

QToolButton* SiteManagerWindow::pictureButton(const char* name, const char* icon, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QString(":/site/%1.svg").arg(icon)));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(false);
    // The button's tooltip text, trimmed, also serves as its accessible name.
    if (const SiteToolTip* tip = FindSiteToolTip(name)) b->setAccessibleName(QString::fromUtf8(tip->text).trimmed());
    return b;
}

QLabel* SiteManagerWindow::label(int number, const char* text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString("Label%1").arg(number));
    // labels_ is indexed by the label's number, so setValue finds a label by that same number.
    labels_[number] = l;
    return l;
}

QWidget* SiteManagerWindow::buildStatusFrame(QWidget* parent) {
    auto* frame = new QGroupBox("Status", parent);
    frame->setObjectName("Frame1");
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    auto* grid = new QGridLayout(frame);
    // Caption and value, row by row.
    const std::array<std::pair<std::pair<int, const char*>, std::pair<int, const char*>>, 7> rows = {{
        {{1, "Current File:"}, {3, kNoValue}},
        {{2, kFileOperationCaption}, {4, "Operation"}},
        {{5, "Number of pages in site:"}, {6, kNoValue}},
        {{7, "File Size:"}, {9, kNoValue}},
        {{11, "File Date:"}, {10, kNoValue}},
        {{8, "Time to download page on 14.4 modem:"}, {12, kNoValue}},
        {{14, "28.8:"}, {13, kNoValue}},
    }};
    // The numbers do not follow row order: File Date has caption 11 and value 10.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        grid->addWidget(label(rows[r].first.first, rows[r].first.second, frame), r, 0);
        QLabel* value = label(rows[r].second.first, rows[r].second.second, frame);
        // A long path must not widen the window.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid->addWidget(value, r, 1);
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

void SiteManagerWindow::run(const std::function<void()>& act, bool stayInFront) {
    RunGuarded(ctx_, act);
    // The program's message boxes belong to the main window, which comes to
    // the front when one closes: the window the user works in goes back.
    if (stayInFront && isVisible() && QApplication::activeWindow() != this) {
        raise();
        activateWindow();
    }
}

std::string SiteManagerWindow::folder() const { return ToPath(folders_->path()); }

std::string SiteManagerWindow::selectedName() const { return ToPath(files_->selectedName()); }

// An empty folder, or one the folder list refuses, leaves the lists unchanged and returns false.
// On success the drive list follows the folder.
bool SiteManagerWindow::showFolder(const std::string& folder) {
    if (folder.empty()) return false;
    const QString path = ListFolder(folder);
    if (!folders_->setPath(path)) return false;
    drive_->showDriveOf(path);
    return true;
}

// In CheckLinks mode, shows the checked page's folder, selects the page and checks it. Otherwise
// shows the editor's document folder, or the home folder when that fails.
void SiteManagerWindow::load() {
    if (ctx_.site.siteManagerMode == SiteManagerMode::CheckLinks) {
        ctx_.shell().setBusy(true);
        // The lists show the checked page's folder with the page selected,
        // so that "&Check Site" starts from it.
        showFolder(ctx_.site.currentFolder);
        const std::string& page = ctx_.site.currentPage;
        // With no '/' in the page, rfind returns npos and npos + 1 wraps to 0, so the whole path
        // is taken as the name.
        const QString name = FromPath(page.substr(page.rfind('/') + 1));
        const QList<QListWidgetItem*> found = files_->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty()) files_->setCurrentItem(found.front());
        setWindowTitle(kSiteManagerCaption);
        // Busy ends here before checkPage, which sets it again for its own work.
        ctx_.shell().setBusy(false);
        checkPage(page);
    } else if (!showFolder(ctx_.editor.documentFolder)) {
        showFolder(HomeFolder());
    }
}

void SiteManagerWindow::setValue(int number, const std::string& text) {
    // Numbers outside the array, or numbers with no label, are ignored.
    if (number > 0 && number < static_cast<int>(labels_.size()) && labels_[number]) labels_[number]->setText(Text(text));
}

void SiteManagerWindow::setThirdHeader(const char* text) { results_->headerItem()->setText(2, text); }

// true shows the file figures (labels 7 to 14) and hides the page count (labels 5 and 6); false
// does the reverse.
void SiteManagerWindow::showPageFigures(bool page) {
    for (int n : {5, 6}) labels_[n]->setVisible(!page);
    for (int n = 7; n <= 14; ++n) labels_[n]->setVisible(page);
}

void SiteManagerWindow::addRow(const CheckRow& row, const std::string* selects) {
    auto* item = new QTreeWidgetItem(results_, {Text(row.link), Text(row.status), Text(row.third), QString()});
    item->setIcon(0, RowIcon(row.icon));
    // A click selects the stored link. Option rows store their own selects value in place of the
    // link they show.
    item->setData(0, kRowLinkRole, QByteArray::fromStdString(selects ? *selects : row.link));
}

void SiteManagerWindow::checkPage(const std::string& page) {
    // Refused while a site check runs, because a key move can arrive during that check's
    // processEvents.
    if (checking_) return;
    ctx_.shell().setBusy(true);
    results_->clear();
    setThirdHeader("Title");
    showPageFigures(true);
    setValue(2, kFileOperationCaption);
    setValue(3, page);
    setValue(4, kVerifyingLinks);
    CheckProgress progress;
    progress.status = [this](const std::string&, const std::string& operation) { setValue(4, operation); };
    const PageCheckResult result = PageCheck(page, ctx_.site.currentFolder, progress);
    std::vector<OptionRow> optionRows;
    // The optional checks run only when the page check itself did not fail.
    if (result.failure.empty())
        optionRows = PageOptionRows(ctx_.site.checkOptions, page, ctx_.site.currentFolder, &PageValidator());
    // Busy ends before any message is shown.
    ctx_.shell().setBusy(false);
    if (!result.failure.empty()) {
        ctx_.messages().say(result.failure);
        return;
    }
    for (const CheckRow& row : result.rows) addRow(row);
    for (const OptionRow& row : optionRows) addRow(row.row, &row.selects);
    const PageCheckLabels labels = LabelsAfterPageCheck(result);
    setValue(2, labels.operationCaption);
    setValue(4, labels.title);
    setValue(9, labels.size);
    setValue(10, labels.date);
    setValue(12, labels.modem14k);
    setValue(13, labels.modem28k);
    // The next site check names the site in the window caption by this title.
    ctx_.site.lastPageTitle = result.title;
}

void SiteManagerWindow::setBusyState(bool checking) {
    // The menu bar is disabled too, so no menu command can run during the check's processEvents.
    checking_ = checking;
    for (QWidget* w : std::initializer_list<QWidget*>{drive_, folders_, files_, checkSite_, fragments_, case_, html_,
                                                      browser_, editor_, replace_, results_, menuBar()})
        w->setEnabled(!checking);
    // Replace is re-enabled only when its command exists, as at start.
    if (!checking) replace_->setEnabled(commands_.has("mnuGlobalReplace"));
    stop_->setVisible(checking);
    stop_->setEnabled(checking);
    // The progress line stays shown after the check, keeping its final count.
    progress_->setVisible(true);
}

void SiteManagerWindow::checkSite() {
    if (checking_) return;
    hideToolTips();
    SiteCheckStart start;
    // With no page selected, the user is told and nothing changes.
    if (!StartOfSiteCheck(ctx_, folder(), selectedName(), start)) return;
    ctx_.shell().setBusy(true);
    showPageFigures(false);
    setWindowTitle(Text(SiteCheckCaption(ctx_.site)));
    results_->clear();
    setThirdHeader("Error Location");
    setValue(2, kFileOperationCaption);
    setValue(6, kNoValue);
    stopRequested_ = false;
    // Starts at 0 of 1 because only the main page is known before the check begins.
    progress_->setText(Text(SiteCheckProgressText(0, 1, 0)));
    setBusyState(true);

    // Events are let through between pages, so that the window repaints and
    // "&Stop" can be pressed; everything else is disabled meanwhile.
    CheckProgress progress;
    progress.status = [this](const std::string& page, const std::string& operation) {
        setValue(3, page);
        setValue(4, operation);
    };
    progress.row = [this](const CheckRow& row) { addRow(row); };
    progress.pages = [this](std::size_t done, std::size_t found, std::size_t errors) {
        progress_->setText(Text(SiteCheckProgressText(done, found, errors)));
        QCoreApplication::processEvents();
    };
    // SiteCheck calls this before each page. Pending events, such as a Stop click or a close, may
    // set stopRequested_ before it is read.
    progress.stopRequested = [this] {
        QCoreApplication::processEvents();
        return stopRequested_;
    };
    const SiteCheckResult result = SiteCheck(start.mainPage, start.mainFolder, progress);
    // The optional checks' rows follow, in the list only: the report files
    // stay those of the links.
    if (!result.stopped)
        for (const OptionRow& row : SiteOptionRows(ctx_.site.checkOptions, start.mainPage, start.mainFolder,
                                                   &PageValidator()))
            addRow(row.row, &row.selects);

    setValue(3, kSiteCheckFinished);
    setValue(4, SiteErrorsText(result.errors));
    setValue(6, SpacedNumber(result.pages));
    // The done count is pagesRead, not pages, so a stopped check shows how far it got.
    progress_->setText(Text((result.stopped ? "Stopped: " : "Done: ") +
                            SiteCheckProgressText(result.pagesRead, result.pages, result.errors)));
    setBusyState(false);
    ctx_.shell().setBusy(false);
    ctx_.messages().say(SiteCheckEndMessage(result, start.mainFolder));
    // A close asked for during the check happens now, after the final message.
    if (closeAfterCheck_) close();
}

void SiteManagerWindow::onFilePressed(Qt::MouseButton button, const QPoint& globalPos) {
    // The right button opens the Functions menu at the mouse. Every press then updates the current
    // page, or tells the user to select a file when none is selected.
    if (button == Qt::RightButton) functions_->exec(globalPos);
    PressOnFileList(ctx_, folder(), selectedName());
}

void SiteManagerWindow::onResultPressed(Qt::MouseButton button, const QPoint& at, const QPoint& globalPos) {
    if (button != Qt::RightButton) return;
    // The row under the mouse is the page the menu's commands act on.
    if (QTreeWidgetItem* item = results_->itemAt(at))
        SelectResultRow(ctx_.site, folder(), item->data(0, kRowLinkRole).toByteArray().toStdString());
    // The menu opens even over empty space, and then acts on the page last selected.
    functions_->exec(globalPos);
}

void SiteManagerWindow::viewInBrowser() {
    hideToolTips();
    ViewSelectedWithBrowser(ctx_, folder(), selectedName());
}

void SiteManagerWindow::openInEditor(bool fromButton) {
    if (fromButton) hideToolTips();
    OpenSelectedInEditor(ctx_, folder(), selectedName());
}

void SiteManagerWindow::globalReplace(bool fromButton) {
    if (fromButton) hideToolTips();
    commands_.run("mnuGlobalReplace", ctx_, nullptr);
}

void SiteManagerWindow::startToolTip(const SiteToolTip& tip) {
    // Repeated moves over the same button neither restart the delay nor show the box again, so the
    // 400 ms delay counts from the first move onto the button.
    if (pendingTip_ == &tip && (timer_->isActive() || (tip.box == "txtToolTip" ? toolTip_ : toolTip2_)->isVisible()))
        return;
    pendingTip_ = &tip;
    timer_->start();
}

void SiteManagerWindow::showToolTip() {
    if (!pendingTip_) return;
    const SiteToolTip& tip = *pendingTip_;
    // The button is found by its object name among the central widget's children.
    auto* button = centralWidget()->findChild<QWidget*>(QString::fromUtf8(tip.button.data(), tip.button.size()));
    if (!button) return;
    QWidget* area = centralWidget();
    // The button's rectangle in the central widget's coordinates, where the boxes also sit.
    const QRect r(button->mapTo(area, QPoint(0, 0)), button->size());
    const TwipsRect place = PlaceSiteToolTip(
        tip, {PixelsToTwipsX(*this, r.x()), PixelsToTwipsY(*this, r.y()), PixelsToTwipsX(*this, r.width()),
              PixelsToTwipsY(*this, r.height())});
    QLabel* box = tip.box == "txtToolTip" ? toolTip_ : toolTip2_;
    const QString text = QString::fromUtf8(tip.text.data(), static_cast<int>(tip.text.size()));
    QRect geometry(TwipsToPixelsX(*this, place.left), TwipsToPixelsY(*this, place.top),
                   TwipsToPixelsX(*this, place.width), TwipsToPixelsY(*this, place.height));
    // A box too narrow for the text grows rather than cut it off, and stays
    // inside the window.
    const int margins = box->contentsMargins().left() + box->contentsMargins().right() + 2 * box->frameWidth();
    geometry.setWidth(std::max(geometry.width(), box->fontMetrics().horizontalAdvance(text.trimmed()) + margins));
    geometry.setHeight(std::max(geometry.height(), box->fontMetrics().height() + 2 * box->frameWidth()));
    // A box whose right edge would reach the area's width is moved left so that it ends at width −
    // 1.
    if (geometry.right() >= area->width()) geometry.moveRight(area->width() - 1);
    if (geometry.left() < 0) geometry.moveLeft(0);
    if (geometry.top() < 0) geometry.moveTop(0);
    box->setText(text);
    box->setGeometry(geometry);
    box->show();
    box->raise();
}

// Hides only the picture buttons' box and cancels any pending tooltip; the Check Site box stays as
// it is.
void SiteManagerWindow::hideButtonToolTip() {
    timer_->stop();
    toolTip2_->hide();
}

void SiteManagerWindow::hideToolTips() {
    timer_->stop();
    toolTip_->hide();
    toolTip2_->hide();
}

bool SiteManagerWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && !forwarding_ &&
        (watched == files_->viewport() || watched == results_->viewport())) {
        auto* press = static_cast<QMouseEvent*>(event);
        // Remembered for the itemClicked handlers, which act only on a left press.
        pressedButton_ = press->button();
        // The list takes the press first (it selects what is under the
        // mouse); then the pop-up menu and the selection rules.
        forwarding_ = true;
        // forwarding_ stops this resent press from entering this branch again.
        QCoreApplication::sendEvent(watched, event);
        forwarding_ = false;
        const QPoint globalPos = press->globalPosition().toPoint();
        const QPoint at = press->position().toPoint();
        const Qt::MouseButton button = press->button();
        if (watched == files_->viewport())
            run([&] { onFilePressed(button, globalPos); });
        else
            run([&] { onResultPressed(button, at, globalPos); });
        // The press has already been delivered to the list, so it is consumed here.
        return true;
    }
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        // Only enabled buttons that have a tooltip start one; a button disabled during a check
        // falls through.
        if (const SiteToolTip* tip = FindSiteToolTip(watched->objectName().toStdString());
            tip && watched->isWidgetType() && static_cast<QWidget*>(watched)->isEnabled()) {
            startToolTip(*tip);
        } else if (type == QEvent::MouseMove) {
            // Moving onto a box hides it and stops any tooltip still pending.
            if (watched == toolTip_ || watched == toolTip2_) {
                timer_->stop();
                static_cast<QWidget*>(watched)->hide();
            } else if (watched == centralWidget() || watched == drive_->parentWidget()) {
                // Moves over a child that ignores them (a button) come here
                // too: only the background itself hides both boxes.
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                if (!static_cast<QWidget*>(watched)->childAt(at)) hideToolTips();
            } else {
                // Any other watched widget hides only the picture buttons' box.
                hideButtonToolTip();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SiteManagerWindow::closeEvent(QCloseEvent* event) {
    // A close during a check is refused for now, and checkSite repeats it once SiteCheck returns.
    if (checking_) {
        // The check ends after its page; the window closes then.
        stopRequested_ = true;
        closeAfterCheck_ = true;
        event->ignore();
        return;
    }
    hideToolTips();
    QMainWindow::closeEvent(event);
}

}  // namespace quillane
