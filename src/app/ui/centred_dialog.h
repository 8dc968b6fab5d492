#pragma once
#include <QDialog>

namespace quillane {

// A modal window of the program's start and Help menu, centred on the screen
// (not on the main window) when it is first shown.
class CentredDialog : public QDialog {
    Q_OBJECT

public:
    explicit CentredDialog(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace quillane
