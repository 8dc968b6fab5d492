#pragma once
#include "makers/form_fields.h"
#include "makers/form_panel.h"
#include "makers/form_start.h"

namespace quillane {

struct AppContext;

// The buttons of the form dialogs, on the active document. Each inserted
// piece replaces the selection at once (InsertText, no undo snapshot); a
// refused press shows its message and inserts nothing.

// The insert button (Command3). Whether or not a field was written, every
// input is emptied: the result is what the panel shows afterwards.
FormFieldInputs InsertFormField(AppContext& ctx, FormPanelState& panel, const FormFieldInputs& inputs,
                                FormDialogKind dialog);
// Insert Option (Command6). True when the option was written; the result
// then has the option's inputs cleared, else it is `inputs` unchanged.
bool InsertSelectOption(AppContext& ctx, FormFieldInputs& inputs);
// Done with Select (Command7).
void CloseSelect(AppContext& ctx, FormPanelState& panel);

// "&Next >>" on the Form Maker's first page: true when the FORM start tag
// was written and the field page may follow; else the message was shown and
// `focus` says where the focus goes.
bool StartForm(AppContext& ctx, const FormStartFields& fields, FormStartFocus& focus);
// "&Done with Form": "</FORM>", then the closing message.
void FinishForm(AppContext& ctx);

}  // namespace quillane
