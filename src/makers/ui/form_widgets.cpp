#include "makers/ui/form_widgets.h"

#include <QLabel>
#include <QLineEdit>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

QLabel* WrappedCaption(const QString& text, QWidget* buddy, QWidget* parent, int widthInChars) {
    QLabel* label = NewCaption(parent, text, buddy);
    label->setWordWrap(true);
    // A wrapped label's size hint does not follow its width: a dialog sized
    // from it cuts lines off. At this width or wider the lines fit.
    const int width = label->fontMetrics().averageCharWidth() * widthInChars;
    label->setMinimumWidth(width);
    label->setMinimumHeight(label->heightForWidth(width));
    return label;
}

QLineEdit* TextBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 18);
    return box;
}

}  // namespace quillane
