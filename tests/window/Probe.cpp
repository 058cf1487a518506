// window-probe [REMINDER_DELAY...]
//
// The smallest game that shows what the real back end does: it prints what it is told, draws a red
// picture over a green stage, which the wheel turns blue and back, plays sounds, and schedules a reminder
// for each delay when paused. Turned the other way, the wheel shows a picture from an atlas that nothing
// has drawn before.

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/graphics/Atlas.h"
#include "engine/sdl/Windowed.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Reminders.h"
#include "engine/world/SpriteNode.h"
#include "engine/world/World.h"

#include <SDL.h>
#include <fmt/core.h>

namespace lk {
namespace {

/// A virtual display has no touch screen, so the probe posts what one would: two fingers, the first
/// lifted first.
void touchWithTwoFingers() {
    const auto post = [](Uint32 type, SDL_FingerID finger, float share) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = share, .y = share}};
        SDL_PushEvent(&event);
    };
    post(SDL_FINGERDOWN, 70, 0.2F);
    post(SDL_FINGERDOWN, 9, 0.5F);
    post(SDL_FINGERUP, 70, 0.2F);
    post(SDL_FINGERMOTION, 9, 0.6F);
    post(SDL_FINGERUP, 9, 0.6F);
}

class Probe : public Object {
public:
    explicit Probe(std::vector<std::string> delays) : _delays(std::move(delays)) {
        Platform& platform = engine().platform();
        fmt::print("language {}\n", platform.language());
        platform.reminders().cancelAll();
        platform.audio().startPlaylist("music", "yingye");
        showPictures();

        engine().onUpdate.addListener(this, &Probe::update);
        engine().onPaused.addListener(this, &Probe::pause);
        engine().onFocusGained.addListener(this, [&platform] {
            platform.reminders().cancelAll();
            fmt::print("resumed\n");
        });
    }

private:
    void showPictures() {
        World& world = engine().world();
        world.camera().backgroundColor = Color::rgb(0x00FF00);
        _picture = &world.root().add<SpriteNode>(engine().assets().atlas("Assets/Atlas/video.atlas").find("cat1"));
        _picture->tint = kRed;
    }

    void update() {
        if (const Vec2 size = engine().screen().size; std::exchange(_size, size) != size)
            fmt::print("screen {:.0f} {:.0f}\n", size.x, size.y);
        if (constexpr int kFramesPerReport = 60; ++_frames % kFramesPerReport == 0)
            fmt::print("seconds {:.3f}\n", engine().realTime());

        const Input& input = engine().input();
        for (const Pointer& pointer : input.pointers())
            if (pointer.wasReleased) {
                fmt::print("tap {:.0f} {:.0f}\n", pointer.position.x, pointer.position.y);
                fmt::print("held {}\n", input.heldCount());
                engine().platform().audio().playSound("coin");
                engine().platform().audio().playSound("no such sound");
            }
        if (input.wheel() != 0)
            fmt::print("wheel {:.0f}\n", input.wheel());
        if (input.wheel() < 0)
            _picture->tint = _picture->tint == kRed ? kBlue : kRed;
        else if (input.wheel() > 0)
            _picture->sprite = engine().assets().atlas("Assets/Atlas/walls.atlas").find("16001");
        if (input.wasBackPressed()) {
            fmt::print("back\n");
            touchWithTwoFingers();
        }
    }

    void pause() {
        for (const std::string& delay : _delays)
            engine().platform().reminders().schedule({"灯笼 " + delay, "-salt & <pepper>", std::stoi(delay)});
        fmt::print("paused\n");
    }

    static constexpr Color kRed = Color::rgb(0xFF0000);
    static constexpr Color kBlue = Color::rgb(0x0000FF);

    std::vector<std::string> _delays;
    Ref<SpriteNode> _picture;
    Vec2 _size{0, 0};
    int _frames = 0;
};

} // namespace
} // namespace lk

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto start = [=] { return std::make_unique<lk::Probe>(std::vector<std::string>(argv + 1, argv + argc)); };
    return lk::runWindowed({"lantern-kitchen", "Probe", start});
}
