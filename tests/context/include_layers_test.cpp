// The layers of the source tree, lowest first: platform and text; the
// context every command works on (which holds each subsystem's state struct);
// the subsystems editor, builders, makers and site, which use each other
// (Edit Tag reopens the builders' dialogs, the builders insert through the
// editor); the shell in app. A file includes only from its own layer and the
// ones below, so that nothing reaches up into the shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(TEST_DATA_DIR) / ".." / ".." / "src";

// The folders a folder's files may include from.
struct Layer {
    const char* folder;
    std::vector<std::string> allowed;
};

#define SUBSYSTEMS "editor/", "builders/", "makers/", "site/"
const Layer kLayers[] = {
    {"platform", {"platform/", "text/"}},
    {"text", {"text/", "platform/"}},
    {"context",
     {"context/", "platform/", "text/", "editor/editor_state.h", "editor/document_view.h", "editor/document.h",
      "editor/find_state.h", "builders/builder_state.h", "makers/maker_state.h", "site/site_state.h"}},
    {"editor", {SUBSYSTEMS, "context/", "platform/", "text/"}},
    {"builders", {SUBSYSTEMS, "context/", "platform/", "text/"}},
    {"makers", {SUBSYSTEMS, "context/", "platform/", "text/"}},
    {"site", {SUBSYSTEMS, "context/", "platform/", "text/"}},
};
#undef SUBSYSTEMS

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string prefix = "#include \"";
        if (line.rfind(prefix, 0) != 0) continue;
        auto end = line.find('"', prefix.size());
        if (end != std::string::npos) names.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return names;
}

TEST(IncludeLayersTest, NoFileIncludesFromALayerAboveIts) {
    ASSERT_TRUE(fs::is_directory(kSource)) << kSource;
    for (const Layer& layer : kLayers) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / layer.folder)) {
            if (!entry.is_regular_file()) continue;
            for (const std::string& name : QuotedIncludes(entry.path())) {
                bool ok = false;
                for (const std::string& allowed : layer.allowed) ok = ok || name.rfind(allowed, 0) == 0;
                EXPECT_TRUE(ok) << entry.path().lexically_relative(kSource).string() << " includes " << name;
            }
        }
    }
}

}  // namespace
