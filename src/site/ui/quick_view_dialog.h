#pragma once
#include <QDialog>

#include "site/quick_view.h"

class QPushButton;

namespace quillane {

struct AppContext;
class QsciEditorControl;

// QuickView: a page's text in a plain box (Text1), with "&Save" (Command2),
// which writes the box back to the viewed file, and "E&xit" (Command1).
class QuickViewDialog : public QDialog {
    Q_OBJECT

public:
    QuickViewDialog(AppContext& ctx, QuickViewFile file, QWidget* parent = nullptr);

    QsciEditorControl* textBox() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void save();

    AppContext& ctx_;
    QuickViewFile file_;
    QsciEditorControl* text_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
};

// mnuQuickView: the current page in the Quick View window, modal; a page
// that cannot be shown is only told about.
void ShowQuickView(AppContext& ctx, QWidget* parent);

}  // namespace quillane
