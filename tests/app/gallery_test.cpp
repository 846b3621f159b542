/*
 * Checks the gallery's refusal of an unknown sheet through its exit code and error text, and the
 * weapon sheet through its tile list, without drawing a picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/gallery.h"
#include "content/weapon_defs.h"

namespace qv {
namespace {

TEST(Gallery, AnUnknownSheetIsRefusedAndNamesTheSheetsThereAre) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(runGallery("nope", "/tmp/qv_gallery_never.png"), 2);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no sheet named 'nope'"), std::string::npos) << said;
  EXPECT_NE(said.find("arenas"), std::string::npos);
  EXPECT_NE(said.find("weapons"), std::string::npos);
}

// Compares two sets of weapon numbers, so a built weapon without a tile fails, and so does a tile
// for a weapon that has no `build`.
TEST(Gallery, TheWeaponSheetShowsEveryBuiltWeaponOnceMidPowerHit) {
  const GallerySheet* weapons = nullptr;
  for (const GallerySheet& s : gallerySheets())
    if (std::string(s.name) == "weapons") weapons = &s;
  ASSERT_NE(weapons, nullptr);
  std::set<int> built, shown;
  for (const WeaponDef& def : kWeaponDefs)
    if (def.build) built.insert(def.number);
  for (const GalleryTile& tile : weapons->tiles()) {
    // Both fighters hold the same weapon, so the blue one's number is enough to identify the tile.
    EXPECT_EQ(tile.start.weaponBlue, tile.start.weaponRed);
    EXPECT_GE(tile.flickBefore, 4) << "the shot comes after the flick's release";
    EXPECT_LT(tile.flickBefore, tile.steps);
    shown.insert(tile.start.weaponBlue);
  }
  EXPECT_EQ(shown, built);
}

}  // namespace
}  // namespace qv
