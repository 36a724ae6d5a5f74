// Breaking a text into lines that fit a width. Chinese has no spaces, so a line may break
// between any two CJK characters; Latin words break at spaces and are cut only when one word is
// wider than the line. Closing punctuation never starts a line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// `measure` gives the width of a piece of text. "\n", "\r\n" and "\r" always break. A width of
// 0 or less means no wrapping.
std::vector<std::string> wrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure);

}  // namespace frontend
