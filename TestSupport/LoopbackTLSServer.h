#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "LoopbackListener.h"

// An HTTPS server on 127.0.0.1 for the tests of HTTP clients, with a certificate of its own
// that no system authority signed: a self-signed one for the address 127.0.0.1, which it also
// writes as a PEM file for a client that is told to trust it. It answers every request with
// 200 and `body`, one connection at a time, and counts the requests it answered. It sends no
// close alert, which could meet a client that has gone.
class LoopbackTLSServer {
 public:
  LoopbackTLSServer(std::string certificateFile, std::string body)
      : certificateFile_(std::move(certificateFile)), body_(std::move(body)) {
    key_.reset(EVP_EC_gen("P-256"));
    certificate_.reset(X509_new());
    X509* cert = certificate_.get();
    if (!key_ || !cert) std::abort();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key_.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tovabrook test"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] :
         {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
          std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
          std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      if (!extension || !X509_add_ext(cert, extension, -1)) std::abort();
      X509_EXTENSION_free(extension);
    }
    if (!X509_sign(cert, key_.get(), EVP_sha256())) std::abort();
    FILE* pem = std::fopen(certificateFile_.c_str(), "w");
    if (!pem || !PEM_write_X509(pem, cert)) std::abort();
    std::fclose(pem);

    context_.reset(SSL_CTX_new(TLS_server_method()));
    if (!context_ || SSL_CTX_use_certificate(context_.get(), cert) != 1 ||
        SSL_CTX_use_PrivateKey(context_.get(), key_.get()) != 1)
      std::abort();
    listener_.emplace([this](int client) { answer(client); });
  }

  LoopbackTLSServer(const LoopbackTLSServer&) = delete;
  LoopbackTLSServer& operator=(const LoopbackTLSServer&) = delete;

  int port() const { return listener_->port(); }
  int answered() const {
    const std::lock_guard lock(mutex_);
    return answered_;
  }

 private:
  struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
  };
  struct ContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
  };
  struct ConnectionFree {
    void operator()(SSL* connection) const { SSL_free(connection); }
  };

  // A client that refuses the certificate ends the handshake, and nothing is answered.
  void answer(int client) {
    const std::unique_ptr<SSL, ConnectionFree> connection(SSL_new(context_.get()));
    SSL_set_fd(connection.get(), client);
    if (SSL_accept(connection.get()) != 1) {
      ERR_clear_error();
      return;
    }
    std::string received;
    while (received.find("\r\n\r\n") == std::string::npos) {
      char buffer[4096];
      const int got = SSL_read(connection.get(), buffer, sizeof buffer);
      if (got <= 0) return;
      received.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                              "\r\nConnection: close\r\n\r\n" + body_;
    if (SSL_write(connection.get(), reply.data(), static_cast<int>(reply.size())) > 0) {
      const std::lock_guard lock(mutex_);
      ++answered_;
    }
  }

  std::string certificateFile_;
  std::string body_;
  std::unique_ptr<EVP_PKEY, KeyFree> key_;
  std::unique_ptr<X509, CertificateFree> certificate_;
  std::unique_ptr<SSL_CTX, ContextFree> context_;
  mutable std::mutex mutex_;
  int answered_ = 0;
  // Started once the certificate and the context are ready; last, so that its thread stops
  // before they go.
  std::optional<LoopbackListener> listener_;
};
