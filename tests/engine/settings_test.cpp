/*
 * Checks the settings store from three sides: what it returns, what it leaves on disk and which
 * warnings it logs. Each test works in a temporary folder of its own with a log sink that collects
 * warnings. Several tests go round the store and change its file through SQLite or as raw bytes,
 * then open it and see whether it is loaded, moved aside or left alone. Tests that wrote through a
 * settings object drop it before they read the file back.
 */
#include "engine/settings.h"

#include "engine/log.h"
#include "tests/support/log_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the bytes can be read from the
// file on return.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Touches a store file from outside, as a hand edit or another program would.
void runSql(const fs::path& file, const char* sql) {
  // Opening creates a missing file, so this also builds databases from nothing. A failed ASSERT
  // leaves only this function, and the calling test goes on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // The message belongs to SQLite's allocator and is null on success, which sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

// The settings are closed on return, so callers can change the file's bytes. Later tests rely on
// these two values to tell whether the file was loaded.
void writeStore(const fs::path& file) {
  auto settings = Settings::open(file.string());
  settings->setInt("volume", 7);
  settings->setString("name", "Ash");
}

// Overwrites a fresh store from page `first` on (pages are 4096 bytes: the schema, the table, its key index).
void damagePages(const fs::path& file, size_t first) {
  writeStore(file);
  std::string bytes = readBytes(file);
  const size_t from = first * 4096;
  // The file must reach past the first page to be damaged, or the subtraction below would wrap
  // round.
  ASSERT_GT(bytes.size(), from);
  bytes.replace(from, bytes.size() - from, bytes.size() - from, '\x5a');
  writeBytes(file, bytes);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string then holds
    // the real folder name.
    std::string folder = (fs::temp_directory_path() / "qv-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    dir_ = folder;
    // The sink captures this fixture and must not be called after it is gone. Lines below Warning
    // are dropped, so tests can count warnings exactly.
    setLogSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
  }

  void TearDown() override {
    test::restoreLogGuard();
    std::error_code error;
    // A test that stopped early may have left the folder read-only, and its files could not be
    // removed then. The error code keeps a failure here from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(dir_, error);
  }

  fs::path file(const char* name = "settings.db") const { return dir_ / name; }

  // Files moved aside as corrupt: "settings.db.corrupt-yyyymmddThhmmss", maybe with a "-n" after it.
  std::vector<fs::path> corruptCopies() const {
    std::vector<fs::path> copies;
    const std::string prefix = "settings.db.corrupt-";
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const std::string stamp = name.substr(prefix.size(), 15);
      // The minimum keeps the start inside the name, since substr throws when it begins past the
      // end.
      const std::string counter = name.substr(std::min(name.size(), prefix.size() + 15));
      // Fourteen digits among fifteen characters, with the T at index 8, leave eight digits before
      // it and six after.
      const bool stampShaped = stamp.size() == 15 && stamp[8] == 'T' &&
                               std::count_if(stamp.begin(), stamp.end(), ::isdigit) == 14;
      // An empty counter passes and so does "-2", while a lone "-" does not.
      const bool counterShaped = counter.empty() || (counter.size() > 1 && counter[0] == '-' &&
                                                     std::all_of(counter.begin() + 1, counter.end(), ::isdigit));
      if (stampShaped && counterShaped) copies.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::sort(copies.begin(), copies.end());
    return copies;
  }

  fs::path dir_;
  std::vector<std::string> warnings_;
};

TEST_F(SettingsTest, ValuesSurviveReopening) {
  // Neither folder exists yet, so opening has to create both.
  const fs::path store = file("new/folder/settings.db");
  {
    auto settings = Settings::open(store.string());
    EXPECT_TRUE(settings->persistent());
    EXPECT_EQ(settings->path(), store.string());
    settings->setInt("volume", INT_MIN);
    // Floats are compared exactly after reopening, so they must come back without any rounding.
    settings->setFloat("sensitivity", 0.1f);
    settings->setFloat("far", -3.4e38f);
    settings->setString("name", "Zoë's \"fighter\"");
    // A default string_view has a null data pointer. It must be stored as an empty text, not lost
    // as a missing key.
    settings->setString("blank", std::string_view());
    settings->setInt(std::string_view(), 5);  // an empty key is a key like any other
    settings->setInt("x'); DROP TABLE settings; --", 1);  // keys built by the game must not reach the SQL text
    settings->setInt("retyped", 3);
    // The new type replaces the old one along with the value, so asking for an int afterwards
    // gives the default.
    settings->setString("retyped", "three");
    settings->setInt("gone", 1);
    settings->deleteKey("gone");
  }
  auto settings = Settings::open(store.string());
  EXPECT_TRUE(settings->persistent());
  EXPECT_EQ(settings->getInt("volume"), INT_MIN);
  EXPECT_EQ(settings->getFloat("sensitivity"), 0.1f);
  EXPECT_EQ(settings->getFloat("far"), -3.4e38f);
  EXPECT_EQ(settings->getString("name"), "Zoë's \"fighter\"");
  EXPECT_TRUE(settings->hasKey("blank"));
  EXPECT_EQ(settings->getString("blank", "unset"), "");
  EXPECT_EQ(settings->getInt(""), 5);
  EXPECT_EQ(settings->getInt("x'); DROP TABLE settings; --"), 1);
  EXPECT_EQ(settings->getString("retyped"), "three");
  EXPECT_EQ(settings->getInt("retyped", -1), -1);
  EXPECT_FALSE(settings->hasKey("gone"));
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, ATypeMismatchGivesTheDefault) {
  auto settings = Settings::inMemory();
  EXPECT_FALSE(settings->persistent());
  EXPECT_EQ(settings->path(), "");
  settings->setInt("int", 5);
  settings->setFloat("float", 2.5f);
  settings->setString("string", "text");

  // Nothing is converted between types: the stored 5 does not come back as 5.0, the caller's
  // default does.
  EXPECT_EQ(settings->getFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(settings->getString("int", "default"), "default");
  EXPECT_EQ(settings->getInt("float", -1), -1);
  EXPECT_EQ(settings->getString("float", "default"), "default");
  EXPECT_EQ(settings->getInt("string", -1), -1);
  EXPECT_EQ(settings->getFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(settings->getInt("missing", 4), 4);

  // NaN is refused with a warning and the earlier 2.5 stays.
  settings->setFloat("float", std::nanf(""));
  EXPECT_EQ(settings->getFloat("float"), 2.5f);
  EXPECT_EQ(warnings_.size(), 1u);
}

// --- Damaged files of ours are moved aside; anything else is left as it is ------------------

constexpr const char* kOurTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";

// One file to open: make() builds it at the given path, and place says whether that path counts as
// the game's own folder.
struct FileCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  Settings::Place place;
  bool movedAside;  // else left untouched, and the game plays from memory
};

class UntrustedFileTest : public SettingsTest, public testing::WithParamInterface<FileCase> {};

TEST_P(UntrustedFileTest, OnlyADamagedFileOfOursIsMovedAside) {
  const fs::path store = file();
  GetParam().make(store);
  // Read before opening, so that both outcomes can be compared with the file as it was.
  const std::string bytes = readBytes(store);

  auto settings = Settings::open(store.string(), GetParam().place);
  // A damaged store held this key, so its values are not carried over into the new one.
  EXPECT_FALSE(settings->hasKey("volume"));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_TRUE(contains(warnings_[0], store.string())) << warnings_[0];
  const std::vector<fs::path> copies = corruptCopies();

  if (!GetParam().movedAside) {
    EXPECT_FALSE(settings->persistent());
    EXPECT_TRUE(contains(warnings_[0], "left untouched")) << warnings_[0];
    settings->setInt("volume", 3);
    EXPECT_EQ(settings->getInt("volume"), 3);
    // Closing must not write to the file either, so the settings go before the bytes are compared.
    settings.reset();
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(readBytes(store), bytes);
    EXPECT_FALSE(fs::exists(store.string() + "-wal"));
    return;
  }
  EXPECT_TRUE(settings->persistent());
  ASSERT_EQ(copies.size(), 1u);
  // The damaged file is moved as it is, without any repair.
  EXPECT_EQ(readBytes(copies[0]), bytes);
  EXPECT_TRUE(contains(warnings_[0], copies[0].string())) << warnings_[0];

  settings->setInt("volume", 3);
  settings.reset();
  // A new store has taken the old path and keeps what is written to it, with no further warning.
  EXPECT_EQ(Settings::open(store.string())->getInt("volume"), 3);
  EXPECT_EQ(warnings_.size(), 1u);
}

void notADatabase(const fs::path& f) { writeBytes(f, std::string(5000, 'q')); }
// SQLite knows its files by their first 16 bytes. Without them the file no longer opens as a
// database, and the place decides what happens to it.
void garbageHeader(const fs::path& f) {
  writeStore(f);
  std::string bytes = readBytes(f);
  bytes.replace(0, 16, "not sqlite at all");
  writeBytes(f, bytes);
}
// A sound database that has no settings table.
void someoneElsesDatabase(const fs::path& f) { runSql(f, "CREATE TABLE scores(player TEXT, points INTEGER)"); }

using Place = Settings::Place;
// Damage alone is not enough: the file must be recognisable as a store or lie in the game's own
// folder. NotADatabase, GarbageHeader and SomeoneElsesDatabase therefore appear twice, left alone
// at a given path and moved aside in the own folder.
INSTANTIATE_TEST_SUITE_P(
    Settings, UntrustedFileTest,
    testing::Values(
        FileCase{"DamagedTable", [](const fs::path& f) { damagePages(f, 1); }, Place::Given, true},
        FileCase{"DamagedIndex", [](const fs::path& f) { damagePages(f, 2); }, Place::Given, true},
        FileCase{"DamagedStoreFromBeforeTheId",
                 [](const fs::path& f) {
                   // The table is made by hand and carries no application id. The first page,
                   // which holds the schema, survives the damage, so the file can still be
                   // recognised by its table.
                   runSql(f, (std::string(kOurTable) + "; INSERT INTO settings VALUES('volume', 0, 7)").c_str());
                   std::string bytes = readBytes(f);
                   bytes.replace(4096, bytes.size() - 4096, bytes.size() - 4096, '\x5a');
                   writeBytes(f, bytes);
                 },
                 Place::Given, true},
        FileCase{"NotADatabase", notADatabase, Place::Given, false},
        FileCase{"NotADatabaseInOurFolder", notADatabase, Place::OwnFolder, true},
        FileCase{"GarbageHeader", garbageHeader, Place::Given, false},
        FileCase{"GarbageHeaderInOurFolder", garbageHeader, Place::OwnFolder, true},
        FileCase{"WrongColumns", [](const fs::path& f) { runSql(f, "CREATE TABLE settings(name TEXT, data BLOB)"); },
                 Place::Given, false},
        FileCase{"SomeoneElsesDatabase", someoneElsesDatabase, Place::Given, false},
        FileCase{"SomeoneElsesDatabaseInOurFolder", someoneElsesDatabase, Place::OwnFolder, true},
        FileCase{"AnotherProgramsIdOnOurTable",
                 [](const fs::path& f) { runSql(f, (std::string("PRAGMA application_id=1234; ") + kOurTable).c_str()); },
                 Place::Given, false}),
    [](const testing::TestParamInfo<FileCase>& tested) { return std::string(tested.param.name); });

TEST_F(SettingsTest, AStoreFromBeforeTheIdIsOursAndGetsIt) {
  runSql(file(), (std::string(kOurTable) + "; INSERT INTO settings VALUES('volume', 0, 7)").c_str());
  auto settings = Settings::open(file().string());
  EXPECT_TRUE(settings->persistent());
  EXPECT_EQ(settings->getInt("volume"), 7);
  settings.reset();
  // SQLite keeps the application id in bytes 68 to 71 of the file header, so opening has stamped
  // the older store with the id.
  std::string header = readBytes(file()).substr(68, 4);
  EXPECT_EQ(header, "QVS1");
  EXPECT_TRUE(warnings_.empty());
}

// A file the game may not read is no damage: nothing is moved, nothing lost.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftUntouched) {
  writeStore(file());
  fs::permissions(file(), fs::perms::none);
  // A privileged user gets past the permission bits, so the case cannot be set up and the test is
  // skipped.
  if (access(file().c_str(), R_OK) == 0) {
    fs::permissions(file(), fs::perms::owner_all);
    GTEST_SKIP() << "this user can read unreadable files";
  }
  auto settings = Settings::open(file().string());
  // Rights come back before the checks, because the last one opens the file again.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(settings->persistent());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_TRUE(contains(warnings_[0], "cannot be read")) << warnings_[0];
  EXPECT_TRUE(corruptCopies().empty());
  EXPECT_EQ(Settings::open(file().string())->getInt("volume"), 7);
}

// A device or a folder at the path is not a store: nothing is opened there and no journal is left beside it.
TEST_F(SettingsTest, SomethingOtherThanAFileIsLeftUntouched) {
  fs::create_directory(file("folder.db"));
  for (const fs::path& store : {fs::path("/dev/null"), file("folder.db")}) {
    SCOPED_TRACE(store.string());
    // Both paths share one fixture, so each round has to count its own warnings.
    warnings_.clear();
    auto settings = Settings::open(store.string());
    EXPECT_FALSE(settings->persistent());
    settings->setInt("volume", 4);
    EXPECT_EQ(settings->getInt("volume"), 4);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(contains(warnings_[0], "not a regular file")) << warnings_[0];
    // These are the names SQLite gives to the files it may create next to a database.
    for (const char* journal : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(store.string() + journal)) << journal;
  }
}

TEST_F(SettingsTest, ASecondCorruptFileGetsItsOwnName) {
  writeBytes(file(), "first");
  // The own folder is needed here, as plain text at a given path would be left in place. The
  // result is dropped at once, so the new store is closed before its file is overwritten.
  Settings::open(file().string(), Place::OwnFolder);
  writeBytes(file(), "second");
  Settings::open(file().string(), Place::OwnFolder);

  const std::vector<fs::path> copies = corruptCopies();
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents = {readBytes(copies[0]), readBytes(copies[1])};
  // Both moves can fall within one second and share a stamp. What matters is that both contents
  // survive, not which name holds which.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SettingsTest, StoredValuesThatDoNotFitTheirTypeAreSkipped) {
  {
    auto settings = Settings::open(file().string());
    settings->setInt("good", 1);
    settings->setInt("text in an int", 2);
    settings->setInt("unknown type", 3);
  }
  // The rows are changed while the store is closed: one gets text under an int type, the other a
  // type number the store does not know.
  runSql(file(), "UPDATE settings SET value = 'abc' WHERE key = 'text in an int';"
                 "UPDATE settings SET type = 9 WHERE key = 'unknown type'");

  auto settings = Settings::open(file().string());
  // Bad rows cost only themselves; the file stays in use and is not moved aside.
  EXPECT_TRUE(settings->persistent());
  EXPECT_EQ(settings->getInt("good"), 1);
  EXPECT_FALSE(settings->hasKey("text in an int"));
  EXPECT_FALSE(settings->hasKey("unknown type"));
  ASSERT_EQ(warnings_.size(), 2u);
  // The two warnings are joined because they may come in either order.
  EXPECT_TRUE(contains(warnings_[0] + warnings_[1], "text in an int"));
  EXPECT_TRUE(contains(warnings_[0] + warnings_[1], "unknown type"));
  EXPECT_TRUE(corruptCopies().empty());

  // A skipped key can be set again, and the new value replaces the bad row.
  settings->setInt("text in an int", 5);
  settings.reset();
  EXPECT_EQ(Settings::open(file().string())->getInt("text in an int"), 5);
}

// --- Places that cannot be written keep the values in memory ---------------------------------

TEST_F(SettingsTest, AnImpossiblePathKeepsValuesInMemory) {
  writeBytes(file("plain"), "a file, not a folder");
  // The first two paths need a folder where a device or a plain file already stands, and the third
  // names no file.
  for (const fs::path& store : {fs::path("/dev/null/settings.db"), file("plain") / "settings.db", fs::path()}) {
    SCOPED_TRACE(store.string());
    warnings_.clear();
    auto settings = Settings::open(store.string());
    EXPECT_FALSE(settings->persistent());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(contains(warnings_[0], store.string())) << warnings_[0];

    settings->setInt("volume", 4);
    settings->setString("name", "Ash");
    settings->deleteKey("name");
    EXPECT_EQ(settings->getInt("volume"), 4);
    EXPECT_FALSE(settings->hasKey("name"));
    // The changes above add no warnings to the one from opening.
    EXPECT_EQ(warnings_.size(), 1u);
  }
  EXPECT_EQ(readBytes(file("plain")), "a file, not a folder");
}

TEST_F(SettingsTest, AReadOnlyPlaceLoadsTheFileAndKeepsChangesInMemory) {
  struct Place {
    const char* name;
    fs::path lock;
  };
  // SQLite keeps the shared index of its write-ahead log in a file of this name.
  const fs::path journalIndex = file("settings.db-shm");  // as a read-only run elsewhere may leave it
  for (const Place& place : {Place{"folder", dir_}, Place{"file", file()}, Place{"-shm", journalIndex}}) {
    SCOPED_TRACE(place.name);
    // Each round starts from a fresh store, so a lock file from the round before cannot affect it.
    fs::remove(file());
    fs::remove(journalIndex);
    writeStore(file());
    const std::string bytes = readBytes(file());
    if (place.lock == journalIndex) writeBytes(journalIndex, "");
    // Only the write bits go; the store must still be able to read its values.
    fs::permissions(place.lock, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (access(place.lock.c_str(), W_OK) == 0) {
      fs::permissions(place.lock, fs::perms::owner_write, fs::perm_options::add);
      GTEST_SKIP() << "this user can write read-only places";
    }
    warnings_.clear();
    {
      auto settings = Settings::open(file().string());
      EXPECT_FALSE(settings->persistent());
      EXPECT_EQ(settings->getInt("volume"), 7);
      EXPECT_EQ(settings->getString("name"), "Ash");
      settings->setInt("volume", 9);
      EXPECT_EQ(settings->getInt("volume"), 9);
    }
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(contains(warnings_[0], file().string())) << warnings_[0];
    // Without this the next round could not remove or rewrite the files.
    fs::permissions(place.lock, fs::perms::owner_write, fs::perm_options::add);
    // The 9 set above stayed in memory and never reached the file.
    EXPECT_EQ(readBytes(file()), bytes);
    EXPECT_TRUE(corruptCopies().empty());
  }
}

// --- Writes ----------------------------------------------------------------------------------

TEST_F(SettingsTest, AFailedWriteIsKeptAndSavedWithTheNextOne) {
  auto settings = Settings::open(file().string());
  settings->setInt("before", 1);

  // Another connection holding the write lock makes our writes fail, as a full disk would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // The exclusive transaction lasts until the COMMIT below, and every write in between fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  settings->setInt("during", 2);
  settings->setString("also", "kept");
  settings->deleteKey("before");
  // Three changes have failed by now, yet memory holds them all and one warning covers them.
  EXPECT_FALSE(settings->persistent());
  EXPECT_EQ(settings->getInt("during"), 2);
  EXPECT_EQ(warnings_.size(), 1u);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // This write succeeds and takes the waiting changes with it, including the deletion, which makes
  // the store persistent again.
  settings->setInt("after", 3);
  EXPECT_TRUE(settings->persistent());
  settings.reset();

  settings = Settings::open(file().string());
  EXPECT_FALSE(settings->hasKey("before"));
  EXPECT_EQ(settings->getInt("during"), 2);
  EXPECT_EQ(settings->getString("also"), "kept");
  EXPECT_EQ(settings->getInt("after"), 3);
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(SettingsTest, AKilledWriterLosesNoKeyItReportedWritten) {
  constexpr int kReportsBeforeKill = 40;
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reports[0]);
    auto settings = Settings::open(file().string());
    for (int i = 0; i < 1000000; ++i) {
      // A key is reported only after it was set and the store still counts as persistent, so each
      // number in the pipe is a promise the file has to keep.
      settings->setInt("key" + std::to_string(i), i);
      if (!settings->persistent()) _exit(2);
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    // _exit skips destructors and the test teardown, so the child never removes the folder it
    // shares with the parent.
    _exit(0);
  }
  // While the parent held this end open, its reads would never see the end of the pipe after the
  // child's death.
  close(reports[1]);

  int last = -1;
  int written;
  while (last < kReportsBeforeKill && read(reports[0], &written, sizeof written) == sizeof written) last = written;
  kill(child, SIGKILL);
  while (read(reports[0], &written, sizeof written) == sizeof written) last = written;  // sent before it died
  close(reports[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Had the child stopped by itself, with code 2, 3 or 0, the kill would have tested nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own: " << status;
  ASSERT_GE(last, kReportsBeforeKill);

  auto settings = Settings::open(file().string());
  EXPECT_TRUE(settings->persistent());
  // Reports come in order, so every key up to the last must be there. A later key may have been
  // written but not reported, so it is not checked.
  for (int i = 0; i <= last; ++i) EXPECT_EQ(settings->getInt("key" + std::to_string(i), -1), i);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, TheDefaultPathIsInThePlayersDataFolder) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. The optional also tells an unset
  // variable from an empty one, so the right state can be restored.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  const std::string path = Settings::defaultPath();
  // The environment is shared by the whole process, so it is put back before any check.
  if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(fs::path(path), dir_ / "Quorvane" / "Quorvane" / "settings.db");
  // Asking for the path also creates its folder.
  EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
}

}  // namespace
}  // namespace qv
