#pragma once

#include "engine/core/Object.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lk {

class Atlas;
class Platform;

/// Loads the game's files by address: "Assets/X" is the file X in the asset folder. A file that is
/// missing, or whose completion throws, stops the game with a FatalError that names it.
class Assets {
public:
    explicit Assets(Platform& platform);
    ~Assets();

    /// `onLoaded` runs later on the main thread, never inside this call, and only if `owner` lives.
    void loadBytes(const Object* owner, std::string address, std::function<void(std::string_view)> onLoaded);
    /// When the back end makes its copies of an atlas's pages.
    enum class Drawn {
        soon,  ///< now, in the background, so that the first frame that draws them need not wait
        later, ///< on the first frame that draws them
    };

    void loadAtlas(const Object* owner, std::string address, std::function<void(const Atlas&)> onLoaded,
                   Drawn drawn = Drawn::soon);

    /// Loads at once if need be. An atlas and its sprites last as long as the engine.
    const Atlas& atlas(const std::string& address, Drawn drawn = Drawn::soon);
    /// Lets the back end drop what it made of an atlas's pages, for a picture that is seldom shown; they
    /// are made again when the atlas is next asked for.
    void releasePictures(const std::string& address);
    std::string pathOf(std::string_view address) const;

    /// Serves requests, those that the completions make included, for up to the longest frame that the
    /// clock counts in full: each is short, and a chain of them should not wait for a frame each.
    void completeLoads();
    /// Whether requests are waiting to be served.
    bool isLoading() const { return !_requests.empty(); }

private:
    struct Request {
        Ref<const Object> owner;
        std::string address;
        std::function<void(const std::string& address)> serve;
    };

    void blameOn(const std::string& address, const std::function<void()>& work) const;
    const Atlas& loaded(const std::string& address);

    Platform& _platform;
    std::deque<Request> _requests;
    std::map<std::string, std::unique_ptr<Atlas>> _atlases;
};

} // namespace lk
