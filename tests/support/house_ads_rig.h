// House ads plugged in for a test, and taken out again after it.
#pragma once

#include "services/ad_service.h"
#include "content/house_ads.h"

namespace qv::test {

struct HouseAds {
  HouseAdService primary{"house"};
  HouseAdService fallback{"house fallback"};
  HouseAds() { setAdNetworks(&primary, &fallback); }
  ~HouseAds() { setAdNetworks(nullptr, nullptr); }
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;
};

}  // namespace qv::test
