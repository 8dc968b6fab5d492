// What a dialog's button throws is reported and the program goes on.
#include "app/ui/guarded_application.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ui_driver.h"

namespace quillane {

// The guard takes each step the application hands it. A std::exception is recorded by its text and
// answered with false. Anything else passes through uncaught.
class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void aButtonThatThrowsInsideAModalDialogIsReported() {
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        std::vector<std::string> reports;
        app->setGuard([&](const std::function<void()>& step) {
            try {
                step();
                return true;
            } catch (const std::exception& e) {
                reports.emplace_back(e.what());
                return false;
            }
        });

        QDialog dialog;
        auto* button = new QPushButton("OK", &dialog);
        button->setObjectName("Command1");
        QObject::connect(button, &QPushButton::clicked, [] { throw std::runtime_error("disk on fire"); });

        bool stillAnswering = false;
        // The click must happen while dialog.exec() is running its own loop. A zero-delay timer
        // queues it to run once that loop starts, and reject() then lets exec() return.
        QTimer::singleShot(0, [&] {
            testing::Click(button);
            // The dialog's loop survived the throw and keeps handling input.
            stillAnswering = dialog.isVisible();
            dialog.reject();
        });
        dialog.exec();

        QVERIFY(stillAnswering);
        QCOMPARE(reports, std::vector<std::string>{"disk on fire"});
        // Clearing the guard matters because the guard refers to the local reports vector, which
        // dies when this test returns.
        app->setGuard({});
    }
};

}  // namespace quillane

// A hand-written main replaces QTEST_MAIN so that the running application is a GuardedApplication,
// which the test casts QCoreApplication::instance() to.
int main(int argc, char** argv) {
    quillane::GuardedApplication app(argc, argv);
    quillane::GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
