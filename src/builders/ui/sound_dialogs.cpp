/*
 * Builds two multimedia dialogs. Background Sound turns a file name and a loop value into markup
 * through BuildSoundTag. Embedded Object does the same from a source, ALT text, size, controls,
 * alignment and two switches through BuildEmbedTag. Both fill fields() from their controls and
 * pass the builder's result to the base insert, closing only when it succeeds. Their Browse
 * buttons fill the source box through BrowseFromImageFolder. The two dialogs differ in when the
 * undo snapshot is taken.
 */
#include "builders/ui/sound_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "builders/browse_for_file.h"
#include "builders/ui/dialog_widgets.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

// Each filter string alternates a description and a pattern, separated by "|". The object filter
// repeats the sound filter's entries and adds MIDI files.
constexpr std::string_view kSoundFilter = "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au";
constexpr std::string_view kObjectFilter =
    "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid";

// The loop choices. A picked item is translated through LoopValue and typed text through
// TypedLoopValue.
const QStringList kLoopItems{"None", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite"};

}  // namespace

BackgroundSoundDialog::BackgroundSoundDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("BGSound");
    setWindowTitle("Background Sound");

    const BrowseRow source = NewBrowseRow(this, "Text1", "Command1", "&Browse...");
    src_ = source.box;
    loop_ = NewEditableCombo(this, "Combo1", kLoopItems);
    QLabel* note = NewLabel(this, "Label3",
                            "For inserting sounds that work with ALL browsers use the 'Embedded Object' function in "
                            "the 'Insert HTML' pull-down menu.  Only Internet Explorer supports the BGSOUND tag.");
    note->setWordWrap(true);
    QPushButton* ok = NewSideButton(this, "Command2", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command3", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Enter the filename of the background sound:"), 0, 0, 1, 2);
    layout->addWidget(src_, 1, 0);
    layout->addWidget(source.button, 1, 1);
    layout->addWidget(NewLabel(this, "Label2", "Loop:"), 2, 0, 1, 2);
    layout->addWidget(loop_, 3, 0);
    layout->addWidget(note, 4, 0, 1, 2);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 5, 0, 1, 2);

    // The casts give the initializer list a single element type. Enter in either the source box or
    // the loop combo runs OK, since this dialog has no default button.
    for (QWidget* box : {static_cast<QWidget*>(src_), static_cast<QWidget*>(loop_)})
        RunOnEnter(box, [this] { this->ok(); });
    // loopValue_ stays empty until the user picks or types a value; whichever happened last wins.
    connect(loop_, &EditableComboBox::chosen, this,
            [this](int index) { loopValue_ = LoopValue(loop_->itemText(index).toStdString()); });
    connect(loop_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { loopValue_ = TypedLoopValue(text.toStdString()); });
    connect(source.button, &QAbstractButton::clicked, this, &BackgroundSoundDialog::browse);
    connect(ok, &QPushButton::clicked, this, &BackgroundSoundDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    src_->setFocus();
}

// The loop value comes from the cached string, not from the combo's current text.
SoundFields BackgroundSoundDialog::fields() const { return {BoxBytes(src_), loopValue_}; }

void BackgroundSoundDialog::ok() {
    // The snapshot is taken before the result is checked, so a refused result still records one,
    // unlike in EmbedDialog::ok.
    SaveUndoSnapshot(ctx_, view_);
    if (insert(BuildSoundTag(fields()))) accept();
}

void BackgroundSoundDialog::browse() {
    // A cancelled browse yields nothing and leaves the source box unchanged.
    if (auto reference = BrowseFromImageFolder(ctx_, kSoundFilter, 2, false)) SetBoxBytes(src_, *reference);
}

EmbedDialog::EmbedDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("EMBEDITEM");
    setWindowTitle("Embedded Object");

    const BrowseRow source = NewBrowseRow(this, "Text1", "Command1", "&Browse...");
    src_ = source.box;
    alt_ = NewTextBox(this, "Text4");
    auto* frame = new QGroupBox("Layout", this);
    frame->setObjectName("Frame1");
    width_ = NewTextBox(frame, "Text2");
    height_ = NewTextBox(frame, "Text3");
    // Controls and Align are read by their current text, so when left untouched their first items
    // are what gets built.
    controls_ = NewDropDownList(frame, "Combo1", {"Hidden", "Small", "Normal"});
    align_ = NewDropDownList(frame, "Combo2", {"Top", "Middle", "Bottom"});
    autostart_ = NewCheckBox(this, "Check1", "Autostart");
    loop_ = NewCheckBox(this, "Check2", "Loop the sound");
    QLabel* note = NewLabel(this, "Label4", "Use this function to embed multimedia files such as sounds, videos and Director files.");
    note->setWordWrap(true);
    QPushButton* ok = NewSideButton(this, "Command3", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(new QLabel("Width:", frame), 0, 0);
    frameLayout->addWidget(width_, 0, 1);
    frameLayout->addWidget(new QLabel("Height:", frame), 1, 0);
    frameLayout->addWidget(height_, 1, 1);
    frameLayout->addWidget(new QLabel("Controls:", frame), 2, 0);
    frameLayout->addWidget(controls_, 2, 1);
    frameLayout->addWidget(new QLabel("Align:", frame), 3, 0);
    frameLayout->addWidget(align_, 3, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Enter URL or filename of object to embed:"), 0, 0, 1, 2);
    layout->addWidget(src_, 1, 0);
    layout->addWidget(source.button, 1, 1);
    layout->addWidget(NewLabel(this, "Label2", "ALT text:"), 2, 0, 1, 2);
    layout->addWidget(alt_, 3, 0, 1, 2);
    layout->addWidget(frame, 4, 0);
    auto* checks = new QVBoxLayout;
    checks->addWidget(autostart_);
    checks->addWidget(loop_);
    checks->addStretch();
    layout->addLayout(checks, 4, 1);
    layout->addWidget(note, 5, 0, 1, 2);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 6, 0, 1, 2);

    // Enter runs OK from the source, width and height boxes only; the ALT text box is not
    // included.
    for (QLineEdit* box : {src_, width_, height_}) RunOnEnter(box, [this] { this->ok(); });
    connect(source.button, &QAbstractButton::clicked, this, &EmbedDialog::browse);
    connect(ok, &QPushButton::clicked, this, &EmbedDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    src_->setFocus();
}

EmbedFields EmbedDialog::fields() const {
    EmbedFields f;
    f.src = BoxBytes(src_);
    f.alt = BoxBytes(alt_);
    f.width = BoxBytes(width_);
    f.height = BoxBytes(height_);
    f.controls = controls_->currentText().toStdString();
    f.align = align_->currentText().toStdString();
    f.autostart = autostart_->isChecked();
    f.loop = loop_->isChecked();
    return f;
}

void EmbedDialog::ok() {
    // The snapshot only once the checks have passed.
    const MultimediaResult result = BuildEmbedTag(fields());
    // Holding a string is exactly the case in which insert inserts, so the snapshot and the
    // insertion always happen together.
    if (std::holds_alternative<std::string>(result)) SaveUndoSnapshot(ctx_, view_);
    if (insert(result)) accept();
}

void EmbedDialog::browse() {
    // Same as the sound browse except that the filter also offers MIDI files; a cancelled browse
    // leaves the box unchanged.
    if (auto reference = BrowseFromImageFolder(ctx_, kObjectFilter, 2, false)) SetBoxBytes(src_, *reference);
}

}  // namespace quillane
