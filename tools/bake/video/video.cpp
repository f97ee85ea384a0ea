#include "bake/video/video.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <semaphore>
#include <thread>

#include "bake/picture/picture.h"
#include "bake/video/motion.h"
#include "bake/video/timeline.h"
#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath::bake {
namespace {

// Each encoder has its own threads, and as many videos are made at once as there are cores.
constexpr int kEncoderThreads = 4;

// Lets a limited number of threads through at once.
class Turns {
 public:
  explicit Turns(unsigned count) : free_(static_cast<std::ptrdiff_t>(count)) {}
  void lock() { free_.acquire(); }
  void unlock() { free_.release(); }

 private:
  std::counting_semaphore<> free_;
};

Turns& Voices() {
  static Turns turns(std::max(1u, std::thread::hardware_concurrency()));
  return turns;
}

double Seconds(const Pcm& sound) {
  return static_cast<double>(sound.size()) / kSampleRate;
}

double FrameTime(int frame) {
  return static_cast<double>(frame) / kFramesPerSecond;
}

Bytes DrawPicture(const std::string& svg, int width, int height) {
  return MakePicture({.kind = "picture",
                      .path = "layer.png",
                      .details = {{"svg", svg}, {"width", width}, {"height", height}}});
}

// The time ranges of the frames for which `holds` is true, as the condition of a filter's `enable`.
// Empty when it holds for every frame, since a filter without a condition is always enabled.
template <typename Holds>
std::string Whenever(int frames, Holds holds) {
  std::vector<std::string> ranges;
  bool always = true;
  for (int frame = 0; frame < frames; ++frame) {
    if (!holds(frame)) {
      always = false;
      continue;
    }
    int last = frame;
    while (last + 1 < frames && holds(last + 1)) ++last;
    // Half a frame to either side, so that no frame sits on an edge.
    ranges.push_back(fmt::format("between(t,{},{})", FrameTime(frame) - 0.5 / kFramesPerSecond,
                                 FrameTime(last) + 0.5 / kFramesPerSecond));
    frame = last;
  }
  if (always) return "";
  return ranges.empty() ? "0" : fmt::format("{}", fmt::join(ranges, "+"));
}

// One picture over the background, and the filters that place, scale and fade it.
class Layer {
 public:
  explicit Layer(const Json& layer, Timeline& timeline)
      : name_(layer.at("name")),
        x_(layer.at("x")),
        y_(layer.at("y")),
        scale_(1),
        opacity_(1),
        width_(layer.at("width")),
        height_(layer.at("height")),
        svg_(layer.at("svg")) {
    const std::pair<const char*, Motion*> properties[] = {
        {"x", &x_}, {"y", &y_}, {"scale", &scale_}, {"opacity", &opacity_}};
    try {
      for (const Json& key : layer.at("keys")) {
        const double seconds = timeline.At(key.at("at"));
        for (const auto& [property, motion] : properties) {
          if (key.contains(property)) motion->Add(seconds, key.at(property), key.at("ease") == "linear");
        }
      }
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("layer '{}': {}", name_, error.what()));
    }
  }

  bool IsSeen(int frame) const { return Opacity(frame) > 0 && scale_.At(FrameTime(frame)) > 0; }

  bool IsEverSeen(int frames) const {
    for (int frame = 0; frame < frames; ++frame) {
      if (IsSeen(frame)) return true;
    }
    return false;
  }

  // The picture is drawn at the scale that it is seen at for the most frames, where scaling it costs nothing.
  Bytes Picture(int frames) {
    std::map<double, int> held;
    for (int frame = 0; frame < frames; ++frame) {
      if (IsSeen(frame)) ++held[std::round(scale_.At(FrameTime(frame)) * 1000) / 1000];
    }
    restingScale_ = std::ranges::max_element(held, {}, [](const auto& entry) { return entry.second; })->first;
    pixelWidth_ = std::max(1, static_cast<int>(std::lround(width_ * restingScale_)));
    pixelHeight_ = std::max(1, static_cast<int>(std::lround(height_ * restingScale_)));
    return DrawPicture(svg_, pixelWidth_, pixelHeight_);
  }

  // Commands for `sendcmd` that set the opacity wherever it changes.
  std::string FadeCommands(int frames) const {
    std::string commands;
    double last = -1;
    for (int frame = 0; frame < frames; ++frame) {
      const double opacity = std::clamp(Opacity(frame), 0.0, 1.0);
      if (opacity == last) continue;
      commands += fmt::format("{} lutyuv@{} a val*{};\n",
                              std::max(0.0, FrameTime(frame) - 0.5 / kFramesPerSecond), Label(), opacity);
      last = opacity;
    }
    return commands;
  }

  // The filters from the picture's input to the label `out`, and from `base` to `result` over which it lies.
  std::string Filters(int input, const fs::path& fadeFile, int frames, const std::string& base,
                      const std::string& result) const {
    std::string chain =
        fmt::format("[{}:v]format=yuva420p,loop=loop={}:size=1:start=0,setpts=N/{}/TB,settb=1/{}", input,
                    frames - 1, kFramesPerSecond, kFramesPerSecond);
    const std::string fading = Whenever(frames, [&](int frame) { return Opacity(frame) < 1; });
    if (!opacity_.IsStill()) {
      chain += fmt::format(",sendcmd=f='{}',lutyuv@{}=a=val:enable='{}'", fadeFile.string(), Label(), fading);
    } else if (opacity_.At(0) < 1) {
      chain += fmt::format(",lutyuv=a=val*{}", opacity_.At(0));
    }
    if (!scale_.IsStill() || scale_.At(0) != restingScale_) {
      const std::string factor = fmt::format("({})/{}", scale_.Expression(), restingScale_);
      chain += fmt::format(",scale=w='max(1,round({}*{}))':h='max(1,round({}*{}))':eval=frame", pixelWidth_,
                           factor, pixelHeight_, factor);
    }
    const std::string seen = Whenever(frames, [&](int frame) { return IsSeen(frame); });
    return fmt::format("{}[{}];\n[{}][{}]overlay=x='{}-overlay_w/2':y='{}-overlay_h/2'{}[{}];\n", chain,
                       Label(), base, Label(), x_.Expression(), y_.Expression(),
                       seen.empty() ? "" : fmt::format(":enable='{}'", seen), result);
  }

  const std::string& Name() const { return name_; }

 private:
  double Opacity(int frame) const { return opacity_.At(FrameTime(frame)); }
  std::string Label() const { return "layer_" + name_; }

  std::string name_;
  Motion x_, y_, scale_, opacity_;
  double width_, height_;
  std::string svg_;
  double restingScale_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
};

// The sounds of each audio track, mixed, exactly as long as the video.
std::vector<Pcm> MixTracks(const Json& details, const std::vector<Pcm>& sounds, Timeline& timeline) {
  const size_t length = Samples(timeline.Length());
  std::vector<Pcm> tracks(details.at("tracks").get<size_t>(), Pcm(length));
  for (size_t i = 0; i < sounds.size(); ++i) {
    const Json& sound = timeline.Sounds()[i];
    if (const double late = timeline.End(i) - timeline.Length(); late > 0.5 / kFramesPerSecond) {
      throw std::runtime_error(fmt::format("the sound '{}' goes on for {:.2f} s after the end of the video",
                                           sound.at("name").get<std::string>(), late));
    }
    for (size_t track = 0; track < tracks.size(); ++track) {
      if (sound.contains("track") && sound.at("track") != track + 1) continue;
      MixInto(tracks[track], sounds[i], Samples(timeline.Start(i)));
    }
  }
  for (Pcm& track : tracks) {
    track.resize(length);
    KeepHeadroom(track);
  }
  return tracks;
}

}  // namespace

Bytes MakeVideo(const Recipe& recipe, SoundLengths& lengths) {
  const Json& details = recipe.details;
  // Speech is slow to make, so each sound is made on a thread of its own; but as many videos are made at
  // once, and a voice takes much memory, so no more voices speak at once than there are cores.
  std::vector<std::future<Pcm>> rendering;
  for (const Json& sound : details.at("timeline").at("sounds")) {
    rendering.push_back(std::async(std::launch::async, [&sound, &lengths] {
      const std::lock_guard turn(Voices());
      return lengths.Render(sound.at("piece"));
    }));
  }
  std::vector<Pcm> sounds;
  for (std::future<Pcm>& sound : rendering) sounds.push_back(sound.get());
  Timeline timeline(details.at("timeline"), [&](size_t sound) { return Seconds(sounds.at(sound)); });
  const int frames = timeline.Frames();
  timeline.Entries();

  const TempFolder folder;
  std::vector<std::string> command = {"ffmpeg", "-v", "error", "-nostdin"};
  auto input = [&, count = 0](const fs::path& file, Bytes content) mutable {
    WriteFile(file, content);
    command.insert(command.end(), {"-i", file.string()});
    return count++;
  };

  input(folder / "background.png",
        DrawPicture(details.at("background"), details.at("width"), details.at("height")));
  std::string graph =
      fmt::format("[0:v]format=yuv420p,loop=loop={}:size=1:start=0,setpts=N/{}/TB,settb=1/{}[base];\n",
                  frames - 1, kFramesPerSecond, kFramesPerSecond);
  std::string base = "base";
  for (const Json& description : details.at("layers")) {
    Layer layer(description, timeline);
    if (!layer.IsEverSeen(frames)) continue;
    const fs::path fades = folder / fmt::format("{}.fades", layer.Name());
    WriteFile(fades, layer.FadeCommands(frames));
    const int index = input(folder / fmt::format("{}.png", layer.Name()), layer.Picture(frames));
    graph += layer.Filters(index, fades, frames, base, "over_" + layer.Name());
    base = "over_" + layer.Name();
  }
  graph.erase(graph.find_last_of(';'));  // A filter graph ends without a separator.
  WriteFile(folder / "graph", graph);

  const std::vector<Pcm> tracks = MixTracks(details, sounds, timeline);
  std::vector<std::string> maps = {"-map", "[" + base + "]"};
  for (size_t track = 0; track < tracks.size(); ++track) {
    const Pcm& samples = tracks[track];
    command.insert(command.end(), {"-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac", "1"});
    const int index =
        input(folder / fmt::format("track{}.raw", track),
              Bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)));
    maps.insert(maps.end(), {"-map", fmt::format("{}:a", index)});
  }

  const fs::path video = folder / "video.mp4";
  command.insert(command.end(),
                 {"-filter_complex_script", (folder / "graph").string(), "-filter_complex_threads", "1"});
  command.insert(command.end(), maps.begin(), maps.end());
  // Fixed settings, pinned threads and no dates or names of tools: the same description, the same bytes.
  // No picture leans on a later one, nor on more than the one before it, so that the player's decoder
  // holds few: 7 MiB fewer in a song.
  command.insert(command.end(), {"-r",         std::to_string(kFramesPerSecond),
                                 "-c:v",       "libx264",
                                 "-preset",    "veryfast",
                                 "-tune",      "animation",
                                 "-crf",       "20",
                                 "-bf",        "0",
                                 "-refs",      "1",
                                 "-pix_fmt",   "yuv420p",
                                 "-g",         std::to_string(2 * kFramesPerSecond),
                                 "-threads",   std::to_string(kEncoderThreads),
                                 "-c:a",       "aac",
                                 "-b:a",       "96k",
                                 "-ar",        std::to_string(kSampleRate),
                                 "-ac",        "1",
                                 "-bitexact",  "-fflags",
                                 "+bitexact",  "-flags:v",
                                 "+bitexact",  "-flags:a",
                                 "+bitexact",  "-map_metadata",
                                 "-1",         "-map_chapters",
                                 "-1",         "-movflags",
                                 "+faststart", video.string()});
  const ProgramResult result = RunProgram(command);
  if (result.exitCode != 0) throw std::runtime_error("ffmpeg failed: " + result.output);
  return ReadFile(video);
}

Bytes MakeVideoTiming(const Recipe& recipe, SoundLengths& lengths) {
  const Json& details = recipe.details;
  const Json& sounds = details.at("timeline").at("sounds");
  Timeline timeline(details.at("timeline"),
                    [&](size_t sound) { return lengths.Seconds(sounds.at(sound).at("piece")); });
  const auto text = [](int tenths) { return fmt::format("{}.{}", tenths / 10, tenths % 10); };
  Json pauses = Json::array();
  for (const TimedEntry& entry : timeline.Entries()) {
    pauses.push_back({{"type", entry.type},
                      {"msgtime", text(entry.msgTenths)},
                      {"stoptime", text(entry.stopTenths)},
                      {"audios_1", entry.audio},
                      {"audios_2", entry.audio2},
                      {"sprite", entry.sprite}});
  }
  const Json timing = {
      {"wordName", details.at("wordName")}, {"audioPath", details.at("audioPath")}, {"pauseList", pauses}};
  return timing.dump(2);
}

}  // namespace starpath::bake
