#include "app/daily_tip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/scoped_environment.h"
#include "app/settings/file_settings_backend.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::MemorySettings;
using testing::ScratchFolder;

// Twenty-one numbered lines: line 20 and later are never shown.
std::string NumberedTips(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "tip " + std::to_string(i) + "\r\n";
    return text;
}

class DailyTipTest : public ::testing::Test {
protected:
    void writeTips(const std::string& bytes) {
        std::ofstream out(tips, std::ios::binary);
        out << bytes;
    }
    std::string counter() const { return store.get("Miscellaneous", "DailyTipNumber", "(none)"); }

    ScratchFolder folder;
    std::string tips = (folder.path() / "tips.txt").string();
    MemorySettings store;
};

// Over a settings file on disk, as the program keeps it: nineteen starts show
// tips 1 to 19, the twentieth tip 1 again.
TEST_F(DailyTipTest, TheCounterWrapsAfterNineteenTipsInTheSettingsFile) {
    writeTips(NumberedTips(21));
    const std::string settingsPath = (folder.path() / "Quillane.ini").string();
    for (int start = 1; start <= 40; ++start) {
        FileSettingsBackend file(settingsPath);  // each start reads the file afresh
        const int expected = (start - 1) % 19 + 1;
        EXPECT_EQ(TakeDailyTip(file, tips), "tip " + std::to_string(expected)) << "start " << start;
    }
    FileSettingsBackend file(settingsPath);
    EXPECT_EQ(file.get("Miscellaneous", "DailyTipNumber", ""), "3");
}

TEST_F(DailyTipTest, StoredNineteenShowsTheLastTipThenTwentyStartsAgain) {
    writeTips(NumberedTips(21));
    store.put("Miscellaneous", "DailyTipNumber", "19");
    EXPECT_EQ(TakeDailyTip(store, tips), "tip 19");
    EXPECT_EQ(counter(), "20");
    EXPECT_EQ(TakeDailyTip(store, tips), "tip 1");
    EXPECT_EQ(counter(), "2");
}

struct CounterCase {
    const char* stored;  // nullptr: nothing stored
    const char* tip;
    const char* next;
};

TEST_F(DailyTipTest, StoredCounters) {
    writeTips(NumberedTips(21));
    const CounterCase cases[] = {
        {nullptr, "tip 1", "2"},
        {"1", "tip 1", "2"},
        {" 7", "tip 7", "8"},
        {"20", "tip 1", "2"},
        // Past the last tip, as a hand-edited file may leave it: tip 1 again
        // rather than the same last line for ever.
        {"25", "tip 1", "2"},
        {"99999999999999999999", "tip 1", "2"},
        // Not a number: no tip, and tip 1 next.
        {"", "", "1"},
        {"abc", "", "1"},
        {"0", "", "1"},
        {"-4", "", "1"},
        // Leading digits count, as in the settings' other numbers.
        {"3rd", "tip 3", "4"},
    };
    for (const CounterCase& c : cases) {
        store.values.clear();
        if (c.stored) store.put("Miscellaneous", "DailyTipNumber", c.stored);
        EXPECT_EQ(TakeDailyTip(store, tips), c.tip) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(counter(), c.next) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(DailyTipTest, AMissingFileGivesNoTipAndTheCounterStillAdvances) {
    store.put("Miscellaneous", "DailyTipNumber", "5");
    EXPECT_EQ(TakeDailyTip(store, tips), "");
    EXPECT_EQ(counter(), "6");
}

TEST_F(DailyTipTest, AShortFileShowsItsLastLine) {
    writeTips("one\ntwo\nthree");  // UNIX line ends, none after the last line
    store.put("Miscellaneous", "DailyTipNumber", "9");
    EXPECT_EQ(TakeDailyTip(store, tips), "three");
    EXPECT_EQ(counter(), "10");
    writeTips("");
    EXPECT_EQ(TakeDailyTip(store, tips), "");
    EXPECT_EQ(counter(), "11");
}

TEST_F(DailyTipTest, TickingTheBoxTurnsTheTipOff) {
    DailyTipClosed(store, false);
    EXPECT_FALSE(store.has("Miscellaneous", "TipOfTheDay"));
    DailyTipClosed(store, true);
    EXPECT_EQ(store.get("Miscellaneous", "TipOfTheDay", ""), "off");
}

// The shipped tips: nineteen of them, each one short line of its own.
TEST(ShippedTips, NineteenShortDistinctTips) {
    std::ifstream in(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "resources/tips.txt",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::string line;
    std::set<std::string> seen;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
        EXPECT_FALSE(line.empty()) << "line " << count;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << count;
        EXPECT_LE(line.size(), 200u) << line;
        EXPECT_TRUE(seen.insert(line).second) << line;
    }
    EXPECT_EQ(count, kDailyTipCount);
}

}  // namespace
}  // namespace quillane
