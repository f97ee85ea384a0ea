/*
 * Renders a tree of JSON pieces to samples and encodes the result. Speech, notes and pauses are
 * the leaves; the other kinds render their children through the same cache and combine them.
 * Loudness is set at the leaves, so a gain further up is relative to it, and the peak is limited
 * once more at the root.
 */
#include "bake/sound/sound.h"

#include <map>

#include "bake/sound/chinese.h"
#include "bake/sound/english.h"
#include "bake/sound/notes.h"
#include "bake/sound/sound_file.h"

namespace starpath::bake {

// Stands outside the unnamed namespace, since the JSON library finds these conversions through the
// namespace of Note. Reading a note throws when one of the fields is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Note, start, length, bank, program, key, velocity, glide)

namespace {

constexpr double kVoiceLoudness = -18;
constexpr double kMusicLoudness = -28;
constexpr double kCutFadeSeconds = 0.25;

Pcm AtLoudness(double loudness, Pcm sound) {
  Level(sound, loudness);
  return sound;
}

// Renders each distinct piece once: a chant says the same few words many times.
class Renderer {
 public:
  // The key is the piece's whole JSON text. The reference stays valid while further pieces are
  // rendered, since a std::map does not move its elements.
  const Pcm& Render(const Json& piece) {
    const std::string key = piece.dump();
    if (!rendered_.contains(key)) rendered_[key] = RenderAnew(piece);
    return rendered_[key];
  }

 private:
  Pcm RenderAnew(const Json& piece) {
    const std::string type = piece.at("type");
    if (type == "english") return AtLoudness(kVoiceLoudness, English(piece));
    if (type == "chinese") return AtLoudness(kVoiceLoudness, SpeakChinese(piece.at("syllables")));
    if (type == "effect") return AtLoudness(kVoiceLoudness, Notes(piece));
    if (type == "music") return AtLoudness(kMusicLoudness, Notes(piece));
    // Not levelled, since Level throws for silence.
    if (type == "pause") return Pcm(Samples(piece.at("seconds")));
    if (type == "sequence") return Sequence(piece.at("pieces"));
    if (type == "mix") return Mix(piece.at("entries"));
    // Gain and Cut take their sound by value, so the cached original stays as it was for other
    // uses of the same piece.
    if (type == "gain") return Gain(Render(piece.at("piece")), piece.at("decibels"));
    if (type == "cut") return Cut(Render(piece.at("piece")), piece.at("seconds"));
    if (type == "loop") return FoldIntoLoop(Render(piece.at("piece")), Samples(piece.at("seconds")));
    throw std::runtime_error("unknown kind of piece '" + type + "'");
  }

  static Pcm English(const Json& piece) {
    return SpeakEnglish(piece.at("text"), piece.value("lexicon", Lexicon()));
  }

  static Pcm Notes(const Json& piece) {
    return PlayNotes(nlohmann::json(piece.at("notes")).get<std::vector<Note>>(), piece.at("room"));
  }

  static Pcm Gain(Pcm sound, double decibels) {
    Amplify(sound, decibels);
    return sound;
  }

  // Pads a shorter sound with silence, and fades only where something was cut off. A cut to 0.3 s
  // fades over 0.15 s, one to 0.5 s or more over 0.25 s.
  static Pcm Cut(Pcm sound, double seconds) {
    const bool isLonger = sound.size() > Samples(seconds);
    sound.resize(Samples(seconds));
    if (isLonger) FadeOut(sound, std::min(kCutFadeSeconds, seconds / 2));
    return sound;
  }

  Pcm Sequence(const Json& pieces) {
    Pcm sound;
    for (const Json& piece : pieces) MixInto(sound, Render(piece), sound.size());
    return sound;
  }

  // Entries may overlap and come in any order. Their samples are summed, possibly beyond full
  // scale until RenderPiece lowers the whole.
  Pcm Mix(const Json& entries) {
    Pcm sound;
    for (const Json& entry : entries) MixInto(sound, Render(entry.at("piece")), Samples(entry.at("start")));
    return sound;
  }

  std::map<std::string, Pcm> rendered_;
};

}  // namespace

Pcm RenderPiece(const Json& piece) {
  // Has to be a copy: the cache that owns the rendered sound goes with the temporary Renderer at
  // the end of this statement.
  Pcm sound = Renderer().Render(piece);
  KeepHeadroom(sound);
  return sound;
}

Bytes MakeSound(const Recipe& recipe) {
  const Pcm sound = RenderPiece(recipe.details.at("piece"));
  // Reached by a recipe made of nothing but pauses, for example.
  if (Peak(sound) == 0) throw std::runtime_error("the sound is silent");
  return EncodeSound(sound, fs::path(recipe.path).extension());
}

}  // namespace starpath::bake
