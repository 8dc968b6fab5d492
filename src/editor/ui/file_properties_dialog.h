#pragma once
#include <QDialog>

namespace quillane {

struct AppContext;
struct FileProperties;

// FileProps, "File Properties": the file of PropertiesPath with its type,
// name, page title, size, date, size with pictures and download times, and a
// picture for a page (Picture1) or an image (Picture2).
class FilePropertiesDialog : public QDialog {
    Q_OBJECT

public:
    FilePropertiesDialog(const FileProperties& properties, QWidget* parent = nullptr);
};

// Shows the properties of PropertiesPath modally: first the notice of a page
// that could not be read, and no window for a file that is not there.
void ShowFileProperties(AppContext& ctx, QWidget* parent);

}  // namespace quillane
