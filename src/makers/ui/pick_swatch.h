#pragma once
#include "builders/ui/color_swatch.h"

class QLineEdit;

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

struct AppContext;

// The colour chooser for a swatch and its text box: the chosen colour's text
// goes into the box, which gets the focus, and the swatch shows it. Nothing
// changes when the user cancels.
void PickColorInto(AppContext& ctx, PickSwatch* swatch, QLineEdit* box);

}  // namespace quillane
