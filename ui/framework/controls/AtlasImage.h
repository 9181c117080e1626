// AtlasImage: the sprites of the UI atlas by name; each member's name is its sprite name.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// Values run without gaps from None (0) to icon_ons_38 (151).
#define KINGDOM_ATLAS_IMAGE(X) \
    X(None, 0) X(action_1) X(action_2) X(button_bottom_arrow_down) X(button_bottom_arrow_up) \
    X(button_foot_green) X(button_foot_red) X(button_foot_blue) X(button_green) X(button_green2) \
    X(button_name_red) X(button_red) X(button_on) X(button_green2_on) X(critical_mark) \
    X(encount_mark) X(guard_mark) X(counter_mark) X(break_mark) X(icon_AtriumFlower1) \
    X(icon_AtriumFlower2) X(icon_bonus) X(icon_sale) X(icon_ons_1) X(icon_ons_2) X(icon_ons_3) \
    X(icon_ons_4) X(icon_ons_5) X(icon_ons_6) X(icon_ons_7) X(icon_ons_8) X(icon_ons_9) \
    X(icon_ons_10) X(icon_ons_11) X(icon_ons_12) X(icon_ons_13) X(icon_ons_14) X(icon_ons_15) \
    X(icon_ons_16) X(icon_ons_17) X(icon_ons_18) X(icon_ons_19) X(icon_ons_20) X(icon_ons_21) \
    X(icon_ons_22) X(icon_ons_23) X(icon_ons_24) X(icon_ons_25) X(icon_ons_26) X(icon_ons_27) \
    X(icon_ons_28) X(icon_skill_long) X(icon_skill_middle) X(icon_skill_multi) \
    X(icon_skill_short) X(icon_skill_single) X(icon_treasurebox) X(icon_TropicalBee) \
    X(icon_TropicalFlower) X(icon_TropicalFruit) X(season_spring) X(season_summer) \
    X(season_autumn) X(season_winter) X(main_job) X(main_school) X(mark_sword) X(mark_axe) \
    X(mark_gun) X(menu_event) X(menu_quest) X(menu_giftbox) X(menu_notice) X(menu_lottery) \
    X(menu_shop) X(menu_setting) X(menu_fast) X(menu_friend) X(menu_warp) X(menu_kingdom) \
    X(menu_character) X(menu_combat) X(menu_support) X(menu_guide) X(NP_Repel) X(NP_Pain) \
    X(NP_Rival) X(NP_Family) X(NP_Best) X(NP_Close) X(NP_Friend) X(NP_Lover) X(NP_Fiance) \
    X(NP_Others) X(NP_Others2) X(NP_Self) X(NF_Repel) X(NF_Pain) X(NF_Rival) X(NF_Family) \
    X(NF_Best) X(NF_Close) X(NF_Friend) X(NF_Lover) X(NF_Fiance) X(NF_Others) X(NF_Self) \
    X(main_zoom_1) X(main_zoom_2) X(marker_dead) X(miss_mark) X(skill_frame) X(skill_frame_e) \
    X(skill_frame_sp_off) X(skill_frame_sp_e) X(speech_baloon) X(speech_emo01) X(speech_emo02) \
    X(speech_emo03) X(speech_emo04) X(speech_emo05) X(speech_emo06) X(speech_emo07) \
    X(speech_emo08) X(speech_emo09) X(speech_emo10) X(speech_emo11) X(speech_emo12) \
    X(speech_emo13) X(status_marriage) X(status_knight) X(status_striker) X(status_gunner) \
    X(status_agriculture) X(status_shrine) X(status_monarchy) X(icon_enemybox) X(fishing_alert) \
    X(mission_1) X(mission_2) X(t_name_bg_red) X(cbreak_mark) X(icon_ons_29) X(icon_ons_30) \
    X(icon_ons_31) X(icon_ons_32) X(icon_ons_33) X(icon_ons_34) X(icon_ons_35) X(icon_ons_36) \
    X(icon_ons_37) X(icon_ons_38)
KINGDOM_ENUM(AtlasImage, int32_t, KINGDOM_ATLAS_IMAGE)
#undef KINGDOM_ATLAS_IMAGE

} // namespace kingdom
