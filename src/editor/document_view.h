#pragma once
#include <string>

#include "editor/document.h"
#include "platform/editor_control.h"

namespace quillane {

// A document window (Form2) as the commands see it: its editor, its menus and
// the record of the document it shows.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual int slot() const = 0;  // the window's tag
    virtual Document& document() = 0;
    virtual const Document& document() const = 0;
    virtual EditorControl& editor() = 0;

    const std::string& caption() const { return document().caption; }
    // The document's caption, shown as the window's title.
    void setCaption(const std::string& caption) {
        document().caption = caption;
        showCaption(caption);
    }
    // The document is now the file at `path`, and its caption says so. What
    // was noted of the old file on the disk says nothing of the new one.
    void setPath(const std::string& path) {
        if (document().path != path) document().diskStamp.reset();
        document().path = path;
        setCaption(path);
    }

    // The check mark of mnuWordWrap.
    virtual bool wordWrapChecked() const = 0;
    virtual void setWordWrapChecked(bool checked) = 0;
    // The editor's inner width in twips, for the word-wrap margin.
    virtual int innerWidthTwips() const = 0;

    // mnuRecentFile(index), index 0 (the separator) to 4.
    virtual void setRecentEntry(int index, const std::string& caption, bool visible) = 0;
    // Menu items by name; unknown names are ignored.
    virtual void setMenuItemVisible(const std::string& name, bool visible) = 0;
    virtual bool menuItemVisible(const std::string& name) const = 0;

    // The document's file was just read or written by this program (or its
    // path changed): a window that watches the file watches it afresh.
    virtual void fileRecorded() {}

protected:
    virtual void showCaption(const std::string& caption) = 0;
};

}  // namespace quillane
