/*
 * Shows the program's message boxes as modal QMessageBoxes. configure turns the request's button
 * set into Qt standard buttons in left-to-right order and applies the title, plain text, icon,
 * optional Yes/No captions, default button and Escape button. show runs the box, then answerFor
 * maps the button clicked back to the program's answer.
 */
#include "platform/qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <vector>

namespace quillane {

namespace {

std::vector<QMessageBox::StandardButton> ButtonsLeftToRight(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return {QMessageBox::Ok};
    case MessageButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    // This is reached only for a value outside the enum's cases, which falls back to a lone Ok.
    return {QMessageBox::Ok};
}

QMessageBox::Icon IconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::configure(QMessageBox& box, const MessageRequest& request) {
    box.setWindowTitle(request.title.empty() ? QStringLiteral("Quillane") : QString::fromStdString(request.title));
    // Plain text, so that characters in the message are never read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text));
    box.setIcon(IconFor(request.icon));
    const std::vector<QMessageBox::StandardButton> order = ButtonsLeftToRight(request.buttons);
    QMessageBox::StandardButtons set;
    // The box gets only a flag set; the vector's order matters below, for picking the default and
    // Escape buttons.
    for (QMessageBox::StandardButton b : order) set |= b;
    box.setStandardButtons(set);
    if (QAbstractButton* yes = box.button(QMessageBox::Yes); yes && !request.yesText.empty())
        yes->setText(QString::fromStdString(request.yesText));
    if (QAbstractButton* no = box.button(QMessageBox::No); no && !request.noText.empty())
        no->setText(QString::fromStdString(request.noText));
    // defaultButton is a zero-based index into the left-to-right order, and a negative or too
    // large value picks the first button. For example, 2 with YesNo picks Yes.
    const std::size_t chosen = request.defaultButton >= 0 ? std::size_t(request.defaultButton) : 0;
    box.setDefaultButton(order[chosen < order.size() ? chosen : 0]);
    // Escape answers Cancel where there is one, else the last button (No, Ok).
    box.setEscapeButton(order.back());
}

MessageAnswer QtMessageBoxes::answerFor(QMessageBox::StandardButton button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: break;
    }
    // Any other button, such as NoButton when nothing was clicked, gives the answer closing would
    // mean: Ok for a lone Ok, No for YesNo, and Cancel otherwise.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

MessageAnswer QtMessageBoxes::show(const MessageRequest& request) {
    QMessageBox box(parent_);
    configure(box, request);
    box.exec();
    return answerFor(box.standardButton(box.clickedButton()), request.buttons);
}

}  // namespace quillane
