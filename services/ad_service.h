// What the game asks of an advertising network, and what the network tells it back. The game holds
// two of them, the second a fallback for when the first has nothing loaded (services/ads.h); the one
// on this machine is the house-ads service (content/house_ads.h).
#pragma once

#include <functional>
#include <string>

namespace qv {

enum class AdFormat { Banner, Interstitial, Rewarded };

// A network's events for one of its ads. `Rewarded` means the player watched a rewarded video to the
// end; a video closed without it earns nothing.
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

class AdService {
 public:
  // May be called on any thread: the game queues it onto its own.
  using Listener = std::function<void(AdFormat format, AdEvent event, const std::string& message)>;

  virtual ~AdService() = default;
  // The object under which a network that draws its own ads draws them (kept across scenes).
  virtual void attach(class GameObject& /*host*/) {}
  // The fixed text that names the network in the analytics events.
  virtual const char* networkName() const = 0;
  // Whether its ads come over the network (no network: rewarded videos are refused with a toast).
  virtual bool needsNetwork() const = 0;
  virtual void setListener(Listener listener) = 0;
  // Starts loading one ad of the format; `Loaded` or `FailedToLoad` follows. A banner is shown as soon
  // as it has loaded.
  virtual void load(AdFormat format) = 0;
  virtual bool isLoaded(AdFormat format) const = 0;
  // Shows the loaded ad full screen (interstitials, rewarded videos) or shows the banner again.
  virtual void show(AdFormat format) = 0;
  // Hides the banner (and ends a full-screen ad early, as its close button would).
  virtual void hide(AdFormat format) = 0;
};

// The two networks of this run, owned by the host (none in a bare engine: no ad ever shows). The
// advertising behaviour picks up networks plugged in at any time.
void setAdNetworks(AdService* primary, AdService* fallback);
AdService* primaryAdNetwork();
AdService* fallbackAdNetwork();

}  // namespace qv
