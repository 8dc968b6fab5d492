/*
 * Runs commands so that no exception escapes, and keeps the table of command handlers by name.
 * RunGuarded runs a step and turns any exception into a message box through ReasonOf. CommandTable
 * is a std::map from names to handlers: add() refuses duplicates, replace() requires an existing
 * entry, and run() looks up a name and runs its handler through RunGuarded.
 */
#include "context/command_table.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "context/app_context.h"

namespace quillane {

namespace {

// Rethrows the stored exception to sort it: bad_alloc gets the system's ENOMEM text instead of
// what(), and anything not derived from std::exception gets "Unknown error".
std::string ReasonOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return std::strerror(ENOMEM);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

bool RunGuarded(AppContext& ctx, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (...) {
        // Captured inside the catch, while the exception is still being handled.
        std::exception_ptr failure = std::current_exception();
        // Showing the message needs memory too; whatever happens there stays here.
        try {
            // Busy is cleared before the message box so the pointer is normal while the box is up.
            ctx.shell().setBusy(false);
            ctx.messages().show({.title = "Quillane",
                                 .text = "The command could not be completed.\n\n" + ReasonOf(failure),
                                 .icon = MessageIcon::Exclamation});
        } catch (...) {
        }
        return false;
    }
}

void CommandTable::add(const std::string& name, CommandHandler handler) {
    // emplace never overwrites; its .second is false when the name already exists.
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::logic_error("command registered twice: " + name);
}

void CommandTable::replace(const std::string& name, CommandHandler handler) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) throw std::logic_error("no command to replace: " + name);
    it->second = std::move(handler);
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    out.reserve(handlers_.size());
    // std::map iterates in key order, so the names come out sorted.
    for (const auto& entry : handlers_) out.push_back(entry.first);
    return out;
}

bool CommandTable::run(const std::string& name, AppContext& ctx, DocumentView* target) const {
    const CommandHandler* h = find(name);
    if (!h) return false;
    // Returns true for a known name even when its handler threw; RunGuarded's result is not passed
    // on.
    RunGuarded(ctx, [&] { (*h)(ctx, target); });
    return true;
}

}  // namespace quillane
