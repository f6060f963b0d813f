#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResourceLoader.h"

// A data file that lists resources: a JSON array of data paths, in the order they are
// offered. What is wrong with the list (missing, not JSON, not an array, an entry that is no
// path) is reported and the usable entries are kept; each listed resource that cannot be
// loaded is reported by the loader and left out.
class ResourceListFile {
public:
    using Report = std::function<void(const std::string& message)>;

    // Messages go to standard error unless a report is given.
    ResourceListFile(engine::ResourceLoader& resources, std::string listPath, Report report = {});

    // The paths the file lists, read once when the list is made.
    const std::vector<std::string>& GetPaths() const { return paths_; }

    template <class T>
    std::vector<std::shared_ptr<T>> Load() const {
        std::vector<std::shared_ptr<T>> loaded;
        for (const std::string& path : paths_) {
            if (std::shared_ptr<T> resource = resources_.Load<T>(path))
                loaded.push_back(std::move(resource));
        }
        return loaded;
    }

private:
    void Read();
    void Fail(const std::string& message) const;

    engine::ResourceLoader& resources_;
    std::string listPath_;
    Report report_;
    std::vector<std::string> paths_;
};
