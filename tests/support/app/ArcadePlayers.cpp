/*
 * Plays three mini-games through an EngineDriver, with delays and random errors that make the play
 * resemble a person's. Each player seeds its own Random from the platform's seed, so its draws
 * repeat with the seed, and loops until isOver reports the end. The pilot decides from a queue of
 * old glimpses, the mole player waits after noticing a target, and the card player works from a
 * short list of remembered cards. They read state straight from the game's objects but act on it
 * through presses and taps.
 */
#include "support/app/ArcadePlayers.h"

#include "engine/core/Random.h"
#include "minigames/fanfanle/UIFanFanLeMain.h"
#include "minigames/killmole/UIKillMoleMain.h"
#include "minigames/tappyplane/TPGround.h"
#include "minigames/tappyplane/TPPlane.h"
#include "minigames/tappyplane/TappyPlaneMainController.h"

#include <deque>

namespace lk {
namespace {

constexpr int kReactionFrames = 15;

// The null test comes first because isSettled is called through the pointer. An empty isEnough is
// skipped, which leaves the end to the game itself.
bool isOver(const StopCondition& isEnough) {
    return !MinigameController::running || MinigameController::running->isSettled() || (isEnough && isEnough());
}

void tapMiddle(EngineDriver& game, const gui::Widget& widget) {
    game.tapAt(widget.globalBounds().center());
}

/// Where the star is, or was, of the nearest rock that the plane has not passed.
float heightToAimFor(const TappyPlaneMainController& scene) {
    constexpr float kClearance = 1.15F;
    for (const Ref<Node>& rock : scene.ground().rocks()) {
        // Takes the first match, so it relies on rocks() running from left to right. A rock's x is
        // relative to the ground, hence the sum.
        if (scene.ground().x() + rock->x() > scene.plane().x() - 0.2F) {
            const Rect shape = rock->collider.bounds();
            // Passes over a rock that sits below zero and under the others. At y -2 with a
            // collider top of 1.5, the aim is -2 + 1.5 + 1.15 = 0.65.
            return rock->y() + (rock->y() < 0 ? shape.yMax() + kClearance : shape.yMin() - kClearance);
        }
    }
    return 0;
}

/// What the pilot saw and did in one frame.
struct Glimpse {
    float y = 0;
    float climb = 0; ///< units a frame
    float pace = 0;  ///< how far the ground moved
    bool isHeld = false;
};

/// Where a plane last seen at the front of `glimpses` will level off, by the feel of the presses since.
float guessHeight(const std::deque<Glimpse>& glimpses, float misjudgement) {
    constexpr float kFramesToTurn = 12;
    Glimpse plane = glimpses.front();
    for (const Glimpse& since : glimpses) {
        // Closes a twentieth of the gap to the target climb. Held, at pace 0.05 and without
        // misjudgement, the target is 0.1, so a climb of 0 becomes 0.005.
        plane.climb += ((since.isHeld ? 2.0F : -2.0F) * plane.pace * misjudgement - plane.climb) / 20;
        plane.y += plane.climb;
    }
    return plane.y + plane.climb * kFramesToTurn;
}

} // namespace

void flyLikeAPerson(EngineDriver& game, const StopCondition& isEnough) {
    constexpr int kFramesPerMove = 6;
    const TappyPlaneMainController& scene = *TappyPlaneMainController::instance();
    const Vec2 thumb = engine().screen().size * Vec2{0.7F, 0.7F};
    Random chance(game.platform().settings.seed);
    Glimpse now{.y = scene.plane().y(), .isHeld = true};
    // Filled with the starting state, held like the press below, so that front() exists from the
    // first frame.
    std::deque<Glimpse> glimpses(kReactionFrames, now);

    game.press(thumb);
    for (int frame = 1; !isOver(isEnough); ++frame) {
        const float groundX = scene.ground().x();
        const bool wasHeld = now.isHeld;
        if (frame % kFramesPerMove == 0)
            now.isHeld =
                guessHeight(glimpses, chance.range(0.5F, 1.5F)) < heightToAimFor(scene) + chance.range(-0.4F, 0.4F);
        if (now.isHeld == wasHeld)
            game.step();
        else if (now.isHeld)
            game.press(thumb);
        else
            game.release();

        now.climb = scene.plane().y() - now.y;
        now.y = scene.plane().y();
        // The maximum keeps a frame in which the ground stands still or jumps back from lowering
        // the pace.
        now.pace = std::max(now.pace, groundX - scene.ground().x());
        glimpses.pop_front();
        glimpses.push_back(now);
    }
    game.release();
}

void whackLikeAPerson(EngineDriver& game, const StopCondition& isEnough) {
    Random chance(game.platform().settings.seed);
    const std::vector<UIMoleSlot*> holes = moleHoles(game);
    game.tap("yesBtn");
    while (!isOver(isEnough)) {
        const auto noticed = std::ranges::find_if(holes, &UIMoleSlot::canBeHit);
        if (noticed == holes.end()) {
            game.step();
            continue;
        }
        game.step(kReactionFrames + chance.range(8, 23));
        if (chance.range(0, 8) != 0)
            tapMiddle(game, **noticed);
    }
}

void pairLikeAPerson(EngineDriver& game, const StopCondition& isEnough) {
    constexpr std::size_t kMemory = 6;
    Random chance(game.platform().settings.seed);
    std::vector<UIFFCardLi*> unpaired = dealtCards(game);
    std::deque<UIFFCardLi*> inMind(unpaired.begin(), unpaired.begin() + kMemory);

    const auto recallTwinOf = [&](const UIFFCardLi* card) -> UIFFCardLi* {
        for (UIFFCardLi* other : inMind)
            if (other != card && other->cardId() == card->cardId() && chance.range(0, 6) != 0)
                return other;
        return nullptr;
    };
    const auto pickUnfamiliar = [&](const UIFFCardLi* except) {
        std::vector<UIFFCardLi*> choices = unpaired;
        std::erase(choices, except);
        // Leaves out remembered cards only while some unpaired card is not in mind. With four
        // cards left and all four in mind, the filter would leave nothing to pick from.
        if (unpaired.size() > inMind.size())
            std::erase_if(choices, [&](UIFFCardLi* card) { return std::ranges::count(inMind, card) > 0; });
        return chance.pick(choices);
    };
    const auto turn = [&](UIFFCardLi* card) {
        game.run(chance.range(0.6F, 1.1F));
        while (!card->isFaceDown() && !isOver(isEnough))
            game.step();
        if (!isOver(isEnough))
            tapMiddle(game, *card);
        game.run(0.35);
        // Erasing first gives a card one place at most and makes it the newest. A seventh card
        // pushes out the oldest.
        std::erase(inMind, card);
        inMind.push_back(card);
        if (inMind.size() > kMemory)
            inMind.pop_front();
        return card;
    };

    game.tap("yesBtn");
    while (!isOver(isEnough)) {
        const auto known = std::ranges::find_if(inMind, recallTwinOf);
        UIFFCardLi* first = turn(known != inMind.end() ? *known : pickUnfamiliar(nullptr));
        // Draws afresh, so a twin recalled when choosing the first card can still slip the mind
        // here.
        UIFFCardLi* twin = recallTwinOf(first);
        if (turn(twin ? twin : pickUnfamiliar(first))->cardId() == first->cardId()) {
            const auto isFound = [first](const UIFFCardLi* card) { return card->cardId() == first->cardId(); };
            std::erase_if(unpaired, isFound);
            std::erase_if(inMind, isFound);
        }
    }
}

std::vector<UIMoleSlot*> moleHoles(const EngineDriver& game) {
    std::vector<UIMoleSlot*> holes;
    for (const auto& hole : dynamic_cast<UImoles&>(*game.find("moleSlot")).holes())
        holes.push_back(hole.get());
    return holes;
}

std::vector<UIFFCardLi*> dealtCards(const EngineDriver& game) {
    std::vector<UIFFCardLi*> cards;
    for (const auto& card : dynamic_cast<UIFFSlots&>(*game.find("slots")).cards())
        cards.push_back(card.get());
    return cards;
}

} // namespace lk
