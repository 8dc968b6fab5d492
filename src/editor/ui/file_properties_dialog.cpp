/*
 * Builds the modal File Properties window from a FileProperties record and shows it for the
 * context's properties path. ShowFileProperties marks the shell busy while DescribeFile gathers
 * the values, passes any notice to the message service, and opens the window only when the file
 * was found. The constructor puts two icon labels, at most one of them visible, beside a column of
 * eight selectable plain-text values, with a Done button that accepts.
 */
#include "editor/ui/file_properties_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "editor/file_properties.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

namespace {

// Each picture is a 48 by 48 standard style icon, aligned to the top so it sits level with the
// first value.
QLabel* NewPicture(QWidget* parent, const QString& name, QStyle::StandardPixmap icon) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(parent->style()->standardIcon(icon).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return picture;
}

}  // namespace

FilePropertiesDialog::FilePropertiesDialog(const FileProperties& p, QWidget* parent) : QDialog(parent) {
    setObjectName("FileProps");
    setWindowTitle("File Properties");
    setModal(true);

    QLabel* page = NewPicture(this, "Picture1", QStyle::SP_FileIcon);
    QLabel* image = NewPicture(this, "Picture2", QStyle::SP_DesktopIcon);
    // Each picture shows only for its own kind; any other picture value leaves both hidden.
    page->setVisible(p.picture == FilePicture::Page);
    image->setVisible(p.picture == FilePicture::Picture);

    // The values from the top, as the window lists them.
    auto* values = new QVBoxLayout;
    // The pairs hold references into p, which outlives the loop; the order here, not the label
    // numbers, sets the order from the top.
    const std::pair<const char*, const std::string&> labels[] = {
        {"Label8", p.fileType}, {"Label7", p.fileName}, {"Label6", p.title},    {"Label2", p.size},
        {"Label1", p.modified}, {"Label4", p.totalSize}, {"Label3", p.modem14k}, {"Label5", p.modem28k},
    };
    for (const auto& [name, text] : labels) {
        QLabel* label = NewLabel(this, name, QString::fromStdString(text));
        // Plain text, so a name or title holding markup shows as typed.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values->addWidget(label);
    }
    // The stretch keeps the values at the top when the pictures column is taller.
    values->addStretch();

    QPushButton* done = NewButton(this, "Command1", "&Done");
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* body = new QHBoxLayout;
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(page);
    pictures->addWidget(image);
    pictures->addStretch();
    body->addLayout(pictures);
    // Stretch factor 1 gives any spare width to the values, not the pictures.
    body->addLayout(values, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(NewButtonRow({done}));

    // The size is settled first so the centring uses the final size.
    adjustSize();
    CentreOnScreen(*this);
}

void ShowFileProperties(AppContext& ctx, QWidget* parent) {
    // A page's pictures are looked up on the disk.
    ctx.shell().setBusy(true);
    FileProperties p = DescribeFile(ctx.files.propertiesPath, ctx.files.propertiesName, ctx.files.propertiesFolder);
    ctx.shell().setBusy(false);
    // The notice is shown whether or not the file was found, and before the window opens.
    if (!p.notice.empty()) ctx.messages().say(p.notice);
    if (!p.found) return;
    FilePropertiesDialog dialog(p, parent);
    dialog.exec();
}

}  // namespace quillane
