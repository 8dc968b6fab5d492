/*
 * Keeps at most one Find and one Replace dialog, each built on first request under the main window
 * and brought to the front on every request. While it lives, the host is the context's
 * search-dialog slot, so other code reaches the dialogs through the SearchDialogs interface. When
 * a dialog finishes, its QPointer is cleared and the dialog is hidden and deleted later, so the
 * next request builds a fresh one. The register function creates the host as a child of the main
 * window, so Qt deletes it with that window, and adds the two search commands.
 */
#include "editor/ui/search_dialogs.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/find_replace.h"
#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"

namespace quillane {

namespace {

// Unloading: the dialog goes at once, its object when the event that
// closed it (perhaps its own button) has been handled.
template <typename Dialog>
void unload(QPointer<Dialog>& dialog) {
    // A null pointer makes this a no-op, so closeAll after a dialog has already finished, or a
    // second finished signal, does nothing.
    if (Dialog* d = dialog.data()) {
        // Clearing first means anything that runs during hide already sees no dialog.
        dialog.clear();
        d->hide();
        d->deleteLater();
    }
}

template <typename Dialog>
void present(Dialog* dialog) {
    // show alone would leave an already visible dialog behind other windows; raise and
    // activateWindow bring it up and give it the focus.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace

SearchDialogHost::SearchDialogHost(AppContext& ctx, QWidget* mainWindow)
    : QObject(mainWindow), ctx_(ctx), mainWindow_(mainWindow) {
    // Registers the host with the context; the destructor undoes this.
    ctx_.editor.search.dialogs = this;
}

SearchDialogHost::~SearchDialogHost() {
    // The slot is cleared only if it still points here, so a host registered later is not
    // unregistered.
    if (ctx_.editor.search.dialogs == this) ctx_.editor.search.dialogs = nullptr;
}

void SearchDialogHost::showFind(const std::string& text) {
    if (!find_) {
        find_ = new FindDialog(ctx_, mainWindow_);
        // With this as the context object, the connection is dropped with the host; on finish the
        // lambda unloads whatever find_ holds.
        connect(find_, &QDialog::finished, this, [this] { unload(find_); });
    }
    // The text is set on both a new and an existing dialog, so each request replaces what was
    // typed before.
    find_->setFindText(QString::fromStdString(text));
    present(find_.data());
}

void SearchDialogHost::showReplace(const std::string& text, bool replacementFirst) {
    if (!replace_) {
        replace_ = new ReplaceDialog(ctx_, mainWindow_);
        connect(replace_, &QDialog::finished, this, [this] { unload(replace_); });
    }
    replace_->setFindText(QString::fromStdString(text), replacementFirst);
    present(replace_.data());
}

void SearchDialogHost::hideReplace() {
    // Only hides the dialog: the object and its inputs stay, and showReplace reuses them.
    if (replace_) replace_->hide();
}

void SearchDialogHost::closeAll() {
    unload(find_);
    unload(replace_);
}

void SearchDialogHost::bringToFront() {
    // The focus stays in the editor.
    if (find_ && find_->isVisible())
        find_->raise();
    else if (replace_ && replace_->isVisible())
        replace_->raise();
}

SearchDialogHost& RegisterSearchDialogCommands(CommandTable& table, AppContext& ctx, QWidget& mainWindow) {
    // Parented to the main window, which owns it; the returned reference is valid as long as that
    // window lives.
    auto* host = new SearchDialogHost(ctx, &mainWindow);
    // The commands ignore the DocumentView argument and go through the context.
    table.add("mnuSFind", [](AppContext& c, DocumentView*) { OpenFindDialog(c); });
    table.add("mnuReplace", [](AppContext& c, DocumentView*) { OpenReplaceDialog(c); });
    return *host;
}

}  // namespace quillane
