/*
 * Holds what the Find and Replace dialogs share: the Direction group with Up and Down, the Match
 * Case box, and the context they act on. Both controls start from ctx_.editor.search and send each
 * change through SetSearchDirection or SetMatchCase, so the setting carries over to the next
 * dialog.
 */
#include "editor/ui/search_dialog_base.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/find_replace.h"

namespace quillane {

SearchDialogBase::SearchDialogBase(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setModal(false);
    // Tracking makes mouseMoveEvent arrive without a button held down.
    setMouseTracking(true);
    // Runs before any control of this base or of a derived dialog is built.
    OnSearchDialogLoaded(ctx_);

    direction_ = new QGroupBox("Direction", this);
    direction_->setObjectName("Frame1");
    up_ = new QRadioButton("&Up", direction_);
    up_->setObjectName("optDirection(0)");
    down_ = new QRadioButton("&Down", direction_);
    down_->setObjectName("optDirection(1)");
    down_->setChecked(ctx_.editor.search.searchDown);
    // The two values are opposites, so exactly one button starts checked.
    up_->setChecked(!ctx_.editor.search.searchDown);
    auto* options = new QVBoxLayout(direction_);
    options->addWidget(up_);
    options->addWidget(down_);

    // The box shows the case rule in force, which outlives the dialogs.
    matchCase_ = NewCheckBox(this, "chkCase", "Match &Case", ctx_.editor.search.matchCase);

    connect(up_, &QRadioButton::toggled, this, [this](bool on) {
        // Switching raises toggled on both buttons; only the one turned on passes its direction, 0
        // for up and 1 for down.
        if (on) SetSearchDirection(ctx_, 0);
    });
    connect(down_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetSearchDirection(ctx_, 1);
    });
    connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { SetMatchCase(ctx_, on); });
}

void SearchDialogBase::mouseMoveEvent(QMouseEvent* event) {
    OnSearchDialogMouseMove(ctx_);
    QDialog::mouseMoveEvent(event);
}

}  // namespace quillane
