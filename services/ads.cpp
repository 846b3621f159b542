/*
 * Shows ads from two networks, turning to the second when the first cannot be used or has nothing
 * loaded. Network callbacks only post to a queue, which AdsIntilization::update drains on the
 * game's thread. A full-screen ad starts in shown(), which stops time, and lasts until an event
 * from that same network and format leads to closed(). Rewards travel as a "VideoWatches" message
 * to WatchVideo::callBackObject. The "StopAds" setting, written by AdsIds, is checked before the
 * first loads and before a panel or button shows an ad; a rewarded request then pays out at once.
 */
#include "services/ads.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "engine/ui/selection.h"
#include "services/analytics.h"

namespace qv {

Ref<AdsIds> AdsIds::instance;
Ref<AdsIntilization> AdsIntilization::_instance;
Ref<WatchVideo> WatchVideo::instance;
Ref<GameObject> WatchVideo::callBackObject;
Ref<GameObject> RewardedVideoAdCaller::selgb;
void (*WatchVideo::toast)(const std::string& message) = nullptr;

namespace {

AdService* gPrimary = nullptr;
AdService* gFallback = nullptr;

// The comma expression gives the registration call a value, so it runs while the statics are
// initialised. Each static handle of these classes has to be cleared in this list.
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 AdsIds::instance.reset();
                                 AdsIntilization::_instance.reset();
                                 WatchVideo::instance.reset();
                                 WatchVideo::callBackObject.reset();
                                 RewardedVideoAdCaller::selgb.reset();
                               }),
                               true);

// A network that needs the internet is of no use without it; ours are on this machine.
bool usable(const AdService* service, bool reachable) { return service && (reachable || !service->needsNetwork()); }

// Interstitials, with or without their analytics event.
void showInterstitial(bool report) {
  AdsIntilization* ads = AdsIntilization::_instance.get();
  if (!ads || adsStopped(ads->engine())) return;
  bool reachable = networkReachable();
  // HasInterstialAvaible also starts a load when nothing is ready, so a miss here prepares for a
  // later call.
  if (usable(ads->primary, reachable) && ads->HasInterstialAvaible()) {
    std::string network = ads->primary->networkName();
    ads->ShowInterstialAd();
    if (report) reportEvent("Ads_Interstitial", network);
  } else if (usable(ads->fallback, reachable) && ads->fallbackReady(AdFormat::Interstitial)) {
    ads->showFallback(AdFormat::Interstitial);
    if (report) reportEvent("Ads_Interstitial", ads->fallback->networkName());
  }
}

// The failure texts end in ": " because logFirstNetwork appends the network's message to them, and
// to no other text.
const char* eventText(AdFormat format, AdEvent event) {
  bool video = format == AdFormat::Rewarded;
  switch (event) {
    case AdEvent::Loaded: return video ? "HandleRewardBasedVideoLoaded event received" : "HandleAdLoaded event received";
    case AdEvent::FailedToLoad:
      return video ? "HandleRewardBasedVideoFailedToLoad event received with message: "
                   : "HandleFailedToReceiveAd event received with message: ";
    case AdEvent::Opening: return video ? "HandleRewardBasedVideoOpened event received" : "HandleAdOpened event received";
    case AdEvent::Started: return "HandleRewardBasedVideoStarted event received";
    case AdEvent::Rewarded: return "HandleRewardBasedVideoRewarded event received for ";
    case AdEvent::Closed: return video ? "HandleRewardBasedVideoClosed event received" : "HandleAdClosed event received";
    case AdEvent::LeftApplication:
      return video ? "HandleRewardBasedVideoLeftApplication event received" : "HandleAdLeavingApplication event received";
  }
  return "";
}

}  // namespace

// Only stores the pointers. AdsIntilization::update compares them with its own copies and starts
// listening and loading when they differ.
void setAdNetworks(AdService* primary, AdService* fallback) { gPrimary = primary, gFallback = fallback; }
AdService* primaryAdNetwork() { return gPrimary; }
AdService* fallbackAdNetwork() { return gFallback; }

// Exactly 1024 MB still counts as little memory, 1025 does not. "API-27" may stand anywhere in the
// system's description.
bool adsUnsuitable(const SystemInfo& system) {
  bool littleMemory = system.memoryMB > 0 && system.memoryMB <= 1024;  // 0: unknown, not little
  return system.operatingSystem.find("API-27") != std::string::npos || littleMemory;
}

bool adsStopped(Engine& engine) { return engine.settings().getInt("StopAds", 0) == 1; }

// Keeps the first instance and destroys the object of a later copy, which returns before it
// reaches the device rule.
void AdsIds::awake() {
  (void)kResetRegistered;
  if (instance && instance.get() != this) {
    engine().destroy(&object());
    return;
  }
  // Once set, never cleared: a device that could not show ads once never shows them.
  if (adsUnsuitable(systemInfo())) engine().settings().setInt("StopAds", 1);
  instance = this;
  engine().markPersistent(*object().root());
}

// Later copies are not destroyed here. They stay idle because start() and update() return unless
// they are `_instance`.
void AdsIntilization::awake() {
  if (!_instance) _instance = this;
}

void AdsIntilization::start() {
  // A copy made by reloading a scene goes with its object.
  if (_instance.get() != this) return;
  // Networks already plugged in are picked up here instead of waiting for the next frame update.
  update();
}

// The listeners capture `this`, so they are replaced with empty ones before the object goes. A
// copy that never became `_instance` picked up no networks in update(), so it leaves the real
// listeners alone.
void AdsIntilization::onDestroy() {
  for (AdService* service : {primary, fallback})
    if (service) service->setListener({});
}

// The callback may arrive on another thread, so it does nothing but post. The message is captured
// by value because the reference need not outlive the call.
void AdsIntilization::listen(AdService& service) {
  service.attach(object());
  service.setListener([this, &service](AdFormat format, AdEvent event, const std::string& message) {
    events_.post([this, &service, format, event, message] { onEvent(service, format, event, message); });
  });
}

void AdsIntilization::update() {
  if (_instance.get() != this) return;
  // Networks plugged in since the last frame: hear them and start loading.
  if (primary != gPrimary || fallback != gFallback) {
    primary = gPrimary;
    fallback = gFallback;
    showing_ = nullptr;
    if (primary) listen(*primary);
    if (fallback) listen(*fallback);
    if (!adsStopped(engine())) {
      if (primary) {
        RequestInterstitial();
        RequestBanner();
        RequestRewardBasedVideo();
      }
      // Banners come from the first network alone, so the fallback loads just the two full-screen
      // formats.
      if (fallback) fallback->load(AdFormat::Interstitial), fallback->load(AdFormat::Rewarded);
    }
  }
  // Events run before the reward check. A first-network reward handled in frame 100 sets
  // rewardFrame_ to 101, so the check below fails now and passes in the next frame. They also run
  // before the banner decision, so an ad that closed in this batch no longer keeps the banner
  // hidden.
  events_.run();
  if (rewardFrame_ != 0 && engine().frameCount() >= rewardFrame_) deliverReward();
  // The banner belongs to the menu, and never over a full-screen ad.
  bool banner = bannerWanted_ && engine().activeSceneName() == "Menu" && !adShowing();
  // Applied again on every update while a banner is loaded, so a scene change or a full-screen ad
  // needs no hide call of its own.
  if (primary && primary->isLoaded(AdFormat::Banner)) {
    if (banner)
      primary->show(AdFormat::Banner);
    else
      primary->hide(AdFormat::Banner);
  }
}

void AdsIntilization::RequestInterstitial() {
  if (primary) primary->load(AdFormat::Interstitial);
}

// Looks again after the request, so a network that loads within the call counts as ready at once;
// otherwise the load serves a later call.
bool AdsIntilization::HasInterstialAvaible() {
  if (!primary) return false;
  if (!primary->isLoaded(AdFormat::Interstitial)) RequestInterstitial();
  return primary->isLoaded(AdFormat::Interstitial);
}

// Does not check that an ad is loaded: the caller asks HasInterstialAvaible first.
void AdsIntilization::ShowInterstialAd() {
  if (!primary) return;
  shown(*primary, AdFormat::Interstitial);
  RequestInterstitial();
}

void AdsIntilization::RequestBanner() {
  if (!primary) return;
  bannerWanted_ = true;
  primary->load(AdFormat::Banner);
}

// Only records the wish. update() does the showing, and only in the menu with no full-screen ad
// up.
void AdsIntilization::ShowBanner() { bannerWanted_ = true; }
void AdsIntilization::HideBanner() { bannerWanted_ = false; }
// Hides the banner at once as well, instead of leaving that to the next update().
void AdsIntilization::DestoryBanner() {
  bannerWanted_ = false;
  if (primary) primary->hide(AdFormat::Banner);
}

void AdsIntilization::RequestRewardBasedVideo() {
  if (primary) primary->load(AdFormat::Rewarded);
}

// Like HasInterstialAvaible, asking may start a load.
bool AdsIntilization::HasRewardedAvaiable() {
  if (!primary) return false;
  if (!primary->isLoaded(AdFormat::Rewarded)) RequestRewardBasedVideo();
  return primary->isLoaded(AdFormat::Rewarded);
}

void AdsIntilization::ShowRewardedAds() {
  if (!primary) return;
  shown(*primary, AdFormat::Rewarded);
  RequestRewardBasedVideo();
}

// Starts no load, unlike the first network's checks. The fallback is loaded when update() picks it
// up and again after each showFallback.
bool AdsIntilization::fallbackReady(AdFormat format) const { return fallback && fallback->isLoaded(format); }

void AdsIntilization::showFallback(AdFormat format) {
  if (!fallback) return;
  shown(*fallback, format);
  fallback->load(format);
}

// The game stands still under a full-screen ad, and takes up again as it was when the ad closes.
void AdsIntilization::shown(AdService& service, AdFormat format) {
  // A second ad is refused while one is up. Otherwise scaleBefore_ would take the 0 set for the
  // first ad, and closed() would leave the game frozen.
  if (showing_) return;
  showing_ = &service;
  showingFormat_ = format;
  earned_ = false;
  scaleBefore_ = engine().timeScale();
  engine().setTimeScale(0);
  service.show(format);
}

// Puts back the speed that shown() saved, so a game running at 0.5 returns to 0.5 and not to 1.
void AdsIntilization::closed() {
  showing_ = nullptr;
  engine().setTimeScale(scaleBefore_);
}

void AdsIntilization::onEvent(AdService& from, AdFormat format, AdEvent event, const std::string& message) {
  bool first = &from == primary;
  if (first) logFirstNetwork(format, event, message);
  // Only the full-screen ad now showing may change state. A banner event, or one from the other
  // network, is at most logged. A reward must be handled before its ad's Closed event, because
  // closed() clears showing_ and this test then fails.
  bool ours = &from == showing_ && format == showingFormat_;
  switch (event) {
    case AdEvent::Rewarded:
      if (!ours) return;
      // Read only for the "Ad Skipped" log below; the reward itself goes out through
      // deliverReward.
      earned_ = true;
      if (first) {
        rewardFrame_ = engine().frameCount() + 1;  // the reward message goes out next frame
      } else {
        logInfo("Ad Finished. Rewarding player...");
        deliverReward();
      }
      return;
    case AdEvent::Closed:
      if (!ours) return;
      if (!first && format == AdFormat::Rewarded && !earned_) logInfo("Ad Skipped");
      closed();
      return;
    case AdEvent::FailedToLoad:
      if (!ours) return;
      if (!first) logInfo("Ad failed");
      closed();
      return;
    default: return;
  }
}

void AdsIntilization::logFirstNetwork(AdFormat format, AdEvent event, const std::string& message) {
  std::string text = eventText(format, event);
  if (event == AdEvent::FailedToLoad) text += message;
  logInfo(text);
}

void AdsIntilization::deliverReward() {
  // Cleared even when the receiver is gone, so a pending reward is used up once and not tried
  // again each frame.
  rewardFrame_ = 0;
  if (GameObject* receiver = WatchVideo::callBackObject.get()) receiver->sendMessage("VideoWatches");
}

// Leaves a rewarded video running, so disabling an AdCaller's panel does not cut it short.
void AdsIntilization::closeInterstitial() {
  if (showing_ && showingFormat_ == AdFormat::Interstitial) showing_->hide(AdFormat::Interstitial);
}

// Only asks the network to end the ad. Time stays stopped until the resulting Closed event is
// handled in update().
void AdsIntilization::closeShowing() {
  if (showing_) showing_->hide(showingFormat_);
}

bool adOnScreen() { return AdsIntilization::_instance && AdsIntilization::_instance->adShowing(); }

void closeAdOnScreen() {
  if (AdsIntilization* ads = AdsIntilization::_instance.get()) ads->closeShowing();
}

void AdCaller::onEnable() { showInterstitial(true); }

void AdCaller::onDisable() {
  if (AdsIntilization* ads = AdsIntilization::_instance.get()) ads->closeInterstitial();
}

void AdCaller::callads() { showInterstitial(false); }

void WatchVideo::CallRewardedAd() {
  AdsIntilization* ads = AdsIntilization::_instance.get();
  if (!ads) return;
  if (adsStopped(ads->engine())) {
    // No ads on this device: there is nothing to watch, so the item opens as if it had been watched.
    if (GameObject* receiver = callBackObject.get()) receiver->sendMessage("VideoWatches");
    return;
  }
  if (!ads->primary && !ads->fallback) {
    logInfo("no advertising network: no rewarded video");
    return;
  }
  bool reachable = networkReachable();
  // One usable network is enough to go on; the toast appears only when both are missing or need a
  // connection that is not there.
  if (!usable(ads->primary, reachable) && !usable(ads->fallback, reachable)) {
    if (toast) toast("Sorry, Not Network Connection");
    return;
  }
  if (usable(ads->primary, reachable) && ads->HasRewardedAvaiable()) {
    std::string network = ads->primary->networkName();
    ads->ShowRewardedAds();
    reportEvent("Ads_Rewarded", network);
  } else if (usable(ads->fallback, reachable) && ads->fallbackReady(AdFormat::Rewarded)) {
    ads->showFallback(AdFormat::Rewarded);
    reportEvent("Ads_Rewarded", ads->fallback->networkName());
  }
}

void watchRewardedVideo(GameObject& receiver) {
  // Set before the call, because with ads stopped CallRewardedAd sends the reward message before
  // it returns.
  WatchVideo::callBackObject = &receiver;
  if (WatchVideo::instance) WatchVideo::instance->CallRewardedAd();
}

// Binds the message name that rewards are sent under, so this button's object can be the receiver.
RewardedVideoAdCaller::RewardedVideoAdCaller() { bind("VideoWatches", [this] { VideoWatches(); }); }

void RewardedVideoAdCaller::WatchRewardedVideo() {
  watchRewardedVideo(object());
  if (isunlock) selgb = selectedObject();
}

void RewardedVideoAdCaller::VideoWatches() {
  // The pressed item's lock overlay opens itself.
  if (isunlock && selgb) selgb->sendMessage("unlock");
}

}  // namespace qv
