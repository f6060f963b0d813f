/*
 * Gives a test its own directory under gtest's temp path. The process id and a per-process counter
 * form the name, so test programs running side by side and several folders in one test do not
 * share files.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace app {

// A fresh folder for one test, removed afterwards; files are written relative to it.
class TestFolder {
public:
    TestFolder() {
        static std::atomic<int> counter = 0;
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("ld-app-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() { std::filesystem::remove_all(path_); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string Path(const std::string& relative = {}) const {
        return relative.empty() ? path_.string() : (path_ / relative).string();
    }
    std::string Write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path file = path_ / relative;
        // An ofstream does not create missing directories; without this a nested `relative` would
        // fail to open and the content would be lost silently.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace app
