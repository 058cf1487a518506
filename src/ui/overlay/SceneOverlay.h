#pragma once

#include "ui/overlay/PeopleItems.h"
#include "ui/overlay/PlaceItems.h"

#include <map>

namespace lk {

struct EmojiVO;
struct HeadChatVO;

/// The lowest layer of the interface. It moves and scales with the world, and holds whatever belongs
/// to a spot of it: bubbles, bars, the tutorial's square and the popularity tokens.
class SceneOverlay final : public gui::Component {
public:
    void init();
    /// 1 at the starting zoom.
    void setSyncUIScale(float scale) { _desiredUIScale = scale; }

    void showGuideSquare(const Rect& rect, std::string_view tip);
    void hideGuideSquare();
    void pickupAllRenqi();

    /// The player has tapped a token.
    Signal<> onStarCollected;

private:
    /// The one item of a kind that each object of the world may have.
    template <class Item>
    using Items = std::map<const Object*, Ref<Item>>;

    template <class Item>
    Item& show(Items<Item>& items, const Object& holder);
    template <class Item>
    static void hide(Items<Item>& items, const Object& holder);

    void listen();
    void syncWithWorld();
    void onHeadChatShow(const HeadChatVO& vo);
    void onHeadChatHide(VWPeople& people);
    void onEmojiShow(const EmojiVO& vo);
    void onEmojiHide(VWPeople& people);
    void onNaiXinShow(VWBaiXing& customer);
    void onNaiXinHide(VWBaiXing& customer);
    void onMissionBubbleShow(VWMissionNpc& npc);
    void onMissionBubbleHide(VWMissionNpc& npc);
    void onProgressShow(const PlayerProgressVO& vo);
    void onProgressHide(VWWorldObj& obj);
    void onDropRenqi(Vec2 worldPos);
    void onClickRenqi(UIDropItem& token);

    float _desiredUIScale = 1;
    Items<UIHeadChat> _headChat4People;
    Items<UIEmoji> _emoji4People;
    Items<UIMissionBubble> _missionBubble4People;
    Items<UINaiXinBar> _naiXinBars4People;
    Items<UIProgressBar> _progressBars4WorldObj;
    Ref<UIGuideSquare> _guideSquare;
    std::vector<Ref<UIDropItem>> dropItems;
};

} // namespace lk
