#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Halving.h"
#include "engine/sdl/BackBuffer.h"
#include "engine/sdl/PageWriters.h"
#include "engine/sdl/Sdl.h"

#include <chrono>
#include <optional>

namespace lk::sdl {

class Window;

/// Shows draw lists in a window, and keeps a copy of each texture where it can be drawn from. A frame
/// need only draw what changed on the stage: a software OpenGL draws that straight on the window's back
/// buffer, which keeps the rest, and copies only the changed parts to the window. Anything else keeps the
/// stage's picture in a texture, which every frame copies to the window whole.
class Renderer : public Object {
public:
    explicit Renderer(Window& window);
    ~Renderer() override;

    /// Starts decoding the pages side by side, each with its smaller copies, and returns. Each is uploaded
    /// by the first present() after its decoding ends, or waited for where it is drawn before.
    void prepare(std::span<const Texture> pages);
    /// Draws what `list` paints inside `areas` of the stage over the last picture, and shows it. The
    /// picture of the list's ground layer is kept apart and painted again inside `groundAreas`, which
    /// lie within `areas`; the rest starts from a copy of it. A stage of a new size starts new pictures,
    /// which both kinds of area must then cover, and so does a window that has lost its picture. Throws
    /// when a page turns out damaged.
    void present(const DrawList& list, std::span<const RectInt> areas, std::span<const RectInt> groundAreas);
    /// Shows the last picture again, for a window that has been uncovered.
    void presentAgain();
    /// True when the window no longer holds the last picture, as after a change of its size, so that
    /// the next present() must draw all of the stage.
    bool hasLostPicture() const;
    /// To be called on each change of the window's size, which the last frame may not have seen.
    void windowResized();

private:
    struct Upload;
    /// A picture of the whole stage that is drawn into and copied pixel for pixel.
    struct StagePicture {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        Vec2i size{};
    };

    void presentOnWindow(const DrawList& list, std::span<const RectInt> areas, SDL_Texture* ground);
    /// Paints `areas` with what `layers` of `list` paint inside them, over a copy of `ground` there or,
    /// without one, over the background, which `isCleared` says is there already.
    void paintAreas(const DrawList& list, std::span<const RectInt> areas, DrawList::Layers layers, SDL_Texture* ground,
                    bool isCleared = false);
    /// Copies `ground` inside each of `areas`, which do not overlap, pixel for pixel, in one draw.
    void copyAreas(SDL_Texture* ground, std::span<const RectInt> areas);
    /// Fills each of `areas` with `color`.
    void fillAreas(Color color, std::span<const RectInt> areas);
    /// `picture`'s texture, made again when the stage has changed its size.
    SDL_Texture* stagePicture(StagePicture& picture);
    /// The ground layer's picture, painted again inside `areas`.
    SDL_Texture* repaintGround(const DrawList& list, std::span<const RectInt> areas);
    void uploadDecoded();
    void letWritersGo();
    SDL_Texture* uploaded(const Texture& texture);
    void finish(Upload& upload);
    SDL_Texture* made(const Texture& texture, const std::vector<TexelRows>& halvings);
    /// A texture of one texel for a page to be written into, and its OpenGL `name`; null, and `name` 0,
    /// where it cannot be made or is no plain two-dimensional texture.
    SDL_Texture* roomForPage(GLuint& name);
    /// A texture of one texel whose room `write` then makes and fills, given its OpenGL name, which it
    /// finds bound; the texture's pixels are then the back end's. Null where no room can be made.
    template <class Write>
    SDL_Texture* writtenRoom(const Texture& texture, const Write& write);
    /// A texture of coverage held as its alpha alone, or null where it cannot be.
    SDL_Texture* madeOfAlpha(const Texture& texture);
    /// Writes the alpha of what was written to `texture` since it was last handed over into `target`.
    void updateAlpha(SDL_Texture* target, const Texture& texture);
    /// A new RGBA texture, or null where SDL cannot make it.
    SDL_Texture* madeTexture(SDL_TextureAccess access, Vec2i size);
    GLuint boundName(SDL_Texture* texture);
    SDL_Texture* madePage(const Texture& page, const std::vector<TexelRows>& halvings);
    void draw(const DrawList& list, const DrawList::Batch& batch);
    void setColor(Color color);

    Window& _window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Only OpenGL, with room for a whole chain of copies made at once, lets a texture be given them.
    /// Pages are then written through OpenGL itself, on the decoding threads where it lets them.
    bool _takesMipmaps = false;
    /// Where OpenGL can also read one channel as white with it as the alpha, a texture of coverage is
    /// held as that channel alone, a quarter of the memory.
    bool _keepsAlphaAlone = false;
    std::unique_ptr<PageCalls> _pageCalls;
    std::unique_ptr<PageWriters> _pageWriters;
    /// Null where the stage's picture is kept in `_kept` instead.
    std::unique_ptr<BackBuffer> _backBuffer;
    /// Whether the back buffer holds the last picture, as long as it keeps its size.
    bool _isDrawn = false;
    StagePicture _kept;
    /// What the draw list's ground layer paints over the background, by itself.
    StagePicture _ground;
    /// How the triangles are kept inside the areas painted.
    DrawList::Cut _cut = DrawList::Cut::kClipped;
    DrawList _part;
    std::vector<SDL_Vertex> _corners;
    std::vector<SDL_Rect> _rects;
    /// The parts of the back buffer copied to the window.
    std::vector<RectInt> _copies;
    /// Whose pages are still being decoded.
    std::vector<Upload*> _decoding;
    /// Whether pages have been decoded since the heap was last trimmed.
    bool _hasDecoded = false;
    using Clock = std::chrono::steady_clock;
    /// When pages were last handed over, until the writing contexts have been let go.
    std::optional<Clock::time_point> _lastHandedOver;
};

} // namespace lk::sdl
