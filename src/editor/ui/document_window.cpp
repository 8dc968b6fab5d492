/*
 * Hosts one document's editor with its own menu bar, a recovery timer and a watch on the
 * document's file, and passes the editor's events to the program's document functions. Each text
 * change goes to the document's change handling and to colouring as you type, and it restarts the
 * recovery timer. Typing '>' may close the tag. Notices from the file or its folder lead to a disk
 * check that guards against re-entry. An event filter takes over right clicks, file drops and
 * focus. After detach(), the timer, watch, filters and editor signals stop calling into the
 * context, and closing is refused.
 */
#include "editor/ui/document_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "context/app_context.h"
#include "editor/closing_tags.h"
#include "editor/disk_changes.h"
#include "editor/document_lifecycle.h"
#include "editor/editor_mouse.h"
#include "editor/file_drop.h"
#include "editor/live_colouring.h"
#include "editor/find_replace.h"
#include "editor/menu_tree.h"
#include "editor/recovery_commands.h"
#include "editor/ui/recent_menu_entries.h"
#include "platform/qt/qsci_editor_control.h"
#include "platform/qt/widget_twips.h"

namespace quillane {

namespace {

// How long after the last change of the text its recovery copy is written:
// long enough that typing never waits for a write.
constexpr int kRecoveryDelayMs = 3000;

// The file a drag brings: the first local file of its list, or empty.
QString DraggedFile(const QMimeData* data) {
    // Only the first URL that is a local file whose path does not end in a slash counts. A drag
    // with no URLs gives an empty name.
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().endsWith('/')) return url.toLocalFile();
    }
    return {};
}

}  // namespace

DocumentWindow::DocumentWindow(AppContext& ctx, const CommandTable& commands, int slot, QWidget* parent)
    : QWidget(parent), ctx_(ctx), slot_(slot) {
    setObjectName("Form2");
    setProperty("tag", QString::number(slot));

    editor_ = new QsciEditorControl(this);
    editor_->setObjectName("RichTextBox1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    // As focus proxy, the editor takes the focus whenever this window is given it.
    setFocusProxy(editor_);

    menus_ = BuildMenuBar(DocumentMenuTree(), commands, ctx, this);
    menus_.bar->setObjectName("Form2Menu");
    menus_.bar->setNativeMenuBar(false);
    // ownedBar_ follows the bar through a QPointer, so the destructor deletes the bar only if it
    // still exists.
    ownedBar_ = menus_.bar;
    // Keys the menus use are the menus', not the editor's.
    editor_->releaseShortcuts(MenuShortcuts(DocumentMenuTree()));

    // The right button opens the Edit menu instead of the editor's own menu.
    editor_->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter looks for mouse and drop events on the viewport and for focus on the editor, so
    // it is installed on both. Mouse tracking delivers moves with no button held for
    // OnEditorMouseMove.
    editor_->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    editor_->viewport()->setMouseTracking(true);
    editor_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);

    connect(editor_, &QsciEditorControl::textModified, this, [this] {
        OnDocumentTextChanged(ctx_, *this);
        colourAfterEdit();
    });
    // SCN_CHARADDED carries the typed character, and only '>' can finish a tag worth closing.
    connect(editor_, &QsciScintillaBase::SCN_CHARADDED, this, [this](int typed) {
        if (typed == '>') CloseTagAfterTyping(ctx_, *this);
    });

    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName("recoveryTimer");
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoveryDelayMs);
    // Each change restarts the single-shot timer, so the copy is written 3 seconds after the last
    // change, not every 3 seconds while typing.
    connect(editor_, &QsciEditorControl::textModified, recoveryTimer_, qOverload<>(&QTimer::start));
    connect(recoveryTimer_, &QTimer::timeout, this, [this] {
        // Text changes can still restart the timer after detach(), because that connection's
        // receiver is the timer and not this window. This check keeps the copy from being written
        // then.
        if (!detached_) KeepRecoveryCopy(ctx_, *this);
    });
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DocumentWindow::onFileTouched);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DocumentWindow::onFileTouched);
}

void DocumentWindow::colourAfterEdit() {
    const ByteRangeEdited edited = editor_->takeEditedRange();
    // Changes made while ColorTags runs, which raises coloringInProgress, are not coloured again.
    if (ctx_.editor.coloringInProgress) return;
    // A text replaced as a whole reports no range.
    const ByteRange range{edited.from, edited.to};
    ColourAfterEdit(ctx_, *this, edited.any ? &range : nullptr);
}

// The bar lives in the main window's menu area, not inside this window.
DocumentWindow::~DocumentWindow() { delete ownedBar_; }

void DocumentWindow::showCaption(const std::string& caption) {
    // "[*]" would be taken for the modified-mark placeholder.
    setWindowTitle(QString::fromStdString(caption).replace("[*]", "[*][*]"));
}

EditorControl& DocumentWindow::editor() { return *editor_; }

bool DocumentWindow::wordWrapChecked() const {
    QAction* item = menus_.action("mnuWordWrap");
    return item && item->isChecked();
}

void DocumentWindow::setWordWrapChecked(bool checked) {
    if (QAction* item = menus_.action("mnuWordWrap")) item->setChecked(checked);
}

int DocumentWindow::innerWidthTwips() const { return PixelsToTwipsX(*this, width()); }

void DocumentWindow::setRecentEntry(int index, const std::string& caption, bool visible) {
    SetRecentMenuEntry(menus_, index, caption, visible);
}

void DocumentWindow::setMenuItemVisible(const std::string& name, bool visible) {
    if (QAction* item = menus_.action(QString::fromStdString(name))) item->setVisible(visible);
}

bool DocumentWindow::menuItemVisible(const std::string& name) const {
    QAction* item = menus_.action(QString::fromStdString(name));
    return item && item->isVisible();
}

// Runs each time a file is recorded for the document, so the watch follows its current path.
void DocumentWindow::fileRecorded() { watchFile(); }

void DocumentWindow::watchFile() {
    // Every earlier watch is cleared first, so an older path is never watched. With no path or
    // after detach, nothing stays watched.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (detached_ || !document_.path) return;
    const QString path = QString::fromStdString(*document_.path);
    // A file that does not exist is not watched, but its folder still is when it exists, so a file
    // that appears there is noticed.
    if (QFileInfo::exists(path)) watcher_->addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) watcher_->addPath(folder);
}

void DocumentWindow::onFileTouched() {
    if (detached_ || closing_ || !document_.path) return;
    // A notice runs an event loop: what happens meanwhile is looked at after.
    if (checkingFile_) {
        fileTouchedAgain_ = true;
        return;
    }
    checkingFile_ = true;
    // A notice during CheckFileOnDisk only sets fileTouchedAgain_. The loop then checks again,
    // unless the window was detached, began closing or lost its path in the meantime.
    do {
        fileTouchedAgain_ = false;
        // A replaced file is a new file: the watch follows the path to it.
        const QString path = QString::fromStdString(*document_.path);
        if (!watcher_->files().contains(path) && QFileInfo::exists(path)) watcher_->addPath(path);
        CheckFileOnDisk(ctx_, *this);
    } while (fileTouchedAgain_ && !detached_ && !closing_ && document_.path);
    checkingFile_ = false;
}

void DocumentWindow::detach() {
    // Set first, so any handler that runs later sees it and returns.
    detached_ = true;
    recoveryTimer_->stop();
    watcher_->disconnect(this);
    editor_->removeEventFilter(this);
    editor_->viewport()->removeEventFilter(this);
    disconnect(editor_, nullptr, this, nullptr);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // closing_ makes any close after acceptance a no-op, so the user is asked only once. A refused
    // query keeps the window open.
    if (closing_ || detached_ || !QueryCloseDocument(ctx_, *this)) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    emit closed(this);
}

void DocumentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!detached_) LayoutDocument(ctx_, *this, false);
}

void DocumentWindow::showEditMenu(const QPoint& globalPos) {
    if (QMenu* edit = menus_.menu("EditMenu")) edit->popup(globalPos);
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!editor_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove:
            if (watched == editor_->viewport()) OnEditorMouseMove(ctx_);
            break;
        case QEvent::MouseButtonPress:
            if (watched == editor_->viewport()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // Returning true consumes the press, so the editor never sees it.
                if (mouse->button() == Qt::RightButton) {
                    showEditMenu(mouse->globalPosition().toPoint());
                    return true;
                }
            }
            break;
        // A file from the file pane (or any file manager) dropped on the
        // editor: a link or an image tag. Other drops are the editor's own.
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (watched == editor_->viewport()) {
                auto* drag = static_cast<QDragMoveEvent*>(event);
                // Accepting the proposed action on enter and on every move keeps the drop allowed
                // while the pointer crosses the viewport.
                if (!DraggedFile(drag->mimeData()).isEmpty()) {
                    drag->acceptProposedAction();
                    return true;
                }
            }
            break;
        case QEvent::Drop:
            if (watched == editor_->viewport()) {
                auto* drop = static_cast<QDropEvent*>(event);
                const QString file = DraggedFile(drop->mimeData());
                if (!file.isEmpty()) {
                    drop->acceptProposedAction();
                    // The path is split after its last slash. For example, "/home/u/a.png" gives
                    // slash 7, the folder "/home/u/" and the name "a.png".
                    const int slash = file.lastIndexOf('/');
                    DropFileOnEditor(*this, file.left(slash + 1).toStdString(), file.mid(slash + 1).toStdString());
                    return true;
                }
            }
            break;
        case QEvent::FocusIn:
            // A visible Find or Replace dialog comes back to the front.
            if (watched == editor_) OnEditorFocusedForSearch(ctx_);
            break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillane
