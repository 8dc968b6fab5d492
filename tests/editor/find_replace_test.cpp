/*
 * Tests the find and replace commands against a fake application that has one document window and
 * records every call to the Find and Replace dialogs. The first tests drive the public functions
 * one at a time, such as `OpenFindDialog`, `FindDialogFind`, `ReplaceDialogReplace` and
 * `ReplaceDialogReplaceAll`. They check the selection, the messages shown, the dialog calls and
 * the shared `FindState` afterwards. The later tests build a simple step-by-step model, `Literal`,
 * and run thousands of seeded random cases through both the model and the real code. After every
 * step they require the same text, selection, messages and state from both.
 */
#include "editor/find_replace.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "context/command_table.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

// The two dialogs as the search drives them, recorded.
struct RecordingSearchDialogs : SearchDialogs {
    // Each call is stored as its name, a colon and the dialog text, so a whole sequence can be
    // compared with one vector equality.
    void showFind(const std::string& text) override { calls.push_back("showFind:" + text); }
    // The replacement-first flag is added as a third field only when it is set, which keeps the
    // common case as short as `showReplace:text`.
    void showReplace(const std::string& text, bool replacementFirst) override {
        calls.push_back("showReplace:" + text + (replacementFirst ? ":replacementFirst" : ""));
    }
    void hideReplace() override { calls.push_back("hideReplace"); }
    void closeAll() override { calls.push_back("closeAll"); }
    void bringToFront() override { calls.push_back("bringToFront"); }
    // Calls in the order they were made; the tests compare either the whole list or only its last
    // entry.
    std::vector<std::string> calls;
};

// Every test starts with one open document window, and the search state points at the recording
// dialogs so that no real dialog is involved.
class FindReplaceTest : public ::testing::Test {
protected:
    FindReplaceTest() {
        app.shell.createDocumentWindow(1);
        app.ctx.editor.search.dialogs = &dialogs;
    }
    // Clearing the undo buffer after loading the text means each later `canUndo` check sees only
    // what the command under test did.
    void setText(const std::string& text, std::size_t caret = 0, std::size_t length = 0) {
        app.editor().setText(text);
        app.editor().emptyUndoBuffer();
        select(caret, length);
    }
    void select(std::size_t start, std::size_t length) {
        app.editor().setSelStart(start);
        app.editor().setSelLength(length);
    }
    std::pair<std::size_t, std::size_t> selection() { return {app.editor().selStart(), app.editor().selLength()}; }
    std::vector<std::string> messages() { return app.messages.texts(); }
    FindState& state() { return app.ctx.editor.search; }

    TestApp app;
    RecordingSearchDialogs dialogs;
};

using Sel = std::pair<std::size_t, std::size_t>;

// No wrap: the third search for "ab" in "abab" fails, and the selection stays on the second match
// at 2 instead of returning to 0.
TEST_F(FindReplaceTest, FindDownSelectsEachMatchThenReportsTheEndWithoutWrapping) {
    setText("abab");
    OpenFindDialog(app.ctx);
    // With no selection and no earlier search text, the Find dialog opens empty.
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"showFind:"});

    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(0, 2));
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(2, 2));
    EXPECT_TRUE(messages().empty());

    // A failed search both reports and closes the dialogs, and it leaves `notFound` set for the
    // next call to see.
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(2, 2));  // unchanged
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});
    EXPECT_EQ(dialogs.calls.back(), "closeAll");
    EXPECT_TRUE(state().notFound);
    EXPECT_EQ(state().lastFindText, "ab");
    // At least one focus per search, since there are three `FindDialogFind` calls.
    EXPECT_GE(app.editor().focusCount, 3);
}

// Opening the dialog starts a new search, so the first search starts at the selection start (3)
// instead of skipping past it, and the selected "ab" is found first.
TEST_F(FindReplaceTest, ASelectionPrefillsTheDialogAndIsFoundFirst) {
    setText("xx ab ab", 3, 2);
    OpenFindDialog(app.ctx);
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"showFind:ab"});
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(3, 2));
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(6, 2));
}

// The first open has no selection, so it shows `lastFindText`; the second, with "b" selected,
// shows the selection and asks for the replacement field first.
TEST_F(FindReplaceTest, WithoutASelectionTheDialogShowsTheLastText) {
    setText("abc");
    state().lastFindText = "bc";
    OpenReplaceDialog(app.ctx);
    select(1, 1);
    OpenReplaceDialog(app.ctx);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"showReplace:bc", "showReplace:b:replacementFirst"}));
    EXPECT_TRUE(state().newSearch);
}

// In the upward walk from caret 8, the first match considered starts at 6, which is two before the
// caret. After each match the next search starts one after that match, so from 6 the candidates
// are 5, 4 and then 3.
TEST_F(FindReplaceTest, UpwardSearchStartsTwoBeforeTheCaretThenBeforeEachMatch) {
    setText("ab ab ab", 8);
    OpenFindDialog(app.ctx);
    // Zero selects the upward direction.
    SetSearchDirection(app.ctx, 0);
    std::vector<std::size_t> found;
    for (int i = 0; i < 3; ++i) {
        FindDialogFind(app.ctx, "ab");
        found.push_back(app.editor().selStart());
    }
    EXPECT_EQ(found, (std::vector<std::size_t>{6, 3, 0}));
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});

    // A one-character match right before the caret is not found.
    setText("xa", 2);
    // With the caret at 2 in "xa", the only candidate start is 0, so the "a" at 1 is never tested
    // and a second finished message follows.
    state().newSearch = true;
    FindDialogFind(app.ctx, "a");
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_EQ(selection(), Sel(2, 0));
}

// Each row searches "BODY" until `notFound`. Without Match Case all three spellings match; with it
// only the upper-case one at 10 matches.
TEST_F(FindReplaceTest, CaseRule) {
    struct Row {
        bool matchCase;
        std::vector<std::size_t> found;
    };
    const Row rows[] = {{false, {0, 5, 10}}, {true, {10}}};
    for (const Row& r : rows) {
        setText("body Body BODY");
        state().newSearch = true;
        state().matchCase = r.matchCase;
        std::vector<std::size_t> found;
        while (FindDialogFind(app.ctx, "BODY"), !state().notFound) found.push_back(app.editor().selStart());
        EXPECT_EQ(found, r.found) << r.matchCase;
    }
}

// The first search leaves `lastFoundPosition` at 0. Moving the caret to 7 makes the selection
// start differ from it, so the search starts at 7 with no skip and finds the match at 9, not at 3.
TEST_F(FindReplaceTest, TheSearchStartsAtTheCaretOnceTheUserMovesIt) {
    setText("ab ab ab ab");
    state().newSearch = true;
    FindDialogFind(app.ctx, "ab");
    EXPECT_EQ(selection(), Sel(0, 2));
    select(7, 0);
    FindNextCommand(app.ctx);
    EXPECT_EQ(selection(), Sel(9, 2));
}

// Runs the command through the command table by its menu name, as a menu click would.
TEST_F(FindReplaceTest, FindNextSearchesAgainOrOpensTheDialog) {
    CommandTable table;
    RegisterFindCommands(table);
    setText("a a");
    // With an empty `findWhat` the command has nothing to search for, so it opens the Find dialog
    // and marks a new search.
    table.run("mnuSFindNext", app.ctx, app.active());
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"showFind:"});
    EXPECT_TRUE(state().newSearch);

    // Once a text is set, the same command searches: the first search starts at 0 because
    // `newSearch` is set, and the second continues past that match.
    state().findWhat = "a";
    table.run("mnuSFindNext", app.ctx, app.active());
    EXPECT_EQ(selection(), Sel(0, 1));
    table.run("mnuSFindNext", app.ctx, app.active());
    EXPECT_EQ(selection(), Sel(2, 1));
}

// The matches sit at 40000, 40004 and 40008 behind 40000 dots, so every position checked and
// stored is above 40000.
TEST_F(FindReplaceTest, PositionsPastTheSixteenBitRangeKeepTheSearchMoving) {
    std::string text(40000, '.');
    text += "<P>.<P>.<P>";
    // The caret at 39990 lies before the first match, so the first search reaches it.
    setText(text, 39990);
    state().findWhat = "<P>";
    std::vector<std::size_t> found;
    for (int i = 0; i < 3; ++i) {
        FindNextCommand(app.ctx);
        found.push_back(app.editor().selStart());
    }
    EXPECT_EQ(found, (std::vector<std::size_t>{40000, 40004, 40008}));
    FindNextCommand(app.ctx);
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});
}

// From caret 30, which is inside `</BODY>`, nothing lies forward. The backward search finds
// `</HEAD>` at 12 with length 7 and leaves the direction set to up.
TEST_F(FindReplaceTest, SilentTargetsSelectOrDoNothing) {
    setText("<HTML><HEAD></HEAD><BODY></BODY>", 30);
    EXPECT_TRUE(FindSilentlyAround(app.ctx, "</HEAD>"));  // backward, after nothing forward
    EXPECT_EQ(selection(), Sel(12, 7));
    EXPECT_FALSE(state().searchDown);

    // A silent search that finds nothing changes nothing: the selection, messages, dialogs and
    // `notFound` all stay as they were.
    setText("<P>no head</P>", 5, 2);
    EXPECT_FALSE(FindSilentlyAround(app.ctx, "</HEAD>"));
    EXPECT_EQ(selection(), Sel(5, 2));
    EXPECT_FALSE(FindSilently(app.ctx, "<BODY", true));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(state().notFound);

    // The comparison with the silent texts is exact: any other text reports.
    state().findWhat = "<body";
    FindText(app.ctx);
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});

    // Without Match Case a silent search ignores case like any other.
    setText("<html><body>", 0);
    state().matchCase = false;
    EXPECT_TRUE(FindSilently(app.ctx, "<BODY", true));
    EXPECT_EQ(selection(), Sel(6, 5));
}

// Each call alternates. A call with no match selected selects the next match; a call with a match
// selected replaces it and leaves the caret after "bc" without searching again.
TEST_F(FindReplaceTest, ReplaceAlternatesBetweenFindingAndReplacing) {
    setText("a-a");
    state().newSearch = true;
    ReplaceDialogReplace(app.ctx, "a", "bc");
    EXPECT_EQ(selection(), Sel(0, 1));
    // "a" at 0 becomes "bc", so the caret sits at 2 with nothing selected.
    ReplaceDialogReplace(app.ctx, "a", "bc");
    EXPECT_EQ(app.editor().text(), "bc-a");
    EXPECT_EQ(selection(), Sel(2, 0));
    // The second "a", now at 3 after the longer replacement, is selected by the next call.
    ReplaceDialogReplace(app.ctx, "a", "bc");
    EXPECT_EQ(selection(), Sel(3, 1));
    ReplaceDialogReplace(app.ctx, "a", "bc");
    EXPECT_EQ(app.editor().text(), "bc-bc");
    ReplaceDialogReplace(app.ctx, "a", "bc");
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});
    EXPECT_EQ(state().lastFindText, "a");
}

// Three replacements in one call: the text, the count message and the cleanup of the state are
// checked first, and then a single undo must restore all three.
TEST_F(FindReplaceTest, ReplaceAllCountsInOneUndoStep) {
    setText("aaa");
    state().newSearch = true;
    ReplaceDialogReplaceAll(app.ctx, "a", "b");
    EXPECT_EQ(app.editor().text(), "bbb");
    // The completion message holds two spaces before the count, and its title is empty.
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Quillane has completed searching the document.  A total of  3 replacements were made"});
    EXPECT_EQ(app.messages.shown[0].title, "");
    EXPECT_EQ(selection(), Sel(3, 0));
    // The Replace dialog is hidden before the work, and `closeAll` is called twice during the run.
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"hideReplace", "closeAll", "closeAll"}));
    EXPECT_EQ(state().replaceCount, 0u);
    EXPECT_FALSE(state().notFound);
    EXPECT_EQ(state().findWhat, "a");
    EXPECT_EQ(state().lastFindText, "a");

    // One undo restores the whole text, and nothing else is left to undo.
    app.editor().undo();
    EXPECT_EQ(app.editor().text(), "aaa");
    EXPECT_FALSE(app.editor().canUndo());
}

// A Replace All with no match reports the plain finished message and edits nothing, so the
// selection stays at (1, 1) and there is no undo step.
TEST_F(FindReplaceTest, ReplaceAllWithoutAMatchLeavesTheSelection) {
    setText("abc", 1, 1);
    ReplaceDialogReplaceAll(app.ctx, "x", "y");
    EXPECT_EQ(app.editor().text(), "abc");
    EXPECT_EQ(selection(), Sel(1, 1));
    EXPECT_EQ(messages(), std::vector<std::string>{kFinishedSearching});
    EXPECT_FALSE(app.editor().canUndo());
}

// Each row gives the caret, the direction and the expected count. A downward run starts at the
// caret. An upward run first tests two before the caret, which is why the "a" at 4 in the second
// row is kept. Text inserted by a replacement is not searched again, so "a" becomes "aa" only
// twice.
TEST_F(FindReplaceTest, ReplaceAllStartsAtTheCaretAndEnds) {
    struct Row {
        std::string text;
        std::size_t caret;
        bool down;
        std::string find, with, expected;
        std::size_t count;
    };
    const Row rows[] = {
        {"a a a", 2, true, "a", "aa", "a aa aa", 2},
        {"a a a", 5, false, "a", "aa", "aa aa a", 2},  // the last "a" is right before the caret
        {"xAxax", 0, true, "a", "ba", "xbaxbax", 2},
        {"<BODY><BODY>", 0, true, "<BODY", "<BODY", "<BODY><BODY>", 2},
    };
    // The messages are cleared for each row so that each row sees only its own completion message.
    for (const Row& r : rows) {
        setText(r.text, r.caret);
        app.messages.shown.clear();
        state().newSearch = true;
        state().searchDown = r.down;
        ReplaceDialogReplaceAll(app.ctx, r.find, r.with);
        EXPECT_EQ(app.editor().text(), r.expected) << r.text;
        EXPECT_EQ(messages(), std::vector<std::string>{ReplaceAllCompletionMessage(r.count)}) << r.text;
    }
}

// A `notFound` left by an earlier failed search does not stop Replace All from searching and
// replacing.
TEST_F(FindReplaceTest, ReplaceAllAfterAFailedSearchStillReplaces) {
    setText("xa");
    state().newSearch = true;
    FindDialogFind(app.ctx, "zz");
    ASSERT_TRUE(state().notFound);
    ReplaceDialogReplaceAll(app.ctx, "a", "b");
    EXPECT_EQ(app.editor().text(), "xb");
}

// Cancel stores the dialog's text and case setting for a later Find Next. An empty text is stored
// as empty, and `lastFindText` is also empty.
TEST_F(FindReplaceTest, CancelKeepsTheTextAndCaseForFindNext) {
    FindDialogCancel(app.ctx, "abc", true);
    EXPECT_EQ(state().findWhat, "abc");
    EXPECT_TRUE(state().matchCase);
    ReplaceDialogCancel(app.ctx, "", false);
    EXPECT_EQ(state().findWhat, "");
    EXPECT_FALSE(state().matchCase);
    EXPECT_EQ(state().lastFindText, "");
}

// Loading the dialog resets the direction to down, whatever it was before.
TEST_F(FindReplaceTest, DialogEvents) {
    state().searchDown = false;
    OnSearchDialogLoaded(app.ctx);
    EXPECT_TRUE(state().searchDown);
    SetSearchDirection(app.ctx, 0);
    EXPECT_FALSE(state().searchDown);
    SetMatchCase(app.ctx, true);
    EXPECT_TRUE(state().matchCase);

    // Moving the mouse over the search dialog clears the Help panel of the status bar.
    app.shell.status[StatusPanel::Help] = "Press F1 for Help";
    OnSearchDialogMouseMove(app.ctx);
    EXPECT_EQ(app.shell.status[StatusPanel::Help], "");

    OnEditorFocusedForSearch(app.ctx);
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"bringToFront"});
}

// Without a document window, the searches and replaces return without messages and leave
// `notFound` clear, but the Find dialog still opens, prefilled with "a".
TEST(FindReplaceWithoutDocument, EverythingFailsSilently) {
    TestApp app;
    RecordingSearchDialogs dialogs;
    app.ctx.editor.search.dialogs = &dialogs;
    app.ctx.editor.search.findWhat = "a";
    EXPECT_FALSE(FindText(app.ctx));
    FindNextCommand(app.ctx);
    ReplaceDialogReplace(app.ctx, "a", "b");
    ReplaceDialogReplaceAll(app.ctx, "a", "b");
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_FALSE(app.ctx.editor.search.notFound);
    OpenFindDialog(app.ctx);
    EXPECT_EQ(dialogs.calls.back(), "showFind:a");
}

// ---------------------------------------------------------------------------
// The search as first described, step by step: the whole text upper-cased
// for every search, Replace All as a loop of searches and replacements. The
// one addition is the rule that makes an upward Replace All end: after a
// replacement the next search begins just before the inserted text.

struct Literal {
    // Text, selection and search state of the model; `messages` collects what the real code would
    // show, in order.
    std::string text;
    std::size_t selStart = 0, selLength = 0;
    FindState s;
    std::vector<std::string> messages;

    // Only ASCII letters change case, so other bytes compare unchanged.
    static std::string upper(std::string t) {
        for (char& c : t)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return t;
    }

    // startOverride: the search start of the upward Replace All rule.
    bool findText(long startOverride = -1) {
        s.notFound = false;
        // Staying on the last match (the selection start equals `lastFoundPosition`) moves the
        // start one forward so that the same match is not found again, unless a new search starts
        // at the caret itself.
        long offset = selStart == s.lastFoundPosition ? 1 : 0;
        if (s.newSearch) offset = 0;
        long start = static_cast<long>(selStart) + offset;
        if (startOverride >= 0) start = startOverride;
        std::string F = s.matchCase ? s.findWhat : upper(s.findWhat);
        std::string T = s.matchCase ? text : upper(text);
        long found = -1;
        if (s.searchDown) {
            // A start past the end finds nothing, and an empty search text is never a match even
            // though `find` returns the start.
            std::size_t p = static_cast<std::size_t>(start) <= T.size() ? T.find(F, start) : std::string::npos;
            if (p != std::string::npos && !F.empty()) found = static_cast<long>(p);
        } else {
            // `p` is 1-based, and a candidate starts at `p - 1`, so from start `s` the first start
            // tested is `s - 2`. For example, with `s` equal to 8 the candidates are 6, 5, …, 0. A
            // match that would run past the end is only compared as a shorter substring, so it
            // cannot be equal.
            for (long p = start - 1; p >= 1; --p)  // 1-based
                if (T.substr(p - 1, F.size()) == F) {
                    found = p - 1;
                    break;
                }
        }
        if (found >= 0) {
            selStart = found;
            selLength = F.size();
        } else if (!IsSilentSearchTarget(s.findWhat)) {
            s.notFound = true;
            messages.push_back(s.replaceCount == 0 ? std::string(kFinishedSearching) : s.completionMessage);
        }
        // This is set even after a failure, so the next search compares the caret with where the
        // last search left it.
        s.lastFoundPosition = selStart;
        s.newSearch = false;
        return found >= 0;
    }

    // Replaces the selection and leaves an empty selection after the inserted text, as the editor
    // does.
    void setSelText(const std::string& r) {
        text.replace(selStart, selLength, r);
        selStart += r.size();
        selLength = 0;
    }

    // Sets both `findWhat` and `lastFindText`, then loops search and replacement until a search
    // reports not found; `guard` caps the loop at 10000 rounds.
    void replaceAll(const std::string& find, const std::string& with) {
        s.replaceCount = 0;
        s.findWhat = s.lastFindText = find;
        long override = -1;
        for (int guard = 0; s.notFound != 1 && guard < 10000; ++guard) {
            if (findText(override)) {
                s.replaceCount++;
                s.completionMessage = "Quillane has completed searching the document.  A total of  " +
                                      std::to_string(s.replaceCount) + " replacements were made";
                std::size_t matchStart = selStart;
                setSelText(with);
                // Upward only: the next search gets a start of `matchStart + 1`, so its first
                // candidate is `matchStart - 1`, just before the inserted text. For example, in "a
                // a a" from caret 5, the match at 2 gives start 3, which then finds 0.
                if (!s.searchDown) override = static_cast<long>(matchStart) + 1;
            }
        }
        // After the run, the count and the not-found flag are reset, so a later search starts
        // clean.
        s.replaceCount = 0;
        s.notFound = false;
    }
};

// The fixed seed makes every random case repeat exactly on each run.
class FindReplaceAgainstLiteral : public FindReplaceTest {
protected:
    std::mt19937 rng{1997};
    // A random length from 0 to `maxLength`, made of the five characters `a`, `A`, `b`, `B` and
    // `.`. This mixes cases and makes matches and near matches common.
    std::string randomText(std::size_t maxLength) {
        static const char letters[] = "aAbB.";
        std::string t(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), ' ');
        for (char& c : t) c = letters[std::uniform_int_distribution<int>(0, 4)(rng)];
        return t;
    }
    std::size_t upTo(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(rng) == 1; }

    // Both start from the same text, selection and search state.
    Literal prepare() {
        // The selection is kept inside the text. `lastFoundPosition` is either the selection
        // start, to continue an earlier search, or a random value up to one past the end.
        Literal lit;
        lit.text = randomText(14);
        lit.selStart = upTo(lit.text.size());
        lit.selLength = upTo(lit.text.size() - lit.selStart);
        lit.s.matchCase = coin();
        lit.s.searchDown = coin();
        lit.s.newSearch = coin();
        lit.s.lastFoundPosition = coin() ? lit.selStart : upTo(lit.text.size() + 1);
        // The same text, selection and flags are copied into the real editor, with old messages
        // cleared and `notFound` cleared on both sides.
        setText(lit.text, lit.selStart, lit.selLength);
        app.messages.shown.clear();
        FindState& s = state();
        s.matchCase = lit.s.matchCase;
        s.searchDown = lit.s.searchDown;
        s.newSearch = lit.s.newSearch;
        s.lastFoundPosition = lit.s.lastFoundPosition;
        s.notFound = false;
        return lit;
    }

    // ASSERT stops at the first difference, and `what` names the round, text and search so that a
    // failing case can be rebuilt.
    void expectSame(const Literal& lit, const std::string& what) {
        ASSERT_EQ(app.editor().text(), lit.text) << what;
        ASSERT_EQ(selection(), Sel(lit.selStart, lit.selLength)) << what;
        ASSERT_EQ(messages(), lit.messages) << what;
        ASSERT_EQ(state().lastFoundPosition, lit.s.lastFoundPosition) << what;
        ASSERT_EQ(state().notFound, lit.s.notFound) << what;
        ASSERT_EQ(state().newSearch, lit.s.newSearch) << what;
        ASSERT_EQ(state().replaceCount, lit.s.replaceCount) << what;
    }
};

// Each of the 20000 rounds compares one Replace All by the model and by the real code from the
// same random start.
TEST_F(FindReplaceAgainstLiteral, ReplaceAllGivesTheSameTextCaretAndMessage) {
    for (int round = 0; round < 20000; ++round) {
        Literal lit = prepare();
        std::string find = randomText(3), with = randomText(3);
        // An empty text is replaced, so the search and replacement texts are never empty.
        if (find.empty()) find = "a";
        if (with.empty()) with = "B";
        std::string what = "round " + std::to_string(round) + " text '" + lit.text + "' find '" + find +
                           "' with '" + with + "' " + (lit.s.searchDown ? "down" : "up") +
                           (lit.s.matchCase ? " case" : "");
        lit.replaceAll(find, with);
        ReplaceDialogReplaceAll(app.ctx, find, with);
        expectSame(lit, what);
    }
}

// Up to six searches in a row per round, stopping once the model reports not found, so both sides
// are compared after every step.
TEST_F(FindReplaceAgainstLiteral, SuccessiveSearchesFindTheSameMatches) {
    for (int round = 0; round < 5000; ++round) {
        Literal lit = prepare();
        std::string find = randomText(3);
        lit.s.findWhat = state().findWhat = find.empty() ? "b" : find;
        std::string what = "round " + std::to_string(round) + " text '" + lit.text + "' find '" + lit.s.findWhat + "'";
        for (int step = 0; step < 6 && !lit.s.notFound; ++step) {
            // On half the rounds the caret moves at the fourth step, on both sides alike, to check
            // that the search restarts at the new caret.
            if (step == 3 && coin()) {  // the user moves the caret
                std::size_t caret = upTo(lit.text.size());
                lit.selStart = caret;
                lit.selLength = 0;
                select(caret, 0);
            }
            lit.findText();
            FindText(app.ctx);
            expectSame(lit, what + " step " + std::to_string(step));
        }
    }
}

}  // namespace
}  // namespace quillane
