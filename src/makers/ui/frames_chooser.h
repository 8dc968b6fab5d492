#pragma once
#include "makers/ui/maker_dialog.h"

namespace quillane {

// Frames, "Frames": asks how the frameset is to be made. Closing it without
// a choice leaves Choice::None.
class FramesChooser : public MakerDialog {
    Q_OBJECT

public:
    enum class Choice { None, Templates, DoItYourself };

    explicit FramesChooser(AppContext& ctx, QWidget* parent = nullptr);
    Choice choice() const { return choice_; }

private:
    void choose(Choice choice);

    Choice choice_ = Choice::None;
};

}  // namespace quillane
