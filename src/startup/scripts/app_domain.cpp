/*
 * Loads a module's script into a fresh domain held by the one AppDomainBll, and reports the
 * outcome over the Messenger. LoadAssembly publishes the domain first and marks it ready only once
 * the script has run, so IsReady stays false for the whole load.
 */
#include "startup/scripts/app_domain.h"

#include "core/app/build_settings.h"
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/files/path_helper.h"
#include "engine/log/log.h"
#include "engine/script/signature.h"
#include "startup/scripts/behaviour_adapter.h"

namespace starpath {

AppDomainBll& AppDomainBll::getInstance() {
  static AppDomainBll holder;
  return holder;
}

void AppDomainBll::DestoryInstance() {
  // Drops the domain, the path and the ready flag, while the holder itself stays, so references
  // from getInstance remain valid.
  getInstance() = {};
}

Routine AppDomainBll::LoadAssembly(std::string path) {
  const auto domain = std::make_shared<ScriptDomain>();
  // A later load or DestoryInstance replaces this pointer, which is how a load that returns from
  // the worker sees that it has been overtaken.
  getInstance().appdomain = domain;
  getInstance().path_ = path;
  getInstance().resetReady();

  std::optional<std::string> failure;
  try {
    const auto source = std::make_shared<std::string>();
    co_await OnWorker([source, file = PathHelper::RemoveFileProtocol(path)] {
      *source = VerifiedSource(ReadFile(file), BuildSettings::kScriptPublicKey);
    });
    // The module may have been left meanwhile.
    if (getInstance().appdomain != domain) co_return;
    // Before the script, whose top level already derives classes from Behaviour.
    InitializeScriptRuntime(domain);
    domain->Load(*source);
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }

  if (failure) {
    Messenger<std::string, std::string>::Broadcast(MsgConst::LoadAssemblyFail, path, *failure);
    Log::Error("{}", *failure);
  } else {
    // Set before the broadcast, so that a listener that asks IsReady gets true.
    getInstance().ready_ = true;
    Messenger<std::string>::Broadcast(MsgConst::LoadAssemblyComplete, path);
  }
}

void AppDomainBll::InitializeScriptRuntime(const std::shared_ptr<ScriptDomain>& domain) {
  ScriptBehaviourAdapter::Install(domain);
}

}  // namespace starpath
