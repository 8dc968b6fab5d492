/*
 * Lays out the Settings page as a grid of labelled boxes, two folders and five programs each with
 * a browse button, plus a font name combo and a size box, then a grid of switches and the OK,
 * Cancel and Help row. setFields and fields copy a SettingsPageFields to and from the widgets
 * through SetBoxBytes and BoxBytes, field by field. fields never sets hideRarelyUsed;
 * OptionsDialog fills that from the Menu System page. The Colored Tags box shows or hides the
 * frame of its three sub-options, both when toggled and when setFields loads a value.
 */
#include "app/ui/settings_page.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/preferences/preference_browsing.h"
#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

// The rows with a browse button: what it shows, by the box it fills.
enum class Browse { Folder, Program };
// One row with a browse button: its caption, the object names of its box and button, and which
// chooser the button opens.
struct BrowseRowSpec {
    const char* label;
    const char* box;
    const char* button;
    Browse kind;
    const char* title;  // the program dialog's; the folder dialog has its own
};
// The folder rows leave the title empty, since only the program chooser is given one.
constexpr BrowseRowSpec kFolderRows[] = {
    {"Working Directory:", "Text1", "Command5", Browse::Folder, ""},
    {"Image Directory:", "Text6", "Command6", Browse::Folder, ""},
};
// Each program row has its own chooser title; the two browser rows share theirs.
constexpr BrowseRowSpec kProgramRows[] = {
    {"Browser #1:", "Text4", "Command2", Browse::Program, "Browse For Browser..."},
    {"Browser #2:", "Text9", "Command17", Browse::Program, "Browse For Browser..."},
    {"Graphics App:", "Text8", "Command7", Browse::Program, "Browse For ImageMapper..."},
    {"FTP Client:", "Text10", "Command8", Browse::Program, "Browse For FTP Client..."},
    {"Program used to Print documents:", "Text7", "Command16", Browse::Program, "Browse For Printing Program..."},
};

}  // namespace

// dialog is used only to build PressDefaultButton for the font combo; the page itself becomes a
// child of parent.
SettingsPage::SettingsPage(AppContext& ctx, QWidget* dialog, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    auto* grid = new QGridLayout;
    // row counts the grid rows as they are filled; each browse row and each font row adds one, so
    // the order of the calls below is the order on screen.
    int row = 0;
    // A box with its label and browse button; the button puts the folder or
    // program chosen into the box.
    auto addBrowseRow = [&](const BrowseRowSpec& spec) {
        QLineEdit* box = NewTextBox(this, spec.box);
        QPushButton* button = NewSideButton(this, spec.button, "&Browse...");
        grid->addWidget(NewCaption(this, spec.label, box), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(button, row, 2);
        ++row;
        // spec is captured by value because the handler runs long after this lambda returns; box
        // stays valid as a child of the page.
        connect(button, &QPushButton::clicked, this, [this, box, spec] {
            // The folder chooser starts from what the box holds now, while the program chooser
            // gets only its title; whatever comes back is written into the box, an empty result
            // included.
            const std::string chosen = spec.kind == Browse::Folder ? BrowseForFolder(ctx_, BoxBytes(box))
                                                                   : BrowseForProgram(ctx_, spec.title);
            SetBoxBytes(box, chosen);
        });
        return box;
    };

    workingDirectory_ = addBrowseRow(kFolderRows[0]);
    imageDirectory_ = addBrowseRow(kFolderRows[1]);

    // Every font of the system, in its order; any other name may be typed.
    fontName_ = NewEditableCombo(this, "Combo3", QFontDatabase::families(), PressDefaultButton(dialog));
    grid->addWidget(NewCaption(this, "Working Font:", fontName_), row, 0);
    // Spans columns 1 and 2, since the font row has no browse button.
    grid->addWidget(fontName_, row, 1, 1, 2);
    ++row;
    fontSize_ = NewTextBox(this, "Text5");
    // The box is only as wide as seven zeros in its own font, enough for a size of a few digits.
    fontSize_->setMaximumWidth(fontSize_->fontMetrics().horizontalAdvance("0000000"));
    grid->addWidget(NewCaption(this, "Font Size:", fontSize_), row, 0);
    grid->addWidget(fontSize_, row, 1, Qt::AlignLeft);
    ++row;

    browser_ = addBrowseRow(kProgramRows[0]);
    browser2_ = addBrowseRow(kProgramRows[1]);
    imageMapper_ = addBrowseRow(kProgramRows[2]);
    ftpClient_ = addBrowseRow(kProgramRows[3]);
    printerProgram_ = addBrowseRow(kProgramRows[4]);

    tipOfTheDay_ = NewCheckBox(this, "Check4", "Show the Tip of the Day");
    colorTags_ = NewCheckBox(this, "Check5", "Colored Tags");
    colourOptions_ = new QFrame(this);
    colourOptions_->setObjectName("SSFrame3");
    colourOptions_->setFrameShape(QFrame::StyledPanel);
    // Hidden, the frame keeps its place, so that the page does not jump.
    QSizePolicy keepPlace = colourOptions_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    colourOptions_->setSizePolicy(keepPlace);
    quoteColorTags_ = NewCheckBox(colourOptions_, "Check1", "Quoted items");
    tableColorTags_ = NewCheckBox(colourOptions_, "Check2", "Differentiate Table tags");
    liveColorTags_ = NewCheckBox(colourOptions_, "chkLiveColorTags", "Color tags while typing");
    auto* frameLayout = new QVBoxLayout(colourOptions_);
    frameLayout->addWidget(quoteColorTags_);
    frameLayout->addWidget(tableColorTags_);
    frameLayout->addWidget(liveColorTags_);
    wordWrap_ = NewCheckBox(this, "Check6", "Word Wrap");
    beginnerTableWizard_ = NewCheckBox(this, "Check7", "Use Beginner Table Wizard");
    recovery_ = NewCheckBox(this, "chkRecovery", "Keep recovery copies of unsaved changes");
    // Visibility follows every change of the box; setFields also calls showColourOptions directly
    // for the first load.
    connect(colorTags_, &QCheckBox::toggled, this, &SettingsPage::showColourOptions);

    auto* switches = new QGridLayout;
    switches->addWidget(tipOfTheDay_, 0, 0);
    switches->addWidget(colorTags_, 1, 0);
    // The colour frame fills rows 2 and 3 of column 0, under Colored Tags, while the recovery box
    // shares row 2 in column 1.
    switches->addWidget(colourOptions_, 2, 0, 2, 1);
    switches->addWidget(wordWrap_, 0, 1);
    switches->addWidget(beginnerTableWizard_, 1, 1);
    switches->addWidget(recovery_, 2, 1);
    // The empty column 2 takes the spare width, so the two switch columns keep their natural width
    // at the left.
    switches->setColumnStretch(2, 1);

    ok_ = NewButton(this, "Command3", "&OK");
    cancel_ = NewButton(this, "Command4", "&Cancel");
    help_ = NewSideButton(this, "SSCommand1", "Help");
    help_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help_->setAccessibleName("Help");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(switches);
    // The stretch keeps the button row at the bottom of the page.
    layout->addStretch();
    layout->addLayout(NewButtonRow({ok_, cancel_, help_}));
}

void SettingsPage::setFields(const SettingsPageFields& f) {
    SetBoxBytes(workingDirectory_, f.workingDirectory);
    SetBoxBytes(imageDirectory_, f.imageDirectory);
    SetBoxBytes(fontName_, f.fontName);
    SetBoxBytes(fontSize_, f.fontSize);
    SetBoxBytes(browser_, f.browser);
    SetBoxBytes(browser2_, f.browser2);
    SetBoxBytes(imageMapper_, f.imageMapper);
    SetBoxBytes(ftpClient_, f.ftpClient);
    SetBoxBytes(printerProgram_, f.printerProgram);
    tipOfTheDay_->setChecked(f.tipOfTheDay);
    colorTags_->setChecked(f.colorTags);
    quoteColorTags_->setChecked(f.quoteColorTags);
    tableColorTags_->setChecked(f.tableColorTags);
    liveColorTags_->setChecked(f.liveColorTags);
    wordWrap_->setChecked(f.wordWrap);
    beginnerTableWizard_->setChecked(f.beginnerTableWizard);
    recovery_->setChecked(f.recovery);
    // Called directly because setChecked emits toggled only when the state changes; loading false
    // into a box that is already unchecked would otherwise leave the frame visible.
    showColourOptions(f.colorTags);
}

SettingsPageFields SettingsPage::fields() const {
    SettingsPageFields f;
    f.workingDirectory = BoxBytes(workingDirectory_);
    f.imageDirectory = BoxBytes(imageDirectory_);
    f.fontName = BoxBytes(fontName_);
    f.fontSize = BoxBytes(fontSize_);
    f.browser = BoxBytes(browser_);
    f.browser2 = BoxBytes(browser2_);
    f.imageMapper = BoxBytes(imageMapper_);
    f.ftpClient = BoxBytes(ftpClient_);
    f.printerProgram = BoxBytes(printerProgram_);
    f.tipOfTheDay = tipOfTheDay_->isChecked();
    f.colorTags = colorTags_->isChecked();
    f.quoteColorTags = quoteColorTags_->isChecked();
    f.tableColorTags = tableColorTags_->isChecked();
    f.liveColorTags = liveColorTags_->isChecked();
    f.wordWrap = wordWrap_->isChecked();
    f.beginnerTableWizard = beginnerTableWizard_->isChecked();
    f.recovery = recovery_->isChecked();
    return f;
}

// Hiding keeps the frame's space, because the constructor set retainSizeWhenHidden on its size
// policy.
void SettingsPage::showColourOptions(bool shown) { colourOptions_->setVisible(shown); }

}  // namespace quillane
