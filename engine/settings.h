// The game's stored settings: a handful of ints, floats and strings by key, kept in one SQLite file.
// Reads come from memory (some happen every frame); each write reaches the disk before it returns.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

class Settings {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Who the file at a path belongs to, as far as the caller knows. Only a file that is ours is ever
  // moved aside: a file at a path the player gave may be another program's, and stays as it is.
  enum class Place {
    Given,      // a path from the command line: ours only when the file says so
    OwnFolder,  // the game's own data folder: whatever lies at the path is ours
  };

  // Opens or creates the store at `path`, creating missing folders. Never fails:
  // - a file of ours that is damaged is moved aside to "<path>.corrupt-<UTC yyyymmddThhmmss>" and the game
  //   starts on defaults in a fresh file;
  // - a file that is not ours (another program's database, not a database at all at a given path, not a
  //   regular file) or that cannot be read is left untouched, and the game plays on from memory;
  // - where the file cannot be written, the values it holds (if it can be read) are kept in memory only.
  static std::unique_ptr<Settings> open(const std::string& path, Place place = Place::Given);

  // A store that never touches the disk, for tests and automatic runs; a replay's holds the values its
  // recording started with.
  static std::unique_ptr<Settings> inMemory(Values values = {});

  // "settings.db" in the player's own data folder, or "./quorvane-settings.db" when there is none.
  static std::string defaultPath();

  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // A key holds one value of one type: reading it as another type gives the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;

  // Setting a key replaces whatever it held, of any type; setting the value it already holds skips the disk.
  // A NaN float is refused with a warning.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);

  // True while every value in memory is also in the file. False for in-memory stores, for places that
  // cannot be written, and after a failed write until a later write gets through (it saves the backlog).
  bool persistent() const;

  // Where the file lives; empty for in-memory stores.
  const std::string& path() const;

  // Every value held, by key.
  const Values& values() const { return values_; }

 private:
  class Database;

  explicit Settings(std::string path);

  template <typename T>
  const T* find(std::string_view key) const;
  void set(std::string_view key, Value value);
  void save(std::string_view key);
  bool write(std::string_view key);

  std::string path_;
  Values values_;
  std::set<std::string, std::less<>> unsaved_;  // keys whose last write failed
  std::unique_ptr<Database> db_;                // null when the store lives in memory only
};

}  // namespace qv
