// Reads comma-separated values as one run of fields: line breaks are dropped and end nothing.
// Double quotes and apostrophes both quote. Each reader goes through its text once.
#pragma once

#include <optional>
#include <string>

enum class TokenType { Comma, Quote, Value };

struct Token {
  std::string Value;
  TokenType Type;
};

class StreamTokenizer {
 public:
  explicit StreamTokenizer(std::string text);

  std::optional<Token> Next();

 private:
  std::string m_text;
  size_t m_position = 0;
};

class CsvParser {
 public:
  explicit CsvParser(std::string data) : _tokenizer(std::move(data)) {}

  // An empty last field is not given.
  std::optional<std::string> Next();

 private:
  StreamTokenizer _tokenizer;
};
