#pragma once

#include <string>

#include "engine/base/json.h"

namespace starpath {

// What a list store finds its records by.
struct ListItemInfo {
  int LevelId = 0;

  static void StoredFields(auto field) { field("LevelId", &ListItemInfo::LevelId); }
};

// A level of the course.
struct LevelInfo : ListItemInfo {
  static constexpr int kNumberWritingType = 1;

  std::string LevelName = {};
  std::string LevelImage = {};
  std::string ShortName = {};
  bool isLetter = false;
  std::string SubTitle = {};  // The word, letter or digit that it teaches.
  int Type = 0;

  void JsonMap(const Json& json);

  static void StoredFields(auto field) {
    ListItemInfo::StoredFields(field);
    field("LevelName", &LevelInfo::LevelName);
    field("LevelImage", &LevelInfo::LevelImage);
    field("ShortName", &LevelInfo::ShortName);
    field("isLetter", &LevelInfo::isLetter);
    field("SubTitle", &LevelInfo::SubTitle);
    field("Type", &LevelInfo::Type);
  }
};

// A level as the exam list shows it.
struct ExamInfo {
  int ExamId = 0;  // The level's place in the level list, from 0.
  int LevelId = 0;
  std::string Title = {};
  std::string Thumb = {};
  std::string SubTitle = {};
};

}  // namespace starpath
