#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"

namespace Korvane::Gushmore {

/// How install attribution starts.
struct AttributionOptions {
  std::string developerKey;
  std::string storeAppId;
  std::string appInviteLinkId;
  bool debug = false;
  bool forwardMetrics = false;
  bool suppressPaymentForwarding = false;
  float trackingAuthorizationSeconds = 0;
};

/// How the publisher's services start.
struct PublisherOptions {
  std::string appId;
  std::string appSecret;
  bool debug = false;
  bool testDevice = false;
  bool crashReports = false;
  bool locationTracking = false;
  bool gameCenterAutoStart = false;
  AttributionOptions attribution;
};

/// The publisher's services: the player's id and install attribution.
class PublisherServices {
 public:
  virtual ~PublisherServices() = default;

  virtual void Start(const PublisherOptions& options) = 0;
  virtual std::string GenerateUserId() = 0;
  virtual void SetUserId(std::string_view id) = 0;
  /// Sends an event to the attribution tracker; dropped before `Start`.
  virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Korvane::Gushmore
