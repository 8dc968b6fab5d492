#pragma once

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QString;
class QWidget;

namespace quillane {

struct AppContext;
class EditableComboBox;

// The controls the frames dialogs are made of.

// An editable URL box offering the 15 favourite URLs; Enter presses the
// dialog's default button.
EditableComboBox* FrameUrlBox(AppContext& ctx, const char* name, QWidget* parent);
// A "Browse..." button that fills `box` with the chosen file's reference and
// gives it the focus.
QPushButton* FrameBrowseButton(AppContext& ctx, const char* name, QComboBox* box, QWidget* parent);
// A scroll bar of 0 ... 100 percent in steps of 1 and pages of 10, at 0,
// reachable with Tab and a click so that its keys work.
QScrollBar* PercentScrollBar(const char* name, bool vertical, QWidget* parent);
// A wrapped label of running text.
QLabel* FrameNote(const QString& text, QWidget* parent);

}  // namespace quillane
