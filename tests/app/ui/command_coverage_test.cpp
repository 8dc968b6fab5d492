// Every menu item runs a command of the program's table, unless its feature
// is declared as not built yet; and nothing in the table is out of reach.
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/not_yet_built.h"
#include "app/toolbar_buttons.h"
#include "support/ui_test_app.h"
#include "editor/menu_tree.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The places a person chooses commands from, each with the names of the
// commands its items run: a menu item runs the command of its own name, a
// toolbar button the one its row names.
struct Surface {
    const char* name;
    std::vector<std::string> items;
};

std::vector<std::string> ItemsOf(const std::vector<MenuItem>& tree) {
    std::vector<std::string> out;
    for (const MenuItem& item : tree)
        if (item.kind == MenuKind::Item) out.push_back(item.name);
    return out;
}

std::vector<std::string> ToolbarCommands() {
    std::vector<std::string> out;
    for (const ToolbarButton& button : ToolbarButtons()) out.emplace_back(button.command);
    return out;
}

std::vector<Surface> Surfaces() {
    return {{"document window menu", ItemsOf(DocumentMenuTree())},
            {"main window menu", ItemsOf(MainMenuTree())},
            {"toolbar", ToolbarCommands()}};
}

bool NotYetBuilt(const std::string& name) {
    return std::find(kNotYetBuilt.begin(), kNotYetBuilt.end(), name) != kNotYetBuilt.end();
}

}  // namespace

class CommandCoverageTest : public QObject {
    Q_OBJECT

private slots:
    // A misspelt name on either side would leave the item disabled without a
    // word; here it fails.
    void everyItemHasACommandOrIsNotBuiltYet() {
        UiTestApp app;
        for (const Surface& surface : Surfaces()) {
            for (const std::string& item : surface.items) {
                const bool handled = app.commands.has(item);
                const std::string where = std::string(surface.name) + ": " + item;
                QVERIFY2(handled || NotYetBuilt(item), (where + " has no command").c_str());
                QVERIFY2(!(handled && NotYetBuilt(item)),
                         (where + " has a command: take it off kNotYetBuilt").c_str());
            }
        }
    }

    // The list names real items only, so that it empties as features land.
    void everyNotYetBuiltNameIsAnItem() {
        std::set<std::string> items;
        for (const Surface& surface : Surfaces()) items.insert(surface.items.begin(), surface.items.end());
        std::set<std::string_view> seen;
        for (std::string_view name : kNotYetBuilt) {
            QVERIFY2(items.count(std::string(name)), qPrintable(QString::fromUtf8(name.data(), name.size())));
            QVERIFY2(seen.insert(name).second, "listed twice");
        }
    }

    // A command no item or button names is a registration under a wrong name.
    void everyCommandIsReachable() {
        UiTestApp app;
        std::set<std::string> items;
        for (const Surface& surface : Surfaces()) items.insert(surface.items.begin(), surface.items.end());
        for (const std::string& name : app.commands.names())
            QVERIFY2(items.count(name), (name + " is run by no item or button").c_str());
    }
};

QTEST_MAIN(CommandCoverageTest)
#include "command_coverage_test.moc"
