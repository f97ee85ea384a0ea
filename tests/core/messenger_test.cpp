/*
 * Checks messages sent by name: who is called, in what order, and what happens when listeners
 * change, throw or disappear. An Ear adds all it hears to one string, so a single comparison
 * covers both the calls and their order. The Messenger types share one table of names, which is
 * why a name registered with one signature is refused with another.
 */
#include "core/events/messenger.h"

#include "core/events/messages.h"
#include "support/stage.h"

namespace starpath {
namespace {

struct Ear : Referable {
  void A() { heard += "a"; }
  void B() { heard += "b"; }
  void Text(const std::string& text) { heard += text; }
  void Number(int number) { heard += std::to_string(number); }
  void Three(bool flag, const std::string& text, int number) {
    heard += fmt::format("{} {} {}", flag, text, number);
  }
  void Rearrange() {
    Messenger<>::RemoveListener("ping", this, &Ear::A);
    Messenger<>::AddListener("ping", this, &Ear::B);
  }
  void Fail() { throw std::runtime_error("no"); }

  // Empties the string as well, so that the next comparison sees new calls only.
  std::string Take() { return std::exchange(heard, ""); }
  std::string heard;
};

class MessengerTest : public ::testing::Test {
 protected:
  void Listen(std::initializer_list<void (Ear::*)()> methods) {
    for (const auto method : methods) Messenger<>::AddListener("ping", &ear, method);
  }
  std::string Ping() {
    Messenger<>::Broadcast("ping");
    return ear.Take();
  }

  LogWatch log;
  Ear ear;
};

TEST_F(MessengerTest, CallsInOrderAndRemovesTheLatestOfTheSame) {
  Listen({&Ear::A, &Ear::B, &Ear::A});
  EXPECT_EQ(Ping(), "aba");

  Ear other;
  // Neither another object nor another signature matches, so these two calls remove nothing.
  Messenger<>::RemoveListener("ping", &other, &Ear::A);
  Messenger<int>::RemoveListener("ping", &ear, &Ear::A);
  Messenger<>::RemoveListener("ping", &ear, &Ear::A);
  // The last A has gone, not the first; otherwise this would be "ba".
  EXPECT_EQ(Ping(), "ab");

  Messenger<bool, std::string, int>::AddListener("three", &ear, &Ear::Three);
  Messenger<bool, std::string, int>::Broadcast("three", true, "x", 3);
  EXPECT_EQ(ear.Take(), "true x 3");
}

TEST_F(MessengerTest, OnlyTheDefaultModeRemarksOnANameWithoutListeners) {
  Listen({&Ear::A});
  Messenger<>::RemoveListener("ping", &ear, &Ear::A);
  Messenger<>::Broadcast("ping", MessengerMode::DONT_REQUIRE_LISTENER);
  EXPECT_EQ(Ping(), "");
  // Only Ping, which uses the default mode, adds the remark; the broadcast before it stays quiet.
  EXPECT_EQ(log.Count("Broadcasting message ping but no listener found."), 1);
}

TEST_F(MessengerTest, ChangesDuringABroadcastCountFromTheNext) {
  Listen({&Ear::Rearrange, &Ear::A});
  // Rearrange has already removed A and added B, yet this round still calls the listeners it began
  // with.
  EXPECT_EQ(Ping(), "a");
  // Rearrange adds a second B in this round, which would be heard only in a third.
  EXPECT_EQ(Ping(), "b");
}

TEST_F(MessengerTest, AnExceptionEndsTheBroadcast) {
  Listen({&Ear::A, &Ear::Fail, &Ear::B});
  EXPECT_THROW(Ping(), std::runtime_error);
  // What was heard before the exception stands, and B after it is never reached.
  EXPECT_EQ(ear.Take(), "a");
}

TEST_F(MessengerTest, OneNameHasOneSignature) {
  Messenger<std::string>::AddListener("say", &ear, &Ear::Text);
  EXPECT_THROW(Messenger<int>::AddListener("say", &ear, &Ear::Number), MessengerInternal::ListenerException);
  EXPECT_THROW(Messenger<>::Broadcast("say"), MessengerInternal::BroadcastException);
  Messenger<std::string>::Broadcast("say", "hello");
  // The refused calls have left the first listener in place.
  EXPECT_EQ(ear.Take(), "hello");
}

TEST_F(MessengerTest, ClearsSpareTheAppWideNames) {
  const auto names = [] {
    std::vector<std::string> all;
    for (const auto& [name, listeners] : MessengerInternal::eventTable) all.push_back(name);
    return all;
  };
  // Main lacks the underscore and main_x the capital, so neither is spared. The WriteFinishWrite
  // names outlast the first clear but not the second.
  for (const char* name :
       {MsgConst::LoadSceneComplete, "Main", "main_x", "WriteFinishWrite", "WriteFinishWrite2"}) {
    Messenger<>::AddListener(name, &ear, &Ear::A);
  }
  Messenger<>::RemoveAllWriteListener();
  EXPECT_THAT(names(), ::testing::ElementsAre("Main_LoadAllResourceComplete", "WriteFinishWrite",
                                              "WriteFinishWrite2"));
  Messenger<>::RemoveAllListener();
  EXPECT_THAT(names(), ::testing::ElementsAre("Main_LoadAllResourceComplete"));
}

TEST_F(MessengerTest, AListenerThatIsGoneIsPassedOver) {
  auto shortLived = std::make_unique<Ear>();
  // Fail would throw if it were still called, so a quiet Ping proves that the dead listener was
  // skipped.
  Messenger<>::AddListener("ping", shortLived.get(), &Ear::Fail);
  Listen({&Ear::A});
  shortLived.reset();
  EXPECT_EQ(Ping(), "a");
}

}  // namespace
}  // namespace starpath
