/*
 * Runs a three-step wizard inside one dialog. A QStackedWidget holds the template list, the URL
 * boxes and a note page. showStep keeps step_, the visible page, the button captions, the
 * description and the focus in agreement. The URL page builds one row per template frame up front,
 * and step 2 hides the rows the chosen template does not use. Next on step 3 inserts the template
 * with the text of every URL box, shown or hidden, and accepts.
 */
#include "makers/ui/frame_template_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "builders/ui/image_dialog_base.h"
#include "makers/frames_page.h"
#include "makers/ui/frame_previews.h"
#include "makers/ui/frame_widgets.h"

namespace quillane {

namespace {
constexpr const char* kNextCaption = "&Next >";
constexpr const char* kDoneCaption = "Done";
}  // namespace

FrameTemplateDialog::FrameTemplateDialog(AppContext& ctx, QWidget* parent) : MakerDialog(ctx, parent) {
    setObjectName("CstmFrame");
    setWindowTitle("Custom-Made Frames");
    pages_ = new QStackedWidget(this);

    // Step 1: the layouts.
    auto* layouts = new QWidget(pages_);
    list_ = new QListWidget(layouts);
    list_->setObjectName("List1");
    for (const FrameTemplate& t : FrameTemplates()) list_->addItem(t.entry);
    // Every entry readable in full.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8);
    auto* l1 = new QVBoxLayout(layouts);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->addWidget(NewCaption(layouts, "Frame Configuration:", list_));
    l1->addWidget(list_);

    // Step 2: the URLs the layout uses.
    auto* urls = new QGroupBox("Specify Frame URLs", pages_);
    urls->setObjectName("Frame2");
    auto* g2 = new QGridLayout(urls);
    for (int i = 0; i < kTemplateFrameCount; ++i) {
        // Each row's box and button get names indexed by the frame, such as Combo1(0) and
        // Browse(0).
        const QByteArray boxName = "Combo1(" + QByteArray::number(i) + ")";
        const QByteArray browseName = "Browse(" + QByteArray::number(i) + ")";
        EditableComboBox* box = FrameUrlBox(ctx, boxName.constData(), urls);
        QPushButton* browse = FrameBrowseButton(ctx, browseName.constData(), box, urls);
        QLabel* caption = NewCaption(urls, TemplateUrlCaption(static_cast<TemplateFrame>(i)), box);
        // Each frame takes two grid rows. Its caption sits on row 2i across both columns, and its
        // box and Browse button sit on row 2i+1, so frame 1 uses rows 2 and 3.
        g2->addWidget(caption, 2 * i, 0, 1, 2);
        g2->addWidget(box, 2 * i + 1, 0);
        g2->addWidget(browse, 2 * i + 1, 1);
        urlBoxes_[static_cast<std::size_t>(i)] = box;
        urlRows_[static_cast<std::size_t>(i)] = {caption, box, browse};
    }
    // The stretch row after the last pair keeps the rows packed at the top when some of them are
    // hidden.
    g2->setRowStretch(2 * kTemplateFrameCount, 1);
    g2->setColumnStretch(0, 1);

    // Step 3: the note.
    auto* note = new QWidget(pages_);
    auto* l3 = new QVBoxLayout(note);
    l3->setContentsMargins(0, 0, 0, 0);
    for (const char* text : {kTemplateNamesNote, kTemplateSizesNote, kTemplatePropertiesNote})
        l3->addWidget(FrameNote(text, note));
    l3->addStretch(1);

    pages_->addWidget(layouts);
    pages_->addWidget(urls);
    pages_->addWidget(note);

    preview_ = new TemplatePreview(this);
    auto* descriptionFrame = new QGroupBox("Description", this);
    description_ = FrameNote(QString(), descriptionFrame);
    description_->setObjectName("Label2");
    description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 4);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* df = new QVBoxLayout(descriptionFrame);
    df->addWidget(description_);

    previous_ = NewButton(this, "Command2", "< &Previous");
    next_ = NewButton(this, "Command1", kNextCaption);
    auto* cancel = NewButton(this, "Command3", "&Cancel");
    next_->setDefault(true);
    // showStep clamps, so Previous can never go below step 1. The button is also disabled there.
    connect(previous_, &QPushButton::clicked, this, [this] { showStep(step_ - 1); });
    connect(next_, &QPushButton::clicked, this, &FrameTemplateDialog::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // On step 1, repeating showStep(1) refreshes the description for the newly selected template.
    // On steps 2 and 3 the description is the fixed URL text. A row of -1 is ignored by the
    // preview.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        preview_->setLayoutIndex(row);
        if (step_ == 1) showStep(1);
    });

    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addWidget(descriptionFrame);
    auto* top = new QHBoxLayout;
    top->addWidget(pages_, 1);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addHelpButton());
    buttons->addStretch(1);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // step_ is already 1 here, so the row-change handler also runs showStep(1). Row 0 is the
    // preview's default index, so the preview does not repaint.
    list_->setCurrentRow(0);
    showStep(1);
    list_->setFocus();
}

// currentRow is -1 when nothing is selected. Raising it to 0 keeps the template lookups in range.
int FrameTemplateDialog::layoutIndex() const { return std::max(0, list_->currentRow()); }

TemplateUrls FrameTemplateDialog::urls() const {
    TemplateUrls out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = BoxBytes(urlBoxes_[i]);
    return out;
}

void FrameTemplateDialog::showStep(int step) {
    // Any requested step is clamped into 1 to 3, and the page index is one less than the step.
    step_ = std::clamp(step, 1, 3);
    pages_->setCurrentIndex(step_ - 1);
    previous_->setEnabled(step_ > 1);
    next_->setText(step_ == 3 ? kDoneCaption : kNextCaption);
    const int index = layoutIndex();
    description_->setText(step_ == 1 ? FrameTemplates()[static_cast<std::size_t>(index)].description
                                     : kTemplateUrlsDescription);
    if (step_ == 2) {
        QWidget* first = nullptr;
        // The rows are shown or hidden for the current template, and the first used box gets the
        // focus. If no box is used, nothing is focused.
        for (int i = 0; i < kTemplateFrameCount; ++i) {
            const bool used = TemplateUses(index, static_cast<TemplateFrame>(i));
            for (QWidget* w : urlRows_[static_cast<std::size_t>(i)]) w->setVisible(used);
            if (used && !first) first = urlBoxes_[static_cast<std::size_t>(i)];
        }
        if (first) first->setFocus();
    } else if (step_ == 1) {
        list_->setFocus();
    } else {
        next_->setFocus();
    }
}

void FrameTemplateDialog::next() {
    if (step_ < 3) {
        showStep(step_ + 1);
        return;
    }
    // This is reached only from step 3, where the button reads Done.
    InsertFrameTemplate(ctx_, layoutIndex(), urls());
    accept();
}

}  // namespace quillane
