/*
 * Builds the META Tags dialog: a description, key words, and an optional splash-screen redirect
 * whose seconds and URL boxes are enabled only while its checkbox is ticked. fields() reads all
 * five controls. OK passes them to ConfirmMetaTags and closes the dialog with Accepted; the
 * page-properties Advanced button treats that result as confirmation of the META lines.
 */
#include "builders/ui/meta_tags_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "builders/ui/line_edit_bytes.h"

namespace quillane {

namespace {

// A word-wrapping label, used for the long explanatory notes so they wrap instead of stretching
// the dialog.
QLabel* Note(QWidget* parent, const char* name, const char* text) {
    QLabel* label = NewLabel(parent, name, text);
    label->setWordWrap(true);
    return label;
}

// A titled group box holding one input above an optional note; a null note leaves the box on its
// own.
QGroupBox* Frame(QWidget* parent, const char* name, const char* title, QWidget* box, QWidget* note) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box);
    if (note) layout->addWidget(note);
    return frame;
}

}  // namespace

MetaTagsDialog::MetaTagsDialog(AppContext& ctx, QWidget* parent) : BuilderDialog(ctx, parent) {
    setObjectName("Metatags");
    setWindowTitle("META Tags");

    description_ = NewTextBox(this, "Text1");
    keywords_ = NewTextBox(this, "Text2");
    auto* frame1 = Frame(this, "Frame1", "Description of your Web page:", description_,
                         Note(this, "Label1",
                              "Many search engines use the first 250 words of your Web page to index it.  Type a more "
                              "suitable description so people will understand what your page contains."));
    auto* frame2 = Frame(this, "Frame2", "Key Words of your Web page:", keywords_,
                         Note(this, "Label2",
                              "Search engines, robots, and spiders search your page for key words(words that appear "
                              "more frequently than others).  Type more suitable key words/phrases (separated by a "
                              "comma) to be used."));

    splash_ = NewCheckBox(this, "Check1", "Make this page a splash screen.");
    seconds_ = NewTextBox(this, "Text3");
    url_ = NewTextBox(this, "Text4");
    // Both boxes start disabled because the splash checkbox starts unticked. The toggled handler
    // connected below keeps their enabled state in step with the tick.
    seconds_->setEnabled(false);
    url_->setEnabled(false);
    auto* secondsLabel = Note(this, "Label4", "Number of seconds to wait before loading second page:");
    secondsLabel->setBuddy(seconds_);
    auto* urlLabel = Note(this, "Label5", "URL of second Web page:");
    urlLabel->setBuddy(url_);
    auto* frame3 = new QGroupBox("Make this Web page into a Splash Screen:", this);
    frame3->setObjectName("Frame3");
    auto* splashLayout = new QGridLayout(frame3);
    splashLayout->addWidget(splash_, 0, 0, 1, 2);
    splashLayout->addWidget(Note(this, "Label3",
                                 "Splash screens are Web pages that have a timed expiration.  When the specified time "
                                 "limit has expired, another Web page loads in the browser."),
                            1, 0, 1, 2);
    splashLayout->addWidget(secondsLabel, 2, 0);
    splashLayout->addWidget(seconds_, 2, 1);
    splashLayout->addWidget(urlLabel, 3, 0);
    splashLayout->addWidget(url_, 3, 1);

    QPushButton* ok = NewButton(this, "Command1", "&OK");
    // As the default button, OK is triggered by Enter in any text box of this dialog.
    ok->setDefault(true);
    QPushButton* cancel = NewSideButton(this, "Command2", "&Cancel");

    QHBoxLayout* buttons = NewButtonRow({ok, cancel, addHelpButton()});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    layout->addLayout(buttons);

    connect(splash_, &QCheckBox::toggled, this, [this](bool ticked) {
        seconds_->setEnabled(ticked);
        url_->setEnabled(ticked);
    });
    connect(ok, &QPushButton::clicked, this, &MetaTagsDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

MetaTagsFields MetaTagsDialog::fields() const {
    MetaTagsFields f;
    f.description = LineEditBytes(description_);
    f.keywords = LineEditBytes(keywords_);
    f.splashScreen = splash_->isChecked();
    // Seconds and URL are read even while disabled; splashScreen is what tells the consumer
    // whether they apply.
    f.seconds = LineEditBytes(seconds_);
    f.url = LineEditBytes(url_);
    return f;
}

void MetaTagsDialog::ok() {
    // There is no check here: accept always follows ConfirmMetaTags, so exec returns Accepted
    // after any click on OK.
    ConfirmMetaTags(ctx_, fields());
    accept();
}

}  // namespace quillane
