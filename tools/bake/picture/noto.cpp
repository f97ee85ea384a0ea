#include "bake/picture/noto.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace starpath::bake {
namespace {

const std::string& FindIcon(const std::string& name) {
  // Not the ordered kind of JSON, which finds a key by looking at all of them.
  static const nlohmann::json set = nlohmann::json::parse(ReadFile(STARPATH_NOTO_FILE));
  if (set.at("icons").contains(name)) return set["icons"][name].at("body").get_ref<const std::string&>();
  if (set.at("aliases").contains(name)) return FindIcon(set["aliases"][name].at("parent"));
  throw std::runtime_error(fmt::format("there is no Noto icon '{}'", name));
}

// Passes whatever stands between each `open` and the next `close` through `change`, which
// replaces the marks too.
std::string Rewrite(std::string_view text, std::string_view open, std::string_view close,
                    const std::function<std::string(const std::string&)>& change) {
  std::string result;
  for (size_t start; (start = text.find(open)) != text.npos;) {
    const size_t inside = start + open.size();
    const size_t end = text.find(close, inside);
    if (end == text.npos) break;
    result += text.substr(0, start);
    result += change(std::string(text.substr(inside, end - inside)));
    text.remove_prefix(end + close.size());
  }
  return result += text;
}

// Changes all colours in one pass, so that two of them can swap.
std::string Recolour(std::string_view icon, const std::map<std::string, std::string>& colours) {
  std::set<std::string> used;
  std::string result = Rewrite(icon, "=\"", "\"", [&](const std::string& value) {
    const auto found = colours.find(value);
    if (found != colours.end()) used.insert(value);
    return fmt::format("=\"{}\"", found == colours.end() ? value : found->second);
  });
  for (const auto& [old, _] : colours) {
    if (!used.contains(old)) throw std::runtime_error(fmt::format("the Noto icon has no colour {}", old));
  }
  // A gradient's stop has no colour "none": it is left out by being made clear.
  constexpr std::string_view kNone = "stop-color=\"none\"",
                             kClear = "stop-color=\"#000\" style=\"stop-opacity:0\"";
  for (size_t at = 0; (at = result.find(kNone, at)) != std::string::npos; at += kClear.size())
    result.replace(at, kNone.size(), kClear);
  return result;
}

// Two copies of an icon must not share their gradients, for one of them may be recoloured.
std::string PrefixIds(std::string icon, int copy) {
  for (const std::string_view open : {" id=\"", "href=\"#", "\"url(#"}) {
    icon = Rewrite(icon, open, "\"",
                   [&](const std::string& id) { return fmt::format("{}noto{}-{}\"", open, copy, id); });
  }
  return icon;
}

}  // namespace

std::string ExpandNotoIcons(std::string_view svg) {
  int copies = 0;
  return Rewrite(svg, "<?noto ", "?>", [&](const std::string& request) {
    std::istringstream words(request);
    std::string name;
    words >> name;
    std::map<std::string, std::string> colours;
    for (std::string old, fresh; words >> old >> fresh;) colours[old] = fresh;
    return PrefixIds(Recolour(FindIcon(name), colours), ++copies);
  });
}

}  // namespace starpath::bake
