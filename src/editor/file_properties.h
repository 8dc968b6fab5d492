#pragma once
#include <ctime>
#include <string>

namespace quillane {

struct AppContext;
class DocumentView;

inline constexpr const char* kSaveBeforeProperties = "Save this file before viewing file properties.";
inline constexpr const char* kPropertiesPageTooLarge = "Quillane cannot open documents larger than 64K.";

// The picture beside the values: Picture1 for a page, Picture2 for a picture.
enum class FilePicture { None, Page, Picture };

// What the properties window (FileProps) shows, label by label from the top.
struct FileProperties {
    // Shown before the window when the page could not be read; the window
    // then shows what the file system tells.
    std::string notice;
    // False when the file cannot be found at all: there is no window.
    bool found = true;
    FilePicture picture = FilePicture::None;
    std::string fileType;      // Label8
    std::string fileName;      // Label7
    std::string title;         // Label6
    std::string size;          // Label2
    std::string modified;      // Label1
    std::string totalSize;     // Label4
    std::string modem14k;      // Label3
    std::string modem28k;      // Label5
};

// The properties of the file at `path` named `name`; a page's pictures are
// looked for from `folder` (ending in '/'). The kind is read from the last
// four characters of the path as written: ".htm" and "html" in lower case
// only, so "PAGE.HTM" is of unknown type.
FileProperties DescribeFile(const std::string& path, const std::string& name, const std::string& folder);

// A file time as the properties window shows it: "3/7/1997 2:05:09 PM".
std::string FormatFileTime(std::time_t time);

// mnuFileProps: the selected file of the file pane becomes PropertiesPath,
// PropertiesName and the folder. False after "No file is selected.".
bool PreparePaneFileProperties(AppContext& ctx);
// mnuViewFileProps: the document's file. False after "Save this file before
// viewing file properties." for a document that has no file yet; the editor
// then gets the focus.
bool PrepareDocumentFileProperties(AppContext& ctx, DocumentView& view);

}  // namespace quillane
