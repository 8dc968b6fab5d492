/*
 * Builds the client-side image map dialog, which writes a map into the document one area at a time
 * while staying open. The widgets collect a map name, a shape, up to six coordinates, a URL and a
 * target frame. The dialog's state lives in the ImageMapSequence member, which is built from the
 * context and view. A shape button calls chooseShape, which tells the sequence the shape name and
 * shows one label and box for each of the shape's labels. Insert hands fields() to the sequence
 * and clears the coordinate boxes only when the sequence accepts, and Done calls the sequence's
 * done() before closing. fitHeight keeps the minimum height in step with the wrapped note as the
 * width and the visible boxes change.
 */
#include "builders/ui/image_map_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"

namespace quillane {

namespace {

// The shape buttons are drawn as the shape they choose.
QIcon ShapeIcon(int index) {
    // The pixmap matches the 24x24 icon size set on each button. The index is the button's
    // position in MapShapes(): 0 draws a circle, 1 a rectangle, and any other index a triangle.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    switch (index) {
        case 0: painter.drawEllipse(3, 3, 18, 18); break;
        case 1: painter.drawRect(3, 5, 18, 14); break;
        default: painter.drawPolygon(QPolygon({QPoint(12, 3), QPoint(21, 20), QPoint(3, 20)})); break;
    }
    return QIcon(pixmap);
}

}  // namespace

ImageMapDialog::ImageMapDialog(AppContext& ctx, DocumentView& view, QWidget* parent)
    : ImageDialogBase(ctx, parent), sequence_(ctx, view) {
    setObjectName("UseMap");
    setWindowTitle("UseMap - Client Side ImageMap");

    mapName_ = NewTextBox(this, "Text1");

    auto* shapeFrame = new QGroupBox("Shape", this);
    shapeFrame->setObjectName("SSFrame1");
    auto* shapeLayout = new QHBoxLayout(shapeFrame);
    // Only one shape can be checked at a time. Each button's id is its index in MapShapes(), and
    // the idClicked handler relies on that index.
    shapes_ = new QButtonGroup(this);
    shapes_->setExclusive(true);
    const auto shapeList = MapShapes();
    for (int i = 0; i < static_cast<int>(shapeList.size()); ++i) {
        auto* button = new QToolButton(shapeFrame);
        button->setObjectName(shapeList[i].button);
        button->setCheckable(true);
        button->setIcon(ShapeIcon(i));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(shapeList[i].name);
        button->setAccessibleName(shapeList[i].name);
        // The three share the frame's width evenly and never give up height
        // to the coordinate boxes a shape shows.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        shapes_->addButton(button, i);
        shapeLayout->addWidget(button);
    }

    auto* coordsLayout = new QGridLayout;
    // Six label and box pairs are named from 2 upward: i = 0 gives Label2 and Text2, and i = 5
    // gives Label7 and Text7. All of them start hidden with empty labels until chooseShape shows
    // as many as the shape needs.
    for (int i = 0; i < 6; ++i) {
        const QString number = QString::number(i + 2);
        coordLabels_[i] = NewLabel(this, "Label" + number, QString());
        coords_[i] = NewTextBox(this, "Text" + number);
        // The buddy lets the label's mnemonic focus its box once chooseShape has given the label
        // its text.
        coordLabels_[i]->setBuddy(coords_[i]);
        coordLabels_[i]->hide();
        coords_[i]->hide();
        coordsLayout->addWidget(coordLabels_[i], i, 0);
        coordsLayout->addWidget(coords_[i], i, 1);
    }

    url_ = NewEditableCombo(this, "Combo1", FavoriteUrlItems(ctx_));
    target_ = NewEditableCombo(this, "Combo2", {"_Blank", "_Parent", "_Self", "_Top"});
    QLabel* note = NewLabel(this, "Label10",
                            "Pick the area shape and input the pixel coordinates which bound that area.  The pixel "
                            "coordinates can be found using a graphics application of your choice.");
    note->setWordWrap(true);

    QPushButton* insert = NewSideButton(this, "Command3", "&Insert");
    QPushButton* done = NewSideButton(this, "Command2", "&Done");
    QPushButton* cancel = NewSideButton(this, "Command1", "&Cancel");
    QHBoxLayout* buttons = NewButtonRow({insert, done, cancel});

    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(NewLabel(this, "Label1", "Map Name:"));
    nameRow->addWidget(mapName_);
    layout->addLayout(nameRow);
    layout->addWidget(shapeFrame);
    layout->addLayout(coordsLayout);
    auto* linkRow = new QGridLayout;
    linkRow->addWidget(NewLabel(this, "Label8", "Link to URL:"), 0, 0);
    linkRow->addWidget(url_, 0, 1);
    linkRow->addWidget(NewLabel(this, "Label9", "Target frame:"), 1, 0);
    linkRow->addWidget(target_, 1, 1);
    linkRow->setColumnStretch(1, 1);
    layout->addLayout(linkRow);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // The id is the button's index in MapShapes(), so MapShapes()[id] is the shape that button was
    // drawn for.
    connect(shapes_, &QButtonGroup::idClicked, this, [this](int id) { chooseShape(MapShapes()[id]); });
    connect(insert, &QPushButton::clicked, this, &ImageMapDialog::insertArea);
    connect(done, &QPushButton::clicked, this, &ImageMapDialog::finishMap);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a box inserts the area, the dialog's main action.
    RunOnEnter(mapName_, [this] { insertArea(); });
    for (QLineEdit* box : coords_) RunOnEnter(box, [this] { insertArea(); });
    RunOnEnter(url_, [this] { insertArea(); });
    RunOnEnter(target_, [this] { insertArea(); });
}

UseMapFields ImageMapDialog::fields() const {
    UseMapFields f;
    f.mapName = BoxBytes(mapName_);
    // All six boxes are read, hidden ones too. Text typed under an earlier shape goes along unless
    // a successful insert has cleared it.
    for (int i = 0; i < 6; ++i) f.coords[i] = BoxBytes(coords_[i]);
    f.url = BoxBytes(url_);
    f.target = BoxBytes(target_);
    return f;
}

// Every pair is hidden first, so switching to a shape with fewer labels leaves no extra boxes
// showing. The boxes keep their text when hidden.
void ImageMapDialog::chooseShape(const MapShape& shape) {
    for (int i = 0; i < 6; ++i) {
        coordLabels_[i]->hide();
        coords_[i]->hide();
    }
    sequence_.chooseShape(shape.name);
    // The first shape.labels.size() pairs take the shape's label texts. For example, a shape with
    // three labels shows Label2 to Label4 and Text2 to Text4.
    for (std::size_t i = 0; i < shape.labels.size(); ++i) {
        coordLabels_[i]->setText(shape.labels[i]);
        coordLabels_[i]->show();
        coords_[i]->show();
    }
    // Showing or hiding boxes changes the height the layout needs, so the height is fitted again.
    fitHeight();
}

void ImageMapDialog::resizeEvent(QResizeEvent* event) {
    ImageDialogBase::resizeEvent(event);
    // Only a width change can alter the wrapped note's height. When fitHeight's own resize keeps
    // the width, it does not start another fit.
    if (event->size().width() != event->oldSize().width()) fitHeight();
}

// The wrapped note needs more height the narrower the dialog is, which the
// layout's minimum size does not count: without this the coordinate boxes a
// shape shows, or a narrower dialog, squeeze the shape buttons.
void ImageMapDialog::fitHeight() {
    // activate() makes the layout take in the boxes just shown or hidden before its sizes are
    // read.
    layout()->activate();
    // When the layout reports height-for-width, as a word-wrapped label makes it do, the height
    // comes from the current width. Otherwise the layout's minimum height is used.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    setMinimumHeight(needed);
    // The dialog grows when it is shorter than needed, but it is never shrunk here.
    if (height() < needed) resize(width(), needed);
}

void ImageMapDialog::insertArea() {
    // A refusal comes back from the sequence: it is shown and every box keeps its text so the user
    // can correct it. On success only the coordinate boxes are cleared, so the map name, URL and
    // target carry over to the next area.
    if (auto refusal = sequence_.insertArea(fields())) {
        refuse(*refusal);
        return;
    }
    for (QLineEdit* box : coords_) box->clear();
}

void ImageMapDialog::finishMap() {
    // The sequence is told the map is done before the dialog closes.
    sequence_.done();
    accept();
}

}  // namespace quillane
