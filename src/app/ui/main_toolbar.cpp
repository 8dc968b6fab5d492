/*
 * Builds the main toolbar from the ToolbarButtons table. Page-0 buttons go into a two-line main
 * row and the others into the six tab pages of TabStrip1, and each button runs its named command
 * when clicked. A single event filter watches every button and a set of background and status-bar
 * widgets. Hovering a button that has a code stores the code in toolTipNumber_ and starts a timer
 * whose timeout draws the tooltip box, while a move over a background or status-bar widget calls a
 * handler that hides it. makeButton fills buttons_ (name to button) and rows_ (button to table
 * row), and later calls look buttons up through them.
 */
#include "app/ui/main_toolbar.h"

#include <QEvent>
#include <QFrame>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/toolbar_buttons.h"
#include "app/toolbar_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/status_panels.h"
#include "app/ui/toolbar_icons.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/ui/document_window.h"
#include "platform/qt/widget_twips.h"

namespace quillane {

namespace {

constexpr int kIconSize = 20;     // pixels
constexpr int kGroupGap = 10;     // pixels between button groups
constexpr int kToolTipInterval = 300;  // ms
// The tooltip text's size in pixels, and the least it may shrink to.
constexpr int kToolTipFontPixels = 12;
constexpr int kToolTipSmallestPixels = 10;

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

MainToolbar::MainToolbar(AppContext& ctx, const CommandTable& commands, MainWindow& mainWindow)
    : QWidget(&mainWindow), ctx_(ctx), commands_(commands), mainWindow_(mainWindow) {
    setObjectName("ToolbarContents");
    // A window narrower than the buttons cuts the row off rather than refuse
    // to shrink.
    setMinimumWidth(1);
    // With an Ignored horizontal policy the layout may give this widget less than its size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(12);

    // The main row, in two lines.
    auto* mainRow = new QWidget(this);
    mainRow->setObjectName("MainRow");
    auto* lines = new QVBoxLayout(mainRow);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    // line[0] takes row-1 buttons and line[1] row-2 buttons; any row value other than 2 lands in
    // the first line.
    QHBoxLayout* line[2] = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout* l : line) {
        l->setSpacing(1);
        lines->addLayout(l);
    }

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->setDocumentMode(true);
    tabs_->setUsesScrollButtons(false);
    tabs_->tabBar()->setObjectName("TabStrip1Tabs");
    tabs_->tabBar()->setExpanding(false);
    tabs_->tabBar()->setDrawBase(false);
    // pageLayouts[k - 1] receives page k's buttons, matching tab index k - 1 of the loop below.
    QHBoxLayout* pageLayouts[6] = {};
    int tab = 0;
    for (const ToolbarTab& t : ToolbarTabs()) {
        auto* page = new QWidget;
        page->setObjectName(QString("Picture4(%1)").arg(tab));
        auto* pl = new QHBoxLayout(page);
        pl->setContentsMargins(2, 1, 2, 1);
        pl->setSpacing(1);
        pageLayouts[tab] = pl;
        tabs_->addTab(page, Text(t.caption));
        tabs_->setTabToolTip(tab, Text(t.toolTip));
        ++tab;
    }
    tabs_->setCurrentIndex(0);
    // A click on a tab brings its page to the front; then the editor has the
    // keyboard again.
    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {
        // A zero-delay timer moves the focus only after the tab bar has finished handling the
        // click.
        QTimer::singleShot(0, this, [this] {
            if (DocumentView* view = ctx_.activeDocument()) view->editor().setFocus();
        });
    });

    for (const ToolbarButton& row : ToolbarButtons()) {
        // Page 0 goes to a main-row line; page k goes to pageLayouts[k - 1], whose widget is tab k
        // - 1, so page 3 lands in tab index 2.
        QBoxLayout* target = row.page == 0 ? line[row.row == 2 ? 1 : 0] : pageLayouts[row.page - 1];
        QWidget* parent = row.page == 0 ? mainRow : tabs_->widget(row.page - 1);
        // A gap is added only between buttons: a group start at the beginning of a line or page
        // adds none.
        if (row.groupStart && target->count() > 0) target->addSpacing(kGroupGap);
        target->addWidget(makeButton(row, parent));
    }
    // The trailing stretch packs each line's and each page's buttons to the left.
    for (QHBoxLayout* l : line) l->addStretch(1);
    for (QHBoxLayout* l : pageLayouts) l->addStretch(1);

    layout->addWidget(mainRow, 0, Qt::AlignVCenter);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(tabs_, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    box_ = new QLabel(this);
    box_->setObjectName("txtToolTip");
    // Mouse events pass through the box to the widgets under it.
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_->setAutoFillBackground(true);
    box_->setForegroundRole(QPalette::ToolTipText);
    box_->setBackgroundRole(QPalette::ToolTipBase);
    box_->setFrameShape(QFrame::Box);
    box_->setContentsMargins(2, 0, 2, 0);
    box_->setIndent(0);
    box_->hide();

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(kToolTipInterval);
    // The timer repeats: each timeout redraws the box for the latest toolTipNumber_ until
    // hideToolTip stops it.
    connect(timer_, &QTimer::timeout, this, &MainToolbar::showToolTip);

    // Areas flagged false are the toolbar background and call the background handler; areas
    // flagged true are the status bar and its children, which clear the help panel instead.
    watchForHiding(this, false);
    watchForHiding(mainRow, false);
    watchForHiding(tabs_, false);
    watchForHiding(tabs_->tabBar(), false);
    if (QToolBar* bar = mainWindow_.toolbar()) watchForHiding(bar, false);
    if (StatusPanels* panels = mainWindow_.statusPanels()) {
        watchForHiding(panels, true);
        for (QWidget* child : panels->findChildren<QWidget*>()) watchForHiding(child, true);
    }
}

QToolButton* MainToolbar::makeButton(const ToolbarButton& row, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(Text(row.name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMouseTracking(true);
    // An empty icon name marks a button that shows its caption instead.
    if (row.icon.empty()) {
        // The user-defined buttons show their captions.
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(48);
    } else {
        b->setIconSize(QSize(kIconSize, kIconSize));
        b->setIcon(ToolbarIcon(row, palette()));
        // Screen readers get the tooltip's words.
        b->setAccessibleName(Text(row.toolTip).trimmed());
    }
    const std::string command(row.command);
    // A command missing from the table leaves the button disabled and keeps it out of
    // addDocumentControl.
    if (!commands_.has(command)) {
        // A command not built yet: the button is there but cannot be used.
        b->setEnabled(false);
    } else if (NeedsDocument(row)) {
        mainWindow_.addDocumentControl(b);
    }
    // row is captured by reference and stored in rows_, so the table entries from ToolbarButtons()
    // must outlive the buttons.
    connect(b, &QToolButton::clicked, this, [this, &row] { clicked(row); });
    b->installEventFilter(this);
    // buttons_ serves button() by objectName; rows_ lets the event filter find a button's table
    // row.
    buttons_[std::string(row.name)] = b;
    rows_[b] = &row;
    return b;
}

QToolButton* MainToolbar::button(const std::string& name) const {
    // An unknown name gives nullptr.
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void MainToolbar::watchForHiding(QWidget* widget, bool statusBar) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // The flag chooses the handler in eventFilter; watching a widget again only overwrites its
    // flag.
    hideAreas_[widget] = statusBar;
}

void MainToolbar::clicked(const ToolbarButton& row) {
    // Only the buttons ClickHidesToolTip names hide the box; after other clicks it stays and the
    // timer runs on.
    if (ClickHidesToolTip(row)) hideToolTip();
    commands_.run(std::string(row.command), ctx_, nullptr);
    // After the command has run, the keyboard goes back to the active document's editor, if there
    // is one.
    if (DocumentView* view = ctx_.activeDocument()) view->editor().setFocus();
}

void MainToolbar::hideToolTip() {
    timer_->stop();
    box_->hide();
}

void MainToolbar::showToolTip() {
    // toolTipNumber_ is the code of the last hovered button; a code with no table row, or a row
    // with no button, shows nothing.
    const ToolbarButton* row = FindToolbarButtonByCode(toolTipNumber_);
    QToolButton* b = row ? button(std::string(row->name)) : nullptr;
    if (!b) return;
    auto x = [this](int px) { return PixelsToTwipsX(*this, px); };
    auto y = [this](int px) { return PixelsToTwipsY(*this, px); };
    const QRect r(b->mapTo(this, QPoint(0, 0)), b->size());
    const QRect strip(tabs_->mapTo(this, QPoint(0, 0)), tabs_->size());
    // Pixel positions in toolbar coordinates become twips for PlaceToolTip; buttonLeftInPage is
    // the button's x within its own parent, which is the tab page for page buttons.
    ToolTipAnchor anchor{{x(r.x()), y(r.y()), x(r.width()), y(r.height())},
                         x(b->x()),
                         {x(strip.x()), y(strip.y()), x(strip.width()), y(strip.height())},
                         x(width())};
    const TwipsRect place = PlaceToolTip(*row, anchor);
    const QString text = Text(row->toolTip);
    QRect geometry(TwipsToPixelsX(*this, place.left), TwipsToPixelsY(*this, place.top),
                   TwipsToPixelsX(*this, place.width), TwipsToPixelsY(*this, place.height));
    // The widths were measured for a narrow face: the text gets a size that
    // fits them, and a box too narrow even so grows rather than cut it off.
    QFont font = this->font();
    const int margins = box_->contentsMargins().left() + box_->contentsMargins().right() + 2 * box_->frameWidth();
    // Tries 12, 11 and 10 pixels, stopping at the first size at which the trimmed text plus
    // margins fits the placed width; if none fits, the font stays at 10.
    for (int px = kToolTipFontPixels; px >= kToolTipSmallestPixels; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text.trimmed()) + margins <= geometry.width()) break;
    }
    const int needed = QFontMetrics(font).horizontalAdvance(text.trimmed()) + margins;
    // When even 10 pixels is too wide, the box widens to fit the text and is pushed left to end at
    // the toolbar's last pixel, then, if its left edge falls below 0, back to 0.
    if (needed > geometry.width()) {
        geometry.setWidth(needed);
        if (geometry.right() >= width()) geometry.moveRight(width() - 1);
        if (geometry.left() < 0) geometry.moveLeft(0);
    }
    box_->setFont(font);
    box_->setText(text);
    box_->setGeometry(geometry);
    box_->show();
    // Raised above the buttons and the tab strip it may overlap.
    box_->raise();
}

void MainToolbar::setUserButtonCaption(int number, const QString& caption) {
    // number is the user text number: 4 maps to Command1(0) and 8 to Command1(4); any other number
    // is ignored.
    const int index = number - kFirstUserTextNumber;
    if (index < 0 || index >= kUserButtonCount) return;
    if (QToolButton* b = button("Command1(" + std::to_string(index) + ")")) b->setText(caption);
}

void MainToolbar::toggleToolbox() {
    tabs_->setVisible(!tabs_->isVisible());
    // Hiding the tab strip also hides the tooltip and stops its timer.
    if (!tabs_->isVisible()) hideToolTip();
}

void MainToolbar::applyUserLevel() {
    DocumentWindow* active = mainWindow_.activeForm();
    // With no active document window the buttons stay as they are.
    if (!active) return;
    for (const ToolbarButton& row : ToolbarButtons()) {
        if (row.levelItem.empty()) continue;
        // Each button follows the visibility of its menu item in the active window; buttons with
        // no levelItem are left alone.
        if (QToolButton* b = button(std::string(row.name))) b->setVisible(active->menuItemVisible(std::string(row.levelItem)));
    }
}

bool MainToolbar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only moves and enters matter here; every other event passes through.
    if (type != QEvent::MouseMove && type != QEvent::Enter) return QWidget::eventFilter(watched, event);
    if (auto it = rows_.find(watched); it != rows_.end()) {
        // The pointer over a button: its tooltip is wanted; the timer runs on.
        if (it->second->code != 0) {
            toolTipNumber_ = it->second->code;
            if (!timer_->isActive()) timer_->start();
        }
        // A button ignores the move, which would reach the background under
        // it and hide the tooltip again.
        if (type == QEvent::MouseMove) return true;
    } else if (auto area = hideAreas_.find(watched); area != hideAreas_.end() && type == QEvent::MouseMove) {
        if (area->second) {
            OnStatusBarMouseMove(ctx_);
        } else {
            OnToolbarBackgroundMouseMove(ctx_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillane
