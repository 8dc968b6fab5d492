#include "makers/ui/pick_swatch.h"

#include <QMouseEvent>

namespace quillane {

PickSwatch::PickSwatch(QWidget* parent) : ColorSwatch(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip("Pick");
}

void PickSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    ColorSwatch::mousePressEvent(event);
}

}  // namespace quillane
