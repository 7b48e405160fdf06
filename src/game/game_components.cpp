/*
 * Registers the game's component classes with the engine's type table in one straight pass, with
 * no condition and no result. The calls are grouped by area, roughly as the included headers are,
 * and a call may carry one type or several. Headers and classes do not pair off one to one:
 * blocker_items.h alone gives six of the pieces. Base classes such as Item are left out, and the
 * concrete classes built on them are listed instead.
 */
#include "game/game_components.h"

#include "engine/scene/component_types.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/board/border.h"
#include "game/board/gravity_displayer.h"
#include "game/board/ui_mask.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/restore.h"
#include "game/core/sound_manager.h"
#include "game/core/splash.h"
#include "game/core/time_manager.h"
#include "game/data/table_data_manager.h"
#include "game/editor/editor_button.h"
#include "game/editor/editor_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/ghost_effect.h"
#include "game/effects/item_effect.h"
#include "game/effects/particle_manager.h"
#include "game/effects/particle_shadow.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/effects/sign_effect.h"
#include "game/effects/skeleton_clone.h"
#include "game/effects/spine_ani_play.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/blocker_items.h"
#include "game/items/ghost_item.h"
#include "game/items/item_eye_ani.h"
#include "game/items/item_manager.h"
#include "game/items/jelly_bear_item.h"
#include "game/items/jelly_mon.h"
#include "game/items/normal_item.h"
#include "game/items/shadow_pos.h"
#include "game/items/special_items.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/match/stage_background.h"
#include "game/panels/bottle_cage_panel.h"
#include "game/panels/bread_panel.h"
#include "game/panels/cage_panels.h"
#include "game/panels/cake_panel.h"
#include "game/panels/conveyer_belt_panel.h"
#include "game/panels/cracker_panel.h"
#include "game/panels/ice_cream_panel.h"
#include "game/panels/jam_panel.h"
#include "game/panels/jewel_tree_panel.h"
#include "game/panels/magic_color_panel.h"
#include "game/panels/panel_manager.h"
#include "game/panels/plain_panels.h"
#include "game/panels/ring_panel.h"
#include "game/panels/stele_hide_panel.h"
#include "game/panels/stele_panel.h"
#include "game/panels/tree_panel.h"
#include "game/panels/wafer_panel.h"
#include "game/panels/warp_panel.h"
#include "game/services/ad_card_view.h"
#include "game/services/ad_manager.h"
#include "game/services/consent_form_view.h"
#include "game/services/firebase_manager.h"
#include "game/services/gcic_manager.h"
#include "game/services/gpgs_manager.h"
#include "game/ui/hud/combo_text.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/hud/mission_item.h"
#include "game/ui/hud/reward_box.h"
#include "game/ui/hud/ui_block.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/loading.h"
#include "game/ui/map/map_roadside.h"
#include "game/ui/map/menu_manager.h"
#include "game/ui/map/next_stage_pictures.h"
#include "game/ui/map/stage_item.h"
#include "game/ui/map/stage_item_line.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/map/ui_world_map.h"
#include "game/ui/map/world_map_ui.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/ui_main.h"
#include "game/ui/widgets/ads_medium_hight_controller.h"
#include "game/ui/widgets/ani_text.h"
#include "game/ui/widgets/arched_text.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/widgets/background_scrolling.h"
#include "game/ui/widgets/button_ani_manager.h"
#include "game/ui/widgets/button_control.h"
#include "game/ui/widgets/color_tweens.h"
#include "game/ui/widgets/decoration_animations.h"
#include "game/ui/widgets/font_manager.h"
#include "game/ui/widgets/image_shadow.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/widgets/sprite_animations.h"
#include "game/ui/widgets/text_links.h"
#include "game/ui/widgets/text_localization.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/agreement_window.h"
#include "game/ui/windows/consent_window.h"
#include "game/ui/windows/daily_reward_window.h"
#include "game/ui/windows/game_center_window.h"
#include "game/ui/windows/game_continue_window.h"
#include "game/ui/windows/game_info_window.h"
#include "game/ui/windows/game_over_window.h"
#include "game/ui/windows/game_quit_window.h"
#include "game/ui/windows/game_result_window.h"
#include "game/ui/windows/item_buy_window.h"
#include "game/ui/windows/language_window.h"
#include "game/ui/windows/mission_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/option_window.h"
#include "game/ui/windows/pause_window.h"
#include "game/ui/windows/rate_window.h"
#include "game/ui/windows/shop_window.h"
#include "game/ui/windows/window_animations.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/follow.h"

// A new component needs its header included above and its name in one of these calls. Forgetting
// the include stops the build, but forgetting the name does not: the class compiles and is simply
// not registered here.
void AddGameComponents(ComponentTypes& types) {
  // ObjectPool is a component itself and is reached through ObjectPool::Instance. TwinLineEffect
  // gives itself back that way, and stays where it is when there is no pool.
  types.Add<AnimatorRestore, BaseRestore, EffectRestore, ObjectPool, TimeManager>();
  types.Add<PlayEffectSound, SoundManager, TableDataManager>();
  types.Add<Follow, GameManager, Splash>();
  // The pieces report what was cleared to MissionManager through its Instance pointer, without a
  // null check, so it must exist before a piece reports.
  types.Add<MatchManager, MissionManager, StageBackground>();
  types.Add<EditorButton, EditorManager>();
  // A piece keeps its Board in m_Board and asks it for the place where burst effects are shown.
  types.Add<Board, Border, GravityDisplayer, UIMask>();
  // The pieces start here and run on to the call that begins with ChameleonItem. ItemManager comes
  // with them because it holds the colours: the line streaks and the chameleon's glow take their
  // tint from its GetColor.
  types.Add<ItemManager, NormalItem, JellyBearItem, JellyMon, TimeBombItem>();
  types.Add<ButterFlyItem, LineXItem, LineYItem, LineCItem, BombItem, RainbowItem>();
  types.Add<BonusBombItem, BonusCrossItem>();
  types.Add<GhostItem, ItemEyeAni, ShadowPos>();
  // These derive from CountedItem, a template that takes the piece's own class.
  // CountedItem<DonutItem> and CountedItem<KeyItem> are unrelated types, so there is no common
  // counted base to list, and a new piece of this sort needs its own entry.
  types.Add<ChameleonItem, DonutItem, FoodItem, KeyItem, MysteryItem, SpiralItem>();
  // The panels run from here to the call that ends with BottleCagePanel.
  types.Add<PanelManager, DefaultPanel, EmptyPanel, FixedPanel>();
  types.Add<CreatorEmptyPanel, CreatorPanel, FoodArvPanel>();
  types.Add<CakePanel, ConveyerBeltPanel, StelePanel, WarpInPanel, WarpOutPanel>();
  types.Add<JewelTreePanel>();
  types.Add<IceCagePanel, LollyCagePanel, BreadPanel, WaferPanel, JamPanel, RingPanel>();
  types.Add<CrackerPanel, SteleHidePanel, MagicColorPanel, S_TreePanel>();
  types.Add<IceCreamPanel, IceCreamCreatorPanel, BottleCagePanel>();
  // Piece bursts call both managers through their Instance pointers without a null check, so a
  // scene in which pieces burst has to hold them.
  types.Add<AbilityManager, EffectManager>();
  types.Add<GhostEffect, ItemEffect, ParticleManager, ParticleShadow, RainbowConvertEffect>();
  // SkeletonClone::Initialize adds the SkeletonCloneRenderer in code and gives it its source. Its
  // class describes no field for the source, so one placed by a scene draws nothing until code
  // sets it.
  types.Add<SignEffect, SkeletonClone, SkeletonCloneRenderer, SpineAniPlay, TwinLineEffect>();
  // MissionWindow is registered here, apart from the other windows further down.
  types.Add<MissionWindow, RewardBox>();
  types.Add<AdCardView, AdManager, ConsentFormView>();
  types.Add<FirebaseManager, GPGS_Manager, GCIC_Manager>();
  types.Add<Loading, TutorialInfo, TutorialManager, UI_Main>();
  types.Add<ComboText, GoalItem, MissionItem, UIBlock, UI_ThreeMatch>();
  types.Add<MapRoadside, MenuManager, NextStagePictures, StageItem, StageItemLine,
            StageItemManager>();
  // Two different classes in spite of their names, so mind which of them a layout means.
  types.Add<UI_WorldMap, WorldMapUI>();
  // DOTweenRotate and Rotate are separate classes too, and one does not stand in for the other.
  types.Add<DOTweenAlpha, DOTweenColor, DOTweenRotate, DOTweenScale, Rocking, Rotate>();
  types.Add<UI2DSpriteAnimationEx, UI2DSpriteAnimationWithMask>();
  types.Add<ArchedText>();
  types.Add<AdsMediumHightController>();
  types.Add<AniText, AtlasManager, BackgroundScrolling, ButtonAniManager, ButtonControl>();
  types.Add<FontManager, ImageShadow, TextLinks, TextLocalization>();
  // Names as general as Banner, Child and Parent are used here without a namespace, so a second
  // class of the same name in an included header would clash.
  types.Add<Banner, Child, NormalWindow, Parent, ScaleAni, WindowManager>();
  types.Add<AgreementWindow, GameQuitWindow, NoticeWindow>();
  types.Add<ConsentWindow, GameCenterWindow, GameinfoWindow, OneButtonWindow, RateWindow>();
  types.Add<TwoButtonWindow>();
  types.Add<LanguageWindow, OptionWindow, PauseWindow>();
  types.Add<AdRewardWindow, DailyRewardWindow, ItemBuyWindow, ShopItem, ShopWindow>();
  types.Add<GameContinueWindow, GameOverWindow, GameResultWindow, ResultStarAni>();
}
