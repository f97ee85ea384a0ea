/*
 * Waits for the song's video to report its "ShowObjects" moment and then brings up the game that
 * suits the level's letter. The start registers for the video callback, reads the letter and
 * shrinks both games; the moment restores one game, switches the other off and broadcasts the
 * messages that set things going.
 */
#include "english/song/sing_main.h"

#include "core/events/messenger.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "startup/loading/back_to_map.h"

namespace starpath {
namespace {

constexpr auto kShowObjects = "ShowObjects";
constexpr auto kResetVideo = "ResetVideo";
constexpr auto kSkyInit = "SkySingInitAction";
constexpr auto kSeaInit = "SeaSingInitAction";

}  // namespace

STARPATH_REGISTER(SingMain);

void SingMain::Describe(Class<SingMain>& c) {
  c.Field("SkyGame", &SingMain::SkyGame).Field("SeaGame", &SingMain::SeaGame);
  c.Field("TargetWord", &SingMain::TargetWord);
  c.Operation("VideoAction", &SingMain::VideoAction).Operation("ClickReturnMain", &SingMain::ClickReturnMain);
}

// Looks for the word as a piece of the letter list: "c" is found and "b" is not. An empty word is
// found too, and so counts as sky.
bool SingMain::InTheSky(const std::string& word) {
  return std::string_view(kSkyLetters).find(word) != std::string_view::npos;
}

void SingMain::OnStart() {
  // The slot outlives the scene, so it holds the scene only by a handle.
  EnglishHelper::AddVideoCallback([main = Ref<SingMain>(this)](const std::string& alpha,
                                                               const std::string& type,
                                                               const std::string& audio) {
    if (main) main->VideoAction(alpha, type, audio);
  });
  TargetWord = StoredSettings::GetString("TargetWord", "a");
  for (const ObjectRef& game : {SkyGame, SeaGame}) {
    if (game) game->SetLocalScale(Vec3(kHidden));
  }
}

void SingMain::VideoAction(const std::string& /*alpha*/, const std::string& type,
                           const std::string& /*audioPath*/) {
  if (type != kShowObjects) return;
  const bool sky = InTheSky(TargetWord);
  const ObjectRef& shown = sky ? SkyGame : SeaGame;
  const ObjectRef& other = sky ? SeaGame : SkyGame;
  if (shown) shown->SetLocalScale(Vec3(1));
  if (other) other->SetActive(false);
  Messenger<>::Broadcast(kResetVideo);
  // Goes out last, when the game already has its full size. SongGame registers for the video's
  // moments on this message.
  Messenger<>::Broadcast(sky ? kSkyInit : kSeaInit);
}

void SingMain::ClickReturnMain() {
  ReturnToMapWithStars();
}

}  // namespace starpath
