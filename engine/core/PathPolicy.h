#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns a path written in data ("Assets/Level/1.json") into a file inside one root folder.
// Only plain relative paths are taken: absolute paths, "scheme://" prefixes and any ".."
// component are refused, so no data file can reach outside its folder. "./" and repeated
// slashes are dropped, so every spelling of a file has one normal form (the cache key).
// The game has two roots: the data folder and the user's folder.
class PathPolicy {
public:
    struct Result {
        std::string relative;  // normal form, relative to the root
        std::string full;      // root joined with the normal form
        std::string error;     // empty when the path was accepted
        explicit operator bool() const { return error.empty(); }
    };

    PathPolicy() = default;
    explicit PathPolicy(std::string root);

    void SetRoot(std::string root);
    const std::string& GetRoot() const { return root_; }

    Result Resolve(std::string_view path) const;

private:
    std::string root_;
};

}  // namespace engine
