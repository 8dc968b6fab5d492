/*
 * Builds the start screen: a two-by-two grid of large picture buttons above the "Don't show this
 * screen again" box. The tutorial and how-to buttons open help topics and leave the dialog open.
 * The editor button accepts, and the beginners button sets forBeginners_ before accepting.
 * answer() reads that flag and the box after exec returns, so forBeginners_ is true only when For
 * Beginners closed the dialog.
 */
#include "app/ui/start_screen_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "platform/help_topics.h"
#include "platform/help_viewer.h"

namespace quillane {

namespace {

// The picture is the SVG of that name under :/start/, drawn at 64 pixels above the caption; the
// expanding policy lets the buttons fill the grid, and strong focus lets Tab reach them.
QToolButton* PictureButton(QWidget* parent, const char* name, const QString& caption, const char* picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(QIcon(QString(":/start/") + picture + ".svg"));
    button->setIconSize(QSize(64, 64));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(170, 110);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

StartScreenWindow::StartScreenWindow(HelpViewer& help, QWidget* parent) : CentredDialog(parent) {
    setObjectName("mainmenu");
    setWindowTitle("Quillane Main Menu");

    QToolButton* tutorial = PictureButton(this, "SSCommand1", "HTML Tutorial", "tutorial");
    QToolButton* editor = PictureButton(this, "SSCommand2", "Start Quillane Editor", "editor");
    QToolButton* beginners = PictureButton(this, "SSCommand3", "For Beginners", "beginners");
    QToolButton* howTo = PictureButton(this, "SSCommand4", "How to Use Quillane", "howto");
    dontShow_ = NewCheckBox(this, "Check1", "Don't show this screen again");

    auto* grid = new QGridLayout;
    grid->addWidget(tutorial, 0, 0);
    grid->addWidget(editor, 0, 1);
    grid->addWidget(beginners, 1, 0);
    grid->addWidget(howTo, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(dontShow_);

    // The help viewer is captured by address, so it must outlive this dialog.
    connect(tutorial, &QToolButton::clicked, this, [h = &help] { h->showTopic(kTutorialTopic); });
    connect(howTo, &QToolButton::clicked, this, [h = &help] { h->showTopic(kHowToUseTopic); });
    connect(editor, &QToolButton::clicked, this, &QDialog::accept);
    connect(beginners, &QToolButton::clicked, this, [this] {
        forBeginners_ = true;
        accept();
    });
    // Keyboard focus starts on the button that simply closes the screen.
    editor->setFocus();
}

StartScreenAnswer StartScreenWindow::answer() const {
    return {.forBeginners = forBeginners_, .dontShowAgain = dontShow_->isChecked()};
}

}  // namespace quillane
