/*
 * Checks the shipped content against the game in both directions: what is shipped must be
 * mentioned somewhere, and what the code asks for must exist. Mentions starts from the quoted
 * texts of the sources and from the scenes, then follows the data files and templates they name
 * until nothing new turns up. The second test instead takes the literals one by one and looks them
 * up by the function they are passed to. Both rest on the text scan behind Sources, so each has a
 * guard against a scan that found too little.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "content/sources.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "extraction/upgrades/location_upgrades_container.h"
#include "extraction/upgrades/machine_upgrades_container.h"
#include "locations/table/location_info_setup.h"
#include "locations/table/locations_container.h"
#include "progression/tasks/tasks_container.h"
#include "progression/tutorial_goals/tutor_container.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

using Names = std::set<std::string>;

/// Finished pieces that no screen shows at present.
const Names kSpareTemplates = {"dialogs/alternative_choose",
                               "dialogs/choose_count_dialog",
                               "dialogs/rent_dialog",
                               "extraction/flying_ruby",
                               "holidays/prize",
                               "machines/styles/two_fingers",
                               "tasks/goal_button"};

/// General-purpose components that no scene needs at present.
const Names kSpareComponents = {
    "CrossToggleButton", "CustomButton",  "CustomSlider",         "GameScalingObject",
    "IslandRemover",     "ItemsSlider",   "ObjectResizerOnClick", "ScaleChildrenTouchButton",
    "SettingsOpener",    "SwipeDetector", "TestResize",           "TimerScaler",
    "Tint2DButton",      "TypedListView", "UpgradeViewHelper",
};

/// In use as a base class, or added by code.
const Names kComponentsOfTheCode = {"ChooseCountView", "Dialog", "TutorialDublicateButton"};

/// A task's or a tutorial goal's text goes by its member's name.
Names TaskTerms() {
  Names terms;
  for (const TaskQueue& queue : TasksContainer::GetAll()) terms.insert(EnumName(queue.Type()));
  for (const TaskType goal : EnumValues<TaskType>()) {
    // Tutorial goals are a subset of the task types, so the enum is filtered by what the container
    // knows.
    if (TutorContainer::Contains(goal)) terms.insert(EnumName(goal));
  }
  return terms;
}

/// Every name that the code mentions, and then whatever the scenes, templates and data so reached mention.
class Mentions final {
 public:
  // Seeding with the spare templates makes FollowFiles read them too, so the art and terms they
  // use do not count as unused. The order matters: the file search comes last because it starts
  // from the names gathered before it.
  Mentions() : _names(kSpareTemplates) {
    for (const SourceLiteral& literal : Sources::Get().literals) {
      AddWords(literal.text);
      // Code below platform/ leaves that folder out of its literals, so the name is entered both
      // bare and with the prefix.
      if (literal.file.starts_with("platform/")) _names.insert("platform/" + literal.text);
    }
    AddComposedNames();
    for (const std::string& scene : Content::List("scenes")) {
      // The raw file yields attribute words, while the blueprint also yields component names,
      // which only that overload of Add records.
      Add(Content::Read("scenes/" + scene + ".xml"));
      Add(Blueprint::OfScene(scene));
    }
    for (const std::string& file : Content::List("texts")) {
      for (const Element& text : Content::Read("texts/" + file + ".xml").children) {
        // Ordinary text is left out, or any word in a sentence could pass for the name of a file.
        // Only texts that embed a sprite are split into words.
        if (text.Value("en").find("sprite=") != std::string::npos) AddWords(text.Value("en"));
      }
    }
    FollowFiles();
  }

  bool Has(const std::string& name) const { return _names.contains(name); }
  bool HasComponent(const std::string& name) const { return _components.contains(name); }

 private:
  // Covers names that do not stand in the sources as whole literals: upgrade icons and keys,
  // location names and task terms come from the objects that compose them.
  void AddComposedNames() {
    const auto add = [this](const UpgradeInfoSetup& info) {
      _names.insert({info.icon.Name(), info.nameKey, info.descriptionKey});
    };
    for (const auto& upgrade : LocationUpgradesContainer::GetAll()) add(UpgradeInfoSetup::Of(upgrade.type));
    for (const auto& upgrade : MachineUpgradesContainer::GetAll()) add(UpgradeInfoSetup::Of(upgrade.type));
    for (const auto& location : LocationsContainer::GetAll()) _names.insert(LocationInfoSetup{location.type}.NameKey());
    _names.merge(TaskTerms());
  }

  void FollowFiles() {
    Names read;
    const auto firstReached = [&](const std::string& folder, const std::string& name) {
      const std::string path = folder + "/" + name + ".xml";
      // The name is tested first so that a file not yet reached stays out of the read set and can
      // be tried again in a later pass. A file already read is skipped, which also keeps templates
      // that mention each other from looping.
      if (!Has(name) || !read.insert(path).second) return false;
      Add(Content::Read(path));
      return true;
    };
    const auto data = Content::List("data");
    const auto templates = Content::List("templates");
    // Repeats until a pass adds no name. If a template late in the list mentions an earlier one,
    // the earlier one is only read in the next pass.
    for (std::size_t known = 0; known != _names.size();) {
      known = _names.size();
      for (const std::string& name : data) firstReached("data", name);
      for (const std::string& name : templates) {
        if (firstReached("templates", name)) Add(Blueprint::OfTemplate(name));
      }
    }
  }

  void AddWords(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
      // Without a separator the search returns npos, which min turns into the end of the text. So
      // "sprite=icons/oil" gives "sprite" and "icons/oil". Neighbouring separators add an empty
      // word, which does no harm as it names no file.
      const std::size_t end = std::min(text.find_first_of(" =[]<>", start), text.size());
      _names.insert(text.substr(start, end - start));
      start = end + 1;
    }
  }

  void Add(const Element& element) {
    for (const Attribute& attribute : element.attributes) {
      // Attributes of an object element, such as its name, only label it; counting them would let
      // an object called like a picture keep that picture in use.
      if (element.name != "object") AddWords(attribute.value);
    }
    for (const Element& child : element.children) Add(child);
  }

  void Add(const Blueprint& object) {
    for (const Element& component : object.components) {
      _components.insert(component.name);
      Add(component);
    }
    for (const Blueprint& child : object.children) Add(child);
  }

  Names _names;
  Names _components;
};

/// The names below a folder of the built content, without their endings.
Names FilesIn(const std::string& folder) {
  Names names;
  const std::filesystem::path root = Content::Root() / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // The path below the root loses its last ending, so a file a/b.xml becomes "a/b", the form in
    // which content is named elsewhere.
    if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).replace_extension());
  }
  return names;
}

Names Terms() {
  Names terms;
  for (const std::string& file : Content::List("texts")) {
    for (const Element& text : Content::Read("texts/" + file + ".xml").children) terms.insert(text.Value("term"));
  }
  return terms;
}

class ContentUse : public EngineTest {};

TEST_F(ContentUse, EveryComponentStandsSomewhereAndNothingIsShippedForNothing) {
  const Mentions used;
  for (const char* folder : {"art", "data", "sounds", "templates"}) {
    for (const std::string& name : FilesIn(folder)) EXPECT_TRUE(used.Has(name)) << "unused: " << folder << "/" << name;
  }
  for (const std::string& term : Terms()) EXPECT_TRUE(used.Has(term)) << "unused term: " << term;

  // With no components from the scan, the loop below would skip every name and pass without having
  // checked anything.
  ASSERT_FALSE(Sources::Get().components.empty());
  for (const std::string& name : Registry<Component>::Names()) {
    if (!Sources::Get().components.contains(name) || kComponentsOfTheCode.contains(name)) continue;
    // The two flags must differ: a component that is neither placed nor spare fails, and so does a
    // spare one that has since been placed and should leave the list.
    EXPECT_NE(used.HasComponent(name), kSpareComponents.contains(name)) << name << " must be either placed or spare";
  }
}

TEST_F(ContentUse, WhateverTheCodeAsksForExists) {
  const Names terms = Terms();
  const Names sounds = FilesIn("sounds");
  const Names templates = FilesIn("templates");
  const std::map<std::string, const Names*> askedOf = {{"Translate", &terms},
                                                       {"SetTerm", &terms},
                                                       {"Term", &terms},
                                                       {"ShowToast", &terms},
                                                       {"SetTitle", &terms},
                                                       {"SetMessage", &terms},
                                                       {"ShowOneButtonDialog", &terms},
                                                       {"ShowTwoButtonsDialog", &terms},
                                                       {"PlaySound", &sounds},
                                                       {"Template", &templates}};

  std::set<const Names*> checked;
  for (const auto& [text, call, file] : Sources::Get().literals) {
    // A literal ending in a slash or underscore is completed at run time, so it cannot be looked
    // up as it stands.
    const bool isPrefix = text.ends_with('/') || text.ends_with('_');
    const Names* names = text.starts_with("dialogs/") ? &templates : nullptr;
    // The called function outweighs the "dialogs/" rule. Literals that match neither are left
    // alone, since nothing tells which set they belong to.
    if (askedOf.contains(call)) names = askedOf.at(call);
    if (isPrefix || names == nullptr) continue;
    EXPECT_TRUE(names->contains(text)) << file << " asks for " << text;
    checked.insert(names);
  }
  // One for each of terms, sounds and templates. If the scan stopped recognising calls, no lookup
  // would fail, but a set would be missing here.
  EXPECT_EQ(checked.size(), 3U) << "the sources were not understood";

  for (const std::string& term : TaskTerms()) EXPECT_TRUE(terms.contains(term)) << "no text for " << term;
}

}  // namespace
}  // namespace Korvane::Gushmore
