/*
 * Runs a find-and-replace over many HTML files chosen in linked drive, folder and file lists.
 * replace packs the selected paths and both texts into a GlobalReplaceRequest and hands it to
 * GlobalReplaceCommand, with callbacks that move the progress bar, let the event loop run after
 * the first file and then at most every 40 ms, and read stopRequested_. setRunning disables the
 * inputs and relabels Cancel while running_ is set. During a run reject only asks for a stop, and
 * an EndRun guard clears running_ if the command returns without calling finished.
 */
#include "editor/ui/global_replace_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/global_replace_command.h"
#include "platform/home_folder.h"
#include "platform/qt/folder_lists.h"
#include "platform/qt/screen_centre.h"

namespace quillane {

namespace {

constexpr const char* kExplanation =
    "You can replace text in more than one HTML document by entering in the text to find and replace in the input "
    "boxes below.  In the file list to the right, select the files you wish to perform the operation on and then "
    "click the 'Replace' button.";
constexpr const char* kPagePattern = "*.html;*.htm";
// How often a long run lets the window answer: seldom enough to cost
// nothing beside the files, often enough that a click is felt at once.
constexpr qint64 kRepaintMilliseconds = 40;

}  // namespace

GlobalReplaceDialog::GlobalReplaceDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("GlobalReplace");
    setWindowTitle("Global Replace");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QLabel* explanation = NewLabel(this, "Label1", kExplanation);
    explanation->setWordWrap(true);
    QLabel* findLabel = NewLabel(this, "Label2", "Replace this text:");
    text1_ = NewTextBox(this, "Text1");
    findLabel->setBuddy(text1_);
    QLabel* withLabel = NewLabel(this, "Label3", "With this text:");
    text2_ = NewTextBox(this, "Text2");
    withLabel->setBuddy(text2_);
    // Starts from the shared search MatchCase; the toggled connection writes each change back.
    matchCase_ = NewCheckBox(this, "chkCase", "Match &Case", ctx_.editor.search.matchCase);

    drive_ = new DriveList(this);
    drive_->setObjectName("Drive1");
    folder_ = new FolderList(this);
    folder_->setObjectName("Dir1");
    files_ = new FileList(this);
    files_->setObjectName("File1");
    files_->setMultiSelect(true);
    files_->setPattern(kPagePattern);

    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar1");
    // %v and %m are the bar's value and maximum, so three of ten files reads "3 of 10 files".
    progress_->setFormat("%v of %m files");
    progress_->setVisible(false);

    replace_ = NewButton(this, "Command1", "&Replace");
    replace_->setDefault(true);
    cancel_ = NewButton(this, "Command2", "&Cancel");

    auto* texts = new QVBoxLayout;
    texts->addWidget(explanation);
    texts->addSpacing(8);
    texts->addWidget(findLabel);
    texts->addWidget(text1_);
    texts->addWidget(withLabel);
    texts->addWidget(text2_);
    texts->addWidget(matchCase_);
    texts->addStretch();
    auto* lists = new QVBoxLayout;
    lists->addWidget(drive_);
    lists->addWidget(folder_, 1);
    lists->addWidget(files_, 1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(texts, 0, 0);
    layout->addLayout(lists, 0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->addWidget(progress_, 1, 0, 1, 2);
    layout->addLayout(NewButtonRow({replace_, cancel_}), 2, 0, 1, 2);

    // A folder that cannot be opened is reported with its path and the error text.
    LinkFolderLists(drive_, folder_, files_, [this](const QString& root, const QString& error) {
        ctx_.messages().say("Can't open folder: " + root.toStdString() + "\n\n" + error.toStdString());
    });
    connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { ctx_.editor.search.matchCase = on; });
    connect(replace_, &QPushButton::clicked, this, &GlobalReplaceDialog::replace);
    connect(cancel_, &QPushButton::clicked, this, &GlobalReplaceDialog::reject);

    openAt(QString::fromStdString(ctx_.editor.documentFolder));
    resize(720, 440);
}

void GlobalReplaceDialog::openAt(const QString& folder) {
    // A document folder that is gone opens the home folder instead.
    if (folder.isEmpty() || !folder_->setPath(folder)) folder_->setPath(QString::fromStdString(HomeFolder()));
    drive_->showDriveOf(folder_->path());
}

void GlobalReplaceDialog::showEvent(QShowEvent* event) {
    // Centred once, on the first show when the size is final; later shows keep where the window
    // was moved.
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void GlobalReplaceDialog::setRunning(bool running) {
    running_ = running;
    // cancel_ is left out so it stays usable as Stop during a run.
    for (QWidget* control : std::initializer_list<QWidget*>{text1_, text2_, matchCase_, drive_, folder_, files_, replace_})
        control->setEnabled(!running);
    cancel_->setText(running ? "&Stop" : "&Done");
}

void GlobalReplaceDialog::replace() {
    // processEvents inside a run can deliver events, so a second run must not start on top of the
    // first.
    if (running_) return;
    std::vector<std::string> names;
    for (const QString& name : files_->selectedNames()) names.push_back(name.toStdString());
    GlobalReplaceRequest request{SelectedFilePaths(folder_->path().toStdString(), names),
                                 BoxBytes(text1_), BoxBytes(text2_)};

    stopRequested_ = false;
    setRunning(true);
    // With no files the bar is hidden, since a range of 0 to 0 would draw Qt's busy indicator.
    progress_->setRange(0, static_cast<int>(request.files.size()));
    progress_->setValue(0);
    progress_->setVisible(!request.files.empty());
    // The window answers after the first file, then now and then.
    QElapsedTimer sinceRepaint;
    std::size_t filesDone = 0;

    GlobalReplaceProgress progress;
    // filesDone is stored on every call, even a skipped one, so finished can show the true count.
    // Example: files ending 10 ms and 30 ms after a repaint skip setValue, and finished then shows
    // the last one.
    progress.files = [this, &sinceRepaint, &filesDone](std::size_t done, std::size_t, std::size_t) {
        filesDone = done;
        // An unstarted timer is not valid, so the first call always repaints.
        if (sinceRepaint.isValid() && sinceRepaint.elapsed() < kRepaintMilliseconds) return;
        progress_->setValue(static_cast<int>(done));
        // This is where a click on Stop or the close box reaches reject and sets stopRequested_.
        QCoreApplication::processEvents();
        sinceRepaint.start();
    };
    progress.stopRequested = [this] { return stopRequested_; };
    progress.finished = [this, &filesDone] {
        progress_->setValue(static_cast<int>(filesDone));
        setRunning(false);
    };
    // A run that fails part-way still gives the dialog back.
    struct EndRun {
        GlobalReplaceDialog* dialog;
        ~EndRun() {
            if (dialog->running_) dialog->setRunning(false);
        }
    } endRun{this};
    // The callbacks hold sinceRepaint and filesDone by reference, so they may be called only while
    // this call runs.
    GlobalReplaceCommand(ctx_, request, progress);
}

void GlobalReplaceDialog::reject() {
    // Closing while the files are replaced would pull the run from under
    // itself: it stops after the current file instead.
    if (running_) {
        // The close is swallowed: the dialog stays open and reads Done once the run ends.
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

void OpenGlobalReplace(AppContext& ctx, QWidget* parent) {
    // exec blocks until the dialog closes, and the dialog is destroyed on return.
    GlobalReplaceDialog dialog(ctx, parent);
    dialog.exec();
}

void RegisterGlobalReplaceDialog(CommandTable& table, QWidget* mainWindow) {
    table.add("mnuGlobalReplace", [mainWindow](AppContext& ctx, DocumentView*) {
        // Run from a modal window (the site manager), it opens over that one.
        QWidget* over = QApplication::activeModalWidget();
        OpenGlobalReplace(ctx, over ? over : mainWindow);
    });
}

}  // namespace quillane
