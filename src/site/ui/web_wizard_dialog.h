#pragma once
#include <QPointer>
#include <map>
#include <string>

#include "builders/ui/builder_dialog.h"
#include "site/page_wizard.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace quillane {

class EditableComboBox;

// The page wizard (WebWiz, "Web Wizard"): eight steps sharing one area, each
// showing its explanation, its insert button and its boxes; Previous, Next
// and Exit below. The inserts go into the active document.
class WebWizardDialog : public BuilderDialog {
    Q_OBJECT

public:
    WebWizardDialog(AppContext& ctx, QWidget* parent);

private:
    void showStep();
    void insert(WizardElement element);
    void browse();
    WizardFields fields() const;
    QWidget* control(std::string_view name) const;

    PageWizard wizard_;
    // Every step's controls by objectName.
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<WizardElement, QPushButton*> insertButtons_;
    QPushButton* previous_;
    QPushButton* next_;
};

// Shows the wizard modally over the active document.
void OpenWebWizardDialog(AppContext& ctx, QWidget* parent);

}  // namespace quillane
