/*
 * Service objects are built from bare named engine objects plus components: analytics on its own,
 * three ad components sharing "Ads", and the reminder through a separate call.
 */
#include "content/service_objects.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/reminder.h"

namespace qv {

void addServiceObjects(Engine& engine) {
  engine.create("Analytics").add<AnalyticsCaller>();
  GameObject& ads = engine.create("Ads");
  ads.add<AdsIds>();
  ads.add<AdsIntilization>();
  ads.add<WatchVideo>();
}

void addReminder(Engine& engine) { engine.create("Reminder").add<NotifactionCalling>(); }

}  // namespace qv
