/*
 * Opens a modeless window listing the HTML check's messages for one document window. The
 * constructor runs CheckPageHtml once on the document's editor, keeps the messages, and adds one
 * row per message in the same order, so a row index is also an index into messages_. A
 * double-click goes through goTo, which moves the document's caret to the message and gives the
 * document back the focus.
 */
#include "editor/ui/html_check_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/html_check.h"
#include "editor/ui/document_window.h"

namespace quillane {

HtmlCheckWindow::HtmlCheckWindow(DocumentWindow& document, const HtmlValidator& validator)
    : QDialog(&document), document_(&document) {
    setObjectName("HTMLCheck");
    setModal(false);
    // OpenHtmlCheck keeps no pointer, so closing frees the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString("Check HTML - " + document.caption()));
    HtmlCheckResult result = CheckPageHtml(document.editor(), validator);
    // The list is taken once, at opening; edits made afterwards are not checked again.
    messages_ = std::move(result.messages);

    summary_ = new QLabel(QString::fromStdString(result.summary), this);
    summary_->setObjectName("Label1");
    list_ = new QTreeWidget(this);
    list_->setObjectName("List1");
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({"Line", "Column", "Level", "Message"});
    for (const HtmlMessage& m : messages_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(m.line));
        item->setText(1, QString::number(m.column));
        item->setText(2, m.level == HtmlMessageLevel::Error ? "Error" : "Warning");
        // The size is passed, so the text need not end in a zero byte and any bytes up to its size
        // are kept.
        item->setText(3, QString::fromUtf8(m.text.data(), static_cast<qsizetype>(m.text.size())));
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { goTo(list_->indexOfTopLevelItem(item)); });

    auto* close = new QPushButton("Close", this);
    close->setObjectName("Command1");
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 320);
}

void HtmlCheckWindow::goTo(int row) {
    // Rejects a null document and any row outside the list, such as -1 for an item that is not top
    // level.
    if (!document_ || row < 0 || row >= static_cast<int>(messages_.size())) return;
    GoToHtmlMessage(document_->editor(), messages_[static_cast<std::size_t>(row)]);
    // The caret is shown where the person looks next: in the document.
    document_->activateWindow();
    document_->editor().setFocus();
}

void OpenHtmlCheck(DocumentWindow& document, const HtmlValidator& validator) {
    auto* window = new HtmlCheckWindow(document, validator);
    window->show();
}

}  // namespace quillane
