// The hint and how-to texts of one language, picked by the language's name.
#pragma once

#include <string>
#include <string_view>

struct HintTexts {
    // The key of HintDic: stage number, "_" and hint number ("4_3").
    static std::string hintKey(int stage, int hintNo);
    // The hint text of the language's table; empty when the stage has no such hint.
    static std::string_view hintMsg(std::string_view language, int stage, int hintNo);
    // Hints of stage 1-25 (the special stage has none); 0 for any other number.
    static int hintCount(int stage);
    // The texts of the first and second how-to page.
    static std::string_view howtoMsg1(std::string_view language);
    static std::string_view howtoMsg2(std::string_view language);
};
