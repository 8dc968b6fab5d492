#pragma once
#include "makers/form_fields.h"
#include "makers/ui/maker_dialog.h"

namespace quillane {

// FormStuff, "Form Elements": fields of the one type the toolbar button
// chose; "&Done" and "&Cancel" both just close.
class FormElementsDialog : public MakerDialog {
    Q_OBJECT

public:
    FormElementsDialog(AppContext& ctx, FormFieldType type, QWidget* parent = nullptr);
};

}  // namespace quillane
