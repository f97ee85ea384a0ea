#pragma once

#include <optional>
#include <string>

#include "engine/settings/safe_file.h"
#include "net/records/json_helper.h"

// The files of the local stores. Nothing here throws: a failure is logged.
namespace starpath::StoreFile {

// None for a file that is missing or empty, or that is damaged along with its companion.
template <class Content>
std::optional<Content> Read(const std::string& path, Content (*parse)(std::string_view)) {
  std::optional<Content> content;
  SafeFile::Read(path, [&](const std::string& text) { content = parse(text); });
  return content;
}

template <class T>
std::optional<std::vector<T>> ReadList(const std::string& path) {
  return Read(path, JsonHelper::getArrayForWrapper<T>);
}

// Creates the folder if need be.
void Write(const std::string& path, const std::string& text);
// The file and its companion.
void Delete(const std::string& path);

}  // namespace starpath::StoreFile
