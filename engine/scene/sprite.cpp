#include "engine/scene/sprite.h"

#include "engine/render/draw_list.h"

namespace qv {

void SpriteRenderer::draw(const DrawContext& context) const {
  Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  // Flipping mirrors the whole sprite about its object, offset included.
  Affine2 xf = context.objectToScreen * Affine2::scaling(flip) * Affine2::translation(offset);
  drawOutline(context.list, xf, shape, size, outline);
  drawShape(context.list, xf, shape, size, color_);
}

}  // namespace qv
