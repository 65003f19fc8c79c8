#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

// Watches every SQLite connection opened while it lives, through an automatic extension: how
// each was opened, every statement stepped with its bound values, and whether any statement was
// left unfinalized at its close. It can also refuse preparations and interrupt statements, so
// that a test can fail one chosen step of the code under test. One observer at a time.
class SQLiteObserver {
 public:
  struct Connection {
    std::string filename;
    bool readOnly = false;
    std::map<std::string, std::string> uriParameters;  // of those the readers use
    bool closed = false;
    bool statementsLeftAtClose = false;
  };
  struct Statement {
    std::string sql;
    int parameters = 0;
    std::string expanded;  // the text with its bound values in place
  };

  std::vector<Connection> connections;
  std::vector<Statement> statements;
  // Asked at each authorisation while preparing (SQLITE_SELECT, SQLITE_READ, ...); true refuses
  // the preparation.
  std::function<bool(int action)> refuse;
  // Asked while a statement runs, with the statement and the rows it has produced, the one about
  // to be handed out included; true interrupts it (and that row is not handed out).
  std::function<bool(const Statement& running, int rows)> interrupt;

  SQLiteObserver() {
    current() = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&attach));
  }
  ~SQLiteObserver() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&attach));
    current() = nullptr;
  }
  SQLiteObserver(const SQLiteObserver&) = delete;
  SQLiteObserver& operator=(const SQLiteObserver&) = delete;

  bool everyConnectionClosedClean() const {
    for (const auto& connection : connections) {
      if (!connection.closed || connection.statementsLeftAtClose) return false;
    }
    return true;
  }

 private:
  static SQLiteObserver*& current() {
    static SQLiteObserver* observer = nullptr;
    return observer;
  }

  static int attach(sqlite3* db, const char**, const sqlite3_api_routines*) {
    SQLiteObserver* self = current();
    if (!self) return SQLITE_OK;
    Connection connection;
    const char* filename = sqlite3_db_filename(db, "main");
    connection.filename = filename ? filename : "";
    connection.readOnly = sqlite3_db_readonly(db, "main") == 1;
    for (const char* name : {"mode", "immutable", "readonly_shm"}) {
      if (const char* value = filename ? sqlite3_uri_parameter(filename, name) : nullptr)
        connection.uriParameters[name] = value;
    }
    self->open_[db] = self->connections.size();
    self->connections.push_back(connection);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_CLOSE, &trace, self);
    sqlite3_set_authorizer(db, &authorize, self);
    sqlite3_progress_handler(db, 1, &progress, self);
    return SQLITE_OK;
  }

  static int trace(unsigned event, void* context, void* subject, void*) {
    auto* self = static_cast<SQLiteObserver*>(context);
    if (event == SQLITE_TRACE_STMT) {
      auto* statement = static_cast<sqlite3_stmt*>(subject);
      char* expanded = sqlite3_expanded_sql(statement);
      self->statements.push_back({sqlite3_sql(statement), sqlite3_bind_parameter_count(statement),
                                  expanded ? expanded : ""});
      sqlite3_free(expanded);
      self->rows_ = 0;
    } else if (event == SQLITE_TRACE_ROW) {
      ++self->rows_;
    } else if (event == SQLITE_TRACE_CLOSE) {
      auto* db = static_cast<sqlite3*>(subject);
      const auto found = self->open_.find(db);
      if (found == self->open_.end()) return 0;
      Connection& connection = self->connections[found->second];
      connection.closed = true;
      connection.statementsLeftAtClose = sqlite3_next_stmt(db, nullptr) != nullptr;
      self->open_.erase(found);
    }
    return 0;
  }

  static int authorize(void* context, int action, const char*, const char*, const char*,
                       const char*) {
    auto* self = static_cast<SQLiteObserver*>(context);
    return self->refuse && self->refuse(action) ? SQLITE_DENY : SQLITE_OK;
  }

  static int progress(void* context) {
    auto* self = static_cast<SQLiteObserver*>(context);
    if (!self->interrupt || self->statements.empty()) return 0;
    return self->interrupt(self->statements.back(), self->rows_) ? 1 : 0;
  }

  std::map<sqlite3*, std::size_t> open_;
  int rows_ = 0;
};
