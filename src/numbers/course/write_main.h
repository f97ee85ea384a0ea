#pragma once

#include <string_view>

#include "engine/particles/particle_system.h"
#include "engine/render/drawable.h"
#include "engine/skeleton/armature.h"

namespace starpath::course {

// The number book: ten pages, one for each digit, opened at the stored "ShowIndex". The halves of the book
// turn its pages; a page's tab starts that digit's course with its walk-in.
class Write_Main : public Component {
 public:
  static void Describe(Class<Write_Main>& c);

  static constexpr int kPages = 10;
  static constexpr const char* kShowIndexKey = "ShowIndex";

  std::vector<ObjectRef> subList;
  int showIndex = 0;
  ObjectRef bookLeft;
  ObjectRef bookRight;
  Ref<ParticleSystem> turn_effect;
  Ref<ParticleSystem> show_effect;
  Ref<ParticleSystem> login_effect;
  Ref<Armature> OpeningBook;
  Ref<SpriteRenderer> _numRender;
  int diretcion = 0;  // Of the last turn: 0 back, 1 forward.
  bool working = false;
  bool isFisrtLogin = false;
  bool isLogin = false;

  // The return button: back to the map.
  void ReturnMain();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OpenAnimationEventHandler(const std::string& type, const ArmatureEvent& event);
  void TurnPage(const ObjectRef& half, int direction);
  Routine gameStart();
  Routine showNextPage();
  Routine showNewSub();
  Routine Login(int page, Vec3 position);
  void showPageNum(int page);

  bool _isTouched = false;
};

// The page, from 1, whose tab has this name; 0 for any other name.
int PageOfTab(std::string_view name);

}  // namespace starpath::course
