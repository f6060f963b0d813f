/*
 * Gives a test its own folder on disk, with helpers that take paths relative to it. The
 * constructor makes the folder, Write and Read move whole files in binary mode, and the destructor
 * deletes the tree.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string, which
        // then holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "ld_test_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports filesystem errors without throwing, since a throw
        // leaving a destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(std::string_view relative) const { return (path_ / relative).string(); }
    bool Exists(std::string_view relative) const {
        return std::filesystem::exists(path_ / relative);
    }
    void Write(std::string_view relative, std::string_view text) const {
        // An ofstream does not create missing parent folders.
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }
    std::string Read(std::string_view relative) const {
        std::ostringstream text;
        text << std::ifstream(path_ / relative, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine
