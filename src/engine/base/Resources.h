#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace kerbside {

/// Something loaded from the assets by name and shared: a sprite, a model, a sound.
///
/// A kind of resource T provides `static Asset<T> Load(const std::string& name)`, which returns
/// null when there is no such resource and throws ContentError when it is broken. Fields of type
/// Asset<T> are then written in content as the name.
class Resource {
public:
    virtual ~Resource() = default;

    /// The name it was loaded by; empty for one made at run time.
    const std::string& Name() const { return resourceName; }

private:
    friend class Resources;

    std::string resourceName;
};

template <class T>
using Asset = std::shared_ptr<T>;

/// Loads each resource once a run.
class Resources {
public:
    /// Logs a fault and returns null when the resource is missing or broken.
    template <class T>
    static Asset<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadOrLog(typeid(T), name, &LoadAs<T>));
    }

    /// Returns null when the resource is missing, and throws ContentError when it is broken.
    template <class T>
    static Asset<T> Find(const std::string& name) {
        return std::static_pointer_cast<T>(FindCached(typeid(T), name, &LoadAs<T>));
    }

    /// The file at a path below the assets, such as "data/project.yaml". None when there is no such
    /// file or the path leads outside.
    static std::optional<std::filesystem::path> Locate(std::string_view path);

    /// The bytes of the file that Locate finds.
    static std::optional<std::string> Read(std::string_view path);

private:
    using Loader = Asset<Resource> (*)(const std::string&);

    template <class T>
    static Asset<Resource> LoadAs(const std::string& name) {
        return T::Load(name);
    }

    static Asset<Resource> LoadOrLog(std::type_index kind, const std::string& name, Loader load);
    static Asset<Resource> FindCached(std::type_index kind, const std::string& name, Loader load);
};

}  // namespace kerbside
