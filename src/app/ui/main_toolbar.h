#pragma once
#include <QWidget>
#include <map>
#include <string>

class QLabel;
class QTabWidget;
class QTimer;
class QToolButton;

namespace quillane {

struct AppContext;
struct ToolbarButton;
class CommandTable;
class MainWindow;

// What the main window's toolbar (Picture1) holds: the main row of buttons
// in two lines, the tab strip TabStrip1 with its six pages Picture4(0) ...
// (5), the tooltip box txtToolTip and its timer Timer1. Every button is a row
// of the toolbar table and runs its command from the command table; a button
// whose command is not there is disabled.
class MainToolbar : public QWidget {
    Q_OBJECT

public:
    MainToolbar(AppContext& ctx, const CommandTable& commands, MainWindow& mainWindow);

    QToolButton* button(const std::string& name) const;
    QTabWidget* tabStrip() const { return tabs_; }
    QLabel* toolTipBox() const { return box_; }
    // ToolTipNumber: the code of the button whose tooltip is wanted.
    int toolTipNumber() const { return toolTipNumber_; }

    // Hides the box and stops the timer.
    void hideToolTip();
    // ShowToolTip: the box for the current ToolTipNumber.
    void showToolTip();
    void setUserButtonCaption(int number, const QString& caption);
    // Opens Toolbox: shows or hides the tab strip with its pages.
    void toggleToolbox();
    // Hides the makers the active window's user level hides in its menus.
    void applyUserLevel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* makeButton(const ToolbarButton& row, QWidget* parent);
    void clicked(const ToolbarButton& row);
    void watchForHiding(QWidget* widget, bool statusBar);

    AppContext& ctx_;
    const CommandTable& commands_;
    MainWindow& mainWindow_;
    QTabWidget* tabs_ = nullptr;
    QLabel* box_ = nullptr;
    QTimer* timer_ = nullptr;
    std::map<std::string, QToolButton*> buttons_;
    std::map<QObject*, const ToolbarButton*> rows_;
    std::map<QObject*, bool> hideAreas_;  // true: the status bar
    int toolTipNumber_ = 0;
};

}  // namespace quillane
