#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::server {

// The server's one file. Every value is a string of bytes and is bound, never spliced in. Failures throw.
class SqlDatabase {
 public:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string_view>;

  // Only a literal can be a statement.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  // Makes the file if it is missing. Only the user can read it.
  explicit SqlDatabase(const std::filesystem::path& file);

  std::vector<Row> Run(Sql sql, Values values = {});
  // The first column of the first row.
  std::optional<std::string> Find(Sql sql, Values values = {});
  // Keeps all that `work` changes or, if it throws, none of it.
  void Transact(const std::function<void()>& work);

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(Sql sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, Release> connection;
  std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

}  // namespace velmora::server
