/*
 * Checks that the external-program commands hand a page's path to a real child process as one
 * argument, byte for byte. Each test builds a RealLaunch: an AppContext whose services come from
 * the scripted fakes of TestApp, except for a QtProcessLauncher that really starts programs. The
 * test stores a program under the "Apps" section, opens a page window and runs a command by name.
 * The program is a shell script written in init that prints each argument in brackets, one per
 * line, and moves its output into args.txt only when it has finished. So the test polls for that
 * file and then compares its bytes.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/shell_operations.h"
#include "context/command_table.h"
#include "editor/external_programs.h"
#include "platform/qt/qt_process_launcher.h"
#include "support/fakes.h"

using quillane::AppContext;
using quillane::CommandTable;
using quillane::DocumentView;
using quillane::Platform;
using quillane::QtProcessLauncher;
using quillane::testing::TestApp;

namespace {

// QVERIFY inside this void helper only returns from the helper, so a failed open skips the write
// but the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
}

// A missing or unreadable file reads as an empty array, so the comparison that follows fails
// instead of the test stopping here.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program state over the scripted fakes, but starting programs for real.
struct RealLaunch {
    // Members are built in declaration order, so app and launcher exist before ctx takes them into
    // its Platform; only the process launcher is not one of the fakes.
    RealLaunch()
        : ctx(Platform{app.shell, app.messages, app.dialogs, app.store, launcher, app.clipboard, app.clock, app.help}, quillane::QuillaneShellOperations()) {
        // Registration sits in the body, so it runs after every member, commands included, has
        // been built.
        quillane::RegisterExternalProgramCommands(commands);
    }

    // A window showing a saved page.
    DocumentView& page(const std::string& path, const std::string& text, bool modified) {
        // The slot taken from the editor's slot allocator is the one the window is created for.
        const int slot = ctx.editor.documentSlots.allocate();
        DocumentView& view = app.shell.createDocumentWindow(slot);
        view.setPath(path);
        view.editor().setText(text);
        // This flag decides what the commands launch: an unmodified page is passed as its own
        // file, a modified one through a copy beside it.
        view.document().modified = modified;
        return view;
    }

    TestApp app;
    QtProcessLauncher launcher;
    AppContext ctx;
    CommandTable commands;
};

}  // namespace

class ExternalProgramsTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before each test slot, but dir_ lives as long as the test object, so the folders
    // and the stub outlast one test; mkpath also succeeds when the folder already exists.
    void init() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath("my site"));
        QVERIFY(QDir(dir_.path()).mkpath("my tools"));
        record_ = dir_.filePath("args.txt");
        // The space in the folder name and in the script name means the program's own path has to
        // survive as a single path too.
        stub_ = dir_.filePath("my tools/record args");
        // One argument per line, the file renamed into place when complete.
        WriteFile(stub_,
                  "#!/bin/sh\n"
                  "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.part\"\n"
                  "mv \"$0.part\" '" + record_.toUtf8() + "'\n");
        // Only the owner gets the execute bit, and without it the launch would fail.
        QVERIFY(QFile::setPermissions(stub_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Removing the record after each test means the next test's wait is only satisfied by its own
    // program's output.
    void cleanup() { QFile::remove(record_); }

    // The browser gets the page's path as one argument, however it is named.
    void browserGetsThePageIntact() {
        RealLaunch run;
        run.app.store.put("Apps", "Browser", stub_.toStdString());
        // The name holds a semicolon, both kinds of quote, a dollar variable and backticks, so any
        // shell expansion or splitting on spaces would change what the stub records.
        const QString page = dir_.filePath("my site/a;b's \"x\" $HOME `id`.htm");
        WriteFile(page, "<P>x</P>\r\n");
        // Unmodified, so the browser must receive the saved file itself.
        run.page(page.toStdString(), "<P>x</P>", false);

        QVERIFY(run.commands.run("mnuLinkBrowser1", run.ctx, nullptr));

        // The stub moves its output into place only once every argument is written, so the file's
        // appearance means the output is complete; the wait allows up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 20000);
        // A single bracketed line holding the whole path shows that exactly one argument arrived.
        QCOMPARE(ReadFile(record_), "[" + page.toUtf8() + "]\n");
        QVERIFY(run.app.messages.shown.empty());
    }

    // A file name that is not UTF-8 reaches each program as its own bytes,
    // saved or through its copy.
    void bytePathsArriveByteForByte() {
        // The folder name carries a lone byte that is not valid UTF-8 on its own, so it is built
        // and created as raw bytes.
        const std::string folder = dir_.path().toStdString() + "/caf\xE9 dir";
        // The POSIX mkdir takes the bytes as they are, with no QString conversion in between.
        QVERIFY(::mkdir(folder.c_str(), 0700) == 0);
        const std::string page = folder + "/a;b.htm";
        std::ofstream(page, std::ios::binary) << "<P>x</P>\r\n";
        struct Row {
            const char* key;
            const char* command;
            bool modified;
            std::string expected;
        };
        // Each row gives the Apps key to set, the command to run, whether the page is modified and
        // the single argument expected; the modified row expects the qlnvtemp.htm copy in the same
        // folder.
        const Row rows[] = {
            {"Browser", "mnuLinkBrowser1", false, page},
            {"Browser2", "BrowseLink", true, folder + "/qlnvtemp.htm"},
            {"PrinterProgram", "FilePrint", false, page},
        };
        for (const Row& row : rows) {
            // A fresh RealLaunch per row keeps the settings and windows of one row out of the
            // next.
            RealLaunch run;
            run.app.store.put("Apps", row.key, stub_.toStdString());
            run.page(page, "<P>x</P>", row.modified);

            QVERIFY2(run.commands.run(row.command, run.ctx, nullptr), row.command);

            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 20000);
            QCOMPARE(ReadFile(record_), QByteArray::fromStdString("[" + row.expected + "]\n"));
            QVERIFY(run.app.messages.shown.empty());
            // Cleared at the end of each row, so the next row's wait only succeeds on new output.
            QFile::remove(record_);
        }
    }

    // A modified page reaches the browser as its folder's qlnvtemp.htm.
    void modifiedPageGoesThroughItsCopy() {
        RealLaunch run;
        run.app.store.put("Apps", "Browser2", stub_.toStdString());
        const QString page = dir_.filePath("my site/index.htm");
        // The page file is never written to disk; only the editor holds its text.
        run.page(page.toStdString(), "<P>changed</P>", true);

        QVERIFY(run.commands.run("BrowseLink", run.ctx, nullptr));

        const QString copy = dir_.filePath("my site/qlnvtemp.htm");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 20000);
        QCOMPARE(ReadFile(record_), "[" + copy.toUtf8() + "]\n");
        // The copy holds the editor's text with CR LF appended, so it was written from the window
        // and not copied from disk.
        QCOMPARE(ReadFile(copy), QByteArray("<P>changed</P>\r\n"));
    }

    // The print program also receives the page's path as its only argument.
    void printProgramGetsTheCaption() {
        RealLaunch run;
        run.app.store.put("Apps", "PrinterProgram", stub_.toStdString());
        const QString page = dir_.filePath("my site/print me.htm");
        run.page(page.toStdString(), "x", false);
        QVERIFY(run.commands.run("FilePrint", run.ctx, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 20000);
        QCOMPARE(ReadFile(record_), "[" + page.toUtf8() + "]\n");
    }

    // A configured program that is not there is named in a message.
    void missingProgramIsNamed() {
        RealLaunch run;
        // This path is never created inside the folder made by init.
        const std::string missing = dir_.filePath("my tools/ftp client").toStdString();
        run.app.store.put("Apps", "FTPClient", missing);
        // The command still reports success; the failure to start comes back as exactly one
        // message instead.
        QVERIFY(run.commands.run("mnuFTP", run.ctx, nullptr));
        QCOMPARE(run.app.messages.shown.size(), std::size_t(1));
        const std::string text = run.app.messages.shown[0].text;
        // The path appears in double quotes inside the message; the message text is printed if the
        // check fails.
        QVERIFY2(text.find("\"" + missing + "\"") != std::string::npos, text.c_str());
    }

private:
    // Created once with the test object, so every test shares the same folders.
    QTemporaryDir dir_;
    QString record_;
    QString stub_;
};

QTEST_MAIN(ExternalProgramsTest)
#include "external_programs_test.moc"
