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

    /// Decodes the pages side by side, makes their smaller copies on the same threads, and uploads them.
    /// Throws when one is damaged.
    void prepare(std::span<const Texture> pages);
    void present(const DrawList& list);

private:
    /// The smaller copies of a page, or none where they cannot be used.
    std::vector<TexelRows> halvingsOf(const Texture& page) const;
    SDL_Texture* uploaded(const Texture& texture);
    SDL_Texture* made(const Texture& texture, const std::vector<TexelRows>& halvings);
    void addMipmaps(SDL_Texture* texture, Vec2i size, const std::vector<TexelRows>& halvings);
    void draw(const DrawList& list, const DrawList::Batch& batch, Vec2 origin);
    void setColor(Color color);

    Window& _window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    /// Only OpenGL, with room for a whole chain of copies made at once, lets a texture be given them.
    bool _takesMipmaps = false;
    std::vector<SDL_Vertex> _corners;
};

} // namespace lk::sdl
