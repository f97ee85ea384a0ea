/*
 * Sends real requests to servers on the local machine and checks how a transfer reports what came
 * back. Fetch starts a transfer and steps the stage until it is done, which also measures how long
 * that took. A scripted server supplies the replies and remembers the requests, and the last test
 * uses openssl as a server with a certificate of its own making.
 */
#include "engine/http/http.h"

#include "engine/base/process.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;

class HttpTest : public PlayTest {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    // The transfer belongs to this call and is polled between steps, so the stage keeps running
    // while the network is busy.
    const HttpTransfer transfer(std::move(request));
    secondsTaken = stage.WaitUntil([&] { return !transfer.keepWaiting(); });
    return transfer.Response();
  }

  ScriptedServer server;
  float secondsTaken = 0;
};

TEST_F(HttpTest, AReplyOfAnyStatusArrivesWithItsBody) {
  // An error status is still an answer: Arrived tells whether a whole reply came, Succeeded also
  // looks at the status.
  server.AlwaysSay(Reply::Of("<html>oops</html>", 500));
  const HttpResponse response =
      Fetch({.url = server.Address() + "a?b=c", .form = "x=" + Http::Escape("星 &=")});
  EXPECT_TRUE(response.Arrived());
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.body, "<html>oops</html>");

  const ScriptedServer::Request request = server.Requests().at(0);
  // A form turns the request into a POST and leaves the query in the address. Escape works on
  // UTF-8 bytes, so the star becomes three escapes, and the space, & and = of the value cannot be
  // taken for separators.
  EXPECT_EQ(request.method + " " + request.target + " " + request.body, "POST /a?b=c x=%E6%98%9F%20%26%3D");
  EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, AnythingLessIsAFailure) {
  // A server must not be able to send the client on to a local file, so this redirect has to end
  // as a failure.
  const std::string toLocalFile = "Location: file:///etc/passwd\r\n";
  for (const Reply& reply :
       {Reply{}, Reply{"rubbish\r\n"}, Reply::Of("abcdef").CutShort(3), Reply::Of("", 302, toLocalFile)}) {
    server.AlwaysSay(reply);
    EXPECT_FALSE(Fetch({.url = server.Address()}).Arrived()) << reply.raw;
  }
  // No server answers for any of these, so there is no status to report and it stays 0.
  for (const std::string& url :
       {ScriptedServer::DeadAddress(), std::string("file:///etc/passwd"), std::string()}) {
    const HttpResponse response = Fetch({.url = url});
    EXPECT_FALSE(response.Arrived()) << url;
    EXPECT_EQ(response.status, 0);
  }
}

TEST_F(HttpTest, ASilentServerHoldsNoFrameAndRunsIntoTheTimeOut) {
  stage.networkPatience = {};
  server.AlwaysSay({"", true});
  EXPECT_FALSE(Fetch({.url = server.Address(), .timeout = 30}).Arrived());
  // The time out is the only thing that ends this transfer, and stepping has to go on for exactly
  // those 30 seconds.
  EXPECT_FLOAT_EQ(secondsTaken, 30);
}

TEST_F(HttpTest, StreamsARangeToAReceiverThatMayBreakOff) {
  server.AlwaysSay(Reply::Of("def", 206, "Content-Range: bytes 3-5/6\r\n"));
  std::string received;
  HttpRequest request{.url = server.Address(), .headers = {"Range: bytes=3-"}};
  // Status and range are known by the time the first piece arrives. For "bytes 3-5/6" the start is
  // 3 and the announced length is 3, that of this reply and not the 6 of the whole.
  request.onData = [&](const HttpResponse& soFar, std::string_view piece) {
    received += fmt::format("{} {} {} {}", soFar.status, *soFar.rangeStart, *soFar.announcedLength, piece);
    return true;
  };
  EXPECT_TRUE(Fetch(request).Succeeded());
  EXPECT_EQ(received, "206 3 3 def");
  EXPECT_EQ(server.Requests().at(0).Header("Range"), "bytes=3-");

  // A receiver that returns false ends the transfer, which then counts as not arrived although the
  // server sent everything.
  request.onData = [](auto&&...) { return false; };
  EXPECT_FALSE(Fetch(request).Arrived());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::string pem = stage.DataFolder() / "self-signed.pem";
  // The certificate names the very address that is called, so the missing issuer is the only
  // ground for refusal. Key and certificate go into one file, from which the server reads both.
  ASSERT_EQ(RunProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem})
                .exitCode,
            0);
  ChildProcess impostor({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", pem});
  std::string line;
  while (!line.starts_with("ACCEPT ")) line = impostor.ReadLine().value();
  EXPECT_THAT(Fetch({.url = "https://" + line.substr(7)}).failure, ::testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace starpath
