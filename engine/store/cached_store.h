// A preference store whose reads are served from an in-memory table; a backend hears about each
// change through hooks and decides how to persist it.
#pragma once

#include <functional>
#include <map>
#include <set>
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
    void moveString(std::string_view key, std::string&& v) override { set(key, std::move(v)); }
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void keepAside(std::string_view key, std::string_view reason) override;
    // The value under `key` as it is, or null; unlike the typed reads it notes no misread.
    const PrefValue* peek(std::string_view key) const { return current(key); }
    // Every value the game would read, in key order.
    void forEachValue(const std::function<void(const std::string&, const PrefValue&)>& fn) const {
        for (const auto& [key, value] : table_) fn(key, value);
    }

protected:
    using Table = std::map<std::string, PrefValue, std::less<>>;
    using KeySet = std::set<std::string, std::less<>>;

    // Puts a value already on disk into the table without making the store dirty.
    void load(std::string key, PrefValue value) {
        loaded_.insert(key);
        table_.insert_or_assign(std::move(key), std::move(value));
    }

    // Takes every value of `from` as the values on disk, dropping this table's own.
    void replaceAll(const CachedStore& from) {
        table_ = from.table_;
        loaded_.clear();
        for (const auto& [key, value] : table_) loaded_.insert(key);
        misread_.clear();
    }

    // The value the game reads under `key` now, or null when the key is absent.
    const PrefValue* current(std::string_view key) const {
        auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it->second;
    }

    // Called after the table changed; a rewrite of an identical value calls nothing.
    virtual void recordSet(const std::string& /*key*/, const PrefValue& /*value*/) {}
    virtual void recordDelete(const std::string& /*key*/) {}
    virtual void recordDeleteAll() {}
    // Called before the key's value leaves the table to be kept aside; the backend keeps
    // `value` as it is. A recordDelete of the key follows.
    virtual void recordKeepAside(const std::string& /*key*/, const PrefValue& /*value*/,
                                 const std::string& /*reason*/) {}

private:
    void set(std::string_view key, PrefValue value);
    template <typename T>
    const T* find(std::string_view key) const;
    // A value from disk that the game asked for as another type, or is about to replace with
    // one, is of no use to it; it goes aside before anything is written over it.
    void keepAsideIfMisread(std::string_view key, const PrefValue* replacement);

    Table table_;
    // Keys whose value in the table is the one read from disk.
    KeySet loaded_;
    // Keys of loaded_ read as another type than the one they hold.
    mutable KeySet misread_;
};

}  // namespace engine
