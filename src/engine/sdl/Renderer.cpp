#include "engine/sdl/Renderer.h"

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/Texture.h"
#include "engine/sdl/Window.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <future>

namespace lk::sdl {
namespace {

constexpr Color kSideBarColor = Color::rgb(0x2A1712);

SDL_Rect toSdl(const RectInt& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Vec2i nearestPixel(Vec2 point) {
    return {std::lround(point.x), std::lround(point.y)};
}

void update(SDL_Texture* target, const Texture& texture, const RectInt& area) {
    const int pitch = texture.size().x * 4;
    const SDL_Rect rect = toSdl(area);
    SDL_UpdateTexture(target, &rect, &texture.pixels()[area.y * pitch + area.x * 4], pitch);
}

/// Whether one of `areas` takes in all of a picture of `size`.
bool coversAll(std::span<const RectInt> areas, Vec2i size) {
    const RectInt all = RectInt::between({0, 0}, size);
    return std::ranges::any_of(areas, [&](const RectInt& area) { return area.intersection(all) == all; });
}

/// The pixels of a page and its smaller copies, or none where they cannot be used.
std::vector<TexelRows> decoded(const Texture& page, bool isHalved) {
    const std::span<const std::uint8_t> pixels = page.pixels();
    if (!isHalved || !page.wantsSmallerCopies())
        return {};
    return halvings(pixels, page.size(), atlas_format::kHalvings);
}

/// Whether the current OpenGL context can read a texture's channels in another order.
bool swizzles(const PageCalls& calls) {
    if (SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle") || SDL_GL_ExtensionSupported("GL_EXT_texture_swizzle"))
        return true;
    GLint major = 0;
    GLint minor = 0;
    calls.getIntegerv(GL_MAJOR_VERSION, &major); // left as it is before OpenGL 3
    calls.getIntegerv(GL_MINOR_VERSION, &minor);
    constexpr int kSwizzlingVersion = 33;
    return major * 10 + minor >= kSwizzlingVersion;
}

/// What a decoding thread leaves for the main thread: the copies, unless it wrote the page itself.
struct Decoded {
    std::vector<TexelRows> halvings;
    bool isWritten = false;
};

/// Decodes a page and, where `writers` can, writes it into the texture `name`, on the calling thread.
Decoded decodedAndWritten(const Texture& page, bool isHalved, PageWriters* writers, GLuint name) {
    Decoded result{decoded(page, isHalved)};
    if (writers && name && writers->write(name, page.size(), page.pixels(), result.halvings)) {
        page.markUploaded();
        return {{}, true};
    }
    return result;
}

} // namespace

struct Renderer::Upload : Texture::Upload {
    Upload(Renderer* renderer, const Texture& page) : renderer(renderer), page(page) {}
    ~Upload() override {
        if (decoding.valid()) // it may still be writing into `room`
            decoding.wait();
        if (!renderer) // a renderer that goes first takes its textures along
            return;
        std::erase(renderer->_decoding, this);
        for (SDL_Texture* made : {texture, room})
            if (made)
                SDL_DestroyTexture(made);
    }

    Ref<Renderer> renderer;
    const Texture& page;
    /// Null until the page has been decoded.
    SDL_Texture* texture = nullptr;
    /// While under way, where the decoding thread may write the page itself: the texture it writes into.
    SDL_Texture* room = nullptr;
    /// While under way: the page's decoding, which ends with its smaller copies.
    std::future<Decoded> decoding;
    /// Whether `texture` holds only the alpha of a texture of coverage.
    bool isAlphaAlone = false;
};

Renderer::Renderer(Window& window) : _window(window) {
    // Waiting for a display that is slower than the game would slow the game down.
    constexpr int kSlowestToWaitFor = 59;
    const Uint32 flags = window.refreshRate() >= kSlowestToWaitFor ? SDL_RENDERER_PRESENTVSYNC : 0;
    // With its shaders, SDL's OpenGL renderer compiles and links a program for every kind of texture it
    // knows, video formats among them, when it starts; the OpenGL keeps them all, and a software one
    // compiles them on the main thread at the first launch. Every texture here is plain RGBA, or alpha read
    // as white (madeOfAlpha()), which the fixed pipeline draws with the same arithmetic, the texel times
    // the vertex's colour. SDL's software renderer is left as it is: it shows its picture through an
    // OpenGL renderer of SDL's own, whose textures are not made through madeTexture().
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!driver || SDL_strcasecmp(driver, "software") != 0) // which SDL matches in any case
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    _renderer.reset(required(SDL_CreateRenderer(window.handle(), -1, flags), "The display cannot be drawn on"));
    SDL_ResetHint(SDL_HINT_RENDER_OPENGL_SHADERS);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    const bool isKnown = SDL_GetRendererInfo(_renderer.get(), &info) == 0;
    _takesMipmaps =
        isKnown && std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_texture_storage");
    // SDL's software renderer copies each rectangle from whole texels, which a cut one seldom begins on;
    // see also present().
    if (isKnown && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        _cut = DrawList::Cut::kScissored;
    if (_takesMipmaps)
        _pageCalls = std::make_unique<PageCalls>();
    _takesMipmaps = _takesMipmaps && _pageCalls->isComplete();
    _keepsAlphaAlone = _takesMipmaps && swizzles(*_pageCalls);
    // A few pages are written at a time; more would only wait for each other in the driver.
    constexpr int kPageWriters = 4;
    if (_takesMipmaps)
        _pageWriters = std::make_unique<PageWriters>(window.handle(), *_pageCalls, kPageWriters);
    _backBuffer = BackBuffer::ofSoftwareRenderer(_renderer.get(), window.handle());
}

Renderer::~Renderer() {
    // The decoding threads may still be writing through the contexts.
    for (Upload* upload : _decoding)
        upload->decoding.wait();
}

void Renderer::prepare(std::span<const Texture> pages) {
    for (const Texture& page : pages) {
        if (page.upload())
            continue;
        if (_pageWriters)
            _pageWriters->keepOneReady();
        auto upload = std::make_unique<Upload>(this, page);
        GLuint name = 0;
        if (_pageWriters)
            upload->room = roomForPage(name);
        upload->decoding =
            std::async(std::launch::async, decodedAndWritten, std::cref(page), _takesMipmaps, _pageWriters.get(), name);
        _decoding.push_back(upload.get());
        page.upload() = std::move(upload);
        _hasDecoded = true;
    }
}

void Renderer::present(const DrawList& list, std::span<const RectInt> areas, std::span<const RectInt> groundAreas) {
    uploadDecoded();
    // SDL's own software renderer stretches a scaled picture from the whole texels that the clip leaves of
    // it, so a picture cut by the edge of an area would not meet the part of it drawn before. There a
    // frame that changes anything is painted whole, as is the ground's picture where it changes at all.
    const RectInt stage{0, 0, _window.stage().width, _window.stage().height};
    if (_cut == DrawList::Cut::kScissored) {
        if (!areas.empty())
            areas = std::span(&stage, 1);
        if (!groundAreas.empty())
            groundAreas = std::span(&stage, 1);
    }
    SDL_Renderer* renderer = _renderer.get();
    SDL_Texture* ground = repaintGround(list, groundAreas);
    if (_backBuffer) {
        presentOnWindow(list, areas, ground);
    } else {
        SDL_SetRenderTarget(renderer, stagePicture(_kept));
        paintAreas(list, areas, DrawList::Layers::kAboveGround, ground);
        SDL_SetRenderTarget(renderer, nullptr);
        presentAgain();
    }
    if (_decoding.empty() && std::exchange(_hasDecoded, false)) {
        // Decoding leaves free room scattered through the heaps of the main and the decoding threads, and
        // the heaps keep it, since the room that a frame needs at their top is never given back.
        malloc_trim(0);
        if (_pageWriters)
            _lastHandedOver = Clock::now();
    }
    letWritersGo();
}

// The launch prepares its pages in a few steps, some frames apart, and so does the start of a mini-game
// or of the clip. Once none has come for a few seconds, the writing contexts are let go until the next.
void Renderer::letWritersGo() {
    constexpr auto kWritersKeptFor = std::chrono::seconds(5);
    if (_lastHandedOver && _decoding.empty() && Clock::now() - *_lastHandedOver > kWritersKeptFor) {
        _pageWriters->letAllGo();
        _lastHandedOver.reset();
        malloc_trim(0); // the contexts' room, which is scattered as well
    }
}

bool Renderer::hasLostPicture() const {
    return _backBuffer && (!_isDrawn || !_backBuffer->fits());
}

void Renderer::windowResized() {
    if (_backBuffer)
        _backBuffer->windowResized();
}

void Renderer::presentOnWindow(const DrawList& list, std::span<const RectInt> areas, SDL_Texture* ground) {
    SDL_Renderer* renderer = _renderer.get();
    const bool isWhole = hasLostPicture();
    if (isWhole) {
        if (!_backBuffer->fits())
            _backBuffer->fitWindow();
        SDL_RenderSetClipRect(renderer, nullptr);
        setColor(kSideBarColor);
        SDL_RenderClear(renderer);
        _isDrawn = true;
    }
    // SDL moves the fingers' positions by the viewport too, so the viewport is the stage only while drawing.
    const RectInt stage = _window.stage();
    const SDL_Rect viewport = toSdl(stage);
    SDL_RenderSetViewport(renderer, &viewport);
    paintAreas(list, areas, DrawList::Layers::kAboveGround, ground);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderFlush(renderer);
    if (isWhole) {
        _backBuffer->showAll();
        return;
    }
    // Each copy is a round trip to the X server, which costs the game about what copying some thousands
    // of pixels more does; the back buffer holds the picture everywhere, so a larger copy shows the same.
    constexpr int kPixelsWorthACopy = 4096;
    _copies.assign(areas.begin(), areas.end());
    Damage::join(_copies, kPixelsWorthACopy);
    for (const RectInt& area : _copies)
        _backBuffer->show({area.x + stage.x, area.y + stage.y, area.width, area.height});
}

void Renderer::paintAreas(const DrawList& list, std::span<const RectInt> areas, DrawList::Layers layers,
                          SDL_Texture* ground, bool isCleared) {
    SDL_Renderer* renderer = _renderer.get();
    if (!ground && !isCleared)
        fillAreas(list.background(), areas);
    else if (ground && _backBuffer)
        copyAreas(ground, areas);
    else if (ground)
        for (const RectInt& area : areas) {
            const SDL_Rect rect = toSdl(area);
            SDL_RenderSetClipRect(renderer, &rect);
            SDL_RenderCopy(renderer, ground, &rect, &rect);
        }
    // All of the areas in one pass: they do not overlap, so what lies in one is drawn in any order with
    // what lies in another, and a run of a texture is one draw wherever it lies.
    _part.beginPart(list, areas, layers, _cut);
    for (const DrawList::Batch& batch : _part.batches())
        draw(_part, batch);
}

// The software OpenGL takes a block of 64 kB for every draw, to hold its drawing state with the draw's
// triangles, and keeps them all until the next frame begins; a busy frame draws a couple of hundred
// times. A frame starts each of its areas from the ground's picture, and the areas do not overlap, so all
// of them are started in one draw, before what lies above is drawn in any. Elsewhere each area is still
// copied apart: a graphics card gains nothing from fewer draws here, and SDL's own software renderer fills
// triangles by rules of its own, where a copy is exact.
void Renderer::copyAreas(SDL_Texture* ground, std::span<const RectInt> areas) {
    if (areas.empty())
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(ground, nullptr, nullptr, &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    constexpr SDL_Color kAsItIs{255, 255, 255, 255};
    _corners.clear();
    for (const RectInt& area : areas) {
        const Vec2 low{static_cast<float>(area.x), static_cast<float>(area.y)};
        const Vec2 high{static_cast<float>(area.xMax()), static_cast<float>(area.yMax())};
        const auto corner = [&](float x, float y) { _corners.push_back({{x, y}, kAsItIs, {x / size.x, y / size.y}}); };
        corner(low.x, low.y);
        corner(high.x, low.y);
        corner(high.x, high.y);
        corner(low.x, low.y);
        corner(high.x, high.y);
        corner(low.x, high.y);
    }
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_RenderGeometry(_renderer.get(), ground, _corners.data(), static_cast<int>(_corners.size()), nullptr, 0);
}

void Renderer::fillAreas(Color color, std::span<const RectInt> areas) {
    if (areas.empty())
        return;
    _rects.clear();
    for (const RectInt& area : areas)
        _rects.push_back(toSdl(area));
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    setColor(color);
    SDL_RenderFillRects(_renderer.get(), _rects.data(), static_cast<int>(_rects.size()));
}

void Renderer::presentAgain() {
    if (_backBuffer) {
        if (!hasLostPicture()) // or the next present() draws it all
            _backBuffer->showAll();
        return;
    }
    if (!_kept.texture)
        return;
    SDL_Renderer* renderer = _renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    setColor(kSideBarColor);
    SDL_RenderClear(renderer);
    // The stage is not made SDL's viewport, because SDL would then rescale the fingers' positions too.
    const SDL_Rect stage = toSdl(_window.stage());
    SDL_RenderCopy(renderer, _kept.texture.get(), nullptr, &stage);
    SDL_RenderPresent(renderer);
}

SDL_Texture* Renderer::stagePicture(StagePicture& picture) {
    const Vec2i size = _window.stage().size();
    if (!picture.texture || size != picture.size) {
        picture.texture.reset(
            required(madeTexture(SDL_TEXTUREACCESS_TARGET, size), "The display cannot hold the picture of the game"));
        picture.size = size;
        // Copied as it is, pixel for pixel.
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeNearest);
    }
    return picture.texture.get();
}

SDL_Texture* Renderer::repaintGround(const DrawList& list, std::span<const RectInt> areas) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_Texture* const ground = stagePicture(_ground);
    if (areas.empty())
        return ground;
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, ground);
    // The ground's picture is painted whole at the start and whenever the camera moves. Cleared then
    // rather than filled, it gets its background without a drawing state of its own: a software OpenGL
    // compiles a shader for each new state, and a fill of this picture, whose format is not the back
    // buffer's, is one that no other drawing shares. A part painted again is still filled.
    const bool isCleared = coversAll(areas, _ground.size);
    if (isCleared) {
        SDL_RenderSetClipRect(renderer, nullptr);
        setColor(list.background());
        SDL_RenderClear(renderer);
    }
    paintAreas(list, areas, DrawList::Layers::kGround, nullptr, isCleared);
    SDL_SetRenderTarget(renderer, target);
    return ground;
}

void Renderer::draw(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_Rect clip = toSdl(RectInt::between(nearestPixel(batch.clip.min()), nearestPixel(batch.clip.max())));
    if (SDL_RectEmpty(&clip))
        return;
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    // SDL checks every vertex that it is given, and refuses them all if a rounding error puts one outside
    // the texture; so it gets only the batch's own, clamped.
    _corners.clear();
    for (const int index : list.indices().subspan(batch.firstIndex, batch.indexCount)) {
        const auto& [position, color, uv] = list.vertices()[index];
        _corners.push_back({{position.x, position.y},
                            {color[0], color[1], color[2], color[3]},
                            {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)}});
    }
    SDL_RenderGeometry(_renderer.get(), batch.texture ? uploaded(*batch.texture) : nullptr, _corners.data(),
                       batch.indexCount, nullptr, 0);
}

// Done between frames, this keeps the upload out of the frame that first shows a page.
void Renderer::uploadDecoded() {
    const std::vector<Upload*> decoding = _decoding;
    for (Upload* upload : decoding)
        if (upload->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            finish(*upload);
}

SDL_Texture* Renderer::uploaded(const Texture& texture) {
    if (!texture.upload()) { // a texture that is written to, or a page that was never prepared
        auto upload = std::make_unique<Upload>(this, texture);
        upload->texture = texture.isCoverage() && _keepsAlphaAlone ? madeOfAlpha(texture) : nullptr;
        upload->isAlphaAlone = upload->texture != nullptr;
        if (!upload->texture)
            upload->texture = made(texture, decoded(texture, _takesMipmaps));
        texture.upload() = std::move(upload);
    }
    auto& upload = static_cast<Upload&>(*texture.upload());
    if (!upload.texture) {
        finish(upload);
    } else if (!texture.changedAreas().empty()) {
        if (upload.isAlphaAlone)
            updateAlpha(upload.texture, texture);
        else
            for (const RectInt& area : texture.changedAreas())
                update(upload.texture, texture, area);
        texture.markUploaded();
    }
    return upload.texture;
}

void Renderer::finish(Upload& upload) {
    std::erase(_decoding, &upload);
    try {
        Decoded decoded = upload.decoding.get();
        if (decoded.isWritten) {
            upload.texture = std::exchange(upload.room, nullptr);
            // Bound again here, this context sees what the other one wrote.
            if (SDL_GL_BindTexture(upload.texture, nullptr, nullptr) == 0)
                SDL_GL_UnbindTexture(upload.texture);
        } else {
            upload.texture = made(upload.page, decoded.halvings);
        }
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(std::string("The game's pictures are damaged: ") + error.what());
    }
}

SDL_Texture* Renderer::made(const Texture& texture, const std::vector<TexelRows>& halvings) {
    if (_takesMipmaps && texture.isPacked())
        if (SDL_Texture* page = madePage(texture, halvings))
            return page;
    SDL_Texture* made =
        required(madeTexture(SDL_TEXTUREACCESS_STATIC, texture.size()), "The display cannot hold the game's pictures");
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    update(made, texture, RectInt::between({0, 0}, texture.size()));
    texture.markUploaded();
    return made;
}

// Art that is drawn much smaller than its texels shimmers without smaller copies. SDL has no call for
// them, but leaves alone what is set on its OpenGL texture, and draws from the whole of it with
// coordinates from 0 to 1. So SDL is given a texture of one texel, and OpenGL then makes room for the
// page and its copies in it at once: made at the page's size, SDL would have the driver make and clear a
// level that would then be thrown away.
SDL_Texture* Renderer::roomForPage(GLuint& name) {
    SDL_Texture* room = madeTexture(SDL_TEXTUREACCESS_STATIC, {1, 1});
    name = 0;
    if (!room)
        return nullptr;
    SDL_SetTextureBlendMode(room, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(room, SDL_ScaleModeLinear);
    name = boundName(room);
    if (!name) {
        SDL_DestroyTexture(room);
        return nullptr;
    }
    return room;
}

// Without its shaders, SDL's OpenGL renderer turns texturing off each time it makes a texture, yet goes on
// believing that it is on, so that what it draws next with a texture comes out in plain colour. Binding
// the new texture and letting it go again leaves texturing off with SDL knowing it.
SDL_Texture* Renderer::madeTexture(SDL_TextureAccess access, Vec2i size) {
    SDL_Texture* made = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (made && SDL_GL_BindTexture(made, nullptr, nullptr) == 0)
        SDL_GL_UnbindTexture(made);
    return made;
}

/// The OpenGL texture behind `texture`, if it is a plain two-dimensional one.
GLuint Renderer::boundName(SDL_Texture* texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return 0;
    const GLuint name = _pageCalls->boundTexture();
    SDL_GL_UnbindTexture(texture);
    return name;
}

template <class Write>
SDL_Texture* Renderer::writtenRoom(const Texture& texture, const Write& write) {
    GLuint name = 0;
    SDL_Texture* room = roomForPage(name);
    if (!room)
        return nullptr;
    SDL_GL_BindTexture(room, nullptr, nullptr);
    write(name);
    SDL_GL_UnbindTexture(room);
    texture.markUploaded();
    return room;
}

SDL_Texture* Renderer::madePage(const Texture& page, const std::vector<TexelRows>& halvings) {
    return writtenRoom(page, [&](GLuint name) { _pageCalls->write(name, page.size(), page.pixels(), halvings); });
}

// A texture of coverage, as a glyph page is, is white throughout: only its alpha is handed over, at first
// and with each later write, and the driver holds one byte a texel instead of four.
SDL_Texture* Renderer::madeOfAlpha(const Texture& texture) {
    return writtenRoom(texture, [&](GLuint name) {
        _pageCalls->writeAlpha(name, texture.size(), texture.alphaOf(RectInt::between({0, 0}, texture.size())));
    });
}

void Renderer::updateAlpha(SDL_Texture* target, const Texture& texture) {
    // Binding it also draws what SDL still holds back from the texture as it was.
    SDL_GL_BindTexture(target, nullptr, nullptr);
    for (const RectInt& area : texture.changedAreas())
        _pageCalls->updateAlpha(area, texture.alphaOf(area));
    SDL_GL_UnbindTexture(target);
}

void Renderer::setColor(Color color) {
    const auto toByte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(_renderer.get(), toByte(color.r), toByte(color.g), toByte(color.b), SDL_ALPHA_OPAQUE);
}

} // namespace lk::sdl
