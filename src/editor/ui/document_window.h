#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "editor/document_view.h"
#include "editor/ui/menu_builder.h"

class QFileSystemWatcher;
class QMenuBar;
class QTimer;

namespace quillane {

struct AppContext;
class CommandTable;
class QsciEditorControl;

// Form2, one document window: the editor RichTextBox1 filling it, the
// window's whole menu bar (shown by the main window while this window is
// active), the record of its document and its slot number (the tag). It lives inside a
// QMdiSubWindow of the main window.
class DocumentWindow : public QWidget, public DocumentView {
    Q_OBJECT

public:
    DocumentWindow(AppContext& ctx, const CommandTable& commands, int slot, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // DocumentView
    int slot() const override { return slot_; }
    Document& document() override { return document_; }
    const Document& document() const override { return document_; }
    EditorControl& editor() override;
    bool wordWrapChecked() const override;
    void setWordWrapChecked(bool checked) override;
    int innerWidthTwips() const override;
    void setRecentEntry(int index, const std::string& caption, bool visible) override;
    void setMenuItemVisible(const std::string& name, bool visible) override;
    bool menuItemVisible(const std::string& name) const override;
    void fileRecorded() override;

    QsciEditorControl& editorControl() const { return *editor_; }
    // The window's menu bar; the main window takes it into its menu area.
    QMenuBar* menuBar() const { return menus_.bar; }
    const BuiltMenuBar& menus() const { return menus_; }
    // Stops reporting to the program: the main window is going, and the
    // context may be gone before this window is.
    void detach();

signals:
    // The window agreed to close (its text is saved or given up); it is
    // destroyed soon after.
    void closed(DocumentWindow* window);

protected:
    void showCaption(const std::string& caption) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEditMenu(const QPoint& globalPos);
    void watchFile();
    void onFileTouched();
    // Colouring as you type, when it is on, after each change of the text.
    void colourAfterEdit();

    AppContext& ctx_;
    int slot_;
    Document document_;
    QsciEditorControl* editor_ = nullptr;
    BuiltMenuBar menus_;
    QPointer<QMenuBar> ownedBar_;
    // Restarted by every change; writes the recovery copy when it runs out.
    QTimer* recoveryTimer_ = nullptr;
    bool closing_ = false;
    bool detached_ = false;
    // The document's file and its folder: the folder tells of a file put in
    // place by a rename, which the watch on the old file no longer sees.
    QFileSystemWatcher* watcher_ = nullptr;
    bool checkingFile_ = false;
    bool fileTouchedAgain_ = false;
};

}  // namespace quillane
