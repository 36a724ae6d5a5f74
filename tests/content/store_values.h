// Every value of a memory store as text by key, so a test can tell whether anything changed.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/store/memory_store.h"

namespace leafroad_test {

inline std::map<std::string, std::string> valuesOf(const engine::MemoryStore& store) {
    std::map<std::string, std::string> values;
    store.forEachValue([&](const std::string& key, const engine::PrefValue& v) {
        values[key] = std::to_string(v.index()) + ":" +
                      std::visit(
                          [](const auto& x) {
                              if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
                                  return x;
                              else
                                  return std::to_string(x);
                          },
                          v);
    });
    return values;
}

}  // namespace leafroad_test
