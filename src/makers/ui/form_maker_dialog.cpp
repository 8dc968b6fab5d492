/*
 * The two-page Form Maker, held in a QStackedWidget. Page 0 gathers the FORM start tag's fields,
 * and next passes them to StartForm. Only when that succeeds does the dialog turn to page 1. There
 * the combo box picks a type for a FormFieldPanel that inserts fields, and Done with Form calls
 * FinishForm and accepts. Ticking the form-mail box rewrites the action and method through
 * WithFormMailScript and shows the email row.
 */
#include "makers/ui/form_maker_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "builders/ui/line_edit_bytes.h"
#include "makers/form_flow.h"
#include "makers/form_start.h"
#include "makers/ui/form_field_panel.h"
#include "makers/ui/form_widgets.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The first page's captions wrap within this many average characters.
constexpr int kCaptionWidth = 56;

QLabel* WrappedLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    return WrappedCaption(text, buddy, parent, kCaptionWidth);
}

// A click on a tick box's caption label ticks or clears the box, as a click
// on its own caption would.
class TogglesBox : public QObject {
public:
    // The filter is parented to the label it watches, so it is deleted along with the label.
    TogglesBox(QCheckBox* box, QObject* parent) : QObject(parent), box_(box) {}

protected:
    // Only a release counts, and only while the box is enabled. toggle emits toggled just as a
    // click would, so formMailToggled runs. Returning true consumes the release; presses pass on
    // to the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && box_->isEnabled()) {
            box_->setFocus(Qt::MouseFocusReason);
            box_->toggle();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box_;
};

}  // namespace

// Pages are added in index order: 0 is the start page, 1 is the field page. next_ is the default
// so that Enter on the start page runs next.
FormMakerDialog::FormMakerDialog(AppContext& ctx, QWidget* parent) : MakerDialog(ctx, parent) {
    setObjectName("FormElement");
    setWindowTitle("Form Maker");

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildStartPage());
    pages_->addWidget(buildFieldPage());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    pages_->setCurrentIndex(0);
    next_->setDefault(true);
    get_->setFocus();
}

// Turns the 0-based stack index into 1 or 2.
int FormMakerDialog::page() const { return pages_->currentIndex() + 1; }

QWidget* FormMakerDialog::buildStartPage() {
    auto* page = new QWidget(this);
    page->setObjectName("Picture1");

    auto* methodFrame = new QGroupBox("Form Method:", page);
    methodFrame->setObjectName("MethodFrame");
    get_ = new QRadioButton("GET", methodFrame);
    get_->setObjectName("Option3");
    post_ = new QRadioButton("POST", methodFrame);
    post_->setObjectName("Option4");
    // Not exclusive while clearing the CGI box takes POST away.
    methods_ = new QButtonGroup(this);
    methods_->addButton(get_);
    methods_->addButton(post_);
    auto* methodLayout = new QHBoxLayout(methodFrame);
    methodLayout->addWidget(get_);
    methodLayout->addWidget(post_);
    methodLayout->addStretch();

    action_ = TextBox("Text2", page);
    QLabel* actionLabel =
        WrappedLabel("Form Action (the path and filename of the CGI script you are going to use):", action_, page);
    actionLabel->setObjectName("ActionLabel");
    // A tick box's own caption does not wrap: the long one is a wrapped label
    // beside it.
    const QString formMailCaption =
        "Use Quillane's CGI script for processing this form (recommended if you don't have a processing script or "
        "are a beginner at making forms)";
    formMail_ = new QCheckBox(page);
    formMail_->setObjectName("Check4");
    formMail_->setAccessibleName(formMailCaption);
    QLabel* formMailLabel = WrappedLabel(formMailCaption, formMail_, page);
    formMailLabel->setObjectName("Check4Label");
    formMailLabel->installEventFilter(new TogglesBox(formMail_, formMailLabel));
    email_ = TextBox("Text7", page);
    emailLabel_ = WrappedLabel(
        "Enter the email address that you want the form output to be emailed to (your email address):", email_, page);
    emailLabel_->setObjectName("EmailLabel");
    // The email row stays hidden until the form-mail box is ticked.
    emailLabel_->hide();
    email_->hide();
    next_ = NewButton(page, "Command4", "&Next >>");

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(methodFrame);
    layout->addWidget(actionLabel);
    layout->addWidget(action_);
    auto* formMailRow = new QHBoxLayout;
    formMailRow->addWidget(formMail_, 0, Qt::AlignTop);
    formMailRow->addWidget(formMailLabel, 1);
    layout->addLayout(formMailRow);
    layout->addWidget(emailLabel_);
    layout->addWidget(email_);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next_);
    layout->addLayout(buttons);

    // Choosing a method leads on to the action.
    for (QRadioButton* method : {get_, post_})
        connect(method, &QRadioButton::clicked, this, [this] { action_->setFocus(); });
    connect(formMail_, &QCheckBox::toggled, this, &FormMakerDialog::formMailToggled);
    connect(next_, &QPushButton::clicked, this, &FormMakerDialog::next);
    return page;
}

QWidget* FormMakerDialog::buildFieldPage() {
    auto* page = new QWidget(this);
    page->setObjectName("Picture2");

    types_ = new QComboBox(page);
    types_->setObjectName("Combo1");
    // The list follows kFormFieldTypes in order, which the activated handler relies on. Index -1
    // shows no type, and the panel has no state until one is picked.
    for (FormFieldType type : kFormFieldTypes) types_->addItem(Text(FormFieldTypeName(type)));
    types_->setCurrentIndex(-1);
    QLabel* typeLabel = NewCaption(page, "Input Field Type:", types_);
    typeLabel->setObjectName("TypeLabel");
    panel_ = new FormFieldPanel(ctx_, FormDialogKind::FormMaker, page);

    QPushButton* done = NewButton(page, "Command2", "&Done with Form");
    QPushButton* cancel = NewButton(page, "Command1", "&Cancel");
    QPushButton* help = addHelpButton();
    for (QPushButton* button : {done, cancel}) button->setAutoDefault(false);
    connect(done, &QPushButton::clicked, this, &FormMakerDialog::finishForm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Chosen from the list, by mouse or keys, also the type already shown.
    connect(types_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < kFormFieldTypes.size())
            panel_->choose(kFormFieldTypes[static_cast<std::size_t>(index)]);
    });

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(types_);
    typeRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(typeRow);
    layout->addWidget(panel_);
    layout->addLayout(buttons);
    return page;
}

FormStartFields FormMakerDialog::startFields() const {
    FormStartFields fields;
    // Gives None when neither button is checked.
    fields.method = get_->isChecked() ? FormMethod::Get : post_->isChecked() ? FormMethod::Post : FormMethod::None;
    fields.action = LineEditBytes(action_);
    fields.useFormMailScript = formMail_->isChecked();
    fields.email = LineEditBytes(email_);
    return fields;
}

// WithFormMailScript derives the action and method from the current fields and the new tick.
void FormMakerDialog::formMailToggled(bool ticked) {
    const FormStartFields fields = WithFormMailScript(startFields(), ticked);

    SetLineEditBytes(action_, fields.action);
    // An exclusive group will not let its checked button be cleared, so exclusivity is turned off
    // while both buttons are set. Both can then end up unchecked.
    methods_->setExclusive(false);
    get_->setChecked(fields.method == FormMethod::Get);
    post_->setChecked(fields.method == FormMethod::Post);
    methods_->setExclusive(true);
    emailLabel_->setVisible(ticked);
    email_->setVisible(ticked);
    if (ticked) email_->setFocus();
}

void FormMakerDialog::next() {
    FormStartFocus focus = FormStartFocus::Stay;
    // On failure StartForm names which box should take the focus; Stay leaves the focus where it
    // is, and the page does not change.
    if (!StartForm(ctx_, startFields(), focus)) {
        if (focus == FormStartFocus::Action) action_->setFocus();
        if (focus == FormStartFocus::Email) email_->setFocus();
        return;
    }
    pages_->setCurrentIndex(1);
    types_->setFocus();
}

// The closing tag is written before accept closes the dialog.
void FormMakerDialog::finishForm() {
    FinishForm(ctx_);
    accept();
}

}  // namespace quillane
