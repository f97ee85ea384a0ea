/*
 * Lets level scripts line up videos and scenes and then move on through them. The loads wait in
 * LoadingManager, and nothing is presented until Complete is called.
 */
#include "startup/loading/scene_helpers.h"

#include "core/files/path_helper.h"
#include "startup/loading/back_to_map.h"
#include "startup/loading/controllers.h"
#include "startup/loading/loading_manager.h"

namespace starpath {

STARPATH_REGISTER(PackageSceneHelper);
STARPATH_REGISTER(RiddleSceneHelper);

void PackageSceneHelper::Describe(Class<PackageSceneHelper>& c) {
  c.Operation("LoadVideo", &LoadVideo).Operation("LoadScene", &LoadScene).Operation("Complete", &Complete);
}

void PackageSceneHelper::LoadVideo(const std::string& videoPath,
                                   const std::vector<std::string>& videoNameList) {
  // The namespace is needed because, inside this struct, LoadVideo alone means the static
  // function.
  auto load = std::make_unique<starpath::LoadVideo>();
  load->VideoPath = PathHelper::AddFileProtocol(videoPath);
  load->VideoNameList = videoNameList;
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
}

void PackageSceneHelper::LoadScene(const std::string& sceneName) {
  auto load = std::make_unique<LoadPackage>();
  load->sceneName = sceneName;
  LoadingManager::getInstance().AddScene(std::move(load), /*checkRepeat=*/true);
}

void PackageSceneHelper::Complete() {
  LoadingManager& loading = LoadingManager::getInstance();
  // Each call uses up one load. With two waiting, the first call presents one, the second call the
  // other, and a third goes to the map.
  if (loading.HaveScene()) return loading.GoLoading();
  BackToMap(/*clearResources=*/false);
}

}  // namespace starpath
