// A preference store whose reads are served from an in-memory table; a backend hears about each
// change through hooks and decides how to persist it.
#pragma once

#include <map>
#include <string>

#include "engine/store/pref_value.h"
#include "engine/store/preference_store.h"

namespace engine {

class CachedStore : public PreferenceStore {
public:
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::optional<std::string> getString(std::string_view key) const override;
    bool hasKey(std::string_view key) const override;

    void setInt(std::string_view key, int32_t v) override { set(key, v); }
    void setFloat(std::string_view key, float v) override { set(key, v); }
    void setString(std::string_view key, std::string_view v) override { set(key, std::string(v)); }
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

protected:
    using Table = std::map<std::string, PrefValue, std::less<>>;

    // Puts a value already on disk into the table without making the store dirty.
    void load(std::string key, PrefValue value) {
        table_.insert_or_assign(std::move(key), std::move(value));
    }

    // Called after the table changed; a rewrite of an identical value calls nothing.
    virtual void recordSet(const std::string& /*key*/, const PrefValue& /*value*/) {}
    virtual void recordDelete(const std::string& /*key*/) {}
    virtual void recordDeleteAll() {}

private:
    void set(std::string_view key, PrefValue value);
    template <typename T>
    const T* find(std::string_view key) const;

    Table table_;
};

}  // namespace engine
