/*
 * Builds the small controls shared by the frames dialogs: the favourite-URL box, its Browse
 * button, the 0 to 100 percent scroll bars and the wrapped notes. Each function creates a widget
 * owned by parent and configures it, and none of them keeps state of its own.
 */
#include "makers/ui/frame_widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "builders/ui/dialog_widgets.h"
#include "builders/ui/image_dialog_base.h"
#include "context/app_context.h"
#include "makers/frames_page.h"

namespace quillane {

EditableComboBox* FrameUrlBox(AppContext& ctx, const char* name, QWidget* parent) {
    QStringList favourites;
    // Favourites are read from indices 1 through 15 of the settings array, so index 0 is not
    // offered.
    for (int i = 1; i <= 15; ++i) favourites << QString::fromStdString(ctx.settings.FavoriteURLs[i]);
    EditableComboBox* box = NewEditableCombo(parent, name, favourites);
    EnterPressesDefault(box);
    return box;
}

QPushButton* FrameBrowseButton(AppContext& ctx, const char* name, QComboBox* box, QWidget* parent) {
    auto* button = new QPushButton("Browse...", parent);
    button->setObjectName(name);
    // The button is not auto-default, so Return in the dialog still goes to its default button
    // rather than Browse.
    button->setAutoDefault(false);
    // ctx is captured by reference, so the AppContext must outlive the button. box is the
    // connection's context, so the connection ends when the box is destroyed. A cancelled browse
    // leaves the box's text unchanged but still gives it the focus.
    QObject::connect(button, &QPushButton::clicked, box, [&ctx, box] {
        if (auto reference = BrowseFrameFile(ctx)) SetBoxBytes(box, *reference);
        box->setFocus();
    });
    return button;
}

QScrollBar* PercentScrollBar(const char* name, bool vertical, QWidget* parent) {
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    bar->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's arrow keys run against the picture when horizontal: Right
    // would move the line to the left.
    if (!vertical) bar->setInvertedControls(false);
    return bar;
}

QLabel* FrameNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace quillane
