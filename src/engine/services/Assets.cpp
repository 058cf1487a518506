/*
 * Turns asset addresses into file contents and atlases, at once or through a queue. Queued loads
 * wait in `_requests` until completeLoads takes them from the front; each then reads its file, or
 * gets its atlas from `_atlases`, and passes it to its callback. An atlas stays in that map once
 * built, so references to it keep holding.
 */
#include "engine/services/Assets.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/graphics/Atlas.h"
#include "engine/services/Files.h"

namespace lk {

Assets::Assets(Platform& platform) : _platform(platform) {}
Assets::~Assets() = default;

void Assets::loadBytes(const Object* owner, std::string address, std::function<void(std::string_view)> onLoaded) {
    _requests.push_back({owner, std::move(address), [this, onLoaded = std::move(onLoaded)](const std::string& which) {
                             onLoaded(readFile(pathOf(which)));
                         }});
}

void Assets::loadAtlas(const Object* owner, std::string address, std::function<void(const Atlas&)> onLoaded,
                       Drawn drawn) {
    _requests.push_back(
        {owner, std::move(address),
         [this, onLoaded = std::move(onLoaded), drawn](const std::string& which) { onLoaded(atlas(which, drawn)); }});
}

const Atlas& Assets::atlas(const std::string& address, Drawn drawn) {
    const Atlas& atlas = loaded(address);
    // Done for a cached atlas too, since releasePictures may have dropped what was made of its
    // pages.
    if (drawn == Drawn::soon)
        _platform.prepareToDraw(atlas);
    return atlas;
}

const Atlas& Assets::loaded(const std::string& address) {
    // When building throws, the null entry stays: the next call tries again, and releasePictures
    // has to check for it.
    auto& atlas = _atlases[address];
    if (!atlas)
        blameOn(address, [&] { atlas = std::make_unique<Atlas>(MappedFile(pathOf(address))); });
    return *atlas;
}

void Assets::releasePictures(const std::string& address) {
    if (const auto found = _atlases.find(address); found != _atlases.end() && found->second)
        for (const Texture& page : found->second->pages())
            page.upload().reset();
}

std::string Assets::pathOf(std::string_view address) const {
    constexpr std::string_view kPrefix = "Assets/";
    // "Assets/a/b.png" becomes "/a/b.png" under the asset folder. Two dots in a row are refused
    // anywhere, even inside a name.
    if (!address.starts_with(kPrefix) || address.find("..") != std::string_view::npos)
        throw FatalError("Not an asset's address: " + std::string(address));
    return _platform.assetFolder() + "/" + std::string(address.substr(kPrefix.size()));
}

void Assets::completeLoads() {
    // The clock is read between requests, so one that has begun runs to its end, past the deadline
    // if need be.
    const double deadline = _platform.realSeconds() + Engine::kLongestFrameSeconds;
    while (!_requests.empty() && _platform.realSeconds() < deadline) {
        // Taken off the queue before it is served, because its completion may add requests of its
        // own.
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        if (request.owner)
            blameOn(request.address, [&] { request.serve(request.address); });
    }
}

void Assets::blameOn(const std::string& address, const std::function<void()>& work) const {
    // For an address that pathOf rejects, making this message throws pathOf's own error instead.
    if (const auto error = errorOf(work))
        throw FatalError(pathOf(address) + " is damaged: " + *error);
}

} // namespace lk
