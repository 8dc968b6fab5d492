#pragma once
#include "makers/form_fields.h"
#include "makers/form_start.h"
#include "makers/ui/maker_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quillane {

class FormFieldPanel;

// FormElement, "Form Maker": a whole form. The first page (Picture1) writes
// the FORM start tag from the method, the action and the form-mail script's
// fields; the second (Picture2) inserts one field after another of the type
// chosen in Combo1; "&Done with Form" writes "</FORM>".
class FormMakerDialog : public MakerDialog {
    Q_OBJECT

public:
    explicit FormMakerDialog(AppContext& ctx, QWidget* parent = nullptr);

    // 1 for the first page, 2 for the field page.
    int page() const;

private:
    QWidget* buildStartPage();
    QWidget* buildFieldPage();
    FormStartFields startFields() const;
    void formMailToggled(bool ticked);
    void next();
    void finishForm();

    QStackedWidget* pages_ = nullptr;
    QButtonGroup* methods_ = nullptr;
    QRadioButton* get_ = nullptr;
    QRadioButton* post_ = nullptr;
    QLineEdit* action_ = nullptr;
    QCheckBox* formMail_ = nullptr;
    QLabel* emailLabel_ = nullptr;
    QLineEdit* email_ = nullptr;
    QPushButton* next_ = nullptr;
    QComboBox* types_ = nullptr;
    FormFieldPanel* panel_ = nullptr;
};

}  // namespace quillane
