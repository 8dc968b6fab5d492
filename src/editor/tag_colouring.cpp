#include "editor/tag_colouring.h"

#include <cstring>
#include <memory>
#include <utility>

#include "context/app_context.h"
#include "context/command_table.h"

namespace quillane {

namespace {

struct StyleLook {
    int style;
    TextStyle look;
};

constexpr StyleLook kLooks[] = {
    {kPlainTextStyle, {{0, 0, 0}, false}},
    {kTagStyle, {{255, 0, 50}, false}},
    {kTableTagStyle, {{0, 160, 42}, false}},
    {kQuotedValueStyle, {{0, 0, 255}, false}},
    {kCommentStyle, {{159, 159, 159}, true}},
};

// Collects the coloured segments [from, end) in text order, merging a segment
// into the previous one when it continues it in the same style.
class SpanCollector {
public:
    explicit SpanCollector(std::vector<StyleSpan>& out) : out_(out) {}
    void add(std::size_t from, std::size_t end, int style) {
        if (end <= from) return;
        if (!out_.empty()) {
            StyleSpan& last = out_.back();
            if (last.style == style && last.start + last.length == from) {
                last.length += end - from;
                return;
            }
        }
        out_.push_back({from, end - from, style});
    }

private:
    std::vector<StyleSpan>& out_;
};

// The next '<' at or after pos, or text.size().
std::size_t NextTagStart(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    const void* hit = std::memchr(text.data() + pos, '<', text.size() - pos);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the text at pos, upper-cased, starts with word.
bool UpperStartsWith(std::string_view text, std::size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (Upper(text[pos + k]) != word[k]) return false;
    return true;
}

template <std::size_t Count>
bool UpperStartsWithAny(std::string_view text, std::size_t pos, const std::string_view (&words)[Count]) {
    for (std::string_view word : words)
        if (UpperStartsWith(text, pos, word)) return true;
    return false;
}

// Tags starting with these words (upper-cased) are table tags; the TABLE ones
// also skip their five letters before the search for '>'.
constexpr std::string_view kTableWords[] = {"/TABLE", "TABLE"};
constexpr std::string_view kTablePartWords[] = {"TD", "/TD", "TH", "/TH", "TR", "/TR"};

}  // namespace

TagColouringOptions TagColouringOptionsOf(const Settings& settings) {
    TagColouringOptions options;
    options.quotedValues = settings.QuoteColorTags != 0;
    options.tableTags = settings.TableColorTags != 0;
    return options;
}

TextStyle TagColourLook(int style) {
    for (const StyleLook& l : kLooks)
        if (l.style == style) return l.look;
    return kLooks[0].look;
}

void DefineTagColourStyles(EditorControl& editor) {
    for (const StyleLook& l : kLooks) editor.defineStyle(l.style, l.look);
}

std::size_t TagColourScan::findCommentEnd(std::string_view rest, std::size_t base, std::size_t from) {
    // Once a search has failed, every later one fails too, so an unterminated
    // "<!--" repeated through the text costs one search.
    if (base + from >= noCommentEndFrom_) return std::string_view::npos;
    std::size_t p = rest.find("-->", from);
    if (p == std::string_view::npos) noCommentEndFrom_ = base + from;
    return p;
}

bool TagColourScan::advance(std::string_view rest, std::size_t base, std::size_t until, std::vector<StyleSpan>& out) {
    if (done_) return true;
    // Positions below are indices into rest; spans are given in the text's.
    SpanCollector spans(out);
    auto add = [&](std::size_t from, std::size_t end, int style) { spans.add(base + from, base + end, style); };
    auto finish = [&] {
        done_ = true;
        next_ = base + rest.size();
        return true;
    };
    const char* t = rest.data();
    const std::size_t n = rest.size();

    for (std::size_t i = NextTagStart(rest, next_ - base); i < n; i = NextTagStart(rest, i + 1)) {
        // Between tags is where a scan can stop and later go on.
        if (base + i >= until) {
            next_ = base + i;
            return false;
        }
        std::size_t start = i;

        // A comment runs from "<!--" through the first "-->" found from the
        // '!', so "<!-->" is complete. Without an end the '<' is plain text.
        if (i + 3 < n && t[i + 1] == '!' && t[i + 2] == '-' && t[i + 3] == '-') {
            std::size_t p = findCommentEnd(rest, base, i + 1);
            if (p != std::string_view::npos) {
                add(start, p + 3, kCommentStyle);
                i = p + 2;
            }
            continue;
        }

        int style = kTagStyle;
        if (options_.tableTags) {
            if (UpperStartsWithAny(rest, i + 1, kTableWords)) {
                style = kTableTagStyle;
                i += 5;
            } else if (UpperStartsWithAny(rest, i + 1, kTablePartWords)) {
                style = kTableTagStyle;
            }
        }

        // To the '>' that ends the tag; a text ending inside the tag ends the
        // run with the unfinished part uncoloured.
        while (t[i] != '>') {
            if (i + 1 == n) return finish();
            ++i;
            if (options_.quotedValues && t[i] == '"') {
                const std::size_t quote = i;
                add(start, quote, style);
                ++i;
                for (;;) {
                    if (i >= n || t[i] == '"') break;
                    ++i;
                    if (i < n && t[i] == '>') {
                        // The value swallows the '>', which then ends the tag.
                        ++missingQuoteTags_;
                        break;
                    }
                }
                if (i >= n) {
                    // No closing quote: the opening one keeps the tag's colour.
                    add(quote, quote + 1, style);
                    return finish();
                }
                add(quote, i + 1, kQuotedValueStyle);
                start = i + 1;
            }
        }
        add(start, i + 1, style);
    }
    return finish();
}

void TagColourScan::finished() {
    if (whenFinished) whenFinished(missingQuoteTags_);
}

TagColouring ComputeTagColours(std::string_view text, const TagColouringOptions& options) {
    TagColouring result;
    TagColourScan scan(options);
    scan.advance(text, 0, text.size(), result.spans);
    result.missingQuoteTags = scan.missingQuoteTags();
    return result;
}

std::vector<StyleSpan> ComputeNewPageColours(std::string_view text) {
    std::vector<StyleSpan> out;
    SpanCollector spans(out);
    const char* t = text.data();
    const std::size_t n = text.size();

    for (std::size_t i = NextTagStart(text, 0); i < n; i = NextTagStart(text, i + 1)) {
        std::size_t start = i;
        while (t[i] != '>') {
            if (++i == n) return out;
            if (t[i] == '"') {
                const std::size_t quote = i;
                spans.add(start, quote, kTagStyle);
                do ++i;
                while (i < n && t[i] != '"');
                if (i == n) {
                    spans.add(quote, quote + 1, kTagStyle);
                    return out;
                }
                spans.add(quote, i + 1, kQuotedValueStyle);
                start = i + 1;
            }
        }
        spans.add(start, i + 1, kTagStyle);
    }
    return out;
}

namespace {

// ColoringInProgress for the length of a run, cleared however it ends.
class ColouringFlag {
public:
    explicit ColouringFlag(AppContext& ctx) : ctx_(ctx) { ctx_.editor.coloringInProgress = true; }
    ~ColouringFlag() { ctx_.editor.coloringInProgress = false; }
    ColouringFlag(const ColouringFlag&) = delete;
    ColouringFlag& operator=(const ColouringFlag&) = delete;

private:
    AppContext& ctx_;
};

}  // namespace

void ColorTags(AppContext& ctx, DocumentView& view) {
    ColouringFlag flag(ctx);
    EditorControl& editor = view.editor();
    DefineTagColourStyles(editor);

    if (!ctx.settings.ColorTags) {
        editor.applyStyles({});
        editor.selectAll();
        return;
    }

    const std::size_t caret = editor.selStart();
    Shell& shell = ctx.shell();
    shell.setBusy(true);
    shell.setStatusText(StatusPanel::Help, kColouringStatus);

    const TagColouringOptions options = TagColouringOptionsOf(ctx.settings);
    // The editor may take the spans a piece at a time while idle (the lines
    // on show first), so the run's message comes when it has gone through
    // the whole text: one message however many tags are cut short, as a page
    // full of them would otherwise ask for OK once per tag.
    auto scan = std::make_unique<TagColourScan>(options);
    scan->whenFinished = [&ctx](int missingQuoteTags) {
        if (missingQuoteTags > 0) ctx.messages().say(kMissingQuotesMessage);
    };
    editor.applyStyleSource(std::move(scan));
    // Colouring as you type goes on from these colours while they stand.
    view.document().tagColours = TagColoursMark{editor.styleGeneration(), options.quotedValues, options.tableTags};

    shell.setBusy(false);
    editor.setSelStart(caret);
    shell.setStatusText(StatusPanel::Help, kIdleStatus);
    editor.setFocus();
}

void ColorNewPage(DocumentView& view) {
    EditorControl& editor = view.editor();
    editor.setVisible(false);
    DefineTagColourStyles(editor);
    editor.applyStyles(ComputeNewPageColours(editor.textView()));
    editor.setVisible(true);
    editor.setSelStart(0);
}

void RegisterTagColouringCommands(CommandTable& table) {
    table.add("mnuColorize", [](AppContext& ctx, DocumentView* target) {
        DocumentView* view = ctx.activeDocument();
        if (!view) view = target;
        if (!view) return;
        ColorTags(ctx, *view);
        view->editor().setFocus();
    });
}

}  // namespace quillane
