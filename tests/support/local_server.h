#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/process.h"
#include "engine/base/temp_folder.h"

namespace starpath {

// The real starpath-server, on a free port and with a data folder of its own. The app's addresses point at it
// for as long as this object lives. It goes by the real clock, whatever the test's clock says.
class LocalServer {
 public:
  // Passes the real-name check.
  static constexpr auto kIdentityNumber = "11010519491231002X";

  // The options are the program's, such as {"--real-name", "required"}.
  explicit LocalServer(std::vector<std::string> options = {});
  ~LocalServer();

  // Returns the exit code.
  int Stop();
  // Again, on the same port and data. Throws with the program's own words if it does not come up.
  void Start();

  // Ends in a slash.
  const std::string& Address() const { return address_; }
  const std::string& Port() const { return port_; }
  const fs::path& DataFolder() const { return data_.Path(); }

  // The next code that the console shows for the number. It waits for one, so call it once for each
  // request that the server has granted.
  std::string CodeFor(const std::string& mobile);

 private:
  std::vector<std::string> options_;
  std::string earlierHost_;
  std::string earlierPrivacyUrl_;
  std::string port_ = "0";
  std::string address_;
  TempFolder data_;
  std::optional<ChildProcess> process_;
};

}  // namespace starpath
