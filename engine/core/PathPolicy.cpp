/*
 * Checks a path by its text alone, without touching the disk, and rebuilds it part by part under
 * the root. SetRoot trims the root so that Resolve can join with one slash. Each refusal returns
 * early with the error set and both paths empty.
 */
#include "engine/core/PathPolicy.h"

#include <utility>

namespace engine {

namespace {

std::string Quoted(std::string_view path) {
    std::string quoted;
    quoted.reserve(path.size() + 2);
    quoted.append(1, '\'').append(path).append(1, '\'');
    return quoted;
}

}  // namespace

PathPolicy::PathPolicy(std::string root) {
    SetRoot(std::move(root));
}

void PathPolicy::SetRoot(std::string root) {
    // Stops at one character, so "/" stays a root instead of becoming empty, which would mean no
    // prefix.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    root_ = std::move(root);
}

PathPolicy::Result PathPolicy::Resolve(std::string_view path) const {
    const std::string_view original = path;
    Result result;
    if (path.starts_with('/')) {
        result.error = Quoted(path) + ": absolute paths are refused; expected a relative path";
        return result;
    }
    if (path.find("://") != std::string_view::npos) {
        result.error = Quoted(path) + ": expected a plain relative path without a scheme";
        return result;
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The last part leaves an empty rest, which ends the loop: "a//./b" is read as "a", "",
        // ".", "b" and gives "a/b".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Earlier parts may already be stored, as "a" is for "a/../b"; a refused result must
            // not carry them.
            result.relative.clear();
            result.error =
                Quoted(original) + ": '..' is refused; a path must stay inside its folder";
            return result;
        }
        if (!result.relative.empty())
            result.relative += '/';
        result.relative += part;
    }
    if (result.relative.empty()) {
        result.error = Quoted(original) + ": empty path; expected a file inside the folder";
        return result;
    }
    if (root_.empty()) {
        result.full = result.relative;
    } else {
        // After trimming, only the root "/" still ends in a slash.
        result.full = root_.back() == '/' ? root_ + result.relative : root_ + '/' + result.relative;
    }
    return result;
}

}  // namespace engine
