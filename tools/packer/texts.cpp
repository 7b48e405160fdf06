/*
 * Takes the JSON files, stages and tables out of the Packing. JSON goes out unchanged once it has
 * been checked; the rest become named texts, packed in parallel under one password that is looked
 * up among the JSON files. A stage or table that fails its check is still passed on, because the
 * noted error alone keeps Pack from writing anything.
 */
#include "packer/texts.h"

#include <fmt/core.h>

#include "engine/io/packed_text.h"
#include "engine/io/resources.h"
#include "packer/packing.h"
#include "packer/text_table.h"

namespace {

constexpr std::string_view kStageFolder = "Data/Stage/A/";
constexpr std::string_view kExtension = ".txt";

struct NamedText {
  std::string name;
  std::string text;
};

void CheckJson(const Source& source) {
  // The document is dropped at once: it is built only so that parsing can object.
  const JsonDocument parsed(source.text, source.path);
}

// The game stops reading a table at its first empty line.
void CheckTable(const Source& source) {
  const std::vector<SourceLine> lines = source.Lines();
  for (size_t i = 1; i < lines.size(); ++i) {
    // Empty lines at the very end pass. Of the lines "a", "" and "b", the second is blamed.
    if (lines[i - 1].text.empty() && !lines[i].text.empty()) {
      lines[i - 1].place.Fail("an empty line would hide the rows after it");
    }
  }
}

std::string NameBelow(std::string_view folder, const Source& source) {
  // The path must begin with the folder and end with the extension. "Data/Stage/A/12.txt" below
  // the stage folder gives "12", which its caller turns into "Data/Stage/12".
  return source.path.substr(folder.size(), source.path.size() - folder.size() - kExtension.size());
}

std::vector<NamedText> TakeStagesAndTables(Packing& packing) {
  std::vector<NamedText> texts;
  for (const Source& source : packing.Take(kStageFolder, kExtension)) {
    packing.Attempt([&] { CheckJson(source); });
    texts.push_back({"Data/Stage/" + NameBelow(kStageFolder, source), source.text});
  }
  // This has to come before the take of "Table/", which would match the language files as well.
  if (const auto languages = packing.Take("Table/Text/", kExtension); !languages.empty()) {
    texts.push_back({"Table/Text", JoinTextTable(packing, languages)});
  }
  for (const Source& source : packing.Take("Table/", kExtension)) {
    packing.Attempt([&] { CheckTable(source); });
    texts.push_back({NameBelow("", source), source.text});
  }
  return texts;
}

std::string PasswordAmong(const std::vector<Source>& jsonFiles) {
  Resources resources("/dev/null");  // Holds no files but those added here.
  for (const Source& source : jsonFiles) resources.AddFile(source.path, source.text);
  return ArchivePassword(resources);
}

}  // namespace

void PackTexts(Packing& packing) {
  const std::vector<Source> jsonFiles = packing.Take("", ".json");
  packing.InParallel(jsonFiles, [&](const Source& source) {
    CheckJson(source);
    packing.AddOutput(source.path, source.text);
  });

  const std::vector<NamedText> texts = TakeStagesAndTables(packing);
  // Only archives need the password, so without any it is not looked up.
  if (texts.empty()) return;
  const std::string password = PasswordAmong(jsonFiles);
  packing.InParallel(texts, [&](const NamedText& item) {
    // No two archives of one text are alike, so only the cache keeps the output still.
    const std::string inputs = fmt::format("zip\n{}\n{}\n{}", item.name, password, item.text);
    // PackText gets just the values that inputs is made of. Anything more it came to depend on
    // would have to go in there too, or the cache would hand out a stale archive.
    const auto pack = [&] { return PackText(item.name, item.text, password); };
    packing.AddOutput(PackedTextPath(item.name), packing.GetCache().Get(inputs, pack));
  });
}
