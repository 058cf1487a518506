#pragma once

#include "engine/core/Errors.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace lk::sdl {

template <auto Free>
struct Freer {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns something that SDL made, and gives it back with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// Passes on what an SDL call made; if that is null, stops the game with `complaint` and SDL's reason.
template <class T>
T* required(T* resource, const std::string& complaint) {
    if (!resource)
        throw FatalError(complaint + ": " + SDL_GetError());
    return resource;
}

/// The OpenGL or GLX function `name` as SDL's OpenGL library gives it, or null where it has none.
template <class Function>
Function glCall(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace lk::sdl
