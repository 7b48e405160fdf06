/*
 * Finds a packed text's archive among the resources and unpacks it, or packs a text and lays it
 * over them. Both directions take the password from the shared settings and the path from
 * PackedTextPath, so what AddPackedText stores is what ReadPackedText finds. Reading asks for the
 * password only once there is an archive, so a missing text does not need one.
 */
#include "engine/io/packed_text.h"

#include <charconv>
#include <filesystem>

#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/io/zip.h"

namespace {

struct ArchiveSettings {
  std::string zipCode;

  void Describe(Fields& field) { field("zipCode", zipCode); }
};

DataError BadZipCode() {
  return DataError("settings.json: archive.zipCode: expected hexadecimal digits of UTF-16LE text");
}

uint8_t ParseByte(const char* digits) {
  uint8_t byte = 0;
  // Both digits must be consumed: "4G" stops after one and is refused.
  if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) throw BadZipCode();
  return byte;
}

}  // namespace

std::string DecodeZipCode(std::string_view zipCode) {
  constexpr size_t kDigitsPerUnit = 4;
  // Nine digits leave a remainder of 1 and pass; ten leave 2 and are refused.
  if (zipCode.size() % kDigitsPerUnit > 1) throw BadZipCode();

  std::u16string text;
  for (size_t i = 0; i + kDigitsPerUnit <= zipCode.size(); i += kDigitsPerUnit) {
    // The low byte comes first: "4100" gives 0x41 and 0x00, which make U+0041.
    text += static_cast<char16_t>(ParseByte(&zipCode[i]) | ParseByte(&zipCode[i + 2]) << 8);
  }
  // The archive functions pass the password on as a C string, which a NUL would cut short.
  if (text.empty() || text.find(u'\0') != text.npos) throw BadZipCode();
  try {
    // A path is the standard library's one converter to UTF-8 that is not deprecated.
    return std::filesystem::path(text).string();
  } catch (const std::filesystem::filesystem_error&) {
    throw BadZipCode();
  }
}

std::string ArchivePassword(Resources& resources) {
  return DecodeZipCode(resources.Shared<Settings>().Section<ArchiveSettings>("archive").zipCode);
}

std::optional<std::string> ReadPackedText(Resources& resources, const std::string& name) {
  const std::string path = PackedTextPath(name);
  const auto archive = resources.Read(path);
  if (!archive) return std::nullopt;
  auto text = ReadZipText(*archive, ArchivePassword(resources), path);
  if (!text) throw DataError(path + ": the archive has no entry");
  return text;
}

std::string PackedTextPath(const std::string& name) {
  return name + ".zip";
}

std::string PackText(const std::string& name, std::string_view text, const std::string& password) {
  // The text "Table/Text" gets the entry "Text.txt".
  return MakeZip(std::filesystem::path(name).filename().string() + ".txt", text, password);
}

void AddPackedText(Resources& resources, const std::string& name, std::string_view text) {
  resources.AddFile(PackedTextPath(name), PackText(name, text, ArchivePassword(resources)));
}
