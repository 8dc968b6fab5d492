#pragma once
#include <QDialog>
#include <string>

class QPushButton;

namespace quillane {

struct AppContext;

// What every tag-building dialog shares: modal, centred on the screen when
// first shown, the help button (SSCommand1) and F1 opening the help, and,
// for the dialogs that edit a tag, EditTagMode cleared however they close.
// Their controls come from the kit in dialog_widgets.h.
class BuilderDialog : public QDialog {
    Q_OBJECT

public:
    // Whether closing (OK, Cancel, Escape or the close box) clears
    // EditTagMode.
    enum class OnClose { KeepTagMode, ClearTagMode };

    BuilderDialog(AppContext& ctx, QWidget* parent, OnClose onClose = OnClose::KeepTagMode);

    void done(int result) override;
    // The help at the dialog's topic, or its contents when it has none.
    void showHelp();
    void setHelpTopic(int contextNumber) { helpTopic_ = contextNumber; }

protected:
    QPushButton* addHelpButton();
    // A failed check: the message box, then the focus to the named control.
    void refuse(const std::string& message, const std::string& focus);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    AppContext& ctx_;

private:
    OnClose onClose_;
    bool centred_ = false;
    int helpTopic_ = 0;
};

}  // namespace quillane
