// Hint texts of every stage in the four languages, the hint counts and the how-to texts.
#include "text/HintTexts.h"

#include "text/Const.h"
#include "text/ConstEn.h"
#include "text/ConstKo.h"
#include "text/ConstZh.h"
#include "text/LangTexts.h"

// clang-format off
template <> constinit const HintTable LanguageTable<Const>::HintDic = {{
    {"1_1", "どこかに鍵が隠されていないかな？"},
    {"2_1", "鍵を手前まで持ってこよう。"},
    {"2_2", "釣り竿で鍵が釣れそうだ。"},
    {"3_1", "意外な場所に鍵があったりして。"},
    {"3_2", "七夕の笹が怪しいぞ！"},
    {"4_1", "バナナを食べるとお通じがよくなるんだよね。"},
    {"4_2", "トイレが2つ使用中なら、あと1人はどこで済ませるのか？"},
    {"4_3", "上司には最後にバナナを食べさせよう。"},
    {"5_1", "壁の日焼け跡、以前に何か飾ってあったのかな？"},
    {"5_2", "上司に近寄らずに鍵をとるには、釣り竿を使うといいぞ。"},
    {"6_1", "3つのうち、どれかは「脱走」できるはず。"},
    {"7_1", "ロッカーの中、怪しいところはどこかな。"},
    {"7_2", "ポスターをめくってみよう。"},
    {"8_1", "とりあえず全部はがしてみよう。"},
    {"9_1", "非常事態なら、上司も退社を許してくれるはず。"},
    {"9_2", "重傷のふりをするにはアレが欠かせないぞ。"},
    {"10_1", "壁をじっくり見てみよう"},
    {"10_2", "冷静になって。\n途中に何かないかな？"},
    {"10_3", "扉を開ける前に、周りもよく見てみよう。"},
    {"11_1", "扉の前の上司、風船かな……？\n割れば扉が開けそうだ。"},
    {"11_2", "木を隠すなら森の中。\n音を隠すには爆音の中。"},
    {"12_1", "二人が好きそうなもので釣ってみよう。"},
    {"12_2", "二人を並べる順番を考えてみよう。"},
    {"13_1", "ダンボール、何かに使えないかな？"},
    {"13_2", "そういえばそろそろ集荷の時間だ。"},
    {"14_1", "上司が寝ている……。タップしてみよう。"},
    {"14_2", "憎き上司を湯船に落としてしまおう！"},
    {"15_1", "上司がズラをしているけど、風で飛びそうだ。"},
    {"15_2", "外の天気を変えてみよう。"},
    {"15_3", "雨が降った時、窓に注目だぞ。"},
    {"16_1", "あのポスターは家系図かな？\n一人抜けているみたいだけど。"},
    {"17_1", "メガネを探しているのかな。"},
    {"17_2", "なんとかして、窓から脱出できないかな。"},
    {"18_1", "奇妙な藁人形だ。女性社員と同じポーズをしているぞ。"},
    {"18_2", "扉以外にも脱出できるところはないかな？"},
    {"18_3", "ロープを使って脱出しよう！"},
    {"19_1", "あのテレビ、本当に何も映らないのかな？"},
    {"19_2", "しばらくテレビを見ていれば、何か映るかな？"},
    {"20_1", "どこかに鍵が隠されてそうな気がするな。"},
    {"20_2", "あれ、前もこんなことあったっけ。"},
    {"20_3", "社内恋愛は禁止なはず。\n証拠証拠……っと。"},
    {"21_1", "扉の横のポスター、印がついてるけど……。"},
    {"21_2", "不思議なポスターと絨毯。何か変化がないか、じっくり見てみよう。"},
    {"21_3", "印が２つあるから、アイテムも２つ手に入れられるはず。"},
    {"22_1", "おおきなかぶを引っ張っている。みんなで協力しよう。"},
    {"22_2", "順番はええと……大きい順だったかな。"},
    {"23_1", "あの池、何か出てきそうだ。"},
    {"23_2", "何回か池を見てみよう。何か変化があるかも。"},
    {"23_3", "鍵を手元に引き寄せるには……。"},
    {"24_1", "回転アイコンを使ってみよう。"},
    {"24_2", "\"Ｃ\"の向きと人物・ぬいぐるみの向きを揃えてみよう！"},
}};

template <> constinit const HintTable LanguageTable<ConstEn>::HintDic = {{
    {"1_1", "Is there a key hidden somewhere?"},
    {"2_1", "Move the key so that it's in front of you."},
    {"2_2", "You should be able to catch the key with a fishing rod."},
    {"3_1", "Keys can be in unexpected places."},
    {"3_2", "There's something fishy about that bamboo plant!"},
    {"4_1", "Eating bananas helps with bowel movements."},
    {"4_2", "If both of the washrooms are in use, where can another person go when nature calls?"},
    {"4_3", "Give the last bananas to the boss."},
    {"5_1", "Was there something decorating that discolored part of the wall before?"},
    {"5_2", "To get the key without getting too close to your boss, you should use a fishing rod."},
    {"6_1", "Out of those three, one of them should let you escape."},
    {"7_1", "Inside the locker, which spot is suspicious?"},
    {"7_2", "Try moving the poster around."},
    {"8_1", "Try removing it entirely for now."},
    {"9_1", "In an emergency, even your boss will probably let you leave work."},
    {"9_2", "For faking critical injuries, there's a certain thing that always comes in handy."},
    {"10_1", "Look carefully at the wall."},
    {"10_2", "Stay calm. Maybe there's something along the way?"},
    {"10_3", "Before opening the door, take a good look around."},
    {"11_1", "The boss in front of the door… is he a balloon? If you pop him, you should be able to open the door."},
    {"11_2", "To hide a tree, go to the woods. To hide a sound, go to a cacophony."},
    {"12_1", "Try to lure them away with something they like."},
    {"12_2", "Think about the order in which you should line them up."},
    {"13_1", "Could you maybe use that cardboard box for something?"},
    {"13_2", "Come to think of it, it's time for the shipments to be picked up."},
    {"14_1", "The boss is sleeping… Try tapping him."},
    {"14_2", "Drop your angry boss in the bathtub!"},
    {"15_1", "Your boss is wearing a hairpiece, but it would probably get blown off in the wind."},
    {"15_2", "Try to change the weather outside."},
    {"15_3", "Look at what happened to the wall when it rained."},
    {"16_1", "Is that poster a family tree? It looks like it's missing someone, though."},
    {"17_1", "Maybe he's looking for his glasses."},
    {"17_2", "Maybe there's some way you can escape through the window."},
    {"18_1", "That's a weird straw doll. It's doing the same pose as your female coworker."},
    {"18_2", "Maybe there's something other than a door that you can use to escape?"},
    {"18_3", "Use the rope to get out of there!"},
    {"19_1", "Is there really nothing on that TV?"},
    {"19_2", "If you watch the TV for a little bit, maybe something will come on?"},
    {"20_1", "It seems like something might be hidden somewhere."},
    {"20_2", "Hey, didn't something like this happen before, too?"},
    {"20_3", "Workplace relationships are supposed to be forbidden. You just need to collect some evidence…."},
    {"21_1", "That wide poster has symbols on it…."},
    {"21_2", "The mysterious posters and the rugs. Look closely to see if anything changes."},
    {"21_3", "There are two symbols, so you must be able to get two items."},
    {"22_1", "They're trying to pull up a giant turnip. Let's get everybody to help."},
    {"22_2", "As for the order, well, maybe from biggest to smallest."},
    {"23_1", "It seems like something might come out of that pond."},
    {"23_2", "Try looking at the pond a few times. There might be some sort of variation."},
    {"23_3", "To reel the key in…."},
    {"24_1", "Try using the turn-around symbol."},
    {"24_2", "Match the way the character or plushie is facing with the way the opening in the C is facing."},
}};

template <> constinit const HintTable LanguageTable<ConstKo>::HintDic = {{
    {"1_1", "어딘가에 열쇠가 숨겨져 있지 않을까?"},
    {"2_1", "얼쇠를 나에게 가져 오자."},
    {"2_2", "낚시대에 열쇠가 낚일 것 같다."},
    {"3_1", "의외의 장소에 열쇠가 있다거나."},
    {"3_2", "칠석의 조릿대가 수상해!"},
    {"4_1", "바나나를 먹으면 배변이 좋아지지."},
    {"4_2", "화장실 2곳이 사용 중이라면, 남은 1인은 어디서 해결하지?"},
    {"4_3", "상사에게는 최후에 바나나를 먹이자."},
    {"5_1", "벽의 그을린 흔적, 이전에 뭔가 장식했었을까?"},
    {"5_2", "상사에게 접근하지 않고 열쇠를 가져오려면, 낚시대를 사용하면 좋다."},
    {"6_1", "3곳 중에, 어느 한 곳에서는 「탈주」할 수 있을 거야."},
    {"7_1", "로커 안, 수상한 곳은 어디일까."},
    {"7_2", "포스터를 뜯어 보자."},
    {"8_1", "우선 전부 떼어 내자."},
    {"9_1", "비상사태라면, 상사도 퇴근을 시켜 줄 거야."},
    {"9_2", "중상 행세를 하려면 그것을 빠트릴 수 없지."},
    {"10_1", "벽을 차분히 바라보자."},
    {"10_2", "냉정해져. 도중에 뭔가 없을까?"},
    {"10_3", "문을 열기 전에, 주변도 잘 살펴보자."},
    {"11_1", "문 앞의 상사, 풍선일까……? 나누면 문이 열릴 것 같다."},
    {"11_2", "나무를 숨기려면 숲 속에. 소리를 감추려면 폭음 속에."},
    {"12_1", "두 사람이 좋아할 만한 것으로 낚아 보자."},
    {"12_2", "두 사람을 세우는 순서를 생각해 보자."},
    {"13_1", "골판지, 어떻게든 사용할 수 없을까?"},
    {"13_2", "그러고 보니 슬슬 집하 시간이다."},
    {"14_1", "상사가 자고 있다……. 탭 해보자."},
    {"14_2", "미운 상사를 욕조에 빠트려 버리자!"},
    {"15_1", "상사가 가발을 하고 있는데, 바람에 날릴 것 같다."},
    {"15_2", "밖의 날씨를 바꿔 보자."},
    {"15_3", "비가 내리는 시간, 창문을 주목하자."},
    {"16_1", "저 포스터는 가계도인가? 한 명 빠져 있는 것 같지만."},
    {"17_1", "안경을 찾고 있을까."},
    {"17_2", "어떻게 해서든, 창문으로 탈출할 수 없을까."},
    {"18_1", "기묘한 짚 인형이다. 여성 사원과 같은 포즈를 하고 있다."},
    {"18_2", "문 이외에도 탈출할 수 있는 곳은 없을까?"},
    {"18_3", "밧줄을 사용해서 탈출하자!"},
    {"19_1", "저 TV, 정말 아무것도 안 보이는 걸까?"},
    {"19_2", "잠시 TV를 보고 있으면, 뭔가 보일까?"},
    {"20_1", "어딘가에 열쇠가 숨겨져 있는 것만 같은 기분이다."},
    {"20_2", "어라, 전에도 이런 일이 있었지."},
    {"20_3", "사내 연애는 금지일 터. 증거증거……일까."},
    {"21_1", "문 옆의 포스터, 도장이 있지만……."},
    {"21_2", "신기한 포스터와 융단. 뭔가 변화가 없을까, 꼼꼼히 살펴 보자."},
    {"21_3", "도장이 2개 있으니, 아이템도 2개 획득할 수 있을 거야."},
    {"22_1", "큰 무를 잡아 당기고 있다. 함께 협력하자."},
    {"22_2", "순서는 그러니까…… 큰 순이었을까."},
    {"23_1", "저 연못, 뭔가 나올 것 같다."},
    {"23_2", "몇 번 연못을 바라 보자. 뭔가 변화가 있을지도."},
    {"23_3", "열쇠를 수중에 넣으려면……."},
    {"24_1", "회전 아이콘을 사용해 보자."},
    {"24_2", "\"C\"의 끊어진 방향과 캐릭터&봉제 인형의 방향을 맞춰 봅시다."},
}};

template <> constinit const HintTable LanguageTable<ConstZh>::HintDic = {{
    {"1_1", "有没有哪里藏着钥匙呢？"},
    {"2_1", "把钥匙拿过来吧。"},
    {"2_2", "用钓竿似乎能钓到钥匙。"},
    {"3_1", "在你想不到的地方可能会有钥匙。"},
    {"3_2", "你不觉得那七夕装饰很奇怪吗？"},
    {"4_1", "给大家吃香蕉一切就都会简单明了。"},
    {"4_2", "厕所只有两个，都在被他人使用。剩下的人会去哪里呢？"},
    {"4_3", "让上司最后吃香蕉。"},
    {"5_1", "墙上这个痕迹，是以前挂过什么东西吗？"},
    {"5_2", "想要不靠近上司获得钥匙，需要使用鱼竿。"},
    {"6_1", "这三块石头，肯定有一块能让你逃跑。"},
    {"7_1", "哪个柜子里会比较奇怪呢？"},
    {"7_2", "请把海报掀开看看吧。"},
    {"8_1", "总之把所有墙纸都揭开吧。"},
    {"9_1", "如果是紧急事态，你的上司会批准你下班的。"},
    {"9_2", "要是想装成重伤，就必须依靠哪个调味料。"},
    {"10_1", "好好看看墙壁吧。"},
    {"10_2", "冷静下来后，有没有在附近看到什么工具？"},
    {"10_3", "在开下个门前，看看周围吧。"},
    {"11_1", "门前的上司，其实是气球吧...？让他破掉就能打开门了。"},
    {"11_2", "想要藏一棵树就要放在森林里。隐藏声音就要用更大的声音压过去。"},
    {"12_1", "用他们喜欢的东西说服他们吧。"},
    {"12_2", "好好想想摆放二人的顺序。"},
    {"13_1", "纸箱，能用在哪里呢？"},
    {"13_2", "快到了工作人员来取货的时间了。"},
    {"14_1", "上司睡着了...试着点击他吧。"},
    {"14_2", "把你讨厌的上司扔到澡盆里！"},
    {"15_1", "上司戴着假发呢，用风把它吹掉吧。"},
    {"15_2", "先让外面的天气变化吧。"},
    {"15_3", "下雨的时候，注意再开一次窗。"},
    {"16_1", "那个海报是家谱吗？虽然看起来少了一个人。"},
    {"17_1", "有人在找眼镜吗？"},
    {"17_2", "不能做点什么，从窗户那逃跑吗？"},
    {"18_1", "真是奇怪的草人，和女职员一个姿势呢。"},
    {"18_2", "有没有除了门以外的可以逃脱的地方？"},
    {"18_3", "使用绳子逃跑吧！"},
    {"19_1", "那个电视，真的什么都显示不出来吗？"},
    {"19_2", "稍微看着电视屏幕一会，里面会出现什么呢？"},
    {"20_1", "钥匙似乎藏在哪里。"},
    {"20_2", "奇怪，以前也有这种长长的关卡吗？"},
    {"20_3", "公司内是禁止恋爱的，得留下证据呢......。"},
    {"21_1", "门旁边的海报上，有什么印迹....。"},
    {"21_2", "真是不可思议的海报与绒毯。不知道会有什么变化，盯着看一会儿好了。"},
    {"21_3", "印迹有两个，证明你可以得到两个东西。"},
    {"22_1", "大家一起齐心协力，拔出这个大萝卜。"},
    {"22_2", "顺序....好像是大个的站前面吧。"},
    {"23_1", "那个池子里，好像会冒出什么东西。"},
    {"23_2", "来回多看几次那个池子吧。可能会有变化。"},
    {"23_3", "要把钥匙弄到手需要....。"},
    {"24_1", "试着使用旋转标识吧。"},
    {"24_2", "让角色和布制玩偶面朝的方向与“C”的缺口方向一致。"},
}};

constinit const std::array<int, 25> Const::HintCountList = {1, 2, 2, 3, 2, 1, 2, 1, 2, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 3, 3, 2, 3, 2, 0};

constinit const std::string_view Const::howtoMsg1_JP = "気になったものをタップしてみよう。";
constinit const std::string_view Const::howtoMsg2_JP = "アイテムはスワイプして使用できるぞ。";
constinit const std::string_view Const::howtoMsg1_EN = "Try tapping things that catch your eye.";
constinit const std::string_view Const::howtoMsg2_EN = "You can use items by swiping them.";
constinit const std::string_view Const::howtoMsg1_KO = "마음에 드는 것을 탭 해서 보자.";
constinit const std::string_view Const::howtoMsg2_KO = "아이템은 스와이프해서 사용할 수 있어.";
constinit const std::string_view Const::howtoMsg1_ZH = "试着点击你在意的东西吧。";
constinit const std::string_view Const::howtoMsg2_ZH = "滑动道具即可使用。";
// clang-format on

std::string HintTexts::hintKey(int stage, int hintNo) {
    return std::to_string(stage) + "_" + std::to_string(hintNo);
}

std::string_view HintTexts::hintMsg(std::string_view language, int stage, int hintNo) {
    return langTexts(language).HintDic[hintKey(stage, hintNo)];
}

int HintTexts::hintCount(int stage) {
    const bool known = stage >= 1 && stage <= static_cast<int>(Const::HintCountList.size());
    return known ? Const::HintCountList[static_cast<std::size_t>(stage - 1)] : 0;
}

std::string_view HintTexts::howtoMsg1(std::string_view language) {
    return pickByLang(textLangOf(language), Const::howtoMsg1_JP, Const::howtoMsg1_EN, Const::howtoMsg1_KO,
                      Const::howtoMsg1_ZH);
}

std::string_view HintTexts::howtoMsg2(std::string_view language) {
    return pickByLang(textLangOf(language), Const::howtoMsg2_JP, Const::howtoMsg2_EN, Const::howtoMsg2_KO,
                      Const::howtoMsg2_ZH);
}
