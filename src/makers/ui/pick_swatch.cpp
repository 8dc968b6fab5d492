/*
 * Turns a left click on a colour swatch into a clicked signal, and fills a text box and its swatch
 * from the colour chooser.
 */
#include "makers/ui/pick_swatch.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "builders/color_choice.h"

namespace quillane {

PickSwatch::PickSwatch(QWidget* parent) : ColorSwatch(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip("Pick");
}

void PickSwatch::mousePressEvent(QMouseEvent* event) {
    // Only the left button is taken over and accepted. Other buttons fall through to ColorSwatch.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    ColorSwatch::mousePressEvent(event);
}

void PickColorInto(AppContext& ctx, PickSwatch* swatch, QLineEdit* box) {
    const ColorChoice choice = ChooseColor(ctx);
    // On cancel, neither the box nor the swatch is touched.
    if (choice.cancelled) return;
    box->setText(QString::fromStdString(choice.text));
    box->setFocus();
    // The swatch colour is converted from the same text that went into the box.
    swatch->setColor(HexColorToRGB(choice.text));
}

}  // namespace quillane
