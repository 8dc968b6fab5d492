#include "builders/ui/builder_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "platform/help_topics.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

BuilderDialog::BuilderDialog(AppContext& ctx, QWidget* parent, OnClose onClose)
    : QDialog(parent), ctx_(ctx), onClose_(onClose) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void BuilderDialog::done(int result) {
    if (onClose_ == OnClose::ClearTagMode) ctx_.editor.editTagMode = false;
    QDialog::done(result);
}

void BuilderDialog::showHelp() {
    // The topic the dialog was given, else the window's own topic found by
    // its name (the contents for a window without one).
    int topic = helpTopic_ != 0 ? helpTopic_ : HelpContextOf(objectName().toStdString());
    ctx_.platform.help.showTopic(topic);
}

QPushButton* BuilderDialog::addHelpButton() {
    // The word as well as the icon: without an icon theme the style's help
    // icon alone looks like a close box.
    QPushButton* help = NewSideButton(this, "SSCommand1", "Help");
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip("Help");
    help->setAccessibleName("Help");
    connect(help, &QPushButton::clicked, this, &BuilderDialog::showHelp);
    return help;
}

void BuilderDialog::refuse(const std::string& message, const std::string& focus) {
    ctx_.messages().say(message);
    if (auto* control = findChild<QWidget*>(QString::fromStdString(focus))) control->setFocus();
}

void BuilderDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BuilderDialog::showEvent(QShowEvent* event) {
    // Centred on the screen, not on the main window.
    if (!centred_) {
        centred_ = true;
        adjustSize();
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

}  // namespace quillane
