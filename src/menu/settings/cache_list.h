#pragma once

#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/text/text.h"
#include "net/records/level_info.h"
#include "net/records/res_info.h"

namespace starpath {

// Where a parent frees the space that downloaded levels take: one row for each level but the first, and a
// button that clears them all. A deleted pack waits for its download again, and the level's next visit
// brings it back. Opening the list stops the background downloads.
class CacheList : public Component {
 public:
  static void Describe(Class<CacheList>& c);

  ObjectRef content;

  void Binding();
  void OnClearAllCache();
  void DeleteAll();
  void OnClose();

 private:
  void OnStart() override;
};

// A level's row in the cache list.
class CacheItem : public Component {
 public:
  static void Describe(Class<CacheItem>& c);

  // The modules whose packs count; the test has none of its own to delete.
  static constexpr LevelResType kTypes[] = {LevelResType::Learn,   LevelResType::Recognize,
                                            LevelResType::Creator, LevelResType::Sing,
                                            LevelResType::Draw,    LevelResType::Game};

  Ref<Text> textTitle;
  Ref<Button> btnDel;
  PicturePtr spriteOn;   // Of the delete button, while there is something to delete.
  PicturePtr spriteOff;  // And when there is not.
  std::shared_ptr<LevelInfo> levelInfo;
  int levelIndex = 0;  // The level's place in the list, from 1.
  int levelId = 0;

  void Binding();
  void SetBtnDelStatusOff();
  void OnClckDel();
  void Delete();
  static void ResetDownloadStatus(const std::shared_ptr<LevelResInfo>& resInfo);
  static void DelUnZipFile(const std::shared_ptr<LevelResInfo>& resInfo);

 private:
  void OnCreate() override;
  void SetBtnDelStatusOn();
  Ref<Text> Label() const;

  float outline_ = 0;  // The label's, as the template has it.
};

}  // namespace starpath
