// Reading a data or configuration file's text for one of its readers: a file that cannot be read
// is a DataError naming it, like any other fault of the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The whole text of `file`, at most `maxBytes` long; a folder, a missing or unreadable file and a
// longer one (an endless device among them) throw DataError with the file as its source.
std::string readDataFileText(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
