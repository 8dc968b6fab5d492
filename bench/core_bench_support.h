#pragma once
// What the benchmarks of the core alone need: timing, a scratch folder and
// message boxes that answer at once. No window toolkit.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace quillane::bench::core {

template <typename Run>
double Seconds(Run&& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh folder under /tmp, removed with this object.
struct ScratchFolder {
    ScratchFolder() {
        char pattern[] = "/tmp/quillane_bench_XXXXXX";
        if (::mkdtemp(pattern)) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

struct RecordedMessages : MessageBoxes {
    MessageAnswer show(const MessageRequest& request) override {
        texts.push_back(request.text);
        return MessageAnswer::Ok;
    }
    std::vector<std::string> texts;
};

}  // namespace quillane::bench::core
