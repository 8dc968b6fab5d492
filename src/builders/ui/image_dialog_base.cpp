/*
 * Image dialogs' base: closing clears tag mode; image-builder refusals show their message, then
 * move the focus.
 */
#include "builders/ui/image_dialog_base.h"

#include "builders/image_builders.h"

namespace quillane {

ImageDialogBase::ImageDialogBase(AppContext& ctx, QWidget* parent)
    : BuilderDialog(ctx, parent, OnClose::ClearTagMode) {}

void ImageDialogBase::refuse(const ImageMessage& message) { BuilderDialog::refuse(message.text, message.focus); }

}  // namespace quillane
