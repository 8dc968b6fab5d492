#include "platform/qt/qsci_editor_control.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/twips.h"

namespace quillane {

namespace {

// At this right margin or beyond the text does not wrap.
constexpr int kNoWrapMarginTwips = 20000;
// Scintilla's own gap between the text and the right edge.
constexpr long kPlainRightGapPixels = 1;

long ScintillaColor(Rgb c) { return long(c.r) | (long(c.g) << 8) | (long(c.b) << 16); }

// Scintilla measures text in runs of one style and keeps the widths of short
// runs (under 30 bytes) in its position cache; a longer run is laid out by Qt
// each time, and wrapping a large page that way costs seconds. So every style
// below kTwinOffset has a twin of the same look, and applyStyles alternates
// between the two at each word start: runs are words, which repeat. Word
// starts (after a blank) are where Scintilla breaks lines anyway, so lines
// wrap as before.
constexpr int kTwinOffset = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Idle styling works in chunks of this many bytes and hands the event loop
// back after kSliceMillis, so that keys and paints wait for one slice at most.
constexpr std::size_t kStyleChunkBytes = 32 * 1024;
constexpr qint64 kSliceMillis = 4;

// QScintilla's interface for assistive tools works out the character offset
// of the caret from the start of the text after every caret move, once Qt
// has asked for it (which showing a widget does); at the end of a large page
// that is most of a keystroke's cost. While no assistive tool is active the
// editor gets Qt's plain one; with one active, QScintilla's as before.
QAccessibleInterface* PlainAccessibleWithoutTools(const QString& className, QObject* object) {
    if (QAccessible::isActive() || className != QLatin1String(QsciEditorControl::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

}  // namespace

QsciEditorControl::QsciEditorControl(QWidget* parent) : QsciScintilla(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PlainAccessibleWithoutTools);
        return true;
    }();
    (void)factoryInstalled;
    setUtf8(true);
    setEolMode(EolWindows);
    setEolVisibility(false);
    // Styled by this class alone: a container lexer whose requests for
    // styling nobody answers leaves every style byte as applyStyles and
    // restyleRange set it (the null lexer would set a byte to plain where it
    // stops, after each edit).
    SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_CONTAINER));
    const long margins = SendScintilla(SCI_GETMARGINS);
    for (long margin = 0; margin < margins; ++margin) SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
    styleTimer_ = new QTimer(this);
    styleTimer_->setInterval(0);
    connect(styleTimer_, &QTimer::timeout, this, &QsciEditorControl::applyPendingSlice);
    // Lines scrolled into view get their styles before the rest.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        if (pending_.active) styleVisibleLines();
    });
    applyWrap();
}

template <typename Change>
void QsciEditorControl::notifyOnce(Change&& change) {
    if (editDepth_++ == 0) announcedChangesOnly(true);
    change();
    if (--editDepth_ == 0) {
        announcedChangesOnly(false);
        if (changedInEdit_) {
            changedInEdit_ = false;
            emit textModified();
        }
    }
}

void QsciEditorControl::announcedChangesOnly(bool on) {
    // QScintilla counts the characters from the start of the text up to every
    // change it is told of, for assistive tools, whether one listens or not:
    // at the end of a large page that is most of a keystroke's cost. Within
    // an edit of this class the changes are taken as Scintilla announces
    // them, and it need not report them once made.
    // (A change made is reported when any of its flags is in the mask, the
    // "performed by the user" one too: only the announcements are left.)
    const unsigned long announced = SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE;
    SendScintilla(SCI_SETMODEVENTMASK, on && !QAccessible::isActive() ? announced : SC_MODEVENTMASKALL);
}

template <typename Edit>
void QsciEditorControl::edit(Edit&& change) {
    notifyOnce([&] {
        SendScintilla(SCI_BEGINUNDOACTION);
        change();
        SendScintilla(SCI_ENDUNDOACTION);
    });
}

void QsciEditorControl::keyPressEvent(QKeyEvent* event) {
    // Typing over a selection deletes and inserts: one notice.
    notifyOnce([&] { QsciScintilla::keyPressEvent(event); });
}

void QsciEditorControl::onModified(int position, int type, int length) {
    const bool announced = (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) != 0;
    const bool made = (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0;
    if (announced && pending_.source && !pending_.edited) keepSourceText();
    // Within an edit of this class a change is noted as it is announced (see
    // announcedChangesOnly), otherwise once it is made. Both are the same
    // position arithmetic; nothing reads the text in between.
    if (editDepth_ > 0 ? !announced : !made) return;
    const bool inserted = (type & (SC_MOD_BEFOREINSERT | SC_MOD_INSERTTEXT)) != 0;
    if (position >= 0 && length > 0) noteEdit(std::size_t(position), inserted, std::size_t(length));
    if (pending_.active && position >= 0 && length > 0) {
        shiftPendingSpans(std::size_t(position), inserted ? std::size_t(length) : 0,
                          inserted ? 0 : std::size_t(length));
        if (pending_.source)
            moveSourcePieces(std::size_t(position), inserted ? std::size_t(length) : 0,
                             inserted ? 0 : std::size_t(length));
    }
    if (editDepth_ > 0) {
        changedInEdit_ = true;
        return;
    }
    // An undo or redo of a grouped edit reports each step: tell once, at the last.
    if ((type & SC_MULTISTEPUNDOREDO) != 0 && (type & SC_LASTSTEPINUNDOREDO) == 0) return;
    emit textModified();
}

void QsciEditorControl::noteEdit(std::size_t position, bool inserted, std::size_t length) {
    ByteRangeEdited& e = edited_;
    if (inserted) {
        if (!e.any) {
            e = {true, position, position + length};
            return;
        }
        // The range so far moves with text inserted inside or before it.
        if (e.to >= position) e.to += length;
        if (e.from > position) e.from += length;
        e.from = std::min(e.from, position);
        e.to = std::max(e.to, position + length);
        return;
    }
    if (!e.any) {
        e = {true, position, position};
        return;
    }
    auto moved = [&](std::size_t pos) { return pos <= position ? pos : pos < position + length ? position : pos - length; };
    e.from = std::min(moved(e.from), position);
    e.to = std::max(moved(e.to), position);
}

std::size_t QsciEditorControl::byteCount() const { return static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH)); }

std::string_view QsciEditorControl::textView() const {
    const std::size_t size = byteCount();
    if (size == 0) return {};
    // Closes the gap of Scintilla's buffer, so the text is one run of bytes.
    const char* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {bytes, size};
}

void QsciEditorControl::replaceAll(std::string_view bytes) {
    // The new text's styles are none the colouring knows of.
    ++styleGeneration_;
    // QScintilla copies every reported insertion and deletion and turns it
    // into a QString for accessibility clients; for a whole file that costs as
    // much as the load itself. Unless a client listens, nothing is reported
    // while the text is replaced and the change notice is given by the caller.
    const bool quiet = !QAccessible::isActive();
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    if (quiet) SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    if (quiet && (byteCount() > 0 || !bytes.empty())) changedInEdit_ = true;
    // SCI_SETTEXT stops at a NUL; appending with a length keeps every byte.
    // Text inserted while wrapping is on is wrapped, every line of it, before
    // the insertion returns. Inserted unwrapped, the text is wrapped when
    // wrapping comes back on: the lines on show first, the rest in idle time.
    // Styles pending for the old text do not fit the new one.
    pending_ = {};
    styleTimer_->stop();
    const long wrap = SendScintilla(SCI_GETWRAPMODE);
    if (wrap != SC_WRAP_NONE) SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
    SendScintilla(SCI_CLEARALL);
    if (!bytes.empty()) SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.data());
    if (wrap != SC_WRAP_NONE) SendScintilla(SCI_SETWRAPMODE, wrap);
    if (quiet) SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    edited_ = {true, 0, bytes.size()};
}

void QsciEditorControl::setText(std::string_view bytes) {
    edit([&] { replaceAll(bytes); });
}

void QsciEditorControl::loadText(std::string_view bytes) {
    notifyOnce([&] {
        // Recording the replacement for undo would copy the old and the new
        // text; the history is emptied afterwards anyway.
        const bool collecting = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
        SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        replaceAll(bytes);
        // Plain, but in word runs (see kTwinOffset), also when it is never
        // coloured; a colouring that follows takes the place of this.
        applyStyles({});
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        if (collecting) SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    });
}

std::size_t QsciEditorControl::selStart() const {
    return static_cast<std::size_t>(SendScintilla(SCI_GETSELECTIONSTART));
}

std::size_t QsciEditorControl::selLength() const {
    return static_cast<std::size_t>(SendScintilla(SCI_GETSELECTIONEND) - SendScintilla(SCI_GETSELECTIONSTART));
}

void QsciEditorControl::setSelStart(std::size_t pos) {
    pos = std::min(pos, byteCount());
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
    SendScintilla(SCI_SCROLLCARET);
}

void QsciEditorControl::setSelLength(std::size_t len) {
    const std::size_t start = selStart();
    len = std::min(len, byteCount() - start);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), static_cast<long>(start + len));
}

void QsciEditorControl::setSelText(std::string_view bytes) {
    const std::size_t start = selStart();
    const std::size_t end = start + selLength();
    edit([&] {
        // Replacing the target takes a length, so NUL bytes are kept.
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), static_cast<long>(end));
        SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.data());
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(start + bytes.size()));
    });
    SendScintilla(SCI_SCROLLCARET);
}

void QsciEditorControl::applyFont(int style) {
    if (fontName_.empty()) return;
    SendScintilla(SCI_STYLESETFONT, uintptr_t(style), fontName_.c_str());
    SendScintilla(SCI_STYLESETSIZE, static_cast<unsigned long>(style), static_cast<long>(fontSize_));
    SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(style), static_cast<long>(fontBold_));
}

void QsciEditorControl::setEditorFont(const std::string& name, int pointSize, bool bold) {
    fontName_ = name;
    fontSize_ = pointSize > 0 ? pointSize : 10;
    fontBold_ = bold;
    // Only face, size and weight: colours and italic of the styles stay.
    applyFont(STYLE_DEFAULT);
    applyFont(0);
    applyFont(kTwinOffset);
    for (int style : definedStyles_) applyFont(style);
}

void QsciEditorControl::setRightMargin(int twips) {
    rightMarginTwips_ = twips;
    applyWrap();
}

void QsciEditorControl::applyWrap() {
    if (rightMarginTwips_ >= kNoWrapMarginTwips) {
        if (SendScintilla(SCI_GETWRAPMODE) != SC_WRAP_NONE) SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
        if (SendScintilla(SCI_GETMARGINRIGHT) != kPlainRightGapPixels)
            SendScintilla(SCI_SETMARGINRIGHT, 0UL, kPlainRightGapPixels);
        return;
    }
    // Scintilla wraps at the right edge of its text area; the right margin
    // takes what lies beyond the wanted width.
    const long wanted = std::max(1, TwipsToPixels(rightMarginTwips_, logicalDpiX()));
    const long right = std::max(kPlainRightGapPixels, long(viewport()->width()) - textLeft() - wanted);
    if (SendScintilla(SCI_GETMARGINRIGHT) != right) SendScintilla(SCI_SETMARGINRIGHT, 0UL, right);
    if (SendScintilla(SCI_GETWRAPMODE) != SC_WRAP_WORD) SendScintilla(SCI_SETWRAPMODE, SC_WRAP_WORD);
}

long QsciEditorControl::textLeft() const {
    long left = SendScintilla(SCI_GETMARGINLEFT);
    const long margins = SendScintilla(SCI_GETMARGINS);
    for (long margin = 0; margin < margins; ++margin) left += SendScintilla(SCI_GETMARGINWIDTHN, margin);
    return left;
}

int QsciEditorControl::wrapWidthPixels() const {
    if (SendScintilla(SCI_GETWRAPMODE) == SC_WRAP_NONE) return 0;
    return int(viewport()->width() - textLeft() - SendScintilla(SCI_GETMARGINRIGHT));
}

void QsciEditorControl::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    applyWrap();
}

void QsciEditorControl::setVisible(bool visible) { QsciScintilla::setVisible(visible); }

void QsciEditorControl::setFocus() { QsciScintilla::setFocus(Qt::OtherFocusReason); }

bool QsciEditorControl::canUndo() const { return SendScintilla(SCI_CANUNDO) != 0; }

void QsciEditorControl::undo() {
    // Grouped steps are reported once, at the last step (onModified).
    SendScintilla(SCI_UNDO);
}

void QsciEditorControl::emptyUndoBuffer() { SendScintilla(SCI_EMPTYUNDOBUFFER); }

void QsciEditorControl::beginUndoAction() { SendScintilla(SCI_BEGINUNDOACTION); }

void QsciEditorControl::endUndoAction() { SendScintilla(SCI_ENDUNDOACTION); }

void QsciEditorControl::cut() {
    if (selLength() == 0) return;
    edit([this] { QsciScintilla::cut(); });
}

void QsciEditorControl::copy() {
    if (selLength() == 0) return;
    QsciScintilla::copy();
}

void QsciEditorControl::paste() {
    edit([this] { QsciScintilla::paste(); });
}

void QsciEditorControl::selectAll() { QsciScintilla::selectAll(true); }

void QsciEditorControl::defineStyle(int style, const TextStyle& look) {
    if (style < 0 || style > STYLE_MAX) return;
    for (int defined : {style, style + kTwinOffset}) {
        if (defined > STYLE_MAX || (defined != style && style >= kTwinOffset)) continue;
        definedStyles_.insert(defined);
        SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(defined), ScintillaColor(look.color));
        SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(defined), static_cast<long>(look.italic));
        applyFont(defined);
    }
}

void QsciEditorControl::applyStyles(std::vector<StyleSpan> spans) {
    ++styleGeneration_;
    pending_ = {};
    pending_.active = true;
    // Colouring gives ascending spans that do not overlap: taken as they are.
    auto inOrder = [](const StyleSpan& a, const StyleSpan& b) {
        return b.length == 0 || b.style < 0 || b.style > 255 || a.start + a.length <= b.start;
    };
    if (std::adjacent_find(spans.begin(), spans.end(), [&](const StyleSpan& a, const StyleSpan& b) {
            return !inOrder(a, b);
        }) == spans.end() &&
        std::all_of(spans.begin(), spans.end(),
                    [](const StyleSpan& s) { return s.length > 0 && s.style >= 0 && s.style <= 255; })) {
        pending_.spans = std::move(spans);
        styleVisibleLines();
        styleTimer_->start();
        return;
    }
    pending_.spans.reserve(spans.size());
    for (const StyleSpan& span : spans) {
        if (span.length == 0 || span.style < 0 || span.style > 255) continue;
        // Later spans overlapping earlier ones win, as they would when set in order.
        while (!pending_.spans.empty() && pending_.spans.back().start >= span.start) pending_.spans.pop_back();
        if (!pending_.spans.empty()) {
            StyleSpan& last = pending_.spans.back();
            if (last.start + last.length > span.start) last.length = span.start - last.start;
        }
        pending_.spans.push_back(span);
    }
    styleVisibleLines();
    styleTimer_->start();
}

void QsciEditorControl::restyleRange(std::size_t from, std::size_t to, const std::vector<StyleSpan>& spans) {
    flushPendingStyles();
    styleRange(spans, from, to);
}

ByteRangeEdited QsciEditorControl::takeEditedRange() {
    const ByteRangeEdited range = edited_;
    edited_ = {};
    return range;
}

void QsciEditorControl::applyStyleSource(std::unique_ptr<StyleSource> source) {
    ++styleGeneration_;
    pending_ = {};
    pending_.active = true;
    pending_.source = std::move(source);
    styleVisibleLines();
    styleTimer_->start();
}

void QsciEditorControl::keepSourceText() const {
    // Only what the source has yet to read; before the first edit it reads
    // the editor's own text.
    const std::string_view all = textView();
    pending_.restBase = std::min(pending_.source->resumeAt(), all.size());
    pending_.rest.assign(all.substr(pending_.restBase));
    pending_.pieces = {{0, all.size(), 0}};
    pending_.edited = true;
}

void QsciEditorControl::moveSourcePieces(std::size_t position, std::size_t inserted, std::size_t deleted) {
    using Piece = PendingStyles::Piece;
    const std::size_t deletedEnd = position + deleted;
    std::vector<Piece> moved;
    moved.reserve(pending_.pieces.size() + 1);
    for (const Piece& piece : pending_.pieces) {
        const std::size_t end = piece.at + (piece.to - piece.from);
        if (inserted > 0) {
            if (piece.at >= position) {
                moved.push_back({piece.from, piece.to, piece.at + inserted});
            } else if (end > position) {
                // Text inserted inside a piece splits it.
                const std::size_t split = piece.from + (position - piece.at);
                moved.push_back({piece.from, split, piece.at});
                moved.push_back({split, piece.to, position + inserted});
            } else {
                moved.push_back(piece);
            }
            continue;
        }
        // What is left of the piece before and after the deleted range.
        if (piece.at < position) moved.push_back({piece.from, piece.from + (std::min(end, position) - piece.at), piece.at});
        if (end > deletedEnd) {
            const std::size_t from = std::max(piece.at, deletedEnd);
            moved.push_back({piece.from + (from - piece.at), piece.to, from - deleted});
        }
    }
    pending_.pieces = std::move(moved);
}

std::size_t QsciEditorControl::sourceSettledNow() const {
    const StyleSource& source = *pending_.source;
    if (source.done()) return byteCount();
    const std::size_t settled = source.resumeAt();
    if (!pending_.edited) return settled;
    const auto& pieces = pending_.pieces;
    auto piece = std::upper_bound(pieces.begin(), pieces.end(), settled,
                                  [](std::size_t pos, const PendingStyles::Piece& p) { return pos < p.to; });
    if (piece == pieces.end()) return byteCount();
    // A position whose byte was deleted is where the next surviving byte is.
    return piece->from <= settled ? piece->at + (settled - piece->from) : piece->at;
}

void QsciEditorControl::takeFromSource(std::size_t until) const {
    StyleSource& source = *pending_.source;
    if (!pending_.edited) {
        // The source's positions are still the editor's.
        source.advance(textView(), 0, until, pending_.spans);
    } else {
        std::vector<StyleSpan> batch;
        source.advance(pending_.rest, pending_.restBase, until, batch);
        // Each span goes where its bytes are now: split by inserted text,
        // shortened by deleted text.
        const auto& pieces = pending_.pieces;
        auto piece = pieces.begin();
        for (const StyleSpan& span : batch) {
            const std::size_t spanEnd = span.start + span.length;
            while (piece != pieces.end() && piece->to <= span.start) ++piece;
            for (auto p = piece; p != pieces.end() && p->from < spanEnd; ++p) {
                const std::size_t a = std::max(span.start, p->from);
                const std::size_t b = std::min(spanEnd, p->to);
                if (b > a) pending_.spans.push_back({p->at + (a - p->from), b - a, span.style});
            }
        }
    }
    if (!source.done()) return;
    finishedSources_.push_back(std::move(pending_.source));
    pending_.edited = false;
    pending_.rest = {};
    pending_.pieces = {};
    // The timer reports the source done, even when nothing is left to style.
    styleTimer_->start();
}

void QsciEditorControl::settlePendingUntil(std::size_t to) const {
    while (pending_.source && sourceSettledNow() < to) {
        // Unedited, the positions are the editor's; otherwise in chunks, as
        // the source's bytes may have moved.
        std::size_t until = to;
        if (pending_.edited) {
            const std::size_t resume = pending_.source->resumeAt();
            const std::size_t step = std::max(to - sourceSettledNow(), kStyleChunkBytes);
            until = resume > std::size_t(-1) - step ? std::size_t(-1) : resume + step;
        }
        takeFromSource(until);
    }
}

void QsciEditorControl::reportFinishedSources() {
    // finished() may open a message box, whose event loop runs this timer
    // again: the list is taken first.
    std::vector<std::unique_ptr<StyleSource>> finished = std::move(finishedSources_);
    finishedSources_.clear();
    for (auto& source : finished) source->finished();
}

void QsciEditorControl::stylePendingRange(std::size_t from, std::size_t to) const {
    styleRange(pending_.spans, from, to);
}

void QsciEditorControl::styleRange(const std::vector<StyleSpan>& spans, std::size_t from, std::size_t to) const {
    to = std::min(to, byteCount());
    if (from >= to) return;
    // One style byte per text byte, set in a single call: fast on megabytes.
    std::string styles(to - from, '\0');
    auto first = std::lower_bound(spans.begin(), spans.end(), from,
                                  [](const StyleSpan& s, std::size_t pos) { return s.start + s.length <= pos; });
    for (auto it = first; it != spans.end() && it->start < to; ++it) {
        const std::size_t a = std::max(it->start, from);
        const std::size_t b = std::min(it->start + it->length, to);
        std::memset(styles.data() + (a - from), it->style, b - a);
    }
    // Every other word in the twin style.
    const std::string_view all = textView();
    const char* text = all.data() + from;
    bool twin = false;
    char previous = from > 0 ? all[from - 1] : 'x';
    for (std::size_t i = 0; i < to - from; ++i) {
        if (IsBlank(previous) && !IsBlank(text[i])) twin = !twin;
        previous = text[i];
        if (twin && static_cast<unsigned char>(styles[i]) < kTwinOffset) styles[i] = char(styles[i] + kTwinOffset);
    }
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(from), 0xffL);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(styles.size()), styles.data());
}

void QsciEditorControl::styleVisibleLines() const {
    const long firstLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long lastLine = firstLine + SendScintilla(SCI_LINESONSCREEN) + 1;
    const std::size_t from = std::size_t(SendScintilla(SCI_POSITIONFROMLINE, firstLine));
    long to = SendScintilla(SCI_POSITIONFROMLINE, lastLine + 1);
    const std::size_t end = to < 0 ? byteCount() : std::size_t(to);
    if (end <= pending_.next) return;
    const std::size_t start = std::max(from, pending_.next);
    settlePendingUntil(end);
    stylePendingRange(start, end);
    pending_.aheadEnd = std::max(pending_.aheadEnd, end);
}

void QsciEditorControl::applyPendingSlice() {
    if (!pending_.active) {
        styleTimer_->stop();
        reportFinishedSources();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const std::size_t size = byteCount();
    while (pending_.next < size && clock.elapsed() < kSliceMillis) {
        const std::size_t to = std::min(size, pending_.next + kStyleChunkBytes);
        settlePendingUntil(to);
        stylePendingRange(pending_.next, to);
        pending_.next = to;
    }
    if (pending_.next >= size) {
        // A source whose text was deleted at the end still reads to its end,
        // to count what the run found there.
        settlePendingUntil(std::size_t(-1));
        pending_ = {};
        styleTimer_->stop();
        reportFinishedSources();
        return;
    }
    // Styling a range leaves Scintilla's styled-to mark at its end; were the
    // mark behind the lines on show, the editor would restyle (reset) their
    // last byte when painting. Restyling the last byte styled ahead moves it on.
    if (pending_.aheadEnd > pending_.next) stylePendingRange(pending_.aheadEnd - 1, pending_.aheadEnd);
}

void QsciEditorControl::flushPendingStyles() const {
    if (!pending_.active) return;
    settlePendingUntil(std::size_t(-1));
    stylePendingRange(pending_.next, byteCount());
    pending_ = {};
    // A source done here is reported by the timer, from the event loop.
    if (finishedSources_.empty()) styleTimer_->stop();
}

void QsciEditorControl::shiftPendingSpans(std::size_t position, std::size_t inserted, std::size_t deleted) {
    const std::size_t deletedEnd = position + deleted;
    // Where a position of the old text is in the new one; a span starting
    // where text is inserted starts after it.
    auto moved = [&](std::size_t pos, bool isStart) {
        if (inserted > 0) return pos > position || (isStart && pos == position) ? pos + inserted : pos;
        if (pos <= position) return pos;
        if (pos < deletedEnd) return position;
        return pos - deleted;
    };
    std::vector<StyleSpan>& spans = pending_.spans;
    auto first = std::lower_bound(spans.begin(), spans.end(), position,
                                  [](const StyleSpan& s, std::size_t pos) { return s.start + s.length <= pos; });
    std::vector<StyleSpan> tail;
    tail.reserve(std::size_t(spans.end() - first) + 1);
    for (auto it = first; it != spans.end(); ++it) {
        const std::size_t end = it->start + it->length;
        if (inserted > 0 && it->start < position && end > position) {
            // Text typed inside a span splits it; the new text is left plain.
            tail.push_back({it->start, position - it->start, it->style});
            tail.push_back({position + inserted, end - position, it->style});
            continue;
        }
        const std::size_t a = moved(it->start, true);
        const std::size_t b = moved(end, false);
        if (b > a) tail.push_back({a, b - a, it->style});
    }
    spans.erase(first, spans.end());
    spans.insert(spans.end(), tail.begin(), tail.end());
    pending_.next = moved(pending_.next, false);
    // A range styled ahead of `next` moved with its text; the new text in it
    // is styled when idle styling gets there.
    pending_.aheadEnd = moved(pending_.aheadEnd, false);
}

int QsciEditorControl::styleAt(std::size_t pos) const {
    flushPendingStyles();
    const int style = int(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
    return style >= kTwinOffset && style < 2 * kTwinOffset ? style - kTwinOffset : style;
}

void QsciEditorControl::releaseShortcuts(const QList<QKeySequence>& sequences) {
    QList<int> keys;
    for (const QKeySequence& sequence : sequences) {
        if (sequence.count() == 1) keys.append(sequence[0].toCombined());
    }
    for (QsciCommand* command : standardCommands()->commands()) {
        if (keys.contains(command->key())) command->setKey(0);
        if (keys.contains(command->alternateKey())) command->setAlternateKey(0);
    }
}

}  // namespace quillane
