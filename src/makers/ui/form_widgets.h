#pragma once
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace quillane {

// The controls of the form dialogs, made in one place.

// A caption that wraps its long text within `widthInChars` average
// characters and is never given less room than that needs.
QLabel* WrappedCaption(const QString& text, QWidget* buddy, QWidget* parent, int widthInChars);
// A named text box wide enough for a short value.
QLineEdit* TextBox(const char* name, QWidget* parent);

}  // namespace quillane
