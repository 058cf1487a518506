/*
 * Turns the game's show and hide signals into widgets on a layer that follows the world. Each kind
 * of bubble or bar has a map keyed by the address of its holder, so a second show reuses the
 * widget and a hide disposes it. Items can also end by themselves, which is why references in the
 * maps are tested for null. init() has to run before signals can arrive, since it subscribes to
 * them. The guide square and the tokens are kept outside the maps.
 */
#include "ui/overlay/SceneOverlay.h"

#include "foundation/GameFacade.h"
#include "scene/DinerSceneView.h"
#include "scene/people/Bubbles.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"
#include "ui/TXFGUIHelper.h"
#include "ui/widgets/CoinFlyAnim.h"

namespace lk {
namespace {

constexpr double kBubbleSeconds = 2;

// Zero tells the items to schedule no removal, so a kept bubble stays until a hide signal.
double durationOf(bool isKeep) {
    return isKeep ? 0 : kBubbleSeconds;
}

} // namespace

template <class Item>
Item& SceneOverlay::show(Items<Item>& items, const Object& holder) {
    // An item that ended with its person leaves a null reference under an address that may never
    // be hidden. Sweeping at each show keeps such entries from piling up.
    std::erase_if(items, [](const auto& entry) { return !entry.second; });
    // The address is only a key and is not read through. For a new holder the lookup inserts a
    // null reference, which is filled below.
    Ref<Item>& item = items[&holder];
    if (!item) {
        item = &Item::CreateInstance();
        item->setName(std::string(item->itemName()));
    }
    addChild(*item);
    return *item;
}

template <class Item>
void SceneOverlay::hide(Items<Item>& items, const Object& holder) {
    // The entry leaves the map before the item is disposed. An unknown holder, or an item that has
    // already ended, is passed over, so hiding twice does nothing more.
    if (const auto entry = items.extract(&holder); entry && entry.mapped())
        entry.mapped()->dispose();
}

void SceneOverlay::init() {
    setName("overlay");
    // Places the layer at once instead of waiting for the first late task.
    syncWithWorld();
    everyFrameLate([this] { syncWithWorld(); });
    listen();
}

void SceneOverlay::listen() {
    GameFacade::nMissionBubbleShow.addListener(this, &SceneOverlay::onMissionBubbleShow);
    GameFacade::nMissionBubbleHide.addListener(this, &SceneOverlay::onMissionBubbleHide);
    GameFacade::nPeopleHeadchatShow.addListener(this, &SceneOverlay::onHeadChatShow);
    GameFacade::nPeopleHeadchatHide.addListener(this, &SceneOverlay::onHeadChatHide);
    GameFacade::nPeopleEmojiShow.addListener(this, &SceneOverlay::onEmojiShow);
    GameFacade::nPeopleEmojiHide.addListener(this, &SceneOverlay::onEmojiHide);
    GameFacade::nBaiXingManYiDuShow.addListener(this, &SceneOverlay::onNaiXinShow);
    GameFacade::nBaiXingManYiDuHide.addListener(this, &SceneOverlay::onNaiXinHide);
    GameFacade::nPlayerProgressHide.addListener(this, &SceneOverlay::onProgressHide);
    GameFacade::nPlayerProgressShow.addListener(this, &SceneOverlay::onProgressShow);
    GameFacade::nBaixingDropRenqi.addListener(this, &SceneOverlay::onDropRenqi);
}

void SceneOverlay::syncWithWorld() {
    // Holding the layer's origin on the world's origin is what carries the tokens along with the
    // camera, as they are not placed again.
    setPosition(TXFGUIHelper::worldToRoot({0, 0}));
    setScale(_desiredUIScale);
}

// The person must not be null: it is both the key of the bubble and the one to be followed. The
// same holds for emojis.
void SceneOverlay::onHeadChatShow(const HeadChatVO& vo) {
    UIHeadChat& chat = show(_headChat4People, *vo.people);
    chat.setText(vo.text, durationOf(vo.isKeep));
    chat.followPeople(*vo.people);
}

void SceneOverlay::onEmojiShow(const EmojiVO& vo) {
    UIEmoji& emoji = show(_emoji4People, *vo.people);
    emoji.setIcon(vo.frameName, durationOf(vo.isKeep));
    emoji.followPeople(*vo.people);
}

void SceneOverlay::onHeadChatHide(VWPeople& people) {
    hide(_headChat4People, people);
}

void SceneOverlay::onEmojiHide(VWPeople& people) {
    hide(_emoji4People, people);
}

void SceneOverlay::onNaiXinShow(VWBaiXing& customer) {
    UINaiXinBar& bar = show(_naiXinBars4People, customer);
    // Index 0 puts the bar beneath the layer's other items, so bubbles are drawn over it.
    addChildAt(bar, 0);
    bar.followPeople(customer);
}

void SceneOverlay::onNaiXinHide(VWBaiXing& customer) {
    hide(_naiXinBars4People, customer);
}

void SceneOverlay::onMissionBubbleShow(VWMissionNpc& npc) {
    show(_missionBubble4People, npc).init(npc);
}

void SceneOverlay::onMissionBubbleHide(VWMissionNpc& npc) {
    hide(_missionBubble4People, npc);
}

// The object in the data must not be null, as it is the key under which onProgressHide() finds the
// bar.
void SceneOverlay::onProgressShow(const PlayerProgressVO& vo) {
    show(_progressBars4WorldObj, *vo.vObj).setProgressData(vo);
}

void SceneOverlay::onProgressHide(VWWorldObj& obj) {
    hide(_progressBars4WorldObj, obj);
}

void SceneOverlay::showGuideSquare(const Rect& rect, std::string_view tip) {
    // Hiding disposes the square and so empties this reference, and the next show builds a new
    // one. Showing again without a hide moves the existing square and changes its tip.
    if (!_guideSquare) {
        _guideSquare = &UIGuideSquare::CreateInstance();
        _guideSquare->setName(std::string(_guideSquare->itemName()));
    }
    addChild(*_guideSquare);
    _guideSquare->showAtRect(rect, tip);
    GameFacade::vDiner->setTimePaused(true);
}

void SceneOverlay::hideGuideSquare() {
    if (_guideSquare)
        _guideSquare->dispose();
    // Sent even when no square is up, and once for each hide, however many shows came before.
    GameFacade::vDiner->setTimePaused(false);
}

void SceneOverlay::onDropRenqi(Vec2 worldPos) {
    auto& token = UIDropItem::CreateInstance();
    token.setName(std::string(token.itemName()));
    addChild(token);
    // The camera may have moved earlier in this frame, and the token is placed only once.
    syncWithWorld();
    token.dropAt(worldPos);
    token.onClick(this, [this, &token] { onClickRenqi(token); });
    dropItems.emplace_back(&token);
}

void SceneOverlay::onClickRenqi(UIDropItem& token) {
    GameFacade::vDiner->onPickupAddRenqi(1);
    // The flight starts where the token lies now, so its bounds must be read before it is
    // disposed.
    GameFacade::nUIRenqiFly.dispatch(token.globalBounds().center(), 1);
    // Taken off the list so that pickupAllRenqi() doesn't count this token a second time.
    std::erase(dropItems, &token);
    token.dispose();
    onStarCollected.dispatch();
}

void SceneOverlay::pickupAllRenqi() {
    // The list is emptied before the first signal goes out, so a listener that drops a new token
    // can't alter the vector being walked.
    const std::vector<Ref<UIDropItem>> tokens = std::exchange(dropItems, {});
    for (const Ref<UIDropItem>& token : tokens) {
        GameFacade::nUIRenqiFly.dispatch(token->globalBounds().center(), CoinFlyAnim::kMostCopies);
        token->dispose();
    }
    // Popularity is added as one sum, 1 for each token: 7 tokens give 7. The number sent with the
    // flight signal has no part in it, and onStarCollected is left to taps.
    GameFacade::vDiner->onPickupAddRenqi(static_cast<int>(tokens.size()));
}

} // namespace lk
