#pragma once
#include "builders/ui/color_swatch.h"

namespace quillane {

// A colour swatch that reports a click (which opens the colour chooser). A
// disabled swatch ignores clicks.
class PickSwatch : public ColorSwatch {
    Q_OBJECT

public:
    explicit PickSwatch(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quillane
