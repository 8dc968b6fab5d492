#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quillane {

struct AppContext;
class DocumentView;

// A command acts on the program and on the window whose menu was used (may be
// nullptr for the main window's own menu).
using CommandHandler = std::function<void(AppContext&, DocumentView*)>;

// Runs a command, or a step of the start, so that no exception leaves it:
// the failure is shown ("The command could not be completed." and the
// reason), the hourglass pointer goes back to normal and every window stays
// as the step left it. False after a failure.
bool RunGuarded(AppContext& ctx, const std::function<void()>& step);

// Every command, by the name of its menu item or toolbar button: menus build
// their items from it (an item without a command is shown disabled) and the
// toolbar runs its buttons through run() by the same names. Each name is
// registered once, with the name written out beside its handler, so that a
// search for "mnuTableMaker" finds the line that says what runs. Every menu
// item must have a command unless it is listed in kNotYetBuilt
// (app/not_yet_built.h); a test holds the menus to that.
class CommandTable {
public:
    // Registers a new name. A name that is already registered is a fault of
    // the program (two handlers would compete by registration order), so it
    // throws std::logic_error naming it.
    void add(const std::string& name, CommandHandler handler);
    // Puts a handler in place of a registered one, for a layer that builds a
    // fuller command on a simpler one (the dialogs of Edit Tag). Throws
    // std::logic_error if nothing by that name is registered.
    void replace(const std::string& name, CommandHandler handler);

    const CommandHandler* find(const std::string& name) const {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }
    bool has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Every registered name, sorted.
    std::vector<std::string> names() const;
    // Runs a command through RunGuarded with the window it acts on (nullptr:
    // the active document, as the toolbar and the main window's own menu
    // have it); false if there is none by that name.
    bool run(const std::string& name, AppContext& ctx, DocumentView* target) const;

private:
    std::map<std::string, CommandHandler> handlers_;
};

}  // namespace quillane
