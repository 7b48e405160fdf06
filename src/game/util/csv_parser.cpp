/*
 * The tokenizer cuts the text into commas, quote marks and the runs between them, and the parser
 * joins these into fields, ending one at each comma outside quotes.
 */
#include "game/util/csv_parser.h"

#include <algorithm>

StreamTokenizer::StreamTokenizer(std::string text) : m_text(std::move(text)) {
  std::erase_if(m_text, [](char c) { return c == '\n' || c == '\r'; });
}

std::optional<Token> StreamTokenizer::Next() {
  const size_t begin = m_position;
  if (begin == m_text.size()) return std::nullopt;

  const size_t mark = std::min(m_text.find_first_of(",\"'", begin), m_text.size());
  const TokenType type = mark > begin           ? TokenType::Value
                         : m_text[begin] == ',' ? TokenType::Comma
                                                : TokenType::Quote;
  // A mark at `begin` is a token of one character, so the position always advances.
  m_position = std::max(mark, begin + 1);
  return Token{m_text.substr(begin, m_position - begin), type};
}

std::optional<std::string> CsvParser::Next() {
  std::string field;
  bool isQuoted = false;
  while (const auto token = _tokenizer.Next()) {
    if (token->Type == TokenType::Comma && !isQuoted) return field;
    if (token->Type == TokenType::Quote) {
      // The mark itself is dropped, and a comma inside the quotes is kept: "a,b",c gives a,b and
      // then c.
      isQuoted = !isQuoted;
    } else {
      field += token->Value;
    }
  }
  return field.empty() ? std::nullopt : std::optional(field);
}
