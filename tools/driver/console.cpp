/*
 * Turns lines of text into calls on the game driver and answers with a line of JSON for each. The
 * first word picks a command from a table, which holds the permitted number of further words and
 * the function to run. Handlers add their findings to the answer and throw on bad input; the loop
 * turns the exception into a failed answer and reads on. Errors logged meanwhile go into the
 * answer of the command during which they arose.
 */
#include "driver/console.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <istream>
#include <map>
#include <ostream>

#include "core/boot/context.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "platform/preferences/json_preferences.h"

namespace Korvane::Gushmore {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  std::size_t Count() const { return _words.size(); }
  // A missing word throws from at(), which the console reports like other failures.
  const std::string& Word(std::size_t index) const { return _words.at(index); }
  /// Names may hold spaces.
  std::string Text() const { return Join(_words, " "); }
  // Tells a tap on a place from a tap on a name: "120 300" is a point, while "Level 2" is not.
  bool IsPoint() const { return Count() == 2 && ParseNumber(Word(0)) && ParseNumber(Word(1)); }

  double Number(std::size_t index) const {
    constexpr double kLargest = 1e12;
    const auto number = ParseNumber(Word(index));
    // Written as a negated comparison so that NaN is refused as well, since it compares false with
    // everything.
    if (!number || !(std::abs(*number) <= kLargest))
      throw DriverError(Format("'{}' is not a usable number", Word(index)));
    return *number;
  }
  Vec2 Point(std::size_t index) const {
    return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
  }
  // The finger may be left out of a command and is then 0.
  int Finger(std::size_t index) const { return index < Count() ? Saturate<int>(Number(index)) : 0; }

 private:
  std::vector<std::string> _words;
};

// 12.34 becomes 123.4, then 123, then 12.3. The result is a double because a float would show its
// rounding error in the JSON, as in 12.300000190734863.
double Tenths(float value) { return std::round(value * 10.0) / 10; }
Json ToJson(Vec2 point) { return {Tenths(point.x), Tenths(point.y)}; }
// Written as left, top or bottom edge by the smaller y, width and height: corners (10, 20) and
// (110, 70) give [10, 20, 100, 50].
Json ToJson(const Rect& rect) {
  return {Tenths(rect.min.x), Tenths(rect.min.y), Tenths(rect.Size().x), Tenths(rect.Size().y)};
}

template <class... Types>
Json ToJson(const std::variant<Types...>& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Describes what a player could see and reach now. The arrays are set before they are filled, so
// they are present even when empty, and a text has a term in the answer just when it is not empty.
// The point under "at" is the one that a tap by name presses.
void Look(Driver& driver, const Arguments&, Json& answer) {
  answer["scene"] = driver.SceneName();
  answer["dialogs"] = driver.Dialogs();
  answer["objects"] = Scenes::CountObjects();
  answer["texts"] = Json::array();
  for (const VisibleText& text : Inspector::Texts()) {
    Json entry = {{"text", text.text}, {"path", text.path}, {"rect", ToJson(text.rect)}, {"overflows", text.overflows}};
    if (!text.term.empty()) entry["term"] = text.term;
    answer["texts"].push_back(entry);
  }
  answer["controls"] = Json::array();
  for (const ReachableControl& control : Inspector::Controls()) {
    answer["controls"].push_back({{"path", control.path},
                                  {"components", control.components},
                                  {"rect", ToJson(control.rect)},
                                  {"at", ToJson(control.at)}});
  }
}

/// Whether the class has this name, or derives from one that has.
bool IsOfClass(const std::type_info& type, const std::string& name) {
  // Walks up the type information that the Itanium C++ ABI keeps for classes. A class with one
  // plain base has a different record from one with several or virtual bases, and a class without
  // bases matches neither cast, which ends the search with false.
  if (TypeNameOf(type) == name) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return IsOfClass(*single->__base_type, name);
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  // The ABI declares the base list as an array of one, but the stated number of entries follows in
  // memory, hence the span.
  return multiple != nullptr && std::ranges::any_of(std::span(&multiple->__base_info[0], multiple->__base_count),
                                                    [&](const abi::__base_class_type_info& base) {
                                                      return IsOfClass(*base.__base_type, name);
                                                    });
}

// Lists the components of the named class and of classes derived from it, each with its object's
// path, its place in pixels and its plain fields. No match leaves an empty array, not a failure.
void Find(Driver&, const Arguments& arguments, Json& answer) {
  answer["objects"] = Json::array();
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    if (!IsOfClass(typeid(*component), arguments.Word(0))) continue;
    Json fields = Json::object();
    for (const auto& [name, value] : Fields::Of(*component).PlainValues()) fields[name] = ToJson(value);
    const Object& object = *component->GetObject();
    answer["objects"].push_back(
        {{"path", object.Path()}, {"rect", ToJson(Inspector::PixelRect(object))}, {"fields", fields}});
  }
}

// Looks the key up in the saved game and in the preferences. All four fields appear in the answer,
// with null where nothing is stored or no save is open.
void Get(Driver&, const Arguments& arguments, Json& answer) {
  const std::string key = arguments.Text();
  const auto saved = [&](SaveTable table) {
    const SaveRecord* record = Context::IsSaveOpen() ? Context::DataHelper().Get(table, key) : nullptr;
    return record == nullptr ? Json() : ToJson(record->value);
  };
  answer["long"] = saved(SaveTable::HashedLong);
  // The plain table is asked when the hashed one has no such key, so a key in both shows its
  // hashed value.
  if (answer["long"].is_null()) answer["long"] = saved(SaveTable::PrefLong);
  answer["double"] = saved(SaveTable::HashedDouble);
  answer["string"] = saved(SaveTable::HashedString);
  const auto preference = Preferences::Find(key);
  answer["preference"] = preference ? Json(ToJson(*preference)) : Json();
}

void Until(Driver& driver, const Arguments& arguments, Json&) {
  if (arguments.Word(0) == "scene") return driver.UntilScene(arguments.Word(1));
  if (arguments.Word(0) == "dialog") return driver.UntilDialog(arguments.Word(1));
  if (arguments.Word(0) != "control") throw DriverError("until takes scene, dialog or control");
  // Waits until the control can be tapped, not merely until it exists. A wait that runs out
  // throws, and the command fails.
  driver.WaitUntil([&] { return driver.CanTap(arguments.Word(1)); }, "the control " + arguments.Word(1));
}

void Tap(Driver& driver, const Arguments& arguments, Json&) {
  if (arguments.IsPoint()) return driver.Tap(arguments.Point(0));
  driver.Tap(arguments.Text());
}

void Shot(Driver& driver, const Arguments& arguments, Json&) {
  constexpr std::string_view kHalf = " half";
  const std::string text = arguments.Text();
  if (text.ends_with(kHalf)) return driver.Shot(text.substr(0, text.size() - kHalf.size()), 0.5F);
  driver.Shot(text);
}

// Both bounds are inclusive and leave out the command's own name.
struct Command {
  std::size_t fewestWords;
  std::size_t mostWords;
  void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

// Lifts the upper bound, for commands whose argument is a name that may hold spaces.
constexpr std::size_t kAny = SIZE_MAX;

// clang-format off
const std::map<std::string, Command> kCommands = {
    {"wait",    {1, 1,    [](auto& driver, auto& words, auto&) { driver.Wait(words.Number(0)); }}},
    {"until",   {2, 2,    Until}},
    {"tap",     {1, kAny, Tap}},
    {"down",    {2, 3,    [](auto& driver, auto& words, auto&) { driver.Down(words.Point(0), words.Finger(2)); }}},
    {"move",    {2, 3,    [](auto& driver, auto& words, auto&) { driver.Move(words.Point(0), words.Finger(2)); }}},
    {"up",      {0, 1,    [](auto& driver, auto& words, auto&) { driver.Up(words.Finger(0)); }}},
    {"drag",    {5, 5,    [](auto& driver, auto& words, auto&) {
                            // Start, end and duration: "drag 100 200 100 600 0.5" moves from (100,
                            // 200) to (100, 600) in half a second.
                            driver.Drag(words.Point(0), words.Point(2), words.Number(4)); }}},
    {"wheel",   {3, 3,    [](auto& driver, auto& words, auto&) { driver.Wheel(words.Point(0), words.Number(2)); }}},
    {"shake",   {0, 0,    [](auto& driver, auto&, auto&) { driver.Shake(); }}},
    {"back",    {0, 0,    [](auto& driver, auto&, auto&) { driver.Back(); }}},
    {"skip",    {1, 1,    [](auto& driver, auto& words, auto&) { driver.Skip(words.Number(0)); }}},
    {"away",    {1, 1,    [](auto& driver, auto& words, auto&) { driver.Away(words.Number(0)); }}},
    {"restart", {0, 0,    [](auto& driver, auto&, auto&) { driver.Relaunch(); }}},
    {"scene",   {1, 1,    [](auto& driver, auto& words, auto&) { driver.LoadScene(words.Word(0)); }}},
    {"look",    {0, 0,    Look}},
    {"find",    {1, 1,    Find}},
    {"get",     {1, kAny, Get}},
    {"shot",    {1, kAny, Shot}},
    {"quit",    {0, 0,    [](auto& driver, auto&, auto&) { driver.Quit(); }}},
};
// clang-format on

void Run(Driver& driver, const std::vector<std::string>& words, Json& answer) {
  // Expects at least one word, which the console ensures by skipping blank lines.
  const std::string& name = words.front();
  const auto found = kCommands.find(name);
  if (found == kCommands.end()) throw DriverError(Format("there is no command '{}'", name));
  const Command& command = found->second;
  const Arguments arguments({words.begin() + 1, words.end()});
  // Checked before the call, so handlers can read their required words without counting them.
  if (arguments.Count() < command.fewestWords || arguments.Count() > command.mostWords) {
    throw DriverError(Format("wrong number of arguments for '{}'", name));
  }
  // Once the game is gone, a restart can still bring it back, and quit must still end the session.
  if (!driver.IsRunning() && name != "quit" && name != "restart") throw DriverError("the game has quit");
  command.run(driver, arguments, answer);
}

}  // namespace

bool RunConsole(Driver& driver, std::istream& commands, std::ostream& answers) {
  bool clean = true;
  for (std::string line; std::getline(commands, line);) {
    const std::vector<std::string> words = Split(line);
    if (words.empty()) continue;
    Json answer = {{"ok", true}};
    try {
      Run(driver, words, answer);
    } catch (const std::exception& failure) {
      // The whole answer is replaced, so fields that were filled in before the failure do not
      // show.
      answer = {{"ok", false}, {"why", failure.what()}};
    }
    // Other commands than quit can end the game too, so the reader is told whenever it is not
    // running.
    if (!driver.IsRunning()) answer["quit"] = true;
    answer["errors"] = Log::TakeErrors();
    clean &= answer["ok"] == true && answer["errors"].empty();
    // Text that is not valid UTF-8 is replaced, because dump would otherwise throw outside the try
    // block. The flush of endl matters to a program that waits for the answer before it sends the
    // next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // The line must be quit and nothing else. "quit now" fails on its number of arguments and the
    // session goes on.
    if (words == std::vector<std::string>{"quit"}) break;
  }
  // Quits before the errors are taken a last time, so that those logged while closing count as
  // well.
  driver.Quit();
  return Log::TakeErrors().empty() && clean;
}

}  // namespace Korvane::Gushmore
