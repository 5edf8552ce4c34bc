/*
 * Defines the engine's input keys as constant global objects, each with an integer code, and
 * translates between names, keys and codes. Text goes through stringToKey, which upper-cases it
 * and looks it up in a single name table; stringToCode builds on that and reduces the key to its
 * number. The way back, codeToString, scans the same table. Since keys are compared by identity,
 * callers need one of these objects or a looked-up pointer to it, not a new key with an equal
 * code.
 */
#include "engine/core/input/InputKey.h"

#include "foundation/Strings.h"
#include "platform/input/KeyboardEvent.h"

namespace dve {

// constinit guarantees that the keys are filled in before any dynamic initialization, so static
// objects elsewhere can use them whatever the start-up order. INVALID has code 0, the number
// stringToCode gives for an unknown name, and is itself absent from the name table.
constinit const InputKey InputKey::INVALID(0), InputKey::BACKBUTTON(KeyboardEvent::backButtonCode),
    InputKey::BACKSPACE(8), InputKey::TAB(9), InputKey::ENTER(13), InputKey::COMMAND(15), InputKey::SHIFT(16),
    InputKey::CONTROL(17), InputKey::ALT(18), InputKey::PAUSE(19), InputKey::CAPS_LOCK(20),
    InputKey::ESCAPE(27), InputKey::SPACE(32);
constinit const InputKey InputKey::PAGE_UP(33), InputKey::PAGE_DOWN(34), InputKey::END(35),
    InputKey::HOME(36), InputKey::LEFT(37), InputKey::UP(38), InputKey::RIGHT(39), InputKey::DOWN(40),
    InputKey::INSERT(45), InputKey::DELETE(46);
// The digit row uses the ASCII codes of its characters, so SEVEN is 55, and the letters below use
// those of the capitals, 65 to 90.
constinit const InputKey InputKey::ZERO(48), InputKey::ONE(49), InputKey::TWO(50), InputKey::THREE(51),
    InputKey::FOUR(52), InputKey::FIVE(53), InputKey::SIX(54), InputKey::SEVEN(55), InputKey::EIGHT(56),
    InputKey::NINE(57);
constinit const InputKey InputKey::A(65), InputKey::B(66), InputKey::C(67), InputKey::D(68), InputKey::E(69),
    InputKey::F(70), InputKey::G(71), InputKey::H(72), InputKey::I(73), InputKey::J(74), InputKey::K(75),
    InputKey::L(76), InputKey::M(77), InputKey::N(78), InputKey::O(79), InputKey::P(80), InputKey::Q(81),
    InputKey::R(82), InputKey::S(83), InputKey::T(84), InputKey::U(85), InputKey::V(86), InputKey::W(87),
    InputKey::X(88), InputKey::Y(89), InputKey::Z(90);
// The number pad is kept apart from the digit row: "7" leads to SEVEN with code 55, "NUMPAD_7" to
// NUM7 with code 103.
constinit const InputKey InputKey::NUM0(96), InputKey::NUM1(97), InputKey::NUM2(98), InputKey::NUM3(99),
    InputKey::NUM4(100), InputKey::NUM5(101), InputKey::NUM6(102), InputKey::NUM7(103), InputKey::NUM8(104),
    InputKey::NUM9(105);
constinit const InputKey InputKey::MULTIPLY(106), InputKey::ADD(107), InputKey::NUMENTER(108),
    InputKey::SUBTRACT(109), InputKey::DECIMAL(110), InputKey::DIVIDE(111);
constinit const InputKey InputKey::F1(112), InputKey::F2(113), InputKey::F3(114), InputKey::F4(115),
    InputKey::F5(116), InputKey::F6(117), InputKey::F7(118), InputKey::F8(119), InputKey::F9(120),
    InputKey::F11(122), InputKey::F12(123), InputKey::NUM_LOCK(144), InputKey::SCROLL_LOCK(145);
constinit const InputKey InputKey::COLON(186), InputKey::PLUS(187), InputKey::COMMA(188),
    InputKey::MINUS(189), InputKey::PERIOD(190), InputKey::SLASH(191), InputKey::TILDE(192),
    InputKey::LEFT_BRACKET(219), InputKey::BACKSLASH(220), InputKey::RIGHT_BRACKET(221), InputKey::QUOTE(222);
constinit const InputKey InputKey::MOUSE_BUTTON(253), InputKey::MOUSE_X(254), InputKey::MOUSE_Y(255),
    InputKey::MOUSE_WHEEL(256), InputKey::MOUSE_HOVER(257);
// These codes must stay consecutive and in order, because GlobalExpressionManager finds a touch
// slot by adding its index to the code of TOUCH_1.
constinit const InputKey InputKey::TOUCH_1(301), InputKey::TOUCH_2(302), InputKey::TOUCH_3(303),
    InputKey::TOUCH_4(304), InputKey::TOUCH_5(305), InputKey::TOUCH_6(306), InputKey::TOUCH_7(307),
    InputKey::TOUCH_8(308), InputKey::TOUCH_9(309), InputKey::TOUCH_10(310);
// References rather than copies: LEFT_ARROW and LEFT are one object with one address, so a
// comparison by identity treats them as the same key.
const InputKey &InputKey::LEFT_ARROW = LEFT, &InputKey::UP_ARROW = UP, &InputKey::RIGHT_ARROW = RIGHT,
               &InputKey::DOWN_ARROW = DOWN;

void InputKey::describe(ClassBuilder<InputKey>& type)
{
    type.named("com.dorvik.engine.core.InputKey")
        .extends<Enumerable>()
        .property("keyCode", &InputKey::keyCode);
}

// The table is built on the first call and shared by all later ones. Names must be in capitals,
// since stringToKey upper-cases its input before the lookup. Several names may point to one key,
// as "ENTER" and "RETURN" do. The touch names have no underscore: "TOUCH1" is known, "TOUCH_1" is
// not. A new key needs an entry here, or neither its name nor its code can be translated.
const Enumerable::TypeMap& InputKey::staticTypeMap()
{
    // clang-format off
    static const TypeMap names = {
        {"BACKBUTTON", &BACKBUTTON}, {"BACKSPACE", &BACKSPACE}, {"TAB", &TAB}, {"ENTER", &ENTER},
        {"RETURN", &ENTER}, {"COMMAND", &COMMAND}, {"SHIFT", &SHIFT}, {"CONTROL", &CONTROL}, {"ALT", &ALT},
        {"OPTION", &ALT}, {"ALTERNATE", &ALT}, {"PAUSE", &PAUSE}, {"CAPS_LOCK", &CAPS_LOCK},
        {"ESCAPE", &ESCAPE}, {"SPACE", &SPACE}, {"SPACE_BAR", &SPACE}, {"PAGE_UP", &PAGE_UP},
        {"PAGE_DOWN", &PAGE_DOWN}, {"END", &END}, {"HOME", &HOME}, {"LEFT", &LEFT}, {"LEFT_ARROW", &LEFT},
        {"UP", &UP}, {"UP_ARROW", &UP}, {"RIGHT", &RIGHT}, {"RIGHT_ARROW", &RIGHT}, {"DOWN", &DOWN},
        {"DOWN_ARROW", &DOWN}, {"INSERT", &INSERT}, {"DELETE", &DELETE}, {"ZERO", &ZERO}, {"0", &ZERO},
        {"NUMBER_0", &ZERO}, {"ONE", &ONE}, {"1", &ONE}, {"NUMBER_1", &ONE}, {"TWO", &TWO}, {"2", &TWO},
        {"NUMBER_2", &TWO}, {"THREE", &THREE}, {"3", &THREE}, {"NUMBER_3", &THREE}, {"FOUR", &FOUR},
        {"4", &FOUR}, {"NUMBER_4", &FOUR}, {"FIVE", &FIVE}, {"5", &FIVE}, {"NUMBER_5", &FIVE}, {"SIX", &SIX},
        {"6", &SIX}, {"NUMBER_6", &SIX}, {"SEVEN", &SEVEN}, {"7", &SEVEN}, {"NUMBER_7", &SEVEN},
        {"EIGHT", &EIGHT}, {"8", &EIGHT}, {"NUMBER_8", &EIGHT}, {"NINE", &NINE}, {"9", &NINE},
        {"NUMBER_9", &NINE}, {"A", &A}, {"B", &B}, {"C", &C}, {"D", &D}, {"E", &E}, {"F", &F}, {"G", &G},
        {"H", &H}, {"I", &I}, {"J", &J}, {"K", &K}, {"L", &L}, {"M", &M}, {"N", &N}, {"O", &O}, {"P", &P},
        {"Q", &Q}, {"R", &R}, {"S", &S}, {"T", &T}, {"U", &U}, {"V", &V}, {"W", &W}, {"X", &X}, {"Y", &Y},
        {"Z", &Z}, {"NUM0", &NUM0}, {"NUMPAD_0", &NUM0}, {"NUM1", &NUM1}, {"NUMPAD_1", &NUM1},
        {"NUM2", &NUM2}, {"NUMPAD_2", &NUM2}, {"NUM3", &NUM3}, {"NUMPAD_3", &NUM3}, {"NUM4", &NUM4},
        {"NUMPAD_4", &NUM4}, {"NUM5", &NUM5}, {"NUMPAD_5", &NUM5}, {"NUM6", &NUM6}, {"NUMPAD_6", &NUM6},
        {"NUM7", &NUM7}, {"NUMPAD_7", &NUM7}, {"NUM8", &NUM8}, {"NUMPAD_8", &NUM8}, {"NUM9", &NUM9},
        {"NUMPAD_9", &NUM9}, {"MULTIPLY", &MULTIPLY}, {"ASTERISK", &MULTIPLY}, {"NUMMULTIPLY", &MULTIPLY},
        {"NUMPAD_MULTIPLY", &MULTIPLY}, {"ADD", &ADD}, {"NUMADD", &ADD}, {"NUMPAD_ADD", &ADD},
        {"NUMENTER", &NUMENTER}, {"NUMPAD_ENTER", &NUMENTER}, {"SUBTRACT", &SUBTRACT},
        {"NUMSUBTRACT", &SUBTRACT}, {"NUMPAD_SUBTRACT", &SUBTRACT}, {"DECIMAL", &DECIMAL},
        {"NUMDECIMAL", &DECIMAL}, {"NUMPAD_DECIMAL", &DECIMAL}, {"DIVIDE", &DIVIDE}, {"NUMDIVIDE", &DIVIDE},
        {"NUMPAD_DIVIDE", &DIVIDE}, {"F1", &F1}, {"F2", &F2}, {"F3", &F3}, {"F4", &F4}, {"F5", &F5},
        {"F6", &F6}, {"F7", &F7}, {"F8", &F8}, {"F9", &F9}, {"F11", &F11}, {"F12", &F12},
        {"NUM_LOCK", &NUM_LOCK}, {"SCROLL_LOCK", &SCROLL_LOCK}, {"COLON", &COLON}, {"SEMICOLON", &COLON},
        {"PLUS", &PLUS}, {"EQUAL", &PLUS}, {"COMMA", &COMMA}, {"LESS_THAN", &COMMA}, {"MINUS", &MINUS},
        {"UNDERSCORE", &MINUS}, {"PERIOD", &PERIOD}, {"GREATER_THAN", &PERIOD}, {"SLASH", &SLASH},
        {"FORWARD_SLASH", &SLASH}, {"QUESTION_MARK", &SLASH}, {"TILDE", &TILDE}, {"BACK_QUOTE", &TILDE},
        {"LEFT_BRACKET", &LEFT_BRACKET}, {"LEFT_BRACE", &LEFT_BRACKET}, {"BACKSLASH", &BACKSLASH},
        {"PIPE", &BACKSLASH}, {"RIGHT_BRACKET", &RIGHT_BRACKET}, {"RIGHT_BRACE", &RIGHT_BRACKET},
        {"QUOTE", &QUOTE}, {"MOUSE_BUTTON", &MOUSE_BUTTON}, {"MOUSE_X", &MOUSE_X}, {"MOUSE_Y", &MOUSE_Y},
        {"MOUSE_WHEEL", &MOUSE_WHEEL}, {"MOUSE_HOVER", &MOUSE_HOVER}, {"TOUCH1", &TOUCH_1},
        {"TOUCH2", &TOUCH_2}, {"TOUCH3", &TOUCH_3}, {"TOUCH4", &TOUCH_4}, {"TOUCH5", &TOUCH_5},
        {"TOUCH6", &TOUCH_6}, {"TOUCH7", &TOUCH_7}, {"TOUCH8", &TOUCH_8}, {"TOUCH9", &TOUCH_9},
        {"TOUCH10", &TOUCH_10}};
    // clang-format on
    return names;
}

const InputKey* InputKey::stringToKey(std::string_view name)
{
    // INVALID serves only as an instance through which to reach the lookup inherited from
    // Enumerable. The cast is valid because the table holds nothing but InputKey objects, and a
    // null result stays null.
    return static_cast<const InputKey*>(INVALID.memberNamed(toUpperCase(name)));
}

int InputKey::stringToCode(std::string_view name)
{
    const InputKey* key = stringToKey(name);
    // "enter" and "Return" both give 13, while "F10", which has no entry, gives 0.
    return key ? key->keyCode() : 0;
}

Text InputKey::codeToString(int keyCode)
{
    // A linear search that stops at the first match in the table's order. A key with several names
    // therefore yields just one of them, and turning a name into a code and back may return a
    // different alias.
    for (const auto& [name, key] : staticTypeMap())
        if (static_cast<const InputKey*>(key)->keyCode() == keyCode)
            return name;
    return {};
}

} // namespace dve
