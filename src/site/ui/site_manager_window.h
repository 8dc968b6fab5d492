#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace quillane {

struct AppContext;
struct CheckRow;
struct SiteToolTip;
class CommandTable;
class DriveList;
class FileList;
class FolderList;

// SiteMngr, "Site Tarrow": the HTML files of a folder (Drive1, Dir1, File1),
// the checks of a page or a whole site with their results in ListView1 and
// their figures in the status frame Frame1, and the hand-over of a page to
// the editor, a browser, Quick View, global replace and the graphics program.
// One window at a time; not modal.
class SiteManagerWindow : public QMainWindow {
    Q_OBJECT

public:
    SiteManagerWindow(AppContext& ctx, const CommandTable& commands, QWidget* parent = nullptr);

    // The load steps that follow the first showing: the lists at the folder
    // to show and, when Check Links opened the window, the page checked.
    void load();

    // Runs the checks as the list selection and "&Check Site" do.
    void checkPage(const std::string& page);
    void checkSite();
    // Asks a running site check to stop after the page it is reading.
    void stopCheck() { stopRequested_ = true; }
    bool checking() const { return checking_; }

    QTreeWidget* resultList() const { return results_; }
    QMenu* functionsMenu() const { return functions_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildLeftColumn(QWidget* parent);
    QWidget* buildStatusFrame(QWidget* parent);
    QToolButton* pictureButton(const char* name, const char* icon, QWidget* parent);
    QLabel* label(int number, const char* text, QWidget* parent);

    // Runs a step of the window guarded, the window kept in front after it.
    void run(const std::function<void()>& act, bool stayInFront = true);
    // The folder list's path and the file list's selection.
    std::string folder() const;
    std::string selectedName() const;
    // Shows the folder in the lists; false when it cannot be entered.
    bool showFolder(const std::string& folder);

    // `selects`: the page a click on the row selects, when not its link.
    void addRow(const CheckRow& row, const std::string* selects = nullptr);
    void setThirdHeader(const char* text);
    void showPageFigures(bool page);
    void setValue(int number, const std::string& text);
    void setBusyState(bool checking);

    void onFilePressed(Qt::MouseButton button, const QPoint& globalPos);
    void onResultPressed(Qt::MouseButton button, const QPoint& at, const QPoint& globalPos);
    void viewInBrowser();
    void openInEditor(bool fromButton);
    void globalReplace(bool fromButton);

    void startToolTip(const SiteToolTip& tip);
    void showToolTip();
    void hideButtonToolTip();
    void hideToolTips();

    AppContext& ctx_;
    const CommandTable& commands_;

    DriveList* drive_ = nullptr;
    FolderList* folders_ = nullptr;
    FileList* files_ = nullptr;
    QPushButton* checkSite_ = nullptr;
    QCheckBox* fragments_ = nullptr;  // chkFragments
    QCheckBox* case_ = nullptr;       // chkCase
    QCheckBox* html_ = nullptr;       // chkHTML
    QToolButton* browser_ = nullptr;
    QToolButton* editor_ = nullptr;
    QToolButton* replace_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* progress_ = nullptr;
    std::array<QLabel*, 15> labels_{};  // Label1 ... Label14
    QMenu* functions_ = nullptr;
    QLabel* toolTip_ = nullptr;   // txtToolTip
    QLabel* toolTip2_ = nullptr;  // txtToolTip2
    QTimer* timer_ = nullptr;     // Timer1
    const SiteToolTip* pendingTip_ = nullptr;

    bool checking_ = false;
    bool stopRequested_ = false;
    bool closeAfterCheck_ = false;
    bool forwarding_ = false;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

}  // namespace quillane
