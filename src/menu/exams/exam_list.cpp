/*
 * Fills a horizontal list of tests and opens the one that is clicked. ExamList::Binding makes one
 * item per exam and passes it its index and data; the item then reads the stored progress and
 * shows itself as locked, ready to begin or scored. ClickItem relies on the lock flag and the exam
 * kept by that binding, so an item must be bound before it takes clicks.
 */
#include "menu/exams/exam_list.h"

#include "core/app/application_util.h"
#include "core/ui/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"

namespace starpath {
namespace {

constexpr auto kItemTemplate = "Prefabs/ExamList/ExamItem";
constexpr auto kTargetWord = "TargetWord";
constexpr auto kLocked = "需要先完成学习关卡，才能进行该关卡的测试";
constexpr int kBackgrounds = 5;

// Places the object's rectangle along the upper left edges of its parent, whatever its pivot.
void PlaceFromTopLeft(const ObjectRef& object, float left, Vec2 size) {
  object->SetAnchors(Vec2(0, 1), Vec2(0, 1));
  object->SetSize(size);
  const Vec2 pivot = object->Pivot();
  // The position is that of the pivot, so its share of the size is added back. With left 40, size
  // 200 by 100 and a centred pivot this gives (140, -50): left edge at 40, top edge at 0.
  object->SetAnchoredPosition(Vec2(left + size.x * pivot.x, -size.y * (1 - pivot.y)));
}

}  // namespace

// One, two or three stars give 60, 80 or 100. Other values come back unchanged, so 75 stays 75,
// and the range test keeps the array index within 0 to 2.
int ExamScore(int stars) {
  constexpr int kScores[] = {60, 80, 100};
  return stars >= 1 && stars <= 3 ? kScores[stars - 1] : stars;
}

STARPATH_REGISTER(ExamList);

void ExamList::Describe(Class<ExamList>& c) {
  c.Field("scrollContent", &ExamList::scrollContent)
      .Operation("Binding", &ExamList::Binding)
      .Operation("ClickBack", &ExamList::ClickBack);
}

void ExamList::Binding() {
  const std::vector<ExamInfo> exams = ExamService::getInstance().GetList();
  const TemplatePtr item = Assets::Load<Template>(kItemTemplate);
  for (size_t i = 0; i < exams.size(); ++i) {
    const ObjectRef copy = Instantiate(item, scrollContent);
    if (!copy) return;
    copy->name = "ExamItem" + std::to_string(i);
    copy->SetLocalScale(Vec3(1));
    PlaceFromTopLeft(copy, kLeft + kPitch * static_cast<float>(i), kItemSize);
    copy->Get<ExamItem>()->Binding(static_cast<int>(i), exams[i]);
  }
  // The width ends one pitch after the left edge of the last item, so the scroll area grows with
  // the number of exams.
  scrollContent->SetSize(Vec2(kLeft + kPitch * static_cast<float>(exams.size()), kItemSize.y));
}

void ExamList::ClickBack() {
  Scenes::Load("Main");
}

STARPATH_REGISTER(ExamItem);

void ExamItem::Describe(Class<ExamItem>& c) {
  using Self = ExamItem;
  c.Field("textTitle", &Self::textTitle)
      .Field("textTitle2", &Self::textTitle2)
      .Field("imgThumbBg", &Self::imgThumbBg)
      .Field("imgThumb", &Self::imgThumb)
      .Field("score", &Self::score)
      .Field("goLock", &Self::goLock)
      .Field("begin", &Self::begin)
      .Field("textScore", &Self::textScore)
      .Field("isLock", &Self::isLock)
      .Operation("ClickItem", &Self::ClickItem);
}

void ExamItem::Binding(int index, const ExamInfo& examInfo) {
  _examInfo = examInfo;
  textTitle->text = "测试" + ApplicationUtil::GetChineseNum(index + 1);
  textTitle2->text = examInfo.Title;
  // The backgrounds repeat every five items: index 7 gives (7 + 5) % 5 = 2.
  imgThumbBg->sprite = Assets::Load<Picture>("Sprites/examlist/thumb_bg/" +
                                             std::to_string((index + kBackgrounds) % kBackgrounds));
  imgThumb->sprite = Assets::Load<Picture>("Sprites/examlist/thumb/" + std::to_string(examInfo.LevelId));

  // Exactly one of the three marks is switched on and none is switched off, so each item should be
  // bound once, with all three hidden. A record that is absent or has no positive result counts as
  // a test not yet taken.
  if (ProgressService::getInstance().CompleteGame(examInfo.LevelId)) {
    const auto record = ModuleProgressService::getInstance().GetProgress(examInfo.LevelId);
    if (!record || record->Exam <= 0) {
      begin->SetActive(true);
    } else {
      score->SetActive(true);
      textScore->text = std::to_string(ExamScore(record->Exam));
    }
  } else {
    goLock->SetActive(true);
    isLock = true;
  }
}

void ExamItem::ClickItem() {
  if (isLock) return GameManager::Instance().ShowMsg(kLocked);
  // Level and word are set before the scene is loaded; WriteLetterMain::SetUp reads the word back
  // under the same key.
  EnglishHelper::LevelId = _examInfo.LevelId;
  StoredSettings::SetString(kTargetWord, _examInfo.SubTitle);
  EnglishHelper::LoadExamScene();
}

}  // namespace starpath
