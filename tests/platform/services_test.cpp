/*
 * Runs the desktop services against a temporary folder, a frame queue that the test pumps by hand
 * and a launcher that only records commands. Cloud results travel through the queue, so they
 * arrive when it is pumped and not inside the call. Links and notifications end in the recorded
 * commands, while refusals are checked through the warnings logged during a call. The voice mixer
 * at the end is heard through a speaker that remembers its last orders.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "engine/base/strings.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/voice_mixer.h"
#include "platform/cloud/folder_cloud.h"
#include "platform/files/file_descriptor.h"
#include "platform/files/files.h"
#include "platform/links/desktop_links.h"
#include "platform/links/link_settings.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/store/desktop_store.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PlatformServicesTest : public testing::Test {
 protected:
  // The result must not arrive inside the call but with the next pump. If that pump does not
  // deliver it, value() throws and the test fails.
  bool Synchronize(CloudStorage& cloud) {
    std::optional<bool> result;
    cloud.Synchronize([&](bool success) { result = success; });
    EXPECT_FALSE(result.has_value());
    queue.Pump();
    return result.value();
  }

  TempFolder folder;
  FrameQueue queue;
  std::vector<std::vector<std::string>> launched;
  // Reports success without starting anything, so tests can compare the exact arguments of each
  // command.
  ProgramLauncher launcher = [this](std::vector<std::string> command) {
    launched.push_back(std::move(command));
    return true;
  };
};

TEST_F(PlatformServicesTest, TheCloudCarriesTextsToAnotherComputer) {
  // Two clouds on one folder stand for two computers that share it; each has to synchronize before
  // a text has crossed over.
  FolderCloud here(folder / "cloud", queue);
  FolderCloud there(folder / "cloud", queue);
  here.SetString("data", "save");
  ASSERT_TRUE(Synchronize(here));
  ASSERT_TRUE(Synchronize(there));
  EXPECT_EQ(there.GetString("data"), "save");
  // A name that leads out of the cloud's folder fails the whole synchronization.
  here.SetString("../outside", "x");
  EXPECT_FALSE(Synchronize(here));
}

TEST_F(PlatformServicesTest, AFailedUploadDoesNotOverwriteTheCloudDuringALaterLoad) {
  FolderCloud cloud(folder / "cloud", queue);
  // A file where the folder should be makes the upload fail. It is then replaced by a folder with
  // another text, which a failed upload still waiting for its turn would overwrite.
  ASSERT_TRUE(WriteFileAtomically(folder / "cloud", "a file in the folder's way"));
  cloud.SetString("data", "failed");
  EXPECT_FALSE(Synchronize(cloud));
  std::filesystem::remove(folder / "cloud");
  ASSERT_TRUE(WriteFileAtomically(folder / "cloud/data", "wanted"));
  EXPECT_TRUE(Synchronize(cloud));
  EXPECT_EQ(cloud.GetString("data"), "wanted");
}

TEST_F(PlatformServicesTest, ACloudCopyPastTheLimitIsPassedOver) {
  std::string padded = "save";
  // One byte past the limit. The text still begins with "save", so the empty answer shows that the
  // copy is refused whole and not cut to fit.
  padded.resize(kMaxDocumentBytes + 1, ' ');
  ASSERT_TRUE(WriteFileAtomically(folder / "cloud/data", padded));
  const FolderCloud cloud(folder / "cloud", queue);
  EXPECT_THAT(WarningsDuring([&] { EXPECT_EQ(cloud.GetString("data"), ""); }), HasSubstr("data is not read"));
}

TEST_F(PlatformServicesTest, ACopyTooLargeToBeReadBackIsNotWritten) {
  FolderCloud cloud(folder / "cloud", queue);
  cloud.SetString("data", "good");
  ASSERT_TRUE(Synchronize(cloud));
  // Exactly the limit, which is still allowed; the added space makes it one byte too many. After
  // the refusal the last good text is what GetString gives, not the refused one.
  std::string largest(kMaxDocumentBytes, ' ');
  cloud.SetString("data", largest + ' ');
  EXPECT_THAT(WarningsDuring([&] { EXPECT_FALSE(Synchronize(cloud)); }), HasSubstr("data is not written"));
  EXPECT_EQ(cloud.GetString("data"), "good");
  cloud.SetString("data", largest);
  EXPECT_TRUE(Synchronize(cloud));
  EXPECT_EQ(cloud.GetString("data").size(), kMaxDocumentBytes);
}

TEST_F(PlatformServicesTest, CloudDirStartsInTheHomeFolderOrInTheDataFolder) {
  // A "~" means the home folder only when it stands alone or before a slash at the start:
  // "~/sync/gushmore" becomes "/home/p/sync/gushmore", but "~sync" is an ordinary name below
  // "/data". Where a home is needed and is missing or not absolute, the answer is an empty path
  // instead of a guess.
  const struct {
    const char* cloudDir;
    const char* home;
    const char* folder;
  } cases[] = {
      {"cloud", "/home/p", "/data/cloud"},
      {"~/sync/gushmore", "/home/p", "/home/p/sync/gushmore"},
      {"~", "/home/p", "/home/p"},
      {"~", nullptr, ""},
      {"sync/~/x", "/home/p", "/data/sync/~/x"},
      {"~sync", "/home/p", "/data/~sync"},
      {"/media/drive/gushmore", "/home/p", "/media/drive/gushmore"},
      {"~/sync", nullptr, ""},
      {"~/sync", "relative", ""},
  };
  for (const auto& [cloudDir, home, expected] : cases) {
    EXPECT_EQ(FolderCloud::FolderOf(cloudDir, "/data", home), expected) << cloudDir;
  }
}

TEST_F(PlatformServicesTest, ACloudDirOnAMissingDriveIsNeverMadeAndTheLogSaysWhy) {
  // With the slash at its end the second path has "drive/gushmore" as its parent, not "drive", so
  // both spellings are tried. The empty path is what FolderOf gives when it finds no home.
  for (const std::filesystem::path& cloudDir : {folder / "drive/gushmore", folder / "drive/gushmore/", {}}) {
    std::optional<FolderCloud> cloud;
    const std::string atStart = WarningsDuring([&] { cloud.emplace(cloudDir, queue); });
    cloud->SetString("data", "save");
    const std::string atSave = WarningsDuring([&] { EXPECT_FALSE(Synchronize(*cloud)); });
    for (const std::string& log : {atStart, atSave}) {
      EXPECT_THAT(log, testing::AllOf(HasSubstr("cloud_dir"), HasSubstr(cloudDir.parent_path().string()))) << cloudDir;
    }
    // Creating the missing parent would put the saves on the wrong disk, where a drive mounted
    // later would hide them.
    EXPECT_FALSE(std::filesystem::exists(folder / "drive"));
  }
}

TEST_F(PlatformServicesTest, ACloudDirOfSpacesAloneIsNamedAtStartAndAtEachFailedSave) {
  // The parent of the last case exists, so only the name made of spaces can be the reason for its
  // refusal.
  std::filesystem::create_directory(folder / "sync");
  for (const char* cloudDir : {" ", "   ", "sync/  "}) {
    SCOPED_TRACE(Concat('"', cloudDir, '"'));
    std::optional<FolderCloud> cloud;
    const std::string atStart =
        WarningsDuring([&] { cloud.emplace(FolderCloud::FolderOf(cloudDir, folder.Path(), "/home/p"), queue); });
    cloud->SetString("data", "save");
    const std::string atSave = WarningsDuring([&] { EXPECT_FALSE(Synchronize(*cloud)); });
    for (const std::string& log : {atStart, atSave}) EXPECT_THAT(log, HasSubstr("spaces alone"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / cloudDir));
  }
}

TEST_F(PlatformServicesTest, ACloudDirWhereAFileStandsIsNamedAtStartAndAtEachFailedSave) {
  ASSERT_TRUE(WriteFileAtomically(folder / "file", "kept"));
  std::optional<FolderCloud> cloud;
  const std::string atStart = WarningsDuring([&] { cloud.emplace(folder / "file", queue); });
  cloud->SetString("data", "save");
  const std::string atSave = WarningsDuring([&] { EXPECT_FALSE(Synchronize(*cloud)); });
  for (const std::string& log : {atStart, atSave}) {
    EXPECT_THAT(log, AllOf(HasSubstr("cloud_dir is " + (folder / "file").string()), HasSubstr("no folder")));
  }
  // The file in the way is neither replaced nor changed by the failed save.
  EXPECT_EQ(ReadFile(folder / "file"), "kept");
}

TEST_F(PlatformServicesTest, TheJournalKeepsTheNewestWholeLinesWithinItsCapacity) {
  EventJournal journal(folder / "events", 1000);
  LocalAnalytics analytics(journal, queue);
  // Until collection is enabled an event is dropped, and not even an empty journal is created.
  analytics.LogEvent("too_early", {});
  EXPECT_FALSE(std::filesystem::exists(folder / "events"));
  analytics.SetCollectionEnabled(true);
  // Each line takes more than 50 bytes, so fifty of them come to over 2500 and the journal of 1000
  // has to drop old ones.
  for (int count = 1; count <= 50; ++count) analytics.LogEvent("sell", {{"z", std::to_string(count)}, {"a", 0.5}});
  const std::string text = ReadFile(folder / "events").value();
  EXPECT_LE(text.size(), 1000U);
  // A line cut in the middle would not begin with the time, so this proves that whole lines are
  // dropped.
  EXPECT_THAT(Split(text, "\n"), testing::Each(testing::StartsWith("{\"time\"")));
  // The last event survives, with its parameters in the order given and not sorted by name.
  EXPECT_THAT(text, HasSubstr(R"("event":"sell","parameters":{"z":"50","a":0.5})"));
}

TEST_F(PlatformServicesTest, TheJournalWritesOnlyIntoARegularFileAndSaysOnceWhenItCannot) {
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  // A reader holds the pipe open, so that a journal that opens it is let through to write instead of waiting.
  const FileDescriptor reader(open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_TRUE(reader);
  std::filesystem::create_directory(folder / "folder");
  ASSERT_TRUE(WriteFileAtomically(folder / "outside", "kept\n"));
  std::filesystem::create_symlink("outside", folder / "link");
  // The target of the second link is already past the capacity, so a journal that followed the
  // link would have to trim it. The checks at the end show that the target keeps its text and that
  // the link is still a link.
  std::string full;
  while (full.size() <= EventJournal::kDefaultCapacity) full += "kept elsewhere\n";
  ASSERT_TRUE(WriteFileAtomically(folder / "full", full));
  std::filesystem::create_symlink("full", folder / "link to full");
  for (const char* name : {"pipe", "folder", "link", "link to full"}) {
    EventJournal journal(folder / name);
    // Two events are refused by the same journal, yet the warning may appear only once.
    const std::string warnings = WarningsDuring([&] {
      journal.Append("analytics", "sell", {});
      journal.Append("analytics", "buy", {});
    });
    const std::string warning = "The events are not kept in " + (folder / name).string() + ": it is not a regular file";
    EXPECT_THAT(Split(warnings, "\n"), testing::Contains(HasSubstr(warning)).Times(1)) << name;
  }
  char byte = 0;
  // An empty pipe gives 0 when nobody has it open for writing and -1 when somebody does; 1 would
  // mean that a byte was written.
  EXPECT_LE(read(reader.Get(), &byte, 1), 0) << "the pipe was written into";
  EXPECT_EQ(ReadFile(folder / "outside"), "kept\n");
  EXPECT_EQ(ReadFile(folder / "full"), full);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link to full"));
}

TEST_F(PlatformServicesTest, AJournalFoundFarPastItsCapacityKeepsItsNewestWholeLines) {
  // 100 bytes with its line break, the number that the bounds on the size below are built on.
  const std::string old = std::string(99, 'o') + '\n';
  const std::string newestOld = "{\"newest\":\"old\"}\n";
  std::string lines;
  while (lines.size() <= kMaxDocumentBytes) lines += old;
  // The file is larger than a document may be, so the journal has to manage without reading it as
  // one.
  ASSERT_TRUE(WriteFileAtomically(folder / "events", lines + newestOld));
  EventJournal(folder / "events").Append("analytics", "sell", {});
  const std::string text = ReadFile(folder / "events").value();
  EXPECT_THAT(text, testing::StartsWith(old));
  EXPECT_THAT(text, HasSubstr(newestOld + "{\"time\""));
  // Trimming goes down to half the capacity, not just below it, and the new event is then added,
  // for which 100 bytes are allowed. The lower bound grants the loss of one old line, the one that
  // the cut may fall into.
  EXPECT_LE(text.size(), EventJournal::kDefaultCapacity / 2 + 100);
  EXPECT_GE(text.size(), EventJournal::kDefaultCapacity / 2 - old.size());
}

TEST_F(PlatformServicesTest, OnlyWebAndMailLinksOpen) {
  DesktopLinks links("/pages", launcher);
  // Besides other schemes these hold a line break inside, a space in front and a single slash
  // after "https:", each of which is enough for a refusal.
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://a\nb", "javascript:alert(1)", "ftp://a.org",
                          " https://a.org", "https:/a.org"}) {
    EXPECT_FALSE(links.CanOpen(url)) << url;
    EXPECT_FALSE(links.Open(url)) << url;
  }
  // The address is one argument of the command, so "$(b)" reaches the program as plain text.
  EXPECT_TRUE(links.Open("https://example.com/?a=$(b)"));
  EXPECT_TRUE(links.Open("HTTPS://Example.com/A"));
  EXPECT_TRUE(links.Open("MailTo:a@b.org"));
  // The scheme is passed on in small letters while the rest keeps its case. The list is exact, so
  // it also proves that the refused addresses launched nothing.
  EXPECT_THAT(launched,
              ElementsAre(ElementsAre("xdg-open", "https://example.com/?a=$(b)"),
                          ElementsAre("xdg-open", "https://Example.com/A"), ElementsAre("xdg-open", "mailto:a@b.org")));
}

TEST_F(PlatformServicesTest, ALinkSettingThatWillNotOpenIsNamedWithItsValue) {
  // In JSON "a\tb" holds a real tab, which the warning has to show as a backslash and a "t" again.
  // The address with a scheme in capitals opens and the empty one counts as not set, so neither is
  // named.
  ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", R"json({"vk_url": "javascript:alert(1)",
    "facebook_url": " https://a.org", "contact_mail": "a\tb", "youtube_url": "HTTPS://a.org", "instagram_url": ""})json"));
  AppSettings settings;
  settings.Overlay(folder / "settings.json");
  const std::string warnings = WarningsDuring([&] { WarnOfUnusableLinks(settings); });
  EXPECT_THAT(warnings,
              AllOf(HasSubstr(R"json("vk_url" is "javascript:alert(1)")json"),
                    HasSubstr(R"("facebook_url" is " https://a.org")"), HasSubstr(R"("contact_mail" is "a\tb")"),
                    Not(HasSubstr("youtube_url")), Not(HasSubstr("instagram_url"))));
}

TEST(DesktopStore, TakesNoneOrSandboxAndNamesAnyOtherValue) {
  EXPECT_TRUE(DesktopStore::IsSandbox("sandbox"));
  EXPECT_EQ(WarningsDuring([] { EXPECT_FALSE(DesktopStore::IsSandbox("none")); }), "");
  // 91 characters, of which the warning shows the first 80 and "..."; the line break lies behind
  // the cut.
  const std::string longValue = std::string(90, 'x') + "\n";
  const struct {
    std::string value;
    std::string shown;
  } cases[] = {{"Sandbox", "Sandbox"},
               {"sandbox ", "sandbox "},
               {"real", "real"},
               {"", ""},
               {"sand\nbox", "sand\\nbox"},
               {longValue, std::string(80, 'x') + "..."}};
  // The comparison is exact: a capital letter or a space at the end is enough to make the value
  // unknown, and an unknown value never turns the sandbox on.
  for (const auto& [value, shown] : cases) {
    EXPECT_THAT(WarningsDuring([&] { EXPECT_FALSE(DesktopStore::IsSandbox(value)); }),
                AllOf(HasSubstr(Format(R"("store" is "{}", which)", shown)), HasSubstr(R"("none" or "sandbox")")));
  }
}

TEST_F(PlatformServicesTest, ADueNotificationIsShownOnceAndOnlyToAnAbsentPlayer) {
  DesktopNotifications center(launcher);
  std::vector<std::string> received;
  center.SetReceivedHandler([&](const DeviceNotification& notification) { received.push_back(notification.title); });
  center.Schedule({.id = 1, .title = "replaced", .deliveryTime = 10});
  // The same id replaces the earlier notification, so "replaced" must not appear anywhere.
  center.Schedule({.id = 1, .title = "seen", .deliveryTime = 10});
  center.Schedule({.title = "away", .deliveryTime = 20});
  // Scheduled without an id, it can be cancelled by the one that Schedule returns.
  center.CancelScheduled(center.Schedule({.title = "cancelled", .deliveryTime = 20}));
  // The player is present, so "seen" reaches the handler but launches nothing.
  center.Update(19, true);
  // Due at exactly 20 and with the player absent, "away" goes to both the handler and the
  // launcher; the update at 21 must not repeat it.
  center.Update(20, false);
  center.Update(21, false);
  EXPECT_THAT(received, ElementsAre("seen", "away"));
  EXPECT_THAT(launched, ElementsAre(testing::Contains("away")));
}

/// Remembers what its only channel was last told.
struct RecordingSpeaker final : Speaker {
  void Play(int, const std::filesystem::path&, bool looping, float newGain) override {
    loops = looping;
    gain = newGain;
  }
  // Leaves the gain alone, so that a test can still read the last one set.
  void Stop(int) override { loops = false; }
  void SetGain(int, float newGain) override { gain = newGain; }

  bool loops = false;
  // No volume gives a negative gain, so -1 means that the speaker was never told one.
  float gain = -1;
};

TEST_F(PlatformServicesTest, AVoiceFollowsItsClipItsGroupAndTheListener) {
  ASSERT_TRUE(WriteFileAtomically(folder / "second.wav", std::string(88200, 0)));
  auto owned = std::make_unique<RecordingSpeaker>();
  // The mixer takes the speaker over in the next line; this reference stays valid as long as the
  // mixer lives.
  const RecordingSpeaker& speaker = *owned;
  VoiceMixer mixer(folder.Path(), std::move(owned));
  const VoiceId voice = mixer.CreateVoice();

  // Group volumes are in decibels: -20 is a factor of 0.1. The voice's own volume of 5 is held to
  // 1, as 5 times 0.1 would give 0.5 and not the 0.1 expected.
  mixer.SetGroupVolume(AudioGroup::Sfx, -20);
  mixer.Play(voice, "second", AudioGroup::Sfx, 5);
  EXPECT_FLOAT_EQ(speaker.gain, 0.1F);
  // Reaches a voice that is already playing, without an Update in between.
  mixer.SetListenerVolume(0);
  EXPECT_EQ(speaker.gain, 0);

  mixer.SetLooping(voice, true);
  // Longer than the clip, so only looping keeps the voice playing; without it the same step ends
  // the voice.
  mixer.Update(1.5);
  EXPECT_TRUE(mixer.IsPlaying(voice) && speaker.loops);
  mixer.SetLooping(voice, false);
  mixer.Update(1.5);
  EXPECT_FALSE(mixer.IsPlaying(voice) || speaker.loops);
  // A clip that cannot be found leaves the voice stopped.
  mixer.Play(voice, "unknown", AudioGroup::Sfx, 1);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

}  // namespace
}  // namespace Korvane::Gushmore
