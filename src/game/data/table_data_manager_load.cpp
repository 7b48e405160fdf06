/*
 * Reads the packed tables, a row to a line with columns split by '|', into the manager's
 * containers. Each loader empties its container and gives LoadTable a function that adds one row;
 * TableReader hands that function the columns in file order. A DataError from unpacking, parsing
 * or adding a row ends that table only: LoadTable logs it with the reader's position, and the next
 * loader still runs.
 */
#include <charconv>
#include <functional>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/io/packed_text.h"
#include "game/data/table_data_manager.h"
#include "game/util/debug.h"

namespace {

int ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r";
  // For blank text the search gives npos, which min cuts to the text's size. On the next line npos
  // + 1 wraps to 0, so the text ends up empty and is refused below.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  // from_chars accepts a minus but no plus. The plus of "+-5" is left in place so that it is
  // refused and not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The error covers text without digits and numbers too large for an int; the end test catches
  // leftovers, as in "12a".
  if (error != std::errc() || end != text.end()) throw DataError("expected a whole number");
  return number;
}

// Walks through a table's text, and knows where it is when something is wrong.
class TableReader {
 public:
  void Open(std::string_view text) { m_linesLeft = text; }

  // False at the table's end.
  bool NextRow() {
    ++m_lineNumber;
    m_column = 0;
    m_line = CutAt('\n', m_linesLeft);
    if (m_line.ends_with('\r')) m_line.remove_suffix(1);
    m_columnsLeft = m_line;
    // An empty line ends the table just as the end of the text does, so rows after a blank line
    // are not read.
    return !m_line.empty();
  }

  // Fills the fields from the row's next columns.
  void Read(auto&... fields) { ((ReadColumn(fields), ++m_column), ...); }

  std::string Describe(const DataError& error, std::string_view failure) const {
    // The line number is still -1 if unpacking failed before the first row, and is then shown as
    // 0.
    return fmt::format("Error : {}Cnt : {}  {}: {}\n{}", std::max(m_lineNumber, 0), m_column,
                       failure, error.what(), m_line);
  }

 private:
  // Nothing once the text is used up.
  using Rest = std::optional<std::string_view>;

  static std::string_view CutAt(char separator, Rest& rest) {
    const std::string_view text = rest.value_or("");
    const size_t end = text.find(separator);
    // An empty last column differs from no column: "5|" gives "5", then an empty text, and only
    // then nothing.
    rest = end == text.npos ? Rest() : text.substr(end + 1);
    return text.substr(0, end);
  }

  std::string_view NextColumn() {
    // Only missing columns are an error; those beyond what a loader reads are ignored.
    if (!m_columnsLeft) throw DataError("the row has too few columns");
    return CutAt('|', m_columnsLeft);
  }

  void ReadColumn(std::string& text) { text = NextColumn(); }
  void ReadColumn(int& number) { number = ParseNumber(NextColumn()); }

  Rest m_linesLeft;
  Rest m_columnsLeft;
  std::string_view m_line;
  int m_lineNumber = -1;
  int m_column = 0;
};

// `failure` names the loader in the log.
void LoadTable(const std::string& path, std::string_view failure,
               const std::function<void(TableReader&)>& addRow) {
  // Declared outside the try block because the reader's views point into this text, and the
  // handler still prints the current line from it.
  std::optional<std::string> text;
  TableReader reader;
  try {
    text = TableDataManager::LoadFromResourceZip(path);
    if (!text) return Util::Debug::Log("Load_LocalizingTable null");
    reader.Open(*text);
    while (reader.NextRow()) addRow(reader);
  } catch (const DataError& error) {
    Util::Debug::LogError(reader.Describe(error, failure));
  }
}

void AddUnique(auto& table, const auto& key, const auto& row) {
  // The throw ends the load: the first row with the key stays, and the rows after the duplicate
  // are not read.
  if (!table.emplace(key, row).second) throw DataError("an earlier row has the same key");
}

}  // namespace

std::optional<std::string> TableDataManager::LoadFromResourceZip(const std::string& path) {
  return ReadPackedText(TheEngine().GetResources(), path);
}

void TableDataManager::Load_LocalizingTable() {
  m_LocalizingData.clear();
  LoadTable("Table/Text", "Load_LocalizingTable", [this](TableReader& reader) {
    LocalizingT row;
    reader.Read(row.index);
    // GetLocalizeText indexes texts by Language, so the columns must follow the enum's order.
    for (std::string& text : row.texts) reader.Read(text);
    // Unlike AddUnique, this passes over a repeated index without an error: the first row is kept
    // and loading goes on.
    m_LocalizingData.try_emplace(row.index, std::move(row));
  });
}

void TableDataManager::Load_Shop() {
  m_ShopList.clear();
  LoadTable("Table/01_store", "Load_Shop", [this](TableReader& reader) {
    ShopList row;
    reader.Read(row.index, row.saletype, row.price, row.gold, row.salegold);
    // Each Read carries on where the last one stopped, so the order of these calls must match the
    // columns.
    reader.Read(row.item1, row.item2, row.item3, row.saleitem1, row.saleitem2, row.saleitem3);
    reader.Read(row.display, row.productkind);
    m_ShopList.push_back(row);
  });
}

void TableDataManager::Load_DailyReward() {
  m_DailyReward.clear();
  LoadTable("Table/03_daily_reward", "Load_DailyReward", [this](TableReader& reader) {
    DailyReward row;
    reader.Read(row.index, row.type, row.reward);
    m_DailyReward.push_back(row);
  });
}

void TableDataManager::Load_BuyGold() {
  m_buyprice.clear();
  LoadTable("Table/04_buyprice", "Load_BuyGold error", [this](TableReader& reader) {
    BuyPrice row;
    reader.Read(row.index, row.type, row.typeindex, row.buyprice);
    m_buyprice.push_back(row);
  });
}

void TableDataManager::Load_Achivement() {
  m_achivement.clear();
  LoadTable("Table/02_gpgs", "Load_Achivement error", [this](TableReader& reader) {
    GPGSAchivement row;
    reader.Read(row.type, row.value);
    // The first row of a type creates its series, and rows of one type need not stand together in
    // the file.
    m_achivement[row.type].push_back(row);
  });
}

void TableDataManager::Load_FreeBoxReward() {
  m_FreeBoxlist.clear();
  LoadTable("Table/05_freeBox", "Load_cp error", [this](TableReader& reader) {
    FreeBox row;
    reader.Read(row.index, row.type, row.kind, row.reward, row.rate1, row.rate2);
    m_FreeBoxlist.push_back(row);
  });
}

void TableDataManager::Load_Configs() {
  m_Configs.clear();
  LoadTable("Table/06_configs", "Load_configs error", [this](TableReader& reader) {
    Configs row;
    reader.Read(row.key, row.value);
    AddUnique(m_Configs, row.key, row);
  });
}

void TableDataManager::Load_AnimalSkin() {
  m_AnimalSkin.clear();
  LoadTable("Table/07_animal_skin", "Load_cp error", [this](TableReader& reader) {
    AnimalSkin row;
    reader.Read(row.index, row.price);
    AddUnique(m_AnimalSkin, row.index, row);
  });
}

// No loader uses another's table, so their order does not matter.
void TableDataManager::LoadTables() {
  Load_LocalizingTable();
  Load_Shop();
  Load_DailyReward();
  Load_BuyGold();
  Load_Achivement();
  Load_FreeBoxReward();
  Load_Configs();
  Load_AnimalSkin();
}
