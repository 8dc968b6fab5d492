#pragma once
#include <string>
#include <string_view>

namespace quillane {

// A report written as it grows: lines are gathered and handed to the system
// in large pieces, so that a report of a large site is never held whole.
// After the first failure nothing more is written and error() says why.
class ReportFile {
public:
    ReportFile() = default;
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Creates or empties the file. False on failure.
    bool create(const std::string& path);
    // Adds `text` and a CR LF.
    void line(std::string_view text);
    // Writes what is gathered and closes the file. False if any write failed.
    bool close();

    const std::string& error() const { return error_; }

private:
    void flush();
    int fd_ = -1;
    std::string buffer_;
    std::string error_;
};

}  // namespace quillane
