#pragma once
#include <QWidget>

#include "makers/frame_layout.h"

namespace quillane {

// The template dialog's picture of a layout: its areas with their captions.
class TemplatePreview : public QWidget {
    Q_OBJECT

public:
    explicit TemplatePreview(QWidget* parent = nullptr);
    void setLayoutIndex(int index);
    int layoutIndex() const { return index_; }
    QSize sizeHint() const override { return {220, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_ = 0;
};

// The Frame Maker's picture of the dividing lines, with the frames numbered
// as they will be asked for; the Frame Properties dialog shows the same
// numbering without being changed.
class LayoutPreview : public QWidget {
    Q_OBJECT

public:
    explicit LayoutPreview(QWidget* parent = nullptr);
    void setLines(const FrameLayoutFields& fields);
    const FrameLayoutFields& lines() const { return fields_; }
    // The frame being filled in (from 1) stands out; 0: none.
    void setCurrentFrame(int frame);
    int currentFrame() const { return currentFrame_; }
    // 4500 by 3500 twips, the page the line positions are measured on.
    QSize sizeHint() const override { return {300, 233}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameLayoutFields fields_;
    int currentFrame_ = 0;
};

}  // namespace quillane
