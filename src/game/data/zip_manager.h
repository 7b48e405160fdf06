// Password-protected archives of one file, as the game's packed resources are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZipManager {

// The first entry; nothing when there is none. Damage or a wrong password is a DataError.
std::optional<std::string> UnZipText(std::string_view archive, const std::string& password);

// False when there is no source file.
bool Zip(const std::string& sourceFile, const std::string& zipFile, const std::string& password);

}  // namespace ZipManager
