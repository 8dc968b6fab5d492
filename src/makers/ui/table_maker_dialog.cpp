/*
 * Edits a table's cell texts and per-cell formatting in a grid, then hands the texts on to be
 * inserted or previewed. texts_ holds text for every possible cell up to kMaxTableRows by
 * kMaxTableColumns, while the grid shows only the current size, so shrinking and regrowing keeps
 * the text. Cell formats live in ctx_.makers.cellProperties. Selecting a single cell loads its
 * format into the property inputs, and every edit of an input is stored for the whole selected
 * block. loading_ is raised whenever the dialog itself writes to the inputs, the cell text or the
 * grid, so that those writes are not stored back as user edits.
 */
#include "makers/ui/table_maker_dialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "builders/color_choice.h"
#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "makers/cell_text.h"
#include "makers/table_count.h"
#include "makers/table_maker.h"
#include "makers/table_preview.h"
#include "makers/ui/pick_swatch.h"
#include "platform/qt/widget_twips.h"

namespace quillane {

namespace {

// Sizes of the grid's data lines in twips, as opened and as the scroll bars
// allow them.
constexpr int kRowHeight = 600;
// The opening column width equals kMaxColumnWidth, so the column bar starts at its far end. The
// opening row height of 600 lies inside 100 to 1000.
constexpr int kColumnWidth = 2500;
constexpr int kMinRowHeight = 100;
constexpr int kMaxRowHeight = 1000;
constexpr int kMinColumnWidth = 350;
constexpr int kMaxColumnWidth = 2500;
// The background and three border colour boxes are limited to six characters. The font colour box
// is created with 0 and so has no limit.
constexpr int kCellColorLength = 6;

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

TableMakerDialog::TableMakerDialog(AppContext& ctx, QWidget* parent)
    : MakerDialog(ctx, parent),
      texts_(kMaxTableRows, std::vector<std::string>(kMaxTableColumns)) {
    setObjectName("HTMLTable");
    setWindowTitle("Table Maker");
    buildControls();

    // setGridSize must run before makeCurrent, because makeCurrent ignores cells outside the grid.
    const TableGridSize size = OpenTableGrid(ctx_.makers.tableSettings);
    setGridSize(size.rows, size.columns);
    makeCurrent(1, 1);

    // The three border colour rows are enabled only when the table has a border attribute. The
    // background colour row is never put in borderColorInputs_.
    const bool bordered = !ctx_.makers.tableSettings.borderAttr.empty();
    for (QWidget* w : borderColorInputs_) w->setEnabled(bordered);
}

EditableComboBox* TableMakerDialog::propertyCombo(const char* name, CellProperty property, const QStringList& items) {
    EditableComboBox* combo = NewEditableCombo(this, name, items);
    // Every input registered in inputs_ is connected by the loop at the end of buildControls, so
    // all inputs must be created before that loop runs.
    inputs_.push_back({.property = property, .combo = combo});
    return combo;
}

QLineEdit* TableMakerDialog::propertyBox(const char* name, CellProperty property, int maxLength) {
    QLineEdit* box = NewTextBox(this, name);
    if (maxLength > 0) box->setMaxLength(maxLength);
    inputs_.push_back({.property = property, .box = box});
    return box;
}

PickSwatch* TableMakerDialog::swatchFor(const char* name, QLineEdit* box) {
    auto* swatch = new PickSwatch(this);
    swatch->setObjectName(name);
    // The swatch is attached to each input holding this box. loadProperties and storeProperty
    // recolour it through input.swatch.
    for (PropertyInput& input : inputs_)
        if (input.box == box) input.swatch = swatch;
    connect(swatch, &PickSwatch::clicked, this, [this, swatch, box] { PickColorInto(ctx_, swatch, box); });
    return swatch;
}

void TableMakerDialog::buildControls() {
    grid_ = new QTableWidget(this);
    grid_->setObjectName("Grid1");
    // Cells are never edited in place. Text goes through cellText_, and typed characters are
    // redirected by eventFilter.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setMinimumSize(480, 300);
    // Key presses on the grid and on the text box reach eventFilter, which handles Enter and typed
    // characters.
    grid_->installEventFilter(this);

    cellText_ = NewTextBox(this, "Text7");
    cellText_->installEventFilter(this);

    // The cell properties.
    EditableComboBox* rowSpan = propertyCombo("Combo6", CellProperty::RowSpan, Numbers(1, 10));
    EditableComboBox* colSpan = propertyCombo("Combo5", CellProperty::ColSpan, Numbers(1, 10));
    EditableComboBox* align = propertyCombo("Combo2", CellProperty::Align, {"Left", "Right", "Center"});
    EditableComboBox* vAlign = propertyCombo("Combo1", CellProperty::VAlign, {"Top", "Bottom", "Middle"});
    QLineEdit* bgColor = propertyBox("Text1", CellProperty::BgColor, kCellColorLength);
    QLineEdit* borderColor = propertyBox("Text2", CellProperty::BorderColor, kCellColorLength);
    QLineEdit* borderLight = propertyBox("Text3", CellProperty::BorderColorLight, kCellColorLength);
    QLineEdit* borderDark = propertyBox("Text8", CellProperty::BorderColorDark, kCellColorLength);
    QCheckBox* header = NewCheckBox(this, "Check2", "Table Header");
    inputs_.push_back({.property = CellProperty::Header, .check = header});
    EditableComboBox* fontFace = propertyCombo("Combo3", CellProperty::FontFace, QFontDatabase::families());
    EditableComboBox* fontSize = propertyCombo("Combo4", CellProperty::FontSize, Numbers(1, 7));
    QLineEdit* fontColor = propertyBox("Text6", CellProperty::FontColor, 0);
    // Hidden copies of the span inputs, kept for the names they had.
    QLineEdit* colSpanCopy = propertyBox("Text4", CellProperty::ColSpan, 0);
    QLineEdit* rowSpanCopy = propertyBox("Text5", CellProperty::RowSpan, 0);
    colSpanCopy->hide();
    rowSpanCopy->hide();

    PickSwatch* bgSwatch = swatchFor("Label6", bgColor);
    PickSwatch* borderSwatch = swatchFor("Label5", borderColor);
    PickSwatch* lightSwatch = swatchFor("Label4", borderLight);
    PickSwatch* darkSwatch = swatchFor("Label3", borderDark);
    PickSwatch* fontSwatch = swatchFor("Label21", fontColor);

    auto* properties = new QGroupBox("Cell Properties", this);
    auto* pg = new QGridLayout(properties);
    pg->addWidget(NewCaption(this, "Row Span:", rowSpan), 0, 0);
    pg->addWidget(rowSpan, 0, 1);
    pg->addWidget(NewCaption(this, "Column Span:", colSpan), 1, 0);
    pg->addWidget(colSpan, 1, 1);
    pg->addWidget(NewCaption(this, "Horizontal Align:", align), 2, 0);
    pg->addWidget(align, 2, 1);
    pg->addWidget(NewCaption(this, "Vertical Align:", vAlign), 3, 0);
    pg->addWidget(vAlign, 3, 1);
    pg->addWidget(new QLabel("Pick", this), 4, 2, Qt::AlignCenter);
    struct ColorRow {
        const char* caption;
        QLineEdit* box;
        PickSwatch* swatch;
        bool border;
    };
    const ColorRow colors[] = {{"Background Color:", bgColor, bgSwatch, false},
                               {"Border Color:", borderColor, borderSwatch, true},
                               {"BorderColorLight:", borderLight, lightSwatch, true},
                               {"BorderColorDark:", borderDark, darkSwatch, true}};
    // The colour rows start under the Pick heading on row 4. After the four colours, the header
    // check box lands on row 9.
    int row = 5;
    for (const ColorRow& c : colors) {
        QLabel* label = NewCaption(this, c.caption, c.box);
        pg->addWidget(label, row, 0);
        pg->addWidget(c.box, row, 1);
        pg->addWidget(c.swatch, row, 2);
        // The caption, box and swatch of each border row are gathered so that the constructor can
        // enable or disable them together.
        if (c.border) borderColorInputs_.insert(borderColorInputs_.end(), {label, c.box, c.swatch});
        ++row;
    }
    pg->addWidget(header, row, 0, 1, 3);

    auto* font = new QGroupBox("Font", this);
    auto* fg = new QGridLayout(font);
    fg->addWidget(NewCaption(this, "Name:", fontFace), 0, 0);
    fg->addWidget(fontFace, 0, 1, 1, 2);
    fg->addWidget(NewCaption(this, "Size:", fontSize), 1, 0);
    fg->addWidget(fontSize, 1, 1, 1, 2);
    fg->addWidget(NewCaption(this, "Color:", fontColor), 2, 0);
    fg->addWidget(fontColor, 2, 1);
    fg->addWidget(fontSwatch, 2, 2);

    // The table's size and the grid's line sizes.
    auto* sizeFrame = new QGroupBox("Change size of Table:", this);
    rowsBox_ = NewTextBox(sizeFrame, "Text9");
    columnsBox_ = NewTextBox(sizeFrame, "Text10");
    auto* sg = new QGridLayout(sizeFrame);
    sg->addWidget(NewCaption(sizeFrame, "Rows:", rowsBox_), 0, 0);
    sg->addWidget(rowsBox_, 0, 1);
    sg->addWidget(NewCaption(sizeFrame, "Columns:", columnsBox_), 1, 0);
    sg->addWidget(columnsBox_, 1, 1);

    columnWidth_ = new QScrollBar(Qt::Horizontal, this);
    columnWidth_->setObjectName("HScroll1");
    columnWidth_->setRange(kMinColumnWidth, kMaxColumnWidth);
    columnWidth_->setSingleStep(50);
    columnWidth_->setPageStep(200);
    columnWidth_->setValue(kColumnWidth);
    columnWidth_->setToolTip("Column width");
    rowHeight_ = new QScrollBar(Qt::Vertical, this);
    rowHeight_->setObjectName("VScroll1");
    rowHeight_->setRange(kMinRowHeight, kMaxRowHeight);
    rowHeight_->setSingleStep(10);
    rowHeight_->setPageStep(50);
    rowHeight_->setValue(kRowHeight);
    rowHeight_->setToolTip("Row height");

    auto* done = NewButton(this, "Command1", "&Done");
    done->setDefault(true);
    auto* cancel = NewButton(this, "Command2", "&Cancel");
    auto* previewButton = NewButton(this, "Command3", "&Preview Table");
    auto* image = NewButton(this, "Command4", "&Insert Image...");
    QPushButton* help = addHelpButton();

    // Layout: the grid with its size bars on the left, the cell text below
    // it; properties and buttons on the right.
    auto* gridArea = new QGridLayout;
    gridArea->addWidget(grid_, 0, 0);
    gridArea->addWidget(rowHeight_, 0, 1);
    gridArea->addWidget(columnWidth_, 1, 0);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(NewCaption(this, "Cell Text:", cellText_));
    textRow->addWidget(cellText_, 1);
    textRow->addWidget(image);
    auto* left = new QVBoxLayout;
    left->addLayout(gridArea, 1);
    left->addLayout(textRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(done);
    buttons->addWidget(cancel);
    buttons->addWidget(previewButton);
    buttons->addWidget(help);
    auto* right = new QVBoxLayout;
    right->addWidget(properties);
    right->addWidget(font);
    right->addWidget(sizeFrame);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Every change of a property input is stored at once.
    for (const PropertyInput& input : inputs_) {
        if (input.combo) {
            EditableComboBox* combo = input.combo;
            // Text typed into a combo is stored as Typed, and StoreCellProperty decides which
            // cells it reaches.
            connect(combo, &QComboBox::editTextChanged, this, [this, input](const QString& text) {
                storeProperty(input, text, PropertyEdit::Typed);
            });
            // Only an item taken from the list reaches the block; typed text,
            // even an item's, stays in the current cell however the box is left.
            connect(combo, &EditableComboBox::chosen, this, [this, input, combo](int index) {
                storeProperty(input, combo->itemText(index), PropertyEdit::Picked);
            });
            // Enter in any property combo finishes the table, the same as Done.
            connect(combo, &EditableComboBox::enterPressed, this, &TableMakerDialog::finishTable);
        } else if (input.box) {
            connect(input.box, &QLineEdit::textChanged, this,
                    [this, input](const QString& text) { storeProperty(input, text, PropertyEdit::Typed); });
        } else if (input.check) {
            connect(input.check, &QCheckBox::toggled, this, [this, input](bool on) {
                // The check box stores "1" or "0". loadProperties checks it only when
                // format.header is 1.
                storeProperty(input, on ? "1" : "0", PropertyEdit::Picked);
            });
        }
    }

    // Both a move of the current cell and a change of selection refresh the cell text. gridMoved
    // loads properties only for a single cell.
    connect(grid_, &QTableWidget::currentCellChanged, this, &TableMakerDialog::gridMoved);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &TableMakerDialog::gridMoved);
    connect(grid_, &QTableWidget::cellClicked, this, &TableMakerDialog::focusCellText);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TableMakerDialog::focusCellText);
    connect(cellText_, &QLineEdit::textChanged, this, &TableMakerDialog::cellTextChanged);
    // Each keystroke in the size boxes resizes at once. Text that ReadTableCount reads as Default
    // is ignored.
    connect(rowsBox_, &QLineEdit::textChanged, this, [this](const QString& text) { resizeTable(true, text); });
    connect(columnsBox_, &QLineEdit::textChanged, this, [this](const QString& text) { resizeTable(false, text); });
    connect(columnWidth_, &QScrollBar::valueChanged, this, &TableMakerDialog::applyColumnWidth);
    connect(rowHeight_, &QScrollBar::valueChanged, this, &TableMakerDialog::applyRowHeight);
    connect(done, &QPushButton::clicked, this, &TableMakerDialog::finishTable);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(previewButton, &QPushButton::clicked, this, &TableMakerDialog::preview);
    connect(image, &QPushButton::clicked, this, &TableMakerDialog::insertImage);
}

// The grid counts from 0 and the dialog counts from 1, so with no current cell these return 0.
int TableMakerDialog::currentRow() const { return grid_->currentRow() + 1; }
int TableMakerDialog::currentColumn() const { return grid_->currentColumn() + 1; }

CellBlock TableMakerDialog::selectedBlock() const {
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    // With no selection, the block is just the current cell.
    if (ranges.isEmpty()) return {currentRow(), currentRow(), currentColumn(), currentColumn()};
    // The block is the bounding box of all ranges. Ranges over rows 1 to 2 and rows 4 to 5 give a
    // block of rows 1 to 5.
    CellBlock block{ranges[0].topRow() + 1, ranges[0].bottomRow() + 1, ranges[0].leftColumn() + 1,
                    ranges[0].rightColumn() + 1};
    for (const QTableWidgetSelectionRange& r : ranges) {
        block.firstRow = std::min(block.firstRow, r.topRow() + 1);
        block.lastRow = std::max(block.lastRow, r.bottomRow() + 1);
        block.firstColumn = std::min(block.firstColumn, r.leftColumn() + 1);
        block.lastColumn = std::max(block.lastColumn, r.rightColumn() + 1);
    }
    return block;
}

CellTextGrid TableMakerDialog::cellTexts() const {
    CellTextGrid out;
    // Only the shown rows, and the shown columns of each row, are copied. A 3 by 2 grid gives
    // three rows of two strings each.
    for (int row = 0; row < grid_->rowCount(); ++row)
        out.emplace_back(texts_[row].begin(), texts_[row].begin() + grid_->columnCount());
    return out;
}

void TableMakerDialog::setGridSize(int rows, int columns) {
    // loading_ keeps gridMoved quiet while the counts change, since changing them can move the
    // current cell.
    loading_ = true;
    grid_->setRowCount(rows);
    grid_->setColumnCount(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Existing items are kept. New cells take their text from texts_, so text typed before
            // a shrink comes back when the grid grows.
            if (grid_->item(row, column)) continue;
            auto* item = new QTableWidgetItem(QString::fromStdString(texts_[row][column]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid_->setItem(row, column, item);
        }
    }
    // The header row and column number the data lines.
    grid_->setVerticalHeaderLabels(Numbers(1, rows));
    grid_->setHorizontalHeaderLabels(Numbers(1, columns));
    // New rows and columns take the sizes currently on the bars.
    applyRowHeight(rowHeight_->value());
    applyColumnWidth(columnWidth_->value());
    loading_ = false;
}

void TableMakerDialog::applyRowHeight(int twips) {
    // The bar value is in twips and is converted to pixels on this widget's vertical axis for
    // every row.
    const int pixels = TwipsToPixelsY(*this, twips);
    for (int row = 0; row < grid_->rowCount(); ++row) grid_->setRowHeight(row, pixels);
}

void TableMakerDialog::applyColumnWidth(int twips) {
    const int pixels = TwipsToPixelsX(*this, twips);
    for (int column = 0; column < grid_->columnCount(); ++column) grid_->setColumnWidth(column, pixels);
}

void TableMakerDialog::makeCurrent(int row, int column) {
    // Cells outside the grid are ignored, so the call does nothing on an empty grid.
    if (row < 1 || row > grid_->rowCount() || column < 1 || column > grid_->columnCount()) return;
    grid_->setCurrentCell(row - 1, column - 1);
    gridMoved();
}

void TableMakerDialog::gridMoved() {
    if (loading_) return;
    const int row = currentRow();
    const int column = currentColumn();
    // A row or column of 0 means there is no current cell.
    if (row < 1 || column < 1) return;
    const QString text = QString::fromStdString(texts_[row - 1][column - 1]);
    loading_ = true;
    // Left alone when it already shows the cell, so that the caret stays.
    if (cellText_->text() != text) cellText_->setText(text);
    loading_ = false;
    // For a block, the inputs keep their values, so the next edit applies to the whole block.
    if (selectedBlock().singleCell()) loadProperties();
}

void TableMakerDialog::loadProperties() {
    // at() takes the 1-based row and column.
    const CellFormat& format = ctx_.makers.cellProperties.at(currentRow(), currentColumn());
    loading_ = true;
    for (const PropertyInput& input : inputs_) {
        const QString value = QString::fromStdString(CellPropertyText(format, input.property));
        if (input.combo) input.combo->setEditText(value);
        if (input.box) input.box->setText(value);
        // The check box follows format.header rather than the property text.
        if (input.check) input.check->setChecked(format.header == 1);
        // The swatch is recoloured from its own box after that box was filled, so the swatch
        // always matches the box's text.
        if (input.swatch) input.swatch->setColor(HexColorToRGB(input.box->text().toStdString()));
    }
    loading_ = false;
}

void TableMakerDialog::storeProperty(const PropertyInput& input, const QString& value, PropertyEdit how) {
    if (loading_) return;
    // An edit applies to the whole selected block, and the current cell is passed along with it.
    const CellBlock block = selectedBlock();
    const std::string text = value.toStdString();
    StoreCellProperty(ctx_.makers.cellProperties, input.property, text, how, block, currentRow(), currentColumn());
    // Only an edit of a single cell recolours the swatch.
    if (input.swatch && block.singleCell()) input.swatch->setColor(HexColorToRGB(text));
}

void TableMakerDialog::cellTextChanged(const QString& text) {
    if (loading_) return;
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 1 || column < 1) return;
    const std::string bytes = text.toStdString();
    // Text that CellTextFits rejects is not stored. A message is shown, and the box reverts to the
    // stored text under loading_ so that the revert is not handled as an edit.
    if (!CellTextFits(bytes)) {
        ctx_.messages().say(kCellTextTooLongMessage);
        // The box goes back to what the cell holds.
        loading_ = true;
        cellText_->setText(QString::fromStdString(texts_[row - 1][column - 1]));
        loading_ = false;
        return;
    }
    setCellText(row, column, bytes);
}

void TableMakerDialog::setCellText(int row, int column, const std::string& text) {
    texts_[row - 1][column - 1] = text;
    // texts_ is the record of the cell texts, and the grid item only mirrors it.
    if (QTableWidgetItem* item = grid_->item(row - 1, column - 1)) item->setText(QString::fromStdString(text));
}

void TableMakerDialog::collapseSelection() {
    // This runs on every key press in the text box. A block selection shrinks to the current cell,
    // so any later property edits reach only that cell.
    if (selectedBlock().singleCell()) return;
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid())
        grid_->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void TableMakerDialog::moveDown() {
    // On the last row, Enter leaves the current cell where it is.
    if (currentRow() < grid_->rowCount()) makeCurrent(currentRow() + 1, currentColumn());
}

void TableMakerDialog::focusCellText() {
    cellText_->setFocus();
    // The caret goes to the end, so typing appends to the cell's text.
    cellText_->setCursorPosition(cellText_->text().length());
}

bool TableMakerDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here, and every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress) return MakerDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == cellText_) {
        collapseSelection();
        if (IsEnter(key)) {
            moveDown();
            return true;
        }
    } else if (watched == grid_) {
        if (IsEnter(key)) {
            moveDown();
            return true;
        }
        // A character typed on the grid starts the cell's text anew.
        const QString typed = key->text();
        // Shortcuts with Ctrl, Alt or Meta are left to the grid.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
            cellText_->setFocus();
            // Setting the text fires cellTextChanged, which replaces the current cell's old text
            // with the typed character.
            cellText_->setText(typed);
            cellText_->setCursorPosition(typed.length());
            return true;
        }
    }
    return MakerDialog::eventFilter(watched, event);
}

void TableMakerDialog::resizeTable(bool rows, const QString& text) {
    const TableCount count = ReadTableCount(text.toStdString());
    if (count.kind == TableCountKind::Default) return;
    // A refused count shows the row or column limit message and leaves the size unchanged.
    if (Refused(count)) {
        ctx_.messages().say(rows ? kMaxTableRowsMessage : kMaxTableColumnsMessage);
        return;
    }
    TableSettings& settings = ctx_.makers.tableSettings;
    (rows ? settings.rows : settings.columns) = static_cast<std::int16_t>(count.value);
    setGridSize(settings.rows, settings.columns);
    // The current cell returns to 1,1 because the old one may no longer be in the grid.
    makeCurrent(1, 1);
}

void TableMakerDialog::insertImage() {
    if (std::optional<std::string> tag = BrowseCellImage(ctx_)) {
        // The tag is inserted at the caret. The insert fires cellTextChanged, which stores the new
        // text in the current cell.
        cellText_->insert(QString::fromStdString(*tag));
        cellText_->setFocus();
    }
}

void TableMakerDialog::finishTable() {
    // cellTexts trims to the shown size, so text left in hidden rows or columns is not inserted.
    InsertTable(ctx_, cellTexts());
    accept();
}

// The preview uses the same trimmed texts and leaves the dialog open.
void TableMakerDialog::preview() { PreviewTable(ctx_, cellTexts()); }

}  // namespace quillane
