// Message boxes and file dialogs are set up here, or shown and driven by the
// test itself: no test may wait for a person.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/file_filter.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "support/ui_driver.h"

using namespace quillane;
using namespace quillane::testing;

// Lets QTest data columns and QFETCH carry MessageButtons and MessageIcon values; without these
// declarations, the addColumn and QFETCH calls below do not compile.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)

namespace {

// A filter string is "description|patterns" pairs joined by '|', with ';' between the patterns of
// one entry, so kF1 has four entries and kF3 the same first three. The filterIndex values below
// count from 1: index 3 picks the HTML entry and index 2 the Text entry.
const char* const kF1 =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|Quillane Template "
    "(*.qlt)|*.qlt";
const char* const kF3 = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";

// Reads the patterns the dialog's own file-system model filters with, which can differ from the
// visible filter text; it gives an empty list when no such model child is found, and a comparison
// against it then fails.
QStringList ShownPatterns(QFileDialog& d) {
    auto* model = d.findChild<QFileSystemModel*>();
    return model ? model->nameFilters() : QStringList();
}

// Only an overwrite question is expected here, hence the "already exists" check. A failed QVERIFY
// returns from this helper before anything is clicked, and the test fails.
void Answer(QWidget* question, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(question);
    QVERIFY(box);
    QVERIFY2(box->text().contains("already exists"), qPrintable(box->text()));
    Click(box->button(button));
}

// Both sides of a comparison go through canonicalFilePath, so a temporary folder reached through a
// symbolic link still compares equal; a path that does not exist gives an empty string.
QString Canonical(const std::string& path) { return QFileInfo(QString::fromStdString(path)).canonicalFilePath(); }

// The box the keys go to: the dialog's focused one, once the focus is back
// from a question.
QLineEdit* FocusedBox() {
    auto focused = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    // Focus comes back to the dialog only after events are processed, so this spins the event loop
    // until a line edit has focus or the wait times out; in that case, the caller gets nullptr.
    QTest::qWaitFor([&] { return focused() != nullptr; });
    return focused();
}

void TypeAndEnter(const QString& text) {
    // On failure, QVERIFY returns from this helper, so no text goes to a widget that lacks focus.
    QVERIFY(FocusedBox());
    TypeInFocus(text);
    Press(Qt::Key_Return);
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds request fields and the box state they should give. An empty title falls back
    // to the default title. defaultIndex counts buttons from 0, so 1 on YesNo makes No the
    // default, and 7 is out of range, so Yes stays the default. The escape button is Cancel when
    // there is one, else No, else Ok. Exclamation shows as Warning.
    void messageBoxFollowsTheRequest_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<int>("expectedButtons");
        QTest::addColumn<int>("expectedDefault");
        QTest::addColumn<int>("expectedEscape");
        QTest::addColumn<int>("expectedIcon");
        QTest::newRow("plain") << "" << MessageButtons::Ok << MessageIcon::None << 0 << "Quillane"
                               << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
                               << int(QMessageBox::NoIcon);
        QTest::newRow("save prompt") << "Quillane 97.5" << MessageButtons::YesNoCancel << MessageIcon::Exclamation
                                     << 0 << "Quillane 97.5"
                                     << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                     << int(QMessageBox::Yes) << int(QMessageBox::Cancel) << int(QMessageBox::Warning);
        QTest::newRow("second default") << "Replace" << MessageButtons::YesNo << MessageIcon::Question << 1
                                        << "Replace" << int(QMessageBox::Yes | QMessageBox::No)
                                        << int(QMessageBox::No) << int(QMessageBox::No) << int(QMessageBox::Question);
        QTest::newRow("ok cancel") << "" << MessageButtons::OkCancel << MessageIcon::Critical << 1 << "Quillane"
                                   << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel)
                                   << int(QMessageBox::Cancel) << int(QMessageBox::Critical);
        QTest::newRow("default out of range") << "" << MessageButtons::YesNo << MessageIcon::Information << 7
                                              << "Quillane" << int(QMessageBox::Yes | QMessageBox::No)
                                              << int(QMessageBox::Yes) << int(QMessageBox::No)
                                              << int(QMessageBox::Information);
    }
    // The text is a path with a space plus a line break; it must come through unchanged and be
    // shown as plain text, so nothing in it is read as markup.
    void messageBoxFollowsTheRequest() {
        QFETCH(QString, title);
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageIcon, icon);
        QFETCH(int, defaultIndex);
        QMessageBox box;
        QtMessageBoxes::configure(box, MessageRequest{.title = title.toStdString(),
                                                      .text = "Can't open file: /tmp/a b.htm\nsecond line",
                                                      .buttons = buttons,
                                                      .icon = icon,
                                                      .defaultButton = defaultIndex});
        QTEST(box.windowTitle(), "expectedTitle");
        QCOMPARE(box.text(), QString("Can't open file: /tmp/a b.htm\nsecond line"));
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QTEST(int(box.standardButtons()), "expectedButtons");
        // standardButton maps the default and escape button widgets back to enum values, so they
        // compare as ints with the table.
        QTEST(int(box.standardButton(box.defaultButton())), "expectedDefault");
        QTEST(int(box.standardButton(box.escapeButton())), "expectedEscape");
        QTEST(int(box.icon()), "expectedIcon");
    }

    // A question that names its answers shows those names on Yes and No.
    void namedAnswersCaptionTheButtons() {
        QMessageBox box;
        MessageRequest request{.title = {}, .text = "changed", .buttons = MessageButtons::YesNo};
        // The '&' marks the shortcut letter, and the caption is expected to keep it as given.
        request.yesText = "&Reload";
        request.noText = "&Keep mine";
        QtMessageBoxes::configure(box, request);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Reload"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QString("&Keep mine"));
    }

    // The NoButton rows give the same answer as the escape column of the table above: Ok alone
    // gives Ok, YesNo gives No, and any set with Cancel gives Cancel.
    void messageAnswers() {
        struct Row {
            QMessageBox::StandardButton button;
            MessageButtons buttons;
            MessageAnswer answer;
        };
        const Row rows[] = {
            {QMessageBox::Ok, MessageButtons::Ok, MessageAnswer::Ok},
            {QMessageBox::Cancel, MessageButtons::OkCancel, MessageAnswer::Cancel},
            {QMessageBox::Yes, MessageButtons::YesNoCancel, MessageAnswer::Yes},
            {QMessageBox::No, MessageButtons::YesNoCancel, MessageAnswer::No},
            // Closed without a button: as the escape button.
            {QMessageBox::NoButton, MessageButtons::Ok, MessageAnswer::Ok},
            {QMessageBox::NoButton, MessageButtons::YesNo, MessageAnswer::No},
            {QMessageBox::NoButton, MessageButtons::YesNoCancel, MessageAnswer::Cancel},
            {QMessageBox::NoButton, MessageButtons::OkCancel, MessageAnswer::Cancel},
        };
        // QCOMPARE returns from the whole test at the first mismatch, so later rows are not
        // checked until that row passes.
        for (const Row& row : rows) QCOMPARE(QtMessageBoxes::answerFor(row.button, row.buttons), row.answer);
    }

    void nameFiltersNameTheirPatterns() {
        // Each entry becomes "description (patterns)" with ';' turned into spaces. The catch-all
        // "*.*" becomes "*", so files without an extension match too, and an entry with no
        // patterns also gets "*".
        QCOMPARE(QtFileDialogs::nameFilters(ParseFileFilter(kF1)),
                 QStringList({"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)",
                              "HTML Files (*.htm, *.html) (*.htm *.html)", "Quillane Template (*.qlt) (*.qlt)"}));
        QCOMPARE(QtFileDialogs::nameFilters({{"Nothing", {}}}), QStringList({"Nothing (*)"}));
    }

    void fileDialogKeepsUnsetFields() {
        QTemporaryDir docs, other;
        QtFileDialogs dialogs;
        // Each prepare call sets the fields its request gives and keeps the rest from the previous
        // call on the same QtFileDialogs, so the order of the four calls here matters.
        QFileDialog* d = &dialogs.prepare({.title = "Open", .filter = kF1, .filterIndex = 3, .startFolder = docs.path().toStdString(),
                         .initialName = "", .overwritePrompt = false},
                        QFileDialog::AcceptOpen);
        QCOMPARE(d->windowTitle(), QString("Open"));
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
        // In ExistingFile mode, an open dialog accepts only a file that exists.
        QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(d->nameFilters().size(), 4);
        // The list shows the descriptions; the patterns still filter.
        QCOMPARE(d->selectedNameFilter(), QString("HTML Files (*.htm, *.html)"));
        QCOMPARE(ShownPatterns(*d), QStringList({"*.htm", "*.html"}));
        QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(docs.path()).canonicalPath());
        // This option is why selectedNameFilter above is the description alone, without the
        // pattern list that nameFilters appends.
        QVERIFY(d->testOption(QFileDialog::HideNameFilterDetails));

        // Insert File sets neither folder nor name: the previous ones stay.
        d = &dialogs.prepare({.title = "Insert File...", .filter = kF3, .filterIndex = 2, .startFolder = std::nullopt,
                         .initialName = std::nullopt, .overwritePrompt = false},
                        QFileDialog::AcceptOpen);
        QCOMPARE(d->windowTitle(), QString("Insert File..."));
        QCOMPARE(d->nameFilters().size(), 3);
        QCOMPARE(d->selectedNameFilter(), QString("Text Files (*.txt)"));
        QCOMPARE(ShownPatterns(*d), QStringList({"*.txt"}));
        QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(docs.path()).canonicalPath());

        d = &dialogs.prepare({.title = "Save As", .filter = kF3, .filterIndex = 3, .startFolder = other.path().toStdString(),
                         .initialName = "", .overwritePrompt = true},
                        QFileDialog::AcceptSave);
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(d->fileMode(), QFileDialog::AnyFile);
        // overwritePrompt set to true leaves DontConfirmOverwrite cleared, so the dialog asks
        // before a file is replaced.
        QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
        // The folder given here replaces docs, and the next call, which gives no folder, keeps it.
        QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(other.path()).canonicalPath());

        // An index outside the list picks the first entry; no overwrite prompt.
        d = &dialogs.prepare({.title = "Save UNIX File As...", .filter = kF3, .filterIndex = 9, .startFolder = std::nullopt,
                         .initialName = "",
                         .overwritePrompt = false},
                        QFileDialog::AcceptSave);
        // Index 9 is past kF3's three entries, so the first entry is chosen, and its "*.*" filters
        // as "*".
        QCOMPARE(d->selectedNameFilter(), QString("All Files (*.*)"));
        QCOMPARE(ShownPatterns(*d), QStringList({"*"}));
        QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(other.path()).canonicalPath());
    }

    // Each use starts with the name it is given, empty for Open and the saves
    // whatever was chosen before; a completion list opened while typing goes
    // with the dialog; an existing file is replaced only after a Yes.
    void fileDialogRunsAsItsRequestSays() {
        QTemporaryDir docs;
        // An empty a.htm gives the completer a name to offer and means the save below meets an
        // existing file.
        QFile page(docs.filePath("a.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        // The owner is shown so the dialogs have a visible parent, and the top-level check below
        // can tell it apart from leftovers.
        QWidget owner;
        owner.show();
        QtFileDialogs dialogs(&owner);

        const QString folder = docs.path();
        // The handler is set up before openFile, which returns only after the dialog closes; it
        // drives the dialog while the dialog is modal.
        WhenModal([folder](QWidget*) {
            QLineEdit* box = FocusedBox();
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
            // A partial name makes the completion popup appear. Typing the rest and pressing Enter
            // must then both accept the file and close the popup.
            TypeInFocus(folder + "/a.h");
            QTRY_VERIFY(box->completer() && box->completer()->popup()->isVisible());
            TypeAndEnter("tm");
        });
        std::optional<FileChoice> chosen = dialogs.openFile(
            {.title = "Open", .filter = kF1, .filterIndex = 1, .startFolder = docs.path().toStdString(), .initialName = ""});
        QVERIFY(chosen);
        QCOMPARE(Canonical(chosen->path), QFileInfo(page).canonicalFilePath());
        QCOMPARE(chosen->fileTitle, std::string("a.htm"));
        // Nothing of the dialog is left on the screen to take the next key.
        QVERIFY(!QApplication::activePopupWidget());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w == &owner || !w->isVisible(), qPrintable(w->metaObject()->className()));

        // The save starts with an empty box, as its initialName asks, even though a.htm was chosen
        // by the open above.
        WhenModal([](QWidget* dialog) {
            QVERIFY(FocusedBox());
            QCOMPARE(FocusedBox()->text(), QString());
            // Enter on the empty box chooses nothing.
            Press(Qt::Key_Return);
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            QLineEdit* box = FocusedBox();
            QVERIFY(box);
            TypeInFocus("a.htm");
            // This handler is set up before Enter, because Enter raises the overwrite question;
            // after a No, the dialog stays open with the typed name.
            WhenModal([](QWidget* question) { Answer(question, QMessageBox::No); });
            Press(Qt::Key_Return);
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            QCOMPARE(box->text(), QString("a.htm"));
            // Back in the dialog by a click on the box.
            ClickInto(box);
            QCOMPARE(FocusedBox(), box);
            WhenModal([](QWidget* question) { Answer(question, QMessageBox::Yes); });
            Press(Qt::Key_Return);
        });
        // startFolder is nullopt, so the folder stays docs from the open above and "a.htm"
        // resolves to the existing page; the Yes answer then makes that page the choice.
        chosen = dialogs.saveFile({.title = "Save UNIX File As...", .filter = kF3, .filterIndex = 3,
                                   .startFolder = std::nullopt, .initialName = "", .overwritePrompt = true});
        QVERIFY(chosen);
        QCOMPARE(Canonical(chosen->path), QFileInfo(page).canonicalFilePath());

        // Cancel gives nothing back.
        WhenModal([](QWidget*) {
            QVERIFY(FocusedBox());
            Press(Qt::Key_Escape);
        });
        // startFolder is left out of this initializer. Escape cancels the dialog, and saveFile
        // then returns no choice.
        QVERIFY(!dialogs.saveFile({.title = "Save As", .filter = kF3, .filterIndex = 3, .initialName = ""}));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
