#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class FieldVisitor;
class JsonReader;

// A data object stored as a JSON file under the data folder: {"type": "<class>", fields...}.
// Each class lists its fields once, in Fields(); reading, writing and the editor's panel all
// go through that list, so what the editor saves is exactly what the game loads. A class
// declares
//     static constexpr std::string_view kTypeName = "SpawnConfig";
// returns it from TypeName(), lists its fields, copies itself in Clone(), and is registered
// with the loader's TypeRegistry so that files and embedded objects naming it can be built.
class Resource {
public:
    static constexpr std::string_view kTypeName = "Resource";

    Resource() = default;
    virtual ~Resource() = default;
    Resource& operator=(const Resource&) = delete;

    virtual std::string_view TypeName() const = 0;
    // Shows every field to the visitor, in file order (FieldVisitor.h).
    virtual void Fields(FieldVisitor& visit) = 0;
    // Runs once a file's fields are read: a class that cannot use what it read refuses the
    // whole resource with reader.Fail(key, what was expected).
    virtual void CheckRead(const JsonReader& reader) const;

    // The data path this resource was loaded from or saved to; empty for one made in code or
    // embedded in another file.
    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // A shallow copy: fields copied, sub-resources shared. The copy has no path, so changing
    // and saving it never passes for the file it came from.
    std::shared_ptr<Resource> Duplicate() const;
    template <class T>
    std::shared_ptr<T> DuplicateAs() const {
        return std::dynamic_pointer_cast<T>(Duplicate());
    }

protected:
    Resource(const Resource&) = default;
    // Returns a copy made with the class's own copy constructor.
    virtual std::shared_ptr<Resource> Clone() const = 0;

private:
    std::string path_;
};

}  // namespace engine
