#include "editor/live_colouring.h"

#include <algorithm>
#include <string_view>

#include "context/app_context.h"

namespace quillane {

namespace {

// The styles of a text as runs, plain between the spans: one run at a time,
// from the start or (reversed) from the end, positions counted from there.
class StyleRuns {
public:
    StyleRuns(const std::vector<StyleSpan>& spans, std::size_t length, bool fromEnd)
        : spans_(spans), length_(length), fromEnd_(fromEnd) {}

    // The style at pos (counted from this side) and where its run ends.
    // Positions must not go backwards between calls.
    int styleAt(std::size_t pos, std::size_t& runEnd) {
        while (index_ < spans_.size() && end(index_) <= pos) ++index_;
        if (index_ == spans_.size()) {
            runEnd = length_;
            return 0;
        }
        if (start(index_) > pos) {
            runEnd = start(index_);
            return 0;
        }
        runEnd = end(index_);
        return span(index_).style;
    }

private:
    const StyleSpan& span(std::size_t i) const { return fromEnd_ ? spans_[spans_.size() - 1 - i] : spans_[i]; }
    std::size_t start(std::size_t i) const {
        const StyleSpan& s = span(i);
        return fromEnd_ ? length_ - (s.start + s.length) : s.start;
    }
    std::size_t end(std::size_t i) const { return start(i) + span(i).length; }

    const std::vector<StyleSpan>& spans_;
    std::size_t length_;
    bool fromEnd_;
    std::size_t index_ = 0;
};

// How many bytes from one side the two colourings agree on.
std::size_t AgreeingBytes(const std::vector<StyleSpan>& a, std::size_t aLength, const std::vector<StyleSpan>& b,
                          std::size_t bLength, bool fromEnd) {
    StyleRuns runsA(a, aLength, fromEnd);
    StyleRuns runsB(b, bLength, fromEnd);
    const std::size_t limit = std::min(aLength, bLength);
    std::size_t pos = 0;
    while (pos < limit) {
        std::size_t endA = 0;
        std::size_t endB = 0;
        if (runsA.styleAt(pos, endA) != runsB.styleAt(pos, endB)) return pos;
        pos = std::min({endA, endB, limit});
    }
    return limit;
}

}  // namespace

ByteRange RestyleRange(const std::vector<StyleSpan>& before, std::size_t oldLength,
                       const std::vector<StyleSpan>& after, std::size_t newLength, ByteRange edited) {
    // Bytes before the edit are where they were, and so are bytes after it
    // counted from the end: outside the edit, a byte needs restyling only
    // where its colour changed.
    const std::size_t head = AgreeingBytes(before, oldLength, after, newLength, false);
    const std::size_t tail = AgreeingBytes(before, oldLength, after, newLength, true);
    ByteRange range{std::min(head, edited.from), std::max(newLength - std::min(tail, newLength), edited.to)};
    range.to = std::min(std::max(range.to, range.from), newLength);
    range.from = std::min(range.from, range.to);
    return range;
}

void LiveTagColouring::afterEdit(AppContext& ctx, EditorControl& editor, ByteRange edited) {
    const Settings& s = ctx.settings;
    if (s.LiveColorTags != 1 || s.ColorTags != 1) {
        known_ = false;
        return;
    }
    TagColouringOptions options;
    options.quotedValues = s.QuoteColorTags != 0;
    options.tableTags = s.TableColorTags != 0;
    if (options.quotedValues != options_.quotedValues || options.tableTags != options_.tableTags) known_ = false;
    options_ = options;

    const std::string_view text = editor.textView();
    // The count of cut-short quotes is for ColorTags to tell; typing is not
    // interrupted by it.
    std::vector<StyleSpan> spans = ComputeTagColours(text, options).spans;
    if (known_) {
        const ByteRange range = RestyleRange(spans_, length_, spans, text.size(), edited);
        editor.restyleRange(range.from, range.to, spans);
    } else {
        DefineTagColourStyles(editor);
        editor.applyStyles(spans);
    }
    spans_ = std::move(spans);
    length_ = text.size();
    known_ = true;
}

}  // namespace quillane
