// Ownership of the surfaces that SDL's picture and font libraries return. For .cpp files only.
#pragma once

#include <memory>

#include <SDL_surface.h>

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
