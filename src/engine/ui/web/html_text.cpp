/*
 * Reduces HTML to a list of titles, headings and paragraphs in one pass over the bytes. Read looks
 * at the front of what is left and consumes a comment, a tag, an entity or a single byte of text.
 * Text gathers in text_ through Append, which also merges white space, and a heading or block tag
 * ends it through EndBlock. kind_ carries over from an opening tag to the text that follows it.
 */
#include "engine/ui/web/html_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/ui/text/utf8.h"

namespace starpath {
namespace {

using Kind = TextBlock::Kind;

constexpr std::string_view kHeadings[] = {"h2", "h3", "h4", "h5", "h6"};
constexpr std::string_view kBlocks[] = {"p",       "div",    "li",     "ul",        "ol",    "dt",
                                        "dd",      "tr",     "hr",     "pre",       "table", "section",
                                        "article", "header", "footer", "blockquote"};
constexpr std::string_view kUnseen[] = {"script", "style", "title", "template"};
constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},  {"apos", U'\''},
    {"nbsp", U' '},  {"ldquo", U'“'}, {"rdquo", U'”'},  {"lsquo", U'‘'}, {"rsquo", U'’'},
    {"mdash", U'—'}, {"copy", U'©'},  {"middot", U'·'}, {"hellip", U'…'}};
// Counts the "&" and the ";", so at most ten characters are left for the name.
constexpr size_t kLongestEntity = 12;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool IsAmong(std::string_view name, const auto& names) {
  return std::ranges::find(names, name) != std::end(names);
}

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c));
}

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsPrintable(uint32_t code) {
  const bool isSurrogate = code >= 0xd800 && code < 0xe000;
  return code <= 0x10ffff && !isSurrogate && !IsControl(code);
}

// The name is what stands between "&" and ";".
std::optional<char32_t> CharacterOf(std::string_view name) {
  for (const auto& [known, character] : kEntities) {
    if (name == known) return character;
  }
  if (!name.starts_with('#')) return std::nullopt;
  const bool isHex = name.starts_with("#x") || name.starts_with("#X");
  name.remove_prefix(isHex ? 2 : 1);
  uint32_t code = 0;
  const char* end = name.data() + name.size();
  // A number that is missing or too large leaves code at 0, which IsPrintable turns down as a
  // control character.
  if (std::from_chars(name.data(), end, code, isHex ? 16 : 10).ptr != end || !IsPrintable(code))
    return std::nullopt;
  return code;
}

class Reader {
 public:
  explicit Reader(std::string_view html) : rest_(html) {}

  std::vector<TextBlock> Read() && {
    Take(kByteOrderMark);
    while (!rest_.empty()) {
      // Tested before AtTag, which also accepts "<!" and would let a ">" inside the comment end
      // it.
      if (Take("<!--")) {
        SkipTo("-->");
        Take("-->");
      } else if (AtTag()) {
        ReadTag();
      } else if (!ReadEntity()) {
        Append(Next());
      }
    }
    // Text at the very end may have no tag after it to end its block.
    EndBlock();
    return std::move(blocks_);
  }

 private:
  // Needs rest_ not to be empty. It returns a byte, so a longer UTF-8 sequence passes through in
  // several calls.
  char Next() { return std::exchange(rest_, rest_.substr(1)).front(); }

  bool Take(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  // In any case; to the end when it never comes.
  void SkipTo(std::string_view lowerCase) {
    // The search finds the end when there is no match, and then everything is removed.
    rest_.remove_prefix(std::ranges::search(rest_, lowerCase, {}, Lower).begin() - rest_.begin());
  }

  // The sign in "1 < 2" is text.
  bool AtTag() const {
    if (rest_.size() < 2 || rest_[0] != '<') return false;
    return IsLetter(rest_[1]) || rest_[1] == '/' || rest_[1] == '!' || rest_[1] == '?';
  }

  void ReadTag() {
    Take("<");
    const bool opens = !Take("/");
    std::string name;
    while (!rest_.empty() && std::isalnum(static_cast<unsigned char>(rest_.front()))) name += Lower(Next());
    // Comes before any use of the name, so that SkipTo below searches the content and not the
    // tag's own attributes. A declaration such as "<!doctype html>" has an empty name and ends
    // here without effect.
    SkipAttributes();

    if (opens && IsAmong(name, kUnseen)) {
      // Stops in front of the closing tag, which the next round reads as a tag that does not open
      // and so ignores.
      SkipTo("</" + name);
    } else if (name == "h1" || IsAmong(name, kHeadings)) {
      EndBlock();
      // In "<h2><p>A</p></h2>" the "p" finds no text to end, so the kind stays Heading until "A"
      // is stored.
      kind_ = !opens ? Kind::Paragraph : name == "h1" ? Kind::Title : Kind::Heading;
    } else if (IsAmong(name, kBlocks)) {
      // An empty heading goes on, since its text may be wrapped in a block.
      if (EndBlock()) kind_ = Kind::Paragraph;
    } else if (name == "br") {
      // Replaces a pending space and is kept by Append when more white space follows, so "a <br>
      // b" becomes "a\nb".
      gap_ = "\n";
    } else if (name == "td" || name == "th") {
      Append(' ');
    }
  }

  void SkipAttributes() {
    while (!rest_.empty() && !Take(">")) {
      // A quote counts only right after "=". In title="1 > 0" the ">" is skipped with the value
      // and does not end the tag.
      if (Next() != '=') continue;
      for (const std::string_view quote : {"\"", "'"}) {
        if (Take(quote)) SkipTo(quote);
      }
    }
  }

  bool ReadEntity() {
    if (!rest_.starts_with('&')) return false;
    const size_t end = rest_.substr(0, kLongestEntity).find(';');
    const auto character =
        end == std::string_view::npos ? std::nullopt : CharacterOf(rest_.substr(1, end - 1));
    // Nothing has been consumed yet, so Read takes the "&" as ordinary text, as in "AT&T".
    if (!character) return false;
    // Goes through Append, so that a space written as "&#32;" merges with its neighbours like any
    // other.
    for (const char byte : EncodeUtf8({&*character, 1})) Append(byte);
    rest_.remove_prefix(end + 1);
    return true;
  }

  void Append(char byte) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
    // white space.
    if (static_cast<unsigned char>(byte) <= ' ') {
      if (gap_.empty()) gap_ = " ";
      return;
    }
    // White space before the first byte of a block is dropped here, including what the previous
    // block left pending.
    if (!text_.empty()) text_ += gap_;
    gap_ = {};
    text_ += byte;
  }

  // Returns whether there was one.
  bool EndBlock() {
    if (text_.empty()) return false;
    blocks_.push_back({kind_, std::exchange(text_, {})});
    return true;
  }

  std::string_view rest_;
  std::vector<TextBlock> blocks_;
  Kind kind_ = Kind::Paragraph;
  std::string text_;
  std::string_view gap_;  // White space that counts only if more text follows.
};

}  // namespace

std::vector<TextBlock> ReadHtml(std::string_view html) {
  return Reader(html).Read();
}

}  // namespace starpath
