#include "engine/text/shaper.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "engine/io/resources.h"
#include "engine/text/font.h"

namespace {

// Pango counts in whole numbers. At this size its rounding cannot be seen.
constexpr float kUnitsPerEm = 64 * PANGO_SCALE;
// Keeps a width within those whole numbers.
constexpr float kMaxWidth = 10'000;
// How many shapings are kept before all are forgotten, and the longest text kept, in bytes: the
// texts that come back are short, such as scores, and a long one would take much room.
constexpr size_t kMaxShapingsKept = 256;
constexpr size_t kLongestTextKept = 64;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

template <class T>
Owned<T> Own(T* object) {
  return {object, g_object_unref};
}

using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// Pango tries each of the families, which are joined by commas, for each character.
Description Describe(const std::string& families, PangoWeight weight) {
  Description description(pango_font_description_new(), pango_font_description_free);
  pango_font_description_set_family(description.get(), families.c_str());
  pango_font_description_set_weight(description.get(), weight);
  pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
  return description;
}

float ToEms(int units) {
  return static_cast<float>(units) / kUnitsPerEm;
}

template <class Test>
bool AnyCharacter(std::string_view text, Test test) {
  for (const char* at = text.begin(); at < text.end(); at = g_utf8_next_char(at)) {
    if (test(g_utf8_get_char(at))) return true;
  }
  return false;
}

GUnicodeScript ScriptOf(gunichar c) {
  return g_unichar_get_script(c);
}

bool HasScript(std::string_view text, GUnicodeScript script) {
  return AnyCharacter(text, [=](gunichar c) { return ScriptOf(c) == script; });
}

// Two letters in a row. An amount such as "x3" has none.
bool HasWord(std::string_view text) {
  return AnyCharacter(text, [letters = 0](gunichar c) mutable {
    letters = g_unichar_isalpha(c) ? letters + 1 : 0;
    return letters > 1;
  });
}

bool IsHanOrKana(gunichar c) {
  const GUnicodeScript script = ScriptOf(c);
  return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA ||
         script == G_UNICODE_SCRIPT_KATAKANA;
}

bool IsKana(gunichar c) {
  const GUnicodeScript script = ScriptOf(c);
  return script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

bool IsPunctuation(gunichar c) {
  return g_unichar_type(c) == G_UNICODE_OTHER_PUNCTUATION;
}

// Where running Japanese may break: after punctuation, or after hiragana before another script.
bool EndsAJapanesePhrase(gunichar c, gunichar next) {
  const bool isHiragana = ScriptOf(c) == G_UNICODE_SCRIPT_HIRAGANA;
  const bool nextIsHiragana = ScriptOf(next) == G_UNICODE_SCRIPT_HIRAGANA;
  return IsPunctuation(c) || (isHiragana && !nextIsHiragana && !IsPunctuation(next));
}

// The places where a layout may not break its lines.
class UnbrokenRuns {
 public:
  UnbrokenRuns() : m_attributes(pango_attr_list_new()) {}
  ~UnbrokenRuns() { pango_attr_list_unref(m_attributes); }
  UnbrokenRuns(const UnbrokenRuns&) = delete;
  UnbrokenRuns& operator=(const UnbrokenRuns&) = delete;

  // No line breaks within those bytes.
  void KeepWhole(size_t start, size_t end) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(m_attributes, whole);
  }

  // Keeps the phrases of running Japanese whole, from that byte of the text to that byte.
  void KeepPhrasesWhole(std::string_view text, size_t start, size_t end) {
    size_t phrase = start;
    for (const char* at = text.data() + start; at < text.data() + end;) {
      const char* next = g_utf8_next_char(at);
      if (next < text.data() + end &&
          EndsAJapanesePhrase(g_utf8_get_char(at), g_utf8_get_char(next))) {
        KeepWhole(phrase, static_cast<size_t>(next - text.data()));
        phrase = static_cast<size_t>(next - text.data());
      }
      at = next;
    }
    KeepWhole(phrase, end);
  }

  void Apply(PangoLayout* layout) const { pango_layout_set_attributes(layout, m_attributes); }

 private:
  PangoAttrList* m_attributes;
};

// Korean has spaces between its words, yet Pango would break it after any syllable: its words are
// kept whole. Chinese and Japanese have no spaces. A label in them is a name, such as a button's:
// with no punctuation in it, it is kept whole too. Running Chinese breaks between any two
// characters, as its print does. Running Japanese breaks where a run of hiragana, which ends most
// of its phrases, meets another script, and after punctuation. Thai puts spaces between its
// phrases: a Thai label with spaces breaks only at them. Else Thai keeps Pango's breaks, which come
// from a dictionary of its words.
void KeepWordsWhole(PangoLayout* layout, std::string_view text) {
  const bool isRunningText = AnyCharacter(text, IsPunctuation);
  const bool hasSpaces = text.find_first_of(" \n") != text.npos;
  UnbrokenRuns unbroken;
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (HasScript(word, G_UNICODE_SCRIPT_HANGUL) ||
        (!isRunningText && hasSpaces && HasScript(word, G_UNICODE_SCRIPT_THAI)) ||
        (!isRunningText && AnyCharacter(word, IsHanOrKana))) {
      unbroken.KeepWhole(start, end);
    } else if (AnyCharacter(word, IsKana)) {
      unbroken.KeepPhrasesWhole(text, start, end);
    }
  }
  unbroken.Apply(layout);
}

Rect InkOf(PangoFont* font, PangoGlyph glyph, Vec2 origin) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
  return {origin + Vec2(ToEms(ink.x), -ToEms(ink.y + ink.height)),
          origin + Vec2(ToEms(ink.x + ink.width), -ToEms(ink.y))};
}

// A glyph as Pango set it, in its own units.
struct SetGlyph {
  PangoFont* font = nullptr;
  PangoGlyph glyph = 0;
  PangoGlyphGeometry geometry{};
  // Of its character, in bytes from the start of the text.
  size_t offset = 0;

  bool operator==(const SetGlyph& other) const {
    return font == other.font && glyph == other.glyph && offset == other.offset &&
           geometry.width == other.geometry.width && geometry.x_offset == other.geometry.x_offset &&
           geometry.y_offset == other.geometry.y_offset;
  }
};

using SetGlyphs = std::vector<SetGlyph>;

// Digits, then signs, then the marks that group the thousands or set off a fraction.
constexpr std::u32string_view kNumberCharacters = U"0123456789+-,.\u00A0\u202F";
constexpr size_t kFirstSign = 10;
constexpr size_t kFirstMark = 12;

// By its place among the number characters.
bool IsDigit(size_t character) {
  return character < kFirstSign;
}

// A sign opens a number, and each mark stands between two digits.
bool CanFollow(size_t first, size_t second) {
  return IsDigit(second) || (IsDigit(first) && second >= kFirstMark);
}

size_t NumberCharacterOf(const char* at) {
  return kNumberCharacters.find(static_cast<char32_t>(g_utf8_get_char(at)));
}

bool IsNumber(std::string_view text) {
  std::optional<size_t> last;
  for (const char* at = text.begin(); at < text.end(); at = g_utf8_next_char(at)) {
    const size_t character = NumberCharacterOf(at);
    if (character == kNumberCharacters.npos) return false;
    if (!(last ? CanFollow(*last, character) : character < kFirstMark)) return false;
    last = character;
  }
  return last && IsDigit(*last);
}

std::string Utf8Of(char32_t character) {
  std::array<char, 6> bytes{};
  const int length = g_unichar_to_utf8(static_cast<gunichar>(character), bytes.data());
  return {bytes.data(), static_cast<size_t>(length)};
}

}  // namespace

class Shaper::Pango {
 public:
  explicit Pango(const FontSettings& settings) : m_settings(settings) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_context.get(), false);
  }

  ShapedText Shape(const std::string& text, const Font& font, const std::string& language,
                   std::optional<float> width, Breaks breaks) {
    ShapedText shaped;
    // Going by the first letter would turn round an Arabic sentence that opens with a Latin name.
    shaped.isRightToLeft = HasScript(text, G_UNICODE_SCRIPT_ARABIC);
    const Owned<PangoLayout> layout =
        LayOut(text, font, language, width, breaks, shaped.isRightToLeft);
    for (const SetGlyphs& set : LinesOf(layout.get())) {
      AppendGlyphs(set, 0, shaped.lines.emplace_back(), shaped);
    }
    return shaped;
  }

  // Numbers, such as a score that counts up, bring a new text in nearly every frame. Where the
  // face sets every pair of characters that a number may hold as it sets the two alone, a number
  // is put together from its characters' own glyphs, just as Pango would set it.
  std::optional<ShapedText> SetNumber(const std::string& text, const Font& font,
                                      const std::string& language) {
    if (!IsNumber(text)) return std::nullopt;
    const NumberFace& face = NumberFaceOf(font, language);
    if (!face.composes) return std::nullopt;

    ShapedText shaped;
    ShapedText::Line& line = shaped.lines.emplace_back();
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
      const std::optional<SetGlyphs>& glyphs = face.characters[NumberCharacterOf(at)];
      if (!glyphs) return std::nullopt;
      AppendGlyphs(*glyphs, static_cast<size_t>(at - text.data()), line, shaped);
    }
    return shaped;
  }

 private:
  // The characters of numbers as one face sets them in one language.
  struct NumberFace {
    // Each alone, in the order of kNumberCharacters, where the face has it.
    std::array<std::optional<SetGlyphs>, kNumberCharacters.size()> characters;
    bool composes = false;
  };

  const NumberFace& NumberFaceOf(const Font& font, const std::string& language) {
    auto& ofFace = m_numberFaces[font.face];
    auto known = ofFace.find(language);
    if (known == ofFace.end()) known = ofFace.emplace(language, LearnNumbers(font, language)).first;
    return known->second;
  }

  // Sets each character alone, and then every pair that a number may hold side by side in one
  // text, once: a face that kerns or joins any of them in the language puts no number together.
  NumberFace LearnNumbers(const Font& font, const std::string& language) {
    NumberFace face;
    std::vector<size_t> covered;
    for (size_t i = 0; i < kNumberCharacters.size(); ++i) {
      const std::string character = Utf8Of(kNumberCharacters[i]);
      if (!Covers(font.face, character)) continue;
      face.characters[i] = GlyphsOf(character, font, language);
      covered.push_back(i);
    }

    std::string pairs;
    SetGlyphs joined;
    const auto append = [&](size_t i) {
      for (SetGlyph set : *face.characters[i]) {
        set.offset += pairs.size();
        joined.push_back(set);
      }
      pairs += Utf8Of(kNumberCharacters[i]);
    };
    for (const size_t first : covered) {
      for (const size_t second : covered) {
        if (!CanFollow(first, second)) continue;
        append(first);
        append(second);
      }
    }
    face.composes = !pairs.empty() && GlyphsOf(pairs, font, language) == joined;
    return face;
  }

  Owned<PangoLayout> LayOut(const std::string& text, const Font& font, const std::string& language,
                            std::optional<float> width, Breaks breaks, bool isRightToLeft) {
    PangoContext* context = m_context.get();
    pango_context_set_base_dir(context, isRightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));

    Owned<PangoLayout> owner = Own(pango_layout_new(context));
    PangoLayout* layout = owner.get();
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_font_description(layout, ChooseFaces(text, font, language).get());
    pango_layout_set_text(layout, text.c_str(), -1);
    if (width)
      pango_layout_set_width(layout, static_cast<int>(std::min(*width, kMaxWidth) * kUnitsPerEm));
    if (breaks == Breaks::Anywhere) {
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
      KeepWordsWhole(layout, text);
    }
    return owner;
  }

  Description ChooseFaces(const std::string& text, const Font& font, const std::string& language) {
    const auto own = m_settings.languageFaces.find(language);
    const bool hasOwnFace = own != m_settings.languageFaces.end();
    if (!(hasOwnFace && HasWord(text)) && Covers(font.face, text)) {
      return Describe(font.face, PANGO_WEIGHT_NORMAL);
    }

    // A language's own face has some Latin and Cyrillic letters, but not all that a word may need.
    std::vector<std::string> faces = m_settings.fallbackFaces;
    if (hasOwnFace && !Covers(faces.front(), text)) {
      faces.insert(faces.begin(), own->second);
    }
    return Describe(fmt::to_string(fmt::join(faces, ",")), PANGO_WEIGHT_BOLD);
  }

  // Pango's glyphs, line by line.
  std::vector<SetGlyphs> LinesOf(PangoLayout* layout) {
    std::vector<SetGlyphs> lines;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
      SetGlyphs& glyphs = lines.emplace_back();
      for (GSList* item = static_cast<PangoLayoutLine*>(line->data)->runs; item;
           item = item->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(item->data);
        PangoFont* font = run.item->analysis.font;
        if (font) Keep(font);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
          const PangoGlyphInfo& info = run.glyphs->glyphs[i];
          const auto offset = static_cast<size_t>(run.item->offset + run.glyphs->log_clusters[i]);
          glyphs.push_back({font, info.glyph, info.geometry, offset});
        }
      }
    }
    return lines;
  }

  // The glyphs of a text that has no line breaks, as Pango sets it with no width.
  SetGlyphs GlyphsOf(const std::string& text, const Font& font, const std::string& language) {
    const Owned<PangoLayout> layout =
        LayOut(text, font, language, std::nullopt, Breaks::BetweenWords, false);
    return LinesOf(layout.get()).front();
  }

  // Their offsets count from `offset` in the text.
  void AppendGlyphs(const SetGlyphs& glyphs, size_t offset, ShapedText::Line& line,
                    ShapedText& shaped) {
    for (const SetGlyph& set : glyphs) {
      if (set.glyph & PANGO_GLYPH_UNKNOWN_FLAG) shaped.lacksGlyphs = true;
      AppendGlyph(set, offset + set.offset, line);
    }
  }

  void AppendGlyph(const SetGlyph& set, size_t offset, ShapedText::Line& line) {
    if (line.clusters.empty() || line.clusters.back().textOffset != offset) {
      line.clusters.push_back({offset, line.width, line.width, {}, {}});
    }
    ShapedText::Cluster& cluster = line.clusters.back();
    const Vec2 origin(line.width + ToEms(set.geometry.x_offset), -ToEms(set.geometry.y_offset));
    line.width += ToEms(set.geometry.width);
    cluster.right = line.width;

    if (!set.font || (set.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return;
    const Rect ink = InkOf(set.font, set.glyph, origin);
    if (ink.IsEmpty()) return;
    cluster.glyphs.push_back({{Keep(set.font), set.glyph}, origin});
    cluster.ink = cluster.ink.Union(ink);
    line.ink = line.ink.Union(ink);
  }

  bool Covers(const std::string& face, const std::string& text) {
    auto known = m_faces.find(face);
    if (known == m_faces.end()) {
      const Description description = Describe(face, PANGO_WEIGHT_NORMAL);
      known =
          m_faces.emplace(face, Own(pango_context_load_font(m_context.get(), description.get())))
              .first;
    }
    PangoFont* font = known->second.get();
    return font && !AnyCharacter(text, [=](gunichar c) {
             return g_unichar_isgraph(c) && !pango_font_has_char(font, c);
           });
  }

  Typeface* Keep(PangoFont* font) {
    if (!m_usedFonts.contains(font)) m_usedFonts.emplace(font, Own(g_object_ref(font)));
    return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  }

  const FontSettings& m_settings;
  Owned<PangoFontMap> m_fontMap = Own(pango_cairo_font_map_new());
  Owned<PangoContext> m_context = Own(pango_font_map_create_context(m_fontMap.get()));
  std::map<std::string, Owned<PangoFont>> m_faces;
  std::map<PangoFont*, Owned<PangoFont>> m_usedFonts;
  // By face, then language.
  std::map<std::string, std::map<std::string, NumberFace, std::less<>>, std::less<>> m_numberFaces;
};

Shaper::Shaper(Resources& resources)
    : m_pango(std::make_unique<Pango>(resources.Shared<FontSettings>())) {}

Shaper::~Shaper() = default;

ShapedText Shaper::Shape(const std::string& text, const Font& font, const std::string& language,
                         std::optional<float> width, Breaks breaks) {
  if (!width) {
    if (std::optional<ShapedText> number = m_pango->SetNumber(text, font, language)) {
      return *std::move(number);
    }
  }
  if (text.size() > kLongestTextKept) return m_pango->Shape(text, font, language, width, breaks);
  Request request{text, font.face, language, width, breaks};
  if (const auto kept = m_shaped.find(request); kept != m_shaped.end()) return kept->second;

  ShapedText shaped = m_pango->Shape(text, font, language, width, breaks);
  if (m_shaped.size() >= kMaxShapingsKept) m_shaped.clear();
  m_shaped.emplace(std::move(request), shaped);
  return shaped;
}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig holds its configuration for the life of the process by offsets, which the leak checker
// cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so";
}
#endif
