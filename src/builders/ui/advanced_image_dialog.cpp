/*
 * Builds the Advanced Inline Image dialog: a video group (file box with a browse button, Loop and
 * Start editable lists, VCR Controls box) and an image-map group whose map-name label and box
 * follow the USEMAP check. Loop and Start are kept in chosenLoop_ and chosenStart_, which change
 * only when an item is picked from a list or when setFields loads them, so fields() reports those
 * values and not the typed text. OK, and Enter in the video boxes, only accept the dialog; nothing
 * is written to a document here.
 */
#include "builders/ui/advanced_image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/browse_for_file.h"
#include "builders/image_file_filters.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

// Eleven items: "1" to "10" from Numbers, then "Infinite Loop".
QStringList LoopItems() { return Numbers(1, 10) << "Infinite Loop"; }

}  // namespace

AdvancedImageDialog::AdvancedImageDialog(AppContext& ctx, QWidget* parent) : ImageDialogBase(ctx, parent) {
    setObjectName("Video");
    setWindowTitle("Advanced Inline Image");

    auto* videoFrame = new QGroupBox("Video", this);
    videoFrame->setObjectName("SSFrame1");
    const BrowseRow video = NewBrowseRow(this, "Text1", "Command3", "&Browse...");
    videoFile_ = video.box;
    loop_ = NewEditableCombo(this, "Combo2", LoopItems());
    start_ = NewEditableCombo(this, "Combo1", {"FileOpen", "MouseOver", "FileOpen and MouseOver"});
    controls_ = NewCheckBox(this, "SSCheck1", "&VCR Controls");
    QLabel* note = NewLabel(this, "Label5",
                            "In the Inline Image dialog box, be sure to include the filename for a graphic that will "
                            "replace the video in browsers that don't support video.");
    note->setWordWrap(true);

    auto* videoLayout = new QGridLayout(videoFrame);
    videoLayout->addWidget(NewLabel(this, "Label1", "Enter filename of Video Clip:"), 0, 0, 1, 3);
    videoLayout->addWidget(videoFile_, 1, 0, 1, 2);
    videoLayout->addWidget(video.button, 1, 2);
    videoLayout->addWidget(NewLabel(this, "Label2", "Loop:"), 2, 0);
    videoLayout->addWidget(loop_, 2, 1, 1, 2);
    videoLayout->addWidget(NewLabel(this, "Label3", "Start:"), 3, 0);
    videoLayout->addWidget(start_, 3, 1, 1, 2);
    videoLayout->addWidget(controls_, 4, 0, 1, 3);
    videoLayout->addWidget(note, 5, 0, 1, 3);

    auto* mapFrame = new QGroupBox("ImageMap", this);
    mapFrame->setObjectName("SSFrame2");
    useMap_ = NewCheckBox(this, "SSCheck2", "USEMAP - Client Side ImageMap  ");
    mapNameLabel_ = NewLabel(this, "Label15", "Map name:");
    mapName_ = NewTextBox(this, "Text7");
    // Both start disabled because useMap_ starts unticked; the toggled handler below enables them.
    mapNameLabel_->setEnabled(false);
    mapName_->setEnabled(false);
    isMap_ = NewCheckBox(this, "SSCheck3", "ISMAP - Server Side ImageMap  ");
    auto* mapLayout = new QGridLayout(mapFrame);
    mapLayout->addWidget(useMap_, 0, 0, 1, 2);
    mapLayout->addWidget(mapNameLabel_, 1, 0);
    mapLayout->addWidget(mapName_, 1, 1);
    mapLayout->addWidget(isMap_, 2, 0, 1, 2);

    QPushButton* ok = NewSideButton(this, "Command2", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command1", "&Cancel");
    QPushButton* help = addHelpButton();
    QHBoxLayout* buttons = NewButtonRow({ok, cancel, help});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(videoFrame);
    layout->addWidget(mapFrame);
    layout->addLayout(buttons);

    // Only a choice from the list counts; typing into the box does not.
    connect(loop_, &EditableComboBox::chosen, this, [this](int i) { chosenLoop_ = loop_->itemText(i).toStdString(); });
    connect(start_, &EditableComboBox::chosen, this, [this](int i) { chosenStart_ = start_->itemText(i).toStdString(); });
    // This also fires when setFields ticks USEMAP, so a loaded map name comes up editable.
    connect(useMap_, &QCheckBox::toggled, this, [this](bool on) {
        mapNameLabel_->setEnabled(on);
        mapName_->setEnabled(on);
    });
    connect(video.button, &QAbstractButton::clicked, this, &AdvancedImageDialog::browseVideo);
    connect(ok, &QPushButton::clicked, this, &AdvancedImageDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the file, Start, Loop or VCR box runs ok() like the OK button; the map boxes are
    // not hooked.
    for (QWidget* box : {static_cast<QWidget*>(videoFile_), static_cast<QWidget*>(start_),
                         static_cast<QWidget*>(loop_), static_cast<QWidget*>(controls_)})
        RunOnEnter(box, [this] { this->ok(); });
}

VideoFields AdvancedImageDialog::fields() const {
    VideoFields f;
    f.videoFile = BoxBytes(videoFile_);
    // This is the last chosen item, not the box text: after choosing "3" and then typing "7", the
    // loop is still "3".
    f.loop = chosenLoop_;
    f.start = chosenStart_;
    f.vcrControls = controls_->isChecked();
    f.useMap = useMap_->isChecked();
    f.mapName = BoxBytes(mapName_);
    f.isMap = isMap_->isChecked();
    return f;
}

void AdvancedImageDialog::setFields(const VideoFields& f) {
    SetBoxBytes(videoFile_, f.videoFile);
    SetBoxBytes(loop_, f.loop);
    SetBoxBytes(start_, f.start);
    // The chosen copies are set along with the visible text, so a dialog reopened and closed
    // untouched returns the loaded Loop and Start.
    chosenLoop_ = f.loop;
    chosenStart_ = f.start;
    controls_->setChecked(f.vcrControls);
    useMap_->setChecked(f.useMap);
    SetBoxBytes(mapName_, f.mapName);
    isMap_->setChecked(f.isMap);
}

void AdvancedImageDialog::browseVideo() {
    // The box changes only when browsing yields a reference; a cancelled browse leaves the old
    // file name.
    if (auto reference = BrowseFromImageFolder(ctx_, kVideoFilter, 2, false)) SetBoxBytes(videoFile_, *reference);
}

// No checks: OK only closes with Accepted, and the owner reads fields() afterwards.
void AdvancedImageDialog::ok() { accept(); }

}  // namespace quillane
