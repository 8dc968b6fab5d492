/*
 * Shared OK path for the multimedia dialogs. A builder result is either a message, which is shown
 * or turned into a refusal, or element text that is inserted into the view.
 */
#include "builders/ui/multimedia_dialog_base.h"

#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

MultimediaDialogBase::MultimediaDialogBase(AppContext& ctx, DocumentView& view, QWidget* parent)
    : BuilderDialog(ctx, parent, OnClose::ClearTagMode), view_(view) {}

bool MultimediaDialogBase::insert(const MultimediaResult& result) {
    if (const auto* message = std::get_if<MultimediaMessage>(&result)) {
        // With no control named, the message is only shown; when one is named, refuse shows the
        // message and moves focus to that control.
        if (message->focus.empty()) ctx_.messages().say(message->text);
        else refuse(message->text, message->focus);
        return false;
    }
    InsertText(view_, std::get<std::string>(result), false);
    return true;
}

}  // namespace quillane
