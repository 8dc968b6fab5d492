/*
 * Builds the modal About box: the program picture on the left, and beside it the enlarged bold
 * name, the version and a one-line description stacked at the top, with a single OK below that
 * accepts the dialog. Sizing and centring on first show come from CentredDialog.
 */
#include "app/ui/about_box.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

AboutBox::AboutBox(QWidget* parent) : CentredDialog(parent) {
    setObjectName("AboutFrm");
    setWindowTitle("About Quillane...");

    QLabel* picture = NewLabel(this, "Picture1", "");
    // The SVG resource is rendered at 96 by 96 pixels.
    picture->setPixmap(QIcon(":/quillane.svg").pixmap(96, 96));
    QLabel* name = NewLabel(this, "Label1", "Quillane");
    QFont bigger = name->font();
    // 1.8 times the inherited size: a 10-point font becomes 18 points.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.8);
    bigger.setBold(true);
    name->setFont(bigger);
    QLabel* version = NewLabel(this, "Label2", "Version 97.5");
    QLabel* what = NewLabel(this, "Label3", "An editor for the HTML source of Web pages.");

    QPushButton* ok = NewButton(this, "Command1", "&OK");
    ok->setDefault(true);

    auto* words = new QVBoxLayout;
    words->addWidget(name);
    words->addWidget(version);
    words->addWidget(what);
    // The stretch keeps the three labels at the top when the picture is taller than they are.
    words->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(words);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(NewButtonRow({ok}));

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // OK starts with the focus, so Enter or Space closes the box at once.
    ok->setFocus();
}

}  // namespace quillane
