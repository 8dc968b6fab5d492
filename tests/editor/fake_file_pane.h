#pragma once
#include <string>
#include <vector>

#include "editor/file_pane_view.h"

namespace quillane::testing {

// The file pane as a folder and a selected name, recording what it is told.
class FakeFilePane : public FilePaneView {
public:
    std::string folder() const override { return folderPath; }
    std::string selectedName() const override { return selected; }
    void setFilter(const std::string& patternList) override { filters.push_back(patternList); }
    void refresh() override { ++refreshes; }
    void showFolder(const std::string& folder) override { folderPath = folder; }

    std::string folderPath = "/";
    std::string selected;
    std::vector<std::string> filters;
    int refreshes = 0;
};

}  // namespace quillane::testing
