/*
 * Drives the main window's toolbar as a person would: the six-page tab strip, every button that
 * ToolbarButtons() lists, the tooltip box that a timer shows over the tab strip, and the edits
 * that buttons make to the editor's selection. Each test builds its own UiTestApp, and the helpers
 * find widgets by object name, click tabs through the tab bar, hover the pointer and set the
 * editor's text and selection. Commands are either the real ones or are replaced in app.commands
 * by recorders. Dialogs that buttons open are answered inside RunModal. Tab indexes count from
 * zero.
 */
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/toolbar_buttons.h"
#include "editor/document_lifecycle.h"
#include "app/ui/main_toolbar.h"
#include "app/ui/status_panels.h"
#include "support/ui_test_app.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// A missing name yields null plus a warning, so the log names the button even when a caller
// dereferences the null.
QToolButton* Button(UiTestApp& app, const char* name) {
    auto* b = app.window.findChild<QToolButton*>(name);
    if (!b) qWarning("no button %s", name);
    return b;
}

QTabWidget* TabStrip(UiTestApp& app) { return app.window.findChild<QTabWidget*>("TabStrip1"); }
QLabel* Box(UiTestApp& app) { return app.window.findChild<QLabel*>("txtToolTip"); }
QTimer* Timer(UiTestApp& app) { return app.window.findChild<QTimer*>("Timer1"); }
QString HelpLine(UiTestApp& app) { return app.window.statusPanels()->panelText(StatusPanel::Help); }

// A person's click on a tab of the tab strip.
void ClickTab(UiTestApp& app, int index) {
    // The click lands at the centre of the tab's rectangle, so the tab changes through a real
    // mouse event rather than through setCurrentIndex.
    QTabBar* bar = TabStrip(app)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The pointer goes to the middle of a widget (and moves a little there, as
// a hand does).
void Hover(QWidget* w) {
    QTest::mouseMove(w, w->rect().center());
    QTest::mouseMove(w, w->rect().center() + QPoint(1, 1));
}

// Start and length are character positions in text; for example, Select(app, "x abc y", 2, 3)
// selects "abc".
void Select(UiTestApp& app, const std::string& text, std::size_t start, std::size_t length) {
    app.editor().setText(text);
    app.editor().setSelStart(start);
    app.editor().setSelLength(length);
}

}  // namespace

class MainToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void tabsAndPagesAreNamedAndTitled() {
        UiTestApp app;
        QTabWidget* tabs = TabStrip(app);
        QVERIFY(tabs);
        // Both arrays are indexed by tab, and the page widget at index i is named Picture4(i).
        const char* captions[] = {"Character", "Paragraph", "Tables", "Forms", "Lists", "Custom"};
        const char* tips[] = {"Character Formatting", "Paragraph Formatting", "Table Tools", "Form Tools", "List Tools",
                              "User-defined Tools"};
        QCOMPARE(tabs->count(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tabs->tabText(i), QString(captions[i]));
            QCOMPARE(tabs->tabToolTip(i), QString(tips[i]));
            QCOMPARE(tabs->widget(i)->objectName(), QString("Picture4(%1)").arg(i));
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(Button(app, "SSCommand7")->isVisible());
        ClickTab(app, 2);
        QCOMPARE(tabs->currentWidget()->objectName(), QString("Picture4(2)"));
        QVERIFY(Button(app, "SSCommand25(3)")->isVisible());
        QVERIFY(!Button(app, "SSCommand7")->isVisible());
        // The focus check allows for a window that never became active, as can happen offscreen.
        QVERIFY(app.editor().hasFocus() || !app.window.isActiveWindow());

        // The tip timer is set to 300 ms but stays idle, and the box stays hidden, until the
        // pointer rests on a button.
        QCOMPARE(Timer(app)->interval(), 300);
        QVERIFY(!Timer(app)->isActive());
        QVERIFY(Box(app)->isHidden());
    }

    void everyButtonIsThereWithItsPicture() {
        UiTestApp app;
        for (const ToolbarButton& row : ToolbarButtons()) {
            const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
            auto* b = app.window.findChild<QToolButton*>(name);
            QVERIFY2(b, qPrintable(name));
            // Rows on page 6, the Custom tab, are not checked for a picture; the test further
            // below shows those buttons carrying captions from the settings.
            if (row.page != 6) QVERIFY2(!b->icon().isNull(), qPrintable(name));
            // A command that is not built yet leaves its button disabled.
            if (!app.commands.has(std::string(row.command))) QVERIFY2(!b->isEnabled(), qPrintable(name));
        }
    }

    // A click on each button of each page, in the real window, runs the
    // command its row names, and only that.
    void everyButtonRunsTheCommandOfItsRow() {
        UiTestApp app;
        QVERIFY(app.activate());
        std::vector<std::string> ran;
        for (const ToolbarButton& row : ToolbarButtons()) {
            const std::string command(row.command);
            // Every row's command has to exist before it is replaced. The recorder captures the
            // name by value, so each click records the command of its own row.
            QVERIFY2(app.commands.has(command), command.c_str());
            app.commands.replace(command, [&ran, command](AppContext&, DocumentView*) { ran.push_back(command); });
        }
        for (const ToolbarButton& row : ToolbarButtons()) {
            const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
            // row.page counts from one and 0 means no tab is clicked; for example, page 3 clicks
            // tab index 2.
            if (row.page > 0) ClickTab(app, row.page - 1);
            // Clearing before each click means the compare proves exactly one command ran, and
            // that it was this row's.
            ran.clear();
            QVERIFY2(Click(Button(app, name.toUtf8().constData())), qPrintable(name));
            QCOMPARE(ran, std::vector<std::string>{std::string(row.command)});
        }
    }

    void hoveringOverBoldShowsItsTooltipOnTheTabStrip() {
        UiTestApp app;
        app.window.resize(1200, 800);
        QToolButton* bold = Button(app, "SSCommand7");
        Hover(bold);
        // Hovering sets the tip number and starts the timer at once. The box only appears on a
        // later tick, hence QTRY.
        QCOMPARE(app.window.mainToolbar()->toolTipNumber(), 11);
        QVERIFY(Timer(app)->isActive());
        QLabel* box = Box(app);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("Bold"));

        // In the toolbar's coordinates, converted as the program converts.
        QWidget* toolbar = box->parentWidget();
        const double dpiX = toolbar->logicalDpiX();
        const double dpiY = toolbar->logicalDpiY();
        const QPoint strip = TabStrip(app)->mapTo(toolbar, QPoint(0, 0));
        // The strip's offset and the button's x are converted to twips separately and then added,
        // matching the program's rounding. At 96 dpi, a twip being 1/1440 inch, the 450 × 285 twip
        // box is 30 × 19 pixels.
        const int top = PixelsToTwips(strip.y(), dpiY) + 35;
        const int left = PixelsToTwips(strip.x(), dpiX) + PixelsToTwips(bold->x(), dpiX);
        QCOMPARE(box->geometry(), QRect(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(450, dpiX),
                                        TwipsToPixels(285, dpiY)));
        // At the Bold button's left edge.
        QVERIFY(qAbs(box->mapToGlobal(QPoint(0, 0)).x() - bold->mapToGlobal(QPoint(0, 0)).x()) <= 1);
        // The timer runs on; the tip stays.
        QVERIFY(Timer(app)->isActive());

        // Another button: the next tick shows its tip.
        Hover(Button(app, "SSCommand13"));
        // The text changes on the next timer tick rather than on the move itself.
        QTRY_COMPARE(box->text(), QString("New "));
        QCOMPARE(box->width(), TwipsToPixels(450, dpiX));
    }

    void theTooltipGoesWhereItsPlacementSays_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("helpLine");
        // Each row gives where the pointer goes after the tip is up and the help text expected
        // there; only the status bar leaves the help panel empty.
        QTest::newRow("tab strip") << "tabs" << "Press F1 for Help";
        QTest::newRow("toolbar background") << "background" << "Press F1 for Help";
        QTest::newRow("status bar") << "status" << "";
        QTest::newRow("editor") << "editor" << "Press F1 for Help";
    }
    void theTooltipGoesWhereItsPlacementSays() {
        QFETCH(QString, where);
        QFETCH(QString, helpLine);
        UiTestApp app;
        app.window.resize(1200, 800);
        Hover(Button(app, "SSCommand18"));
        QTRY_VERIFY(Box(app)->isVisible());
        QCOMPARE(Box(app)->text(), QString("Insert HyperLink"));
        // The help panel is first set to other text, so the compare shows that moving away rewrote
        // it.
        app.window.setStatusText(StatusPanel::Help, "something else");
        QWidget* target = where == "tabs"         ? static_cast<QWidget*>(TabStrip(app)->tabBar())
                          : where == "background" ? app.window.mainToolbar()
                          : where == "status"     ? static_cast<QWidget*>(app.window.statusPanels())
                                                  : app.editor().viewport();
        QPoint spot = target->rect().center();
        // On the background the spot is 3 pixels in from the right edge at half height; on the tab
        // strip it is the first tab's centre.
        if (where == "background") spot = QPoint(target->width() - 3, target->height() / 2);
        if (where == "tabs") spot = TabStrip(app)->tabBar()->tabRect(0).center();
        QTest::mouseMove(target, spot);
        QTest::mouseMove(target, spot + QPoint(1, 0));
        // Leaving the buttons hides the box and stops the timer at once, so no QTRY is needed.
        QVERIFY(Box(app)->isHidden());
        QVERIFY(!Timer(app)->isActive());
        QCOMPARE(HelpLine(app), helpLine);
    }

    void someClicksHideTheTooltipAndOthersDoNot() {
        UiTestApp app;
        app.window.resize(1200, 800);
        Select(app, "abc", 0, 3);
        QToolButton* bold = Button(app, "SSCommand7");
        Hover(bold);
        QTRY_VERIFY(Box(app)->isVisible());
        // A click on Bold keeps the tip and its timer running.
        QTest::mouseClick(bold, Qt::LeftButton);
        QVERIFY(Box(app)->isVisible());
        QVERIFY(Timer(app)->isActive());

        // Index 4 is the Lists page; a click on its button hides the box and stops the timer.
        ClickTab(app, 4);
        Hover(Button(app, "SSCommand22(2)"));
        QTRY_COMPARE(Box(app)->text(), QString("Inserts Unordered List tags"));
        QTest::mouseClick(Button(app, "SSCommand22(2)"), Qt::LeftButton);
        QVERIFY(Box(app)->isHidden());
        QVERIFY(!Timer(app)->isActive());
    }

    void boldWrapsTheSelectionAndKeepsItSelected() {
        UiTestApp app;
        QVERIFY(app.activate());
        // "abc" runs from 2 to 5. Inserting the three characters of "<B>" moves it to start 5, and
        // its length of 3 is kept.
        Select(app, "x abc y", 2, 3);
        QTest::mouseClick(Button(app, "SSCommand7"), Qt::LeftButton);
        QCOMPARE(app.editor().text(), std::string("x <B>abc</B> y"));
        QCOMPARE(app.editor().selStart(), 5u);
        QCOMPARE(app.editor().selLength(), 3u);
        QVERIFY(app.editor().hasFocus());
    }

    void dialogButtonsOpenTheirDialogAndGiveTheFocusBack() {
        UiTestApp app;
        QVERIFY(app.activate());
        Select(app, "Home", 0, 4);
        QString opened;
        // The first function clicks the button; the second handles the modal dialog that opens. It
        // types the link target and presses OK, and the selected "Home" becomes the link text.
        RunModal([&] { QTest::mouseClick(Button(app, "SSCommand18"), Qt::LeftButton); },
                               [&](QWidget* d) {
                                   opened = d->objectName();
                                   QVERIFY(Type(d, "httpsite", "a.html"));
                                   QVERIFY(Click(d, "LtextOK"));
                               });
        QCOMPARE(opened, QString("LINKTEXT"));
        QCOMPARE(app.editor().text(), std::string("<A HREF=\"a.html\">Home</A>"));
        // The editor has the keyboard once the main window is active again.
        QCOMPARE(app.window.focusWidget(), static_cast<QWidget*>(&app.editor()));
        QVERIFY(app.activate());
        QVERIFY(app.editor().hasFocus());
    }

    void lineBreakReplacesTheSelection() {
        UiTestApp app;
        QVERIFY(app.activate());
        // Position 3 with length 1 is the space. "<BR>" replaces it, and the caret lands at 3 + 4
        // = 7 with nothing selected; index 1 is the Paragraph page.
        Select(app, "one two", 3, 1);
        ClickTab(app, 1);
        QTest::mouseClick(Button(app, "SSCommand30"), Qt::LeftButton);
        QCOMPARE(app.editor().text(), std::string("one<BR>two"));
        QCOMPARE(app.editor().selStart(), 7u);
        QCOMPARE(app.editor().selLength(), 0u);
        QVERIFY(app.editor().hasFocus());
    }

    void userButtonsShowTheirCaptionsAndInsertTheirTexts() {
        // The settings function fills the store before the window is built. As the comparisons
        // show, the "6" keys belong to Command1(2), while Command1(0) has no caption.
        UiTestApp app({}, [](MemorySettings& store) {
            store.put("Toolbox", "ButtonText6", "Sig");
            store.put("Toolbox", "ButtonInsText6", "-- Pat");
        });
        ClickTab(app, 5);
        QCOMPARE(Button(app, "Command1(2)")->text(), QString("Sig"));
        QCOMPARE(Button(app, "Command1(0)")->text(), QString());

        // Never set: nothing is inserted.
        Select(app, "ab", 1, 0);
        QTest::mouseClick(Button(app, "Command1(0)"), Qt::LeftButton);
        QCOMPARE(app.editor().text(), std::string("ab"));

        // Start 1, length 3 selects "[x]", and the stored text replaces it.
        Select(app, "a[x]b", 1, 3);
        QTest::mouseClick(Button(app, "Command1(2)"), Qt::LeftButton);
        QCOMPARE(app.editor().text(), std::string("a-- Patb"));
        // No tooltip on the Custom page.
        Hover(Button(app, "Command1(2)"));
        // No timer starts, so no tip can appear on this page.
        QVERIFY(!Timer(app)->isActive());
    }

    void afterTheLastDocumentClosesNewAndOpenStillWork() {
        UiTestApp app;
        const std::string path = app.files.write("page.htm", "<P>hi</P>\r\n");
        // Closing the only sub-window leaves no active document. Buttons that need no document
        // stay enabled and the rest turn off.
        QVERIFY(app.subWindowOf(app.active())->close());
        QVERIFY(!app.active());
        for (const char* name : {"SSCommand13", "SSCommand14", "SSCommand27", "SSCommand40", "SSCommand41"})
            QVERIFY2(Button(app, name)->isEnabled(), name);
        for (const char* name : {"SSCommand16", "SSCommand7", "SSCommand24", "SSCommand28", "SSCommand38", "SSCommand42",
                                 "SSCommand25(1)", "SSCommand22(1)", "Command1(0)"})
            QVERIFY2(!Button(app, name)->isEnabled(), name);

        // Open, then close again.
        app.dialogs.fileAnswers.push_back(path);
        QTest::mouseClick(Button(app, "SSCommand14"), Qt::LeftButton);
        QVERIFY(app.active());
        QCOMPARE(app.active()->caption(), path);
        QVERIFY(Button(app, "SSCommand7")->isEnabled());
        QVERIFY(app.subWindowOf(app.active())->close());
        QVERIFY(!Button(app, "SSCommand7")->isEnabled());

        // New: the page-properties dialog opens in new-page mode over the new page.
        app.ctx.builders.pageTitle = "Home";
        bool sawDialog = false;
        RunModal([&] { QTest::mouseClick(Button(app, "SSCommand13"), Qt::LeftButton); },
                               [&](QWidget* d) {
                                   sawDialog = true;
                                   QCOMPARE(d->objectName(), QString("BGCOLOR"));
                                   // newPageMode is set only while the dialog is open and is
                                   // cleared once it closes.
                                   QVERIFY(app.ctx.newPageMode);
                                   QVERIFY(Click(d, "Command1"));
                               });
        QVERIFY(sawDialog);
        QVERIFY(!app.ctx.newPageMode);
        QVERIFY(app.active());
        QVERIFY(app.subWindowOf(app.active())->isMaximized());
        const std::string text = app.editor().text();
        QVERIFY(text.find("<TITLE>Home</TITLE>") != std::string::npos);
        QCOMPARE(app.editor().selStart(), text.size() - 22);
        // A freshly built page counts as unmodified.
        QVERIFY(!app.slot(app.active()->slot()).modified);
        for (const char* name : {"SSCommand7", "SSCommand16", "SSCommand42", "Command1(0)", "SSCommand25(1)"})
            QVERIFY2(Button(app, name)->isEnabled(), name);
    }

    void toolboxButtonShowsAndHidesTheTabStrip() {
        UiTestApp app;
        QVERIFY(TabStrip(app)->isVisible());
        // SSCommand28 toggles the tab strip; a second click shows it again.
        QTest::mouseClick(Button(app, "SSCommand28"), Qt::LeftButton);
        QVERIFY(!TabStrip(app)->isVisible());
        QTest::mouseClick(Button(app, "SSCommand28"), Qt::LeftButton);
        QVERIFY(TabStrip(app)->isVisible());
    }

    void beginnerLevelHidesTheMakers() {
        UiTestApp app({}, [](MemorySettings& store) { store.put("Menu", "MenuSystem", "beginner"); });
        // A document is opened first so that the document buttons are in use. QTRY waits for the
        // level to hide the listed makers, while SSCommand25(1) stays.
        NewDocument(app.ctx);
        for (const char* name : {"SSCommand25(0)", "SSCommand26(0)", "SSCommand26(4)", "SSCommand39"})
            QTRY_VERIFY2(Button(app, name)->isHidden(), name);
        QVERIFY(!Button(app, "SSCommand25(1)")->isHidden());
    }
};

QTEST_MAIN(MainToolbarTest)
#include "main_toolbar_test.moc"
