#pragma once

#include <stdexcept>

namespace starpath::server {

// Why a request is turned down: the "code" of the reply.
enum class Fault {
  BadSignature = 1,
  BadTime,
  BadValue,
  NoAccount,
  BadToken,
  BadCode,
  TooOften,
  Unsupported,
  Internal,
};

// Its message is shown to the parent, and so is in Chinese.
struct Refusal : std::runtime_error {
  Refusal(Fault fault, const char* message) : runtime_error(message), fault(fault) {}

  Fault fault;
};

}  // namespace starpath::server
