#pragma once
#include "makers/frame_layout.h"
#include "makers/ui/maker_dialog.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace quillane {

class LayoutPreview;

// FrameMaker, "Frame Maker": the frameset drawn with four scroll bars, two
// for row lines (VScroll1, VScroll2) and two for column lines (HScroll1,
// HScroll2), with border and spacing. OK asks for each frame's properties
// and inserts the frameset.
class FrameMakerDialog : public MakerDialog {
    Q_OBJECT

public:
    explicit FrameMakerDialog(AppContext& ctx, QWidget* parent = nullptr);

    FrameLayoutFields fields() const;

private:
    std::optional<std::vector<std::string>> askDefinitions();
    void ok();
    void updatePreview();

    QScrollBar* rowLine1_ = nullptr;
    QScrollBar* rowLine2_ = nullptr;
    QScrollBar* columnLine1_ = nullptr;
    QScrollBar* columnLine2_ = nullptr;
    LayoutPreview* preview_ = nullptr;
    QCheckBox* border_ = nullptr;  // Check1
    QLineEdit* spacing_ = nullptr;  // Text1
};

}  // namespace quillane
