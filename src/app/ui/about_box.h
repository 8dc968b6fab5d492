#pragma once
#include "app/ui/centred_dialog.h"

namespace quillane {

// The About box (AboutFrm, "About Quillane..."): the program's picture, its
// version and "&OK".
class AboutBox : public CentredDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent);
};

}  // namespace quillane
