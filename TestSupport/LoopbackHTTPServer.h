#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListener.h"

// An HTTP/1.1 server on 127.0.0.1 for the tests of HTTP clients: one thread, one connection at
// a time, each request answered by the next answer of the script (the last one again once the
// script is used up) and its connection closed. It records every request it read.
class LoopbackHTTPServer {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  struct Answer {
    int status = 200;
    Headers headers;
    std::string body;
    bool sendLength = true;  // a Content-Length of the body; else the body ends with the connection
    bool silent = false;     // reads the request and says nothing until the client goes
    bool holdAfterHead = false;  // sends the head and then waits for the client to go
  };

  struct Request {
    std::string method;
    std::string target;
    std::string version;
    Headers headers;

    // The value of the first header of that name, in any case.
    std::optional<std::string> header(std::string_view name) const {
      for (const auto& [key, value] : headers)
        if (lowercased(key) == lowercased(name)) return value;
      return std::nullopt;
    }
  };

  LoopbackHTTPServer() = default;

  LoopbackHTTPServer(const LoopbackHTTPServer&) = delete;
  LoopbackHTTPServer& operator=(const LoopbackHTTPServer&) = delete;

  int port() const { return listener_.port(); }
  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
  }

  void script(std::vector<Answer> answers) {
    const std::lock_guard lock(mutex_);
    script_ = std::move(answers);
    next_ = 0;
  }

  std::vector<Request> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }
  int connections() const {
    const std::lock_guard lock(mutex_);
    return connections_;
  }

  // A loopback port that nothing listens on, so a connection there is refused.
  static int unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = LoopbackListener::loopback(0);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      std::abort();
    ::close(fd);
    return ntohs(address.sin_port);
  }

 private:
  static std::string lowercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
  }

  bool readable(int fd) const { return listener_.readable(fd); }

  void serve(int client) {
    {
      const std::lock_guard lock(mutex_);
      ++connections_;
    }
    handle(client);
  }

  void handle(int client) {
    std::string received;
    std::size_t end;
    while ((end = received.find("\r\n\r\n")) == std::string::npos) {
      char buffer[4096];
      if (!readable(client)) return;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      received.append(buffer, static_cast<std::size_t>(got));
    }
    Answer answer;
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(parse(received.substr(0, end)));
      if (!script_.empty()) answer = script_[std::min(next_++, script_.size() - 1)];
    }
    if (answer.silent) return waitUntilGone(client);
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\n";
    for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
    if (answer.sendLength) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!sendAll(client, head)) return;
    if (answer.holdAfterHead) return waitUntilGone(client);
    sendAll(client, answer.body);
  }

  static bool sendAll(int client, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  void waitUntilGone(int client) const {
    char buffer[256];
    while (readable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
    }
  }

  static Request parse(std::string_view head) {
    Request request;
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= head.size();) {
      const std::size_t next = std::min(head.find("\r\n", at), head.size());
      lines.push_back(head.substr(at, next - at));
      at = next + 2;
    }
    const std::string_view first = lines.front();
    const std::size_t space = first.find(' ');
    const std::size_t second = first.find(' ', space + 1);
    request.method = first.substr(0, space);
    request.target = first.substr(space + 1, second - space - 1);
    request.version = first.substr(second + 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::size_t colon = lines[i].find(':');
      if (colon == std::string_view::npos) continue;
      std::string_view value = lines[i].substr(colon + 1);
      while (value.starts_with(' ')) value.remove_prefix(1);
      request.headers.emplace_back(lines[i].substr(0, colon), value);
    }
    return request;
  }

  mutable std::mutex mutex_;
  std::vector<Answer> script_;
  std::size_t next_ = 0;
  std::vector<Request> requests_;
  int connections_ = 0;
  // Last, so that its thread stops before the script and the records go.
  LoopbackListener listener_{[this](int client) { serve(client); }};
};
