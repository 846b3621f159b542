// Advertising: a banner in the menu, interstitials when certain panels open, and rewarded videos that
// open locked items. Ads come from two networks behind `AdService`, the second a fallback for when the
// first has nothing loaded; on this machine both are house-ads services. "StopAds" switches them off
// for good on devices too weak for them. The game's time stands still while an ad is up.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/platform/system_info.h"
#include "services/ad_service.h"
#include "services/main_thread_queue.h"

namespace qv {

class GameObject;

// Devices that cannot show ads: this system description or this little memory.
bool adsUnsuitable(const SystemInfo& system);
bool adsStopped(class Engine& engine);

// The ad identifiers and the device rule; one instance, kept across scenes. A network takes the
// identifiers from here; the house ads need none.
class AdsIds : public Behaviour {
 public:
  enum class Position { Top, Bottom };
  static Ref<AdsIds> instance;
  const char* typeName() const override { return "AdsIds"; }
  void awake() override;

  std::string bannerUnitId = "quorvane-house-banner";
  std::string interstitialUnitId = "quorvane-house-interstitial";
  std::string rewardedUnitId = "quorvane-house-rewarded";
  std::string engineAdsGameId = "quorvane-house";
  Position adsPosition = Position::Bottom;
};

// Loads and shows the ads of both networks and hears their events. Events are queued onto the game's
// thread and handled in the frame update; a rewarded video's reward reaches `WatchVideo`'s callback
// object one frame after the network says it was earned.
class AdsIntilization : public Behaviour {
 public:
  static Ref<AdsIntilization> _instance;
  const char* typeName() const override { return "AdsIntilization"; }
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // The first network.
  void RequestInterstitial();
  bool HasInterstialAvaible();
  void ShowInterstialAd();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestoryBanner();
  void RequestRewardBasedVideo();
  bool HasRewardedAvaiable();
  void ShowRewardedAds();
  // The second network: whether it has an ad of that kind ready, and showing it.
  bool fallbackReady(AdFormat format) const;
  void showFallback(AdFormat format);

  // An interstitial or rewarded video is on the screen.
  bool adShowing() const { return showing_ != nullptr; }
  // Ends the interstitial on the screen, if any, as its close button would.
  void closeInterstitial();
  // Ends whatever full-screen ad is up.
  void closeShowing();

  // The networks in use (see setAdNetworks): the first, and the second that stands in for it.
  AdService* primary = nullptr;
  AdService* fallback = nullptr;

 private:
  void listen(AdService& service);
  void onEvent(AdService& from, AdFormat format, AdEvent event, const std::string& message);
  void logFirstNetwork(AdFormat format, AdEvent event, const std::string& message);
  void shown(AdService& service, AdFormat format);
  void closed();
  void deliverReward();

  MainThreadQueue events_;
  AdService* showing_ = nullptr;
  AdFormat showingFormat_ = AdFormat::Interstitial;
  bool earned_ = false;
  float scaleBefore_ = 1;
  uint64_t rewardFrame_ = 0;  // the frame the reward message goes out on, 0 for none
  bool bannerWanted_ = false;
};

// An interstitial each time its panel is enabled; it goes with the panel (a button of the panel that
// leaves the scene takes the card away too).
class AdCaller : public Behaviour {
 public:
  const char* typeName() const override { return "AdCaller"; }
  void onEnable() override;
  void onDisable() override;
  // The same without an analytics event (the fight canvas's own button).
  static void callads();
};

// Starts rewarded videos and says who gets the reward.
class WatchVideo : public Behaviour {
 public:
  static Ref<WatchVideo> instance;
  // Receives the message "VideoWatches" when a rewarded video is watched to the end.
  static Ref<GameObject> callBackObject;
  // How the game shows a short message to the player (the menu sets it).
  static void (*toast)(const std::string& message);
  const char* typeName() const override { return "WatchVideo"; }
  void awake() override {
    if (!instance) instance = this;
  }
  void CallRewardedAd();
};

// A rewarded-video button; with `isunlock` the reward sends "unlock" to the item overlay that was
// pressed (the selected object).
class RewardedVideoAdCaller : public Behaviour {
 public:
  static Ref<GameObject> selgb;
  RewardedVideoAdCaller();
  const char* typeName() const override { return "RewardedVideoAdCaller"; }
  void WatchRewardedVideo();
  void VideoWatches();
  bool isunlock = false;
};

// Whether an interstitial or rewarded video is on the screen, and closing it as its close button would
// (a rewarded video closed so earns nothing). Keys and pads go to the ad while it is up: back closes it.
bool adOnScreen();
void closeAdOnScreen();

// Starts a rewarded video whose reward goes to `receiver` (the game manager's object in the menu).
void watchRewardedVideo(GameObject& receiver);

}  // namespace qv
