#pragma once

#include <string>

#include "engine/content/data.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// The version of the terms. Raising any of its numbers asks every player for consent again.
class GdprConfig final : public DataAsset {
 public:
  void Declare(Fields& fields) override;
  std::string GetVersion() const;

 private:
  int _globalVersionIndex = 0;
  int _globalMajorIndex = 0;
  int _globalMinorIndex = 1;
};

}  // namespace Korvane::Gushmore
