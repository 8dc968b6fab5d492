// A run of the program with two modified windows (one untitled, one of a
// file) is killed with SIGKILL; the next start restores both texts byte for
// byte, or discards them. The killed run is a child process of its own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/recovery_commands.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Failures are counted rather than ending the run, so every check still runs; main turns the count
// into the exit status.
int failures = 0;
// Prints the file, the line and the condition's text; the do/while(0) wrapper makes the macro act
// as one statement after an unbraced if.
#define CHECK(condition)                                                              \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "%s:%d: FAIL: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                               \
        }                                                                             \
    } while (0)

// Holds multi-byte UTF-8 sequences, so the byte-for-byte comparison covers more than ASCII.
const QString kUntitledKeys = QString::fromUtf8("<h1>caf\xc3\xa9 \xe2\x82\xac</h1>");
const QString kPageKeys = "<!-- mine -->";

// With the error_code overload, a folder that does not exist yields no entries, so the count is 0
// rather than an exception.
int CopyCount(const std::string& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".copy") ++n;
    return n;
}

// The child: types into both windows, waits for their copies, says so on
// `ready` and waits to be killed.
[[noreturn]] void ModifiedRun(int argc, char** argv, const std::string& folder, const std::string& page, int ready) {
    // The child builds its own application, because the parent has none yet when it forks.
    QApplication qapp(argc, argv);
    UiTestApp app({page});
    app.ctx.editor.recovery.open(folder);
    bool ok = true;
    for (bool untitled : {true, false}) {
        DocumentWindow* form = nullptr;
        for (DocumentView* v : app.window.documentWindows())
            if (!v->document().path == untitled) form = dynamic_cast<DocumentWindow*>(v);
        ok = ok && form;
        if (!ok) break;
        app.window.activate(*form);
        ok = app.editorHasKeyboard();
        if (!ok) break;
        ok = TypeInFocus(untitled ? kUntitledKeys : kPageKeys);
        if (!ok) break;
        const int slot = form->slot();
        // The kill only means something once the recovery store holds this window's copy, so this
        // waits up to 30 s for it.
        ok = QTest::qWaitFor([&] { return app.ctx.editor.recovery.holds(slot); }, 30000);
        // What the window holds, for the next start to compare with.
        ok = ok && WriteFileAtomically(folder + (untitled ? "../untitled.txt" : "../page.txt"),
                                       form->editor().textView()).ok();
    }
    const char answer = ok ? 'y' : 'n';
    // One byte, 'y' or 'n'. If it cannot be written, the child exits and the parent's read sees
    // end of file.
    if (::write(ready, &answer, 1) != 1) _exit(2);
    // Only SIGKILL ends the child, so no close or cleanup code runs, as in a crash.
    for (;;) pause();
}

// Runs the child until both copies are written, then kills it.
bool KilledRun(int argc, char** argv, const std::string& folder, const std::string& page) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    // Flushes the stdio buffers so their contents are not written twice, once by each process.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipeFds[0]);
        ModifiedRun(argc, argv, folder, page, pipeFds[1]);
    }
    // With its own write end closed, the parent's read returns 0 if the child exits early, rather
    // than waiting forever.
    close(pipeFds[1]);
    char answer = 0;
    ssize_t n = read(pipeFds[0], &answer, 1);
    close(pipeFds[0]);
    // The child is killed whatever it answered, then reaped.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended on its own, say through _exit(2), fails WIFSIGNALED, so only a run that
    // reported 'y' and died of SIGKILL passes.
    return n == 1 && answer == 'y' && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

int main(int argc, char** argv) {
    TempFolder states;
    // Ends in '/', so the child's folder + "../untitled.txt" resolves to
    // states/Quillane/untitled.txt, beside the recovery folder.
    const std::string folder = states.folder() + "Quillane/recovery/";
    // A second store, so the discard case never sees the first run's copies.
    const std::string discarded = states.folder() + "other/Quillane/recovery/";
    const std::string page = states.write("page.html", "<p>on disk</p>");

    // Both runs are killed before this process makes its own application.
    CHECK(KilledRun(argc, argv, folder, page));
    // One copy for each modified window.
    CHECK(CopyCount(folder) == 2);
    CHECK(KilledRun(argc, argv, discarded, page));
    CHECK(CopyCount(discarded) == 2);
    {
        QApplication qapp(argc, argv);
        auto next = std::make_unique<UiTestApp>();
        next->messages.answers = {MessageAnswer::Yes};
        StartRecovery(next->ctx, folder);
        CHECK(next->messages.shown.size() == 1);
        const std::vector<DocumentView*> windows = next->window.documentWindows();
        // The restored windows come at indexes 1 and 2, untitled first.
        CHECK(windows.size() == 3);
        if (windows.size() == 3) {
            const std::string typed = ReadFileBytes(folder + "../untitled.txt").bytes;
            CHECK(typed.find(kUntitledKeys.toStdString()) != std::string::npos);
            CHECK(windows[1]->editor().textView() == typed);
            CHECK(!windows[1]->document().path);
            CHECK(windows[2]->editor().textView() == ReadFileBytes(folder + "../page.txt").bytes);
            // The keys went in at the start of the file, before the text on disk.
            CHECK(windows[2]->editor().textView() == kPageKeys.toStdString() + "<p>on disk</p>");
            CHECK(windows[2]->document().path.value_or("") == page);
            CHECK(windows[1]->document().modified && windows[2]->document().modified);
        }
        // Restoring changes only the window, never the file on disk.
        CHECK(ReadFileBytes(page).bytes == "<p>on disk</p>");
        // This run's copies replace the killed run's.
        CHECK(CopyCount(folder) == 2);
        CHECK(next->ctx.editor.recovery.leftOver().empty());
        // One No for each modified window's save question.
        next->messages.answers = {MessageAnswer::No, MessageAnswer::No};
        CloseAllDocuments(next->ctx);
        CHECK(CopyCount(folder) == 0);

        auto other = std::make_unique<UiTestApp>();
        other->messages.answers = {MessageAnswer::No};
        StartRecovery(other->ctx, discarded);
        CHECK(other->messages.shown.size() == 1);
        // Answering No restores nothing, so only one window remains.
        CHECK(other->window.documentWindows().size() == 1);
        CHECK(CopyCount(discarded) == 0);
    }
    std::printf("%s: restore after kill -9 %s\n", argv[0], failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}
