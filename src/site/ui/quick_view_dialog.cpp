/*
 * Shows one file's text in a modal dialog that can write edits back. ShowQuickView gets the file
 * from OpenQuickView and runs the dialog. The dialog keeps its own copy of the file and lays out
 * the text box and buttons in twips on every resize. Save hands the box's text to SaveQuickView.
 */
#include "site/ui/quick_view_dialog.h"

#include <QPushButton>
#include <QResizeEvent>

#include "context/app_context.h"
#include "platform/qt/qsci_editor_control.h"
#include "platform/qt/widget_twips.h"

namespace quillane {

namespace {

constexpr int kMargin = 60;           // twips, left of the box and above it
constexpr int kButtonWidth = 1095;    // twips
constexpr int kButtonHeight = 375;
constexpr int kWidth = 9000;          // the first size
constexpr int kHeight = 6600;

}  // namespace

QuickViewDialog::QuickViewDialog(AppContext& ctx, QuickViewFile file, QWidget* parent)
    : QDialog(parent), ctx_(ctx), file_(std::move(file)) {
    setObjectName("QuickView");
    setWindowTitle(QString::fromStdString(QuickViewCaption(file_.path)));
    setModal(true);
    text_ = new QsciEditorControl(this);
    text_->setObjectName("Text1");
    text_->loadText(file_.text);
    save_ = new QPushButton("&Save", this);
    save_->setObjectName("Command2");
    // Neither button is an auto-default, so pressing Enter in the dialog presses neither of them.
    save_->setAutoDefault(false);
    exit_ = new QPushButton("E&xit", this);
    exit_->setObjectName("Command1");
    exit_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &QuickViewDialog::save);
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    // The smallest size keeps both buttons side by side: 2 × 1095 + 600 = 2790 twips wide, and
    // 1200 + 600 = 1800 high.
    setMinimumSize(TwipsToPixelsX(*this, 2 * kButtonWidth + 600), TwipsToPixelsY(*this, 1200 + 600));
    resize(TwipsToPixelsX(*this, kWidth), TwipsToPixelsY(*this, kHeight));
    text_->setFocus();
}

void QuickViewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    auto tx = [this](int twips) { return TwipsToPixelsX(*this, twips); };
    auto ty = [this](int twips) { return TwipsToPixelsY(*this, twips); };
    const int w = PixelsToTwipsX(*this, width());
    const int h = PixelsToTwipsY(*this, height());
    // At the first size of 9000 × 6600 twips, the box is 8820 × 5400 at 60,60. Both buttons start
    // 5800 down, and Exit starts 7750 across.
    text_->setGeometry(tx(kMargin), ty(kMargin), tx(w - 180), ty(h - 1200));
    save_->setGeometry(tx(120), ty(h - 800), tx(kButtonWidth), ty(kButtonHeight));
    exit_->setGeometry(tx(w - 1250), ty(h - 800), tx(kButtonWidth), ty(kButtonHeight));
}

void QuickViewDialog::save() {
    const std::string text(text_->textView());
    // The kept text changes only when the save succeeds, so it matches what was last written to
    // the file.
    if (SaveQuickView(ctx_, file_, text)) file_.text = text;
    text_->setFocus();
}

void ShowQuickView(AppContext& ctx, QWidget* parent) {
    std::optional<QuickViewFile> file = OpenQuickView(ctx);
    if (!file) return;
    // exec blocks until Exit or a close, and the dialog lives on the stack for exactly that time.
    QuickViewDialog dialog(ctx, std::move(*file), parent);
    dialog.exec();
}

}  // namespace quillane
