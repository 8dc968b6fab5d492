#pragma once
#include <optional>
#include <string>

#include "site/page_wizard_steps.h"

namespace quillane {

struct AppContext;

// The page wizard's state while its window is open: the step on show (1 to
// 8) and which insert buttons have done their work. Every opening starts
// again at step 1 with nothing inserted.
class PageWizard {
public:
    int step() const { return step_; }
    const WizardStep& current() const { return WizardSteps()[static_cast<std::size_t>(step_ - 1)]; }
    bool canGoBack() const { return step_ > 1; }
    bool canGoForward() const { return step_ < kWizardStepCount; }
    void next() {
        if (canGoForward()) ++step_;
    }
    void previous() {
        if (canGoBack()) --step_;
    }

    // An inserted element's button stays disabled while the window is open.
    bool inserted(WizardElement element) const { return (done_ & WizardBit(element)) != 0; }
    bool ready(WizardElement element) const {
        const unsigned needs = WizardButton(element).needs;
        return (done_ & needs) == needs;
    }
    void markInserted(WizardElement element) { done_ |= WizardBit(element); }

private:
    int step_ = 1;
    unsigned done_ = 0;
};

// An insert button pressed: with what it needs inserted, the element goes
// into the active document at the caret (the HTML button replaces the whole
// text) and the button counts as done. Otherwise nothing changes, the
// button's message is shown and the result names the box that gets the
// keyboard ("" for none). std::nullopt after an insert.
std::optional<std::string> PressWizardInsert(AppContext& ctx, PageWizard& wizard, WizardElement element,
                                             const WizardFields& fields);

// The image step's browse button: a file chosen from the last image folder
// (which the wizard leaves as it is), as the reference to write into the
// image box. std::nullopt after Cancel, which leaves the box as it was.
std::optional<std::string> BrowseWizardImage(AppContext& ctx);

// Web Wizard from a menu: a new document, then the wizard over it.
void OpenWebWizard(AppContext& ctx);

}  // namespace quillane
