// The error of every data load: which text, where in it (a JSON pointer) and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
public:
    // The message reads "source: pointer: detail"; an empty pointer (the whole text) is left out.
    DataError(std::string source, std::string pointer, std::string detail);

    const std::string& source() const { return source_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& detail() const { return detail_; }

private:
    std::string source_;
    std::string pointer_;
    std::string detail_;
};

}  // namespace engine
