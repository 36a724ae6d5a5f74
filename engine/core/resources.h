// Data assets by path: JSON files under one root folder, parsed once and shared read-only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/json/data_error.h"
#include "engine/json/reader.h"

namespace engine {

class Resources {
public:
    // The root is $LEAFROAD_ASSETS when set, else the assets folder of the data root.
    Resources();
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Also forgets every loaded table, since they came from the old folder.
    void setRoot(std::filesystem::path root);

    // The file name of a data asset path, as error messages show it:
    // "DataAssets/weaponsitem" -> "DataAssets/weaponsitem.json".
    static std::string fileName(std::string_view path);
    // The whole text of a file under the root; throws DataError when it cannot be read.
    std::string readText(std::string_view file) const;

    // Reads root/path.json as a T, every declared field required. A table is read once and then
    // shared; a failed load is not remembered, so a corrected file is read again.
    template <class T>
    std::shared_ptr<const T> load(std::string_view path) {
        Key key{std::string(path), std::type_index(typeid(T))};
        if (auto it = cache_.find(key); it != cache_.end())
            return std::static_pointer_cast<const T>(it->second);
        std::string file = fileName(path);
        auto table = std::make_shared<const T>(json::fromJson<T>(readText(file), file));
        cache_.emplace(std::move(key), table);
        return table;
    }

    // The table kept for `path` as a T, if one was loaded or provided.
    template <class T>
    std::shared_ptr<const T> cached(std::string_view path) const {
        auto it = cache_.find(Key{std::string(path), std::type_index(typeid(T))});
        if (it == cache_.end()) return nullptr;
        return std::static_pointer_cast<const T>(it->second);
    }

    // Makes `table` what later loads of `path` as a T return, in place of the file's.
    template <class T>
    void provide(std::string_view path, std::shared_ptr<const T> table) {
        cache_[Key{std::string(path), std::type_index(typeid(T))}] = std::move(table);
    }

private:
    using Key = std::pair<std::string, std::type_index>;
    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
