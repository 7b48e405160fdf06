// Password-protected zip archives in memory. They use the format's traditional cipher, which every
// unzip tool opens: it keeps the curious out, and no one else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An entry that unpacks to more than this is refused.
constexpr size_t kMaxUnzippedBytes = 16 << 20;

// An archive of one entry.
std::string MakeZip(const std::string& entryName, std::string_view contents,
                    const std::string& password);

// The first entry without its byte-order mark, or nothing when the archive has no entry. Damage or
// a wrong password is a DataError, in which `name` stands for the archive.
std::optional<std::string> ReadZipText(std::string_view archive, const std::string& password,
                                       std::string_view name);
