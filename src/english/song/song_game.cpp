/*
 * Turns the moments of the song's video into bubbles from the left or right figure, and into
 * finish effects with a jingle. Control takes two steps: the init message makes the game register
 * for the video callback, and each callback then starts the routine that matches its type, while
 * other types are ignored. The sky and the sea game share this code and differ in the row they
 * pass to it.
 */
#include "english/song/song_game.h"

#include "core/events/messenger.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

constexpr auto kCreateBubbleLeft = "CreateBubbleLeft";
constexpr auto kCreateBubbleRight = "CreateBubbleRight";
constexpr auto kVideoFinish = "VideoFinish";
constexpr auto kJingle = "Sing/Common/Audios/sing_end";

// The init messages have to match those that SingMain broadcasts, or the game would not register
// for the video's moments.
const SongGameRow kSky{.initMessage = "SkySingInitAction", .figuresBlow = true, .logsTypes = true};
const SongGameRow kSea{.initMessage = "SeaSingInitAction", .figuresBlow = false, .logsTypes = false};

}  // namespace

STARPATH_REGISTER(SongGame);
STARPATH_REGISTER(SingGame);
STARPATH_REGISTER(SingGameHuoShan);

void SongGame::Describe(Class<SongGame>& c) {
  using Self = SongGame;
  c.Field("RedHu", &Self::RedHu).Field("PurpleHu", &Self::PurpleHu);
  c.Field("FinishEffect_1", &Self::FinishEffect_1)
      .Field("FinishEffect_2", &Self::FinishEffect_2)
      .Field("FinishEffect_3", &Self::FinishEffect_3);
  c.Field("mAudio", &Self::mAudio);
  c.Operation("SingInitAction", &Self::SingInitAction).Operation("VideoAction", &Self::VideoAction);
}

void SingGame::Describe(Class<SingGame>& c) {
  c.Field("Word", &SingGame::Word);
}

void SingGameHuoShan::Describe(Class<SingGameHuoShan>& c) {
  // The sea game keeps its letter in the same base member as the sky game, and only describes it
  // under another name.
  c.Field("TargetWord", &SingGameHuoShan::Word);
}

SingGame::SingGame() : SongGame(kSky) {}
SingGameHuoShan::SingGameHuoShan() : SongGame(kSea) {}

void SongGame::OnCreate() {
  Word = StoredSettings::GetString("TargetWord", "a");
  Messenger<>::AddListener(row_.initMessage, this, &SongGame::SingInitAction);
  listening_ = true;
}

void SongGame::OnDestroy() {
  // The flag is set once OnCreate has added the listener, so a game destroyed before that removes
  // nothing.
  if (listening_) Messenger<>::RemoveListener(row_.initMessage, this, &SongGame::SingInitAction);
}

void SongGame::SingInitAction() {
  // The slot outlives the scene, so it holds the game only by a handle.
  EnglishHelper::AddVideoCallback([game = Ref<SongGame>(this)](const std::string& alpha,
                                                               const std::string& type,
                                                               const std::string& audio) {
    if (game) game->VideoAction(alpha, type, audio);
  });
}

void SongGame::VideoAction(const std::string& /*alpha*/, const std::string& type,
                           const std::string& /*audioPath*/) {
  if (row_.logsTypes) Log::Info("type");
  if (type == kCreateBubbleLeft) {
    Start(RedHuAction());
  } else if (type == kCreateBubbleRight) {
    Start(PurpleHuAction());
  } else if (type == kVideoFinish) {
    Start(VideoFinish());
  }
}

// For the word "b" and the prefix "big_" this makes "Sing/b/Prefabs/big_b". Without a figure the
// bubble is still made, but is not moved to a mouth.
ObjectRef SongGame::Blow(const char* prefix, const Ref<Armature>& figure, Vec3 mouth) const {
  const ObjectRef bubble = Instantiate(fmt::format("Sing/{0}/Prefabs/{1}{0}", Word, prefix));
  if (bubble && figure) {
    bubble->SetPosition(figure->Object()->Position() + mouth);
    bubble->SetLocalAngles(Vec3(0));
  }
  return bubble;
}

Routine SongGame::RedHuAction() {
  // The bubble comes first and does not depend on the animation, so it also appears in the sea
  // game, whose figures do not blow.
  Blow("big_", RedHu, kLeftMouth);
  if (row_.figuresBlow && RedHu) {
    RedHu->Play(kRedHuBlows, 1);
    co_await Seconds(RedHu->Length(kRedHuBlows));
  }
  co_await NextFrame();
}

Routine SongGame::PurpleHuAction() {
  Blow("lit_", PurpleHu, kRightMouth);
  if (row_.figuresBlow && PurpleHu) {
    PurpleHu->Play(kPurpleHuBlows, 1);
    co_await Seconds(PurpleHu->Length(kPurpleHuBlows));
  }
  co_await NextFrame();
}

Routine SongGame::VideoFinish() {
  for (const ObjectRef& effect : {FinishEffect_1, FinishEffect_2, FinishEffect_3}) {
    if (effect) effect->SetActive(true);
  }
  co_await Seconds(kEffectsToJingle);
  mAudio = Assets::Load<AudioClip>(kJingle);
  Audio::PlayOnce(mAudio);
  // The routine lasts until the jingle has played out; a missing clip adds no wait.
  co_await Seconds(mAudio ? mAudio->Length() : 0);
  co_await NextFrame();
}

}  // namespace starpath
