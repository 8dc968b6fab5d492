#pragma once
#include <string>
#include <string_view>

namespace quillane {

inline constexpr const char* kDriveIoError = "Drive I/O error.";
inline constexpr const char* kDrivePermissionDenied = "Permission denied.";
inline constexpr const char* kDriveNotReady = "Drive not ready.";

// The message for a drive the folder list could not enter, from the system's
// reason: an input/output error, a refused permission, or else not ready.
std::string DriveFailureMessage(std::string_view reason);

}  // namespace quillane
