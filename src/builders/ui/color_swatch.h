#pragma once
#include <QLabel>

#include "platform/rgb.h"

namespace quillane {

// A small sunken panel that shows a colour beside the box holding its text.
// It starts light grey; it takes no focus and no keys.
class ColorSwatch : public QLabel {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr, QSize size = QSize(24, 20));

    void setColor(Rgb color);
    Rgb color() const { return color_; }

private:
    Rgb color_{192, 192, 192};
};

}  // namespace quillane
