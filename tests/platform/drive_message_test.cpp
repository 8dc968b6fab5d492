/*
 * Checks that DriveFailureMessage maps a system error text to a user message, with ENOENT,
 * ENOMEDIUM and empty text all giving "Drive not ready."
 */
#include "platform/drive_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace quillane {
namespace {

TEST(DriveFailureMessage, ByTheSystemsReason) {
    EXPECT_EQ(DriveFailureMessage(std::strerror(EIO)), "Drive I/O error.");
    EXPECT_EQ(DriveFailureMessage(std::strerror(EACCES)), "Permission denied.");
    // The reason still matches after a "path: " prefix, as in a system error line.
    EXPECT_EQ(DriveFailureMessage(std::string("/media/cd: ") + std::strerror(EPERM)), "Permission denied.");
    EXPECT_EQ(DriveFailureMessage(std::strerror(ENOENT)), "Drive not ready.");
    EXPECT_EQ(DriveFailureMessage(std::strerror(ENOMEDIUM)), "Drive not ready.");
    EXPECT_EQ(DriveFailureMessage(""), "Drive not ready.");
}

}  // namespace
}  // namespace quillane
