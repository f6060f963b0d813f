#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Resource;
}

// Collects the data faults that a validation pass finds after a resource has loaded. Each
// message names the file and the field path ("Assets/Level/1.json: level.bigRound[0].minTime:
// ..."), in the loader's format, and is also handed to the handler (standard error by default)
// so the game reports it and goes on with the value fixed or the item left out.
class ConfigReporter {
public:
    using Handler = std::function<void(const std::string& message)>;
    // Answers whether a scene path names a scene that can be built.
    using SceneExists = std::function<bool(std::string_view scenePath)>;

    // Marks that the fields reported until it ends belong to a sub-resource. A sub-resource
    // that was loaded from its own file starts the field path afresh in that file.
    class Scope {
    public:
        Scope(ConfigReporter& reporter, const engine::Resource& resource, std::string field);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ConfigReporter& reporter_;
    };

    // `file` names the root resource's file, for resources made in code that have no path.
    explicit ConfigReporter(std::string file = {});

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    void Report(std::string_view field, std::string_view message);

    const std::vector<std::string>& Messages() const { return messages_; }
    bool Empty() const { return messages_.empty(); }

    // "name[index]" for list entries.
    static std::string Item(std::string_view name, std::size_t index);
    // A number in its shortest form ("0", "2.5").
    static std::string Number(float value);

    // Runs `check` on each entry of a list inside its own scope and leaves out the entries it
    // rejects, and null entries.
    template <class T, class Check>
    void Filter(std::vector<std::shared_ptr<T>>& list, std::string_view name, Check check) {
        std::size_t index = 0;
        std::erase_if(list, [&](const std::shared_ptr<T>& entry) {
            const std::string field = Item(name, index++);
            if (!entry) {
                Report(field, "missing; left out");
                return true;
            }
            const Scope scope(*this, *entry, field);
            return !check(*entry);
        });
    }

private:
    struct Frame {
        std::string file;
        std::string path;
    };

    void Push(const engine::Resource& resource, const std::string& field);
    void Pop() { frames_.pop_back(); }

    std::vector<Frame> frames_;
    std::vector<std::string> messages_;
    Handler handler_;
};
