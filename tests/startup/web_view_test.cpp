/*
 * Tests the reader that turns HTML into blocks of text, and the privacy page that shows them. The
 * page is opened against a scripted server and must end with either its blocks or the failure
 * notice.
 */
#include "core/app/app_const.h"
#include "engine/scene/template.h"
#include "startup/consent/privacy.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {

// Stands outside the unnamed namespace, where GoogleTest would not find it by argument-dependent
// lookup.
void PrintTo(const TextBlock& block, std::ostream* out) {
  *out << static_cast<int>(block.kind) << ":" << block.text;
}

namespace {

using enum TextBlock::Kind;
using Reply = ScriptedServer::Reply;

TEST(ReadHtml, GivesWhatAReaderWouldSee) {
  // Both 26143 and 0x661F are 星. A surrogate such as 0xD800, or a number beyond Unicode, stays as
  // written, and "&amp;amp;" is decoded once only, to "&amp;". A tag, script or comment that never
  // closes swallows the rest.
  const std::pair<std::string_view, std::vector<TextBlock>> pages[] = {
      {"\xef\xbb\xbf<!DOCTYPE html><title>t</title><H1>星</H1>\n<h3><div>a</div></h3><p> b\n <b>c</b>d </p>",
       {{Title, "星"}, {Heading, "a"}, {Paragraph, "b cd"}}},
      {"<h2>a<p>b<li>c <br> d<p></p>", {{Heading, "a"}, {Paragraph, "b"}, {Paragraph, "c\nd"}}},
      {"a<script>if (1<b) x = '<p>'</SCRIPT><style>p{}</style><!-- <p>x -->b", {{Paragraph, "ab"}}},
      {R"(<p title="a>b" alt='>' it's>1 < 2)", {{Paragraph, "1 < 2"}}},
      {"&lt;p&gt; &#26143;&#x661F; &amp;amp; R&D &#xD800; &#99999999; &#; &what;",
       {{Paragraph, "<p> 星星 &amp; R&D &#xD800; &#99999999; &#; &what;"}}},
      {"a<p title=\"never closed", {{Paragraph, "a"}}},
      {"<script>never closed", {}},
      {"<!-- never closed", {}},
      {"", {}},
  };
  for (const auto& [html, blocks] : pages) EXPECT_EQ(ReadHtml(html), blocks) << html;
}

using PrivacyPage = PlayTest;

TEST_F(PrivacyPage, WaitsAndThenShowsEitherThePageOrTheFailure) {
  ScriptedServer server;
  AppConst::PrivacyUrl = server.Address();
  const auto open = [&](const Reply& reply) {
    server.AlwaysSay(reply);
    stage.Set(R"({"name": "Canvas", "components": [{"class": "Canvas"}]})");
    OpenOver(Named("Canvas"), "Prefabs/Startup/PanelPrivacy");
    EXPECT_TRUE(Named("waiting")->IsActive());
  };
  // Zero blocks stands for failure: the notice must show exactly when there is no content.
  const auto expectBlocks = [&](int count) {
    stage.WaitUntil([] { return !Named("waiting")->IsActive(); });
    EXPECT_EQ(Named("Content")->ChildCount(), count);
    EXPECT_EQ(Named("failure")->IsActive(), count == 0);
  };

  const Reply page = Reply::Of("<h1>a</h1><p>b\xff</p>");
  open(page);
  expectBlocks(2);
  EXPECT_EQ(server.Requests().back().Header("Cache-Control"), "no-cache");

  // An error status counts even though its body has a paragraph, and so do a body cut short, a
  // page without text and one of a full mebibyte.
  for (const Reply& bad : {Reply::Of("<p>Not found</p>", 404), page.CutShort(2), Reply::Of("<html></html>"),
                           Reply::Of(std::string(1 << 20, 'a'))}) {
    open(bad);
    expectBlocks(0);
  }

  // Lets the clock run on during the stall, so that the request can time out.
  stage.networkPatience = {};
  open(page.StallingBeforeLast(2));
  stage.Wait(1);
  stage.Shot("privacy-page-waiting");
  expectBlocks(0);
}

}  // namespace
}  // namespace starpath
