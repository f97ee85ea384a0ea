#pragma once

#include "engine/routine/routine.h"
#include "engine/script/script_domain.h"

namespace starpath {

// Holds the domain in which the scripts of the current module run.
class AppDomainBll {
 public:
  static AppDomainBll& getInstance();
  // Scripts that are still attached to the scene keep their domain until they go.
  static void DestoryInstance();

  bool IsReady() const { return ready_; }
  // Ready, and not with the script of some other module.
  bool IsReadyWith(const std::string& path) const { return ready_ && path == path_; }
  void resetReady() { ready_ = false; }
  const std::shared_ptr<ScriptDomain>& GetAppdomain() const { return appdomain; }

  // Runs the signed script at `path` in a new domain, and broadcasts LoadAssemblyComplete or
  // LoadAssemblyFail.
  static Routine LoadAssembly(std::string path);

 private:
  static void InitializeScriptRuntime(const std::shared_ptr<ScriptDomain>& domain);

  std::shared_ptr<ScriptDomain> appdomain;
  std::string path_;
  bool ready_ = false;
};

}  // namespace starpath
