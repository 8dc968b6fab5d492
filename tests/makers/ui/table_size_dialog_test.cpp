/*
 * Drives the table properties dialog through its two presentations, a four-step wizard and a
 * single page, chosen by the Miscellaneous/BeginnerTableWizard setting in the store. Each test
 * puts that setting into a TestApp before the dialog is built from its context, then shows the
 * dialog. It then works the dialog through the fixture helpers Find, Click, Type, Choose and
 * Press, which reach child widgets by object name. Results are read back from the context's
 * tableSettings, the fake message list and the dialog's result, so each test checks both the
 * widget states and what accepting or cancelling leaves behind.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "makers/table_count.h"
#include "makers/ui/pick_swatch.h"
#include "makers/ui/table_size_dialog.h"
#include "support/fakes.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Stores the wizard switch as "on" in its constructor, before any dialog is built from app.ctx, so
// each test that uses it gets the wizard presentation.
struct WizardApp {
    WizardApp() { app.store.put("Miscellaneous", "BeginnerTableWizard", "on"); }
    TestApp app;
};

}  // namespace

class TableSizeFormTest : public QObject {
    Q_OBJECT

private slots:
    // Of these rows only the stored value "off" gives the single page; a missing entry and an
    // empty string both give the wizard.
    void theSwitchChoosesThePresentation_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("wizard");
        QTest::newRow("missing") << QString() << true;
        QTest::newRow("on") << "on" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("off") << "off" << false;
    }
    void theSwitchChoosesThePresentation() {
        QFETCH(QString, stored);
        QFETCH(bool, wizard);
        TestApp app;
        // A null QString marks the missing row, which leaves the key out of the store instead of
        // storing an empty string.
        if (!stored.isNull()) app.store.put("Miscellaneous", "BeginnerTableWizard", stored.toStdString());
        TableSizeDialog form(app.ctx);
        form.show();
        QCOMPARE(form.objectName(), QString("TableSizeForm"));
        QCOMPARE(form.windowTitle(), QString("Table Properties"));
        QVERIFY(form.isModal());
        QCOMPARE(form.isWizard(), wizard);
        // Picture1 exists only in the wizard and Picture5 only on the single page, so their
        // presence tells the two layouts apart.
        QCOMPARE(form.findChild<QWidget*>("Picture1") != nullptr, wizard);
        QCOMPARE(form.findChild<QWidget*>("Picture5") != nullptr, !wizard);
    }

    void wizardStartsOnStepOneWithItsInitialStates() {
        WizardApp w;
        TableSizeDialog form(w.app.ctx);
        form.show();
        QVERIFY(Find(form, "Picture1")->isVisible());
        // Only the first of the four wizard pages is visible when the wizard opens.
        for (const char* hidden : {"Picture2", "Picture3", "Picture4"}) QVERIFY(!Find(form, hidden)->isVisible());
        QCOMPARE(Find<QLabel>(form, "Label24")->text(), QString("Step 1"));
        QCOMPARE(Find<QLabel>(form, "Label25")->text(), QString());
        QCOMPARE(Find<QPushButton>(form, "Command7")->text(), QString("&Next >>"));
        // The wizard has no Cancel button.
        QVERIFY(!form.findChild<QPushButton*>("Command2"));

        // The border box starts ticked and its size list is usable, yet the border colour boxes,
        // their labels and both caption position options start disabled; Text4, the background
        // colour, is enabled from the start.
        QVERIFY(Find<QCheckBox>(form, "Check1")->isChecked());
        QVERIFY(Find(form, "Combo1")->isEnabled());
        for (const char* off : {"Text5", "Text7", "Text8", "Label16", "Label17", "Label18", "Option1", "Option2"})
            QVERIFY2(!Find(form, off)->isEnabled(), off);
        QVERIFY(Find(form, "Text4")->isEnabled());
        QVERIFY(!Find<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(!Find<QRadioButton>(form, "Option2")->isChecked());
        // Each colour box takes six characters, the length of an RRGGBB hex value such as FF8000.
        for (const char* color : {"Text4", "Text5", "Text7", "Text8"})
            QCOMPARE(Find<QLineEdit>(form, color)->maxLength(), 6);
        auto* border = Find<QComboBox>(form, "Combo1");
        // The border size list holds ten entries ending with "10" and starts with no selection.
        QCOMPARE(border->count(), 10);
        QCOMPARE(border->itemText(9), QString("10"));
        QCOMPARE(border->currentText(), QString());
        // The width list runs from "10%" to "100%" and is editable, so a width outside the list
        // can be typed.
        auto* width = Find<QComboBox>(form, "Combo3");
        QCOMPARE(width->itemText(0), QString("10%"));
        QCOMPARE(width->itemText(9), QString("100%"));
        QVERIFY(width->isEditable());
    }

    // Every navigation button: the page, the step labels and the focus.
    void wizardNavigation() {
        WizardApp w;
        TableSizeDialog form(w.app.ctx);
        form.show();
        // The focus checks below depend on the window being active, since
        // QApplication::focusWidget reports focus only within the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString optional = "The following properties are optional.";
        struct Move {
            const char* button;
            const char* page;
            QString step, note;
            const char* focus;
        };
        // Each entry is one click and the state it must produce: the forward and back buttons of
        // each step pair (Command7/8, Command3/6, Command4/5) are tried in both directions, ending
        // on step 3; step 1 shows no note and steps 2 to 4 show the optional note.
        const Move moves[] = {
            {"Command7", "Picture2", "Step 2", optional, "Text1"},
            {"Command8", "Picture1", "Step 1", "", "Text9"},
            {"Command7", "Picture2", "Step 2", optional, "Text1"},
            {"Command3", "Picture3", "Step 3", optional, "Combo3"},
            {"Command6", "Picture2", "Step 2", optional, "Text1"},
            {"Command3", "Picture3", "Step 3", optional, "Combo3"},
            {"Command4", "Picture4", "Step 4", optional, "Text4"},
            {"Command5", "Picture3", "Step 3", optional, "Combo3"},
        };
        for (const Move& m : moves) {
            Click(form, m.button);
            QVERIFY2(Find(form, m.page)->isVisible(), m.button);
            // Exactly one of the four pages may be visible after each move, so a page left showing
            // is caught.
            int visiblePages = 0;
            for (const char* p : {"Picture1", "Picture2", "Picture3", "Picture4"})
                visiblePages += Find(form, p)->isVisible();
            QCOMPARE(visiblePages, 1);
            QCOMPARE(Find<QLabel>(form, "Label24")->text(), m.step);
            QCOMPARE(Find<QLabel>(form, "Label25")->text(), m.note);
            QWidget* focus = QApplication::focusWidget();
            // Focus may sit on a child of the expected widget, such as the line edit inside the
            // editable Combo3, so a descendant also passes.
            QVERIFY2(focus == Find(form, m.focus) || Find(form, m.focus)->isAncestorOf(focus), m.focus);
        }
    }

    // Enter in a box runs the step's button: Next in the wizard, Continue on
    // the single page.
    void enterRunsTheStepsButton() {
        WizardApp w;
        TableSizeDialog wizard(w.app.ctx);
        wizard.show();
        // Return in the step-1 box moves to step 2 and Return in the step-2 caption box moves to
        // step 3, as clicking the step's forward button does.
        ClickInto(&wizard, "Text9");
        Press(Qt::Key_Return);
        QCOMPARE(wizard.step(), 2);
        ClickInto(&wizard, "Text1");
        Press(Qt::Key_Return);
        QCOMPARE(wizard.step(), 3);

        TestApp app;
        app.store.put("Miscellaneous", "BeginnerTableWizard", "off");
        TableSizeDialog page(app.ctx);
        page.show();
        // On the single page Return accepts the dialog; the typed row count 4 is stored as 5 rows,
        // one more than entered.
        Type(&page, "Text12", "4");
        Press(Qt::Key_Return);
        QCOMPARE(page.result(), int(QDialog::Accepted));
        QCOMPARE(app.ctx.makers.tableSettings.rows, std::int16_t(5));
    }

    void borderBoxEnablesItsInputs() {
        // Runs once for each presentation, since the wizard's Check1 and the single page's Check2
        // each control their own border size and colour inputs.
        for (bool wizard : {true, false}) {
            TestApp app;
            app.store.put("Miscellaneous", "BeginnerTableWizard", wizard ? "on" : "off");
            TableSizeDialog form(app.ctx);
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            const char* check = wizard ? "Check1" : "Check2";
            const char* size = wizard ? "Combo1" : "Text13";
            using Names = std::vector<const char*>;
            const Names dependents =
                wizard ? Names{"Combo1", "Text5", "Text7", "Text8", "Label16", "Label17", "Label18"}
                       : Names{"Text13", "Text18", "Text19", "Text20", "Label36", "Label37", "Label38"};
            if (wizard) Click(form, "Command7");  // to the page with the box
            if (!wizard) QVERIFY(!Find(form, "Text13")->isEnabled());
            auto* box = Find<QCheckBox>(form, check);
            // Clearing the box disables its size box, the two border colour boxes and their
            // labels; ticking it again enables them all and moves focus to the size box.
            Click(box);  // cleared
            for (const char* d : dependents) QVERIFY2(!Find(form, d)->isEnabled(), d);
            Click(box);  // ticked again
            for (const char* d : dependents) QVERIFY2(Find(form, d)->isEnabled(), d);
            QCOMPARE(QApplication::focusWidget(), Find(form, size));
            // The background colour does not depend on the border.
            QVERIFY(Find(form, wizard ? "Text4" : "Text17")->isEnabled());
        }
    }

    void captionEnablesItsPositionOptions() {
        WizardApp w;
        TableSizeDialog form(w.app.ctx);
        form.show();
        Click(form, "Command7");  // to the page with the caption
        // Any caption text enables both position options, and emptying the caption disables them
        // again.
        Type(&form, "Text1", "Prices");
        QVERIFY(Find(form, "Option1")->isEnabled());
        QVERIFY(Find(form, "Option2")->isEnabled());
        Type(&form, "Text1", "");
        QVERIFY(!Find(form, "Option1")->isEnabled());
        QVERIFY(!Find(form, "Option2")->isEnabled());
    }

    // The Prices example, entered through the wizard.
    void wizardFinishesWithTheSettings() {
        WizardApp w;
        // A stale value set before the dialog is built shows that constructing the dialog, not
        // accepting it, clears the attribute.
        w.app.ctx.makers.tableSettings.bgColorAttr = " BGCOLOR=OLD";
        TableSizeDialog form(w.app.ctx);
        // Opening empties the colour and border attributes.
        QCOMPARE(w.app.ctx.makers.tableSettings.bgColorAttr, std::string());
        form.show();
        // Counts 3 and 2 typed on step 1 end as 3 columns and 4 rows in the expected settings
        // below.
        Type(&form, "Text9", "3");
        Type(&form, "Text10", "2");
        Click(form, "Command7");
        Type(&form, "Text1", "Prices");
        // Option1 places the caption at the top, giving ALIGN=Top in both captionAlignAttr and the
        // caption block.
        Choose(&form, "Option1");
        // Border size 1 becomes " BORDER=1"; step 3 then takes width 100% and padding 4, and
        // Command1 on step 4 accepts the dialog.
        Type(&form, "Combo1", "1");
        Click(form, "Command3");
        Type(&form, "Combo3", "100%");
        Type(&form, "Text3", "4");
        Click(form, "Command4");
        Click(form, "Command1");

        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(w.app.messages.shown.empty());
        // The whole struct is compared, so every field not set here, such as spacing, height and
        // the colours, must keep its default; the width is quoted and each attribute keeps its
        // leading space.
        TableSettings expected;
        expected.rows = 4;
        expected.columns = 3;
        expected.borderAttr = " BORDER=1";
        expected.cellPaddingAttr = " CELLPADDING=4";
        expected.widthAttr = " WIDTH=\"100%\"";
        expected.captionAlignAttr = " ALIGN=Top";
        expected.captionBlock = "\r\n<CAPTION ALIGN=Top>Prices</CAPTION>";
        QVERIFY(w.app.ctx.makers.tableSettings == expected);
    }

    void singlePageFinishesWithTheSettings() {
        TestApp app;
        app.store.put("Miscellaneous", "BeginnerTableWizard", "off");
        TableSizeDialog form(app.ctx);
        form.show();
        QCOMPARE(Find<QPushButton>(form, "Command9")->text(), QString("Co&ntinue..."));
        QCOMPARE(Find<QPushButton>(form, "Command2")->text(), QString("&Cancel"));
        // Text12 and Text11 take rows and columns, each stored one higher: 2 and 5 become 3 rows
        // and 6 columns.
        Type(&form, "Text12", "2");
        Type(&form, "Text11", "5");
        // Two clicks leave the border box ticked, as the border test shows, which enables Text13
        // for the border size 2.
        Click(form, "Check2");
        Click(form, "Check2");
        Type(&form, "Text13", "2");
        Type(&form, "Text14", "1");
        // Combo5 and Combo2 give width 400 and height 50%, both quoted; Option4 puts the Sums
        // caption at the bottom, and with no padding entered cellPaddingAttr stays empty.
        Type(&form, "Combo5", "400");
        Type(&form, "Combo2", "50%");
        Type(&form, "Text16", "Sums");
        Choose(&form, "Option4");
        // Text17 is the background colour and Text18 the border colour, each stored straight after
        // its attribute name.
        Type(&form, "Text17", "FFFFFF");
        Type(&form, "Text18", "000000");
        Click(form, "Command9");

        QCOMPARE(form.result(), int(QDialog::Accepted));
        TableSettings expected;
        expected.rows = 3;
        expected.columns = 6;
        expected.borderAttr = " BORDER=2";
        expected.cellSpacingAttr = " CELLSPACING=1";
        expected.widthAttr = " WIDTH=\"400\"";
        expected.heightAttr = " HEIGHT=\"50%\"";
        expected.bgColorAttr = " BGCOLOR=FFFFFF";
        expected.borderColorAttr = " BORDERCOLOR=000000";
        expected.captionAlignAttr = " ALIGN=Bottom";
        expected.captionBlock = "\r\n<CAPTION ALIGN=Bottom>Sums</CAPTION>";
        QVERIFY(app.ctx.makers.tableSettings == expected);
    }

    // A refused count keeps the dialog open and stores nothing.
    void refusedCountsShowTheirMessage_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("message");
        // A count of 51, text with trailing letters and a negative number are all refused, each
        // with the message for the field at fault.
        QTest::newRow("51 rows") << "51" << "2" << kMaxTableRowsMessage;
        QTest::newRow("51 columns") << "2" << "51" << kMaxTableColumnsMessage;
        QTest::newRow("5x rows") << "5x" << "2" << kMaxTableRowsMessage;
        QTest::newRow("negative columns") << "2" << "-4" << kMaxTableColumnsMessage;
    }
    void refusedCountsShowTheirMessage() {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(QString, message);
        TestApp app;
        app.store.put("Miscellaneous", "BeginnerTableWizard", "off");
        // A prior row count of 7 must survive the refused attempt.
        app.ctx.makers.tableSettings.rows = 7;
        TableSizeDialog form(app.ctx);
        form.show();
        Type(&form, "Text12", rows);
        Type(&form, "Text11", columns);
        Click(form, "Command9");
        // Exactly one message is shown, and the dialog stays open with the typed row text kept so
        // the entry can be corrected.
        QCOMPARE(app.messages.texts(), std::vector<std::string>{message.toStdString()});
        QVERIFY(form.isVisible());
        QCOMPARE(app.ctx.makers.tableSettings.rows, std::int16_t(7));
        QCOMPARE(Find<QLineEdit>(form, "Text12")->text(), rows);
    }

    void swatchPutsThePickedColourIntoItsBox() {
        TestApp app;
        app.store.put("Miscellaneous", "BeginnerTableWizard", "off");
        TableSizeDialog form(app.ctx);
        form.show();
        // The fake colour dialog answers in order: first an orange pick, then no colour, the
        // cancelled case.
        app.dialogs.colorAnswers = {Rgb{255, 128, 0}, std::nullopt};
        auto* swatch = Find<PickSwatch>(form, "Label35");
        Click(swatch);
        // The pick is written as uppercase hex: 255, 128 and 0 give FF, 80 and 00.
        QCOMPARE(Find<QLineEdit>(form, "Text17")->text(), QString("FF8000"));
        QVERIFY(swatch->color() == (Rgb{255, 128, 0}));
        // Cancelled: nothing changes.
        Click(swatch);
        QCOMPARE(Find<QLineEdit>(form, "Text17")->text(), QString("FF8000"));
    }

    void cancelLeavesTheSettings() {
        TestApp app;
        app.store.put("Miscellaneous", "BeginnerTableWizard", "off");
        app.ctx.makers.tableSettings.rows = 5;
        app.ctx.makers.tableSettings.widthAttr = " WIDTH=\"1\"";
        // Edit-tag mode is switched on here so the test can show that closing the dialog, even by
        // Cancel, switches it off.
        app.ctx.editor.editTagMode = true;
        {
            TableSizeDialog form(app.ctx);
            form.show();
            Type(&form, "Text12", "9");
            Click(form, "Command2");
            QCOMPARE(form.result(), int(QDialog::Rejected));
        }
        // Checked after the inner block has destroyed the dialog: cancelling kept the old rows and
        // width although 9 was typed, and edit-tag mode is off.
        QCOMPARE(app.ctx.makers.tableSettings.rows, std::int16_t(5));
        QCOMPARE(app.ctx.makers.tableSettings.widthAttr, std::string(" WIDTH=\"1\""));
        QVERIFY(!app.ctx.editor.editTagMode);
    }
};

QTEST_MAIN(TableSizeFormTest)
#include "table_size_dialog_test.moc"
