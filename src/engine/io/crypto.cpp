/*
 * Wraps OpenSSL's digest, key derivation, AES and Base64 calls so that they take and return byte
 * strings. Encryption and decryption share one function that differs by a flag. Input that does
 * not fit comes back as nothing from the cipher and the Base64 decoder, while a digest or key
 * derivation that fails throws.
 */
#include "engine/io/crypto.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace {

// The values are those EVP_CipherInit expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const uint8_t* In(std::string_view bytes) {
  return reinterpret_cast<const uint8_t*>(bytes.data());
}

uint8_t* Out(std::string& bytes) {
  return reinterpret_cast<uint8_t*>(bytes.data());
}

// OpenSSL takes these lengths as int, so an input must not exceed 2^31 - 1 bytes.
int Length(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key,
                               std::string_view iv) {
  // OpenSSL gets bare pointers to the key and the vector and reads their full length, so a shorter
  // string would be read past its end.
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  const bool succeeded =
      context &&
      EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key), In(iv),
                     static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  // When decrypting, the final step is the one that fails on a partial block or bad padding, so
  // the bytes already written to `output` are dropped here.
  if (!succeeded) return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<uint8_t, MD5_DIGEST_LENGTH> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("OpenSSL offers no MD5");
  }
  // The format applies to each byte in turn, and the zero fill keeps two digits for small ones: 10
  // gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           size_t byteCount) {
  // The string gets its full size first, because OpenSSL writes straight into it and takes the
  // key's length from it.
  std::string key(byteCount, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                              Length(key), Out(key))) {
    throw std::runtime_error("OpenSSL cannot derive the key");
  }
  return key;
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key,
                                      std::string_view iv) {
  return Aes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv) {
  return Aes(Direction::Decrypt, cipher, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
  std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
  // The buffer is larger than the text, and EVP_EncodeBlock also writes a closing zero that its
  // result does not count. Resizing cuts both off: 5 bytes leave 8 characters.
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.empty()) return "";
  std::string bytes(text.size(), '\0');
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, less 2 leaves 1. Its failure
  // value of -1 stays negative after the subtraction.
  const int count = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - padding;
  if (count < 0) return std::nullopt;
  bytes.resize(count);
  // OpenSSL lets padding in the middle and stray bits at the end pass.
  if (Base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}
