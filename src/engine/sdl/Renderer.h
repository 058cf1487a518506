#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Halving.h"
#include "engine/sdl/BackBuffer.h"
#include "engine/sdl/Sdl.h"

namespace lk::sdl {

class Window;

/// Shows draw lists in a window, and keeps a copy of each texture where it can be drawn from. A frame
/// need only draw what changed on the stage: a software OpenGL draws that straight on the window's back
/// buffer, which keeps the rest, and copies only the changed parts to the window. Anything else keeps the
/// stage's picture in a texture, which every frame copies to the window whole.
class Renderer : public Object {
public:
    explicit Renderer(Window& window);

    /// Starts decoding the pages side by side, each with its smaller copies, and returns. Each is uploaded
    /// by the first present() after its decoding ends, or waited for where it is drawn before.
    void prepare(std::span<const Texture> pages);
    /// Draws what `list` paints inside `areas` of the stage over the last picture, and shows it. A stage
    /// of a new size, or a window that has lost its picture, starts a new picture, which the areas must
    /// then cover. Throws when a page turns out damaged.
    void present(const DrawList& list, std::span<const RectInt> areas);
    /// Shows the last picture again, for a window that has been uncovered.
    void presentAgain();
    /// True when the window no longer holds the last picture, as after a change of its size, so that
    /// the next present() must draw all of the stage.
    bool hasLostPicture() const;
    /// To be called on each change of the window's size, which the last frame may not have seen.
    void windowResized();

private:
    struct Upload;

    void presentOnWindow(const DrawList& list, std::span<const RectInt> areas);
    void paint(const DrawList& list, std::span<const RectInt> areas);
    SDL_Texture* keptPicture();
    void uploadDecoded();
    SDL_Texture* uploaded(const Texture& texture);
    void finish(Upload& upload);
    SDL_Texture* made(const Texture& texture, const std::vector<TexelRows>& halvings);
    void addMipmaps(SDL_Texture* texture, Vec2i size, const std::vector<TexelRows>& halvings);
    void draw(const DrawList& list, const DrawList::Batch& batch);
    void setColor(Color color);

    Window& _window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Only OpenGL, with room for a whole chain of copies made at once, lets a texture be given them.
    bool _takesMipmaps = false;
    /// Null where the stage's picture is kept in `_kept` instead.
    std::unique_ptr<BackBuffer> _backBuffer;
    /// Whether the back buffer holds the last picture, as long as it keeps its size.
    bool _isDrawn = false;
    Owned<SDL_Texture, SDL_DestroyTexture> _kept;
    Vec2i _keptSize{};
    DrawList _part;
    std::vector<SDL_Vertex> _corners;
    /// Whose pages are still being decoded.
    std::vector<Upload*> _decoding;
};

} // namespace lk::sdl
