// Data files read whole, their read faults reported as data errors.
#include "engine/json/data_file.h"

#include "engine/json/data_error.h"
#include "engine/util/file_text.h"

namespace engine {

std::string readDataFileText(const std::filesystem::path& file, std::size_t maxBytes) {
    try {
        return readFileText(file, maxBytes);
    } catch (const FileReadError& e) {
        throw DataError(file.string(), "", e.withoutFile());
    }
}

}  // namespace engine
