/*
 * Builds the Web Wizard dialog from a heading, one explanation label per wizard step, the shared
 * entry boxes, one insert button per element, and Previous, Next and Exit. Every control is
 * registered in controls_ under its object name, so showStep can show just the current step's
 * explanation, boxes and insert button, then set defaults, enabled states and focus from wizard_.
 * The wizard_ object holds the step position and which elements are inserted; the dialog only
 * mirrors it. An insert button passes the boxes' contents from fields() to PressWizardInsert, and
 * a refusal names the box to focus.
 */
#include "site/ui/web_wizard_dialog.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/app_context.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"

namespace quillane {

namespace {

// Uses the view's explicit length, so the text need not be null-terminated.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WebWizardDialog::WebWizardDialog(AppContext& ctx, QWidget* parent) : BuilderDialog(ctx, parent) {
    setObjectName("WebWiz");
    setWindowTitle(kWizardCaption);

    QLabel* heading = NewLabel(this, "Label1", kWizardHeading);
    QFont bigger = heading->font();
    // Scales the inherited size, e.g. 8 pt becomes 12.8 pt.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.6);
    bigger.setBold(true);
    heading->setFont(bigger);

    // The step area: each step's explanation, then its boxes, then its button.
    auto* area = new QVBoxLayout;
    for (const WizardStep& step : WizardSteps()) {
        QLabel* explanation = NewLabel(this, Text(step.explanation), Text(step.text));
        explanation->setWordWrap(true);
        explanation->setTextFormat(Qt::PlainText);
        explanation->setMinimumWidth(460);
        area->addWidget(explanation);
        // The explanation's object name and its map key are both step.explanation, which is what
        // showStep compares against.
        controls_[std::string(step.explanation)] = explanation;
    }
    auto* boxes = new QGridLayout;
    // Registers a widget under its object name; step.controls, step.focus and control() all look
    // widgets up by that name.
    auto add = [this](QWidget* w) { controls_[w->objectName().toStdString()] = w; };
    add(NewTextBox(this, "TitleText"));
    add(NewTextBox(this, "TextBox"));
    add(NewLabel(this, "Label5", kWizardHypertextLabel));
    add(NewTextBox(this, "Link"));
    add(NewLabel(this, "Label4", kWizardUrlLabel));
    QStringList favourites;
    // Reads favourites 1 through 15 into the combo; index 0 is not read here.
    for (int i = 1; i <= 15; ++i) favourites << QString::fromStdString(ctx.settings.FavoriteURLs[i]);
    EditableComboBox* site = NewEditableCombo(this, "LinkSite", favourites);
    site->setEditText(kWizardUrlStart);
    add(site);
    BrowseRow image = NewBrowseRow(this, "ImageText", "WebWizBrowse", kWizardBrowse);
    add(image.box);
    add(image.button);
    // Each name was registered by add just above, so these lookups find their widgets.
    boxes->addWidget(control("TitleText"), 0, 0, 1, 3);
    boxes->addWidget(control("TextBox"), 1, 0, 1, 3);
    boxes->addWidget(control("Label5"), 2, 0);
    boxes->addWidget(control("Link"), 2, 1, 1, 2);
    boxes->addWidget(control("Label4"), 3, 0);
    boxes->addWidget(site, 3, 1, 1, 2);
    boxes->addWidget(image.box, 4, 0, 1, 2);
    boxes->addWidget(image.button, 4, 2);
    boxes->setColumnStretch(1, 1);
    area->addLayout(boxes);

    for (const WizardInsertButton& row : WizardInsertButtons()) {
        QPushButton* button = NewButton(this, Text(row.name), Text(row.caption));
        area->addWidget(button, 0, Qt::AlignLeft);
        controls_[std::string(row.name)] = button;
        // Kept by element as well, so showStep and insert can reach a button without its name; the
        // element is copied into the lambda so each button inserts its own row's element.
        insertButtons_[row.element] = button;
        const WizardElement element = row.element;
        connect(button, &QPushButton::clicked, this, [this, element] { insert(element); });
    }
    area->addStretch();

    previous_ = NewSideButton(this, "Previous", kWizardPrevious);
    next_ = NewSideButton(this, "NextButton", kWizardNext);
    QPushButton* exit = NewSideButton(this, "Command1", kWizardExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(area, 1);
    layout->addLayout(NewButtonRow({previous_, next_, exit}));
    setMinimumHeight(420);

    connect(previous_, &QPushButton::clicked, this, [this] {
        wizard_.previous();
        showStep();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        wizard_.next();
        showStep();
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(image.button, &QAbstractButton::clicked, this, &WebWizardDialog::browse);
    // Enter in a step's box presses that step's insert button.
    EnterPressesDefault(site);
    // Runs once here so only the first step's controls are visible when the dialog opens.
    showStep();
}

QWidget* WebWizardDialog::control(std::string_view name) const {
    // A name that was never registered gives nullptr, which showStep and insert treat as no box to
    // focus.
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void WebWizardDialog::showStep() {
    const WizardStep& step = wizard_.current();
    // Hidden first, so that the focus never rests on a control going away.
    for (auto& [name, widget] : controls_) {
        // A control belongs to the step when it is the step's explanation, one of its non-empty
        // control names, or its insert button; the second loop repeats this test.
        bool shown = name == step.explanation;
        for (std::string_view c : step.controls) shown = shown || (!c.empty() && name == c);
        if (step.button && name == WizardButton(*step.button).name) shown = true;
        if (!shown) widget->hide();
    }
    for (auto& [name, widget] : controls_) {
        bool shown = name == step.explanation;
        for (std::string_view c : step.controls) shown = shown || (!c.empty() && name == c);
        if (step.button && name == WizardButton(*step.button).name) shown = true;
        if (shown) widget->show();
    }
    for (auto& [element, button] : insertButtons_) {
        // Only the current step's button is default, so Enter presses it; a button stays disabled
        // while wizard_ reports its element inserted.
        button->setDefault(step.button == element);
        button->setEnabled(!wizard_.inserted(element));
    }
    previous_->setEnabled(wizard_.canGoBack());
    next_->setEnabled(wizard_.canGoForward());
    // Focus falls back in order: the step's named control, then its insert button if not yet
    // inserted, then Next when possible, otherwise Previous.
    if (QWidget* focus = control(step.focus)) {
        focus->setFocus();
    } else if (step.button && !wizard_.inserted(*step.button)) {
        insertButtons_[*step.button]->setFocus();
    } else {
        (wizard_.canGoForward() ? next_ : previous_)->setFocus();
    }
}

WizardFields WebWizardDialog::fields() const {
    WizardFields f;
    f.title = BoxBytes(control("TitleText"));
    f.text = BoxBytes(control("TextBox"));
    f.linkText = BoxBytes(control("Link"));
    // LinkSite is the editable combo, so its typed or chosen text is what gets read.
    f.linkUrl = BoxBytes(control("LinkSite"));
    f.image = BoxBytes(control("ImageText"));
    return f;
}

void WebWizardDialog::insert(WizardElement element) {
    // A returned name means the insert was refused; the button stays enabled and that box takes
    // focus.
    const std::optional<std::string> refused = PressWizardInsert(ctx_, wizard_, element, fields());
    if (refused) {
        if (QWidget* box = control(*refused)) box->setFocus();
        return;
    }
    QPushButton* button = insertButtons_[element];
    // The keyboard moves on before the button it is on goes grey.
    if (button->hasFocus()) next_->setFocus();
    button->setEnabled(false);
}

void WebWizardDialog::browse() {
    // Only a returned reference is written; otherwise the image box keeps its text.
    if (std::optional<std::string> reference = BrowseWizardImage(ctx_)) SetBoxBytes(control("ImageText"), *reference);
}

void OpenWebWizardDialog(AppContext& ctx, QWidget* parent) {
    // Modal: exec blocks until Exit accepts or the window closes, and the stack dialog is
    // destroyed on return.
    WebWizardDialog dialog(ctx, parent);
    dialog.exec();
}

}  // namespace quillane
