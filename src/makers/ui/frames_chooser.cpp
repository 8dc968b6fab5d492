/*
 * Asks whether frames are made from a template or by hand. Each button records its Choice and
 * accepts the dialog, and the caller reads choice() after exec returns.
 */
#include "makers/ui/frames_chooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

FramesChooser::FramesChooser(AppContext& ctx, QWidget* parent) : MakerDialog(ctx, parent) {
    setObjectName("Frames");
    setWindowTitle("Frames");
    auto* question = new QLabel("How do you want to make your Frames?", this);
    question->setObjectName("Label1");
    auto* templates = NewButton(this, "Command2", "Custom-made Frames templates");
    auto* yourself = NewButton(this, "Command1", "Do-it-yourself");
    connect(templates, &QPushButton::clicked, this, [this] { choose(Choice::Templates); });
    connect(yourself, &QPushButton::clicked, this, [this] { choose(Choice::DoItYourself); });
    // Templates is the default button, so Return picks templates.
    templates->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(templates);
    buttons->addWidget(yourself);
    buttons->addWidget(addHelpButton());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
}

// choice_ is set before accept() so that the value is in place when exec returns.
void FramesChooser::choose(Choice choice) {
    choice_ = choice;
    accept();
}

}  // namespace quillane
