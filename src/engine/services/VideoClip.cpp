/*
 * Plays a short film painted from the sprites of an atlas, above the rest of the interface. show()
 * builds the clip, attaches it to the root and lays it out. From then on advance() adds each
 * frame's time to the film's clock and either lays the clip out again or ends it. The film paints
 * itself from that clock alone, and both the close button and the end of the film go through
 * finish().
 */
#include "engine/services/VideoClip.h"

#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Root.h"
#include "engine/gui/Text.h"

#include <limits>

namespace lk {
namespace {

constexpr Vec2 kControlSize{72, 72};
constexpr float kControlMargin = 20;

/// Something that appears in the picture. Places are pixels of the backdrop.
struct Cue {
    const char* sprite;
    // Film time at which the cue's age is zero; a negative one has a head start.
    float atSeconds;
    Vec2 place;
    float scale;
};

// The last burst starts at 3.8 and lasts 1.2 seconds, so it fades out just as the clip ends at 5.
constexpr Cue kFireworks[] = {
    {"firework1", 0.2F, {170, 520}, 1.1F}, {"firework2", 0.9F, {440, 620}, 0.9F}, {"firework3", 1.5F, {290, 450}, 1.2F},
    {"firework2", 2.2F, {130, 470}, 0.9F}, {"firework1", 2.7F, {490, 560}, 1.1F}, {"firework3", 3.4F, {150, 580}, 1.0F},
    {"firework2", 3.6F, {500, 500}, 1.0F}, {"firework1", 3.8F, {320, 520}, 1.6F},
};

/// Far ones first. Some are already on their way when the clip begins.
constexpr Cue kLanterns[] = {
    {"lantern2", -4.0F, {230, 880}, 0.35F}, {"lantern3", -1.0F, {420, 880}, 0.35F},
    {"lantern1", 1.2F, {180, 880}, 0.4F},   {"lantern1", -2.5F, {560, 900}, 0.55F},
    {"lantern3", -1.8F, {70, 920}, 0.6F},   {"lantern2", 0.3F, {540, 1060}, 0.9F},
    {"lantern1", 1.4F, {100, 1080}, 1.0F},  {"lantern3", 3.0F, {550, 1100}, 1.0F},
};

// Throws where the atlas has no such picture, so callers need no null check.
const Sprite& spriteOf(const Atlas& pictures, const std::string& name) {
    const Sprite* sprite = pictures.find(name);
    if (!sprite)
        throw std::runtime_error("the video has no picture " + name);
    return *sprite;
}

template <class T, class... Args>
T& add(gui::Component& parent, const char* name, Vec2 size, Args&&... args) {
    T& child = gui::make<T>(std::forward<Args>(args)...);
    child.setName(name);
    child.setSize(size);
    parent.addChild(child);
    return child;
}

} // namespace

/// A lucky cat waves on a terrace while lanterns rise and fireworks burst. Each frame follows from the
/// time alone.
class Film final : public gui::Widget {
public:
    explicit Film(const Atlas& pictures) : _pictures(pictures) {}

    float seconds = 0;

private:
    void paint(const gui::Canvas& canvas) override {
        const Sprite& backdrop = spriteOf(_pictures, "backdrop");
        // Everything painted into this canvas is placed in backdrop pixels, whatever the size of
        // the screen.
        const gui::Canvas scene{canvas.list, canvas.toScreen * framing(backdrop.size), canvas.tint};
        gui::paintSprite(scene, backdrop, Rect::between({0, 0}, backdrop.size));
        // Later paint covers earlier: fireworks lie behind the lanterns, and the cat stands in
        // front of both.
        for (const Cue& cue : kFireworks)
            paintFirework(scene, cue);
        for (const Cue& cue : kLanterns)
            paintLantern(scene, cue);
        paintCat(scene);
    }

    /// Fills the screen. A short one loses the top of the sky and the floor below the cat.
    Transform framing(Vec2 picture) const {
        constexpr float kLowestNeeded = 1230;
        const float zoom = std::max(width() / picture.x, height() / picture.y);
        // Centred across, but shifted up so that row 1230 stays in view. A 640 by 1400 picture on
        // a 640 by 1000 screen has zoom 1 and moves up by 230. The cap at 0 keeps a gap from
        // opening above the sky on taller screens.
        const Vec2 corner{(width() - picture.x * zoom) / 2, std::min(0.0F, height() - kLowestNeeded * zoom)};
        return Transform::from(corner, Vec2(zoom));
    }

    void paintFirework(const gui::Canvas& scene, const Cue& cue) const {
        constexpr float kBurstSeconds = 1.2F;
        constexpr float kSinking = 30;
        const float age = (seconds - cue.atSeconds) / kBurstSeconds;
        if (age < 0 || age > 1)
            return;
        // Easing twice makes the burst open fast and then slow down: at half its age it has about
        // 94% of its size.
        const float spread = eased(Ease::QuadOut, eased(Ease::QuadOut, age));
        stamp(scene, cue.sprite, Transform::from(cue.place + Vec2(0, kSinking * age * age), Vec2(cue.scale * spread)),
              1 - age * age * age);
    }

    // A sway takes four seconds, with the tilt greatest as the lantern passes the middle. Drift is
    // multiplied by the cue's scale, so far lanterns seem slower: at 0.35 one rises 52.5 pixels a
    // second. Before its time a lantern has a negative age, and the clamp makes it fully
    // transparent.
    void paintLantern(const gui::Canvas& scene, const Cue& cue) const {
        constexpr float kRisePerSecond = 150;
        constexpr float kSwayPixels = 14;
        constexpr float kSwayDegrees = 5;
        constexpr float kLightingSeconds = 0.4F;
        const float age = seconds - cue.atSeconds;
        const float phase = age * kPi / 2;
        const Vec2 drift{kSwayPixels * std::sin(phase), -kRisePerSecond * age};
        stamp(scene, cue.sprite,
              Transform::from(cue.place + drift * cue.scale, Vec2(cue.scale), kSwayDegrees * std::cos(phase)),
              std::clamp(age / kLightingSeconds, 0.0F, 1.0F));
    }

    void paintCat(const gui::Canvas& scene) const {
        constexpr Vec2 kPlace{320, 1020};
        constexpr float kWavesPerSecond = 1.4F;
        constexpr float kBounce = 0.015F;
        // The sine picks the picture and also squashes it: while the cat gets 1.5% taller it gets
        // as much narrower.
        const float wave = std::sin(2 * kPi * kWavesPerSecond * seconds);
        stamp(scene, wave > 0 ? "cat1" : "cat2", Transform::from(kPlace, {1 - kBounce * wave, 1 + kBounce * wave}), 1);
    }

    // The rectangle is shifted by the pivot, so the pivot lands on the origin of place, and
    // scaling and turning happen around it.
    void stamp(const gui::Canvas& scene, const char* name, const Transform& place, float alpha) const {
        const Sprite& sprite = spriteOf(_pictures, name);
        gui::paintSprite({scene.list, scene.toScreen * place, scene.tint.faded(alpha)}, sprite,
                         Rect::between(-sprite.pivot, sprite.size - sprite.pivot));
    }

    // Held by reference, so the atlas must outlive the film.
    const Atlas& _pictures;
};

VideoClip& VideoClip::show(const Atlas& pictures) {
    auto& clip = gui::make<VideoClip>();
    clip.build(pictures);
    engine().ui().addChild(clip);
    // Needs the parts that build() made; without it the first paint could come before they have
    // places.
    clip.arrange();
    return clip;
}

void VideoClip::finish(bool isWatched) {
    // Listeners hear of the end when the clip is already disposed of. Its memory must outlast
    // dispose(), as onFinished is still read afterwards.
    dispose();
    onFinished.dispatch(isWatched);
}

void VideoClip::build(const Atlas& pictures) {
    setName("video");
    setLayer(std::numeric_limits<int>::max());
    setOpaque(true);
    _film = &add<Film>(*this, "film", size(), pictures);

    auto& ring = add<gui::Image>(*this, "ring", kControlSize);
    ring.setSprite(&spriteOf(pictures, "ring"));
    _ring = &ring;
    _countdown = &add<gui::Text>(*this, "videoCountdown", kControlSize);
    _countdown->setStyle({.fontSize = kControlSize.y / 2});

    auto& closeBtn = add<gui::Image>(*this, "videoCloseBtn", kControlSize);
    closeBtn.setSprite(&spriteOf(pictures, "close"));
    closeBtn.onClick(this, [this] { finish(false); });
    _closeBtn = &closeBtn;

    everyFrame([this] { advance(); });
}

void VideoClip::advance() {
    _film->seconds += engine().deltaTime();
    // The clip is disposed of by finish(), so it is not laid out again after that.
    if (_film->seconds >= kSeconds)
        finish(true);
    else
        arrange();
}

// Runs every frame, so the clip follows a change of screen size or safe area.
void VideoClip::arrange() {
    setSize(engine().ui().size());
    _film->setSize(size());

    const Rect safe = engine().ui().safeArea();
    _ring->setPosition(safe.min() + kControlMargin);
    _countdown->setPosition(_ring->position());
    // Rounded up: 4.2 seconds left shows 5, and 0 is never shown because the clip ends first.
    _countdown->setText(std::to_string(static_cast<int>(std::ceil(kSeconds - _film->seconds))));
    _closeBtn->setPosition({safe.xMax() - kControlMargin - kControlSize.x, _ring->y()});
}

} // namespace lk
