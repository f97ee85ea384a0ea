/*
 * Checks sounds and pictures that are downloaded and kept in files, and callbacks that come after
 * a delay. A scripted server gives good or broken replies and counts the requests, which is how a
 * test tells a download from a kept copy. The tests move time on through the stage and watch the
 * source, the image, the files and the counter of calls.
 */
#include "core/media/async_event.h"
#include "core/media/async_image_behaviour.h"
#include "core/media/audio_helper.h"
#include "engine/base/folders.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;

class Media : public PlayTest {
 protected:
  Media() {
    stage.Set(R"({"name": "voice", "components": [{"class": "AudioSource"}, {"class": "Image"}]})");
    source = Named("voice")->Get<AudioSource>();
    image = Named("voice")->Get<Image>();
  }

  // Remembers the count at the start of the wait, so that it ends with the next call and not
  // because of an earlier one.
  float SecondsUntilCall() {
    return stage.WaitUntil([this, before = calls] { return calls > before; });
  }
  // None of these may be shown, played or kept.
  static std::vector<Reply> BadReplies(const Bytes& good) {
    // The 404 carries a good body, so the status must be looked at; the page of HTML arrives as a
    // success, so the content must be checked as well.
    return {Reply::Of(good, 404), Reply::Of(good).CutShort(5), Reply::Of("<html>Log in</html>"),
            Reply::Of(""), Reply()};
  }

  ScriptedServer server;
  // Members are built in this order: the server has to exist before its address is taken, and the
  // sound before its length.
  const std::string url = server.Address() + "thing";
  const Bytes sound = ReadFile(Folders::Resources() / "Audios/splash.ogg");
  const float length = AudioClip::FromBytes(sound)->Length();
  // Refs, because some tests replace the scene and the source then goes with it.
  Ref<AudioSource> source;
  Ref<Image> image;
  int calls = 0;
  const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Media, AClipCallsBackAfterItsLengthWhateverBecomesOfItsScene) {
  // Without a clip there is no length to wait for, so the callback comes at once.
  AudioHelper::PlayAudio(source, "nowhere", count);
  EXPECT_EQ(stage.log.TakeErrors("Audios/nowhere"), 1);
  EXPECT_LT(SecondsUntilCall(), 0.1f);

  AudioHelper::PlayAudio(source, "splash", count);
  EXPECT_TRUE(source->IsPlaying());
  stage.Set();
  EXPECT_NEAR(SecondsUntilCall(), length, 0.1f);
}

TEST_F(Media, ASoundIsDownloadedOnceAndAgainOnlyWhenItsFileIsDamaged) {
  const fs::path file = stage.DataFolder() / "AudioCache" / AudioHelper::GetFileName(url);
  // The name is a number, possibly negative, made from the address; it ends in .mp3 even though
  // this sound is Ogg.
  EXPECT_THAT(file.filename().string(), ::testing::MatchesRegex("-?[0-9]+\\.mp3"));
  EXPECT_NE(AudioHelper::GetFileName(url + "2"), file.filename());
  server.AlwaysSay(Reply::Of(sound));
  // The requests are a running total: the second round plays the kept file, the third finds
  // rubbish and downloads again.
  for (const auto& [damaged, requests] : {std::pair(false, 1), {false, 1}, {true, 2}}) {
    if (damaged) WriteFile(file, "rubbish");
    AudioHelper::PlayNetworkAudio(source, url, {}, count);
    stage.WaitUntil([&] { return source->IsPlaying(); });
    EXPECT_NEAR(SecondsUntilCall(), length, 0.05f);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_TRUE(ReadFile(file) == sound);
  }
}

TEST_F(Media, ASoundWhoseSourceHasGoneIsOnlyKept) {
  server.AlwaysSay(Reply::Of(sound));
  AudioHelper::PlayNetworkAudio(source, url, stage.DataFolder() / "own/", count);
  // The source goes before the reply can be played. The file is still stored in the given folder,
  // but unlike a local clip this sound does not call back.
  stage.Set();
  stage.Wait(length + 1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(fs::exists(stage.DataFolder() / "own" / AudioHelper::GetFileName(url)));
}

TEST_F(Media, AFailedDownloadIsSilentAndLeavesNoFile) {
  for (const Reply& reply : BadReplies(sound)) {
    server.AlwaysSay(reply);
    AudioHelper::PlayNetworkAudio(source, url, {}, count);
    // Long enough for a sound that was played by mistake to have called back.
    stage.Wait(length + 1);
  }
  EXPECT_FALSE(source->Clip());
  EXPECT_FALSE(fs::exists(stage.DataFolder() / "AudioCache" / AudioHelper::GetFileName(url)));

  AsyncImageBehaviour& images = AsyncImageBehaviour::Instance();
  stage.AddPicture("meanwhile", Bitmap(1, 1));
  for (const Reply& reply : BadReplies(Bitmap(3, 2).EncodePng())) {
    server.AlwaysSay(reply);
    images.SetImage(url, image, "meanwhile");
    images.Start(images.SetImageBlock(url, [&](PicturePtr) { count(); }));
    stage.Wait(1);
    EXPECT_EQ(image->sprite->Path(), "meanwhile");
  }
  EXPECT_TRUE(fs::is_empty(images.path()));
  EXPECT_EQ(calls, 0);
}

TEST_F(Media, APictureIsDownloadedOnceAndShownEvenIfItCannotBeKept) {
  AsyncImageBehaviour& images = AsyncImageBehaviour::Instance();
  const fs::path file = stage.DataFolder() / "ImageCache" / images.GetFileName(url);
  const Bytes png = Bitmap(3, 2, {9, 8, 7, 255}).EncodePng();
  server.AlwaysSay(Reply::Of(png));
  // The number is again the total of requests. Half a picture is replaced by a new download; a
  // folder in the file's place prevents keeping, so the picture is fetched and shown all the same.
  const std::pair<std::function<void()>, int> cases[] = {
      {[] {}, 1},
      {[] {}, 1},
      {[&] { WriteFile(file, png.substr(0, png.size() / 2)); }, 2},
      {[] {}, 2},
      {[&] { fs::remove(file), fs::create_directory(file); }, 3},
  };
  for (const auto& [prepare, requests] : cases) {
    prepare();
    // Cleared so that the wait cannot end on the picture of the round before.
    image->sprite = nullptr;
    images.SetImage(url, image);
    stage.WaitUntil([&] { return image->sprite != nullptr; });
    EXPECT_EQ(image->sprite->Texels().At(2, 1), (Texel{9, 8, 7, 255}));
    EXPECT_EQ(image->sprite->Layout().pivot, Vec2(0));
    EXPECT_EQ(server.Requests().size(), requests);
  }

  // An empty address calls back with no picture straight away, within Start.
  images.Start(images.SetImageBlock("", [&](PicturePtr picture) { calls += !picture; }));
  EXPECT_EQ(calls, 1);
}

TEST_F(Media, ADelayedCallComesOnTimeAndItsComponentGoesLater) {
  // Counted from Create, a delay of 30 keeps the component until 50, while 20 and 1 both end it at
  // 20. With 20, call and end fall together, and the call must still come.
  for (const auto& [delay, lifetime] : {std::pair(30.0f, 50.0f), {20.0f, 20.0f}, {1.0f, 20.0f}}) {
    const Ref<AsyncEvent> event = &AsyncEvent::instance();
    event->Create(count, delay);
    EXPECT_NEAR(SecondsUntilCall(), delay, 0.05f);
    EXPECT_NEAR(stage.WaitUntil([&] { return !event; }), lifetime - delay, 0.05f);
  }

  // A short delay must not cost an earlier, longer one its call.
  AsyncEvent::instance().Create(count, 40);
  // Taken alone, the delay of 1 would end the component at 20, halfway to the call due at 40.
  AsyncEvent::instance().Create({}, 1);
  EXPECT_NEAR(SecondsUntilCall(), 40, 0.05f);
}

TEST_F(Media, ADelayedCallByNameTakesAFlagOrAResultAsItsThirdArgument) {
  const Ref<AsyncEvent> event = &AsyncEvent::instance();
  const Value result = ToValue(AsyncEvent::Result([&](bool ok) { calls += ok ? 10 : 0; }));
  for (const Value::List& arguments :
       {Value::List{ToValue(count), 1, false}, {ToValue(count), 1, result, false}}) {
    event->Object()->Send("Create", std::span(arguments));
  }
  stage.Wait(30);
  // Two calls of count and one result of true make 1 + 1 + 10 = 12.
  EXPECT_EQ(calls, 12);
  // After 30 seconds a component with a delay of 1 would have gone; the false at the end of both
  // calls keeps it.
  EXPECT_TRUE(event);
}

}  // namespace
}  // namespace starpath
