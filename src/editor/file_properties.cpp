/*
 * Builds what the file properties window shows and records which file it is for. DescribeFile
 * stats the path, formats the size and the modification time, and picks the labels by FileKindOf.
 * For a page it also runs PageCheck, adding the page's title and the bytes of the pictures it
 * found. The download times come from the resulting byte total. The two Prepare functions store a
 * path, a name and a folder ending in '/' in ctx.files, either from the file pane's selection or
 * from the document's own file.
 */
#include "editor/file_properties.h"

#include <sys/stat.h>

#include <cstdio>

#include "context/app_context.h"
#include "editor/file_kind.h"
#include "editor/file_operation_flow.h"
#include "editor/pane_commands.h"
#include "site/download_time.h"
#include "site/page_check.h"
#include "site/page_reading.h"

namespace quillane {

namespace {

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Unlike a folder-only form, this keeps the trailing '/': "/site/a.htm" gives "/site/", and a name
// without any '/' gives "".
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Bytes(std::uintmax_t n) { return SpacedNumber(n) + " bytes"; }

}  // namespace

// Converts to a 12-hour clock: tm_hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM. So 00:30:00
// on 1 January 2000 gives "1/1/2000 12:30:00 AM". tm_mon counts from 0 and tm_year from 1900,
// which is why they are offset.
std::string FormatFileTime(std::time_t time) {
    std::tm t{};
    localtime_r(&time, &t);
    int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, hour,
                  t.tm_min, t.tm_sec, t.tm_hour < 12 ? "AM" : "PM");
    return text;
}

FileProperties DescribeFile(const std::string& path, const std::string& name, const std::string& folder) {
    FileProperties p;
    struct stat st {};
    // When stat fails, only notice and found are set, so every label stays empty.
    if (::stat(path.c_str(), &st) != 0) {
        p.found = false;
        p.notice = "Can't open file: " + path;
        return p;
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    p.fileName = "File name:     " + name;
    p.size = "File Size:    " + Bytes(size);
    p.modified = "Last Modified:     " + FormatFileTime(st.st_mtime);
    // Starts as the file's own size; for a page it becomes the size plus its pictures, and the
    // download times are computed from that total.
    std::uintmax_t downloadBytes = size;

    const PaneFileKind kind = FileKindOf(path, LetterCase::Exact);
    if (kind == PaneFileKind::Page) {
        p.picture = FilePicture::Page;
        p.fileType = "File Type:     HTML Document";
        std::string title;
        std::uintmax_t images = 0;
        // The check of the page counts the pictures it finds on the disk.
        PageCheckResult check = PageCheck(path, folder);
        // An empty failure means the check succeeded. On a failure the title stays empty and
        // images stays 0, so the total size shown equals the file size. The check's too-large text
        // is swapped for the properties window's own message.
        if (check.failure.empty()) {
            title = check.title;
            images = check.imageBytes;
        } else {
            p.notice = check.failure == kPageTooLargeMessage ? kPropertiesPageTooLarge : check.failure;
        }
        p.title = "Web Page Title:     " + title;
        p.totalSize = "File size including all images contained within it:    " + Bytes(size + images);
        downloadBytes = size + images;
    } else if (kind == PaneFileKind::Image) {
        p.picture = FilePicture::Picture;
        // Only a lower-case ".gif" ending is labelled GIF; every other picture is labelled JPG.
        p.fileType = EndsWith(path, ".gif") ? "File Type:     GIF Image" : "File Type:     JPG Image";
    } else {
        p.fileType = "File Type:     Unknown";
    }
    DownloadTimes times = DownloadTimesFor(downloadBytes);
    p.modem14k = "Time to download using a 14.4 modem:   " + times.modem14k;
    p.modem28k = "Time to download using a 28.8 modem:   " + times.modem28k;
    return p;
}

// With no selection, ctx.files is left as it was.
bool PreparePaneFileProperties(AppContext& ctx) {
    std::optional<PaneFile> file = SelectedPaneFile(ctx);
    if (!file) {
        ctx.messages().say(kNoFileSelected);
        return false;
    }
    ctx.files.propertiesPath = file->path;
    ctx.files.propertiesName = file->name;
    ctx.files.propertiesFolder = FolderOf(file->path);
    return true;
}

bool PrepareDocumentFileProperties(AppContext& ctx, DocumentView& view) {
    const std::optional<std::string>& path = view.document().path;
    if (!path) {
        ctx.messages().say(kSaveBeforeProperties);
        view.editor().setFocus();
        return false;
    }
    ctx.files.propertiesPath = *path;
    // The name field gets the full path here, so the window shows the whole path where the pane
    // case shows only the name.
    ctx.files.propertiesName = *path;
    ctx.files.propertiesFolder = FolderOf(*path);
    return true;
}

}  // namespace quillane
