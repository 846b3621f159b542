/*
 * Draws one shape over the whole rect, its outline first, so the fill paints over any overlap.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace qv {

void Image::draw(const UiDrawContext& context) const {
  // With an off-centre pivot the rect's middle is not the origin, so the shape is moved there.
  Vec2 centre = (context.rect.min + context.rect.max) * 0.5f;
  Affine2 xf = context.frame * Affine2::translation(centre);
  drawOutline(context.list, xf, shape, context.rect.size(), outline);
  drawShape(context.list, xf, shape, context.rect.size(), color());
}

}  // namespace qv
