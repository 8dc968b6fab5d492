/*
 * Qt Test cases for the three link-insertion dialogs (LinkDialog, BookmarkDialog, MailtoDialog)
 * and for the commands that open them. Each test builds a Fixture holding a document with text and
 * a selection, then opens a dialog on the app context and view. It drives the dialog's widgets by
 * object name through the support helpers. It then checks the resulting document text, caret or
 * selection, the undo snapshot, any messages shown, the editTagMode flag and the help topics
 * requested. Dialogs opened through a command or EditLinkTag are modal, so they are driven inside
 * RunModal by a callback that must close them. Slots ending in _data supply rows for the slot of
 * the same name.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "builders/ui/bookmark_dialog.h"
#include "builders/ui/link_dialog.h"
#include "builders/ui/link_dialog_commands.h"
#include "builders/ui/mailto_dialog.h"
#include "context/command_table.h"
#include "support/fakes.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

using Sel = std::pair<std::size_t, std::size_t>;

// Adds to DocumentFixture a combo-listing helper, a main window to parent command-opened dialogs,
// and a command table that stays empty until a test calls RegisterLinkDialogs on it.
struct Fixture : DocumentFixture {

    // Returns every entry of the named combo in list order, empty entries included, so a test can
    // compare the whole list, blank favourite slots and all.
    static QStringList items(QWidget* dialog, const char* name) {
        QStringList out;
        auto* combo = Find<QComboBox>(dialog, name);
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }

    // Runs a command whose dialog is modal: `drive` acts on the dialog once it
    // is up and must close it. Nothing is driven when no dialog opens.
    void runModal(const char* command, const std::function<void(QWidget*)>& drive) {
        // The command runs with app.ctx and a null third argument; `drive` receives the dialog
        // widget that opened.
        RunModal([&] { commands.run(command, app.ctx, nullptr); }, drive);
    }

    // Dialogs opened through the registered commands are expected to have this as their parent
    // widget.
    QWidget mainWindow;
    CommandTable commands;
};

// Expected message when OK is pressed with no link text; tests compare it after toStdString()
// against messages.texts().
const QString kNoText = "Please enter text to be linked in the box below.";
const QString kNoSite = "Please enter Web site to be linked in the appropriate box";

}  // namespace

// Each private slot is one test case run by QTEST_MAIN; a slot with a _data twin is run once per
// row that the twin adds.
class LinkDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void linkDialogHasItsControls();
    void linkFocusStartsInTheUrlWhenTextIsSelected();
    void linkOkReplacesTheSelection_data();
    void linkOkReplacesTheSelection();
    void linkRefusalsKeepTheDialogOpen();
    void enterInEveryBoxRunsOk_data();
    void enterInEveryBoxRunsOk();
    void bookmarkSwitchShowsTheNameBox();
    void cancelAndCloseChangeNothingAndClearEditTagMode();
    void anchorDialog();
    void mailtoDialog();
    void helpButtonAndF1OpenTheHelp();
    void editLinkTagFillsTheDialogAndReplacesTheLink();
    void commandsOpenTheDialogsModallyAndCentred();
    void withoutADocumentNothingOpens();
    void bytesThatAreNotUtf8SurviveTheDialog();
};

void LinkDialogsTest::linkDialogHasItsControls() {
    Fixture f;
    // Only favourite slots 1 and 3 are set; the other slots stay empty.
    f.app.ctx.settings.FavoriteURLs[1] = "http://one.example/";
    f.app.ctx.settings.FavoriteURLs[3] = "http://three.example/";
    LinkDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("LINKTEXT"));
    QCOMPARE(d.windowTitle(), QString("Insert HyperLink"));
    QVERIFY(d.isModal());
    QCOMPARE(Find<QLabel>(&d, "Label1")->text(), QString("Enter text to be hyperlinked:"));
    QCOMPARE(Find<QLabel>(&d, "Label2")->text(), QString("Enter URL of Web page or file to link to:"));
    QCOMPARE(Find<QLabel>(&d, "Label3")->text(), QString("Bookmark name:"));
    QCOMPARE(Find<QLabel>(&d, "Label4")->text(),
             QString("If using Netscape frames, enter name of frame to target:"));
    QCOMPARE(Find<QCheckBox>(&d, "Check1")->text(), QString("Link to a bookmark?"));
    QVERIFY(!Find<QCheckBox>(&d, "Check1")->isChecked());
    QCOMPARE(Find<QPushButton>(&d, "LtextOK")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&Cancel"));
    QVERIFY(!Find<QPushButton>(&d, "SSCommand1")->icon().isNull());

    QStringList urls{"http://", "http://one.example/", "", "http://three.example/"};
    for (int i = 4; i <= 15; ++i) urls << "";
    QCOMPARE(f.items(&d, "httpsite"), urls);
    QCOMPARE(f.items(&d, "Combo1"), (QStringList{"_blank", "_parent", "_self", "_top"}));
    // With no selection, all four entry boxes start empty.
    for (const char* name : {"LText1", "httpsite", "Combo1", "Text1"}) QCOMPARE(Shown(&d, name), QString());

    d.show();
    // While Check1 is unticked, the bookmark label and the name box stay hidden.
    QVERIFY(Find<QLabel>(&d, "Label3")->isHidden());
    QVERIFY(Find<QLineEdit>(&d, "Text1")->isHidden());
    // Without a selection the focus starts in the link text.
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "LText1"));
}

void LinkDialogsTest::linkFocusStartsInTheUrlWhenTextIsSelected() {
    Fixture f;
    // The arguments are text, start and length: start 3 with length 4 selects "Home", which
    // pre-fills the link text.
    f.setText("go Home now", 3, 4);
    LinkDialog d(f.app.ctx, f.view);
    QCOMPARE(Shown(&d, "LText1"), QString("Home"));
    d.show();
    auto* url = Find<QComboBox>(&d, "httpsite");
    QCOMPARE(d.focusWidget(), url);
    // The URL box comes first in the tab order, then the link text.
    QWidget* next = url->nextInFocusChain();
    while (next && next->parentWidget() == url) next = next->nextInFocusChain();
    // The loop above steps past widgets owned by the combo itself, such as its line edit, so this
    // compares the next control at dialog level.
    QCOMPARE(next, Find<QLineEdit>(&d, "LText1"));
}

// Every row starts from "go Home now" with "Home" selected and favourite slot 1 set; "expected" is
// the tag that replaces the selection.
void LinkDialogsTest::linkOkReplacesTheSelection_data() {
    QTest::addColumn<QString>("linkText");  // typed over the selection "Home"; empty: kept
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("urlItem");       // chosen from the list instead, if >= 0
    QTest::addColumn<int>("targetItem");    // -1: none chosen
    QTest::addColumn<QString>("bookmark");  // ticks Check1 when not empty
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "" << "index.html" << -1 << -1 << "" << "<A HREF=\"index.html\">Home</A>";
    QTest::newRow("target") << "" << "index.html" << -1 << 3 << ""
                            << "<A HREF=\"index.html\" TARGET=\"_top\">Home</A>";
    QTest::newRow("same document") << "" << "" << 0 << -1 << "top" << "<A HREF=\"#top\">Home</A>";
    // With a real site, the bookmark is appended after '#', giving "other.html#sec2".
    QTest::newRow("other document") << "" << "other.html" << -1 << -1 << "sec2"
                                    << "<A HREF=\"other.html#sec2\">Home</A>";
    // URL item 1 is the favourite set in the test body, and target item 0 is "_blank".
    QTest::newRow("favourite") << "" << "" << 1 << 0 << "" << "<A HREF=\"http://fav.example/\" TARGET=\"_blank\">Home</A>";
    QTest::newRow("new text") << "Start page" << "index.html" << -1 << -1 << ""
                              << "<A HREF=\"index.html\">Start page</A>";
}

void LinkDialogsTest::linkOkReplacesTheSelection() {
    QFETCH(QString, linkText);
    QFETCH(QString, url);
    QFETCH(int, urlItem);
    QFETCH(int, targetItem);
    QFETCH(QString, bookmark);
    QFETCH(QString, expected);

    Fixture f;
    f.app.ctx.settings.FavoriteURLs[1] = "http://fav.example/";
    f.setText("go Home now", 3, 4);
    // Set beforehand so the test can show that OK clears it.
    f.app.ctx.editor.editTagMode = true;
    LinkDialog d(f.app.ctx, f.view);
    d.show();
    if (!linkText.isEmpty()) Type(&d, "LText1", linkText);
    // A list entry is picked by its text; otherwise the URL is typed into the combo's edit field.
    if (urlItem >= 0) Choose(&d, "httpsite", Find<QComboBox>(&d, "httpsite")->itemText(urlItem));
    else Type(&d, "httpsite", url);
    if (targetItem >= 0) Choose(&d, "Combo1", Find<QComboBox>(&d, "Combo1")->itemText(targetItem));
    if (!bookmark.isEmpty()) {
        Click(&d, "Check1");
        Type(&d, "Text1", bookmark);
    }
    Click(&d, "LtextOK");

    const std::string link = expected.toStdString();
    QCOMPARE(f.text(), "go " + link + " now");
    // The caret lands just past the inserted tag with nothing selected. For "plain", the tag is 29
    // characters, so the caret is at 3 + 29 = 32.
    QCOMPARE(f.selection(), Sel(3 + link.size(), 0));
    QVERIFY(f.app.messages.shown.empty());
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // The undo snapshot holds the text before the link.
    QCOMPARE(f.app.undo().text, std::string("go Home now"));
    // Caret 3 is where the replaced selection began.
    QCOMPARE(f.app.undo().caret, std::size_t(3));
}

// Three OK presses are refused in turn, and the dialog keeps what was typed between them.
void LinkDialogsTest::linkRefusalsKeepTheDialogOpen() {
    Fixture f;
    f.setText("abc");
    LinkDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "httpsite", "index.html");
    Click(&d, "LtextOK");  // no link text yet
    Type(&d, "LText1", "Home");
    Type(&d, "httpsite", "HTTP://");
    Click(&d, "LtextOK");
    Click(&d, "Check1");
    Type(&d, "httpsite", "other.html");
    // Messages are checked in the order the refusals occur: no text, no site, then no bookmark
    // name.
    Click(&d, "LtextOK");  // ticked without a name

    QCOMPARE(f.app.messages.texts(), (std::vector<std::string>{kNoText.toStdString(), kNoSite.toStdString(),
                                                              "Please enter the bookmark name you wish to link to."}));
    // The first message is shown with an empty title.
    QCOMPARE(f.app.messages.shown.front().title, std::string());
    QVERIFY(d.isVisible());
    QCOMPARE(f.text(), std::string("abc"));
    QCOMPARE(Shown(&d, "LText1"), QString("Home"));
    QCOMPARE(Shown(&d, "httpsite"), QString("other.html"));
    QVERIFY(Find<QCheckBox>(&d, "Check1")->isChecked());
}

// One row for each entry box of each dialog, keyed by the dialog's object name.
void LinkDialogsTest::enterInEveryBoxRunsOk_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    for (const char* box : {"LText1", "httpsite", "Combo1", "Text1"}) QTest::newRow(box) << "LINKTEXT" << box;
    for (const char* box : {"Source", "Target"}) QTest::newRow(box) << "Anchor1" << box;
    for (const char* box : {"Email", "MailToText"}) QTest::newRow(box) << "MailToForm" << box;
}

// Each dialog is first filled so that OK would succeed; pressing Return in any box must then run
// OK exactly once.
void LinkDialogsTest::enterInEveryBoxRunsOk() {
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    Fixture f;
    // The selected "x" is replaced. None of the values typed contain an "x", so a second "x" in
    // the result would mean two insertions.
    f.setText("x", 0, 1);
    std::unique_ptr<QDialog> d;
    if (dialog == "LINKTEXT") {
        d = std::make_unique<LinkDialog>(f.app.ctx, f.view);
        d->show();
        Type(d.get(), "httpsite", "a.html");
        Click(d.get(), "Check1");
        Type(d.get(), "Text1", "b");
    } else if (dialog == "Anchor1") {
        d = std::make_unique<BookmarkDialog>(f.app.ctx, f.view);
        d->show();
        Type(d.get(), "Target", "b");
    } else {
        d = std::make_unique<MailtoDialog>(f.app.ctx, f.view);
        d->show();
        Type(d.get(), "Email", "a@b");
    }
    // The helpers take const char* names, hence the Latin-1 conversion of the row's box name.
    ClickInto(d.get(), box.toLatin1().constData());
    Press(Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QVERIFY(f.text() != "x");
    // Enter runs OK once: one insertion, no message.
    QVERIFY(f.app.messages.shown.empty());
    QCOMPARE(f.text().find("x", f.text().find("x") + 1), std::string::npos);
    // Enter never adds to a combo box's list.
    if (auto* combo = d->findChild<QComboBox*>(box)) QCOMPARE(combo->count(), box == "Combo1" ? 4 : 16);
}

void LinkDialogsTest::bookmarkSwitchShowsTheNameBox() {
    Fixture f;
    LinkDialog d(f.app.ctx, f.view);
    d.show();
    auto* check = Find<QCheckBox>(&d, "Check1");
    auto* name = Find<QLineEdit>(&d, "Text1");
    Click(check);
    QVERIFY(name->isVisible());
    QVERIFY(Find<QLabel>(&d, "Label3")->isVisible());
    // Ticking the box moves the focus to the name box.
    QCOMPARE(d.focusWidget(), name);
    Type(&d, "Text1", "sec");
    // Unticking hides the box again but keeps its text.
    Click(check);
    QVERIFY(name->isHidden());
    QVERIFY(Find<QLabel>(&d, "Label3")->isHidden());
    // The hidden name is kept but ignored.
    QCOMPARE(name->text(), QString("sec"));
    Type(&d, "LText1", "Home");
    Type(&d, "httpsite", "a.html");
    Click(&d, "LtextOK");
    // With the box unticked, "sec" is left out of the HREF.
    QCOMPARE(f.text(), std::string("<A HREF=\"a.html\">Home</A>"));
}

void LinkDialogsTest::cancelAndCloseChangeNothingAndClearEditTagMode() {
    // Both ways out are tried: the Cancel button and closing the window directly.
    for (bool closeBox : {false, true}) {
        Fixture f;
        f.setText("go Home now", 3, 4);
        f.app.ctx.editor.editTagMode = true;
        LinkDialog d(f.app.ctx, f.view);
        d.show();
        Type(&d, "httpsite", "index.html");
        if (closeBox) d.close();
        else Click(&d, "Command2");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(f.text(), std::string("go Home now"));
        QCOMPARE(f.selection(), Sel(3, 4));
        // Rejecting the dialog still clears editTagMode.
        QVERIFY(!f.app.ctx.editor.editTagMode);
        QVERIFY(f.app.messages.shown.empty());
    }
    // The other two dialogs as well.
    Fixture f;
    f.setText("abc", 0, 3);
    f.app.ctx.editor.editTagMode = true;
    {
        // The scope destroys the dialog before the flag is checked.
        BookmarkDialog d(f.app.ctx, f.view);
        d.show();
        Click(&d, "Command2");
    }
    QVERIFY(!f.app.ctx.editor.editTagMode);
    f.app.ctx.editor.editTagMode = true;
    {
        MailtoDialog d(f.app.ctx, f.view);
        d.show();
        d.close();
    }
    QVERIFY(!f.app.ctx.editor.editTagMode);
    QCOMPARE(f.text(), std::string("abc"));
}

void LinkDialogsTest::anchorDialog() {
    Fixture f;
    // Start 4 with length 9 selects "Chapter 1", which pre-fills the Source box.
    f.setText("see Chapter 1 here", 4, 9);
    BookmarkDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("Anchor1"));
    QCOMPARE(d.windowTitle(), QString("Anchor"));
    QCOMPARE(Find<QLabel>(&d, "Label1")->text(),
             QString("To insert the hypertext to link to a bookmark, use the 'Insert Hypertext' function."));
    QCOMPARE(Find<QLabel>(&d, "Label2")->text(), QString("Enter the text to be bookmarked:"));
    QCOMPARE(Find<QLabel>(&d, "Label3")->text(), QString("Enter the Bookmark/Anchor name:"));
    QCOMPARE(Find<QPushButton>(&d, "Command1")->text(), QString("&OK"));
    QCOMPARE(Find<QPushButton>(&d, "Command2")->text(), QString("&Cancel"));
    QCOMPARE(Shown(&d, "Source"), QString("Chapter 1"));
    QCOMPARE(Shown(&d, "Target"), QString());
    d.show();
    // With a selection the name takes the focus.
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Target"));

    // A missing name is reported and the focus goes (back) to the name.
    ClickInto(&d, "Source");
    Click(&d, "Command1");
    QCOMPARE(f.app.messages.texts(), std::vector<std::string>{"Please enter Bookmark name in the box below."});
    QVERIFY(d.isVisible());
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Target"));
    QCOMPARE(f.text(), std::string("see Chapter 1 here"));

    Type(&d, "Target", "ch1");
    Click(&d, "Command1");
    QCOMPARE(f.text(), std::string("see <A NAME=\"ch1\">Chapter 1</A> here"));
    // The tag is 9 + 3 + 2 + 9 + 4 = 27 characters long, so the caret ends at 4 + 27 = 31.
    QCOMPARE(f.selection(), Sel(4 + 27, 0));
    QVERIFY(!d.isVisible());

    // Without a selection: the focus starts in the text, and the text may stay empty.
    Fixture g;
    // The caret sits at 1 with nothing selected, so the tag goes between "a" and "b".
    g.setText("ab", 1);
    BookmarkDialog e(g.app.ctx, g.view);
    e.show();
    QCOMPARE(e.focusWidget(), Find<QLineEdit>(&e, "Source"));
    Type(&e, "Target", "top");
    Click(&e, "Command1");
    // An empty Source is accepted and gives an anchor with no text inside.
    QCOMPARE(g.text(), std::string("a<A NAME=\"top\"></A>b"));
}

void LinkDialogsTest::mailtoDialog() {
    Fixture f;
    // Start 0 with length 8 selects "Write me" and leaves the "!" out.
    f.setText("Write me!", 0, 8);
    MailtoDialog d(f.app.ctx, f.view);
    QCOMPARE(d.objectName(), QString("MailToForm"));
    QCOMPARE(d.windowTitle(), QString("MailTo:"));
    QCOMPARE(Find<QLabel>(&d, "Label1")->text(), QString("Enter email address here:"));
    QCOMPARE(Find<QLabel>(&d, "Label2")->text(),
             QString("Enter text that will appear as hypertext on the Web page:"));
    QCOMPARE(Shown(&d, "Email"), QString());
    QCOMPARE(Shown(&d, "MailToText"), QString("Write me"));
    d.show();
    QCOMPARE(d.focusWidget(), Find<QLineEdit>(&d, "Email"));

    // The text box is checked before the address, so clearing the text yields the text message
    // even though the address is also empty.
    Type(&d, "MailToText", "");
    Click(&d, "Command1");
    Type(&d, "MailToText", "Write me");
    Click(&d, "Command1");
    QCOMPARE(f.app.messages.texts(),
             (std::vector<std::string>{"Please enter Text to link to your Email Address in the box below.",
                                       "Please enter Email Address in the box below."}));
    QVERIFY(d.isVisible());
    Type(&d, "Email", "me@example.org");
    Click(&d, "Command1");
    // The inserted tag begins with a space and replaces only the selection, so the "!" follows it.
    const std::string link = " <A HREF=\"mailto:me@example.org\">Write me</A>";
    QCOMPARE(f.text(), link + "!");
    QCOMPARE(f.selection(), Sel(link.size(), 0));
}

// Four help requests are made: the help button and F1 in the link dialog, the help button in the
// anchor dialog, and F1 in the mail dialog. Each records topic 0, and none of them closes its
// dialog.
void LinkDialogsTest::helpButtonAndF1OpenTheHelp() {
    Fixture f;
    LinkDialog link(f.app.ctx, f.view);
    link.show();
    Click(&link, "SSCommand1");
    ClickInto(&link, "LText1");
    Press(Qt::Key_F1);
    BookmarkDialog anchor(f.app.ctx, f.view);
    anchor.show();
    Click(&anchor, "SSCommand1");
    MailtoDialog mail(f.app.ctx, f.view);
    mail.show();
    ClickInto(&mail, "Email");
    Press(Qt::Key_F1);
    QCOMPARE(f.app.help.topics, (std::vector<int>{0, 0, 0, 0}));
    QVERIFY(link.isVisible() && anchor.isVisible() && mail.isVisible());
}

void LinkDialogsTest::editLinkTagFillsTheDialogAndReplacesTheLink() {
    Fixture f;
    const std::string link = "<a href=\"index.html\" target=\"_top\">Home</a>";
    // The whole tag is selected after the leading "x". EditLinkTag receives the tag text without
    // its first character, the '<'.
    f.setText("x" + link + "y", 1, link.size());
    f.app.ctx.editor.editTagMode = true;
    // A QPointer turns null once the widget is deleted, which is how the closing check below
    // works.
    QPointer<QWidget> opened;
    RunModal([&] { EditLinkTag(f.app.ctx, f.view, &f.mainWindow, link.substr(1)); }, [&](QWidget* d) {
        opened = d;
        QCOMPARE(d->objectName(), QString("LINKTEXT"));
        QCOMPARE(Shown(d, "httpsite"), QString("index.html"));
        QCOMPARE(Shown(d, "Combo1"), QString("_top"));
        QCOMPARE(Shown(d, "LText1"), QString("Home"));
        // When an existing link is edited, the focus starts in the URL box.
        QCOMPARE(d->focusWidget(), d->findChild<QComboBox*>("httpsite"));
        Type(d, "httpsite", "start.html");
        Click(d, "LtextOK");
    });
    // Fields read from a lowercase tag are written back as an uppercase tag, and the target is
    // kept.
    QCOMPARE(f.text(), std::string("x<A HREF=\"start.html\" TARGET=\"_top\">Home</A>y"));
    QVERIFY(!f.app.ctx.editor.editTagMode);
    // The dialog is gone once closed.
    QVERIFY(opened.isNull());
}

// Each row runs a registered command on a document whose whole text "Home" is selected, then fills
// the one required box and presses OK.
void LinkDialogsTest::commandsOpenTheDialogsModallyAndCentred() {
    struct Row {
        const char* command;
        const char* dialog;
        const char* box;
        const char* value;
        const char* ok;
        std::string expected;
    } rows[] = {
        {"Hypertext", "LINKTEXT", "httpsite", "a.html", "LtextOK", "<A HREF=\"a.html\">Home</A>"},
        {"Anchor", "Anchor1", "Target", "h", "Command1", "<A NAME=\"h\">Home</A>"},
        {"mnuMailto", "MailToForm", "Email", "a@b", "Command1", " <A HREF=\"mailto:a@b\">Home</A>"},
    };
    for (const Row& row : rows) {
        Fixture f;
        RegisterLinkDialogs(f.commands, &f.mainWindow);
        f.setText("Home", 0, 4);
        QPointer<QWidget> opened;
        f.runModal(row.command, [&](QWidget* d) {
            opened = d;
            QCOMPARE(d->objectName(), QString(row.dialog));
            QCOMPARE(d->parentWidget(), &f.mainWindow);
            QVERIFY(d->isModal());
            // The centre is allowed 1 pixel of difference from the primary screen's available
            // area, on either axis.
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            QVERIFY(qAbs(d->geometry().center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(d->geometry().center().y() - screen.center().y()) <= 1);
            Type(d, row.box, row.value);
            Click(d, row.ok);
        });
        QCOMPARE(f.text(), row.expected);
        // A dialog opened by a command is deleted once it closes.
        QVERIFY(opened.isNull());
    }
}

void LinkDialogsTest::withoutADocumentNothingOpens() {
    // A bare TestApp, with no DocumentFixture, gives a context that has no document.
    TestApp app;
    CommandTable commands;
    QWidget mainWindow;
    RegisterLinkDialogs(commands, &mainWindow);
    // No document: nothing opens.
    for (const char* command : {"Hypertext", "Anchor", "mnuMailto"}) {
        bool opened = false;
        // run() is expected to return true for each command even though no dialog opens, so the
        // drive callback is never called.
        RunModal([&] { QVERIFY(commands.run(command, app.ctx, nullptr)); },
                          [&](QWidget*) { opened = true; });
        QVERIFY(!opened);
    }
}

void LinkDialogsTest::bytesThatAreNotUtf8SurviveTheDialog() {
    Fixture f;
    const std::string odd = "caf\xE9 \xC3\xA9t\xE9";
    // The whole string is selected and passes through the dialog untouched as link text.
    f.setText(odd, 0, odd.size());
    LinkDialog d(f.app.ctx, f.view);
    d.show();
    Type(&d, "httpsite", "a.html");
    Click(&d, "LtextOK");
    // The original bytes come back exactly, even though they are not valid UTF-8.
    QCOMPARE(f.text(), "<A HREF=\"a.html\">" + odd + "</A>");

    // A text typed over them is taken as typed.
    f.setText(odd, 0, odd.size());
    MailtoDialog m(f.app.ctx, f.view);
    m.show();
    Type(&m, "Email", "a@b");
    // Text typed over the selection replaces it, and the expected result shows it inserted in its
    // UTF-8 form.
    Type(&m, "MailToText", QString::fromUtf8("\xC3\xA9"));
    Click(&m, "Command1");
    QCOMPARE(f.text(), std::string(" <A HREF=\"mailto:a@b\">\xC3\xA9</A>"));
}

QTEST_MAIN(LinkDialogsTest)
#include "link_dialogs_test.moc"
