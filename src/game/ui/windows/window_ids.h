// The game's windows. Each one's layout is the resource "ui/" followed by its name here.
#pragma once

enum class WindowIds {
  none = 0,
  agreement_window = 2,
  ad_reward_window,
  daily_reward_window,
  game_center_window,
  game_continue_window,
  game_info_window,
  game_over_window,
  game_quit_window,
  game_result_window,
  item_buy_window,
  language_window,
  mission_window,
  animal_get_window,
  animal_list_window,
  notice_window,
  one_button_window,
  option_window,
  pause_window,
  rate_window,
  shop_window,
  two_button_window,
  consent_window = 24,
  end
};
