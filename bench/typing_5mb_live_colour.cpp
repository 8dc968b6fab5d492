// 1,000 letters typed at scattered places of a 5 MB page in the real window,
// each at a caret put somewhere else, with colouring as you type on, against
// the same typing with it off. A key is timed from its press being posted to
// the focused editor until the event loop has handled it and repainted: what
// the user waits for before the next key shows.
//
// The page is opened afresh for each run, coloured as opening colours it, and
// left until its colours are all set. The sides alternate and the best run of
// each counts. Prints "typing_5mb_live_colour: <ratio>" on stdout; the
// timings go to stderr: the slowest key of each side (each key's best run),
// and for comparison the same keys in a bare QScintilla editor (one run),
// whose own work for a key grows with the key's distance from the start of
// the page.
#include <QApplication>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "editor/file_commands.h"
#include "editor/tag_colouring.h"
#include "window_app.h"

using namespace quillane;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kPageBytes = 5u * 1024 * 1024;
constexpr int kKeys = 1000;
constexpr int kRuns = 3;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "typing_5mb_live_colour: %s\n", what);
    std::exit(1);
}

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Typing {
    double total = 0;             // ms, every key
    std::vector<double> perKey;  // ms, each key
    double slowest() const { return perKey.empty() ? 0 : *std::max_element(perKey.begin(), perKey.end()); }
};

// The places typed at: spread over the page, in no order.
std::vector<std::size_t> Places(std::size_t length) {
    std::vector<std::size_t> places;
    std::uint32_t seed = 2026;
    for (int k = 0; k < kKeys; ++k) {
        seed = seed * 1664525u + 1013904223u;
        places.push_back(std::size_t(seed >> 4) % length);
    }
    return places;
}

// One letter typed at each place into the focused editor, the caret put
// there first by `caretTo`. A key is timed until the editor has taken it
// (`changes` counts its changes) and the event loop has painted.
Typing TypeKeys(const std::function<std::string_view()>& textNow, const std::function<void(std::size_t)>& caretTo,
                const int& changes) {
    Typing typing;
    for (std::size_t place : Places(textNow().size())) {
        // Between two bytes of one character would split it; a letter goes
        // before the next character instead.
        const std::string_view text = textNow();
        while (place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0) == 0x80) ++place;
        // A person puts the caret there and then types: the window settles
        // in between.
        caretTo(place);
        bench::ProcessEventsUntil([] { return false; }, 0.02);
        const int before = changes;
        const Clock::time_point start = Clock::now();
        if (!bench::PostKeyToFocus('q')) Fail("no widget has the keyboard focus");
        if (!bench::ProcessEventsUntil([&] { return changes > before; })) Fail("the key never reached the editor");
        QCoreApplication::processEvents();
        const double ms = Millis(Clock::now() - start);
        typing.total += ms;
        typing.perKey.push_back(ms);
    }
    return typing;
}

Typing TypeInto(bench::WindowApp& app, const std::string& path, bool live) {
    app.ctx.settings.LiveColorTags = live ? 1 : 0;
    if (!OpenDocumentFile(app.ctx, path)) Fail("the page did not open");
    QsciEditorControl& editor = app.window.activeForm()->editorControl();
    if (!bench::ProcessEventsUntil([&] { return !editor.stylesPending(); })) Fail("the page's colours never settled");
    if (QApplication::focusWidget() != &editor) Fail("the opened page's editor lacks the keyboard focus");
    // What opening left for idle time (wrapping the lines) is done first.
    bench::ProcessEventsUntil([] { return false; }, 3);

    int changes = 0;
    auto connection = QObject::connect(&editor, &QsciEditorControl::textModified, [&] { ++changes; });
    const Typing typing = TypeKeys([&] { return editor.textView(); }, [&](std::size_t at) { editor.setSelStart(at); },
                                   changes);
    QObject::disconnect(connection);
    if (live) {
        // What was typed shows the colours Refresh Tag Colors gives.
        std::vector<int> expected(editor.length(), kPlainTextStyle);
        for (const StyleSpan& span : ComputeTagColours(editor.textView(), {}).spans)
            std::fill_n(expected.begin() + long(span.start), span.length, span.style);
        for (std::size_t pos = 0; pos < expected.size(); ++pos)
            if (editor.styleAt(pos) != expected[pos]) Fail("typing live left a byte in another colour than F2 gives");
    }
    app.closeActive();
    return typing;
}

// The same keys at the same places in a bare QScintilla editor holding the
// page: what the editor component itself spends on a key.
Typing TypeIntoBareEditor(const std::string& page, QSize size) {
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.resize(size);
    editor.show();
    if (!bench::Activate(editor)) Fail("the bare editor did not become active");
    editor.setFocus();
    editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(page.size()), page.data());
    QCoreApplication::processEvents();
    int changes = 0;
    QObject::connect(&editor, &QsciScintilla::textChanged, [&] { ++changes; });
    auto textNow = [&] {
        const auto* bytes = static_cast<const char*>(editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        return std::string_view(bytes, std::size_t(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
    };
    return TypeKeys(textNow,
                    [&](std::size_t at) {
                        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(at));
                    },
                    changes);
}

}  // namespace

int main(int argc, char** argv) {
    bench::UseOffscreenByDefault();
    QApplication qapp(argc, argv);
    bench::BenchFolder folder;
    const std::string path = folder.file("page.htm");
    if (folder.path.empty() || !bench::WriteBytes(path, bench::MakeTablePage(kPageBytes))) Fail("cannot write the page");

    bench::WindowApp app(folder.path);
    if (!bench::Activate(app.window)) Fail("the main window did not become active");
    if (app.ctx.settings.ColorTags != 1) Fail("not the default settings");

    // Per side: the best total, and each key's best time over the runs. The
    // machine itself may stall a process for tens of milliseconds now and
    // then; a key slow in every run is slow, one slow in one run was stalled.
    Typing off{1e30, std::vector<double>(kKeys, 1e30)};
    Typing on{1e30, std::vector<double>(kKeys, 1e30)};
    for (int run = 0; run < kRuns; ++run) {
        for (bool live : {run % 2 == 0, run % 2 != 0}) {
            const Typing t = TypeInto(app, path, live);
            Typing& best = live ? on : off;
            best.total = std::min(best.total, t.total);
            for (int k = 0; k < kKeys; ++k) best.perKey[k] = std::min(best.perKey[k], t.perKey[k]);
        }
    }
    const Typing bare = TypeIntoBareEditor(bench::MakeTablePage(kPageBytes),
                                           app.window.activeForm() ? app.window.activeForm()->size() : QSize(800, 600));
    std::fprintf(stderr,
                 "%d keys in a %zu-byte page: live colouring off %.1f ms (slowest key %.2f ms), on %.1f ms (slowest "
                 "key %.2f ms); a bare editor component given the same keys: %.1f ms (slowest key %.2f ms)\n",
                 kKeys, kPageBytes, off.total, off.slowest(), on.total, on.slowest(), bare.total, bare.slowest());
    std::printf("typing_5mb_live_colour: %.3f\n", on.total / off.total);
    return 0;
}
