// Message layout of data errors.
#include "engine/json/data_error.h"

#include <utility>

namespace engine {

namespace {

std::string compose(const std::string& source, const std::string& pointer,
                    const std::string& detail) {
    std::string m = source;
    m += ": ";
    // Skipping the separator along with the pointer keeps "a.json", "" and "bad" at "a.json: bad",
    // not "a.json: : bad".
    if (!pointer.empty()) {
        m += pointer;
        m += ": ";
    }
    m += detail;
    return m;
}

}  // namespace

// The base is initialized before the members, so compose reads all three strings before they are
// moved from.
DataError::DataError(std::string source, std::string pointer, std::string detail)
    : std::runtime_error(compose(source, pointer, detail)),
      source_(std::move(source)),
      pointer_(std::move(pointer)),
      detail_(std::move(detail)) {}

}  // namespace engine
