/*
 * Turns small signed distance functions into the sprites of the icon set. Each icon function hands
 * a name and a list of layers to IconPainter::Paint, a layer being a function of a point with a
 * colour where one is given. The sprite sits in a function-local static, so it is painted on the
 * first call and later calls return the same reference. Shapes are joined with Union around the
 * middle (48, 48), and helpers such as Speaker and StarShape keep paired icons in step.
 */
#include "game/ui/icons/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "game/ui/icons/IconPainter.h"
#include "game/ui/icons/IconShapes.h"

namespace Quillmoor::UI::Icons {

namespace {

using glm::vec2;
using Layer = IconPainter::Layer;
using S = IconShapes;

constexpr float W = Icons::STROKE;
constexpr vec2 MIDDLE{48.f, 48.f};
// The dark outline and text colour of the game's style, and the money gold.
constexpr Engine::Color DARK{30.f / 255.f, 42.f / 255.f, 58.f / 255.f, 1.f};
constexpr Engine::Color GOLD{1.f, 200.f / 255.f, 61.f / 255.f, 1.f};
constexpr Engine::Color DEEP_GOLD{214.f / 255.f, 146.f / 255.f, 18.f / 255.f, 1.f};

// The smaller distance is negative wherever either shape is, so -3 and 5 give -3: inside.
float Union(float a, float b) {
    return std::min(a, b);
}

/// The speaker's box and cone, drawn as one closed outline.
const std::vector<vec2>& SpeakerBody() {
    static const std::vector<vec2> body = {{14.f, 38.f}, {28.f, 38.f}, {46.f, 22.f},
                                           {46.f, 74.f}, {28.f, 58.f}, {14.f, 58.f}};
    return body;
}

// The outline alone would leave the middle hollow, so the polygon fills it. The stroke still adds
// 5 units all round: the left edge at 14 is drawn out to 9.
float Speaker(vec2 p) {
    return Union(S::Outline(p, SpeakerBody(), W), S::Polygon(p, SpeakerBody()));
}

float Phone(vec2 p) {
    // Taking abs turns the filled box into its edge, and subtracting half a stroke widens that to
    // a band 10 wide. The half size of 15 by 27 therefore reaches 20 by 32 on the outside.
    const float body = std::abs(S::RoundedBox(p, MIDDLE, {15.f, 27.f}, 8.f)) - W * 0.5f;
    return Union(body, S::Segment(p, {44.f, 64.f}, {52.f, 64.f}, W * 0.6f));
}

/// A star of five points around the middle, its points `outer` and its notches `inner` away.
std::vector<vec2> StarPoints(float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        // With y down, -90 degrees is straight up, so even steps give points and odd ones notches:
        // -90, -54, -18 and so on.
        const float angle = glm::radians(-90.f + 36.f * float(i));
        const float radius = i % 2 == 0 ? outer : inner;
        // The star hangs 4 units low because its lower points reach less far than its top one: it
        // spans about 14 to 82.7, which centres it near 48.
        points.push_back(MIDDLE + vec2(0.f, 4.f) + radius * vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// A hooked arrow pointing left: its head at the upper left, its shaft turning down and back
/// round the right. Redo is its mirror image.
float UndoArrow(vec2 p) {
    static const std::vector<vec2> head = {{12.f, 34.f}, {32.f, 18.f}, {32.f, 50.f}};
    // The arc runs from (56, 34) round the right to (56, 74), exactly where the two straight
    // strokes end; move one and the others must follow.
    const float hook =
        Union(S::Segment(p, {30.f, 34.f}, {56.f, 34.f}, W), S::Arc(p, {56.f, 54.f}, 20.f, -90.f, 90.f, W));
    return Union(S::Polygon(p, head), Union(hook, S::Segment(p, {56.f, 74.f}, {36.f, 74.f}, W)));
}

const std::vector<vec2>& StarShape() {
    static const std::vector<vec2> star = StarPoints(38.f, 17.f);
    return star;
}

} // namespace

const std::shared_ptr<Engine::Sprite>& Icons::Gear() {
    static const std::shared_ptr<Engine::Sprite> gear =
        IconPainter::Paint("IconGear", {{[](vec2 p) {
                               // The outer ring covers radii 17 to 27, so the teeth start on its
                               // rim at 27. Their round caps, 6 in radius, carry them to 42, still
                               // inside the square's half size of 48.
                               float d = Union(S::Ring(p, MIDDLE, 22.f, W), S::Ring(p, MIDDLE, 6.f, W));
                               for (int i = 0; i < 8; ++i) {
                                   const float angle = glm::radians(22.5f + 45.f * float(i));
                                   const vec2 out(std::cos(angle), std::sin(angle));
                                   d = Union(d, S::Segment(p, MIDDLE + out * 27.f, MIDDLE + out * 36.f, W + 2.f));
                               }
                               return d;
                           }}});
    return gear;
}

const std::shared_ptr<Engine::Sprite>& Icons::Coin() {
    // Layers are listed bottom first: the gold disc of 35 over the dark one of 40 leaves a rim 5
    // units wide.
    static const std::shared_ptr<Engine::Sprite> coin =
        IconPainter::Paint("IconCoin", {{[](vec2 p) { return S::Disc(p, MIDDLE, 40.f); }, DARK},
                                        {[](vec2 p) { return S::Disc(p, MIDDLE, 35.f); }, GOLD},
                                        {[](vec2 p) { return S::Ring(p, MIDDLE, 24.f, W * 0.6f); }, DEEP_GOLD},
                                        {[](vec2 p) {
                                             return S::Segment(p, {48.f, 38.f}, {48.f, 58.f}, W);
                                         },
                                         DEEP_GOLD}});
    return coin;
}

const std::shared_ptr<Engine::Sprite>& Icons::Reset() {
    // A circle open at the upper right whose end turns into an arrowhead: round again, clockwise.
    constexpr float RADIUS = 28.f;
    // Angles grow clockwise here, so 280 is just past the top (270) and the gap is the stretch
    // from there to 360.
    constexpr float END = 280.f;
    static const std::vector<vec2> head = [] {
        const float angle = glm::radians(END);
        const vec2 radial{std::cos(angle), std::sin(angle)};
        // The radius turned a quarter, pointing the way the angle grows: at 0 degrees (1, 0)
        // becomes (0, 1), which is down.
        const vec2 along{-radial.y, radial.x};
        const vec2 end = MIDDLE + RADIUS * radial;
        return std::vector<vec2>{end + along * 16.f, end + radial * 15.f - along * 4.f,
                                 end - radial * 15.f - along * 4.f};
    }();
    // The arc stops 8 degrees early, about 3.9 units at this radius, which is where the base of
    // the head lies, 4 units behind its centre. The round cap is thus hidden in the head.
    static const std::shared_ptr<Engine::Sprite> reset = IconPainter::Paint(
        "IconReset",
        {{[](vec2 p) { return Union(S::Arc(p, MIDDLE, RADIUS, 0.f, END - 8.f, W), S::Polygon(p, head)); }}});
    return reset;
}

const std::shared_ptr<Engine::Sprite>& Icons::Undo() {
    static const std::shared_ptr<Engine::Sprite> undo = IconPainter::Paint("IconUndo", {{&UndoArrow}});
    return undo;
}

const std::shared_ptr<Engine::Sprite>& Icons::Redo() {
    static const std::shared_ptr<Engine::Sprite> redo =
        IconPainter::Paint("IconRedo", {{[](vec2 p) {
                               // Sampling at the mirrored x flips the picture: the arrow's tip at
                               // 12 shows up at 84.
                               return UndoArrow({IconPainter::UNITS - p.x, p.y});
                           }}});
    return redo;
}

const std::shared_ptr<Engine::Sprite>& Icons::Bulb() {
    // A glass open at the bottom, its sides narrowing into the socket, and two socket lines.
    static constexpr vec2 GLASS{48.f, 38.f};
    static constexpr float RADIUS = 22.f;
    static const std::shared_ptr<Engine::Sprite> bulb = IconPainter::Paint(
        "IconBulb", {{[](vec2 p) {
            // The end is written 405 rather than 45 so the range runs upwards over the top. Its
            // ends lie 22 * 0.707 = 15.6 from the centre each way, at x 32.4 and 63.6 and y 53.6,
            // where the sides begin. Changing GLASS or RADIUS means working those points out
            // again.
            const float glass = S::Arc(p, GLASS, RADIUS, 135.f, 405.f, W);
            const float sides =
                Union(S::Segment(p, {32.4f, 53.6f}, {38.f, 66.f}, W), S::Segment(p, {63.6f, 53.6f}, {58.f, 66.f}, W));
            const float socket =
                Union(S::Segment(p, {38.f, 66.f}, {58.f, 66.f}, W), S::Segment(p, {40.f, 80.f}, {56.f, 80.f}, W));
            return Union(glass, Union(sides, socket));
        }}});
    return bulb;
}

const std::shared_ptr<Engine::Sprite>& Icons::SpeakerOn() {
    static const std::shared_ptr<Engine::Sprite> on =
        IconPainter::Paint("IconSpeakerOn", {{[](vec2 p) {
                               // The middle of the cone's wide edge. The waves cover radii 9 to 19
                               // and 25 to 35 around it, so the inner one clears the body's
                               // stroke, which ends at 5.
                               const vec2 cone{46.f, 48.f};
                               return Union(Speaker(p), Union(S::Arc(p, cone, 14.f, -45.f, 45.f, W),
                                                              S::Arc(p, cone, 30.f, -45.f, 45.f, W)));
                           }}});
    return on;
}

const std::shared_ptr<Engine::Sprite>& Icons::SpeakerOff() {
    static const std::shared_ptr<Engine::Sprite> off =
        IconPainter::Paint("IconSpeakerOff", {{[](vec2 p) {
                               // The cross is centred on (72, 48), level with the speaker's
                               // middle.
                               const float cross = Union(S::Segment(p, {62.f, 38.f}, {82.f, 58.f}, W),
                                                         S::Segment(p, {82.f, 38.f}, {62.f, 58.f}, W));
                               return Union(Speaker(p), cross);
                           }}});
    return off;
}

const std::shared_ptr<Engine::Sprite>& Icons::PhoneVibrating() {
    static const std::shared_ptr<Engine::Sprite> vibrating =
        IconPainter::Paint("IconPhoneVibrating", {{[](vec2 p) {
                               float d = Phone(p);
                               // Both bars stand 36 from the middle, leaving 11 units between
                               // their strokes and the phone's.
                               for (const float x : {12.f, 84.f}) {
                                   d = Union(d, S::Segment(p, {x, 36.f}, {x, 60.f}, W));
                               }
                               return d;
                           }}});
    return vibrating;
}

const std::shared_ptr<Engine::Sprite>& Icons::PhoneStill() {
    // The slash keeps a gap around itself, so it reads as crossing the phone out.
    static const auto slash = [](float width) {
        // The width is captured by value because the returned function outlives this call.
        return [width](vec2 p) { return S::Segment(p, {18.f, 18.f}, {78.f, 78.f}, width); };
    };
    // The order matters: the 26 wide slash cuts its band out of the phone before the 10 wide one
    // is drawn in it, leaving 8 units on either side.
    static const std::shared_ptr<Engine::Sprite> still =
        IconPainter::Paint("IconPhoneStill", {{&Phone}, {slash(W * 2.6f), Engine::Color::White(), true}, {slash(W)}});
    return still;
}

const std::shared_ptr<Engine::Sprite>& Icons::Star() {
    // The dark layer reaches 5 units beyond the shape. Adding 5 to the gold layer's distance pulls
    // its edge 5 units inwards, so the visible line is 10 wide, the same band StarOutline draws.
    static const std::shared_ptr<Engine::Sprite> star = IconPainter::Paint(
        "IconStar", {{[](vec2 p) { return Union(S::Outline(p, StarShape(), W), S::Polygon(p, StarShape())); }, DARK},
                     {[](vec2 p) { return S::Polygon(p, StarShape()) + W * 0.5f; }, GOLD}});
    return star;
}

const std::shared_ptr<Engine::Sprite>& Icons::StarOutline() {
    static const std::shared_ptr<Engine::Sprite> outline =
        IconPainter::Paint("IconStarOutline", {{[](vec2 p) { return S::Outline(p, StarShape(), W); }}});
    return outline;
}

const std::shared_ptr<Engine::Sprite>& Icons::Lock() {
    // The shackle's arc over the top, its legs down into the body.
    static constexpr vec2 SHACKLE{48.f, 38.f};
    static constexpr float RADIUS = 16.f;
    static const std::shared_ptr<Engine::Sprite> lock =
        IconPainter::Paint("IconLock", {{[](vec2 p) {
                               // The half ring ends at x 32 and 64, where the legs take over. They
                               // run down to 50 while the body starts at 44, so their caps vanish
                               // inside it.
                               const float shackle = Union(S::Arc(p, SHACKLE, RADIUS, 180.f, 360.f, W),
                                                           Union(S::Segment(p, {32.f, 38.f}, {32.f, 50.f}, W),
                                                                 S::Segment(p, {64.f, 38.f}, {64.f, 50.f}, W)));
                               return Union(shackle, S::RoundedBox(p, {48.f, 64.f}, {26.f, 20.f}, 6.f));
                           }}});
    return lock;
}

} // namespace Quillmoor::UI::Icons
