/*
 * A fixed-size sunken label whose style-sheet background shows color_; setColor stores the colour
 * and repaints it.
 */
#include "builders/ui/color_swatch.h"

namespace quillane {

ColorSwatch::ColorSwatch(QWidget* parent, QSize size) : QLabel(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(size);
    setAutoFillBackground(true);
    // Applies the starting grey, so the swatch is painted before any setColor call.
    setColor(color_);
}

void ColorSwatch::setColor(Rgb color) {
    color_ = color;
    setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(color.r).arg(color.g).arg(color.b));
}

}  // namespace quillane
