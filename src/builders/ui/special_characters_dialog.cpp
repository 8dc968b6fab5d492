/*
 * Implements the Special Characters dialog and the grid widget that draws one page of it. The
 * dialog builds one tab and one CharacterPicture per entry of SpecialCharacterPages(), and the tab
 * bar's currentChanged drives the stacked pages. A picture paints its glyphs in row and column
 * bands, and on mouse release it finds the cell through SpecialCharacterAt and emits that cell's
 * entity. insert() then takes an undo snapshot and inserts the text. OpenSpecialCharacters raises
 * the wait cursor before the modal loop; the tab strip's filter or done() lowers it, and
 * waitCursor_ keeps the raise and the lower in pairs.
 */
#include "builders/ui/special_characters_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

// Passes the length explicitly, so a view that is not null-terminated converts correctly as UTF-8.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CharacterPicture::CharacterPicture(const SpecialCharacterPage& page, QWidget* parent)
    : QWidget(parent), page_(page) {
    setFixedSize(page.width, page.height);
    setCursor(Qt::PointingHandCursor);
}

void CharacterPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // ColumnCount gives one width for every row, so a row shorter than it leaves its right-hand
    // cells blank.
    const int columns = static_cast<int>(ColumnCount(page_));
    const int rows = static_cast<int>(page_.rows.size());
    // Returns before any division by columns or rows, which would fail on an empty page.
    if (columns == 0 || rows == 0) return;
    QFont font = painter.font();
    // Sets the glyph size to two thirds of a row's height, in integer steps from left to right: a
    // height of 120 with 4 rows gives 120/4=30, then 30*2/3=20 pixels.
    font.setPixelSize(page_.height / rows * 2 / 3);
    painter.setFont(font);
    painter.setPen(palette().text().color());
    // The same bands as the hit test, so that a click lands on what it shows.
    for (int r = 0; r < rows; ++r) {
        // Computing r*height/rows rather than r*(height/rows) spreads the remainder over the rows,
        // and the last band ends exactly at the height: 100 pixels over 3 rows gives edges 0, 33,
        // 66 and 100.
        const int top = r * page_.height / rows;
        const int bottom = (r + 1) * page_.height / rows;
        const SpecialCharacterRow& row = page_.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const int left = c * page_.width / columns;
            const int right = (c + 1) * page_.width / columns;
            painter.drawText(QRect(left, top, right - left, bottom - top), Qt::AlignCenter,
                             Text(row[static_cast<std::size_t>(c)].glyph));
        }
    }
}

// Qt sends the release to the widget that got the press even when the pointer has left it, so a
// press that is dragged out and released elsewhere picks nothing.
void CharacterPicture::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at)) return;
    // Emits the cell's entity text, not the glyph that is drawn; a point outside every cell
    // returns no cell and emits nothing.
    if (auto cell = SpecialCharacterAt(page_, at.x(), at.y())) emit picked(Text(cell->entity));
}

SpecialCharactersDialog::SpecialCharactersDialog(AppContext& ctx, QWidget* parent) : BuilderDialog(ctx, parent) {
    setObjectName("Vowels");
    setWindowTitle("Special Characters");

    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    // Mouse tracking makes the tab bar send MouseMove events without a button held, which
    // eventFilter needs to lower the wait cursor.
    tabs_->setMouseTracking(true);
    tabs_->installEventFilter(this);
    pages_ = new QStackedWidget(this);
    const char* pictureNames[] = {"Picture1", "Picture2", "Picture3"};
    int index = 0;
    // Tabs and stacked pages are added in the same order, so a tab's index is also its page's
    // index in pages_.
    for (const SpecialCharacterPage& page : SpecialCharacterPages()) {
        tabs_->addTab(Text(page.tab));
        auto* holder = new QWidget(pages_);
        holder->setObjectName(QString("Picture4(%1)").arg(index));
        auto* picture = new CharacterPicture(page, holder);
        picture->setObjectName(pictureNames[index]);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        // The picture keeps its fixed size and stays in the holder's top-left corner instead of
        // stretching.
        holderLayout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
        pages_->addWidget(holder);
        connect(picture, &CharacterPicture::picked, this, &SpecialCharactersDialog::insert);
        ++index;
    }
    tabs_->setCurrentIndex(0);
    pages_->setCurrentIndex(0);
    // Connected after both indexes are set to 0, so the setup does not go through the signal.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    status_ = NewLabel(this, "Label2", QString());
    QPushButton* close = NewButton(this, "Command3", "&Close");
    QPushButton* help = addHelpButton();
    help->setObjectName("SSCommand2");
    // QDialog::accept goes through done(), which lowers the wait cursor.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(close);
    bottom->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_);
    layout->addLayout(bottom);
}

void SpecialCharactersDialog::insert(const QString& entity) {
    status_->setText("Character inserted!");
    // Processes pending events so that the label repaints before the insertion runs.
    QApplication::processEvents();
    // Taking the snapshot first lets one undo remove the inserted character.
    SaveUndoSnapshot(ctx_);
    InsertText(ctx_, entity.toStdString(), false);
}

void SpecialCharactersDialog::holdWaitCursor() {
    // Qt keeps override cursors in a stack and each one needs its own restore, so the flag allows
    // only one push to be outstanding.
    if (waitCursor_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
}

void SpecialCharactersDialog::releaseWaitCursor() {
    if (!waitCursor_) return;
    waitCursor_ = false;
    QApplication::restoreOverrideCursor();
}

bool SpecialCharactersDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only pointer movement over the tab strip, or the pointer entering it, lowers the cursor; the
    // event is still passed on.
    if (watched == tabs_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        releaseWaitCursor();
    return BuilderDialog::eventFilter(watched, event);
}

void SpecialCharactersDialog::done(int result) {
    // Never leave the pointer as an hourglass once the dialog is gone.
    releaseWaitCursor();
    BuilderDialog::done(result);
}

void OpenSpecialCharacters(AppContext& ctx, QWidget* parent) {
    // The dialog lives on the stack for the length of the modal exec(), and the wait cursor goes
    // up before the event loop starts.
    SpecialCharactersDialog dialog(ctx, parent);
    dialog.holdWaitCursor();
    dialog.exec();
}

}  // namespace quillane
