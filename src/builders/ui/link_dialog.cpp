/*
 * Builds the Insert HyperLink dialog and the two entry points that run it modally. The constructor
 * puts the editor's selection in the link-text box and orders the tab chain around whether that
 * text is present. EditLinkTag then fills the boxes from an existing tag. OK saves an undo
 * snapshot, builds the tag from fields() and passes it to the base class finish(), which either
 * reports a message or inserts the snippet and closes.
 */
#include "builders/ui/link_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <utility>

#include "builders/link_builders.h"
#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"
#include "context/app_context.h"

namespace quillane {

namespace {

// Each UTF-8 string becomes one combo item. The size is passed explicitly, so the whole byte
// string is converted.
QStringList Items(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& item : items) out << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return out;
}

}  // namespace

LinkDialog::LinkDialog(AppContext& ctx, DocumentView& view, QWidget* parent) : LinkDialogBase(ctx, view, parent) {
    setObjectName("LINKTEXT");
    setWindowTitle("Insert HyperLink");

    linkText_ = NewTextBox(this, "LText1");
    url_ = NewEditableCombo(this, "httpsite", Items(LinkUrlChoices(ctx.settings)));
    bookmark_ = NewCheckBox(this, "Check1", "Link to a bookmark?");
    target_ = NewEditableCombo(this, "Combo1", Items(LinkTargetChoices()));
    bookmarkLabel_ = NewLabel(this, "Label3", "Bookmark name:");
    bookmarkName_ = NewTextBox(this, "Text1");
    // The bookmark name row starts hidden. bookmarkToggled shows it while Check1 is ticked.
    bookmarkLabel_->hide();
    bookmarkName_->hide();

    QPushButton* ok = addOkButton("LtextOK");
    QPushButton* cancel = addCancelButton("Command2");
    QPushButton* help = addHelpButton();

    auto* layout = new QGridLayout(this);
    layout->addWidget(NewLabel(this, "Label1", "Enter text to be hyperlinked:"), 0, 0, 1, 2);
    layout->addWidget(linkText_, 1, 0, 1, 2);
    layout->addWidget(NewLabel(this, "Label2", "Enter URL of Web page or file to link to:"), 2, 0, 1, 2);
    layout->addWidget(url_, 3, 0, 1, 2);
    layout->addWidget(bookmark_, 4, 0);
    layout->addWidget(bookmarkLabel_, 5, 0);
    layout->addWidget(bookmarkName_, 5, 1);
    layout->addWidget(NewLabel(this, "Label4", "If using Netscape frames, enter name of frame to target:"), 6, 0, 1, 2);
    layout->addWidget(target_, 7, 0, 1, 2);
    layout->addLayout(NewButtonRow({ok, cancel, help}), 8, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    // The selection is the link text. With one, the URL is what is left to
    // type: that box comes first in the tab order and takes the focus.
    const std::string selection = view.editor().selText();
    SetLineEditBytes(linkText_, selection);
    // With a selection such as "Home", the swap starts the chain at url_ then linkText_; with an
    // empty selection it starts at linkText_ then url_. Whichever box comes first takes the focus.
    QWidget* order[] = {linkText_, url_, bookmark_, target_, bookmarkName_, ok, cancel, help};
    if (!selection.empty()) std::swap(order[0], order[1]);
    // Each widget is chained to the next, which gives seven links for the eight widgets.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    order[0]->setFocus();

    connect(bookmark_, &QCheckBox::toggled, this, &LinkDialog::bookmarkToggled);
    connect(ok, &QPushButton::clicked, this, &LinkDialog::ok);
    // OK is the default button for the text boxes; the lists run it themselves.
    for (EditableComboBox* box : {url_, target_}) connect(box, &EditableComboBox::enterPressed, this, &LinkDialog::ok);
}

// Only the text, URL and target are set. The bookmark tick and name keep their state.
void LinkDialog::setLinkFields(const LinkFields& fields) {
    SetLineEditBytes(linkText_, fields.linkText);
    SetLineEditBytes(url_->lineEdit(), fields.url);
    SetLineEditBytes(target_->lineEdit(), fields.target);
}

LinkFields LinkDialog::fields() const {
    LinkFields f;
    f.linkText = LineEditBytes(linkText_);
    f.url = LineEditBytes(url_->lineEdit());
    f.target = LineEditBytes(target_->lineEdit());
    f.bookmark = bookmark_->isChecked();
    f.bookmarkName = LineEditBytes(bookmarkName_);
    return f;
}

void LinkDialog::bookmarkToggled(bool ticked) {
    // Hiding keeps the name: it is only ignored while unticked.
    bookmarkLabel_->setVisible(ticked);
    bookmarkName_->setVisible(ticked);
    if (ticked) bookmarkName_->setFocus();
}

void LinkDialog::ok() {
    // The snapshot is taken before the tag is built and inserted, so undo returns to the text as
    // it was before. It is taken even when the build then fails.
    saveUndoSnapshot();
    LinkBuild result = BuildLinkTag(fields());
    // When the build result asks for it, the URL box is emptied before finish runs, whether or not
    // finish then closes the dialog.
    if (result.clearUrl) url_->setEditText(QString());
    finish(result);
}

void OpenLinkDialog(AppContext& ctx, DocumentView& view, QWidget* parent) {
    // The dialog lives on the stack and is destroyed when exec() returns.
    LinkDialog dialog(ctx, view, parent);
    dialog.exec();
}

void EditLinkTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    LinkDialog dialog(ctx, view, parent);
    // This overwrites the link text that the constructor took from the selection.
    dialog.setLinkFields(LinkFieldsFromTag(tagText));
    dialog.exec();
}

}  // namespace quillane
