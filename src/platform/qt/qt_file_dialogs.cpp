/*
 * Runs the program's open, save, folder and colour choices as modal Qt dialogs. Open and save
 * requests go through run, which has prepare build a fresh QFileDialog from the request and
 * deletes it again before returning. Title, filter list, start folder and file name are kept in
 * members between calls, so a request that leaves one of them empty or unset reuses the last value
 * given. An accepted file becomes the name the next dialog starts with.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QColorDialog>
#include <QFileInfo>

#include "platform/qt/folder_dialog.h"

namespace quillane {

QtFileDialogs::QtFileDialogs(QWidget* parent) : parent_(parent) {}

QtFileDialogs::~QtFileDialogs() { delete dialog_.data(); }

QStringList QtFileDialogs::nameFilters(const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns) patterns << QString::fromStdString(pattern);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        names << QString::fromStdString(filter.description) + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    return names;
}

QFileDialog& QtFileDialogs::prepare(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    // Each setting the request leaves empty or unset keeps the value from an earlier call.
    if (!request.title.empty()) title_ = QString::fromStdString(request.title);
    if (!request.filter.empty()) filters_ = nameFilters(ParseFileFilter(request.filter));
    if (request.startFolder) startFolder_ = QString::fromStdString(*request.startFolder);
    if (request.initialName) fileName_ = QString::fromStdString(*request.initialName);

    // A dialog left over from an earlier call is deleted first, so each call starts from a new
    // dialog.
    delete dialog_.data();
    dialog_ = new QFileDialog(parent_);
    QFileDialog& d = *dialog_;
    // Qt's own dialog honours every setting.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    // The descriptions already name their patterns.
    d.setOption(QFileDialog::HideNameFilterDetails, true);
    d.setAcceptMode(mode);
    d.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    d.setWindowTitle(title_);
    if (!filters_.isEmpty()) {
        d.setNameFilters(filters_);
        const int wanted = request.filterIndex;
        // filterIndex counts from 1, and any value outside 1 to the filter count picks the first
        // filter. For example, 3 with two filters selects index 0.
        const int index = wanted >= 1 && wanted <= filters_.size() ? wanted - 1 : 0;
        d.selectNameFilter(filters_[index]);
    }
    if (!startFolder_.isEmpty()) d.setDirectory(startFolder_);
    // A full path (the previous choice) opens its own folder. An empty name
    // leaves the new dialog's box empty.
    if (!fileName_.isEmpty()) d.selectFile(fileName_);
    return d;
}

std::optional<FileChoice> QtFileDialogs::run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog& d = prepare(request, mode);
    const bool accepted = d.exec() == QDialog::Accepted;
    // The chosen paths are read here, while the dialog still exists, because it is deleted next.
    const QStringList chosen = d.selectedFiles();
    // Deleted before the caller goes on: its completion list, still up when
    // Enter closed the dialog, would stay over the document and take the
    // next key.
    delete dialog_.data();
    // A cancel, an empty selection or an empty first path gives no choice, and fileName_ keeps its
    // old value.
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    // The full path is kept, so the next dialog opens in this file's folder with the file
    // selected.
    fileName_ = chosen.first();
    return FileChoice{fileName_.toStdString(), QFileInfo(fileName_).fileName().toStdString()};
}

std::optional<FileChoice> QtFileDialogs::openFile(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtFileDialogs::saveFile(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileDialogs::chooseFolder(const std::string& title, const std::string& startFolder) {
    // The program's own folder dialog, DirForm, whatever the caller calls it.
    (void)title;
    FolderDialog dialog(QString::fromStdString(startFolder), parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.folder().toStdString();
}

std::optional<Rgb> QtFileDialogs::chooseColor(std::optional<Rgb> initial) {
    // Without an initial colour the dialog starts at white. A cancelled dialog returns an invalid
    // colour, which gives no choice.
    const QColor start = initial ? QColor(initial->r, initial->g, initial->b) : QColor(Qt::white);
    const QColor color = QColorDialog::getColor(start, parent_);
    if (!color.isValid()) return std::nullopt;
    return Rgb{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

}  // namespace quillane
