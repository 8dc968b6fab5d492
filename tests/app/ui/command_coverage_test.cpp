// Every menu item runs a command of the program's table, unless its feature
// is declared as not built yet; and nothing in the table is out of reach.
#include <QTest>
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/not_yet_built.h"
#include "support/ui_test_app.h"
#include "editor/menu_tree.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// The places a person chooses commands from, each with the names of its
// items. The toolbar's buttons join as a surface of their own.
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

std::vector<Surface> Surfaces() {
    return {{"document window menu", ItemsOf(DocumentMenuTree())}, {"main window menu", ItemsOf(MainMenuTree())}};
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
    // Until the toolbar's buttons are declared, a name of the form
    // "SSCommand<n>" or "SSCommand<n>(<i>)" counts as a button.
    void everyCommandIsReachable() {
        UiTestApp app;
        std::set<std::string> items;
        for (const Surface& surface : Surfaces()) items.insert(surface.items.begin(), surface.items.end());
        const std::regex button(R"(SSCommand\d+(\(\d+\))?)");
        for (const std::string& name : app.commands.names())
            QVERIFY2(items.count(name) || std::regex_match(name, button), (name + " is not an item").c_str());
    }
};

QTEST_MAIN(CommandCoverageTest)
#include "command_coverage_test.moc"
