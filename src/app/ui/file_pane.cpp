/*
 * Lays out the file pane's drive, folder and file lists at fixed twip positions and handles the
 * mouse on the file list's viewport through eventFilter. LinkFolderLists chains the three lists so
 * that a drive change moves the folder list and a folder change moves the file list, and it
 * reports drive errors to the message service. On the viewport, hovering calls PaneMouseOver, a
 * left press followed by a long enough move starts a file drag, a double-click goes to
 * PaneDoubleClick, and a right press pops up the menu that fileMenu_ supplies. folder() and
 * selectedName() answer FilePaneView queries from the lists' current state.
 */
#include "app/ui/file_pane.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

#include "context/app_context.h"
#include "editor/file_kind.h"
#include "editor/pane_commands.h"
#include "platform/drive_message.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/widget_twips.h"

namespace quillane {

namespace {

// Places inside the pane, in twips.
constexpr int kListLeft = 60;
// The lists' width; resizeEvent caps it at the pane's width less a left margin on each side.
constexpr int kListWidth = 1860;
constexpr int kDriveTop = 120;
constexpr int kFolderTop = 480;
constexpr int kFolderHeight = 1380;
constexpr int kFileTop = 1920;
constexpr int kFileHeightLess = 2000;  // the file list fills the pane but this

}  // namespace

FilePane::FilePane(AppContext& ctx, std::function<QMenu*()> fileMenu, QWidget* parent)
    : QWidget(parent), ctx_(ctx), fileMenu_(std::move(fileMenu)) {
    setObjectName("FilePane");
    drives_ = new DriveList(this);
    drives_->setObjectName("Drive1");
    folders_ = new FolderList(this);
    folders_->setObjectName("Dir1");
    // The pane is narrow: a small step per level keeps deep folders' names
    // in sight.
    folders_->setIndentation(8);
    files_ = new FileList(this);
    files_->setObjectName("File1");
    // The pane starts on kBothFilter, which shows pages and pictures together.
    files_->setPattern(QString::fromUtf8(kBothFilter.data(), kBothFilter.size()));
    // With tracking on, MouseMove arrives without a button held, so hovering alone reaches
    // PaneMouseOver.
    files_->viewport()->setMouseTracking(true);
    files_->viewport()->installEventFilter(this);
    // The view's own drag is off; drags start from eventFilter through startDrag instead.
    files_->setDragEnabled(false);

    dragLabel_ = new QLabel(this);
    dragLabel_->setObjectName("Label1");
    dragLabel_->setFrameShape(QFrame::Box);
    dragLabel_->setAutoFillBackground(true);
    // Label1 is never shown in the pane; it is only rendered into the drag's picture.
    dragLabel_->hide();

    LinkFolderLists(drives_, folders_, files_, [this](const QString&, const QString& error) {
        // The error text becomes a drive-failure message; the first argument is ignored.
        ctx_.messages().say(DriveFailureMessage(error.toStdString()));
    });
    // Every change of folder shows pages and pictures again.
    connect(folders_, &FolderList::pathChanged, this,
            [this] { files_->setPattern(QString::fromUtf8(kBothFilter.data(), kBothFilter.size())); });
}

std::string FilePane::folder() const { return folders_->path().toStdString(); }

std::string FilePane::selectedName() const { return files_->selectedName().toStdString(); }

void FilePane::setFilter(const std::string& patternList) { files_->setPattern(QString::fromStdString(patternList)); }

void FilePane::showFolder(const std::string& folder) {
    QString path = QString::fromStdString(folder);
    // A trailing slash is dropped unless the path is that one character: "/home/" becomes "/home",
    // while "/" stays.
    if (path.size() > 1 && path.endsWith('/')) path.chop(1);
    // A path the folder list refuses leaves the drive list and the file list as they were.
    if (!folders_->setPath(path)) return;
    drives_->showDriveOf(folders_->path());
    // Showing a folder also resets the filter to pages and pictures.
    files_->setPattern(QString::fromUtf8(kBothFilter.data(), kBothFilter.size()));
}

void FilePane::refresh() { files_->refresh(); }

void FilePane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int left = TwipsToPixelsX(*this, kListLeft);
    // The list width is kListWidth in pixels unless the pane is narrower; then it is the pane's
    // width less the left margin on both sides.
    const int width = std::min(TwipsToPixelsX(*this, kListWidth), this->width() - 2 * left);
    drives_->setGeometry(left, TwipsToPixelsY(*this, kDriveTop), width, drives_->sizeHint().height());
    folders_->setGeometry(left, TwipsToPixelsY(*this, kFolderTop), width, TwipsToPixelsY(*this, kFolderHeight));
    // The file list starts at kFileTop and ends 2000 - 1920 = 80 twips above the pane's bottom;
    // its height never goes below zero.
    const int fileHeight = std::max(0, height() - TwipsToPixelsY(*this, kFileHeightLess));
    files_->setGeometry(left, TwipsToPixelsY(*this, kFileTop), width, fileHeight);
}

void FilePane::startDrag() {
    const QString name = files_->selectedName();
    // With no file selected there is nothing to drag.
    if (name.isEmpty()) return;
    const QString path = QString::fromStdString(PaneFilePath(folder(), name.toStdString()));
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    // Label1 under the pointer stands for the file while it travels.
    dragLabel_->setText(name);
    dragLabel_->adjustSize();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The drag picture is the label rendered with the file's name.
    drag->setPixmap(dragLabel_->grab());
    // The hot spot at the label's centre keeps the name centred on the pointer.
    drag->setHotSpot(QPoint(dragLabel_->width() / 2, dragLabel_->height() / 2));
    // exec runs until the drop or the cancel, and only a copy is offered.
    drag->exec(Qt::CopyAction);
}

bool FilePane::eventFilter(QObject* watched, QEvent* event) {
    // Only the file list's viewport is handled here; any other widget gets the default filter.
    if (watched != files_->viewport()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Enter: PaneMouseOver(ctx_); break;
        case QEvent::MouseMove: {
            PaneMouseOver(ctx_);
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag starts once the left button, pressed on the list, has moved at least the
            // platform's start-drag distance; pressed_ is cleared first, so one press starts one
            // drag.
            if (pressed_ && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
                pressed_ = false;
                startDrag();
                // Returning true keeps this move from reaching the list.
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                // The menu acts on the selected file, not the one under the
                // pointer; with nothing selected there is no menu.
                if (files_->selectedName().isEmpty()) return true;
                // When fileMenu_ is empty or returns nullptr no menu shows, but the press is still
                // consumed.
                if (QMenu* menu = fileMenu_ ? fileMenu_() : nullptr) menu->popup(mouse->globalPosition().toPoint());
                return true;
            }
            if (mouse->button() == Qt::LeftButton) {
                pressed_ = true;
                // The press position is kept so a later move can measure its distance from it.
                pressedAt_ = mouse->position().toPoint();
            }
            break;
        }
        // Any button release ends a pending drag.
        case QEvent::MouseButtonRelease: pressed_ = false; break;
        case QEvent::MouseButtonDblClick:
            // The first click of the two has selected the file.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                pressed_ = false;
                // Consumed, so the list does not handle the double-click itself.
                PaneDoubleClick(ctx_);
                return true;
            }
            break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillane
