#include "engine/io/zip.h"

#include <memory>

#include <fmt/core.h>
#include <zip.h>

#include "engine/io/data_error.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;
using Source = Owned<zip_source_t, zip_source_free>;
using Archive = Owned<zip_t, zip_discard>;
using Entry = Owned<zip_file_t, zip_fclose>;

[[noreturn]] void Fail(std::string_view name, std::string_view problem) {
  throw DataError(fmt::format("{}: {}", name, problem));
}

// The bytes must outlive the source.
Source SourceOf(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags, std::string_view name) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  if (!archive) Fail(name, "not a zip archive");
  zip_source_keep(source.get());  // The archive has taken over one reference.
  return archive;
}

std::string BytesOf(const Source& source, std::string_view name) {
  zip_stat_t stat;
  if (zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0) {
    std::string bytes(stat.size, '\0');
    const bool isWhole = zip_source_read(source.get(), bytes.data(), stat.size) == ssize(bytes);
    zip_source_close(source.get());
    if (isWhole) return bytes;
  }
  Fail(name, zip_error_strerror(zip_source_error(source.get())));
}

// The game writes entries plain or with the traditional cipher. The library would refuse any other
// kind too, but its way out of opening such an entry loses memory.
void RefuseUnknownEncryption(zip_t* zip, std::string_view name) {
  zip_stat_t stat;
  if (zip_stat_index(zip, 0, 0, &stat) != 0) Fail(name, zip_strerror(zip));
  const bool isKnown =
      (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
      (stat.encryption_method == ZIP_EM_NONE || stat.encryption_method == ZIP_EM_TRAD_PKWARE);
  if (!isKnown) Fail(name, "the entry is encrypted in a way the game does not read");
}

}  // namespace

std::string MakeZip(const std::string& entryName, std::string_view contents,
                    const std::string& password) {
  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE, entryName);
  const auto check = [&](bool succeeded) {
    if (!succeeded) Fail(entryName, zip_strerror(archive.get()));
  };

  const Source input = SourceOf(contents);
  check(zip_file_add(archive.get(), entryName.c_str(), input.get(), ZIP_FL_ENC_UTF_8) == 0);
  zip_source_keep(input.get());
  check(zip_file_set_encryption(archive.get(), 0, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0);
  check(zip_close(archive.get()) == 0);
  std::ignore = archive.release();  // Closing has freed it.
  return BytesOf(output, entryName);
}

std::optional<std::string> ReadZipText(std::string_view archive, const std::string& password,
                                       std::string_view name) {
  // The library would take no bytes at all for an archive without entries.
  if (archive.empty()) Fail(name, "not a zip archive");
  const Archive zip = Open(SourceOf(archive), ZIP_RDONLY, name);
  if (zip_get_num_entries(zip.get(), 0) == 0) return std::nullopt;

  RefuseUnknownEncryption(zip.get(), name);
  const Entry entry(zip_fopen_index_encrypted(zip.get(), 0, 0, password.c_str()));
  if (!entry) Fail(name, zip_strerror(zip.get()));

  // Some wrong passwords open the entry, and only the checksum after its last byte shows them up.
  std::string text;
  char chunk[1 << 14];
  while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
    if (count < 0) Fail(name, "the archive is damaged, or the password is wrong");
    text.append(chunk, count);
    if (text.size() > kMaxUnzippedBytes) Fail(name, "the entry is too large");
  }
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}
