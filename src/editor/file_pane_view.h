#pragma once
#include <string>

namespace quillane {

// The file pane (Picture3) as the commands see it: the folder list's path,
// the file list's selection and its filter.
class FilePaneView {
public:
    virtual ~FilePaneView() = default;
    // The folder list's path, without a trailing '/' except the root "/".
    virtual std::string folder() const = 0;
    // The selected file name, without folder; "" when none is selected.
    virtual std::string selectedName() const = 0;
    // A semicolon-separated pattern list; the list is read again.
    virtual void setFilter(const std::string& patternList) = 0;
    // Points the pane at a folder: its drive, the folder, pages and pictures.
    // A folder that cannot be entered leaves the pane where it was.
    virtual void showFolder(const std::string& folder) = 0;
    // Reads the folder again, after files were added, renamed or removed.
    virtual void refresh() = 0;
};

}  // namespace quillane
