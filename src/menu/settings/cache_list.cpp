/*
 * Fills the content object with a row for each level after the first and a clear button under
 * them, and deletes downloaded packs for one level or for the whole module folder. CacheList
 * places the rows and gives each its level before calling the row's Binding, which looks up the
 * packs and picks the look of the delete button. Both ways of deleting first mark the pack records
 * as waiting for download and save the catalogue, and only then remove files. A file that can't be
 * removed is logged, and the rest still go.
 */
#include "menu/settings/cache_list.h"

#include "core/app/application_util.h"
#include "core/ui/game_manager.h"
#include "engine/base/files.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "startup/downloads/running_queues.h"

namespace starpath {
namespace {

// The layout of the list, in canvas units from the content's top left corner.
constexpr float kFirstRowTop = -50;
// Smaller than the row height, so neighbouring rectangles overlap by 20: row 0 spans -50 to 50 and
// row 1 spans 30 to 130.
constexpr float kRowPitch = 80;
constexpr float kRowHeight = 100;
constexpr float kRowLeft = 50;
constexpr float kRowWidth = 100;
constexpr float kClearAllBelowRow = 100;
constexpr float kClearAllHeight = 45;
constexpr float kClearAllLeft = 254;
constexpr float kClearAllWidth = 280;
constexpr float kContentBelowClearAll = 50;
constexpr float kContentLeft = -5;
constexpr float kContentWidth = 772;

constexpr Color kUnavailable{103 / 255.0f, 103 / 255.0f, 103 / 255.0f, 1};
constexpr Color kAvailable{1, 1, 1, 1};

LevelResService& Catalogue() {
  return LevelResService::getInstance();
}

// Hangs the object from its parent's top left corner, with its edges at these distances.
void PlaceFromTopLeft(const ObjectRef& object, float top, float height, float left, float width) {
  // Both anchors sit on one point, so the size is absolute and does not stretch with the parent.
  object->SetAnchors(Vec2(0, 1), Vec2(0, 1));
  object->SetSize(Vec2(width, height));
  const Vec2 pivot = object->Pivot();
  // The anchored position is that of the pivot, and y grows upwards, hence the minus. With a
  // centred pivot, row 1 (top 30, height 100, left 50, width 100) lands at (100, -80).
  object->SetAnchoredPosition(Vec2(left + width * pivot.x, -(top + height * (1 - pivot.y))));
  object->SetLocalScale(Vec3(1));
}

// Logs rather than throws.
template <class... Args>
void Remove(const fs::path& path, bool all, fmt::format_string<Args...> failure, Args&&... args) {
  // The overloads that take an error code report failure through it, and a path that is already
  // gone is no error.
  std::error_code error;
  if (all) {
    fs::remove_all(path, error);
  } else {
    fs::remove(path, error);
  }
  if (error) Log::Error(failure, std::forward<Args>(args)...);
}

}  // namespace

STARPATH_REGISTER(CacheList);

void CacheList::Describe(Class<CacheList>& c) {
  c.Field("content", &CacheList::content);
  c.Operation("Binding", &CacheList::Binding)
      .Operation("OnClearAllCache", &CacheList::OnClearAllCache)
      .Operation("DeleteAll", &CacheList::DeleteAll)
      .Operation("OnClose", &CacheList::OnClose);
}

void CacheList::OnStart() {
  // Both stops come before Binding, which reads the download status of the packs to set up the
  // rows.
  BackgroundDownload::getInstance().StopDownload();
  RunningQueues::Instance().StopAll();
  Binding();
}

void CacheList::Binding() {
  if (!content) return;
  // Binding can run again as a registered operation. The old rows and the old clear button go
  // first, or the new ones would lie over them.
  for (const ObjectRef& old : content->Children()) old->Destroy();

  const auto levels = LevelService::getInstance().GetList();
  // Runs one behind position, so the level at position 1 takes row 0. With one level or none it
  // stays 0, and the clear button still appears, at top 50.
  int rows = 0;
  // The first level is built in, and has nothing to delete.
  for (size_t position = 1; position < levels.size(); ++position, ++rows) {
    const ObjectRef row = Instantiate("Prefabs/setting/CacheItem", content);
    // Leaves rows at the number already made, so the clear button follows directly below them.
    if (!row) break;
    PlaceFromTopLeft(row, kFirstRowTop + kRowPitch * rows, kRowHeight, kRowLeft, kRowWidth);
    const Ref<CacheItem> item = row->Get<CacheItem>();
    if (!item) continue;
    // The level and its number must be set before the row's Binding, which returns at once without
    // a level. The level at position 1 is shown as number 2.
    item->levelInfo = levels[position];
    item->levelIndex = static_cast<int>(position) + 1;
    item->Binding();
  }

  // With three rows the button's top is -50 + 240 + 100 = 290, and the content below becomes 340
  // high.
  const float clearAllTop = kFirstRowTop + kRowPitch * rows + kClearAllBelowRow;
  if (const ObjectRef clearAll = Instantiate("Prefabs/setting/ClearAllCache", content)) {
    PlaceFromTopLeft(clearAll, clearAllTop, kClearAllHeight, kClearAllLeft, kClearAllWidth);
    if (const auto button = clearAll->Get<Button>()) {
      button->onClick.Add([self = Ref(this)] {
        if (self) self->OnClearAllCache();
      });
    }
  }
  // The pivot goes first because PlaceFromTopLeft reads it. At the top left corner it puts the
  // content at (-5, 0) whatever its height.
  content->SetPivot(Vec2(0, 1));
  PlaceFromTopLeft(content, 0, clearAllTop + kContentBelowClearAll, kContentLeft, kContentWidth);
}

// Deletes nothing itself: DeleteAll runs from the box's callback, which tests that the list is
// still there.
void CacheList::OnClearAllCache() {
  GameManager::Instance().ShowConfirmBox("删除所有关卡资源后，下次打开关卡需要重新下载，确定删除？",
                                         [self = Ref(this)] {
                                           if (self) self->DeleteAll();
                                         });
}

// The records are saved before the files go, so an interruption in between leaves packs marked as
// waiting, not as complete with their files missing.
void CacheList::DeleteAll() {
  LevelResService& catalogue = Catalogue();
  for (const auto& pack : catalogue.GetList()) {
    if (pack->LevelId == LevelResService::kBuiltInLevel) continue;
    pack->DownloadStatus = DownloadStatus::WaitDownload;
    pack->IsUnZiped = false;
    pack->IsNoBgDownload = true;
  }
  catalogue.SaveConfig();

  const fs::path folder = catalogue.GetModulePath();
  std::error_code error;
  // When the folder does not exist this is false, without an exception, and there is nothing to
  // remove.
  if (fs::is_directory(folder, error)) {
    // The entries are gathered first, because it is unspecified whether a directory iterator sees
    // changes made while it runs.
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry);
    // Files lying directly in the folder go in this pass, subfolders in the next. A file removed
    // here is no directory, so the second pass skips it.
    for (const auto& entry : entries) {
      if (entry.is_directory(error)) continue;
      Remove(entry.path(), false, "批量删除资源压缩文件出现异常，file={}", entry.path().string());
    }
    // The pack list stays in its folder. Only the folder's own name counts: the save folder's path
    // may hold the same word.
    for (const auto& entry : entries) {
      if (!entry.is_directory(error) || entry.path().filename() == PathHelper::ConfigDirectory) continue;
      Remove(entry.path(), true, "批量删除资源文件夹失败，itemPath={}", entry.path().string());
    }
  }
  GameManager::Instance().ShowMsg("删除成功");
}

void CacheList::OnClose() {
  Object()->Destroy();
}

STARPATH_REGISTER(CacheItem);

void CacheItem::Describe(Class<CacheItem>& c) {
  c.Field("textTitle", &CacheItem::textTitle).Field("btnDel", &CacheItem::btnDel);
  c.Field("spriteOn", &CacheItem::spriteOn).Field("spriteOff", &CacheItem::spriteOff);
  c.Field("levelIndex", &CacheItem::levelIndex).Field("levelId", &CacheItem::levelId);
  c.Operation("Binding", &CacheItem::Binding)
      .Operation("SetBtnDelStatusOff", &CacheItem::SetBtnDelStatusOff)
      .Operation("OnClckDel", &CacheItem::OnClckDel)
      .Operation("Delete", &CacheItem::Delete);
}

// Keeps the outline for SetBtnDelStatusOn to put back, since SetBtnDelStatusOff sets it to 0.
void CacheItem::OnCreate() {
  if (const Ref<Text> label = Label()) outline_ = label->outline;
}

// Null when the button, its "Text" child or that child's text component is missing, so callers
// test the result.
Ref<Text> CacheItem::Label() const {
  if (!btnDel) return nullptr;
  const ObjectRef label = btnDel->Object()->Child("Text");
  return label ? label->Get<Text>() : nullptr;
}

void CacheItem::Binding() {
  if (!levelInfo) return;
  levelId = levelInfo->LevelId;
  if (textTitle) {
    textTitle->text =
        fmt::format("第{0}关   {1}", ApplicationUtil::GetChineseNum(levelIndex), levelInfo->LevelName);
  }
  // One complete pack among the six types is enough to enable the button. A type without a record,
  // or with an unfinished download, does not count.
  const bool isDownloaded = std::ranges::any_of(kTypes, [&](LevelResType type) {
    const auto pack = Catalogue().GetResInfo(levelId, type);
    return pack && pack->DownloadStatus == DownloadStatus::DownloadComplete;
  });
  isDownloaded ? SetBtnDelStatusOn() : SetBtnDelStatusOff();
}

void CacheItem::SetBtnDelStatusOn() {
  if (!btnDel) return;
  if (const auto image = btnDel->Object()->Get<Image>()) image->sprite = spriteOn;
  if (const Ref<Text> label = Label()) {
    label->text = "删除";
    label->color = kAvailable;
    label->outline = outline_;
  }
  btnDel->interactable = true;
}

void CacheItem::SetBtnDelStatusOff() {
  if (!btnDel) return;
  if (const auto image = btnDel->Object()->Get<Image>()) image->sprite = spriteOff;
  if (const Ref<Text> label = Label()) {
    label->text = "未下载";
    label->color = kUnavailable;
    label->outline = 0;
  }
  btnDel->interactable = false;
}

void CacheItem::OnClckDel() {
  // The button's own state tells whether there is something to delete. The test also covers calls
  // that come through the registered operation while the button is off.
  if (!btnDel || !btnDel->interactable) return;
  GameManager::Instance().ShowConfirmBox("删除关卡资源后，下次进入关卡需要重新下载，确定删除？",
                                         [self = Ref(this)] {
                                           if (self) self->Delete();
                                         });
}

void CacheItem::Delete() {
  LevelResService& catalogue = Catalogue();
  // The records are looked up once and used on both sides of the save. A type without a record
  // gives null, which both helpers skip.
  std::vector<std::shared_ptr<LevelResInfo>> packs;
  for (const LevelResType type : kTypes) packs.push_back(catalogue.GetResInfo(levelId, type));
  for (const auto& pack : packs) ResetDownloadStatus(pack);
  catalogue.SaveConfig();
  for (const auto& pack : packs) DelUnZipFile(pack);

  // Never the built-in level's folder, which is part of the app.
  const fs::path folder = catalogue.GetRealItemPath(levelId);
  std::error_code error;
  if (fs::exists(folder, error)) Remove(folder, true, "删除资源文件夹失败，LevelId={}", levelId);

  GameManager::Instance().ShowMsg("删除成功");
  // Nothing complete is left for this level, so the row changes its look without the list being
  // rebuilt.
  SetBtnDelStatusOff();
}

void CacheItem::ResetDownloadStatus(const std::shared_ptr<LevelResInfo>& resInfo) {
  if (!resInfo) return;
  resInfo->DownloadStatus = DownloadStatus::WaitDownload;
  resInfo->IsNoBgDownload = true;
  resInfo->IsUnZiped = false;
}

// Removes the downloaded archive and its ".temp" companion; the level's folder is removed by
// Delete.
void CacheItem::DelUnZipFile(const std::shared_ptr<LevelResInfo>& resInfo) {
  if (!resInfo) return;
  const std::string zip = Catalogue().GetDownloadSavePath(resInfo->LevelFile);
  // With an empty path the second check would look for a file named ".temp" in the working
  // directory.
  if (zip.empty()) return;
  std::error_code error;
  if (fs::exists(zip, error)) Remove(zip, false, "删除资源压缩文件出现异常，resId={}", resInfo->ResId);
  // Checked apart from the archive, as either file can exist without the other.
  if (fs::exists(zip + ".temp", error)) {
    Remove(zip + ".temp", false, "删除资源临时文件出现异常，resId={}", resInfo->ResId);
  }
}

}  // namespace starpath
