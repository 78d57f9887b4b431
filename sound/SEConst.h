// The names of the sound effects and of the four tunes, for callers that would rather not spell them.
#pragma once

#include <string_view>

// Each effect constant is the key of SoundControl's table. Six special-stage keys end in a blank
// that their asset names lack; callers must keep it, so these constants hold it too.
class SEConst {
public:
    static constexpr std::string_view s_thunder = "s_thunder";
    static constexpr std::string_view s_balloon = "s_balloon";
    static constexpr std::string_view s_booo = "s_booo";
    static constexpr std::string_view s_boss = "s_boss";
    static constexpr std::string_view s_camera = "s_camera";
    static constexpr std::string_view s_cat = "s_cat";
    static constexpr std::string_view s_cl1 = "s_cl1";
    static constexpr std::string_view s_cl2 = "s_cl2";
    static constexpr std::string_view s_cl3 = "s_cl3";
    static constexpr std::string_view s_cl4 = "s_cl4";
    static constexpr std::string_view s_cl5 = "s_cl5";
    static constexpr std::string_view s_cl6_7_11 = "s_cl6_7_11";
    static constexpr std::string_view s_cl8 = "s_cl8";
    static constexpr std::string_view s_cl9 = "s_cl9";
    static constexpr std::string_view s_cl10 = "s_cl10";
    static constexpr std::string_view s_cl12 = "s_cl12";
    static constexpr std::string_view s_close = "s_close";
    static constexpr std::string_view s_dog = "s_dog";
    static constexpr std::string_view s_dont_open = "s_dont_open";
    static constexpr std::string_view s_door_open = "s_door_open";
    static constexpr std::string_view s_escape = "s_escape";
    static constexpr std::string_view s_get = "s_get";
    static constexpr std::string_view s_go1_4 = "s_go1_4";
    static constexpr std::string_view s_go2 = "s_go2";
    static constexpr std::string_view s_go3_12 = "s_go3_12";
    static constexpr std::string_view s_go5 = "s_go5";
    static constexpr std::string_view s_go6_8 = "s_go6_8";
    static constexpr std::string_view s_go7 = "s_go7";
    static constexpr std::string_view s_go9 = "s_go9";
    static constexpr std::string_view s_go10 = "s_go10";
    static constexpr std::string_view s_go11 = "s_go11";
    static constexpr std::string_view s_hummer = "s_hummer";
    static constexpr std::string_view s_key_drop = "s_key_drop";
    static constexpr std::string_view s_locker = "s_locker";
    static constexpr std::string_view s_mat = "s_mat";
    static constexpr std::string_view s_mouse = "s_mouse";
    static constexpr std::string_view s_OK = "s_OK";
    static constexpr std::string_view s_open = "s_open";
    static constexpr std::string_view s_poster = "s_poster";
    static constexpr std::string_view s_rain = "s_rain";
    static constexpr std::string_view s_rock = "s_rock";
    static constexpr std::string_view s_rod = "s_rod";
    static constexpr std::string_view s_ani10 = "s_ani10";
    static constexpr std::string_view s_ani1 = "s_ani1";
    static constexpr std::string_view s_ani2 = "s_ani2";
    static constexpr std::string_view s_ani3_4 = "s_ani3_4";
    static constexpr std::string_view s_ani5_6 = "s_ani5_6";
    static constexpr std::string_view s_ani7 = "s_ani7";
    static constexpr std::string_view s_ani8 = "s_ani8";
    static constexpr std::string_view s_ani9 = "s_ani9";
    static constexpr std::string_view s_STstart = "s_STstart";
    static constexpr std::string_view s_exclam = "s_exclam";
    static constexpr std::string_view s_x = "s_x";
    static constexpr std::string_view s_set = "s_set";
    static constexpr std::string_view s_damage = "s_damage";
    static constexpr std::string_view s_dead = "s_dead";
    static constexpr std::string_view s_guitar = "s_guitar";
    static constexpr std::string_view s_TV = "s_TV";
    static constexpr std::string_view s_pond = "s_pond";
    static constexpr std::string_view s_SP_OK = "s_SP_OK ";
    static constexpr std::string_view s_SP_cl = "s_SP_cl ";
    static constexpr std::string_view s_SP_cursor = "s_SP_cursor ";
    static constexpr std::string_view s_SP_damage = "s_SP_damage ";
    static constexpr std::string_view s_SP_escape = "s_SP_escape ";
    static constexpr std::string_view s_SP_start = "s_SP_start ";
    static constexpr std::string_view s_SP_hole = "s_SP_hole";
    static constexpr std::string_view s_SP_ban = "s_SP_ban";
    static constexpr std::string_view s_scream = "s_scream";

    // Tunes, played through BgmManager.
    static constexpr std::string_view BGM1 = "BGM192_take2";
    static constexpr std::string_view BGM_SP = "s_SP_dungeon";
    static constexpr std::string_view BGM_BATTLE = "s_SP_battle";
    static constexpr std::string_view BGM_END = "s_END";
};
