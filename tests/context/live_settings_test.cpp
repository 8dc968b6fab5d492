/*
 * Tests the typed readers and writers over the settings store: the beginner table wizard switch,
 * the program paths under "Apps" and the recent files under "Startup", each with the value it
 * reads when nothing is stored.
 */
#include "context/live_settings.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace quillane {
namespace {

using testing::MemorySettings;
using testing::TestApp;

TEST(StoredTableWizardSwitch, ReadsTheBeginnerSwitch) {
    struct Row {
        const char* stored;  // nullptr: not stored
        bool wizard;
    };
    // A missing key and an empty value both turn the wizard on, just like "on"; "off" and "1" turn
    // it off.
    const Row rows[] = {{nullptr, true}, {"on", true}, {"", true}, {"off", false}, {"1", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "(missing)");
        MemorySettings store;
        if (r.stored) store.put("Miscellaneous", "BeginnerTableWizard", r.stored);
        EXPECT_EQ(StoredTableWizardSwitch(store), r.wizard);
    }
}

TEST(StoredProgram, ReadsAndStoresTheAppsSection) {
    TestApp app;
    // With nothing stored by the test, FTPClient reads as "c:\\".
    EXPECT_EQ(StoredProgram(app.store, "FTPClient"), "c:\\");
    struct Row {
        const char* key;
        // Pointer to the Settings field that mirrors the key, so one loop checks all five
        // programs.
        std::string Settings::*mirror;
    };
    const Row rows[] = {{"Browser", &Settings::Browser},         {"Browser2", &Settings::Browser2},
                        {"ImageMapper", &Settings::ImageMapper}, {"FTPClient", &Settings::FTPClient},
                        {"PrinterProgram", &Settings::PrinterProgram}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const std::string program = std::string("/usr/bin/") + r.key;
        // StoreProgram goes through the context: the loop checks both the "Apps" entry in the
        // store and the in-memory settings field.
        StoreProgram(app.ctx, r.key, program);
        EXPECT_EQ(app.store.get("Apps", r.key, ""), program);
        EXPECT_EQ(StoredProgram(app.store, r.key), program);
        EXPECT_EQ(app.ctx.settings.*r.mirror, program);
    }
}

TEST(StoredRecentFile, ReadsAndStoresTheStartupSection) {
    MemorySettings store;
    // An unstored slot reads as "Not Used"; slot n is kept under "RecentFile" plus n, so storing
    // slot 3 leaves slot 2 unstored.
    EXPECT_EQ(StoredRecentFile(store, 1), "Not Used");
    StoreRecentFile(store, 3, "/s/page.htm");
    EXPECT_EQ(store.get("Startup", "RecentFile3", ""), "/s/page.htm");
    EXPECT_EQ(StoredRecentFile(store, 3), "/s/page.htm");
    EXPECT_EQ(StoredRecentFile(store, 2), "Not Used");
}

}  // namespace
}  // namespace quillane
