/*
 * Cuts the source into tags and the text between them, pairs the tags, then walks the pieces once
 * to build the plain text and the spans of marks. The pieces are views into the cleaned copy,
 * which must outlive them. Pairing and applying both read a tag through Open, so they agree on
 * what counts as one.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include <glib.h>

namespace {

// A tag with its brackets, or the text between two.
struct Piece {
  enum class Role { Text, Opens, Closes };

  std::string_view source;
  Role role = Role::Text;
};

std::string MakeValidUtf8(std::string_view bytes) {
  // An empty view may hold a null pointer, which GLib refuses.
  if (bytes.empty()) return {};
  g_autofree char* valid = g_utf8_make_valid(bytes.data(), std::ssize(bytes));
  return valid;
}

std::vector<Piece> Split(std::string_view text) {
  std::vector<Piece> pieces;
  while (!text.empty()) {
    // Searching from 1 passes the bracket that opens this piece: "a<s>b" gives "a", "<s>" and "b".
    size_t length = std::min(text.find_first_of("<>", 1), text.size());
    if (text.substr(length).starts_with('>')) ++length;
    pieces.push_back({text.substr(0, length)});
    text.remove_prefix(length);
  }
  return pieces;
}

// What stands between the prefix and the closing bracket, without quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix) || !tag.ends_with('>')) return std::nullopt;
  const std::string_view value = tag.substr(prefix.size(), tag.size() - prefix.size() - 1);
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// Adds what the tag asks for, and gives the tag that closes it. Empty when it opens nothing.
std::string_view Open(std::string_view tag, Marks& marks) {
  if (tag == "<s>") {
    marks.isStruck = true;
    return "</s>";
  }
  if (const auto address = ValueOf(tag, "<a href=")) {
    marks.link = *address;
    return "</a>";
  }
  if (const auto color = ParseColor(ValueOf(tag, "<color=").value_or(""))) {
    marks.color = color;
    return "</color>";
  }
  return {};
}

void PairTags(std::vector<Piece>& pieces) {
  struct OpenTag {
    Piece* piece;
    std::string_view closer;
  };
  std::vector<OpenTag> open;
  for (Piece& piece : pieces) {
    Marks unused;
    if (const std::string_view closer = Open(piece.source, unused); !closer.empty()) {
      open.push_back({&piece, closer});
      continue;
    }
    // Looks from the innermost open tag outwards. Tags still open inside the pair are dropped with
    // it and stay text, as the link tag does in "<s><a href=x>b</s>".
    const auto partner =
        std::ranges::find(open.rbegin(), open.rend(), piece.source, &OpenTag::closer);
    if (partner == open.rend()) continue;
    partner->piece->role = Piece::Role::Opens;
    piece.role = Piece::Role::Closes;
    open.erase(std::prev(partner.base()), open.end());
  }
}

}  // namespace

MarkedText::MarkedText(std::string_view source) {
  const std::string text = MakeValidUtf8(source);
  std::vector<Piece> pieces = Split(text);
  PairTags(pieces);

  std::vector<Marks> nested(1);
  for (const Piece& piece : pieces) {
    switch (piece.role) {
      case Piece::Role::Text: m_plain += piece.source; continue;
      // Each level starts as a copy of the one around it, so a closing tag brings back the outer
      // marks.
      case Piece::Role::Opens: Open(piece.source, nested.emplace_back(Marks(nested.back()))); break;
      case Piece::Role::Closes: nested.pop_back(); break;
    }
    m_spans.push_back({m_plain.size(), nested.back()});
  }
}

// The first span starts at 0, so there is one to step back to for any offset. Of several that
// start at the same byte the last holds: "<s>a" has two at 0, and the struck one counts.
const Marks& MarkedText::MarksAt(size_t offset) const {
  return std::prev(std::ranges::upper_bound(m_spans, offset, {}, &Span::start))->marks;
}
