#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Halving.h"
#include "engine/sdl/Sdl.h"

namespace lk::sdl {

class Window;

/// Shows draw lists in a window, and keeps a copy of each texture where it can be drawn from.
class Renderer : public Object {
public:
    explicit Renderer(Window& window);

    /// Starts decoding the pages side by side, each with its smaller copies, and returns. Each is uploaded
    /// by the first present() after its decoding ends, or waited for where it is drawn before.
    void prepare(std::span<const Texture> pages);
    /// Throws when a page turns out damaged.
    void present(const DrawList& list);

private:
    struct Upload;

    void uploadDecoded();
    SDL_Texture* uploaded(const Texture& texture);
    void finish(Upload& upload);
    SDL_Texture* made(const Texture& texture, const std::vector<TexelRows>& halvings);
    void addMipmaps(SDL_Texture* texture, Vec2i size, const std::vector<TexelRows>& halvings);
    void draw(const DrawList& list, const DrawList::Batch& batch, Vec2 origin);
    void setColor(Color color);

    Window& _window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Only OpenGL, with room for a whole chain of copies made at once, lets a texture be given them.
    bool _takesMipmaps = false;
    std::vector<SDL_Vertex> _corners;
    /// Whose pages are still being decoded.
    std::vector<Upload*> _decoding;
};

} // namespace lk::sdl
