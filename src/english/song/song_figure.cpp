/*
 * Plays a figure's show when a press lands on its own collider. OnCreate gathers the child objects
 * and puts them away, OnFrame compares the press with the colliders under the pointer, and
 * GuAction runs the show, timing its steps by the lengths of the animations. Shows that overlap
 * drive the same puff, firework and letters.
 */
#include "english/song/song_figure.h"

#include "core/touch/touch_util.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/settings/stored_settings.h"

namespace starpath {
namespace {

// SongFigure holds its row by reference, so the rows have to outlive the figures.
const SongFigureRow kSky{.gu = "2", .yan = {"4", "41"}, .yanHua = "5"};
const SongFigureRow kSea{.gu = "3", .yan = {"7", "8"}, .yanHua = "9"};
constexpr auto kUpperCase = "Sing/{0}/Sprites/sing_big_{0}";
constexpr auto kLowerCase = "Sing/{0}/Sprites/sing_lit_{0}";

Ref<Armature> ArmatureOf(const SceneObject& root, std::string_view child) {
  const ObjectRef found = root.Descendant(child);
  return found ? found->Get<Armature>() : nullptr;
}

// A missing armature counts as zero seconds, so the show goes on without that part.
float LengthOf(const Ref<Armature>& armature, const char* animation) {
  return armature ? armature->Length(animation) : 0;
}

}  // namespace

STARPATH_REGISTER(SongFigure);
STARPATH_REGISTER(SingHuAction);
STARPATH_REGISTER(SingHuoShanAction);

void SongFigure::Describe(Class<SongFigure>& c) {
  using Self = SongFigure;
  c.Field("gameWorking", &Self::gameWorking).Field("isTouched", &Self::isTouched);
  c.Field("Gu", &Self::Gu)
      .Field("Yan", &Self::Yan)
      .Field("YanHua", &Self::YanHua)
      .Field("Alpha", &Self::Alpha);
  c.Field("TheWord", &Self::TheWord).Field("mAudio", &Self::mAudio);
}

SingHuAction::SingHuAction() : SongFigure(kSky) {}
SingHuoShanAction::SingHuoShanAction() : SongFigure(kSea) {}

void SongFigure::OnCreate() {
  TheWord = StoredSettings::GetString("TargetWord", "a");
  const SceneObject& figure = *Object();
  Gu = figure.Get<Armature>();
  Yan = ArmatureOf(figure, "yan");
  YanHua = ArmatureOf(figure, "yanhua");
  if (const ObjectRef letters = figure.Descendant("Starnado")) {
    Alpha = letters->Get<ParticleSystem>();
    // With the word "b" a "left" figure loads "Sing/b/Sprites/sing_big_b". The search minds case,
    // so "Left" would get the lower-case picture.
    const bool upperCase = figure.name.find("left") != std::string::npos;
    const std::string picture = fmt::format(fmt::runtime(upperCase ? kUpperCase : kLowerCase), TheWord);
    if (Alpha) Alpha->sprite = Assets::Load<Picture>(picture);
    letters->SetActive(false);
  }
  if (Yan) {
    Yan->Play(kRest);
    Yan->Object()->SetActive(false);
  }
  if (YanHua) YanHua->Object()->SetActive(false);
  gameWorking = true;
}

void SongFigure::OnFrame() {
  isTouched = gameWorking && Input::Pressed();
  if (!isTouched) return;
  isTouched = false;
  for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(TouchUtil::PointerPosition()))) {
    Log::Info("{}", collider->Object()->name);
    if (collider->Object() == Object()) Start(GuAction());
  }
}

Routine SongFigure::GuAction() {
  if (Gu) Gu->Play(row_.gu, 1);
  // The puff starts halfway through the figure's movement: after 1 s if that lasts 2 s.
  co_await Seconds(LengthOf(Gu, row_.gu) / 2);

  if (Yan) {
    Yan->Object()->SetActive(true);
    Yan->Play(row_.yan[0], 1);
  }
  co_await Seconds(LengthOf(Yan, row_.yan[0]));
  if (Yan) Yan->Play(row_.yan[1], 1);
  co_await Seconds(LengthOf(Yan, row_.yan[1]));

  if (YanHua) {
    YanHua->Object()->SetActive(true);
    YanHua->Play(row_.yanHua, 1);
  }
  if (Alpha) {
    Alpha->Object()->SetActive(true);
    Alpha->Play();
  }
  // Only the puff is put away again; the firework and the letters stay switched on after the show.
  if (Yan) Yan->Object()->SetActive(false);
  // The letter names both folder and clip: "b" gives "Sing/b/Audios/b".
  mAudio = Assets::Load<AudioClip>(fmt::format("Sing/{0}/Audios/{0}", TheWord));
  Audio::PlayOnce(mAudio);
  co_await NextFrame();
}

}  // namespace starpath
