#pragma once
#include <QWidget>
#include <array>
#include <optional>

#include "makers/form_fields.h"
#include "makers/form_panel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillane {

struct AppContext;

// The field panel both form dialogs share: the "Attributes:" frame with the
// inputs and their Required/Optional markers, the "Preview/Example" frame,
// and the buttons Command3 (insert the field), Command6 (Insert Option) and
// Command7 (Done with Select). Every press writes into the active document
// at once.
class FormFieldPanel : public QWidget {
    Q_OBJECT

public:
    FormFieldPanel(AppContext& ctx, FormDialogKind dialog, QWidget* parent);

    // Chooses a type: the type's inputs, markers and sample show, a Select
    // starts again at its start tag. The inputs keep their contents.
    void choose(FormFieldType type);
    std::optional<FormFieldType> type() const;

    FormFieldInputs inputs() const;
    // The input that takes the focus when the panel comes up.
    QWidget* firstInput() const;

private:
    // One input row of the Attributes frame.
    struct InputRow {
        QLabel* caption = nullptr;
        QWidget* input = nullptr;
        QLabel* marker = nullptr;
    };

    void buildControls();
    QGroupBox* buildAttributes();
    void setInputs(const FormFieldInputs& inputs);
    void refresh();
    void showSample(const FormSample& sample);
    void focusFirstShown();

    void insertField();
    void insertOption();
    void closeSelect();

    AppContext& ctx_;
    FormDialogKind dialog_;
    std::optional<FormPanelState> state_;

    std::array<InputRow, kFormInputCount> rows_{};
    QLineEdit* formText_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* value_ = nullptr;
    QCheckBox* multiple_ = nullptr;
    QLineEdit* size_ = nullptr;
    QLineEdit* maxLength_ = nullptr;
    QCheckBox* checked_ = nullptr;
    QLineEdit* src_ = nullptr;
    QLineEdit* rowCount_ = nullptr;
    QLineEdit* columnCount_ = nullptr;

    QGroupBox* preview_ = nullptr;
    QWidget* sample_ = nullptr;

    QPushButton* insert_ = nullptr;
    QPushButton* insertOption_ = nullptr;
    QPushButton* doneSelect_ = nullptr;
};

}  // namespace quillane
