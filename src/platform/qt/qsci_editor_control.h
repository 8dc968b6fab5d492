#pragma once
#include <Qsci/qsciscintilla.h>

#include <QKeySequence>
#include <QList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <set>

#include "platform/editor_control.h"

namespace quillane {

// The document editor: a Scintilla control in UTF-8 mode with CR LF line
// ends and no lexer, holding the text byte-exact (NUL, lone CR and invalid
// UTF-8 included). Positions are byte offsets, as Scintilla counts them.
//
// Change notification: QsciScintilla::textChanged() fires once for every
// insertion and every deletion Scintilla makes (not for style, marker or fold
// changes), so replacing a selection reports twice and an undo once per step;
// setText() and loadText() do not report at all unless an accessibility
// client listens (see replaceAll()). textModified() fires once per operation
// of this class, once per undo (at its last step) and once per typed key.
// The bytes of the text that edits since the last look replaced, in the
// text as it is now.
struct ByteRangeEdited {
    bool any = false;
    std::size_t from = 0;
    std::size_t to = 0;
};

class QsciEditorControl : public QsciScintilla, public EditorControl {
    Q_OBJECT

public:
    explicit QsciEditorControl(QWidget* parent = nullptr);

    using EditorControl::length;
    using EditorControl::selText;
    using EditorControl::text;

    std::string_view textView() const override;
    void setText(std::string_view bytes) override;
    void loadText(std::string_view bytes) override;

    std::size_t selStart() const override;
    void setSelStart(std::size_t pos) override;
    std::size_t selLength() const override;
    void setSelLength(std::size_t len) override;
    void setSelText(std::string_view bytes) override;

    void setEditorFont(const std::string& name, int pointSize, bool bold) override;
    void setRightMargin(int twips) override;
    int rightMargin() const override { return rightMarginTwips_; }
    void setVisible(bool visible) override;
    using QsciScintilla::setFocus;
    void setFocus() override;

    bool canUndo() const override;
    void undo() override;
    void emptyUndoBuffer() override;
    void beginUndoAction() override;
    void endUndoAction() override;

    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll() override;

    void defineStyle(int style, const TextStyle& look) override;
    // The lines on show get their styles at once, the rest in short idle
    // slices (see applyPendingSlice).
    void applyStyles(std::vector<StyleSpan> spans) override;
    // The source's spans are worked out as they are needed: for the lines on
    // show at once, for the rest in the idle slices that set them. Its
    // finished() is called from the event loop once every span is set.
    void applyStyleSource(std::unique_ptr<StyleSource> source) override;
    // Restyles [from, to) at once; what applyStyles or applyStyleSource left
    // for idle time is set first.
    void restyleRange(std::size_t from, std::size_t to, const std::vector<StyleSpan>& spans) override;
    // Counts the calls of applyStyles and applyStyleSource: the styles shown
    // were set by someone else when it changed.
    std::uint64_t styleGeneration() const override { return styleGeneration_; }
    // The range edited since the last call, and forgets it.
    ByteRangeEdited takeEditedRange();
    // Applies whatever styles applyStyles or applyStyleSource left for idle
    // time.
    void flushPendingStyles() const;
    bool stylesPending() const { return pending_.active; }
    // The style applyStyles gave the byte at pos (0 for plain text).
    int styleAt(std::size_t pos) const override;

    // Removes every editor key binding (key or alternate key) equal to one of
    // the sequences, so that menu shortcuts with those keys reach the menu.
    void releaseShortcuts(const QList<QKeySequence>& sequences);

    // The wrap width in pixels while wrapping is on, else 0.
    int wrapWidthPixels() const;

signals:
    void textModified();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text's length without closing the buffer's gap, as textView() does.
    std::size_t byteCount() const;
    // Replaces the whole text inside an operation of this class (see setText).
    void replaceAll(std::string_view bytes);
    void onModified(int position, int type, int length);
    // Takes the source's spans until every byte before `to` has its spans.
    void settlePendingUntil(std::size_t to) const;
    // Takes the source's spans up to its position `until`.
    void takeFromSource(std::size_t until) const;
    // Where the first byte the source has not read yet is now.
    std::size_t sourceSettledNow() const;
    // Keeps the part of the text the source has not read, as it is before an
    // edit changes it.
    void keepSourceText() const;
    // Moves the source's bytes with an edit.
    void moveSourcePieces(std::size_t position, std::size_t inserted, std::size_t deleted);
    // Calls finished() of the sources whose spans are all set.
    void reportFinishedSources();
    // Styles [from, to) from the pending spans, plain where none covers.
    void stylePendingRange(std::size_t from, std::size_t to) const;
    // Styles [from, to) from the spans, plain where none covers.
    void styleRange(const std::vector<StyleSpan>& spans, std::size_t from, std::size_t to) const;
    void noteEdit(std::size_t position, bool inserted, std::size_t length);
    // While an edit of this class runs: changes are reported only as
    // Scintilla announces them.
    void announcedChangesOnly(bool on);
    void styleVisibleLines() const;
    void applyPendingSlice();
    // Moves the pending spans with an edit, as the styles already set move.
    void shiftPendingSpans(std::size_t position, std::size_t inserted, std::size_t deleted);
    void applyWrap();
    // Where the text starts: Scintilla's left gap plus its margins.
    long textLeft() const;
    void applyFont(int style);
    // Runs a change with at most one textModified(), after it.
    template <typename Change>
    void notifyOnce(Change&& change);
    // The same, as one undo step.
    template <typename Edit>
    void edit(Edit&& change);

    int rightMarginTwips_ = 20000;
    std::string fontName_;
    int fontSize_ = 10;
    bool fontBold_ = false;
    std::set<int> definedStyles_;
    int editDepth_ = 0;
    bool changedInEdit_ = false;
    // Styles still to be set: every byte from `next` on, and the lines on
    // show. Spans are ascending and do not overlap.
    struct PendingStyles {
        bool active = false;
        std::vector<StyleSpan> spans;
        // Works out the spans from its position on; null once it is done.
        std::unique_ptr<StyleSource> source;
        // Once the text is edited: the source's text from restBase on, as it
        // was, and where its bytes are now. Pieces are ascending; bytes of the
        // source in none of them were deleted, text between them was
        // inserted (and stays plain).
        bool edited = false;
        std::string rest;
        std::size_t restBase = 0;
        struct Piece {
            std::size_t from = 0;  // source bytes [from, to)
            std::size_t to = 0;
            std::size_t at = 0;  // are now at [at, at + to - from)
        };
        std::vector<Piece> pieces;
        std::size_t next = 0;
        // The end of the furthest range styled ahead of `next`.
        std::size_t aheadEnd = 0;
    };
    mutable PendingStyles pending_;
    // Sources done whose finished() the event loop has yet to call.
    mutable std::vector<std::unique_ptr<StyleSource>> finishedSources_;
    QTimer* styleTimer_ = nullptr;
    std::uint64_t styleGeneration_ = 0;
    ByteRangeEdited edited_;
};

}  // namespace quillane
