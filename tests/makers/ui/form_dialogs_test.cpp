// The form dialogs as a person uses them: opened from the document menu or
// by the toolbar's commands, typed into after a click, the document's bytes
// checked after each button.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/toolbar_buttons.h"
#include "support/ui_test_app.h"
#include "makers/form_fields.h"
#include "makers/form_start.h"
#include "makers/ui/form_dialog_commands.h"
#include "support/marked_text.h"
#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Returns an empty name when nothing has the focus, so the comparisons then fail instead of
// dereferencing null.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A missing control has failed the test already; these go on without it.
bool Visible(QWidget* dialog, const char* name, const Where& at = Where::current()) {
    // The default for `at` is taken at the call site and passed on to Find, which reports a
    // missing control against the caller's line.
    const QWidget* control = Find(dialog, name, at);
    return control && control->isVisible();
}

QString LabelText(QWidget* dialog, const char* name, const Where& at = Where::current()) {
    const QLabel* label = Find<QLabel>(dialog, name, at);
    return label ? label->text() : QString();
}

// Opens the type list with a click, walks down to the type's row with the
// arrow keys, and takes it with Enter.
void ChooseType(QWidget* dialog, const QString& type) {
    // QVERIFY inside this void helper returns only from the helper, so a failure is recorded but
    // the calling test goes on.
    auto* combo = Find<QComboBox>(dialog, "Combo1");
    QVERIFY(Click(combo));
    QAbstractItemView* list = combo->view();
    // The popup appears asynchronously; QTRY_VERIFY polls until it is shown and holds the focus.
    QTRY_VERIFY(list->isVisible());
    QTRY_VERIFY(QApplication::focusWidget() == list);
    // Home starts at the top, so the row index is the number of Down presses: a type in row 3
    // takes three presses. A type that is not listed gives -1, no presses are made, and the final
    // comparison fails.
    QVERIFY(Press(Qt::Key_Home));
    for (int row = combo->findText(type); row > 0; --row) QVERIFY(Press(Qt::Key_Down));
    QVERIFY(Press(Qt::Key_Return));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), type);
}

// The text boxes of the field panel, all of which an insert empties.
const char* const kPanelBoxes[] = {"Text1", "Nametxt", "Value", "Size", "Maxlength", "Src", "Text4", "Text5"};

// The document starts as an empty BODY with the caret inside, so body() shows only what the
// dialogs insert.
struct FormApp {
    FormApp() { SetMarkedText(app.editor(), "<BODY>\r\n|\r\n</BODY>"); }

    // Looked up by object name in the active window's menu bar; the result is null when the item
    // is missing.
    QAction* menuItem() { return app.active()->menuBar()->findChild<QAction*>("mnuForm"); }

    // The Form Maker from "&Form Maker...".
    void fromMenu(const std::function<void(QWidget*)>& drive) {
        QAction* item = menuItem();
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        // RunModal gets the action that opens the dialog and `drive`, which is handed the open
        // dialog.
        RunModal([item] { item->trigger(); }, drive);
    }
    // The Form Elements dialog from the toolbar: the "Forms" tab, then a click
    // on the button whose row runs `command`.
    void fromToolbar(const char* command, const std::function<void(QWidget*)>& drive) {
        // The loop keeps the last row whose command matches; no match stops the test through
        // QVERIFY2.
        const ToolbarButton* row = nullptr;
        for (const ToolbarButton& b : ToolbarButtons())
            if (b.command == command) row = &b;
        QVERIFY2(row, command);
        auto* tabs = app.window.findChild<QTabBar*>("TabStrip1Tabs");
        QVERIFY(tabs);
        // Pages are numbered from 1 and tabs from 0, so page 1 is the tab at index 0; the click
        // lands in the middle of that tab.
        QVERIFY(ClickAt(tabs, tabs->tabRect(row->page - 1).center()));
        // The name is converted with its explicit size instead of relying on a terminating zero.
        auto* button = app.window.findChild<QToolButton*>(QString::fromUtf8(row->name.data(), row->name.size()));
        QVERIFY(button);
        RunModal([button] { QVERIFY(Click(button)); }, drive);
    }
    // The document between its BODY tags, with the caret.
    std::string body() {
        std::string text = MarkedText(app.editor());
        const std::string head = "<BODY>\r\n";
        const std::string tail = "\r\n</BODY>";
        // A rfind at position 0 is a prefix test. A text that lacks the head or is too short to
        // hold both ends is returned whole behind "damaged: " so that the comparison shows it.
        if (text.rfind(head, 0) != 0 || text.size() < head.size() + tail.size()) return "damaged: " + text;
        // For the starting text "<BODY>\r\n|\r\n</BODY>" this returns "|".
        return text.substr(head.size(), text.size() - head.size() - tail.size());
    }
    std::vector<std::string> messages() { return app.messages.texts(); }

    UiTestApp app;
};

// The first page, POST to `action`, on to the field page.
void StartPost(QWidget* dialog, const QString& action) {
    // Choosing this option moves the focus to the action box, and the action is typed there.
    QVERIFY(Choose(dialog, "Option4"));
    QCOMPARE(FocusName(), QString("Text2"));
    QVERIFY(TypeInFocus(action));
    QVERIFY(Press(Qt::Key_Return));
    // Enter leads to the field page, which is recognised by the type list appearing.
    QTRY_VERIFY(Visible(dialog, "Combo1"));
}

}  // namespace

class FormDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Registration is checked on a bare table with a null second argument: the Form Maker plus the
    // eight toolbar commands.
    void registersTheMakerAndTheEightToolbarCommands() {
        CommandTable table;
        RegisterFormDialogs(table, nullptr);
        QVERIFY(table.has("mnuForm"));
        const char* names[] = {"FormStuffText",  "FormStuffTextarea", "FormStuffCheckbox", "FormStuffRadio",
                               "FormStuffSelect", "FormStuffImage",   "FormStuffSubmit",   "FormStuffPassword"};
        for (const char* name : names) QVERIFY2(table.has(name), name);
    }

    // Opening the Form Maker shows only the first page with no method chosen and the e-mail box
    // hidden, and writes nothing by itself.
    void theMenuItemOpensTheFirstPage() {
        FormApp f;
        QAction* item = f.menuItem();
        QVERIFY(item);
        QCOMPARE(item->text(), QString("&Form Maker..."));
        bool shown = false;
        f.fromMenu([&](QWidget* dialog) {
            shown = true;
            QCOMPARE(dialog->objectName(), QString("FormElement"));
            QCOMPARE(dialog->windowTitle(), QString("Form Maker"));
            QVERIFY(dialog->isModal());
            QVERIFY(Visible(dialog, "Picture1"));
            QVERIFY(!Visible(dialog, "Picture2"));
            QVERIFY(!Find<QRadioButton>(dialog, "Option3")->isChecked());
            QVERIFY(!Find<QRadioButton>(dialog, "Option4")->isChecked());
            QVERIFY(!Visible(dialog, "Text7"));
            QVERIFY(!Visible(dialog, "EmailLabel"));
            QCOMPARE(Find<QPushButton>(dialog, "Command4")->text(), QString("&Next >>"));
        });
        QVERIFY(shown);
        QCOMPARE(f.body(), std::string("|"));
    }

    // Each refusal keeps the first page and writes nothing.
    void theFirstPageChecksMethodActionAndAddress() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            QVERIFY(Click(dialog, "Command4"));
            QCOMPARE(f.messages(), std::vector<std::string>{kNoFormMethodMessage});

            QVERIFY(Choose(dialog, "Option3"));
            QCOMPARE(FocusName(), QString("Text2"));
            QVERIFY(Press(Qt::Key_Return));
            QCOMPARE(f.messages().back(), std::string(kNoFormActionMessage));
            QCOMPARE(FocusName(), QString("Text2"));

            QVERIFY(Tick(dialog, "Check4"));
            QCOMPARE(Shown(dialog, "Text2"), QString("formmail.cgi"));
            QVERIFY(Find<QRadioButton>(dialog, "Option4")->isChecked());
            QVERIFY(Visible(dialog, "Text7"));
            QCOMPARE(FocusName(), QString("Text7"));
            QVERIFY(Press(Qt::Key_Return));
            QCOMPARE(f.messages().back(), std::string(kNoFormEmailMessage));
            QCOMPARE(FocusName(), QString("Text7"));
            QVERIFY(Visible(dialog, "Picture1"));
            QCOMPARE(f.body(), std::string("|"));

            QVERIFY(TypeInFocus("me@example.org"));
            QVERIFY(Press(Qt::Key_Return));
            QTRY_VERIFY(Visible(dialog, "Picture2"));
            QCOMPARE(FocusName(), QString("Combo1"));
        });
        // The script choice writes the FORM tag plus two hidden inputs, one with a fixed subject
        // and one with the typed recipient.
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"formmail.cgi\">\r\n"
                                       "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
                                       "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@example.org\">\r\n|"));
        QCOMPARE(f.messages().size(), std::size_t(3));
    }

    // Unticking empties the action, clears both method options and hides the e-mail box. Ticking
    // again through the label brings back the address typed earlier.
    void clearingTheScriptBoxEmptiesTheActionAndPost() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            QVERIFY(Tick(dialog, "Check4"));
            QVERIFY(TypeInFocus("me@example.org"));
            QVERIFY(Tick(dialog, "Check4", false));
            QCOMPARE(Shown(dialog, "Text2"), QString());
            QVERIFY(!Find<QRadioButton>(dialog, "Option4")->isChecked());
            QVERIFY(!Find<QRadioButton>(dialog, "Option3")->isChecked());
            QVERIFY(!Visible(dialog, "Text7"));
            // The caption beside the box ticks it as well.
            QVERIFY(Click(dialog, "Check4Label"));
            QVERIFY(Find<QCheckBox>(dialog, "Check4")->isChecked());
            QCOMPARE(Shown(dialog, "Text7"), QString("me@example.org"));
            // Closing the window on the first page leaves without a form.
            dialog->close();
        });
        QCOMPARE(f.body(), std::string("|"));
        QVERIFY(f.messages().empty());
    }

    // A whole form from the menu with the edge cases of the field types.
    void aWholeFormFieldByField() {
        FormApp f;
        bool closed = false;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "/cgi-bin/order.pl");
            // No type chosen yet: nothing to fill in.
            QVERIFY(!Visible(dialog, "Nametxt"));
            QVERIFY(!Visible(dialog, "Command3"));

            // Text: the Form Text right before the tag; TYPE, NAME, SIZE.
            ChooseType(dialog, "Text");
            QCOMPARE(Find<QPushButton>(dialog, "Command3")->text(), QString("Insert Form &Input Line"));
            QVERIFY(Type(dialog, "Text1", "Your name:"));
            QVERIFY(Type(dialog, "Nametxt", "who"));
            QVERIFY(Type(dialog, "Size", "20"));
            QVERIFY(Click(dialog, "Command3"));
            for (const char* box : kPanelBoxes) QVERIFY2(Shown(dialog, box).isEmpty(), box);

            // Checkbox: the Form Text after the field.
            ChooseType(dialog, "Checkbox");
            QVERIFY(Type(dialog, "Text1", "Science"));
            QVERIFY(Type(dialog, "Nametxt", "likes"));
            QVERIFY(Type(dialog, "Value", "sci"));
            QVERIFY(Tick(dialog, "CheckedVal"));
            QVERIFY(Click(dialog, "Command3"));
            QVERIFY(!Find<QCheckBox>(dialog, "CheckedVal")->isChecked());

            // Textarea with no Value: an empty line inside, two spaces before NAME.
            ChooseType(dialog, "Textarea");
            QVERIFY(Type(dialog, "Nametxt", "addr"));
            QVERIFY(Type(dialog, "Text4", "4"));
            QVERIFY(Type(dialog, "Text5", "30"));
            QVERIFY(Click(dialog, "Command3"));

            // Select: start tag, two options, done.
            ChooseType(dialog, "Select");
            QVERIFY(Type(dialog, "Nametxt", "cake"));
            QVERIFY(Tick(dialog, "Check3"));
            QVERIFY(Click(dialog, "Command3"));
            // After the start tag the field panel hides and the focus goes to the option box,
            // where each Command6 adds one OPTION line.
            QVERIFY(!Visible(dialog, "Command3"));
            QVERIFY(!Visible(dialog, "Nametxt"));
            QVERIFY(!Visible(dialog, "Check3"));
            QCOMPARE(FocusName(), QString("Maxlength"));
            QVERIFY(TypeInFocus("Chocolate Cake"));
            QVERIFY(Click(dialog, "Command6"));
            QCOMPARE(FocusName(), QString("Maxlength"));
            QVERIFY(TypeInFocus("Apple Pie"));
            // A value for the option is typed into Src, which is relabelled for Select; it becomes
            // VALUE, and the tick becomes SELECTED.
            QVERIFY(Type(dialog, "Src", "pie"));
            QVERIFY(Tick(dialog, "CheckedVal"));
            QVERIFY(Click(dialog, "Command6"));
            QVERIFY(Shown(dialog, "Src").isEmpty());
            QVERIFY(!Find<QCheckBox>(dialog, "CheckedVal")->isChecked());
            QVERIFY(Click(dialog, "Command7"));
            QVERIFY(!Visible(dialog, "Command7"));
            QVERIFY(!Visible(dialog, "Command3"));

            // Reset: capitals, no line break tag. Choosing a type brings the
            // insert button back.
            ChooseType(dialog, "Reset");
            QVERIFY(Visible(dialog, "Command3"));
            QVERIFY(Click(dialog, "Command3"));

            QVERIFY(Click(dialog, "Command2"));
            closed = !dialog->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/order.pl\">\r\n"
                                       "Your name:<INPUT TYPE=Text NAME=\"who\" SIZE=\"20\"><BR>\r\n"
                                       "<INPUT TYPE=Checkbox NAME=\"likes\" VALUE=\"sci\" CHECKED>Science<BR>\r\n"
                                       "<TEXTAREA  NAME=\"addr\" ROWS=4 COLS=30>\r\n\r\n</TEXTAREA>"
                                       "\r\n<SELECT NAME=\"cake\" MULTIPLE>\r\n"
                                       "<OPTION>Chocolate Cake\r\n"
                                       "<OPTION VALUE=\"pie\" SELECTED>Apple Pie\r\n"
                                       "</SELECT>\r\n"
                                       "<INPUT TYPE=RESET>\r\n"
                                       "</FORM>|"));
        QCOMPARE(f.messages(), std::vector<std::string>{kFormDoneMessage});
    }

    // A Text field with no name is refused with the required-attribute message, and every panel
    // box is emptied, even Text4, which was filled under Textarea and is hidden now.
    void aMissingNameShowsTheMessageAndEmptiesEveryInput() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Text");
            QVERIFY(Type(dialog, "Text1", "Name:"));
            QVERIFY(Type(dialog, "Value", "v"));
            QVERIFY(Type(dialog, "Size", "5"));
            QVERIFY(Type(dialog, "Maxlength", "9"));
            // Typed under another type, hidden now, emptied all the same.
            ChooseType(dialog, "Textarea");
            QVERIFY(Type(dialog, "Text4", "3"));
            ChooseType(dialog, "Text");
            QVERIFY(Click(dialog, "Command3"));
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            for (const char* box : kPanelBoxes) QVERIFY2(Shown(dialog, box).isEmpty(), box);
            // Command1 leaves after the FORM line with no closing tag, unlike Command2 in the
            // whole-form test.
            QVERIFY(Click(dialog, "Command1"));
        });
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"a.cgi\">\r\n|"));
    }

    // Enter in a box presses the button that writes the next piece.
    void enterInsertsTheFieldOrTheOption() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Select");
            QVERIFY(Type(dialog, "Nametxt", "s"));
            QVERIFY(Press(Qt::Key_Return));
            QCOMPARE(FocusName(), QString("Maxlength"));
            QVERIFY(TypeInFocus("One"));
            QVERIFY(Press(Qt::Key_Return));
            // Refused: no option text. Nothing written, the focus stays.
            QVERIFY(Press(Qt::Key_Return));
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            QCOMPARE(FocusName(), QString("Maxlength"));
        });
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"a.cgi\">\r\n"
                                       "\r\n<SELECT NAME=\"s\">\r\n<OPTION>One\r\n|"));
    }

    // The Required and Optional markers and the labels change with the type. For Select the
    // MaxLength, Src and Checked inputs are relabelled Option, Value and Selected; for Image, Src
    // becomes required while the Form Text and the sample are hidden.
    void eachTypeShowsItsInputsMarkersAndSample() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Checkbox");
            QCOMPARE(LabelText(dialog, "NameMarker"), QString("Required"));
            QCOMPARE(LabelText(dialog, "ValueMarker"), QString("Required"));
            QCOMPARE(LabelText(dialog, "CheckedMarker"), QString("Optional"));
            QCOMPARE(LabelText(dialog, "CheckedLabel"), QString("Checked:"));
            QVERIFY(!Visible(dialog, "Size"));
            QVERIFY(!Visible(dialog, "Src"));
            QVERIFY(Visible(dialog, "Sample"));

            ChooseType(dialog, "Select");
            QCOMPARE(LabelText(dialog, "MaxlengthLabel"), QString("Option:"));
            QCOMPARE(LabelText(dialog, "CheckedLabel"), QString("Selected:"));
            QCOMPARE(LabelText(dialog, "SrcLabel"), QString("Value:"));
            QCOMPARE(LabelText(dialog, "MultipleLabel"), QString("Multiple:"));
            QVERIFY(Visible(dialog, "Check3"));
            QVERIFY(!Visible(dialog, "Value"));
            QVERIFY(Visible(dialog, "Command6"));
            QVERIFY(Visible(dialog, "Command7"));

            ChooseType(dialog, "Image");
            QCOMPARE(LabelText(dialog, "SrcLabel"), QString("Src:"));
            QCOMPARE(LabelText(dialog, "MaxlengthLabel"), QString("MaxLength:"));
            QCOMPARE(LabelText(dialog, "SrcMarker"), QString("Required"));
            QVERIFY(!Visible(dialog, "Text1"));
            QVERIFY(!Visible(dialog, "Command6"));
            QVERIFY(!Visible(dialog, "Sample"));

            ChooseType(dialog, "Submit");
            QCOMPARE(LabelText(dialog, "NameMarker"), QString("Optional"));
            QVERIFY(Visible(dialog, "Sample"));
        });
    }

    // The eight toolbar commands, each with its own type and one space
    // after the Form Text where the Form Elements dialog writes one.
    void theToolbarCommandsOpenFormElementsWithTheirType() {
        struct Case {
            const char* command;
            const char* body;
        } cases[] = {
            {"FormStuffText", "T <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\"><BR>\r\n|"},
            {"FormStuffTextarea", "T <TEXTAREA NAME=\"n\" ROWS=2 COLS=2>\r\nv\r\n</TEXTAREA>|"},
            {"FormStuffCheckbox", "<INPUT TYPE=Checkbox NAME=\"n\" VALUE=\"v\">T<BR>\r\n|"},
            {"FormStuffRadio", "<INPUT TYPE=Radio NAME=\"n\" VALUE=\"v\">T<BR>\r\n|"},
            {"FormStuffSelect", "T\r\n<SELECT NAME=\"n\">\r\n|"},
            {"FormStuffImage", "<INPUT TYPE=Image NAME=\"n\" SRC=\"s\"><BR>\r\n|"},
            {"FormStuffSubmit", "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n|"},
            {"FormStuffPassword", "T <INPUT TYPE=Password NAME=\"n\" VALUE=\"v\"><BR>\r\n|"},
        };
        for (const Case& c : cases) {
            FormApp f;
            bool shown = false;
            f.fromToolbar(c.command, [&](QWidget* dialog) {
                shown = true;
                QCOMPARE(dialog->objectName(), QString("FormStuff"));
                QCOMPARE(dialog->windowTitle(), QString("Form Elements"));
                QCOMPARE(Find<QPushButton>(dialog, "Command3")->text(), QString("Insert Form &Element"));
                QCOMPARE(Find<QPushButton>(dialog, "Command2")->text(), QString("&Done"));
                // Form Elements has no type list; the toolbar command fixes the type.
                QVERIFY(!dialog->findChild<QComboBox*>("Combo1"));
                const std::pair<const char*, const char*> fills[] = {
                    {"Text1", "T"}, {"Nametxt", "n"}, {"Value", "v"}, {"Src", "s"}, {"Text4", "2"}, {"Text5", "2"}};
                // Each box must exist, but only those shown for the type are filled, so the body
                // reflects exactly which inputs each type offers.
                for (const auto& [box, text] : fills)
                    if (Visible(dialog, box)) QVERIFY(Type(dialog, box, text));
                QVERIFY(Click(dialog, "Command3"));
                QVERIFY(Click(dialog, "Command2"));
                QVERIFY(!dialog->isVisible());
            });
            QVERIFY2(shown, c.command);
            QCOMPARE(f.body(), std::string(c.body));
            QVERIFY2(f.messages().empty(), c.command);
        }
    }

    // In this dialog the tick box is named "checked" rather than "CheckedVal" and the focus starts
    // in the name box. An insert with no name is refused, and Command1 closes without writing.
    void formElementsNamesItsControlsAndCancelOnlyCloses() {
        FormApp f;
        f.fromToolbar("FormStuffCheckbox", [&](QWidget* dialog) {
            QVERIFY(dialog->findChild<QCheckBox*>("checked"));
            QVERIFY(!dialog->findChild<QCheckBox*>("CheckedVal"));
            QCOMPARE(LabelText(dialog, "FormTextLabel"),
                     QString("Form Text (text to accompany/precede the Form element):"));
            QCOMPARE(FocusName(), QString("Nametxt"));
            QVERIFY(Click(dialog, "Command3"));
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            QVERIFY(Click(dialog, "Command1"));
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(f.body(), std::string("|"));
    }

    // The help button and F1 in a text box each record one topic, and F1 in the Form Maker records
    // a third; the topic values are not compared.
    void helpButtonAndF1OpenTheHelp() {
        FormApp f;
        f.fromToolbar("FormStuffRadio", [&](QWidget* dialog) {
            QVERIFY(Click(dialog, "SSCommand1"));
            QVERIFY(ClickInto(dialog, "Nametxt"));
            QVERIFY(Press(Qt::Key_F1));
        });
        QCOMPARE(f.app.help.topics.size(), std::size_t(2));
        f.fromMenu([&](QWidget*) { QVERIFY(Press(Qt::Key_F1)); });
        QCOMPARE(f.app.help.topics.size(), std::size_t(3));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(FormDialogsTest)
#include "form_dialogs_test.moc"
