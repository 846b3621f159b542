/*
 * Draws the game's own ad cards and banner as overlay canvases under a host object and reports
 * their progress through one listener. A host must be attached before a load succeeds; a load then
 * sets a flag at once, and showing a card spends that flag. The service builds the objects, while
 * a clock component on the card's panel counts real time each frame and calls back into the
 * service when the count or the card's stay ends. A card leaves either at once, by a button or a
 * hide, or by itself, turning into an unseen sheet for half a second.
 */
#include "content/house_ads.h"

#include <cmath>

#include "content/ui_parts.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qv {

namespace {

constexpr Color kDim{0, 0, 0, 0.72f};
constexpr Color kCardColor{0.1f, 0.12f, 0.2f, 1};
constexpr Color kGold{1, 0.85f, 0.2f, 1};
constexpr Color kCloseColor{0.3f, 0.3f, 0.38f, 1};
constexpr Color kContinueColor{0.2f, 0.65f, 0.25f, 1};
// Over every other canvas of the game.
constexpr int kCardOrder = 100;

GameObject& overlayCanvas(Engine& engine, const char* name, GameObject& host) {
  GameObject& root = engine.create(name, &host);
  auto& canvas = root.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = kCardOrder;
  canvas.fitInside = true;
  stretch(root);
  return root;
}

// Does nothing for a null button or one without a child named "Text", so callers need no check of
// their own.
void setCaption(GameObject* button, const std::string& caption) {
  if (!button) return;
  if (GameObject* text = button->findInChildren("Text")) setText(*text, caption);
}

}  // namespace

const std::vector<std::string>& houseTips() {
  static const std::vector<std::string> tips{
      "Flick the stick and let it spring back for a power hit.",
      "Hold the stick up for a moment to jump high.",
      "Hold the stick down to raise your shield.",
      "A fall onto the kill zone ends the fight at once.",
      "Head hits take the most life.",
      "Tap a lock to watch a short card and open the item.",
      "Two players? Each takes one half of the screen.",
      "Survival: every enemy knocked down counts.",
  };
  return tips;
}

const std::vector<std::string>& bannerLines() {
  static const std::vector<std::string> lines{
      "TIP: flick and let go for a power hit",
      "TIP: locked hats open with a short card",
      "TIP: hold the stick down for a shield",
  };
  return lines;
}

void HouseAdService::attach(GameObject& host) {
  // A new run (or engine) draws afresh: the old card and banner went with their objects.
  if (host_.get() != &host) card_.reset(), banner_.reset();
  host_ = &host;
}

void HouseAdService::tell(AdFormat format, AdEvent event, const std::string& message) {
  if (listener_) listener_(format, event, message);
}

void HouseAdService::load(AdFormat format) {
  if (!host_) {
    tell(format, AdEvent::FailedToLoad, "no place to draw the house ads");
    return;
  }
  // Set before the listener hears Loaded, so a listener may call show from inside that event.
  loaded_[index(format)] = true;
  tell(format, AdEvent::Loaded);
  if (format == AdFormat::Banner) show(AdFormat::Banner);
}

void HouseAdService::show(AdFormat format) {
  // Returns without an event: a caller that needs to know must ask isLoaded first.
  if (!loaded_[index(format)] || !host_) return;
  if (format == AdFormat::Banner) {
    if (!banner_) buildBanner();
    banner_->setActive(true);
    return;
  }
  // Leaves before the flag is spent, so the refused format stays loaded and can be shown once the
  // present card has gone.
  if (card_) return;  // one card at a time
  loaded_[index(format)] = false;
  cardFormat_ = format;
  // The card exists before Opening is told, so card() already answers inside the listener.
  buildCard(format);
  tell(format, AdEvent::Opening);
  if (format == AdFormat::Rewarded) tell(format, AdEvent::Started);
}

void HouseAdService::hide(AdFormat format) {
  if (format == AdFormat::Banner) {
    // The banner is only switched off. It keeps its loaded flag, its objects and the line it drew,
    // so the next show brings back the same tip.
    if (banner_) banner_->setActive(false);
    return;
  }
  // A hide for the other card format leaves the present card up.
  if (card_ && cardFormat_ == format) closeCard();
}

// The card stays up after this; Closed follows separately. A reward card closed during its count
// sends Closed without Rewarded, so the reward must hang on this event and not on Closed.
void HouseAdService::countdownOver() { tell(AdFormat::Rewarded, AdEvent::Rewarded); }

void HouseAdService::closeCard() {
  if (!card_) return;
  card_->engine().destroy(card_.get());
  // Cleared before Closed is told, so the listener can show a new card from inside that event.
  card_.reset();
  tell(cardFormat_, AdEvent::Closed);
}

namespace {

// What is left of a card that went by itself: unseen, it stops taps until its time is up.
class TapGuard final : public Behaviour {
 public:
  const char* typeName() const override { return "TapGuard"; }
  // Runs on unscaled time, so the sheet also goes while the game is paused. Its object is the old
  // card's root, and the whole card is destroyed with it.
  void update() override {
    left -= engine().unscaledDeltaTime();
    if (left <= 0) engine().destroy(&object());
  }
  float left = HouseAdService::kTapGuardSeconds;
};

}  // namespace

void HouseAdService::closeCardByItself() {
  if (!card_) return;
  GameObject& guard = *card_;
  guard.setName("Ad Tap Guard");
  guard.visit([](GameObject& o) {
    for (auto& c : o.components()) {
      // Image has to be tested before Graphic: images are made transparent but stay in place to
      // catch taps, while the other graphics are hidden.
      if (auto* image = dynamic_cast<Image*>(c.get())) {
        image->setColor({0, 0, 0, 0});
        image->outline.on = false;
      } else if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
        graphic->shown = false;
      } else if (auto* button = dynamic_cast<Button*>(c.get())) {
        button->interactable = false;
      } else if (auto* card = dynamic_cast<HouseAdCard*>(c.get())) {
        // Stops the old clock. Its time is already up, so with the service still set it would ask
        // for a close again on the next frame and could take down a new card shown meanwhile.
        card->service = nullptr;
      }
    }
  });
  guard.add<TapGuard>();
  card_.reset();
  tell(cardFormat_, AdEvent::Closed);
}

void HouseAdService::buildCard(AdFormat format) {
  GameObject& root = overlayCanvas(host_->engine(), "Ad Card", *host_);
  card_ = &root;
  if (format == AdFormat::Rewarded)
    buildRewardCard(root);
  else
    buildTipCard(root);
}

namespace {

// The list must not be empty, since one of its lines is returned by index.
const std::string& drawn(const std::vector<std::string>& lines) {
  return lines[static_cast<size_t>(gameRandom().range(0, static_cast<int>(lines.size())))];
}

}  // namespace

// The reward card holds the whole screen: the player asked for it, and nothing under it is pressed
// through it (a tap on the dim sheet closes it, as its button does).
void HouseAdService::buildRewardCard(GameObject& root) {
  Engine& engine = root.engine();
  auto* service = this;
  GameObject& dim = engine.create("Ad Dim", &root);
  stretch(dim);
  dim.add<Image>(kDim);
  dim.add<Button>([service] { service->closeCard(); });

  GameObject& card = uiObject(engine, "Ad Panel", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 600});
  card.add<Image>(kCardColor, rounded(36)).outline = {true, kGold, 5};
  popsIn(card, 0.3f);
  uiLabel(engine, "Ad Title", &card, {0.5f, 1}, {0, -70}, {1000, 80}, "Reward card", 60).get<Text>()->setColor(kGold);
  GameObject& close = uiButton(engine, "Ad Close", card, {0, -210}, {420, 110}, "CLOSE", kCloseColor,
                               [service] { service->closeCard(); }, 44);
  auto& clock = card.add<HouseAdCard>();
  clock.service = this;
  // Starts the clock in its counting branch. Left alone, the card lasts 5 seconds of count and 4
  // more after it, 9 in all.
  clock.counting = true;
  clock.closeCaption = &close;
  clock.countText = &uiLabel(engine, "Ad Countdown", &card, {0.5f, 0.5f}, {0, 95}, {1000, 90},
                             "Reward in " + std::to_string(static_cast<int>(kRewardedSeconds)), 52);
  clock.hint = &uiLabel(engine, "Ad Text", &card, {0.5f, 0.5f}, {0, 15}, {1040, 60},
                        "Watch to the end to earn it: closing early earns nothing.", 30);
  GameObject& bar = uiObject(engine, "Ad Progress", &card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {820, 34});
  clock.progress = &bar.add<Slider>(kGold, Color{1, 1, 1, 0.15f});
  clock.progress->setValue(0);
}

// A tip comes up with a panel of the game's own (the end of a fight): it takes a strip along the
// bottom, clear of the panel and its buttons, and stops no touch beside it.
void HouseAdService::buildTipCard(GameObject& root) {
  Engine& engine = root.engine();
  auto* service = this;
  GameObject& card = uiObject(engine, "Ad Panel", &root, {0.5f, 0}, {0.5f, 0}, {0, 18}, {1300, 150});
  card.add<Image>(kCardColor, rounded(30)).outline = {true, kGold, 4};
  popsIn(card, 0.3f);
  GameObject& title = uiObject(engine, "Ad Title", &card, {0, 0.5f}, {0, 0.5f}, {30, 32}, {900, 56});
  auto& heading = title.add<Text>("Quorvane tip", 36, kGold);
  heading.style = TextStyle::Bold;
  heading.align = {HAlign::Left, VAlign::Middle};
  GameObject& text = uiObject(engine, "Ad Text", &card, {0, 0.5f}, {0, 0.5f}, {30, -28}, {960, 56});
  auto& words = text.add<Text>(drawn(houseTips()), 30, Color{1, 1, 1, 1});
  words.style = TextStyle::Bold;
  words.align = {HAlign::Left, VAlign::Middle};
  GameObject& close = uiButton(engine, "Ad Close", card, {0, 0}, {240, 96}, "CLOSE", kCloseColor,
                               [service] { service->closeCard(); }, 36);
  auto* rect = close.get<RectTransform>();
  // Pins the button to the card's right edge. On a card 1300 wide it spans 1032 to 1272 from the
  // left, clear of the tip text, which runs from 30 to 990.
  rect->anchorMin = rect->anchorMax = {1, 0.5f};
  rect->pivot = {1, 0.5f};
  rect->anchoredPosition = {-28, 0};
  // Counting stays false, so the clock goes straight to its closing time of 8 seconds.
  card.add<HouseAdCard>().service = this;
}

void HouseAdService::buildBanner() {
  Engine& engine = host_->engine();
  GameObject& root = overlayCanvas(engine, "Ad Banner", *host_);
  // Over the world, under every canvas of the game; in the top strip, clear of the corner buttons. It
  // takes no touch.
  root.get<Canvas>()->sortingOrder = 1;
  GameObject& strip = uiObject(engine, "Banner Strip", &root, {0.5f, 1}, {0.5f, 1}, {140, -14}, {520, 54});
  strip.add<Image>(Color{0.1f, 0.12f, 0.2f, 0.85f}, rounded(18)).raycastTarget = false;
  uiLabel(engine, "Banner Text", &strip, {0.5f, 0.5f}, {0, 0}, {500, 50}, drawn(bannerLines()), 22);
  banner_ = &root;
}

void HouseAdCard::update() {
  if (!service) return;
  // Serves both a tip from its first frame and a reward card after its count; only the starting
  // value of closeIn differs.
  if (!counting) {
    closeIn -= engine().unscaledDeltaTime();
    if (closeIn <= 0) service->closeCardByItself();
    return;
  }
  secondsLeft -= engine().unscaledDeltaTime();
  // Fills from 0 to 1: with 3 of 5 seconds left it stands at 0.4. The clamp keeps a long last
  // frame from pushing it past 1.
  if (progress) progress->setValue(1 - std::max(0.0f, secondsLeft) / HouseAdService::kRewardedSeconds);
  if (secondsLeft > 0) {
    // Rounded up, so 4.2 seconds left reads 5 and the text never shows 0 before the reward.
    if (countText) setText(*countText, "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    return;
  }
  // Cleared first, so the reward is told once per card.
  counting = false;
  closeIn = HouseAdService::kAfterRewardSeconds;
  if (countText) setText(*countText, "Reward earned!");
  if (hint) setText(*hint, "");
  setCaption(closeCaption.get(), "CONTINUE");
  if (closeCaption)
    if (auto* image = closeCaption->get<Image>()) image->setColor(kContinueColor);
  // Comes last, when the card's own state is settled, because the listener may close the card from
  // inside this call.
  service->countdownOver();
}

}  // namespace qv
