/*
 * Builds both outcomes of a round on one card and passes their texts, buttons and switchable parts
 * to UIWRoundEnd through a single Parts struct. Each variant is a child stretched over the whole
 * card, so the helpers' offsets count from the card's own edges and the variants share the same
 * space. The win variant starts with its part without ads showing, while the lose variant and the
 * ads part start inactive. The window component is added after the helpers have filled the struct.
 */
#include "game/ui/templates/RoundEndTemplate.h"

#include "engine/ui/Image.h"

#include "game/ui/UIWRoundEnd.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float CARD_HEIGHT = 1100.f;
constexpr float ROW_WIDTH = 872.f;
constexpr float BUTTON_WIDTH = 640.f;
constexpr float BUTTON_HEIGHT = 200.f;
constexpr float TEXT_BUTTON_HEIGHT = 140.f;
constexpr float COIN = 96.f;
constexpr float CONFETTI_HEIGHT = 200.f;
constexpr float RIBBON_WIDTH = 720.f;
constexpr float RIBBON_HEIGHT = 150.f;

// The offset is negated because y grows upwards: a `fromTop` of 400 puts the row's top edge 400
// below the parent's top.
UINode Row(const UINode& parent, std::string name, float height, float fromTop) {
    UINode row = parent.Child(std::move(name));
    row.Place(UINode::Anchor::TopCenter, {ROW_WIDTH, height}, {0.f, -fromTop});
    return row;
}

/// "LEVEL n" over the result word on a ribbon of the result's accent; `wordColor` keeps the word
/// readable on that accent.
Engine::Label* Heading(const UINode& variant, const char* word, Engine::Color accent, Engine::Color wordColor) {
    // This label is what the caller gets back, so the window can change the level number; the
    // ribbon's word stays as built. The level's box runs from 60 to 180 below the card's top and
    // the ribbon from 200 to 350, which is why the rows after the heading start at 400.
    Engine::Label* level = ScreenParts::Text(Row(variant, "Level", 120.f, 60.f), "LEVEL 1", ScreenParts::LEVEL_SIZE,
                                             ScreenParts::DARK_TEXT);
    UINode ribbon = variant.Child("Result");
    ribbon.Place(UINode::Anchor::TopCenter, {RIBBON_WIDTH, RIBBON_HEIGHT}, {0.f, -200.f});
    // A radius of half the height, 75, turns the ribbon's ends into half circles.
    UIWidgets::Plate(ribbon, accent, RIBBON_HEIGHT * 0.5f);
    Engine::Label* result = ScreenParts::Text(ribbon.Child("Word"), word, ScreenParts::TITLE_SIZE * 0.75f, wordColor);
    // Text switches the shadow on for light colours, so the white word of the lose variant would
    // get one. This has to come after Text to override it.
    result->SetShadow(false);
    return level;
}

// `fromBottom` is the distance from the parent's bottom to the button's own bottom edge: at 240
// the 200 high button ends at 440.
Engine::Button* MainButton(const UINode& variant, const char* name, const char* label, float fromBottom) {
    UINode node = variant.Child(name);
    node.Place(UINode::Anchor::BottomCenter, {BUTTON_WIDTH, BUTTON_HEIGHT}, {0.f, fromBottom});
    return ScreenParts::Primary(node, label);
}

// Lower than a main button: placed at 70 it reaches 210, which leaves 30 below a main button at
// 240.
Engine::Button* TextButton(const UINode& variant, const char* name, const char* label, float fromBottom) {
    UINode node = variant.Child(name);
    node.Place(UINode::Anchor::BottomCenter, {BUTTON_WIDTH, TEXT_BUTTON_HEIGHT}, {0.f, fromBottom});
    // A text button: the label alone is drawn, a clear plate still takes the tap.
    auto* plate = node.Add<Engine::Image>();
    plate->SetColor(Engine::Color::Clear());
    ScreenParts::Text(node.Child("Label"), label, ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT);
    return node.Add<Engine::Button>();
}

// From the row's centre the coin covers -218 to -122 and the amount's box -120 to 240. The text is
// centred in its box, so a longer amount grows both ways, towards the coin as well.
Engine::Label* Reward(const UINode& part) {
    UINode row = Row(part, "Reward", 140.f, 400.f);
    UINode coin = row.Child("Coin");
    coin.Place(UINode::Anchor::Center, {COIN, COIN}, {-170.f, 0.f});
    UIWidgets::Icon(coin, Icons::Icons::Coin(), Engine::Color::White());
    UINode amount = row.Child("Amount");
    amount.Place(UINode::Anchor::Center, {360.f, 140.f}, {60.f, 0.f});
    return ScreenParts::Text(amount, "+0", ScreenParts::TITLE_SIZE * 0.75f, ScreenParts::DARK_TEXT);
}

// The reward and both buttons hang under the part without ads, so switching that part off removes
// them together. The heading hangs under the variant itself and stays for either part.
void BuildWin(const UINode& card, UIWRoundEnd::Parts& parts) {
    const UINode win = card.Child("WinVariant");
    parts.winVariant = Engine::Ref<Engine::SceneObject>(&win.Object());
    parts.levelText1 =
        Engine::Ref<Engine::Label>(Heading(win, "COMPLETE!", ScreenParts::WIN_ACCENT, ScreenParts::DARK_TEXT));

    const UINode plain = win.Child("WithoutAdsWinPart");
    parts.withoutAdsWinPart = Engine::Ref<Engine::SceneObject>(&plain.Object());
    parts.rewardText = Engine::Ref<Engine::Label>(Reward(plain));
    parts.continueButton = Engine::Ref<Engine::Button>(MainButton(plain, "ContinueButton", "CONTINUE", 240.f));
    parts.noThanksButton = Engine::Ref<Engine::Button>(TextButton(plain, "NoThanksButton", "NO THANKS", 70.f));

    const UINode ads = win.Child("WithAdsWinPart");
    parts.withAdsWinPart = Engine::Ref<Engine::SceneObject>(&ads.Object());
    // Takes the same place as CONTINUE, 240 above the card's bottom, so the two parts would
    // overlap if both were active.
    parts.getX3Button = Engine::Ref<Engine::Button>(MainButton(ads, "GetX3Button", "GET X3", 240.f));
    ads.Object().SetActive(false);
}

// Fills the lose fields of the same struct BuildWin writes to. The level label is a second object
// here, so a level number has to be set on both labels to be right in either variant.
void BuildLose(const UINode& card, UIWRoundEnd::Parts& parts) {
    const UINode lose = card.Child("LoseVariant");
    parts.loseVariant = Engine::Ref<Engine::SceneObject>(&lose.Object());
    parts.levelText2 =
        Engine::Ref<Engine::Label>(Heading(lose, "FAILED", ScreenParts::LOSE_ACCENT, Engine::Color::White()));
    UINode note = Row(lose, "Note", 140.f, 400.f);
    ScreenParts::Text(note, "SO CLOSE! GIVE IT ANOTHER GO", ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT);
    parts.restartButton = Engine::Ref<Engine::Button>(MainButton(lose, "RestartButton", "RESTART", 180.f));
    // Both headings lie on the same spot of the card, so leaving this variant active would draw
    // FAILED over COMPLETE!. It is hidden only after its references are taken, ready to be
    // switched on.
    lose.Object().SetActive(false);
}

// The strip is a child of the screen and not of the card, so the opening scale does not touch it,
// while the fade on the root's canvas group does.
void BuildConfetti(const UINode& screen, UIWRoundEnd::Parts& parts) {
    UINode confetti = screen.Child("WinParticles");
    confetti.Place(UINode::Anchor::TopCenter, {1080.f, CONFETTI_HEIGHT});
    auto* player = confetti.Add<Engine::UiParticlePlayer>();
    // Held by reference, so the assignments below change the player's settings and not a local
    // copy.
    Engine::UiParticlePlayer::Settings& settings = player->GetSettings();
    settings.direction = 270.f;
    settings.minSpeed = 100.f;
    settings.maxSpeed = 400.f;
    // Confetti drifts down slowly, still falling once the cross-fade has brought the card in.
    settings.gravity = 300.f;
    settings.lifetime = 3.5f;
    settings.colors = {ScreenParts::WIN_ACCENT, ScreenParts::GOLD, ScreenParts::LOSE_ACCENT, Engine::Color::White()};
    parts.winParticles = Engine::Ref<Engine::UiParticlePlayer>(player);
}

} // namespace

Engine::Template RoundEndTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            // Made before the card, so that it is drawn under it.
            ScreenParts::Dimmer(screen);
            const UINode area = ScreenParts::SafeArea(screen);
            const UINode card = ScreenParts::Card(area, CARD_HEIGHT);
            UIWRoundEnd::Parts parts;
            BuildWin(card, parts);
            BuildLose(card, parts);
            // Over the card: the confetti rains across the whole screen.
            BuildConfetti(screen, parts);
            auto* window = screen.Add<UIWRoundEnd>(parts);
            ScreenParts::PanelOpening(*window, screen, card);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
