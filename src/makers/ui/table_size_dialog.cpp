/*
 * Gathers a new table's settings: size, caption, border, spacing, dimensions and colours. A switch
 * read from the store at construction picks one of two layouts, a four-step wizard or a single
 * page. Both layouts fill the same member pointers, so connectInputs, fields and finish work the
 * same on either. borderSize_ and borderSizeInput_ hide whether the border size is a combo box or
 * a text box. finish turns the raw texts into TableSettings through BuildTableSettings, and the
 * dialog closes only if that succeeds.
 */
#include "makers/ui/table_size_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "builders/color_choice.h"
#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "context/live_settings.h"
#include "makers/ui/pick_swatch.h"

namespace quillane {

namespace {

// The longest colour text, RRGGBB.
constexpr int kColorTextLength = 6;

// Builds the ten choices "10%", "20%" … "100%" offered by the width and height combos.
QStringList Percentages() {
    QStringList out;
    for (int p = 10; p <= 100; p += 10) out << QString::number(p) + "%";
    return out;
}

// Word wrap lets the long explanatory notes fit the grid cell spans they are given.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Reads a text box as a std::string, the form TableSizeFields holds.
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

TableSizeDialog::TableSizeDialog(AppContext& ctx, QWidget* parent)
    : MakerDialog(ctx, parent), wizard_(StoredTableWizardSwitch(ctx.platform.store)) {
    setObjectName("TableSizeForm");
    setWindowTitle("Table Properties");
    if (wizard_)
        buildWizard();
    else
        buildSinglePage();
    // Both Border boxes start ticked, yet the inputs that depend on them start
    // disabled until the box is toggled (the wizard's border size excepted).
    border_->setChecked(true);
    for (QWidget* w : borderInputs_) w->setEnabled(false);
    above_->setEnabled(false);
    below_->setEnabled(false);
    // The signals are connected only after setChecked(true). If they were connected first, ticking
    // the box would fire the toggled handler, re-enable every border input and move focus to the
    // border size.
    connectInputs();
    // This runs on the shared table settings each time a size dialog is constructed, before any
    // input is read.
    ClearTableColorAttributes(ctx_.makers.tableSettings);
    // Only the wizard has steps. Step 1 sets the page, labels, default button and focus, which the
    // single page never needs.
    if (wizard_) showStep(1);
}

QLineEdit* TableSizeDialog::colorBox(const char* name) {
    QLineEdit* box = NewTextBox(this, name);
    // The length limit stops typing at six characters. It does not check that the text is a
    // colour; that is left to BuildTableSettings.
    box->setMaxLength(kColorTextLength);
    return box;
}

PickSwatch* TableSizeDialog::swatch(const char* name, QLineEdit* box) {
    auto* s = new PickSwatch(this);
    s->setObjectName(name);
    // The lambda captures the swatch and its box by pointer. Both are owned by the dialog, so they
    // live as long as the connection.
    connect(s, &PickSwatch::clicked, this, [this, s, box] { PickColorInto(ctx_, s, box); });
    return s;
}

void TableSizeDialog::buildWizard() {
    stepLabel_ = new QLabel(this);
    stepLabel_->setObjectName("Label24");
    QFont stepFont = stepLabel_->font();
    stepFont.setBold(true);
    stepLabel_->setFont(stepFont);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName("Label25");
    pages_ = new QStackedWidget(this);

    // Step 1: the size.
    auto* page1 = new QWidget(pages_);
    page1->setObjectName("Picture1");
    rows_ = NewTextBox(page1, "Text9");
    columns_ = NewTextBox(page1, "Text10");
    auto* next1 = NewButton(page1, "Command7", "&Next >>");
    auto* g1 = new QGridLayout(page1);
    g1->addWidget(Note("Enter the number of Rows and Columns in your Table.  You can change the number of rows and "
                       "columns while you are inputting the cell contents later on.",
                       page1),
                  0, 0, 1, 2);
    g1->addWidget(NewCaption(page1, "# of Rows:", rows_), 1, 0);
    g1->addWidget(rows_, 1, 1);
    g1->addWidget(NewCaption(page1, "# of Columns:", columns_), 2, 0);
    g1->addWidget(columns_, 2, 1);
    g1->setRowStretch(3, 1);
    g1->addWidget(next1, 4, 1, Qt::AlignRight);

    // Step 2: caption and border.
    auto* page2 = new QWidget(pages_);
    page2->setObjectName("Picture2");
    auto* captionFrame = new QGroupBox("Table Caption", page2);
    caption_ = NewTextBox(captionFrame, "Text1");
    above_ = new QRadioButton("Put the caption above the table", captionFrame);
    above_->setObjectName("Option1");
    below_ = new QRadioButton("Put the caption below the table", captionFrame);
    below_->setObjectName("Option2");
    auto* cf = new QVBoxLayout(captionFrame);
    cf->addWidget(Note("If you wish to have a caption to describe the table's contents, type it below:", captionFrame));
    cf->addWidget(caption_);
    cf->addWidget(above_);
    cf->addWidget(below_);
    auto* borderFrame = new QGroupBox(page2);
    border_ = NewCheckBox(borderFrame, "Check1", "Border");
    // The border size offers 1 to 10 but stays editable, so any text may reach borderSize_.
    auto* borderSize = NewEditableCombo(borderFrame, "Combo1", Numbers(1, 10), PressDefaultButton(this));
    // The wizard reads the border size from the combo's current text, and the single page reads it
    // from a text box. Callers use only this function, so fields() needs no branch.
    borderSize_ = [borderSize] { return borderSize->currentText(); };
    // Kept separately for enabling and focusing. Unlike the single page, the wizard does not put
    // this combo in borderInputs_.
    borderSizeInput_ = borderSize;
    auto* bf = new QGridLayout(borderFrame);
    bf->addWidget(Note("If you wish to have borders around your table and table cells, specify below:", borderFrame),
                  0, 0, 1, 3);
    bf->addWidget(border_, 1, 0);
    bf->addWidget(NewCaption(borderFrame, "Border Size:", borderSize), 1, 1);
    bf->addWidget(borderSize, 1, 2);
    auto* previous2 = NewButton(page2, "Command8", "<< &Previous");
    auto* next2 = NewButton(page2, "Command3", "&Next >>");
    auto* g2 = new QGridLayout(page2);
    g2->addWidget(captionFrame, 0, 0, 1, 2);
    g2->addWidget(borderFrame, 1, 0, 1, 2);
    g2->addWidget(previous2, 2, 0, Qt::AlignLeft);
    g2->addWidget(next2, 2, 1, Qt::AlignRight);

    // Step 3: dimensions and spacing.
    auto* page3 = new QWidget(pages_);
    page3->setObjectName("Picture3");
    auto* dimensions = new QGroupBox("Enter the dimensions of the table", page3);
    width_ = NewEditableCombo(dimensions, "Combo3", Percentages(), PressDefaultButton(this));
    height_ = NewEditableCombo(dimensions, "Combo4", Percentages(), PressDefaultButton(this));
    auto* df = new QGridLayout(dimensions);
    df->addWidget(NewCaption(dimensions, "Table Width (specified in pixels or percentage of browser width):", width_),
                  0, 0);
    df->addWidget(width_, 0, 1);
    df->addWidget(NewCaption(dimensions, "Table Height (specified in pixels or percentage of browser height):", height_),
                  1, 0);
    df->addWidget(height_, 1, 1);
    auto* spacingFrame = new QGroupBox(page3);
    spacing_ = NewTextBox(spacingFrame, "Text2");
    padding_ = NewTextBox(spacingFrame, "Text3");
    auto* sf = new QGridLayout(spacingFrame);
    sf->addWidget(Note("Cell Spacing is the amount of space between each cell.", spacingFrame), 0, 0, 1, 2);
    sf->addWidget(NewCaption(spacingFrame, "Cell Spacing (specified in pixels):", spacing_), 1, 0);
    sf->addWidget(spacing_, 1, 1);
    sf->addWidget(Note("Cell Padding is the amount of space between the cell borders and the cell contents.",
                       spacingFrame),
                  2, 0, 1, 2);
    sf->addWidget(NewCaption(spacingFrame, "Cell Padding (specified in pixels):", padding_), 3, 0);
    sf->addWidget(padding_, 3, 1);
    auto* previous3 = NewButton(page3, "Command6", "<< &Previous");
    auto* next3 = NewButton(page3, "Command4", "&Next >>");
    auto* g3 = new QGridLayout(page3);
    g3->addWidget(dimensions, 0, 0, 1, 2);
    g3->addWidget(spacingFrame, 1, 0, 1, 2);
    g3->addWidget(previous3, 2, 0, Qt::AlignLeft);
    g3->addWidget(next3, 2, 1, Qt::AlignRight);

    // Step 4: colours.
    auto* page4 = new QWidget(pages_);
    page4->setObjectName("Picture4");
    auto* colors = new QGroupBox("Table Colors", page4);
    bgColor_ = colorBox("Text4");
    borderColor_ = colorBox("Text5");
    borderColorLight_ = colorBox("Text7");
    borderColorDark_ = colorBox("Text8");
    auto* cg = new QGridLayout(colors);
    cg->addWidget(Note("Specify the table colors below.  BorderColorLight and BorderColorDark are very specific "
                       "settings that you will most likely not need to specify.",
                       colors),
                  0, 0, 1, 3);
    cg->addWidget(new QLabel("Pick", colors), 1, 2, Qt::AlignCenter);
    // Rows start at 2 because row 0 holds the note and row 1 the "Pick" heading. With four colours
    // the rows run 2 to 5, and the returned 6 places the footnote directly beneath them.
    const int r = addColorRows(colors, cg, 2,
                               {{"Background Color:", bgColor_, "Label15", false},
                                {"*Border Color:", borderColor_, "Label16", true},
                                {"*BorderColorLight:", borderColorLight_, "Label17", true},
                                {"*BorderColorDark:", borderColorDark_, "Label18", true}});
    cg->addWidget(new QLabel("* Only supported by Internet Explorer", colors), r, 0, 1, 3);
    auto* previous4 = NewButton(page4, "Command5", "<< &Previous");
    // The last page's "Next" button finishes the dialog rather than moving to another step.
    auto* finishButton = NewButton(page4, "Command1", "&Next >>");
    auto* g4 = new QGridLayout(page4);
    g4->addWidget(colors, 0, 0, 1, 2);
    g4->addWidget(previous4, 1, 0, Qt::AlignLeft);
    g4->addWidget(finishButton, 1, 1, Qt::AlignRight);

    // The pages are added in step order, so step n is stack index n − 1, as showStep relies on.
    for (QWidget* page : {page1, page2, page3, page4}) pages_->addWidget(page);
    // Indexed by step − 1 in showStep. The order must match the pages, with the finishing button
    // at index 3.
    nextButtons_ = {next1, next2, next3, finishButton};
    connect(next1, &QPushButton::clicked, this, [this] { showStep(2); });
    connect(previous2, &QPushButton::clicked, this, [this] { showStep(1); });
    connect(next2, &QPushButton::clicked, this, [this] { showStep(3); });
    connect(previous3, &QPushButton::clicked, this, [this] { showStep(2); });
    connect(next3, &QPushButton::clicked, this, [this] { showStep(4); });
    connect(previous4, &QPushButton::clicked, this, [this] { showStep(3); });
    connect(finishButton, &QPushButton::clicked, this, &TableSizeDialog::finish);

    auto* labels = new QHBoxLayout;
    labels->addWidget(stepLabel_);
    labels->addWidget(noteLabel_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labels);
    layout->addWidget(pages_);
}

// Lays out one label, box and swatch per colour, starting at the given grid row, and returns the
// first row left free. Every row flagged as border has all three of its widgets added to
// borderInputs_, so the Border box enables or disables them together.
int TableSizeDialog::addColorRows(QGroupBox* colors, QGridLayout* grid, int row, std::initializer_list<ColorRow> rows) {
    for (const ColorRow& color : rows) {
        QLabel* label = NewCaption(colors, color.caption, color.box);
        PickSwatch* s = swatch(color.swatch, color.box);
        // colorBox and swatch create their widgets with the dialog as parent; here they are moved
        // into the colour group box.
        color.box->setParent(colors);
        s->setParent(colors);
        grid->addWidget(label, row, 0);
        grid->addWidget(color.box, row, 1);
        grid->addWidget(s, row, 2);
        // This appends rather than assigns, keeping any border-size widgets already in
        // borderInputs_ on the single page.
        if (color.border) borderInputs_.insert(borderInputs_.end(), {label, color.box, s});
        ++row;
    }
    return row;
}

void TableSizeDialog::buildSinglePage() {
    auto* page = new QWidget(this);
    page->setObjectName("Picture5");

    rows_ = NewTextBox(page, "Text12");
    columns_ = NewTextBox(page, "Text11");
    border_ = NewCheckBox(page, "Check2", "Border");
    QLineEdit* borderSize = NewTextBox(page, "Text13");
    // The single page keeps its border size in a plain text box with no suggested values.
    borderSize_ = [borderSize] { return borderSize->text(); };
    borderSizeInput_ = borderSize;
    QLabel* borderSizeLabel = NewCaption(page, "Border Size:", borderSize);
    // This assignment must come before addColorRows, which appends the border colour widgets.
    // Running it afterwards would drop them from the Border toggle.
    borderInputs_ = {borderSizeLabel, borderSize};
    spacing_ = NewTextBox(page, "Text14");
    padding_ = NewTextBox(page, "Text15");
    width_ = NewEditableCombo(page, "Combo5", Percentages(), PressDefaultButton(this));
    height_ = NewEditableCombo(page, "Combo2", Percentages(), PressDefaultButton(this));

    auto* size = new QGridLayout;
    size->addWidget(new QLabel("Enter the number of Rows and Columns in your Table:", page), 0, 0, 1, 4);
    size->addWidget(NewCaption(page, "# of Rows:", rows_), 1, 0);
    size->addWidget(rows_, 1, 1);
    size->addWidget(NewCaption(page, "# of Columns:", columns_), 1, 2);
    size->addWidget(columns_, 1, 3);
    size->addWidget(border_, 2, 0);
    size->addWidget(borderSizeLabel, 2, 2);
    size->addWidget(borderSize, 2, 3);
    size->addWidget(NewCaption(page, "Cell Spacing:", spacing_), 3, 0);
    size->addWidget(spacing_, 3, 1);
    size->addWidget(NewCaption(page, "Cell Padding:", padding_), 3, 2);
    size->addWidget(padding_, 3, 3);
    size->addWidget(NewCaption(page, "Table Width:", width_), 4, 0);
    size->addWidget(width_, 4, 1);
    size->addWidget(NewCaption(page, "Table Height:", height_), 4, 2);
    size->addWidget(height_, 4, 3);

    auto* captionFrame = new QGroupBox("Table Caption", page);
    caption_ = NewTextBox(captionFrame, "Text16");
    above_ = new QRadioButton("Align Top", captionFrame);
    above_->setObjectName("Option3");
    below_ = new QRadioButton("Align Bottom", captionFrame);
    below_->setObjectName("Option4");
    auto* cf = new QVBoxLayout(captionFrame);
    cf->addWidget(caption_);
    cf->addWidget(above_);
    cf->addWidget(below_);

    auto* colors = new QGroupBox("Table Colors", page);
    bgColor_ = colorBox("Text17");
    borderColor_ = colorBox("Text18");
    borderColorLight_ = colorBox("Text19");
    borderColorDark_ = colorBox("Text20");
    auto* cg = new QGridLayout(colors);
    cg->addWidget(new QLabel("Pick", colors), 0, 2, Qt::AlignCenter);
    // The returned row is unused because nothing follows the colour rows on this page.
    addColorRows(colors, cg, 1,
                 {{"Background Color:", bgColor_, "Label35", false},
                  {"Border Color:", borderColor_, "Label36", true},
                  {"BorderColorLight:", borderColorLight_, "Label37", true},
                  {"BorderColorDark:", borderColorDark_, "Label38", true}});

    auto* continueButton = NewButton(page, "Command9", "Co&ntinue...");
    // Enter on the single page presses Continue and finishes the dialog.
    continueButton->setDefault(true);
    auto* cancel = NewButton(page, "Command2", "&Cancel");
    connect(continueButton, &QPushButton::clicked, this, &TableSizeDialog::finish);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continueButton);
    buttons->addWidget(cancel);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(size);
    pageLayout->addWidget(captionFrame);
    pageLayout->addWidget(colors);
    pageLayout->addLayout(buttons);

    // The page fills the dialog from its top-left corner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
}

void TableSizeDialog::connectInputs() {
    // Toggling Border enables or disables every dependent input and the border size together.
    // Switching it on also moves focus to the size.
    connect(border_, &QCheckBox::toggled, this, [this](bool on) {
        setBorderInputsEnabled(on);
        if (on) borderSizeInput_->setFocus();
    });
    // The above/below choices make sense only with a caption, so emptying the caption disables
    // both. Whatever choice was made is kept, and fields() still reports it.
    connect(caption_, &QLineEdit::textChanged, this, [this](const QString& text) {
        above_->setEnabled(!text.isEmpty());
        below_->setEnabled(!text.isEmpty());
    });
}

void TableSizeDialog::setBorderInputsEnabled(bool enabled) {
    // On the single page the border size is in borderInputs_ too, so it is set twice to the same
    // state.
    borderSizeInput_->setEnabled(enabled);
    for (QWidget* w : borderInputs_) w->setEnabled(enabled);
}

// Expects a step from 1 to 4, since it indexes the pages and nextButtons_ by step − 1.
// TableWizardStepAt supplies the step's label text, note and the object name of the widget to
// focus.
void TableSizeDialog::showStep(int step) {
    step_ = step;
    const TableWizardStep& s = TableWizardStepAt(step);
    pages_->setCurrentIndex(step - 1);
    stepLabel_->setText(s.stepLabel);
    noteLabel_->setText(s.note);
    // Enter on a page goes on to the next step.
    nextButtons_[static_cast<std::size_t>(step - 1)]->setDefault(true);
    // The focus widget is looked up by object name on the current page only. If no child has that
    // name, focus stays where it was.
    if (auto* focus = pages_->currentWidget()->findChild<QWidget*>(s.focus)) focus->setFocus();
}

// Copies every input as raw text or check state, with no trimming or validation. Caption placement
// is reported as two separate flags, so neither or both may be false.
TableSizeFields TableSizeDialog::fields() const {
    TableSizeFields f;
    f.rows = Text(rows_);
    f.columns = Text(columns_);
    f.caption = Text(caption_);
    f.captionAbove = above_->isChecked();
    f.captionBelow = below_->isChecked();
    f.border = border_->isChecked();
    // This goes through borderSize_ so the same line serves the combo of the wizard and the text
    // box of the single page.
    f.borderSize = borderSize_().toStdString();
    f.width = width_->currentText().toStdString();
    f.height = height_->currentText().toStdString();
    f.cellSpacing = Text(spacing_);
    f.cellPadding = Text(padding_);
    f.bgColor = Text(bgColor_);
    f.borderColor = Text(borderColor_);
    f.borderColorLight = Text(borderColorLight_);
    f.borderColorDark = Text(borderColorDark_);
    return f;
}

// BuildTableSettings returns either an error message or the finished settings.
void TableSizeDialog::finish() {
    auto result = BuildTableSettings(fields());
    // On a message the user is told and the dialog stays open with every input unchanged, so the
    // entry can be corrected.
    if (const auto* message = std::get_if<std::string>(&result)) {
        ctx_.messages().say(*message);
        return;
    }
    // The settings are stored in the shared context before accept(), so they are already in place
    // when the dialog's caller resumes.
    ctx_.makers.tableSettings = std::get<TableSettings>(result);
    accept();
}

}  // namespace quillane
