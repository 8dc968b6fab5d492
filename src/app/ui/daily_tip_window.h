#pragma once
#include <string>

#include "app/ui/centred_dialog.h"

class QCheckBox;

namespace quillane {

// The tip window (DailyTip, "Tip Of The Day"): the heading, the tip in Text1,
// "&OK" and "Don't show this screen again".
class DailyTipWindow : public CentredDialog {
    Q_OBJECT

public:
    DailyTipWindow(const std::string& tip, QWidget* parent);
    // Whether "Don't show this screen again" was ticked; read after exec().
    bool dontShowAgain() const;

private:
    QCheckBox* dontShow_;
};

}  // namespace quillane
