#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "editor/document_lifecycle.h"
#include "editor/file_bytes.h"
#include "editor/recovery_commands.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The text a person types, and the bytes the editor holds for it.
struct Typed {
    QString keys;
    std::string bytes;
};

int CopyCount(const std::string& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".copy") ++n;
    return n;
}

}  // namespace

class RecoveryWindowTest : public QObject {
    Q_OBJECT

    TempFolder states;
    std::string folder() const { return states.folder() + "Quillane/recovery/"; }

    // Types into the active window through the keyboard and waits until its
    // recovery timer has written the copy.
    bool typeAndWaitForCopy(UiTestApp& app, const QString& keys) {
        if (!app.editorHasKeyboard()) return false;
        auto* timer = app.active()->findChild<QTimer*>("recoveryTimer");
        if (!timer) return false;
        if (!TypeInFocus(keys)) return false;
        if (!timer->isActive()) return false;
        const int slot = app.active()->slot();
        return QTest::qWaitFor([&] { return app.ctx.editor.recovery.holds(slot); }, 20000);
    }

    // A run with two modified windows (one untitled, one of a file) that ends
    // without closing them; gives their texts, untitled first.
    std::vector<std::string> crashedRun(const std::string& page) {
        auto app = std::make_unique<UiTestApp>(std::vector<std::string>{page});
        app->ctx.editor.recovery.open(folder());
        std::vector<std::string> texts;
        for (const QString& keys : {QString("<h1>caf\u00e9 \u20ac</h1>"), QString("<!-- mine -->")}) {
            // Untitled:1 first, then the page the command line opened.
            DocumentWindow* form = nullptr;
            for (DocumentView* v : app->window.documentWindows())
                if (static_cast<bool>(v->document().path) == !texts.empty()) form = dynamic_cast<DocumentWindow*>(v);
            if (!form) return {};
            app->window.activate(*form);
            if (!typeAndWaitForCopy(*app, keys)) return {};
            texts.emplace_back(app->editor().textView());
        }
        // Gone without a close: no window asks or removes anything.
        app.reset();
        return texts;
    }

private slots:
    void typingWritesACopyAfterTheLastChangeAndSavingRemovesIt() {
        UiTestApp app;
        app.ctx.editor.recovery.open(folder());
        QVERIFY(typeAndWaitForCopy(app, "<p>x"));
        QCOMPARE(CopyCount(folder()), 1);
        app.messages.answers = {MessageAnswer::No};  // close without saving
        QVERIFY(app.window.closeDocumentWindow(*app.active()));
        QCOMPARE(CopyCount(folder()), 0);
    }

    void theNextStartRestoresBothTextsByteForByte() {
        const std::string page = states.write("page.html", "<p>on disk</p>");
        const std::vector<std::string> texts = crashedRun(page);
        QCOMPARE(texts.size(), std::size_t(2));
        QCOMPARE(CopyCount(folder()), 2);

        UiTestApp next;
        next.messages.answers = {MessageAnswer::Yes};
        StartRecovery(next.ctx, folder());
        QCOMPARE(next.messages.shown.size(), std::size_t(1));
        const std::vector<DocumentView*> windows = next.window.documentWindows();
        QCOMPARE(windows.size(), std::size_t(3));
        QCOMPARE(std::string(windows[1]->editor().textView()), texts[0]);
        QVERIFY(!windows[1]->document().path);
        QCOMPARE(std::string(windows[2]->editor().textView()), texts[1]);
        QCOMPARE(windows[2]->document().path.value_or(""), page);
        for (DocumentView* v : {windows[1], windows[2]}) QVERIFY(v->document().modified);
        // The user's file is as it was.
        QCOMPARE(ReadFileBytes(page).bytes, std::string("<p>on disk</p>"));
        // Closing them without saving leaves nothing to recover.
        next.messages.answers = {MessageAnswer::No, MessageAnswer::No};
        QVERIFY(next.window.closeDocumentWindow(*windows[2]));
        QVERIFY(next.window.closeDocumentWindow(*windows[1]));
        QCOMPARE(CopyCount(folder()), 0);
    }

    void discardingRemovesTheCopies() {
        const std::vector<std::string> texts = crashedRun(states.write("other.html", "<p>"));
        QCOMPARE(texts.size(), std::size_t(2));
        UiTestApp next;
        next.messages.answers = {MessageAnswer::No};
        StartRecovery(next.ctx, folder());
        QCOMPARE(next.window.documentWindows().size(), std::size_t(1));
        QCOMPARE(CopyCount(folder()), 0);
    }
};

QTEST_MAIN(RecoveryWindowTest)
#include "recovery_window_test.moc"
