/*
 * Holds two applet dialogs. AppletDialog gathers the APPLET attributes in text boxes plus an
 * alignment list with a preview. fillFromTag loads them from an existing tag, and ok() saves an
 * undo snapshot, inserts the built tag through the base class, adds the closing text for a new
 * applet and clears EditTagMode. The alignment is kept as alignValue_, the attribute text itself,
 * not as a list index. ParameterDialog builds one PARAM tag per Insert press and stays open until
 * Done.
 */
#include "builders/ui/applet_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "builders/image_align.h"
#include "builders/ui/applet_align_preview.h"
#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

AppletDialog::AppletDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("Applet");
    setWindowTitle("Java Applet");

    code_ = NewTextBox(this, "Text1");
    alt_ = NewTextBox(this, "Text4");
    codebase_ = NewTextBox(this, "Text5");
    height_ = NewTextBox(this, "Text2");
    width_ = NewTextBox(this, "Text3");
    vspace_ = NewTextBox(this, "Text6");
    hspace_ = NewTextBox(this, "Text7");
    // The list starts with no item, so alignValue_ stays empty and no ALIGN is written until an
    // item is chosen or a tag is loaded.
    align_ = NewDropDownList(this, "Combo1",
                             {"None", "Top", "Middle", "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle",
                              "Baseline", "Absbottom"});
    preview_ = new AppletAlignPreview(this);

    QPushButton* ok = NewSideButton(this, "Command1", "&OK");
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Enter name of Java Applet:"), 0, 0, 1, 4);
    layout->addWidget(code_, 1, 0, 1, 4);
    layout->addWidget(NewLabel(this, "Label4", "ALTernative text for browsers not supporting Java:"), 2, 0, 1, 4);
    layout->addWidget(alt_, 3, 0, 1, 4);
    layout->addWidget(NewLabel(this, "Label5", "Codebase (Applet directory):"), 4, 0, 1, 4);
    layout->addWidget(codebase_, 5, 0, 1, 4);
    layout->addWidget(NewLabel(this, "Label2", "Height:"), 6, 0);
    layout->addWidget(height_, 6, 1);
    layout->addWidget(NewLabel(this, "Label3", "Width:"), 6, 2);
    layout->addWidget(width_, 6, 3);
    layout->addWidget(NewLabel(this, "Label6", "Vspace:"), 7, 0);
    layout->addWidget(vspace_, 7, 1);
    layout->addWidget(NewLabel(this, "Label7", "Hspace:"), 7, 2);
    layout->addWidget(hspace_, 7, 3);
    layout->addWidget(NewLabel(this, "Label8", "Align:"), 8, 0);
    layout->addWidget(align_, 8, 1, 1, 3);
    layout->addWidget(preview_, 9, 0, 1, 4);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 10, 0, 1, 4);

    // Enter in any of these, the align list included, runs ok() just as the OK button does.
    for (QWidget* box : {static_cast<QWidget*>(code_), static_cast<QWidget*>(alt_), static_cast<QWidget*>(codebase_),
                         static_cast<QWidget*>(height_), static_cast<QWidget*>(width_),
                         static_cast<QWidget*>(vspace_), static_cast<QWidget*>(hspace_),
                         static_cast<QWidget*>(align_)})
        RunOnEnter(box, [this] { this->ok(); });
    // activated comes only from the user's pick, not from setCurrentIndex in fillFromTag, so
    // loading a tag keeps its ALIGN exactly as written.
    connect(align_, &QComboBox::activated, this, &AppletDialog::alignChosen);
    connect(ok, &QPushButton::clicked, this, &AppletDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    code_->setFocus();
}

void AppletDialog::fillFromTag(std::string_view tagText) {
    const AppletTagFields tag = AppletFieldsFromTag(tagText);
    SetBoxBytes(alt_, tag.fields.alt);
    SetBoxBytes(width_, tag.fields.width);
    SetBoxBytes(height_, tag.fields.height);
    SetBoxBytes(code_, tag.fields.code);
    SetBoxBytes(codebase_, tag.fields.codebase);
    // With no ALIGN in the tag, the list and alignValue_ are left untouched.
    if (!tag.align.empty()) {
        // The leading space lets the text follow the other attributes directly; a value naming no
        // item is still kept, e.g. " ALIGN=foo".
        alignValue_ = " ALIGN=" + tag.align;
        const ImageAlignItem* item = AlignItemForValue(tag.align);
        // When no item matches, index -1 clears the list's selection and the preview is given an
        // empty item.
        align_->setCurrentIndex(item ? align_->findText(item->item) : -1);
        showPreview(item ? QString(item->item) : QString());
    }
    SetBoxBytes(vspace_, tag.fields.vspace);
    SetBoxBytes(hspace_, tag.fields.hspace);
}

// The values are listed in AppletFields' member order: code, alt, codebase, height, width, vspace,
// hspace, then align.
AppletFields AppletDialog::fields() const {
    return {BoxBytes(code_),  BoxBytes(alt_),    BoxBytes(codebase_), BoxBytes(height_),
            BoxBytes(width_), BoxBytes(vspace_), BoxBytes(hspace_),   alignValue_};
}

void AppletDialog::alignChosen(int index) {
    const QString item = align_->itemText(index);
    // A pick replaces any ALIGN loaded from a tag with the value AlignValue gives for the item.
    alignValue_ = AlignValue(item.toStdString());
    showPreview(item);
}

void AppletDialog::showPreview(const QString& item) { preview_->showItem(item); }

void AppletDialog::ok() {
    SaveUndoSnapshot(ctx_, view_);
    // If the insert fails, the dialog stays open with its fields and EditTagMode unchanged, though
    // the undo snapshot is already saved.
    if (!insert(BuildAppletTag(fields()))) return;
    // A new applet gets its closing tag; an edited one keeps its own.
    if (!ctx_.editor.editTagMode) InsertText(view_, kAppletCloseText, false);
    // Cleared only after a successful insert, so the next opening builds a new applet.
    ctx_.editor.editTagMode = false;
    accept();
}

ParameterDialog::ParameterDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : MultimediaDialogBase(ctx, view, parent) {
    setObjectName("Parametr");
    setWindowTitle("Applet Parameter");

    name_ = NewTextBox(this, "Text1");
    value_ = NewTextBox(this, "Text2");
    QPushButton* insertButton = NewSideButton(this, "Command1", "&Insert");
    QPushButton* done = NewSideButton(this, "Command2", "&Done");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Name:"), 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(NewLabel(this, "Label2", "Value:"), 1, 0);
    layout->addWidget(value_, 1, 1);
    layout->addLayout(NewButtonRow({insertButton, done, help}), 2, 0, 1, 2);

    // Enter in either box inserts a parameter, the same as the Insert button.
    for (QLineEdit* box : {name_, value_}) RunOnEnter(box, [this] { insertParam(); });
    connect(insertButton, &QPushButton::clicked, this, &ParameterDialog::insertParam);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    name_->setFocus();
}

void ParameterDialog::setFields(const ParamFields& f) {
    SetBoxBytes(name_, f.name);
    SetBoxBytes(value_, f.value);
}

ParamFields ParameterDialog::fields() const { return {BoxBytes(name_), BoxBytes(value_)}; }

void ParameterDialog::insertParam() {
    SaveUndoSnapshot(ctx_, view_);
    // The insert's result is not checked; the dialog stays open with its fields either way, so
    // further PARAM lines can follow.
    insert(BuildParamTag(fields()));
}

}  // namespace quillane
