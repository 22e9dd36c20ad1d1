/*
 * Answers HTTP requests on the loopback interface from one worker thread, a connection at a time.
 * The test's thread sets answers and reads the request log while the worker does the reverse, so
 * both go through `_mutex`.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <sstream>
#include <system_error>
#include <utility>

namespace Korvane::Gushmore {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The port is still zero here, so the system picks a free one, and `getsockname` reads back
  // which.
  if (bind(_listener.Get(), generic, length) != 0 || listen(_listener.Get(), SOMAXCONN) != 0 ||
      getsockname(_listener.Get(), generic, &length) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
  }
  _port = ntohs(address.sin_port);
  // Started last, since the worker needs a listening socket.
  _worker = std::jthread([this] { Work(); });
}

// Makes the blocked `accept` fail, which ends `Work`. `_worker` is the last member and so is
// joined first, while the others still exist.
LoopbackServer::~LoopbackServer() { shutdown(_listener.Get(), SHUT_RDWR); }

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(_mutex);
  _answers[path] = std::move(answer);
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::Work() {
  std::vector<FileDescriptor> hanging;
  while (FileDescriptor connection{accept(_listener.Get(), nullptr, nullptr)}) {
    // A silent client may hold up the only worker for two seconds per call, not for ever.
    const timeval patience{.tv_sec = 2, .tv_usec = 0};
    setsockopt(connection.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Kept open until the worker ends; other connections close at the end of their pass.
    if (!Respond(connection.Get())) hanging.push_back(std::move(connection));
  }
}

bool LoopbackServer::Respond(int connection) {
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos) {
    std::array<char, 1024> chunk;
    const ssize_t count = recv(connection, chunk.data(), chunk.size(), 0);
    if (count <= 0) return true;
    request.append(chunk.data(), static_cast<std::size_t>(count));
  }
  std::string method;
  std::string target;
  std::istringstream(request) >> method >> target;

  Answer answer{.status = 404};
  {
    const std::lock_guard lock(_mutex);
    _requests.push_back(method + " " + target);
    // "/feed?x=1" finds the answer for "/feed", though the log keeps the query.
    const auto found = _answers.find(target.substr(0, target.find('?')));
    if (found != _answers.end()) answer = found->second;
  }
  if (answer.hangs) return false;

  std::string reply = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n", answer.status);
  // Without a length, the client can only take the end of the connection for the end of the body.
  if (!answer.stalls) reply += fmt::format("Content-Length: {}\r\n", answer.body.size());
  for (const auto& [name, value] : answer.headers) reply += fmt::format("{}: {}\r\n", name, value);
  reply += "\r\n";
  if (method != "HEAD") reply += answer.body;
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  return !answer.stalls;
}

}  // namespace Korvane::Gushmore
