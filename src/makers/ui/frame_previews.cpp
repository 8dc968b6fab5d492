/*
 * Paints the two frame-layout pictures, one for the template dialog and one for the Frame Maker
 * and Frame Properties dialogs. TemplatePreview draws the areas of the template chosen by index,
 * each scaled from percentages of the inner page, with the main area in the base colour and the
 * others in the alternate colour. LayoutPreview draws up to two row lines and two column lines at
 * percentage places. It then numbers the cells those lines make, highlighting the current one.
 * Both widgets repaint only through update() after a setter changes their state.
 */
#include "makers/ui/frame_previews.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "makers/frame_templates.h"

namespace quillane {

namespace {

// The inner rectangle of a preview: one pixel in from its edge.
QRectF Page(const QWidget& w) { return QRectF(w.rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

// The distinct places of two lines (0: unused), in order.
std::vector<int> LinePlaces(int a, int b) {
    // Zeros and duplicates are dropped, so (30, 30) gives {30} and (70, 0) gives {70}. The sort
    // makes the cell edges ascend whichever bar holds the larger value, so (60, 20) gives {20,
    // 60}.
    std::vector<int> places;
    for (int v : {a, b})
        if (v > 0 && std::find(places.begin(), places.end(), v) == places.end()) places.push_back(v);
    std::sort(places.begin(), places.end());
    return places;
}

}  // namespace

TemplatePreview::TemplatePreview(QWidget* parent) : QWidget(parent) {
    setObjectName("Preview");
    setMinimumSize(160, 120);
}

void TemplatePreview::setLayoutIndex(int index) {
    // Out-of-range indices are ignored, so index_ stays within 0 to kFrameTemplateCount - 1 for
    // the lookup in paintEvent. An unchanged index skips the repaint.
    if (index < 0 || index >= kFrameTemplateCount || index == index_) return;
    index_ = index;
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF page = Page(*this);
    const QPalette& pal = palette();
    for (const TemplateArea& area : FrameTemplates()[static_cast<std::size_t>(index_)].areas) {
        // Area fields are percentages of the page. On a page 200 pixels wide, left 25 and width 50
        // give an x offset of 50 and a width of 100 from the page's left edge.
        const QRectF r(page.left() + page.width() * area.left / 100.0, page.top() + page.height() * area.top / 100.0,
                       page.width() * area.width / 100.0, page.height() * area.height / 100.0);
        // The main area stands out as the page's content; the others as bars.
        const bool main = area.frame == TemplateFrame::Main;
        p.fillRect(r, main ? pal.color(QPalette::Base) : pal.color(QPalette::AlternateBase));
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, TemplateAreaCaption(area.frame));
    }
}

LayoutPreview::LayoutPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMinimumSize(150, 117);
}

void LayoutPreview::setLines(const FrameLayoutFields& fields) {
    fields_ = fields;
    update();
}

void LayoutPreview::setCurrentFrame(int frame) {
    currentFrame_ = frame;
    update();
}

void LayoutPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRectF page = Page(*this);
    p.fillRect(page, pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(page);

    const std::vector<int> rows = LinePlaces(fields_.rowLine1, fields_.rowLine2);
    const std::vector<int> columns = LinePlaces(fields_.columnLine1, fields_.columnLine2);
    auto y = [&](int percent) { return page.top() + page.height() * percent / 100.0; };
    auto x = [&](int percent) { return page.left() + page.width() * percent / 100.0; };

    p.setPen(QPen(pal.color(QPalette::Text), 2));
    for (int r : rows) p.drawLine(QPointF(page.left(), y(r)), QPointF(page.right(), y(r)));
    for (int c : columns) p.drawLine(QPointF(x(c), page.top()), QPointF(x(c), page.bottom()));

    // With no lines the page is one frame, and no number is drawn for it.
    if (rows.empty() && columns.empty()) return;
    std::vector<int> rowEdges{0};
    rowEdges.insert(rowEdges.end(), rows.begin(), rows.end());
    rowEdges.push_back(100);
    std::vector<int> columnEdges{0};
    columnEdges.insert(columnEdges.end(), columns.begin(), columns.end());
    columnEdges.push_back(100);
    // Frames are numbered from 1 across each row band, then down, which matches
    // FramePropertiesDialog::frame(). With one row line at 50 and one column line at 40, the top
    // cells are 1 and 2 and the bottom cells are 3 and 4.
    int k = 1;
    for (std::size_t r = 0; r + 1 < rowEdges.size(); ++r)
        for (std::size_t c = 0; c + 1 < columnEdges.size(); ++c, ++k) {
            const QRectF cell(QPointF(x(columnEdges[c]), y(rowEdges[r])),
                              QPointF(x(columnEdges[c + 1]), y(rowEdges[r + 1])));
            const bool current = k == currentFrame_;
            // Only the cell whose number equals currentFrame_ is filled. With 0, or a number past
            // the last cell, no cell is highlighted.
            if (current) p.fillRect(cell.adjusted(2, 2, -2, -2), pal.color(QPalette::Highlight));
            p.setPen(pal.color(current ? QPalette::HighlightedText : QPalette::PlaceholderText));
            p.drawText(cell, Qt::AlignCenter, QString::number(k));
        }
}

}  // namespace quillane
