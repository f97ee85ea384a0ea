#pragma once

#include "engine/base/json.h"

namespace starpath {

// The stars of a level as a whole, from 0 to 3.
struct StudyProgressInfo {
  int LevelId = 0;
  int Star = 0;

  bool operator==(const StudyProgressInfo&) const = default;
  void JsonMap(const Json& json);

  static void StoredFields(auto field) {
    field("LevelId", &StudyProgressInfo::LevelId);
    field("Star", &StudyProgressInfo::Star);
  }
};

// The stars of each module of a level: 0 until it is done, then from 1 to 3.
struct ModuleProgressInfo {
  int Course = 0;  // The id of the level.
  int Learn = 0;
  int Recognize = 0;
  int Creator = 0;
  int Sing = 0;
  int Draw = 0;
  int Game = 0;
  int Exam = 0;

  bool operator==(const ModuleProgressInfo&) const = default;
  void JsonMap(const Json& json);

  // These are the server's keys as well.
  static void StoredFields(auto field) {
    field("Course", &ModuleProgressInfo::Course);
    field("Learn", &ModuleProgressInfo::Learn);
    field("Recognize", &ModuleProgressInfo::Recognize);
    field("Creator", &ModuleProgressInfo::Creator);
    field("Sing", &ModuleProgressInfo::Sing);
    field("Draw", &ModuleProgressInfo::Draw);
    field("Game", &ModuleProgressInfo::Game);
    field("Exam", &ModuleProgressInfo::Exam);
  }
};

}  // namespace starpath
