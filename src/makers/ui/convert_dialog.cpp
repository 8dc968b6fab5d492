/*
 * Builds the "Convert to HTML" dialog: four radio buttons in two group boxes, all in one exclusive
 * QButtonGroup whose button ids are ConvertOption values. OK reads the checked id back as an
 * option and passes it to ConvertSelection, and the dialog closes only when that returns true. No
 * button is checked at first, so OK before a choice shows the select-an-option message and leaves
 * the dialog open.
 */
#include "makers/ui/convert_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

// The button group is parented to the dialog, so Qt deletes it along with the dialog.
ConvertDialog::ConvertDialog(AppContext& ctx, QWidget* parent) : MakerDialog(ctx, parent), options_(new QButtonGroup(this)) {
    setObjectName("Convert");
    setWindowTitle("Convert to HTML");

    // One group for both frames: a table option clears the list option and
    // the other way round.
    options_->setExclusive(true);
    // The id is the enum's value, which lets option() cast checkedId() straight back. The button
    // belongs to the group box it is placed in.
    auto option = [this](const char* name, const QString& caption, ConvertOption value, QWidget* frame) {
        auto* button = new QRadioButton(caption, frame);
        button->setObjectName(name);
        options_->addButton(button, static_cast<int>(value));
        return button;
    };

    auto* table = new QGroupBox("Convert to Table", this);
    auto* tg = new QGridLayout(table);
    // The header sits in row 0 over the example column, so the option rows start at row 1.
    tg->addWidget(new QLabel("Example", table), 0, 1);
    struct Row {
        const char* name;
        const char* caption;
        ConvertOption value;
        const char* example;
    };
    // The example strings are display text only; conversion reads just `value`.
    const Row rows[] = {{"SSOption1", "Space Delimited", ConvertOption::SpaceDelimited, "Dog Cat Mouse"},
                        {"SSOption2", "Tab Delimited", ConvertOption::TabDelimited, "Dog       Cat       Mouse"},
                        {"SSOption3", "Comma Delimited", ConvertOption::CommaDelimited, "Dog, Cat, Mouse"}};
    int r = 1;
    for (const Row& row : rows) {
        tg->addWidget(option(row.name, row.caption, row.value, table), r, 0);
        tg->addWidget(new QLabel(row.example, table), r, 1);
        ++r;
    }

    auto* list = new QGroupBox("Convert to List", this);
    auto* lg = new QVBoxLayout(list);
    lg->addWidget(option("SSOption4", "Convert Selected Text to List", ConvertOption::List, list));

    auto* note = new QLabel(
        "You can convert selected text into HTML Lists or Tables.  For Tables, choose the appropriate delimiting "
        "character if the table items are separated by spaces, tabs, commas.  For Lists, choose the \"Convert to "
        "List\" option button.",
        this);
    note->setWordWrap(true);

    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);
    QPushButton* cancel = NewButton(this, "Command2", "&Cancel");
    connect(ok, &QPushButton::clicked, this, &ConvertDialog::convert);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QHBoxLayout* buttons = NewButtonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(list);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

ConvertOption ConvertDialog::option() const {
    const int id = options_->checkedId();
    // checkedId() is -1 while no button is checked, which maps to None.
    return id < 0 ? ConvertOption::None : static_cast<ConvertOption>(id);
}

void ConvertDialog::convert() {
    // ConvertSelection shows its own message on failure, so nothing more is needed here when the
    // dialog stays open.
    if (ConvertSelection(ctx_, option())) accept();
}

}  // namespace quillane
