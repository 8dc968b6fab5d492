#pragma once
#include "makers/form_fields.h"

class QWidget;

namespace quillane {

struct AppContext;
class CommandTable;

// The Form Maker.
void OpenFormMaker(AppContext& ctx, QWidget* parent);
// The Form Elements dialog for one field type.
void OpenFormElements(AppContext& ctx, FormFieldType type, QWidget* parent);

// The commands that open the Form Elements dialog for each toolbar field
// type, in the order of the toolbar's Forms page: FormStuffText,
// FormStuffTextarea, FormStuffCheckbox, FormStuffRadio, FormStuffSelect,
// FormStuffImage, FormStuffSubmit, FormStuffPassword.
struct FormElementsCommand {
    const char* name;
    FormFieldType type;
};
inline constexpr FormElementsCommand kFormElementsCommands[] = {
    {"FormStuffText", FormFieldType::Text},       {"FormStuffTextarea", FormFieldType::Textarea},
    {"FormStuffCheckbox", FormFieldType::Checkbox}, {"FormStuffRadio", FormFieldType::Radio},
    {"FormStuffSelect", FormFieldType::Select},   {"FormStuffImage", FormFieldType::Image},
    {"FormStuffSubmit", FormFieldType::Submit},   {"FormStuffPassword", FormFieldType::Password},
};

// Registers mnuForm (the Form Maker) and the FormStuff* commands. The
// dialogs open over `parent` and need a document window.
void RegisterFormDialogs(CommandTable& table, QWidget* parent);

}  // namespace quillane
