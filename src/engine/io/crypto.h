// The digests, cipher and encoding of stored values. Strings here hold any bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr size_t kAesKeyBytes = 32;
constexpr size_t kAesBlockBytes = 16;

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           size_t byteCount);

// AES-256 in CBC mode with PKCS#7 padding. Nothing when the key or the vector has the wrong length,
// or when what is to be decrypted is not whole blocks with sound padding.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key,
                                      std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv);

std::string Base64Encode(std::string_view bytes);
// Nothing unless the text is just what Base64Encode gives for some bytes.
std::optional<std::string> Base64Decode(std::string_view text);
