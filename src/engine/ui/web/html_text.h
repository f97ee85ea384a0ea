#pragma once

#include <string>
#include <vector>

namespace starpath {

struct TextBlock {
  enum class Kind { Title, Heading, Paragraph };

  Kind kind;
  std::string text;

  bool operator==(const TextBlock&) const = default;
};

// What a reader would see of a UTF-8 page: <h1> gives a title, the lower headings give headings, and all
// other text gives paragraphs. No block is empty. Any input will do, and takes time in step with its length.
std::vector<TextBlock> ReadHtml(std::string_view html);

}  // namespace starpath
