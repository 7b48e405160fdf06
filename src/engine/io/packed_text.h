// Stages and tables ship as packed texts: the resource "Table/Text" is the file "Table/Text.zip",
// an archive of one entry under the password of the settings' "archive" section.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Resources;

// The password, as UTF-8, that hexadecimal digits spell in UTF-16LE. An odd last digit is ignored;
// anything else that is not such a text is a DataError.
std::string DecodeZipCode(std::string_view zipCode);
std::string ArchivePassword(Resources& resources);

// Nothing when there is no such resource; a DataError when it cannot be unpacked.
std::optional<std::string> ReadPackedText(Resources& resources, const std::string& name);

// The path and the contents of the file that holds a packed text.
std::string PackedTextPath(const std::string& name);
std::string PackText(const std::string& name, std::string_view text, const std::string& password);

// Lays a packed text over the folder's, in memory only.
void AddPackedText(Resources& resources, const std::string& name, std::string_view text);
