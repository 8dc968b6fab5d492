#pragma once
// The real main window for the benchmarks of what the user waits for: the
// program's windows and commands over the tests' scripted platform, settings
// in memory.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <string>

#include "bench_support.h"
#include "support/ui_test_app.h"

namespace quillane::bench {

// Runs the event loop until `done` holds or `seconds` have passed; false on
// the time running out.
template <typename Done>
bool ProcessEventsUntil(Done&& done, double seconds = 60) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Makes the window the active one, so that keys reach its focus widget.
inline bool Activate(QWidget& window) {
    window.activateWindow();
    return ProcessEventsUntil([&] { return QApplication::activeWindow() == window.window(); }, 5);
}

// A key press of one letter, posted to the widget with the keyboard focus as
// typing would send it; false when no widget has the focus.
inline bool PostKeyToFocus(char letter) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return false;
    const auto key = Qt::Key(Qt::Key_A + (letter - 'a'));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(letter))));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(letter))));
    return true;
}

// MDIForm1 after the start sequence with the default settings, as a user who
// has turned off the start screen and the tip of the day sees it: the test
// fixture's program, working in `workingFolder`.
struct WindowApp : testing::UiTestApp {
    explicit WindowApp(const std::string& workingFolder)
        : UiTestApp({}, [&](testing::MemorySettings& store) {
              store.put("Directory", "WorkingDirectory", workingFolder);
          }) {}

    // Closes the active document window without asking about changes.
    void closeActive() {
        DocumentWindow* form = window.activeForm();
        if (!form) return;
        form->document().modified = false;
        window.closeDocumentWindow(*form);
        QCoreApplication::processEvents();
        // The window is deleted later, by an event loop; outside one, its
        // editor would go on with idle work while the next figure is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace quillane::bench
