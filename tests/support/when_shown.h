#pragma once
// For flows that open several modal dialogs one after another, each of its
// own type (a chooser, then a maker, then its properties dialog).
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

namespace quillane::testing {

// Runs `act` on the dialog of that type once it is the modal window, that
// is once its exec() has started. Whatever `act` leaves open is cancelled,
// so that no exec() waits for a person. Stops watching when it goes out of
// scope.
template <typename Dialog>
class WhenShown {
public:
    explicit WhenShown(std::function<void(Dialog&)> act) {
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll_.stop();
            shown_ = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        poll_.start(5);
    }
    bool shown() const { return shown_; }

private:
    QTimer poll_;
    bool shown_ = false;
};

}  // namespace quillane::testing
