#include "engine/settings.h"

#include "engine/log.h"

#include <SDL.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace qv {

namespace {

// How long a write waits for another connection to let go of the file before giving up.
constexpr int kBusyTimeoutMs = 100;

// Written in the header of every store we make ("QVS1"), so a file can say whether it is ours.
constexpr std::uint32_t kApplicationId = 0x51565331;

// The `type` column.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// A statement that lives for one query.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  int rc;
  Statement(sqlite3* db, const char* sql) : rc(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

// Runs sql and reads the first column of its first row as text ("" when there is no row).
int queryText(sqlite3* db, const char* sql, std::string& text) {
  Statement query(db, sql);
  if (query.rc != SQLITE_OK) return query.rc;
  int rc = sqlite3_step(query.stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* column = sqlite3_column_text(query.stmt, 0);
    text = column ? reinterpret_cast<const char*>(column) : "";
    return SQLITE_OK;
  }
  text.clear();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// 0 when the file is missing.
std::uintmax_t fileSize(const std::string& path) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// What a file's first bytes say: not a SQLite database at all, or one with this application id.
struct Header {
  bool sqlite = false;
  std::uint32_t applicationId = 0;
};

Header readHeader(const std::string& path) {
  unsigned char bytes[100] = {};
  Header header;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return header;
  size_t got = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  header.sqlite = got == sizeof bytes && std::memcmp(bytes, "SQLite format 3", 16) == 0;
  if (header.sqlite)
    header.applicationId = std::uint32_t{bytes[68]} << 24 | std::uint32_t{bytes[69]} << 16 |
                           std::uint32_t{bytes[70]} << 8 | std::uint32_t{bytes[71]};
  return header;
}

// Why the file at path must be left as it is, or nothing when we may open it. A file we can read and
// that is ours (or may be, when the place is our own folder) is opened; an empty file is a fresh store.
std::optional<std::string> leaveAlone(const std::string& path, Settings::Place place) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) return "is not a regular file";
  if (access(path.c_str(), R_OK) != 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
  if (place == Settings::Place::OwnFolder || fileSize(path) == 0) return std::nullopt;
  Header header = readHeader(path);
  if (!header.sqlite) return "is not a settings file of this game (not a SQLite database)";
  if (header.applicationId != 0 && header.applicationId != kApplicationId) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%08x", header.applicationId);
    return std::string("belongs to another program (application id ") + id + ")";
  }
  return std::nullopt;
}

void createParentFolders(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  std::error_code error;
  if (!parent.empty()) fs::create_directories(parent, error);  // a failure shows up when opening
}

// A URI that opens path without locks or a -shm file: the last way to read a store in a folder we cannot write.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
  return stamp;
}

// Renames a bad store (and its journal files) out of the way. Returns the new name, or "" when it cannot move.
std::string moveAside(const std::string& path) {
  const std::string base = path + ".corrupt-" + utcStamp();
  std::string aside = base;
  for (int counter = 2; fileExists(aside) || fileExists(aside + "-wal"); ++counter) {
    if (counter > 1000) return {};
    aside = base + "-" + std::to_string(counter);
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  // A stale journal left next to a fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fileExists(path + suffix)) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
  }
  return aside;
}

}  // namespace

// One open SQLite file holding the settings table.
class Settings::Database {
 public:
  enum class Mode { ReadWrite, ReadOnly, Immutable };
  // Corrupt: a store of ours, damaged. Foreign: a sound database that is not a store of ours.
  enum class Problem { None, Corrupt, Foreign, Inaccessible };

  struct Opened {
    std::unique_ptr<Database> db;  // null when the file cannot be used; problem and reason say why
    Problem problem = Problem::None;
    std::string reason;
    Values values;
  };

  // Opens the store at path, checks that it is sound and loads its values.
  static Opened open(const std::string& path, Mode mode);

  ~Database() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
  }

  // Writes one key in its own transaction; a null value deletes it.
  bool write(std::string_view key, const Value* value);
  const std::string& error() const { return error_; }

 private:
  explicit Database(sqlite3* db) : db_(db) {}

  Problem check(bool writable, std::string& reason);
  bool holdsOurTable(int& columns);
  Problem prepareWrites(bool createTable, std::string& reason);
  Problem load(Values& values, std::string& reason);
  Problem failure(int rc, std::string& reason) const;
  static std::optional<Value> decode(sqlite3_stmt* row);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool hasTable_ = false;
  std::string error_;
};

Settings::Database::Opened Settings::Database::open(const std::string& path, Mode mode) {
  Opened opened;
  int flags = mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  std::string name = path;
  if (mode == Mode::Immutable) {
    flags |= SQLITE_OPEN_URI;
    name = immutableUri(path);
  }

  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
  std::unique_ptr<Database> db(new Database(handle));  // even a failed open hands back a handle to close
  if (rc != SQLITE_OK) {
    opened.reason = sqlite3_errmsg(handle);
    opened.problem = Problem::Inaccessible;
    return opened;
  }
  if (mode == Mode::ReadWrite && sqlite3_db_readonly(handle, "main") == 1) {
    opened.reason = "the file is read-only";
    opened.problem = Problem::Inaccessible;
    return opened;
  }
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);

  opened.problem = db->check(mode == Mode::ReadWrite, opened.reason);
  if (opened.problem == Problem::None) opened.problem = db->load(opened.values, opened.reason);
  if (opened.problem == Problem::None) opened.db = std::move(db);
  else opened.values.clear();
  return opened;
}

Settings::Database::Problem Settings::Database::failure(int rc, std::string& reason) const {
  reason = sqlite3_errmsg(db_);
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Problem::Corrupt : Problem::Inaccessible;
}

// Whether the file's settings table has exactly our columns; `columns` is how many it has (0: none).
bool Settings::Database::holdsOurTable(int& columns) {
  struct Column {
    const char* name;
    const char* type;
    bool notNull;
    bool primaryKey;
  };
  static const Column kColumns[] = {
      {"key", "TEXT", false, true}, {"type", "INTEGER", true, false}, {"value", "", false, false}};
  columns = 0;
  Statement info(db_, "PRAGMA table_info(settings)");
  if (info.rc != SQLITE_OK) return false;
  bool shapeMatches = true;
  int rc;
  while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
    if (columns < 3) {
      const Column& expected = kColumns[columns];
      auto text = [&](int i) { return reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, i)); };
      const char* name = text(1);
      const char* type = text(2);
      shapeMatches = shapeMatches && name && sqlite3_stricmp(name, expected.name) == 0 && type &&
                     sqlite3_stricmp(type, expected.type) == 0 &&
                     (sqlite3_column_int(info.stmt, 3) != 0) == expected.notNull &&
                     (sqlite3_column_int(info.stmt, 5) != 0) == expected.primaryKey;
    }
    ++columns;
  }
  return rc == SQLITE_DONE && columns == 3 && shapeMatches;
}

// A sound store passes SQLite's integrity check and holds exactly our table, or nothing yet. A damaged
// file is ours when its header carries our id or its table is ours; a sound one holding anything else
// is another program's.
Settings::Database::Problem Settings::Database::check(bool writable, std::string& reason) {
  int columns = 0;
  auto damaged = [&](Problem problem) {
    if (problem != Problem::Corrupt) return problem;
    std::string id;
    bool ours = queryText(db_, "PRAGMA application_id", id) == SQLITE_OK && id == std::to_string(kApplicationId);
    return ours || holdsOurTable(columns) ? Problem::Corrupt : Problem::Foreign;
  };
  std::string verdict;
  if (int rc = queryText(db_, "PRAGMA integrity_check", verdict)) return damaged(failure(rc, reason));
  if (verdict != "ok") {
    reason = "integrity check: " + verdict;
    return damaged(Problem::Corrupt);
  }

  std::string objects;
  if (int rc = queryText(db_, "SELECT count(*) FROM sqlite_master", objects)) return damaged(failure(rc, reason));
  bool ours = holdsOurTable(columns);
  if (columns == 0 && objects != "0") {
    reason = "it holds other tables and no settings table";
    return Problem::Foreign;
  }
  if (columns != 0 && !ours) {
    reason = "its settings table is not this game's";
    return Problem::Foreign;
  }
  hasTable_ = columns != 0;
  return writable ? prepareWrites(!hasTable_, reason) : Problem::None;
}

// WAL with a full sync makes every committed write survive a crash of the game or the machine.
Settings::Database::Problem Settings::Database::prepareWrites(bool createTable, std::string& reason) {
  std::string journal;
  if (int rc = queryText(db_, "PRAGMA journal_mode=WAL", journal)) return failure(rc, reason);
  if (sqlite3_stricmp(journal.c_str(), "wal") != 0) {
    reason = "cannot switch its journal to WAL";
    return Problem::Inaccessible;
  }
  if (int rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) return failure(rc, reason);
  // Taking the write lock finds what opening cannot, such as a -shm file left read-only.
  if (int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr)) {
    Problem problem = failure(rc, reason);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  if (createTable) {
    const char* create = "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";
    if (int rc = sqlite3_exec(db_, create, nullptr, nullptr, nullptr)) return failure(rc, reason);
    hasTable_ = true;
  }
  std::string id;
  if (queryText(db_, "PRAGMA application_id", id) == SQLITE_OK && id != std::to_string(kApplicationId)) {
    std::string mark = "PRAGMA application_id=" + std::to_string(kApplicationId);
    if (int rc = sqlite3_exec(db_, mark.c_str(), nullptr, nullptr, nullptr)) return failure(rc, reason);
  }
  const char* upsert = "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)";
  if (int rc = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr)) return failure(rc, reason);
  if (int rc = sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &erase_, nullptr)) {
    return failure(rc, reason);
  }
  return Problem::None;
}

// A row whose value does not fit its type is left alone in the file and not loaded.
std::optional<Settings::Value> Settings::Database::decode(sqlite3_stmt* row) {
  const int stored = sqlite3_column_type(row, 2);
  switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
    case Kind::Int:
      if (stored == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
      }
      break;
    case Kind::Float:
      if (stored == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
      break;
    case Kind::String:
      if (stored == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)));
      }
      break;
  }
  return std::nullopt;
}

Settings::Database::Problem Settings::Database::load(Values& values, std::string& reason) {
  if (!hasTable_) return Problem::None;
  Statement rows(db_, "SELECT key, type, value FROM settings");
  if (rows.rc != SQLITE_OK) return failure(rows.rc, reason);
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(rows.stmt, 0);
    if (!key) continue;
    std::string name(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 0)));
    std::optional<Value> value = decode(rows.stmt);
    if (!value) {
      logWarning("settings: ignoring stored '" + name + "': its value does not match its type");
      continue;
    }
    values.insert_or_assign(std::move(name), std::move(*value));
  }
  if (rc != SQLITE_DONE) return failure(rc, reason);
  return Problem::None;
}

bool Settings::Database::write(std::string_view key, const Value* value) {
  sqlite3_stmt* stmt = value ? upsert_ : erase_;
  bindText(stmt, 1, key);
  if (value) {
    if (const int* i = std::get_if<int>(value)) {
      sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
      sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(value)) {
      sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
      sqlite3_bind_double(stmt, 3, *f);
    } else {
      sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
      bindText(stmt, 3, std::get<std::string>(*value));
    }
  }
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

// --- Settings ---------------------------------------------------------------------------------

Settings::Settings(std::string path) : path_(std::move(path)) {}
Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::inMemory(Values values) {
  std::unique_ptr<Settings> settings(new Settings(""));
  settings->values_ = std::move(values);
  return settings;
}

std::unique_ptr<Settings> Settings::open(const std::string& path, Place place) {
  using Mode = Database::Mode;
  std::unique_ptr<Settings> settings(new Settings(path));
  if (path.empty()) {  // SQLite would make a temporary file and throw it away on close
    logWarning("settings: no file given; changes are kept in memory only");
    return settings;
  }
  auto untouched = [&](const std::string& why) {
    logWarning("settings: " + path + " " + why + "; left untouched, starting on defaults, changes are kept in memory only");
    return std::move(settings);
  };
  if (std::optional<std::string> why = leaveAlone(path, place)) return untouched(*why);
  createParentFolders(path);

  Database::Opened opened = Database::open(path, Mode::ReadWrite);
  if (opened.problem == Database::Problem::Foreign && place == Place::Given)
    return untouched("is not a settings file of this game (" + opened.reason + ")");
  if (opened.problem == Database::Problem::Corrupt || opened.problem == Database::Problem::Foreign) {
    const std::string aside = moveAside(path);
    if (aside.empty()) {
      logWarning("settings: " + path + " is corrupt (" + opened.reason +
                 ") and cannot be moved aside; starting on defaults, kept in memory only");
      return settings;
    }
    logWarning("settings: " + path + " is corrupt (" + opened.reason + "); moved it to " + aside +
               " and starting on defaults");
    opened = Database::open(path, Mode::ReadWrite);
  }

  if (!opened.db) {
    // Nowhere to write: keep what the file holds, if it can be read, and play on from memory.
    Database::Opened reader;
    std::string outcome = "starting on defaults";
    if (fileExists(path)) {
      // With no journal to replay, read the file as immutable: that needs no -shm and leaves nothing behind.
      const bool journalEmpty = fileSize(path + "-wal") == 0;
      reader = Database::open(path, journalEmpty ? Mode::Immutable : Mode::ReadOnly);
      if (!reader.db && reader.problem == Database::Problem::Inaccessible && !journalEmpty) {
        reader = Database::open(path, Mode::Immutable);
      }
      outcome = reader.db ? "using the values it holds" : "cannot read it either (" + reader.reason + "); " + outcome;
    }
    logWarning("settings: cannot write " + path + " (" + opened.reason + "); " + outcome +
               ", changes are kept in memory only");
    settings->values_ = std::move(reader.values);
    return settings;
  }

  settings->values_ = std::move(opened.values);
  settings->db_ = std::move(opened.db);
  return settings;
}

std::string Settings::defaultPath() {
  char* folder = SDL_GetPrefPath("Quorvane", "Quorvane");
  if (!folder) {
    logWarning(std::string("settings: no data folder for this player (") + SDL_GetError() +
               "); using ./quorvane-settings.db");
    return "./quorvane-settings.db";
  }
  std::string path = std::string(folder) + "settings.db";
  SDL_free(folder);
  return path;
}

template <typename T>
const T* Settings::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Settings::getInt(std::string_view key, int defaultValue) const {
  const int* value = find<int>(key);
  return value ? *value : defaultValue;
}

float Settings::getFloat(std::string_view key, float defaultValue) const {
  const float* value = find<float>(key);
  return value ? *value : defaultValue;
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::setInt(std::string_view key, int value) { set(key, value); }
void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Settings::setFloat(std::string_view key, float value) {
  if (std::isnan(value)) {  // SQLite would store it as NULL
    logWarning("settings: refusing NaN for '" + std::string(key) + "'");
    return;
  }
  set(key, value);
}

void Settings::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second == value && unsaved_.find(key) == unsaved_.end()) {
    return;  // unchanged: spare the disk a sync
  } else {
    it->second = std::move(value);
  }
  save(key);
}

void Settings::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end() && unsaved_.find(key) == unsaved_.end()) return;
  if (it != values_.end()) values_.erase(it);
  save(key);
}

bool Settings::persistent() const { return db_ != nullptr && unsaved_.empty(); }
const std::string& Settings::path() const { return path_; }

bool Settings::write(std::string_view key) {
  auto it = values_.find(key);
  return db_->write(key, it == values_.end() ? nullptr : &it->second);
}

// Writes the key as it now stands in memory. A failed write is remembered and retried with the next one,
// so a full disk or a locked file costs nothing once it clears.
void Settings::save(std::string_view key) {
  if (!db_) return;
  if (!write(key)) {
    if (unsaved_.empty()) {
      logWarning("settings: could not save '" + std::string(key) + "' to " + path_ + " (" + db_->error() +
                 "); keeping changes in memory and trying again with the next one");
    }
    unsaved_.emplace(key);
    return;
  }
  if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  if (unsaved_.empty()) return;
  // The file takes writes again: catch up on the ones that failed.
  while (!unsaved_.empty()) {
    if (!write(*unsaved_.begin())) return;
    unsaved_.erase(unsaved_.begin());
  }
  logInfo("settings: saving to " + path_ + " works again");
}

}  // namespace qv
