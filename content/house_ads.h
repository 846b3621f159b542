// Our own advertisements, made on this machine: nothing is fetched and nothing leaves it. An
// interstitial is a "Quorvane tip" card with one of the game's hints, a strip along the bottom that
// leaves the panel it comes with (the end of a fight) free to use; a rewarded video is a full-screen
// card that counts down five seconds, earns its reward when the count ends and stops every touch meant
// for what is under it; the banner is a thin strip of tips. Every card closes at any moment by its
// button (the reward card by a tap beside it too) and, left alone, by itself: a tip after a while, a
// reward card a little after its count. Loads finish at once.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "services/ad_service.h"

namespace qv {

class GameObject;
class HouseAdService;
class Slider;

// The game's hints, shown on the tip cards and the banner.
const std::vector<std::string>& houseTips();
// The banner's shorter lines.
const std::vector<std::string>& bannerLines();

class HouseAdService : public AdService {
 public:
  static constexpr float kRewardedSeconds = 5;
  // How long a card left alone stays: a tip, and a reward card once its count is over.
  static constexpr float kTipSeconds = 8;
  static constexpr float kAfterRewardSeconds = 4;
  // After a card goes by itself, a tap aimed at its button lands on nothing for this long.
  static constexpr float kTapGuardSeconds = 0.5f;

  explicit HouseAdService(std::string name = "Quorvane house ads") : name_(std::move(name)) {}

  // Cards and the banner are drawn under `host` (the advertising object, kept across scenes).
  void attach(GameObject& host) override;

  const char* networkName() const override { return name_.c_str(); }
  bool needsNetwork() const override { return false; }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void load(AdFormat format) override;
  bool isLoaded(AdFormat format) const override { return loaded_[index(format)]; }
  void show(AdFormat format) override;
  void hide(AdFormat format) override;

  // The full-screen card up now, or null; the banner strip, or null.
  GameObject* card() const { return card_.get(); }
  GameObject* banner() const { return banner_.get(); }

  // Called by the card.
  void countdownOver();
  void closeCard();
  // Its time is up: the card goes, but where it was takes taps for a moment, so a finger on its way to
  // CONTINUE or CLOSE does not press what was under it.
  void closeCardByItself();

 private:
  static size_t index(AdFormat format) { return static_cast<size_t>(format); }
  void tell(AdFormat format, AdEvent event, const std::string& message = {});
  void buildCard(AdFormat format);
  void buildRewardCard(GameObject& root);
  void buildTipCard(GameObject& root);
  void buildBanner();

  std::string name_;
  Listener listener_;
  Ref<GameObject> host_;
  Ref<GameObject> card_;
  Ref<GameObject> banner_;
  AdFormat cardFormat_ = AdFormat::Interstitial;
  bool loaded_[3] = {};
};

// A card's clock: real frame time, so it runs while the game is paused under it. It counts a reward
// card down, then closes the card when its time is up.
class HouseAdCard : public Behaviour {
 public:
  const char* typeName() const override { return "HouseAdCard"; }
  void update() override;

  HouseAdService* service = nullptr;
  bool counting = false;  // a reward card before its count is over
  float secondsLeft = HouseAdService::kRewardedSeconds;
  float closeIn = HouseAdService::kTipSeconds;
  Ref<GameObject> countText;
  Ref<Slider> progress;
  Ref<GameObject> closeCaption;
  Ref<GameObject> hint;
};

}  // namespace qv
