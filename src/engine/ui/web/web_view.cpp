/*
 * Loads a page in a routine and lays its text out as a column of objects. Load clears the view and
 * starts Fetch, which gathers the body, turns it into blocks with ReadHtml and gives them to Show.
 * Show copies a style object for each block and then sizes the content to hold the column. An
 * empty list of blocks counts as failure.
 */
#include "engine/ui/web/web_view.h"

#include "engine/http/http.h"
#include "engine/scene/template.h"
#include "engine/ui/text/text.h"

namespace starpath {
namespace {

constexpr float kTimeoutSeconds = 20;
constexpr size_t kLargestPage = 256 * 1024;
// Around each block, in its own font size.
constexpr float kMargin = 0.35f;

}  // namespace

STARPATH_REGISTER(WebView);

void WebView::Describe(Class<WebView>& c) {
  c.Field("content", &WebView::content)
      .Field("titleStyle", &WebView::titleStyle)
      .Field("headingStyle", &WebView::headingStyle)
      .Field("paragraphStyle", &WebView::paragraphStyle)
      .Field("loading", &WebView::loading)
      .Field("failure", &WebView::failure)
      .Operation("Load", &WebView::Load)
      .Operation("ClearCache", &WebView::ClearCache);
}

void WebView::Load(std::string url) {
  // An earlier fetch must end first, or its page could arrive later and replace the new one.
  StopAllRoutines();
  Show({});
  failure->SetActive(false);
  loading->SetActive(true);
  Start(Fetch(std::move(url)));
}

Routine WebView::Fetch(std::string url) {
  std::string page;
  HttpRequest request{.url = std::move(url), .timeout = kTimeoutSeconds};
  // The flag is cleared as it is read, so one ClearCache affects one request.
  if (std::exchange(bypassesCaches_, false)) request.headers = {"Cache-Control: no-cache"};
  request.onData = [&page](const HttpResponse&, std::string_view piece) {
    // Counts the piece just added: a page of exactly 262144 bytes passes, and one byte more gives
    // false.
    return page.append(piece).size() <= kLargestPage;
  };
  const HttpTransfer transfer(std::move(request));
  co_await transfer;

  const std::vector<TextBlock> blocks = ReadHtml(transfer.Response().Succeeded() ? page : "");
  loading->SetActive(false);
  failure->SetActive(blocks.empty());
  Show(blocks);
}

void WebView::Show(const std::vector<TextBlock>& blocks) {
  for (const ObjectRef& old : content->Children()) old->Destroy();
  float depth = 0;
  for (const TextBlock& block : blocks) {
    const ObjectRef object = Duplicate(StyleOf(block.kind), content);
    Text& text = *object->Get<Text>();
    text.text = block.text;
    const float height = text.PreferredSize().y;
    const float margin = kMargin * text.fontSize;
    // Offsets count down from the top edge. With a font size of 40 and a height of 50 the margin
    // is 14: the first block spans -64 to -14, and the next begins 78 lower.
    object->SetOffsets({0, -depth - margin - height}, {0, -depth - margin});
    object->SetActive(true);
    depth += height + 2 * margin;
  }
  content->SetOffsets({0, -depth}, {0, 0});
}

const ObjectRef& WebView::StyleOf(TextBlock::Kind kind) const {
  using enum TextBlock::Kind;
  return kind == Title ? titleStyle : kind == Heading ? headingStyle : paragraphStyle;
}

}  // namespace starpath
