/*
 * Runs the Web Page Properties dialog: the title, five page colours, the background picture with
 * its Fixed Dir option, the watermark and the margins. In ReadPage mode the constructor fills the
 * controls from ReadPageProperties, and Edit Tag may then overwrite the BODY part through
 * setBodyFields. Every change to a colour box repaints the colour boxes, the preview panel and the
 * captions. OK passes fields() and the Advanced flag to ApplyPageProperties. Cancel, Esc and the
 * close box go through reject, which calls CancelPageProperties first.
 */
#include "builders/ui/page_properties_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/color_choice.h"
#include "builders/page_document.h"
#include "builders/page_files.h"
#include "builders/ui/color_box.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"
#include "builders/ui/meta_tags_dialog.h"
#include "context/app_context.h"

namespace quillane {

namespace {

// Object names and caption text for one colour row. The order of kColorRows fixes the index into
// colors_ (0 background, 1 text, 2 link, 3 visited, 4 active), and fields(), setColorFields and
// repaintColors all rely on that order.
struct ColorRowLayout {
    const char* field;
    const char* box;
    const char* caption;
    const char* captionText;
};

constexpr std::array<ColorRowLayout, 5> kColorRows{{
    {"Text1", "Label9", "Label1", "Background color:"},
    {"Text2", "Label10", "Label2", "Text Color:"},
    {"Text3", "Label11", "Label3", "Link Color:"},
    {"Text4", "Label12", "Label4", "Visited Link Color:"},
    {"Text10", "Label13", "Label5", "Active Link Color:"},
}};

// Sets a widget's background and text colour through its palette. autoFillBackground is required
// for the Window colour to be painted on labels and frames, which otherwise leave their background
// unpainted.
void Paint(QWidget* widget, Rgb background, Rgb text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    palette.setColor(QPalette::WindowText, QColor(text.r, text.g, text.b));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

}  // namespace

PagePropertiesDialog::PagePropertiesDialog(AppContext& ctx, DocumentView& view, PagePropertiesMode mode, QWidget* parent)
    : BuilderDialog(ctx, parent, OnClose::ClearTagMode), view_(view), editTagScope_(ctx) {
    setObjectName("BGCOLOR");
    setWindowTitle("Web Page Properties");

    // The title.
    title_ = NewTextBox(this, "Text5");
    auto* titleFrame = new QGroupBox("Enter the Title of your Web page:", this);
    titleFrame->setObjectName("SSFrame1");
    (new QVBoxLayout(titleFrame))->addWidget(title_);

    // The colours, over the preview panel in the page's background colour.
    preview_ = new QFrame(this);
    preview_->setObjectName("SSPanel1");
    preview_->setFrameShape(QFrame::Panel);
    preview_->setFrameShadow(QFrame::Sunken);
    auto* colorGrid = new QGridLayout(preview_);
    for (std::size_t i = 0; i < kColorRows.size(); ++i) {
        const ColorRowLayout& layoutRow = kColorRows[i];
        // row refers into the colors_ member array, so the reference captured by the click lambda
        // stays valid for as long as the dialog lives.
        ColorRow& row = colors_[i];
        row.caption = NewLabel(preview_, layoutRow.caption, layoutRow.captionText);
        row.field = NewTextBox(preview_, layoutRow.field);
        row.caption->setBuddy(row.field);
        row.box = new ColorBox(preview_);
        row.box->setObjectName(layoutRow.box);
        row.box->setAccessibleName(QString("Choose ") + layoutRow.captionText);
        const int r = static_cast<int>(i);
        colorGrid->addWidget(row.caption, r, 0);
        colorGrid->addWidget(row.field, r, 1);
        colorGrid->addWidget(row.box, r, 2);
        // textChanged fires for programmatic setText as well as for typing. Colours picked with
        // ChooseColorInto, values written by setColorFields and keyboard edits therefore all
        // trigger a repaint.
        connect(row.field, &QLineEdit::textChanged, this, &PagePropertiesDialog::repaintColors);
        connect(row.box, &QPushButton::clicked, this, [this, &row] { ChooseColorInto(ctx_, row.box, row.field); });
    }
    auto* hint = NewLabel(this, "Label14", "Click on the outlined boxes to the right to select Web page colors.");
    hint->setWordWrap(true);

    // The button shows only an icon; the accessible name supplies the text that assistive tools
    // announce.
    auto* another = NewSideButton(this, "Command4", "");
    another->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    another->setAccessibleName("Get Colors from Another Web page");
    auto* anotherRow = new QHBoxLayout;
    anotherRow->addWidget(NewLabel(this, "Label15", "Get Colors from:"));
    anotherRow->addWidget(another);
    anotherRow->addWidget(NewLabel(this, "Label16", "Another Web page"));
    anotherRow->addStretch();

    // The background picture.
    const BrowseRow backgroundRow = NewBrowseRow(this, "Text9", "SSCommand2", "Browse...");
    background_ = backgroundRow.box;
    fixedDir_ = NewCheckBox(this, "Check1", "Fixed Dir");
    auto* backgroundFrame = new QGroupBox("Enter graphic filename for background:", this);
    backgroundFrame->setObjectName("Frame1");
    auto* backgroundLayout = new QHBoxLayout(backgroundFrame);
    backgroundLayout->addWidget(background_, 1);
    backgroundLayout->addWidget(backgroundRow.button);
    backgroundLayout->addWidget(fixedDir_);

    watermark_ = NewCheckBox(this, "SSCheck1", "Make background image a fixed watermark on page.*");
    leftMargin_ = NewTextBox(this, "Text12");
    topMargin_ = NewTextBox(this, "Text13");
    auto* leftLabel = NewLabel(this, "Label7", "* Left Margin (pixels):");
    leftLabel->setBuddy(leftMargin_);
    auto* topLabel = NewLabel(this, "Label8", "* Top Margin (pixels):");
    topLabel->setBuddy(topMargin_);
    auto* margins = new QHBoxLayout;
    margins->addWidget(leftLabel);
    margins->addWidget(leftMargin_);
    margins->addWidget(topLabel);
    margins->addWidget(topMargin_);

    // Enter in any text box runs OK.
    ok_ = NewButton(this, "Command2", "&OK");
    // As the default button, OK is triggered by Enter in any text box.
    ok_->setDefault(true);
    auto* cancel = NewSideButton(this, "Command1", "&Cancel");
    auto* advanced = NewSideButton(this, "Command3", "&Advanced...");
    QHBoxLayout* buttons = NewButtonRow({ok_, cancel, advanced, addHelpButton()});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleFrame);
    layout->addWidget(preview_);
    layout->addWidget(hint);
    layout->addLayout(anotherRow);
    layout->addWidget(backgroundFrame);
    layout->addWidget(watermark_);
    layout->addLayout(margins);
    layout->addWidget(NewLabel(this, "Label6", "* Only supported by Internet Explorer"));
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &PagePropertiesDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &PagePropertiesDialog::reject);
    connect(advanced, &QPushButton::clicked, this, &PagePropertiesDialog::advanced);
    connect(another, &QPushButton::clicked, this, &PagePropertiesDialog::colorsFromAnotherPage);
    connect(backgroundRow.button, &QAbstractButton::clicked, this, &PagePropertiesDialog::browseBackground);
    connect(fixedDir_, &QCheckBox::toggled, this, &PagePropertiesDialog::fixedDirToggled);

    // In NewPage mode no text is set and so no textChanged fires. repaintColors is still called
    // once so the boxes and the panel get painted.
    if (mode == PagePropertiesMode::ReadPage) setFields(ReadPageProperties(ctx_, view_));
    repaintColors();
}

PagePropertiesFields PagePropertiesDialog::fields() const {
    PagePropertiesFields f;
    f.title = LineEditBytes(title_);
    // Indices 0–4 follow the order of kColorRows.
    f.body.backgroundColor = LineEditBytes(colors_[0].field);
    f.body.textColor = LineEditBytes(colors_[1].field);
    f.body.linkColor = LineEditBytes(colors_[2].field);
    f.body.visitedLinkColor = LineEditBytes(colors_[3].field);
    f.body.activeLinkColor = LineEditBytes(colors_[4].field);
    f.body.background = LineEditBytes(background_);
    f.body.leftMargin = LineEditBytes(leftMargin_);
    f.body.topMargin = LineEditBytes(topMargin_);
    f.body.fixedWatermark = watermark_->isChecked();
    return f;
}

void PagePropertiesDialog::setFields(const PagePropertiesFields& fields) {
    SetLineEditBytes(title_, fields.title);
    setBodyFields(fields.body);
}

// Unlike setFields, this writes only the BODY part and leaves the title as it is, which is what
// Edit Tag needs.
void PagePropertiesDialog::setBodyFields(const BodyFields& body) {
    setColorFields(body);
    SetLineEditBytes(background_, body.background);
    SetLineEditBytes(leftMargin_, body.leftMargin);
    SetLineEditBytes(topMargin_, body.topMargin);
    watermark_->setChecked(body.fixedWatermark);
}

void PagePropertiesDialog::setColorFields(const BodyFields& body) {
    // The pointers are in the same order as colors_, so field i receives value i.
    const std::array<const std::string*, 5> values{&body.backgroundColor, &body.textColor, &body.linkColor,
                                                    &body.visitedLinkColor, &body.activeLinkColor};
    for (std::size_t i = 0; i < colors_.size(); ++i) SetLineEditBytes(colors_[i].field, *values[i]);
}

// The background colour paints its box, the preview panel and the captions'
// backgrounds; every other colour its box and its caption's text.
void PagePropertiesDialog::repaintColors() {
    std::array<Rgb, 5> rgb;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        rgb[i] = HexColorToRGB(LineEditBytes(colors_[i].field));
        colors_[i].box->setColor(rgb[i]);
    }
    // The background caption, and a caption whose text colour is not chosen
    // yet, take black or white, whichever reads on the background.
    const Rgb plainInk = ReadableInk(rgb[0]);
    // An empty field means no colour has been chosen. For example, an empty Link Color field draws
    // its caption in plainInk, while a filled Visited Link field draws its caption in the colour
    // parsed from it. Every caption uses rgb[0] as its background.
    auto ink = [&](std::size_t i) { return colors_[i].field->text().isEmpty() ? plainInk : rgb[i]; };
    Paint(preview_, rgb[0], plainInk);
    Paint(colors_[0].caption, rgb[0], plainInk);
    // The loop starts at 1 because caption 0 has already been painted with plainInk.
    for (std::size_t i = 1; i < colors_.size(); ++i) Paint(colors_[i].caption, rgb[0], ink(i));
}

void PagePropertiesDialog::ok() {
    // metaConfirmed_ becomes true once an Advanced dialog is accepted. Cancelling a later Advanced
    // dialog does not clear it.
    ApplyPageProperties(ctx_, view_, fields(), metaConfirmed_);
    accept();
}

void PagePropertiesDialog::reject() {
    // CancelPageProperties runs before the base reject closes the dialog.
    CancelPageProperties(view_);
    BuilderDialog::reject();
}

void PagePropertiesDialog::advanced() {
    // Metatags opens as a child of this dialog and runs modally. If it is not accepted, nothing
    // here changes.
    MetaTagsDialog meta(ctx_, this);
    if (meta.exec() != QDialog::Accepted) return;
    metaConfirmed_ = true;
    ok_->setFocus();
}

void PagePropertiesDialog::colorsFromAnotherPage() {
    // The function works on a copy, so the colour boxes change only when ColorsFromAnotherPage
    // reports success. Only the colour part of the copy is ever written back.
    BodyFields body = fields().body;
    if (ColorsFromAnotherPage(ctx_, body)) setColorFields(body);
}

void PagePropertiesDialog::browseBackground() {
    std::optional<BrowsedFile> file = BrowseBackground(ctx_);
    if (!file) return;
    // The browsed file is remembered so that a later Fixed Dir toggle can rebuild the text from
    // the same file.
    browsed_ = file;
    SetLineEditBytes(background_, BackgroundReference(ctx_, *file));
}

void PagePropertiesDialog::fixedDirToggled(bool ticked) {
    // Until a file has been browsed, toggling Fixed Dir leaves the background box as it is.
    if (browsed_) SetLineEditBytes(background_, BackgroundFixedDirText(*browsed_, ticked));
}

void OpenPageProperties(AppContext& ctx, DocumentView& view, QWidget* parent, PagePropertiesMode mode) {
    PagePropertiesDialog dialog(ctx, view, mode, parent);
    dialog.exec();
}

}  // namespace quillane
