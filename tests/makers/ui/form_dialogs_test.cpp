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
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "support/ui_test_app.h"
#include "makers/form_fields.h"
#include "makers/form_start.h"
#include "makers/ui/form_dialog_commands.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

using D = DialogDriver;

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

bool Shown(QWidget* dialog, const char* name) { return Find<QWidget>(*dialog, name)->isVisible(); }

QString LabelText(QWidget* dialog, const char* name) { return Find<QLabel>(*dialog, name)->text(); }

// A click on a tick box, once the dialog has laid out the boxes a change of
// type has shown, as it has by the time a person sees them.
void Tick(QWidget* dialog, const char* name) {
    QCoreApplication::sendPostedEvents();
    QTest::mouseClick(Find<QCheckBox>(*dialog, name), Qt::LeftButton);
}

// Opens the type list with a click, walks down to the type's row with the
// arrow keys, and takes it with Enter.
void ChooseType(QWidget* dialog, const QString& type) {
    auto* combo = Find<QComboBox>(*dialog, "Combo1");
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QTRY_VERIFY(QApplication::focusWidget() == list);
    DialogDriver::pressInFocus(Qt::Key_Home);
    for (int row = combo->findText(type); row > 0; --row) DialogDriver::pressInFocus(Qt::Key_Down);
    DialogDriver::pressInFocus(Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), type);
}

// The text boxes of the field panel, all of which an insert empties.
const char* const kPanelBoxes[] = {"Text1", "Nametxt", "Value", "Size", "Maxlength", "Src", "Text4", "Text5"};

struct FormApp {
    FormApp() { SetMarkedText(app.editor(), "<BODY>\r\n|\r\n</BODY>"); }

    QAction* menuItem() { return app.active()->menuBar()->findChild<QAction*>("mnuForm"); }

    // The Form Maker from "&Form Maker...".
    void fromMenu(const std::function<void(QWidget*)>& drive) {
        QAction* item = menuItem();
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        D::RunModal([item] { item->trigger(); }, active(drive));
    }
    // The Form Elements dialog from a toolbar command.
    void fromToolbar(const char* command, const std::function<void(QWidget*)>& drive) {
        D::RunModal([this, command] { QVERIFY(app.commands.run(command, app.ctx, app.active())); }, active(drive));
    }
    // The dialog has the keyboard before `drive` acts on it.
    static std::function<void(QWidget*)> active(const std::function<void(QWidget*)>& drive) {
        return [drive](QWidget* dialog) {
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            drive(dialog);
        };
    }
    // The document between its BODY tags, with the caret.
    std::string body() {
        std::string text = MarkedText(app.editor());
        const std::string head = "<BODY>\r\n";
        const std::string tail = "\r\n</BODY>";
        if (text.rfind(head, 0) != 0 || text.size() < head.size() + tail.size()) return "damaged: " + text;
        return text.substr(head.size(), text.size() - head.size() - tail.size());
    }
    std::vector<std::string> messages() { return app.messages.texts(); }

    UiTestApp app;
};

// The first page, POST to `action`, on to the field page.
void StartPost(QWidget* dialog, const QString& action) {
    QTest::mouseClick(Find<QRadioButton>(*dialog, "Option4"), Qt::LeftButton);
    QCOMPARE(FocusName(), QString("Text2"));
    D::typeInFocus(action);
    D::pressInFocus(Qt::Key_Return);
    QTRY_VERIFY(Shown(dialog, "Combo1"));
}

}  // namespace

class FormDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void registersTheMakerAndTheEightToolbarCommands() {
        CommandTable table;
        RegisterFormDialogs(table, nullptr);
        QVERIFY(table.has("mnuForm"));
        const char* names[] = {"FormStuffText",  "FormStuffTextarea", "FormStuffCheckbox", "FormStuffRadio",
                               "FormStuffSelect", "FormStuffImage",   "FormStuffSubmit",   "FormStuffPassword"};
        for (const char* name : names) QVERIFY2(table.has(name), name);
    }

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
            QVERIFY(Shown(dialog, "Picture1"));
            QVERIFY(!Shown(dialog, "Picture2"));
            QVERIFY(!Find<QRadioButton>(*dialog, "Option3")->isChecked());
            QVERIFY(!Find<QRadioButton>(*dialog, "Option4")->isChecked());
            QVERIFY(!Shown(dialog, "Text7"));
            QVERIFY(!Shown(dialog, "EmailLabel"));
            QCOMPARE(Find<QPushButton>(*dialog, "Command4")->text(), QString("&Next >>"));
        });
        QVERIFY(shown);
        QCOMPARE(f.body(), std::string("|"));
    }

    // Each refusal keeps the first page and writes nothing.
    void theFirstPageChecksMethodActionAndAddress() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            D::click(dialog, "Command4");
            QCOMPARE(f.messages(), std::vector<std::string>{kNoFormMethodMessage});

            QTest::mouseClick(Find<QRadioButton>(*dialog, "Option3"), Qt::LeftButton);
            QCOMPARE(FocusName(), QString("Text2"));
            D::pressInFocus(Qt::Key_Return);
            QCOMPARE(f.messages().back(), std::string(kNoFormActionMessage));
            QCOMPARE(FocusName(), QString("Text2"));

            Tick(dialog, "Check4");
            QCOMPARE(D::shown(dialog, "Text2"), QString("formmail.cgi"));
            QVERIFY(Find<QRadioButton>(*dialog, "Option4")->isChecked());
            QVERIFY(Shown(dialog, "Text7"));
            QCOMPARE(FocusName(), QString("Text7"));
            D::pressInFocus(Qt::Key_Return);
            QCOMPARE(f.messages().back(), std::string(kNoFormEmailMessage));
            QCOMPARE(FocusName(), QString("Text7"));
            QVERIFY(Shown(dialog, "Picture1"));
            QCOMPARE(f.body(), std::string("|"));

            D::typeInFocus("me@example.org");
            D::pressInFocus(Qt::Key_Return);
            QTRY_VERIFY(Shown(dialog, "Picture2"));
            QCOMPARE(FocusName(), QString("Combo1"));
        });
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"formmail.cgi\">\r\n"
                                       "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
                                       "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@example.org\">\r\n|"));
        QCOMPARE(f.messages().size(), std::size_t(3));
    }

    void clearingTheScriptBoxEmptiesTheActionAndPost() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            Tick(dialog, "Check4");
            D::typeInFocus("me@example.org");
            Tick(dialog, "Check4");
            QCOMPARE(D::shown(dialog, "Text2"), QString());
            QVERIFY(!Find<QRadioButton>(*dialog, "Option4")->isChecked());
            QVERIFY(!Find<QRadioButton>(*dialog, "Option3")->isChecked());
            QVERIFY(!Shown(dialog, "Text7"));
            // The caption beside the box ticks it as well.
            QTest::mouseClick(Find<QLabel>(*dialog, "Check4Label"), Qt::LeftButton);
            QVERIFY(Find<QCheckBox>(*dialog, "Check4")->isChecked());
            QCOMPARE(D::shown(dialog, "Text7"), QString("me@example.org"));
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
            QVERIFY(!Shown(dialog, "Nametxt"));
            QVERIFY(!Shown(dialog, "Command3"));

            // Text: the Form Text right before the tag; TYPE, NAME, SIZE.
            ChooseType(dialog, "Text");
            QCOMPARE(Find<QPushButton>(*dialog, "Command3")->text(), QString("Insert Form &Input Line"));
            D::clickAndType(dialog, "Text1", "Your name:");
            D::clickAndType(dialog, "Nametxt", "who");
            D::clickAndType(dialog, "Size", "20");
            D::click(dialog, "Command3");
            for (const char* box : kPanelBoxes) QVERIFY2(D::shown(dialog, box).isEmpty(), box);

            // Checkbox: the Form Text after the field.
            ChooseType(dialog, "Checkbox");
            D::clickAndType(dialog, "Text1", "Science");
            D::clickAndType(dialog, "Nametxt", "likes");
            D::clickAndType(dialog, "Value", "sci");
            Tick(dialog, "CheckedVal");
            D::click(dialog, "Command3");
            QVERIFY(!Find<QCheckBox>(*dialog, "CheckedVal")->isChecked());

            // Textarea with no Value: an empty line inside, two spaces before NAME.
            ChooseType(dialog, "Textarea");
            D::clickAndType(dialog, "Nametxt", "addr");
            D::clickAndType(dialog, "Text4", "4");
            D::clickAndType(dialog, "Text5", "30");
            D::click(dialog, "Command3");

            // Select: start tag, two options, done.
            ChooseType(dialog, "Select");
            D::clickAndType(dialog, "Nametxt", "cake");
            Tick(dialog, "Check3");
            D::click(dialog, "Command3");
            QVERIFY(!Shown(dialog, "Command3"));
            QVERIFY(!Shown(dialog, "Nametxt"));
            QVERIFY(!Shown(dialog, "Check3"));
            QCOMPARE(FocusName(), QString("Maxlength"));
            D::typeInFocus("Chocolate Cake");
            D::click(dialog, "Command6");
            QCOMPARE(FocusName(), QString("Maxlength"));
            D::typeInFocus("Apple Pie");
            D::clickAndType(dialog, "Src", "pie");
            Tick(dialog, "CheckedVal");
            D::click(dialog, "Command6");
            QVERIFY(D::shown(dialog, "Src").isEmpty());
            QVERIFY(!Find<QCheckBox>(*dialog, "CheckedVal")->isChecked());
            D::click(dialog, "Command7");
            QVERIFY(!Shown(dialog, "Command7"));
            QVERIFY(!Shown(dialog, "Command3"));

            // Reset: capitals, no line break tag. Choosing a type brings the
            // insert button back.
            ChooseType(dialog, "Reset");
            QVERIFY(Shown(dialog, "Command3"));
            D::click(dialog, "Command3");

            D::click(dialog, "Command2");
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

    void aMissingNameShowsTheMessageAndEmptiesEveryInput() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Text");
            D::clickAndType(dialog, "Text1", "Name:");
            D::clickAndType(dialog, "Value", "v");
            D::clickAndType(dialog, "Size", "5");
            D::clickAndType(dialog, "Maxlength", "9");
            // Typed under another type, hidden now, emptied all the same.
            ChooseType(dialog, "Textarea");
            D::clickAndType(dialog, "Text4", "3");
            ChooseType(dialog, "Text");
            D::click(dialog, "Command3");
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            for (const char* box : kPanelBoxes) QVERIFY2(D::shown(dialog, box).isEmpty(), box);
            D::click(dialog, "Command1");
        });
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"a.cgi\">\r\n|"));
    }

    // Enter in a box presses the button that writes the next piece.
    void enterInsertsTheFieldOrTheOption() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Select");
            D::clickAndType(dialog, "Nametxt", "s");
            D::pressInFocus(Qt::Key_Return);
            QCOMPARE(FocusName(), QString("Maxlength"));
            D::typeInFocus("One");
            D::pressInFocus(Qt::Key_Return);
            // Refused: no option text. Nothing written, the focus stays.
            D::pressInFocus(Qt::Key_Return);
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            QCOMPARE(FocusName(), QString("Maxlength"));
        });
        QCOMPARE(f.body(), std::string("<FORM METHOD=\"POST\" ACTION=\"a.cgi\">\r\n"
                                       "\r\n<SELECT NAME=\"s\">\r\n<OPTION>One\r\n|"));
    }

    void eachTypeShowsItsInputsMarkersAndSample() {
        FormApp f;
        f.fromMenu([&](QWidget* dialog) {
            StartPost(dialog, "a.cgi");
            ChooseType(dialog, "Checkbox");
            QCOMPARE(LabelText(dialog, "NameMarker"), QString("Required"));
            QCOMPARE(LabelText(dialog, "ValueMarker"), QString("Required"));
            QCOMPARE(LabelText(dialog, "CheckedMarker"), QString("Optional"));
            QCOMPARE(LabelText(dialog, "CheckedLabel"), QString("Checked:"));
            QVERIFY(!Shown(dialog, "Size"));
            QVERIFY(!Shown(dialog, "Src"));
            QVERIFY(Shown(dialog, "Sample"));

            ChooseType(dialog, "Select");
            QCOMPARE(LabelText(dialog, "MaxlengthLabel"), QString("Option:"));
            QCOMPARE(LabelText(dialog, "CheckedLabel"), QString("Selected:"));
            QCOMPARE(LabelText(dialog, "SrcLabel"), QString("Value:"));
            QCOMPARE(LabelText(dialog, "MultipleLabel"), QString("Multiple:"));
            QVERIFY(Shown(dialog, "Check3"));
            QVERIFY(!Shown(dialog, "Value"));
            QVERIFY(Shown(dialog, "Command6"));
            QVERIFY(Shown(dialog, "Command7"));

            ChooseType(dialog, "Image");
            QCOMPARE(LabelText(dialog, "SrcLabel"), QString("Src:"));
            QCOMPARE(LabelText(dialog, "MaxlengthLabel"), QString("MaxLength:"));
            QCOMPARE(LabelText(dialog, "SrcMarker"), QString("Required"));
            QVERIFY(!Shown(dialog, "Text1"));
            QVERIFY(!Shown(dialog, "Command6"));
            QVERIFY(!Shown(dialog, "Sample"));

            ChooseType(dialog, "Submit");
            QCOMPARE(LabelText(dialog, "NameMarker"), QString("Optional"));
            QVERIFY(Shown(dialog, "Sample"));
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
                QCOMPARE(Find<QPushButton>(*dialog, "Command3")->text(), QString("Insert Form &Element"));
                QCOMPARE(Find<QPushButton>(*dialog, "Command2")->text(), QString("&Done"));
                QVERIFY(!dialog->findChild<QComboBox*>("Combo1"));
                const std::pair<const char*, const char*> fills[] = {
                    {"Text1", "T"}, {"Nametxt", "n"}, {"Value", "v"}, {"Src", "s"}, {"Text4", "2"}, {"Text5", "2"}};
                for (const auto& [box, text] : fills)
                    if (Shown(dialog, box)) D::clickAndType(dialog, box, text);
                D::click(dialog, "Command3");
                D::click(dialog, "Command2");
                QVERIFY(!dialog->isVisible());
            });
            QVERIFY2(shown, c.command);
            QCOMPARE(f.body(), std::string(c.body));
            QVERIFY2(f.messages().empty(), c.command);
        }
    }

    void formElementsNamesItsControlsAndCancelOnlyCloses() {
        FormApp f;
        f.fromToolbar("FormStuffCheckbox", [&](QWidget* dialog) {
            QVERIFY(dialog->findChild<QCheckBox*>("checked"));
            QVERIFY(!dialog->findChild<QCheckBox*>("CheckedVal"));
            QCOMPARE(LabelText(dialog, "FormTextLabel"),
                     QString("Form Text (text to accompany/precede the Form element):"));
            QCOMPARE(FocusName(), QString("Nametxt"));
            D::click(dialog, "Command3");
            QCOMPARE(f.messages(), std::vector<std::string>{kRequiredAttributeMessage});
            D::click(dialog, "Command1");
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(f.body(), std::string("|"));
    }

    void helpButtonAndF1OpenTheHelp() {
        FormApp f;
        f.fromToolbar("FormStuffRadio", [&](QWidget* dialog) {
            D::click(dialog, "SSCommand1");
            D::clickInto(dialog, "Nametxt");
            D::pressInFocus(Qt::Key_F1);
        });
        QCOMPARE(f.app.help.topics.size(), std::size_t(2));
        f.fromMenu([&](QWidget*) { D::pressInFocus(Qt::Key_F1); });
        QCOMPARE(f.app.help.topics.size(), std::size_t(3));
    }
};

QTEST_MAIN(FormDialogsTest)
#include "form_dialogs_test.moc"
