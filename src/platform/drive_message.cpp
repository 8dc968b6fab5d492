/*
 * Turns the text of a system error into one of three drive messages, by a case-blind search for
 * the strerror wording of known error codes or for a keyword.
 */
#include "platform/drive_message.h"

#include <cerrno>
#include <cstring>

#include "text/no_case.h"

namespace quillane {

std::string DriveFailureMessage(std::string_view reason) {
    // The reasons come as the system words them (strerror).
    const auto says = [reason](int error) { return FindNoCase(reason, std::strerror(error)) != std::string_view::npos; };
    // I/O is tested before permission, so a reason that names both gives the I/O message.
    if (says(EIO) || FindNoCase(reason, "I/O") != std::string_view::npos) return kDriveIoError;
    if (says(EACCES) || says(EPERM) || FindNoCase(reason, "permission") != std::string_view::npos)
        return kDrivePermissionDenied;
    return kDriveNotReady;
}

}  // namespace quillane
