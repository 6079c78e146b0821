// The glyph sources of this build: the game's own font read whole (it has more scripts than the
// atlas bakes), then the desktop's fonts or the page's text drawing.
#include <utility>

#include "platform/render/FallbackGlyphs.h"
#include "platform/render/FontFileGlyphs.h"
#include "platform/render/PageTextGlyphs.h"
#include "platform/render/SystemFonts.h"

namespace Engine {

std::vector<std::unique_ptr<GlyphSource>> FallbackGlyphs::PlatformSources(const unsigned char* ttf,
                                                                          std::size_t size) {
    std::vector<std::unique_ptr<GlyphSource>> sources;
    auto own = std::make_unique<FontFileGlyphs>(std::vector<unsigned char>(ttf, ttf + size), 0);
    if (own->Ok()) sources.push_back(std::move(own));
#ifdef __EMSCRIPTEN__
    sources.push_back(std::make_unique<PageTextGlyphs>());
#else
    sources.push_back(std::make_unique<SystemFonts>());
#endif
    return sources;
}

}  // namespace Engine
