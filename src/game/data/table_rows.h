// The rows of the tables in Assets/Table. A table has one row a line and no heading, and ends at
// its first empty line. Its columns are the fields below, in order, separated by "|".
#pragma once

#include <array>
#include <string>

#include "game/data/language.h"

// "Text", which the packer joins from one file a language.
struct LocalizingT {
  int index = 0;
  // By Language.
  std::array<std::string, kLanguageCodes.size()> texts;
};

// "01_store": a pack in the shop. The sale amounts hold during hot time, unless they are 0.
struct ShopList {
  int index = 0;
  int saletype = 0;
  std::string price;
  int gold = 0;
  int salegold = 0;
  int item1 = 0;
  int item2 = 0;
  int item3 = 0;
  int saleitem1 = 0;
  int saleitem2 = 0;
  int saleitem3 = 0;
  // The badge: 1 or 2, or 0 for none.
  int display = 0;
  int productkind = 0;
};

// "02_gpgs": the threshold of one achievement in the series `type`.
struct GPGSAchivement {
  int type = 0;
  int value = 0;
};

// "03_daily_reward": type 0 gives `reward` coins, and type 1 the booster of that index. All rows
// are equally likely.
struct DailyReward {
  int index = 0;
  int type = 0;
  int reward = 0;
};

// "04_buyprice": a price in coins, found by position. Rows 1 to 3 are the first, the second and any
// later continue; rows 4 to 6 are the packs of hammers, bombs and lightning.
struct BuyPrice {
  int index = 0;
  std::string type;
  int typeindex = 0;
  int buyprice = 0;
};

// "05_freeBox": a prize of the reward box, with its weight in each of the two draws.
struct FreeBox {
  int index = 0;
  int type = 0;
  std::string kind;
  int reward = 0;
  int rate1 = 0;
  int rate2 = 0;
  // The running sums of the two weight columns up to this row, written by each draw.
  int accumulateRate1 = 0;
  int accumulateRate2 = 0;
};

// "06_configs": an address or a link.
struct Configs {
  std::string key;
  std::string value;
};

// "07_animal_skin"
struct AnimalSkin {
  int index = 0;
  int price = 0;
};
