#pragma once

#include "engine/scene/component.h"

namespace starpath {

// The song module's scene: the letter's song plays, and at its "ShowObjects" moment one of two games
// comes up over it, the sky for a, c, e, g, i, k, m, o, q, s, u, w and x and the sea for the others. Until
// then both games are there but too small to see or touch, so that their controllers already listen.
class SingMain : public Component {
 public:
  static void Describe(Class<SingMain>& c);

  static constexpr const char* kSkyLetters = "acegikmoqsuwx";
  static constexpr float kHidden = 0.001f;

  ObjectRef SkyGame;
  ObjectRef SeaGame;
  std::string TargetWord;

  // Whether the word is sung over the sky game.
  static bool InTheSky(const std::string& word);

  void VideoAction(const std::string& alpha, const std::string& type, const std::string& audioPath);
  void ClickReturnMain();

 private:
  void OnStart() override;
};

}  // namespace starpath
