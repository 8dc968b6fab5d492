#pragma once
#include <QDialog>
#include <QPointer>
#include <vector>

#include "platform/html_validator.h"

class QLabel;
class QTreeWidget;

namespace quillane {

class DocumentWindow;

// "Check HTML" (HTMLCheck): the HTML check's messages for a document window's
// text, one row each (List1: line, column, level, message) with the count
// above them (Label1). A double-click on a row puts the document's caret on
// its line and column. The window is not modal, so the page can be mended
// while it is open; it closes with its document window.
class HtmlCheckWindow : public QDialog {
    Q_OBJECT

public:
    HtmlCheckWindow(DocumentWindow& document, const HtmlValidator& validator);

private:
    void goTo(int row);

    QPointer<DocumentWindow> document_;
    std::vector<HtmlMessage> messages_;
    QLabel* summary_;
    QTreeWidget* list_;
};

// Opens the window for the document (mnuCheckHTML).
void OpenHtmlCheck(DocumentWindow& document, const HtmlValidator& validator);

}  // namespace quillane
