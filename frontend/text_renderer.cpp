// Laying out, rendering and caching texts.
#include "frontend/text_renderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "frontend/frontend_error.h"
#include "frontend/text_wrap.h"

namespace frontend {

// Turns a text and a style into a white texture and keeps it for later frames. A request either
// finds its entry and moves it to the front of a recency list, or lays the text out on a surface,
// uploads that and adds a new entry. Ending a frame drops entries from the back of the list while
// a limit is exceeded. The map, the list and the byte count describe the same entries and have to
// change together.
size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.style.pixelSize));
    mix(static_cast<size_t>(k.style.wrapWidth));
    mix(static_cast<size_t>(k.style.align));
    mix(k.style.bold);
    return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath)
    : renderer_(renderer), fontFile_(std::move(fontPath)) {
    // Styles ask for a line height in pixels but fonts open by points. Probing at 100 points keeps
    // the rounding of the whole-number height small: a height of 120 gives 1.2 pixels per point.
    constexpr int kProbe = 100;
    FontPtr probe = fontFile_.open(kProbe);
    if (!probe)
        throw FrontendError("cannot open the font " + fontFile_.path().string() + ": " +
                            TTF_GetError());
    lineHeightPerPoint_ = static_cast<float>(TTF_FontHeight(probe.get())) / kProbe;
    if (lineHeightPerPoint_ <= 0) lineHeightPerPoint_ = 1;
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    // At 1.2 pixels per point, a 24-pixel line opens the font at 20 points. Tiny sizes that round
    // to 0 still get 1 point.
    int points = std::max(1, static_cast<int>(std::lround(pixelSize / lineHeightPerPoint_)));
    FontPtr f = fontFile_.open(points);
    if (f && bold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
    // A font that failed to open is stored as null too, so later texts of that size do not try the
    // file again.
    return fonts_.emplace(key, std::move(f)).first->second.get();
}

SurfacePtr TextRenderer::render(const std::string& text, const TextStyle& style) {
    TTF_Font* f = font(style.pixelSize, style.bold);
    if (!f) return nullptr;
    auto measure = [f](std::string_view piece) {
        int w = 0, h = 0;
        // The piece is a view that need not end in a zero byte, which SDL_ttf requires, hence the
        // copy.
        TTF_SizeUTF8(f, std::string(piece).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    std::vector<std::string> lines = wrapText(text, static_cast<float>(style.wrapWidth), measure);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SurfacePtr> rendered;
    int width = 0;
    for (const auto& l : lines) {
        // An empty line keeps a null surface in its slot, so the index still gives each line's
        // vertical position.
        rendered.emplace_back(l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), white));
        if (rendered.back()) width = std::max(width, rendered.back()->w);
    }
    // Returning here also guarantees at least one line for the height sum below.
    if (width == 0) return nullptr;
    int skip = TTF_FontLineSkip(f);
    // Three lines with a skip of 30 and a font height of 28 need 2 * 30 + 28 = 88 pixels.
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* line = rendered[i].get();
        if (!line) continue;
        int x = 0;
        // In a width of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
        if (style.align == engine::UiText::Align::Center) x = (width - line->w) / 2;
        if (style.align == engine::UiText::Align::Right) x = width - line->w;
        SDL_Rect dst{x, static_cast<int>(i) * skip, line->w, line->h};
        // Copy the glyphs' own alpha instead of blending them onto the transparent page.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, out.get(), &dst);
    }
    return out;
}

TextTexture TextRenderer::get(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return {};
    Key key{text, style};
    if (auto it = entries_.find(key); it != entries_.end()) {
        Entry& e = it->second;
        e.lastFrame = frame_;
        // Splicing moves the list node without invalidating iterators, so the stored order stays
        // correct.
        recency_.splice(recency_.begin(), recency_, e.order);
        return {e.texture.get(), e.width, e.height};
    }
    // A text that renders to nothing is cached as well, with a null texture and no bytes, so it is
    // not laid out again every frame.
    Entry e;
    if (SurfacePtr s = render(text, style)) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        e.width = s->w;
        e.height = s->h;
        if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    e.lastFrame = frame_;
    recency_.push_front(key);
    e.order = recency_.begin();
    // Four bytes per pixel; eviction subtracts the same product, so both formulas must stay equal.
    bytes_ += static_cast<size_t>(e.width) * e.height * 4;
    TextTexture out{e.texture.get(), e.width, e.height};
    entries_.emplace(std::move(key), std::move(e));
    return out;
}

// The cache may stay above its limits when a single frame draws more than they allow.
void TextRenderer::endFrame() {
    while (!recency_.empty() && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        auto it = entries_.find(recency_.back());
        if (it->second.lastFrame == frame_) break;  // everything left was drawn this frame
        bytes_ -= static_cast<size_t>(it->second.width) * it->second.height * 4;
        entries_.erase(it);
        recency_.pop_back();
    }
    // Advancing the number ends the protection of this frame's entries: unless drawn again, they
    // can go at the next call.
    ++frame_;
}

}  // namespace frontend
