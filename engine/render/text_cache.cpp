/*
 * Turns strings into textures once and reuses them under a key of text, whole render size and
 * style. image() finds or rasterises an entry, stamps it with the current frame number and returns
 * the size to draw it at. endFrame() evicts stale entries once the pixel total passes the budget,
 * then advances that number. The cache holds each texture until it hands it back to the
 * rasterizer, which must outlive it because the destructor clears too.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/text.h"

namespace qv {

namespace {
// Past this the texture would be larger than the screen anyway.
constexpr int kMaxRenderSize = 512;
}  // namespace

int textRenderSize(float pixelHeight) {
  // Written as a negation so that NaN is turned away along with zero and negatives.
  if (!(pixelHeight > 0)) return 0;
  float whole = std::round(pixelHeight);
  int size;
  if (std::fabs(pixelHeight - whole) < 0.01f || pixelHeight < 24) {
    size = static_cast<int>(whole);
  } else {
    // Steps of about 8%, never visible as a jump when scaled the rest of the way.
    float step = std::round(pixelHeight / 12);
    // A height of 50.3 gives step 4 and 12.575 steps, rounded to 13, so it renders at 52.
    size = static_cast<int>(std::round(pixelHeight / step) * step);
  }
  return clampValue(size, 1, kMaxRenderSize);
}

TextCache::TextCache(TextRasterizer& rasterizer, int64_t budgetPixels)
    : rasterizer_(rasterizer), budget_(budgetPixels) {}

TextCache::~TextCache() { clear(); }

TextImage TextCache::image(std::string_view text, float pixelHeight, TextStyle style) {
  int size = wholeSizes_ && pixelHeight > 0 ? clampValue(static_cast<int>(std::round(pixelHeight)), 1, kMaxRenderSize)
                                            : textRenderSize(pixelHeight);
  if (text.empty() || size <= 0) return {};

  key_.assign(text);
  // The separator keeps "a1" at size 2 apart from "a" at size 12.
  key_ += '\0';
  key_ += std::to_string(size);
  key_ += style == TextStyle::Bold ? 'b' : 'r';

  auto it = entries_.find(key_);
  if (it == entries_.end()) {
    Entry entry;
    entry.renderSize = size;
    entry.texture = rasterizer_.rasterize(text, size, style, entry.width, entry.height);
    // A failure is not stored, so the next call tries again.
    if (!entry.texture) return {};
    pixels_ += int64_t{entry.width} * entry.height;
    it = entries_.emplace(key_, entry).first;
  }
  Entry& e = it->second;
  e.lastUsed = frame_;
  // Text asked for at 50.3 and rendered at 52 shrinks by 50.3/52.
  float scale = wholeSizes_ ? 1.0f : pixelHeight / static_cast<float>(e.renderSize);
  return {e.texture, Vec2{static_cast<float>(e.width), static_cast<float>(e.height)} * scale};
}

void TextCache::endFrame() {
  if (pixels_ > budget_) {
    // Oldest first; what this frame used stays even over the budget.
    std::vector<std::unordered_map<std::string, Entry>::iterator> old;
    // Erasing from an unordered_map leaves iterators to other entries valid, so they can be
    // collected and sorted first.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastUsed < frame_) old.push_back(it);
    }
    std::sort(old.begin(), old.end(), [](auto x, auto y) { return x->second.lastUsed < y->second.lastUsed; });
    for (auto it : old) {
      if (pixels_ <= budget_) break;
      pixels_ -= int64_t{it->second.width} * it->second.height;
      rasterizer_.release(it->second.texture);
      entries_.erase(it);
    }
  }
  ++frame_;
}

void TextCache::clear() {
  for (auto& [key, entry] : entries_) rasterizer_.release(entry.texture);
  entries_.clear();
  pixels_ = 0;
}

}  // namespace qv
