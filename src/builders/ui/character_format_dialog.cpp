/*
 * Builds the Format Characters dialog: font face, colour, size and position, plus one check box
 * per entry of kCharacterStyles. The first kPhysicalStyleCount boxes go in the Physical frame, the
 * rest in a five-row grid in the Logical frame. ok() turns fields() into open and close tags and
 * InsertTag wraps the selection in them. Because of ClearTagMode, EditTagMode is cleared however
 * the dialog closes. EditFontTag is the same dialog with face, size and colour preloaded from a
 * FONT tag.
 */
#include "builders/ui/character_format_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/color_choice.h"
#include "builders/ui/color_box.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"
#include "context/app_context.h"
#include "editor/document_view.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

// Converts as UTF-8 with an explicit length, so the view needs no terminator.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

template <typename List>
QStringList Texts(const List& items) {
    QStringList out;
    for (std::string_view item : items) out << Text(item);
    return out;
}

// The typed text of an editable combo, read through its line edit; this needs an editable combo,
// since otherwise there is no line edit.
std::string ComboBytes(const QComboBox* combo) { return LineEditBytes(combo->lineEdit()); }

}  // namespace

CharacterFormatDialog::CharacterFormatDialog(AppContext& ctx, DocumentView& view, QWidget* parent)
    : BuilderDialog(ctx, parent, OnClose::ClearTagMode), view_(view) {
    setObjectName("FormatChar");
    setWindowTitle("Format Characters");

    // Enter has no meaning here: the lists keep it to themselves.
    face_ = NewEditableCombo(this, "Combo3", QFontDatabase::families());

    color_ = NewTextBox(this, "Text1");
    colorBox_ = new ColorBox(this);
    colorBox_->setObjectName("Label3");
    // Clicking the swatch opens a colour chooser that writes into both the text box and the
    // swatch.
    connect(colorBox_, &QPushButton::clicked, this, [this] { ChooseColorInto(ctx_, colorBox_, color_); });

    size_ = NewEditableCombo(this, "Combo1", Texts(kFontSizeItems));
    // Only the shown text is set, with no item chosen; fields() reads that text, so an unchanged
    // OK passes "Default" and "Normal" to BuildFontTags.
    size_->setEditText("Default");
    QCheckBox* baseFont = NewCheckBox(this, "SSCheck16", "BaseFont");

    position_ = NewEditableCombo(this, "Combo2", Texts(kPositionItems));
    position_->setEditText("Normal");

    auto* physical = new QGroupBox("Physical Styles", this);
    physical->setObjectName("SSFrame1");
    auto* logical = new QGroupBox("Logical Styles", this);
    logical->setObjectName("SSFrame2");
    auto* physicalLayout = new QVBoxLayout(physical);
    auto* logicalLayout = new QGridLayout(logical);
    for (std::size_t i = 0; i < kCharacterStyles.size(); ++i) {
        const CharacterStyle& style = kCharacterStyles[i];
        const bool isPhysical = i < kPhysicalStyleCount;
        QCheckBox* box = NewCheckBox(isPhysical ? physical : logical, Text(style.checkBox), Text(style.caption));
        styles_[i] = box;
        if (isPhysical) {
            physicalLayout->addWidget(box);
        } else {
            const int n = static_cast<int>(i - kPhysicalStyleCount);
            // Logical boxes fill columns of five: n 0 to 4 go in column 0, and n = 7 goes to row
            // 2, column 1.
            logicalLayout->addWidget(box, n % 5, n / 5);
        }
    }
    styles_[4]->setFont(QFont("Courier New"));

    QPushButton* ok = NewSideButton(this, "Command3", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* fields = new QGridLayout;
    // Caption in column 0, field in column 1 and an optional extra (the swatch or the BaseFont
    // box) in column 2.
    auto addRow = [&](int row, const char* caption, const char* labelName, QWidget* field, QWidget* extra) {
        QLabel* label = NewLabel(this, labelName, caption);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        if (extra) fields->addWidget(extra, row, 2);
    };
    addRow(0, "Font Face:", "Label1", face_, nullptr);
    addRow(1, "Font Color:", "Label2", color_, colorBox_);
    addRow(2, "Font Size:", "Label4", size_, baseFont);
    addRow(3, "Position:", "Label5", position_, nullptr);

    auto* styles = new QHBoxLayout;
    styles->addWidget(physical);
    styles->addWidget(logical);
    QHBoxLayout* buttons = NewButtonRow({ok, cancel, help});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(styles);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &CharacterFormatDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CharacterFormatFields CharacterFormatDialog::fields() const {
    CharacterFormatFields f;
    f.face = ComboBytes(face_);
    f.color = LineEditBytes(color_);
    f.size = ComboBytes(size_);
    f.position = ComboBytes(position_);
    // styles_ and f.styles are indexed alike, in kCharacterStyles order.
    for (std::size_t i = 0; i < styles_.size(); ++i) f.styles[i] = styles_[i]->isChecked();
    return f;
}

void CharacterFormatDialog::setFontFields(const FontTagFields& font) {
    SetLineEditBytes(face_->lineEdit(), font.face);
    SetLineEditBytes(size_->lineEdit(), font.size);
    SetLineEditBytes(color_, font.color);
    // The swatch changes only for a non-empty colour; otherwise it keeps its current one.
    if (!font.color.empty()) colorBox_->setColor(HexColorToRGB(font.color));
}

void CharacterFormatDialog::ok() {
    const FontTags tags = BuildFontTags(fields());
    InsertTag(ctx_, view_, tags.open, tags.close);
    accept();
}

void OpenFormatChar(AppContext& ctx, DocumentView& view, QWidget* parent) {
    CharacterFormatDialog dialog(ctx, view, parent);
    dialog.exec();
}

// Only face, size and colour come from the tag; position and the style boxes keep their defaults.
void EditFontTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    CharacterFormatDialog dialog(ctx, view, parent);
    dialog.setFontFields(FontFieldsFromTag(tagText));
    dialog.exec();
}

}  // namespace quillane
