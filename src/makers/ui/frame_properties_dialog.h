#pragma once
#include <string>
#include <vector>

#include "makers/frame_layout.h"
#include "makers/ui/maker_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quillane {

class EditableComboBox;
class LayoutPreview;

// FrameProps, "Frame Properties": the FRAME tag of each frame of a layout in
// turn. Accepted once the last one is entered; Cancel (or closing) leaves
// the definitions unused.
class FramePropertiesDialog : public MakerDialog {
    Q_OBJECT

public:
    FramePropertiesDialog(AppContext& ctx, const FrameLayoutFields& layout, QWidget* parent = nullptr);

    const std::vector<std::string>& definitions() const { return definitions_; }
    // The frame being entered, from 1.
    int frame() const { return static_cast<int>(definitions_.size()) + 1; }

private:
    void enterFrame();

    int frames_;
    std::vector<std::string> definitions_;
    EditableComboBox* url_ = nullptr;   // Combo1
    QLineEdit* name_ = nullptr;         // Text1
    QComboBox* scrolling_ = nullptr;    // Combo2
    QLineEdit* marginHeight_ = nullptr; // Text4
    QLineEdit* marginWidth_ = nullptr;  // Text3
    QCheckBox* noResize_ = nullptr;     // Check1
    QLabel* corner_ = nullptr;          // "Frame k"
    LayoutPreview* numbering_ = nullptr;
};

}  // namespace quillane
