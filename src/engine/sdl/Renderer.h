#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/sdl/Sdl.h"

namespace lk::sdl {

class Window;

/// Shows draw lists in a window, and keeps a copy of each texture where it can be drawn from.
class Renderer : public Object {
public:
    explicit Renderer(Window& window);

    /// Decodes the pages side by side and uploads them. Throws when one is damaged.
    void prepare(std::span<const Texture> pages);
    void present(const DrawList& list);

private:
    SDL_Texture* uploaded(const Texture& texture);
    void addMipmaps(SDL_Texture* texture);
    void draw(const DrawList& list, const DrawList::Batch& batch, Vec2 origin);
    void setColor(Color color);

    Window& _window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::vector<SDL_Vertex> _corners;
};

} // namespace lk::sdl
