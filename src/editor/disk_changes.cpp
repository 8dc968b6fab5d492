#include "editor/disk_changes.h"

#include <optional>

#include "context/app_context.h"
#include "editor/changed_file_reload.h"
#include "editor/document_view.h"
#include "editor/recovery_commands.h"
#include "platform/file_stamp.h"

namespace quillane {

namespace {

std::string PathOf(const DocumentView& view) { return view.document().path.value_or(view.caption()); }

std::optional<FileStamp> StampNow(const DocumentView& view) {
    const std::optional<std::string>& path = view.document().path;
    return path ? StampOf(*path) : std::nullopt;
}

}  // namespace

void RecordFileOnDisk(DocumentView& view) { RecordFileOnDisk(view, StampNow(view)); }

void RecordFileOnDisk(DocumentView& view, const std::optional<FileStamp>& stamp) {
    Document& document = view.document();
    document.diskStamp = stamp;
    document.changeTold = false;
    document.toldStamp.reset();
    view.fileRecorded();
}

DiskChange ChangeOnDisk(const DocumentView& view) {
    // Nothing to compare with: the file was never read or written here.
    if (!view.document().path || !view.document().diskStamp) return DiskChange::None;
    const std::optional<FileStamp> now = StampNow(view);
    if (now == view.document().diskStamp) return DiskChange::None;
    return now ? DiskChange::Changed : DiskChange::Deleted;
}

MessageRequest ChangedOnDiskQuestion(const DocumentView& view) {
    const std::string line = "[" + PathOf(view) + "] has been changed on the disk by another program.";
    MessageRequest question;
    question.buttons = MessageButtons::YesNo;
    question.yesText = "&Reload";
    question.noText = "&Keep mine";
    if (view.document().modified) {
        question.text = line + "\nDo you want to reload it?  The changes you have made in its window would be lost.";
        question.icon = MessageIcon::Exclamation;
        question.defaultButton = 1;  // No
    } else {
        question.text = line + "\nDo you want to reload it?";
        question.icon = MessageIcon::Question;
    }
    return question;
}

MessageRequest DeletedFromDiskNotice(const DocumentView& view) {
    return {.title = {},
            .text = "[" + PathOf(view) + "] has been deleted from the disk by another program.\n"
                    "Its text stays in this window; save it to write the file again.",
            .buttons = MessageButtons::Ok,
            .icon = MessageIcon::Exclamation};
}

void CheckFileOnDisk(AppContext& ctx, DocumentView& view) {
    if (ctx.editor.writingFiles) return;
    const DiskChange change = ChangeOnDisk(view);
    Document& document = view.document();
    if (change == DiskChange::None) {
        // Back as it was (or written by this program): a later change is news.
        document.changeTold = false;
        document.toldStamp.reset();
        return;
    }
    const std::optional<FileStamp> now = StampNow(view);
    if (document.changeTold && document.toldStamp == now) return;
    // Told before asking: the question runs an event loop in which the file
    // may be touched again.
    document.changeTold = true;
    document.toldStamp = now;
    if (change == DiskChange::Deleted) {
        ctx.messages().show(DeletedFromDiskNotice(view));
    } else if (ctx.messages().show(ChangedOnDiskQuestion(view)) == MessageAnswer::Yes &&
               ReloadDocumentFile(ctx, view)) {
        return;
    }
    // The window's text is now the only copy of itself: it counts as an
    // unsaved change, and as one it is kept for recovery at once.
    document.modified = true;
    KeepRecoveryCopy(ctx, view);
}

bool MayOverwriteFile(AppContext& ctx, const DocumentView& view, const std::string& path) {
    if (view.document().path != path || !view.document().diskStamp) return true;
    const std::optional<FileStamp> now = StampNow(view);
    // A file that is gone loses nothing by being written again.
    if (!now || now == view.document().diskStamp) return true;
    MessageRequest question{.title = {},
                            .text = "[" + path + "] has been changed on the disk since it was opened or last saved.\n"
                                    "Do you want to overwrite it?",
                            .buttons = MessageButtons::YesNo,
                            .icon = MessageIcon::Exclamation,
                            .defaultButton = 1};  // No
    return ctx.messages().show(question) == MessageAnswer::Yes;
}

}  // namespace quillane
