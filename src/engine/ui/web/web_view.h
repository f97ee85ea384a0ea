#pragma once

#include "engine/scene/component.h"
#include "engine/ui/web/html_text.h"

namespace starpath {

// Fetches a page and shows its headings and paragraphs, one below the other. It runs no scripts, follows
// no links and fetches nothing else.
class WebView : public Component {
 public:
  static void Describe(Class<WebView>& c);

  ObjectRef content;  // Takes the texts, and their height. It hangs from the top of a ScrollView.
  // Hidden objects with a Text, stretched along the top of their parent. Each block is a copy of one.
  ObjectRef titleStyle;
  ObjectRef headingStyle;
  ObjectRef paragraphStyle;
  ObjectRef loading;  // Shown until the page has come or failed.
  ObjectRef failure;  // Shown when no page came, or one that is too large or has no text.

  // In place of what is shown or on its way.
  void Load(std::string url);
  // The view keeps no copies itself. This has the next load pass by those that are kept on the way.
  void ClearCache() { bypassesCaches_ = true; }

 private:
  Routine Fetch(std::string url);
  void Show(const std::vector<TextBlock>& blocks);
  const ObjectRef& StyleOf(TextBlock::Kind kind) const;

  bool bypassesCaches_ = false;
};

}  // namespace starpath
