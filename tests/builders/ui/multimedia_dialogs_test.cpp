/*
 * Qt Test suite for the horizontal rule, applet, applet parameter, background sound, embedded
 * object, floating frame and marquee dialogs. Each test builds the dialog on a fake document,
 * fills boxes and clicks buttons, then compares the tag written, the selection, the undo snapshot
 * and any refusal messages. Fake file and colour pickers return answers queued on app.dialogs in
 * order, and each request they receive is recorded for inspection. EditTagRun places marked text
 * in a new document and runs the edit-tag command modally, so the tag by the caret reopens its
 * dialog with its attributes filled in.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "builders/ui/applet_dialogs.h"
#include "builders/ui/float_frame_dialog.h"
#include "builders/ui/horizontal_rule_dialog.h"
#include "builders/ui/marquee_dialog.h"
#include "builders/ui/multimedia_dialog_commands.h"
#include "builders/ui/sound_dialogs.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/editing_commands.h"
#include "editor/ui/edit_tag_dialogs.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

using Sel = std::pair<std::size_t, std::size_t>;

// Enter is pressed only when ClickInto reports success, so a box that cannot be focused receives
// no key.
struct Fixture : DocumentFixture {
    // Enter pressed in the named box.
    static void enter(QWidget* dialog, const char* name) {
        if (ClickInto(dialog, name)) Press(Qt::Key_Return);
    }
};

// Edit Tag on a whole document, as the command runs it.
struct EditTagRun {
    // A new document must exist before the commands run. The edit-tag dialogs are registered with
    // no parent window.
    EditTagRun() {
        NewDocument(app.ctx);
        RegisterEditingCommands(commands);
        RegisterEditTagDialogs(commands, nullptr);
    }
    // SetMarkedText loads the text with the caret at the "|" marker; the marker itself never
    // appears in the resulting document. The command must report success, and drive controls the
    // dialog while it runs modally.
    void run(const std::string& marked, const std::function<void(QWidget*)>& drive) {
        SetMarkedText(app.editor(), marked);
        RunModal([&] { QVERIFY(commands.run("mnuEditTag", app.ctx, app.active())); }, drive);
    }
    TestApp app;
    CommandTable commands;
};

}  // namespace

class MultimediaDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void ruleDialogHasItsControls();
    void ruleOkReplacesTheSelection_data();
    void ruleOkReplacesTheSelection();
    void enterRunsOkOnlyInItsBoxes();
    void cancelChangesNothingAndClearsEditTagMode_data();
    void cancelChangesNothingAndClearsEditTagMode();
    void editTagReopensTheRuleDialog();
    void appletDialogHasItsControls();
    void appletInsertsItsClosingTag();
    void appletRefusalKeepsTheDialogOpen();
    void appletAlignListAndPreview();
    void editTagReplacesOnlyTheAppletsOpeningTag();
    void parameterInsertKeepsTheDialogOpen();
    void editTagReopensTheParameterDialog();
    void soundDialog();
    void soundLoopChosenAndTyped();
    void embedDialog();
    void embedRefusalTakesNoSnapshot();
    void floatingFrameDialog();
    void floatingFrameChecksInOrder();
    void marqueeDialog();
    void marqueeListsAndColour();
    void commandsOpenTheDialogsModally_data();
    void commandsOpenTheDialogsModally();
};

// Defaults, checked before show(): no alignment chosen, shading box unchecked and both size boxes
// empty.
void MultimediaDialogsTest::ruleDialogHasItsControls() {
    Fixture f;
    HorizontalRuleDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("HRForm"));
    QCOMPARE(d.windowTitle(), QString("Horizontal Rule"));
    QVERIFY(d.isModal());
    QCOMPARE(Find<QGroupBox>(&d, "SSFrame1")->title(), QString("Align"));
    const char* options[] = {"Option1", "Option2", "Option3"};
    const QString captions[] = {"Left", "Right", "Center"};
    for (int i = 0; i < 3; ++i) {
        auto* option = Find<QRadioButton>(&d, options[i]);
        QCOMPARE(option->text(), captions[i]);
        QVERIFY(!option->isChecked());
    }
    QCOMPARE(Find<QCheckBox>(&d, "SSCheck1")->text(), QString("No Shading"));
    QVERIFY(!Find<QCheckBox>(&d, "SSCheck1")->isChecked());
    QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&Cancel"));
    QVERIFY(Find<QPushButton>(&d, "SSCommand1"));
    QCOMPARE(Shown(&d, "Text1"), QString());
    QCOMPARE(Shown(&d, "Text2"), QString());
}

// Attributes are written in the fixed order SIZE, WIDTH, ALIGN, NOSHADE, and only for fields that
// were set. Empty fields give a bare "<HR>", and the alignment value is written in lower case.
void MultimediaDialogsTest::ruleOkReplacesTheSelection_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("option");  // "" for none
    QTest::addColumn<bool>("noShade");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "" << "" << false << "<HR>";
    QTest::newRow("all") << "3" << "50%" << "Option3" << true << "<HR SIZE=3 WIDTH=50% ALIGN=center NOSHADE>";
    QTest::newRow("left") << "" << "10" << "Option1" << false << "<HR WIDTH=10 ALIGN=left>";
}

void MultimediaDialogsTest::ruleOkReplacesTheSelection() {
    QFETCH(QString, size);
    QFETCH(QString, width);
    QFETCH(QString, option);
    QFETCH(bool, noShade);
    QFETCH(QString, expected);
    Fixture f;
    // The selection "xx" (offset 2, length 2) is replaced by the rule. Edit-tag mode is set to
    // show that OK clears it.
    f.setText("a xx b", 2, 2);
    f.app.ctx.editor.editTagMode = true;
    HorizontalRuleDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text1", size);
    Type(&d, "Text2", width);
    if (!option.isEmpty()) Choose(&d, option.toLatin1().constData());
    if (noShade) Click(&d, "SSCheck1");
    Click(&d, "Command1");

    const std::string rule = expected.toStdString();
    QCOMPARE(f.text(), "a " + rule + " b");
    // The caret lands after the rule with nothing selected. For "<HR>" that is 2 + 4 = 6.
    QCOMPARE(f.selection(), Sel(2 + rule.size(), 0));
    QVERIFY(!d.isVisible());
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // Unlike the list dialogs, OK takes an undo snapshot holding the text as it was before the
    // insert.
    QCOMPARE(f.app.undo().text, std::string("a xx b"));
}

void MultimediaDialogsTest::enterRunsOkOnlyInItsBoxes() {
    {
        Fixture f;
        HorizontalRuleDialog d(f.app.ctx, f.view);
        d.show();
        Type(&d, "Text2", "5");
        // Return in the width box runs OK and writes only the WIDTH attribute.
        f.enter(&d, "Text2");
        QCOMPARE(f.text(), std::string("<HR WIDTH=5>"));
        QVERIFY(!d.isVisible());
    }
    {
        Fixture f;
        AppletDialog d(f.app.ctx, f.view);
        d.show();
        Type(&d, "Text1", "A.class");
        // In the applet dialog, Return in Text7 runs OK. The closing tag goes on its own line
        // after the opening tag.
        f.enter(&d, "Text7");
        QCOMPARE(f.text(), std::string("<APPLET CODE=\"A.class\">\r\n</APPLET>"));
        QVERIFY(!d.isVisible());
    }
}

// Row names match the dialogs' object names. The parameter dialog's second button is Done, not
// Cancel.
void MultimediaDialogsTest::cancelChangesNothingAndClearsEditTagMode_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");  // "" for the close box
    QTest::newRow("rule cancel") << "HRForm" << "Command2";
    QTest::newRow("rule close") << "HRForm" << "";
    QTest::newRow("applet cancel") << "Applet" << "Command2";
    QTest::newRow("parameter done") << "Parametr" << "Command2";
    QTest::newRow("parameter close") << "Parametr" << "";
}

void MultimediaDialogsTest::cancelChangesNothingAndClearsEditTagMode() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    Fixture f;
    f.setText("abc", 1, 1);
    f.app.ctx.editor.editTagMode = true;
    // Holding the dialogs as a QDialog lets one test body drive all three types.
    std::unique_ptr<QDialog> d;
    if (dialog == "HRForm") d = std::make_unique<HorizontalRuleDialog>(f.app.ctx, f.view);
    else if (dialog == "Applet") d = std::make_unique<AppletDialog>(f.app.ctx, f.view);
    else d = std::make_unique<ParameterDialog>(f.app.ctx, f.view);
    d->show();
    Type(d.get(), "Text1", "x");
    if (button.isEmpty()) d->close();
    else Click(d.get(), button.toLatin1().constData());
    QVERIFY(!d->isVisible());
    QCOMPARE(f.text(), std::string("abc"));
    QCOMPARE(f.selection(), Sel(1, 1));
    QVERIFY(!f.app.ctx.editor.editTagMode);
}

// The rule is written in lower case with a quoted width and a mixed-case align. The dialog still
// reads width 50% without quotes and checks Center and No Shading. Edit-tag mode is on while the
// dialog is open.
void MultimediaDialogsTest::editTagReopensTheRuleDialog() {
    EditTagRun r;
    QString size, width;
    bool center = false, noShade = false, editTagMode = false;
    r.run("x<hr width=\"50%\" align=Center noshade>|y", [&](QWidget* d) {
        QCOMPARE(d->objectName(), QString("HRForm"));
        size = Shown(d, "Text1");
        width = Shown(d, "Text2");
        center = Find<QRadioButton>(d, "Option3")->isChecked();
        noShade = Find<QCheckBox>(d, "SSCheck1")->isChecked();
        editTagMode = r.app.ctx.editor.editTagMode;
        Type(d, "Text1", "3");
        Click(d, "Command1");
    });
    QCOMPARE(size, QString());
    QCOMPARE(width, QString("50%"));
    QVERIFY(center);
    QVERIFY(noShade);
    QVERIFY(editTagMode);
    // OK replaces the old tag in place with the normalised upper-case form, now including the new
    // SIZE.
    QCOMPARE(r.app.editor().text(), std::string("x<HR SIZE=3 WIDTH=50% ALIGN=center NOSHADE>y"));
    QVERIFY(!r.app.ctx.editor.editTagMode);
}

// The align list is not editable, has nothing selected (-1) and holds ten entries. Every preview
// widget stays hidden after show() until an alignment is chosen.
void MultimediaDialogsTest::appletDialogHasItsControls() {
    Fixture f;
    AppletDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("Applet"));
    QCOMPARE(d.windowTitle(), QString("Java Applet"));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        QCOMPARE(Shown(&d, name), QString());
    auto* align = Find<QComboBox>(&d, "Combo1");
    QVERIFY(!align->isEditable());
    QCOMPARE(align->currentIndex(), -1);
    QStringList items;
    for (int i = 0; i < align->count(); ++i) items << align->itemText(i);
    QCOMPARE(items, (QStringList{"None", "Top", "Middle", "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle",
                                 "Baseline", "Absbottom"}));
    QCOMPARE(Find<QGroupBox>(&d, "Frame2")->title(), QString("Align Preview"));
    d.show();
    for (const char* name : {"Leftimage", "Leftimage2", "Rightimage", "Redtext", "Toplabel", "Label10", "Label11",
                             "Label12"})
        QVERIFY2(Find<QWidget>(&d, name)->isHidden(), name);
}

void MultimediaDialogsTest::appletInsertsItsClosingTag() {
    Fixture f;
    // "sel" (offset 2, length 3) is replaced. WIDTH comes from Text3, and the closing tag follows
    // on the next line.
    f.setText("a sel b", 2, 3);
    AppletDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text1", "Clock.class");
    Type(&d, "Text3", "30");
    Click(&d, "Command1");
    const std::string applet = "<APPLET CODE=\"Clock.class\" WIDTH=30>\r\n</APPLET>";
    QCOMPARE(f.text(), "a " + applet + " b");
    QCOMPARE(f.selection(), Sel(2 + applet.size(), 0));
    QVERIFY(!d.isVisible());
    QCOMPARE(f.app.undo().text, std::string("a sel b"));
}

// OK with no applet name shows exactly one message and moves the focus from the ALT box to the
// name box. The ALT text stays as typed.
void MultimediaDialogsTest::appletRefusalKeepsTheDialogOpen() {
    Fixture f;
    f.setText("abc");
    AppletDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text4", "alt");
    ClickInto(&d, "Text4");
    Click(&d, "Command1");
    QCOMPARE(f.app.messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.app.messages.shown[0].text),
             QString("Please enter Applet name in the box below."));
    QVERIFY(d.isVisible());
    QCOMPARE(Shown(&d, "Text4"), QString("alt"));
    QCOMPARE(f.text(), std::string("abc"));
    QCOMPARE(d.focusWidget(), Find<QWidget>(&d, "Text1"));
}

void MultimediaDialogsTest::appletAlignListAndPreview() {
    Fixture f;
    AppletDialog d(f.app.ctx, f.view);
    d.show();
    auto* align = Find<QComboBox>(&d, "Combo1");
    struct Row {
        int index;
        const char* attribute;
        bool redShown;
    };
    // Index 3, "Bottom(Default)", yields " ALIGN=Bottom" with a leading space and without the
    // suffix, and it shows the red preview text. Left hides that text again, and None clears the
    // attribute entirely.
    const Row rows[] = {{3, " ALIGN=Bottom", true}, {4, " ALIGN=Left", false}, {0, "", false}};
    for (const Row& row : rows) {
        Choose(&d, "Combo1", align->itemText(row.index));
        QCOMPARE(d.fields().alignValue, std::string(row.attribute));
        QCOMPARE(Find<QWidget>(&d, "Redtext")->isVisible(), row.redShown);
    }
    QVERIFY(Find<QWidget>(&d, "Label12")->isHidden());
    // Choosing Top puts its description in Label12 and sample text in the top preview label.
    Choose(&d, "Combo1", align->itemText(1));
    QCOMPARE(Find<QLabel>(&d, "Label12")->text(),
             QString("Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line."));
    QCOMPARE(Find<QLabel>(&d, "Toplabel")->text(), QString("This is neighboring text."));
}

void MultimediaDialogsTest::editTagReplacesOnlyTheAppletsOpeningTag() {
    EditTagRun r;
    QString code, alt;
    int alignIndex = -2;
    // The opening tag's ALIGN=bottom selects list index 3, and the quoted ALT keeps its inner
    // space.
    r.run("<APPLET CODE=\"a.class\" ALT=\"x y\" ALIGN=bottom>|\r\n<PARAM NAME=n>\r\n</APPLET>", [&](QWidget* d) {
        QCOMPARE(d->objectName(), QString("Applet"));
        code = Shown(d, "Text1");
        alt = Shown(d, "Text4");
        alignIndex = Find<QComboBox>(d, "Combo1")->currentIndex();
        Type(d, "Text3", "9");
        Click(d, "Command1");
    });
    QCOMPARE(code, QString("a.class"));
    QCOMPARE(alt, QString("x y"));
    QCOMPARE(alignIndex, 3);
    // Only the opening tag is rewritten: the existing attributes stay as they were and WIDTH=9 is
    // appended. The PARAM line and the closing tag are left untouched.
    QCOMPARE(r.app.editor().text(),
             std::string("<APPLET CODE=\"a.class\" ALT=\"x y\" ALIGN=bottom WIDTH=9>\r\n<PARAM NAME=n>\r\n</APPLET>"));
    QVERIFY(!r.app.ctx.editor.editTagMode);
}

void MultimediaDialogsTest::parameterInsertKeepsTheDialogOpen() {
    Fixture f;
    ParameterDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("Parametr"));
    QCOMPARE(d.windowTitle(), QString("Applet Parameter"));
    QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&Insert"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&Done"));
    d.show();
    // Insert with both boxes empty still writes a tag, with unquoted empty NAME and VALUE. Filled
    // values are written quoted.
    Click(&d, "Command1");
    QCOMPARE(f.text(), std::string("<PARAM NAME= VALUE=>\r\n"));
    Type(&d, "Text1", "speed");
    Type(&d, "Text2", "5");
    // Return in either box inserts, so two identical lines follow. The boxes keep their values and
    // the dialog stays open until Done.
    f.enter(&d, "Text2");
    f.enter(&d, "Text1");
    QCOMPARE(f.text(), std::string("<PARAM NAME= VALUE=>\r\n<PARAM NAME=\"speed\" VALUE=\"5\">\r\n"
                                   "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n"));
    QVERIFY(d.isVisible());
    QCOMPARE(Shown(&d, "Text1"), QString("speed"));
    QCOMPARE(Shown(&d, "Text2"), QString("5"));
    Click(&d, "Command2");
    QVERIFY(!d.isVisible());
}

void MultimediaDialogsTest::editTagReopensTheParameterDialog() {
    EditTagRun r;
    QString name, value;
    // A quoted name and an unquoted value both load without quotes. Insert replaces the original
    // tag, so only one PARAM remains, and Done then closes the dialog.
    r.run("<param name=\"speed\" value=5>|", [&](QWidget* d) {
        QCOMPARE(d->objectName(), QString("Parametr"));
        name = Shown(d, "Text1");
        value = Shown(d, "Text2");
        Type(d, "Text2", "6");
        Click(d, "Command1");
        Click(d, "Command2");
    });
    QCOMPARE(name, QString("speed"));
    QCOMPARE(value, QString("5"));
    QCOMPARE(r.app.editor().text(), std::string("<PARAM NAME=\"speed\" VALUE=\"6\">\r\n"));
    QVERIFY(!r.app.ctx.editor.editTagMode);
}

// Each menu command is paired with the object name of the dialog it opens.
void MultimediaDialogsTest::commandsOpenTheDialogsModally_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("rule") << "mnuNSHR" << "HRForm";
    QTest::newRow("applet") << "mnuJavaApplet" << "Applet";
    QTest::newRow("parameter") << "mnuJavaParam" << "Parametr";
    QTest::newRow("sound") << "mnuBGSound" << "BGSound";
    QTest::newRow("embedded") << "mnuembed" << "EMBEDITEM";
    QTest::newRow("floating frame") << "mnuFloatFrame" << "Float";
    QTest::newRow("marquee") << "mnuMarquee" << "Marquee";
}

void MultimediaDialogsTest::commandsOpenTheDialogsModally() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    Fixture f;
    CommandTable commands;
    QWidget mainWindow;
    // The commands run with no active view (nullptr). Clicking every Cancel or Done button ends
    // the modal dialog, and the document must stay empty.
    RegisterMultimediaDialogs(commands, &mainWindow);
    QString seen;
    RunModal([&] { QVERIFY(commands.run(command.toStdString(), f.app.ctx, nullptr)); },
               [&](QWidget* d) {
                   seen = d->objectName();
                   QVERIFY(d->isModal());
                   for (QPushButton* b : d->findChildren<QPushButton*>())
                       if (b->text() == "&Cancel" || b->text() == "&Done") Click(b);
               });
    QCOMPARE(seen, dialog);
    QCOMPARE(f.text(), std::string());
}

void MultimediaDialogsTest::soundDialog() {
    Fixture f;
    // Queues the answer the fake file picker returns when the browse button is clicked.
    f.app.dialogs.fileAnswers.push_back(std::string("/media/Bell.WAV"));
    BackgroundSoundDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("BGSound"));
    QCOMPARE(d.windowTitle(), QString("Background Sound"));
    QCOMPARE(Find<QLabel>(&d, "Label3")->text(),
             QString("For inserting sounds that work with ALL browsers use the 'Embedded Object' function in the "
                     "'Insert HTML' pull-down menu.  Only Internet Explorer supports the BGSOUND tag."));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command3")->text(), QString("&Cancel"));
    d.show();
    // Return with an empty file box is refused with a message, and the dialog stays open.
    f.enter(&d, "Text1");
    QCOMPARE(QString::fromStdString(f.app.messages.shown.at(0).text),
             QString("Please enter sound filename in the box below."));
    QVERIFY(d.isVisible());
    Click(&d, "Command1");
    QCOMPARE(f.app.dialogs.fileRequests.at(0).filter,
             std::string("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au"));
    // The browse request passes a pipe-separated filter list with filter index 2. The chosen path
    // ends up in Text1, compared only by its ending and ignoring case.
    QCOMPARE(f.app.dialogs.fileRequests.at(0).filterIndex, 2);
    QVERIFY(Shown(&d, "Text1").endsWith("Bell.WAV", Qt::CaseInsensitive));
    Type(&d, "Text1", "a.wav");
    auto* loop = Find<QComboBox>(&d, "Combo1");
    // Item 10 of the loop list writes LOOP=Infinite, and Return in the list runs OK.
    Choose(&d, "Combo1", loop->itemText(10));
    f.enter(&d, "Combo1");
    QCOMPARE(f.text(), std::string("<BGSOUND SRC=\"a.wav\" LOOP=Infinite>"));
    QVERIFY(!d.isVisible());
}

void MultimediaDialogsTest::soundLoopChosenAndTyped() {
    Fixture f;
    BackgroundSoundDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "Text1", "a.wav");
    // The loop value follows what is typed. "5" gives " LOOP=5", deleting it leaves " LOOP=", and
    // choosing item 0 clears the attribute.
    Type(&d, "Combo1", "5");
    QCOMPARE(d.fields().loopValue, std::string(" LOOP=5"));
    Press(Qt::Key_Backspace);
    QCOMPARE(d.fields().loopValue, std::string(" LOOP="));
    Choose(&d, "Combo1", Find<QComboBox>(&d, "Combo1")->itemText(0));
    QCOMPARE(d.fields().loopValue, std::string());
}

void MultimediaDialogsTest::embedDialog() {
    Fixture f;
    // "x" (offset 2, length 1) is replaced by the embed tag.
    f.setText("a x b", 2, 1);
    EmbedDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("EMBEDITEM"));
    QCOMPARE(d.windowTitle(), QString("Embedded Object"));
    QCOMPARE(Find<QGroupBox>(&d, "Frame1")->title(), QString("Layout"));
    QCOMPARE(Find<QPushButton>(&d, "Command3")->text(), QString("&OK"));
    d.show();
    Type(&d, "Text1", "v.avi");
    Type(&d, "Text2", "10");
    Choose(&d, "Combo1", Find<QComboBox>(&d, "Combo1")->itemText(0));
    Choose(&d, "Combo2", Find<QComboBox>(&d, "Combo2")->itemText(1));
    Click(&d, "Check1");
    // With these choices the tag carries WIDTH, ALIGN=Middle, HIDDEN=TRUE and AUTOSTART=TRUE in
    // that order. Return in Text3 runs OK.
    f.enter(&d, "Text3");
    QCOMPARE(f.text(), std::string("a <EMBED SRC=\"v.avi\" WIDTH=10 ALIGN=Middle HIDDEN=TRUE AUTOSTART=TRUE> b"));
    QCOMPARE(f.app.undo().text, std::string("a x b"));
    QVERIFY(!d.isVisible());
}

void MultimediaDialogsTest::embedRefusalTakesNoSnapshot() {
    Fixture f;
    f.setText("abc");
    // A prior snapshot is stored first, and a cancelled file-picker answer (nullopt) is queued.
    f.view.document().undo = UndoSnapshot{"earlier"};
    f.app.dialogs.fileAnswers.push_back(std::nullopt);
    EmbedDialog d(f.app.ctx, f.view);
    d.show();
    Click(&d, "Command1");  // browse, cancelled
    // The embed filter list is the sound list with MIDI files added. A cancelled browse leaves
    // Text1 empty.
    QCOMPARE(f.app.dialogs.fileRequests.at(0).filter,
             std::string("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid"));
    QCOMPARE(Shown(&d, "Text1"), QString());
    Click(&d, "Command3");
    QCOMPARE(QString::fromStdString(f.app.messages.shown.at(0).text),
             QString("Please enter object to be embedded in the box below."));
    // The refused OK takes no snapshot, so the earlier one survives.
    QCOMPARE(f.app.undo().text, std::string("earlier"));
    QVERIFY(d.isVisible());
}

void MultimediaDialogsTest::floatingFrameDialog() {
    Fixture f;
    // The favourite stored at key 1 becomes the first of the URL list's 15 entries. The URL list
    // shows nothing, the second list shows "None" and both checkboxes start checked.
    f.app.ctx.settings.FavoriteURLs[1] = "http://one.example/";
    FloatingFrameDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("Float"));
    QCOMPARE(d.windowTitle(), QString("Floating Frame"));
    auto* urls = Find<QComboBox>(&d, "Combo1");
    QCOMPARE(urls->count(), 15);
    QCOMPARE(urls->itemText(0), QString("http://one.example/"));
    QCOMPARE(Shown(&d, "Combo1"), QString());
    QCOMPARE(Shown(&d, "Combo2"), QString("None"));
    QVERIFY(Find<QCheckBox>(&d, "Check1")->isChecked());
    QVERIFY(Find<QCheckBox>(&d, "Check2")->isChecked());
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&OK"));
    d.show();
    Type(&d, "Combo1", "a.htm");
    Type(&d, "Text1", "100");
    Type(&d, "Text2", "50");
    f.enter(&d, "Text6");
    // Text1 supplies WIDTH and Text2 supplies HEIGHT, but HEIGHT is written first. The two checked
    // boxes add FRAMEBORDER=1 and SCROLLING=YES, and an empty line sits between the tags.
    QCOMPARE(f.text(), std::string("<IFRAME SRC=\"a.htm\" HEIGHT=50 WIDTH=100 FRAMEBORDER=1 SCROLLING=YES>\r\n\r\n</IFRAME>"));
    QVERIFY(!d.isVisible());
}

void MultimediaDialogsTest::floatingFrameChecksInOrder() {
    Fixture f;
    FloatingFrameDialog d(f.app.ctx, f.view);
    d.show();
    // With everything empty, the source URL is refused first.
    Click(&d, "Command2");
    // An editable combo box may keep the focus itself or pass it to its text.
    QVERIFY(d.focusWidget() == Find<QWidget>(&d, "Combo1") || d.focusWidget() == Find<QComboBox>(&d, "Combo1")->lineEdit());
    Type(&d, "Combo1", "a.htm");
    Type(&d, "Text2", "5");
    // A height alone is not enough: the size check fails and puts the focus on the width box.
    Click(&d, "Command2");
    QCOMPARE(f.app.messages.texts(),
             (std::vector<std::string>{"Please enter Source URL in the box below.",
                                       "Please enter Frame width and height in the appropriate box below."}));
    QCOMPARE(d.focusWidget(), Find<QWidget>(&d, "Text1"));
    QVERIFY(d.isVisible());
    QCOMPARE(f.text(), std::string());
}

void MultimediaDialogsTest::marqueeDialog() {
    Fixture f;
    // The selected "Hello" (offset 4, length 5) prefills the marquee text.
    f.setText("say Hello", 4, 5);
    MarqueeDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("Marquee"));
    QCOMPARE(d.windowTitle(), QString("Marquee"));
    QCOMPARE(Find<QLabel>(&d, "Label13")->text(), QString("Only Internet Explorer supports the MARQUEE tag."));
    QCOMPARE(Find<QLabel>(&d, "Label12")->text(), QString("The items below are all optional attributes."));
    QCOMPARE(Shown(&d, "Text1"), QString("Hello"));
    d.show();
    // Return in the text box does not run OK in this dialog.
    f.enter(&d, "Text1");  // Enter is no OK here
    QVERIFY(d.isVisible());
    Click(&d, "Command1");
    // With no choices made the tag still carries DIRECTION=Right, and the marquee text replaces
    // the selection between its tags.
    QCOMPARE(f.text(), std::string("say <MARQUEE DIRECTION=Right>Hello</MARQUEE>"));
    QVERIFY(!d.isVisible());
}

void MultimediaDialogsTest::marqueeListsAndColour() {
    Fixture f;
    // The first colour request is answered as cancelled, the second with red 255, green 0, blue
    // 16.
    f.app.dialogs.colorAnswers.push_back(std::nullopt);
    f.app.dialogs.colorAnswers.push_back(Rgb{255, 0, 16});
    MarqueeDialog d(f.app.ctx, f.view);
    d.show();
    Click(&d, "Command1");
    QCOMPARE(QString::fromStdString(f.app.messages.shown.at(0).text),
             QString("Please enter text to be marqueed in the box below."));
    // The refused OK leaves the undo snapshot empty.
    QCOMPARE(f.app.undo().text, std::string());
    QVERIFY(d.isVisible());
    Type(&d, "Text1", "Hi");
    // On its indicator: a stretched button takes clicks only near its text.
    Choose(&d, "SSOption1");
    Choose(&d, "Combo1", Find<QComboBox>(&d, "Combo1")->itemText(3));
    Choose(&d, "Combo2", Find<QComboBox>(&d, "Combo2")->itemText(0));
    Type(&d, "Combo3", "5");
    // A cancelled pick leaves Text4 empty. The second pick writes the colour as six hex digits, FF
    // 00 10.
    Click(&d, "Command4");  // cancelled
    QCOMPARE(Shown(&d, "Text4"), QString());
    Click(&d, "Command4");
    QCOMPARE(Shown(&d, "Text4"), QString("FF0010"));
    Click(&d, "Command1");
    // These choices turn DIRECTION from Right to Left and add ALIGN, BEHAVIOR, the typed LOOP and
    // BGCOLOR, in that order.
    QCOMPARE(QString::fromStdString(f.text()),
             QString("<MARQUEE DIRECTION=Left ALIGN=Bottom BEHAVIOR=Scroll LOOP=5 BGCOLOR=FF0010>Hi</MARQUEE>"));
}

// Generates main(), which creates the QApplication the widgets need and runs every slot.
QTEST_MAIN(MultimediaDialogsTest)
#include "multimedia_dialogs_test.moc"
