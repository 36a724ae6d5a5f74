// Records stored as JSON text under a preference-store key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/writer.h"
#include "engine/store/preference_store.h"

namespace leaf {

class SaveSystem {
public:
    // Serialises `record`, stores the text under `key` and flushes the store to disk. Throws
    // engine::DataError when a text field is not valid UTF-8 and engine::StoreError when the
    // disk refuses; the value stays in the store's memory then, and the next commit retries.
    template <class T>
    static void storeRecord(engine::PreferenceStore& store, std::string_view key, const T& record) {
        store.moveString(key, engine::json::toJson(record));
        store.flush();
    }

    // The text under `key`, or no value when the key is absent.
    static std::optional<std::string> storedText(const engine::PreferenceStore& store,
                                                 std::string_view key) {
        return store.getString(key);
    }
};

}  // namespace leaf
