/*
 * A modal, screen-centred window that shows one tip read-only under a large heading, with OK and a
 * "Don't show this screen again" box whose state the caller reads once the window has closed.
 */
#include "app/ui/daily_tip_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

DailyTipWindow::DailyTipWindow(const std::string& tip, QWidget* parent) : CentredDialog(parent) {
    setObjectName("DailyTip");
    setWindowTitle("Tip Of The Day");

    QLabel* heading = NewLabel(this, "Label1", "Tip of the Day");
    QFont font("Arial Black");
    // The heading is 1.6 times the label's default size, in the Arial Black face at the heaviest
    // weight.
    font.setPointSizeF(heading->font().pointSizeF() * 1.6);
    font.setWeight(QFont::Black);
    heading->setFont(font);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName("Text1");
    text->setReadOnly(true);
    // The tip's bytes are read as UTF-8.
    text->setPlainText(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
    text->setMinimumSize(380, 90);
    // The tip text never takes the focus, so the keys go to OK and the checkbox.
    text->setFocusPolicy(Qt::NoFocus);

    dontShow_ = NewCheckBox(this, "Check1", "Don't show this screen again");
    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(dontShow_);
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

// Reads the checkbox as it stands now, so after exec() it gives what was ticked when the window
// closed.
bool DailyTipWindow::dontShowAgain() const { return dontShow_->isChecked(); }

}  // namespace quillane
