#pragma once
#include <array>

#include "makers/frame_templates.h"
#include "makers/ui/maker_dialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace quillane {

class EditableComboBox;
class TemplatePreview;

// CstmFrame, "Custom-Made Frames": a layout from the list (step 1), the URLs
// of its frames (step 2), a note on names and sizes (step 3); Done inserts
// the layout and colours the document.
class FrameTemplateDialog : public MakerDialog {
    Q_OBJECT

public:
    explicit FrameTemplateDialog(AppContext& ctx, QWidget* parent = nullptr);

    int step() const { return step_; }
    // The chosen layout, 0-based.
    int layoutIndex() const;
    TemplateUrls urls() const;

private:
    void showStep(int step);
    void next();

    int step_ = 1;
    QStackedWidget* pages_ = nullptr;
    QListWidget* list_ = nullptr;            // List1
    TemplatePreview* preview_ = nullptr;
    QLabel* description_ = nullptr;          // under "Description"
    std::array<EditableComboBox*, kTemplateFrameCount> urlBoxes_{};  // Combo1(0..3)
    // Each URL box's row: caption, box and browse button.
    std::array<std::array<QWidget*, 3>, kTemplateFrameCount> urlRows_{};
    QPushButton* previous_ = nullptr;  // Command2
    QPushButton* next_ = nullptr;      // Command1
};

}  // namespace quillane
