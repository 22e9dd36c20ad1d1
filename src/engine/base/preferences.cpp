#include "engine/base/preferences.h"

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct PreferenceState {
  PreferenceStore* store = nullptr;
  PreferenceValues values;
  bool changed = false;
};

PreferenceState& State() { return Statics::Get<PreferenceState>(); }

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto value = Preferences::Find(key);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

void Set(const std::string& key, const PreferenceValue& value) {
  if (Preferences::Find(key) == value) return;
  State().values[key] = value;
  State().changed = true;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

// A whole number in a hand-edited file serves as a fraction too.
float Preferences::GetFloat(const std::string& key, float fallback) {
  const auto value = Find(key);
  return value && std::holds_alternative<int>(*value) ? static_cast<float>(std::get<int>(*value)) : Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

std::optional<PreferenceValue> Preferences::Find(const std::string& key) {
  const auto found = State().values.find(key);
  return found == State().values.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void Preferences::DeleteKey(const std::string& key) { State().changed |= State().values.erase(key) > 0; }

void Preferences::DeleteAll() {
  State().values.clear();
  State().changed = true;
}

void Preferences::Save() {
  PreferenceState& state = State();
  if (state.changed && state.store != nullptr) state.changed = !state.store->Write(state.values);
}

void Preferences::SetStore(PreferenceStore* store) { State() = {store, store->Read(), false}; }

}  // namespace Korvane::Gushmore
