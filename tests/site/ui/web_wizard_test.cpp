// The page wizard in the real main window, opened as the program opens it:
// from the start screen's "For Beginners", from the document window's Help
// menu and from the main window's own.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/ui/start_screen_window.h"
#include "editor/document_lifecycle.h"
#include "site/page_wizard_steps.h"
#include "site/ui/web_wizard_dialog.h"
#include "support/ui_test_app.h"
#include "support/when_shown.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Reads an expected page from the site folder under TEST_DATA_DIR. If the file cannot be opened,
// the result is the text "<missing>", so the failed comparison shows that word instead of an empty
// string.
std::string Golden(const char* name) {
    QFile file(QString(TEST_DATA_DIR) + "/site/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

// This is false both when no child has that object name and when one exists but is hidden.
// isVisible also needs every ancestor to be visible, so a control on a hidden step counts as not
// shown.
bool Shown(QWidget* dialog, const char* name) {
    QWidget* w = dialog->findChild<QWidget*>(name);
    return w && w->isVisible();
}

// Next until the step is on show.
void GoTo(QWidget* dialog, int step) {
    // Steps are numbered from 1, and the dialog must start on step 1, so GoTo(w, 7) presses Next
    // six times. A failed QVERIFY here returns from this helper only. The test is already marked
    // failed, but the caller keeps running.
    for (int i = 1; i < step; ++i) QVERIFY(Click(dialog, "NextButton"));
    QVERIFY(Shown(dialog, WizardSteps()[static_cast<std::size_t>(step - 1)].explanation.data()));
}

// The six insert buttons in order, with title T, text Hello, link text Home
// and image a.gif, the URL box left at "http://".
void InsertTheWholePage(QWidget* dialog) {
    // Next leads to step 2, where Command4 inserts the HTML tags that every later insert button
    // needs first.
    QVERIFY(Click(dialog, "NextButton"));
    QVERIFY(Click(dialog, "Command4"));
    QVERIFY(Click(dialog, "NextButton"));
    // Step 3 must put the keyboard in TitleText on arrival, because TypeInFocus types wherever
    // focus is.
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget*>("TitleText"));
    QVERIFY(TypeInFocus("T"));
    QVERIFY(Click(dialog, "HeadCommand"));
    QVERIFY(Click(dialog, "NextButton"));
    QVERIFY(Click(dialog, "BodyCommand"));
    QVERIFY(Click(dialog, "NextButton"));
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget*>("TextBox"));
    QVERIFY(TypeInFocus("Hello"));
    // The Return key stands in for TextCommand, which is why TextCommand is never clicked by name
    // yet is still checked as disabled at the end.
    QVERIFY(Press(Qt::Key_Return));  // Enter in the box presses the step's button
    QVERIFY(Click(dialog, "NextButton"));
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QWidget*>("Link"));
    QVERIFY(TypeInFocus("Home"));
    QCOMPARE(Shown(dialog, "LinkSite") ? Find<QComboBox>(dialog, "LinkSite")->currentText() : QString(),
             QString("http://"));
    QVERIFY(Click(dialog, "LinkCommand"));
    QVERIFY(Click(dialog, "NextButton"));
    // The image name is typed by control name rather than by focus, because step 7 is not checked
    // for where it puts the keyboard.
    QVERIFY(Type(dialog, "ImageText", "a.gif"));
    QVERIFY(Click(dialog, "ImageCommand"));
    // Each insert button must be disabled once it has inserted. QVERIFY2 names the button that is
    // still enabled.
    for (const char* button : {"Command4", "HeadCommand", "BodyCommand", "TextCommand", "LinkCommand", "ImageCommand"})
        QVERIFY2(!Find<QPushButton>(dialog, button)->isEnabled(), button);
}

// A null menu bar gives a null action. Callers that check the result with QVERIFY catch it there.
QAction* DocumentMenuItem(UiTestApp& app, const char* name) {
    QMenuBar* bar = app.window.currentMenuBar();
    return bar ? bar->findChild<QAction*>(name) : nullptr;
}

}  // namespace

// Each slot builds its own UiTestApp, so no settings, documents or messages carry over between
// tests.
class WebWizardTest : public QObject {
    Q_OBJECT

private slots:
    // "For Beginners" on the start screen: Untitled:1 holds a single space,
    // then the wizard opens over it; the six buttons in order give the
    // sixteen-line page byte for byte.
    void forBeginnersBuildsTheSixteenLinePage() {
        // Both handlers are set up before the app is built, because the start screen and the
        // wizard appear while the UiTestApp constructor below runs.
        WhenShown<StartScreenWindow> screen([](StartScreenWindow& s) {
            QVERIFY(Activate(&s));
            QVERIFY(Click(s, "SSCommand3"));
        });
        std::string textWhenOpened;
        WhenShown<WebWizardDialog> wizard([&](WebWizardDialog& w) {
            QVERIFY(Activate(&w));
            auto* main = qobject_cast<MainWindow*>(w.parentWidget());
            QVERIFY(main && main->activeForm());
            // The editor text is saved here and compared only after the app returns, once the
            // wizard has closed.
            textWhenOpened = main->activeForm()->editorControl().text();
            QCOMPARE(w.windowTitle(), QString("Web Wizard"));
            QCOMPARE(Find<QLabel>(w, "Label1")->text(), QString("Web Wizard!"));
            InsertTheWholePage(&w);
            // Command1 is the Exit button, and pressing it must close the wizard.
            QVERIFY(Click(w, "Command1"));
            QVERIFY(!w.isVisible());
        });
        // The settings callback drops the Miscellaneous/MainMenuBox entry before start-up. Both
        // flags are checked right after the constructor returns.
        UiTestApp app({}, [](MemorySettings& store) { store.values.erase({"Miscellaneous", "MainMenuBox"}); });
        QVERIFY(screen.shown() && wizard.shown());
        QCOMPARE(textWhenOpened, std::string(" "));
        // There is a single caption, so the page went into Untitled:1 and no second document was
        // opened. Compare the Help menu path, which opens Untitled:2.
        QCOMPARE(app.captions(), std::vector<std::string>{"Untitled:1"});
        QCOMPARE(app.editor().text(), Golden("web_wizard_page.htm"));
        // Going through the steps in order raises none of the out-of-order messages.
        QVERIFY(app.messages.shown.empty());
    }

    // From the document window's Help menu: a new document, the wizard over
    // it; the first window keeps its text.
    void beginnerWizardOpensOverANewDocument() {
        UiTestApp app;
        // This is the first document's text before the wizard runs. Its window is checked against
        // it afterwards.
        const std::string first = app.editor().text();
        QAction* item = DocumentMenuItem(app, "mnuWebWiz");
        QVERIFY(item && item->isEnabled());
        QCOMPARE(item->text(), QString("&Beginner Wizard..."));
        bool shown = false;
        // The first lambda opens the modal dialog. The second runs while the dialog is up and
        // receives the dialog widget.
        RunModal([item] { item->trigger(); },
                 [&](QWidget* w) {
                     shown = true;
                     QCOMPARE(w->objectName(), QString("WebWiz"));
                     // The new document is already active, and still empty, while the wizard is on
                     // screen.
                     QCOMPARE(app.active()->caption(), std::string("Untitled:2"));
                     QCOMPARE(app.editor().text(), std::string());
                     InsertTheWholePage(w);
                 });
        QVERIFY(shown);
        QCOMPARE(app.editor().text(), Golden("web_wizard_page.htm"));
        // Slot 1 stays unmodified and its window keeps its text, so the page went into the second
        // document only.
        QCOMPARE(app.slot(1).modified, false);
        for (DocumentView* v : app.window.documentWindows())
            if (v->slot() == 1) QCOMPARE(v->editor().text(), first);
    }

    // With no document open, the main window's "&Web Wizard...".
    void webWizardFromTheMainWindowsMenu() {
        UiTestApp app;
        // With no document windows left, only the main window's own menu bar remains. Its
        // mnuWebWiz item has a different caption.
        CloseAllDocuments(app.ctx);
        QVERIFY(app.window.documentWindows().empty());
        QAction* item = app.window.ownMenuBar()->findChild<QAction*>("mnuWebWiz");
        QVERIFY(item && item->isEnabled());
        QCOMPARE(item->text(), QString("&Web Wizard..."));
        bool shown = false;
        RunModal([item] { item->trigger(); },
                 [&](QWidget* w) {
                     shown = true;
                     QCOMPARE(w->objectName(), QString("WebWiz"));
                     // Opening the wizard from here creates exactly one document window to receive
                     // the page.
                     QCOMPARE(app.window.documentWindows().size(), std::size_t(1));
                 });
        QVERIFY(shown);
    }

    // Each button pressed before the one it needs: its message, the keyboard
    // in the step's box, nothing inserted and the button still enabled.
    void outOfOrderButtonsSayWhatIsMissing() {
        struct Case {
            int step;
            const char* button;
            const char* message;
            const char* focus;  // nullptr: none named
        };
        // Each row pairs a step with the insert button shown on that step, pressed before any tags
        // exist.
        const Case cases[] = {
            {3, "HeadCommand", "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
             "TitleText"},
            {4, "BodyCommand",
             "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
             nullptr},
            {5, "TextCommand", "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
             "TextBox"},
            {6, "LinkCommand",
             "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.", "Link"},
            {7, "ImageCommand",
             "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.", "ImageText"},
        };
        // A fresh app for each case makes the message list and the editor start empty.
        for (const Case& c : cases) {
            UiTestApp app;
            QAction* item = DocumentMenuItem(app, "mnuWebWiz");
            RunModal([item] { item->trigger(); },
                     [&](QWidget* w) {
                         GoTo(w, c.step);
                         QVERIFY(Click(w, "NextButton"));  // away and back: nothing changes
                         QVERIFY(Click(w, "Previous"));
                         QVERIFY(Click(w, c.button));
                         // Exactly one message must appear, with the row's wording.
                         QCOMPARE(app.messages.texts(), std::vector<std::string>{c.message});
                         // Step 4 has no text box, so the BodyCommand row does not check focus.
                         if (c.focus) QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>(c.focus));
                         QVERIFY(Find<QPushButton>(w, c.button)->isEnabled());
                         // The editor remains empty because the document opened from the Help menu
                         // starts empty and nothing was inserted.
                         QCOMPARE(app.editor().text(), std::string());
                     });
        }
    }

    // Step 8 disables Next; Previous goes back to step 7 and enables it.
    // Each step shows its own controls and no others.
    void stepsShowTheirOwnControls() {
        UiTestApp app;
        // FavoriteURLs[1] must appear as item 0 of LinkSite, as checked below, so the list index
        // is shifted by one.
        app.ctx.settings.FavoriteURLs[1] = "http://www.example.com/";
        QAction* item = DocumentMenuItem(app, "mnuWebWiz");
        RunModal([item] { item->trigger(); },
                 [&](QWidget* w) {
                     // On step 1 there is no earlier step, so Previous starts disabled.
                     QVERIFY(!Find<QPushButton>(w, "Previous")->isEnabled());
                     QCOMPARE(Find<QPushButton>(w, "Previous")->text(), QString("<< &Previous"));
                     QCOMPARE(Find<QPushButton>(w, "NextButton")->text(), QString("&Next >>"));
                     QCOMPARE(Find<QPushButton>(w, "Command1")->text(), QString("&Exit"));
                     // The loop visits every step in table order and presses Next before each step
                     // except the first. It ends on the last step.
                     for (const WizardStep& step : WizardSteps()) {
                         if (step.number > 1) QVERIFY(Click(w, "NextButton"));
                         for (const WizardStep& other : WizardSteps()) {
                             // Only the current step's explanation label is visible. Every label,
                             // hidden or not, carries the text from the table.
                             QCOMPARE(Shown(w, other.explanation.data()), other.number == step.number);
                             QCOMPARE(Find<QLabel>(w, other.explanation.data())->text(),
                                      QString::fromUtf8(other.text.data(), other.text.size()));
                         }
                         for (const WizardInsertButton& b : WizardInsertButtons())
                             QCOMPARE(Shown(w, b.name.data()), step.button == b.element);
                         for (const char* box : {"TitleText", "TextBox", "Link", "LinkSite", "ImageText", "WebWizBrowse"}) {
                             bool own = false;
                             for (std::string_view c : step.controls) own = own || c == box;
                             // Each of the six boxes is visible only on steps that list its name
                             // in their controls.
                             QCOMPARE(Shown(w, box), own);
                         }
                     }
                     QVERIFY(!Find<QPushButton>(w, "NextButton")->isEnabled());
                     QVERIFY(Click(w, "Previous"));
                     // ImageLabel being visible confirms that Previous returned to step 7.
                     QVERIFY(Shown(w, "ImageLabel"));
                     QVERIFY(Find<QPushButton>(w, "NextButton")->isEnabled());
                     auto* site = Find<QComboBox>(w, "LinkSite");
                     // The link box holds 15 entries, with the favourite set above first.
                     QCOMPARE(site->count(), 15);
                     QCOMPARE(site->itemText(0), QString("http://www.example.com/"));
                 });
    }

    // Browse gives the image's name relative to the page; Cancel keeps what
    // the box holds.
    void browseFillsTheImageBox() {
        UiTestApp app;
        // The pictures folder is created before the image is written into it.
        std::filesystem::create_directory(app.files.path("pics"));
        const std::string image = app.files.write("pics/Bird.gif", "GIF89a");
        QAction* item = DocumentMenuItem(app, "mnuWebWiz");
        RunModal([item] { item->trigger(); },
                 [&](QWidget* w) {
                     GoTo(w, 7);
                     // With the page at folder/page.htm and the image at folder/pics/Bird.gif, the
                     // relative name expected below is pics/Bird.gif.
                     app.active()->document().path = app.files.folder() + "page.htm";
                     // This queues the answer the next file dialog returns.
                     app.dialogs.fileAnswers.push_back(image);
                     QVERIFY(Click(w, "WebWizBrowse"));
                     QCOMPARE(Shown(w, "ImageText") ? Find<QLineEdit>(w, "ImageText")->text() : QString(),
                              QString("pics/Bird.gif"));
                     // The file dialog is asked to open with filter index 2.
                     QCOMPARE(app.dialogs.fileRequests.back().filterIndex, 2);
                     // A nullopt answer is a cancelled dialog, so the box must keep pics/Bird.gif.
                     app.dialogs.fileAnswers.push_back(std::nullopt);
                     QVERIFY(Click(w, "WebWizBrowse"));
                     QCOMPARE(Find<QLineEdit>(w, "ImageText")->text(), QString("pics/Bird.gif"));
                 });
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WebWizardTest)
#include "web_wizard_test.moc"
